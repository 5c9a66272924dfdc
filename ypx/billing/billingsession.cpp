#include "ypx/billing/billingsession.h"

#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/vspdomu.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"
#include "common/model/penaltyrecords.h"
#include "ypx/billing/consumptionstep.h"
#include "ypx/billing/personmonths.h"
#include "ypx/calc/billingadjust.h"
#include "ypx/calc/billingcreate.h"
#include "ypx/calc/billingdata.h"
#include "ypx/calc/billinghouse.h"
#include "ypx/calc/codetexts.h"
#include "ypx/calc/flatbilling.h"
#include "ypx/calc/undistributed.h"

#include <algorithm>
#include <memory>

namespace {

const QString kOwner = QStringLiteral("FormSprievodca");

bool energyUnit(int code)
{
    return code == 1 || code == 2 || code == 11;
}

// Where a group of that name is, -1 none.
int groupIndex(const std::vector<Group>& groups, const QString& name)
{
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (groups[g].nazov == name)
            return int(g);
    return -1;
}

bool holdsName(const Group& group, const QString& name)
{
    for (const PolozkaPredpisu& item : group.polozky)
        if (item.nazov == name)
            return true;
    return false;
}

// The house record of an edited billing made anew from the house item table:
// the table's groups and items, then what the record held and the table
// lacks (matched by group and item name), so no house total is lost.
void rebuildHouseRecord(VSpDomu& record, const TPredpis& house)
{
    std::vector<Group> groups = house.skupiny;
    for (const Group& old : record.skupiny) {
        int g = groupIndex(groups, old.nazov);
        if (g == -1) {
            groups.push_back(old);
            continue;
        }
        for (const PolozkaPredpisu& item : old.polozky)
            if (!holdsName(groups[std::size_t(g)], item.nazov))
                groups[std::size_t(g)].AddPolozka(item);
    }
    for (Group& group : groups)
        group.pocet = int32_t(group.polozky.size());
    record.skupiny = std::move(groups);
    record.skupinyPocet = int32_t(record.skupiny.size());
}

// The engine's log lines, kept in the run's log.
class RunLog : public TVyuctLog {
public:
    RunLog(QStringList& lines, const std::function<void()>& repaint) : lines_(lines), repaint_(repaint) {}
    void addLine(const QString& line, bool repaint) override
    {
        lines_.append(line);
        if (repaint && repaint_)
            repaint_();
    }

private:
    QStringList& lines_;
    const std::function<void()>& repaint_;
};

QString money(double value, const QString& currency)
{
    return numfmt::formatFloat(QStringLiteral("##0.00"), value) + QLatin1Char(' ') + currency;
}

// Which item's house costs the flats' costs miss, and by how much.
QString undistributedLine(const TNerozuctovane& item, const QString& currency)
{
    const QString head = QStringLiteral(">> [Info! - ") + item.nazov + QStringLiteral("] Náklady domu ")
                         + money(item.domu, currency) + QStringLiteral(", bytom rozúčtované ")
                         + money(item.bytom, currency);
    if (item.bytom < item.domu)
        return head + QStringLiteral(": nerozúčtovaných zostáva ") + money(item.domu - item.bytom, currency)
               + QLatin1Char('.');
    return head + QStringLiteral(": o ") + money(item.bytom - item.domu, currency)
           + QStringLiteral(" viac, ako sú náklady domu.");
}

} // namespace

QString notePlaceholder()
{
    return QStringLiteral("Miesto pre vloženie poznámky");
}

void normalizeTtvUnit(PolozkaPredpisu& item)
{
    if (item.typ != 8)
        return;
    if (item.mj >= 0 && (energyUnit(item.mj % 100) || energyUnit(item.mj / 100)))
        return;
    item.mj = item.mj < 0 ? 200 : 200 + item.mj % 100;
}

TBillingSession::TBillingSession(YpxModel& model, TSprievodcaRezim rezim)
    : model_(model), rezim_(std::move(rezim)), key_(convDate(rezim_))
{
    for (const auto& billing : model.VyuctovaniaList)
        billings_.Add(std::make_unique<Predpis>(*billing));
    for (const auto& record : model.SpDomuList)
        houses_.Add(std::make_unique<VSpDomu>(*record));
    if (model.SpDomuPredpis)
        house_ = *model.SpDomuPredpis;
    if (rezim_.editacia()) {
        // The house totals of the edited billing are the table's content.
        const int record = RetSpDomuIndex(key_, &houses_);
        if (record >= 0 && !houses_.Items(record)->skupiny.empty()) {
            house_.Clear();
            for (const Group& group : houses_.Items(record)->skupiny)
                house_.AddFullGroup(Group(group));
        }
    }
    const int year = model.ypx.rok;
    datumOd = tdate::encode(year, 1, 1);
    datumDo = tdate::encode(year, 12, 31);
}

bool TBillingSession::repairPeriod()
{
    if (!rezim_.editacia())
        return false;
    // Day 3000 is in March 1908: no billing period starts or ends earlier.
    constexpr double kEarliestDay = 3000.0;
    const int year = model_.ypx.rok;
    bool repaired = false;
    double from = -1.0;
    double to = -1.0;
    for (int index : billingOfEachOwner(key_, &model_.NajomniciList, &billings_)) {
        if (index < 0)
            continue;
        Predpis& billing = *billings_.Items(index);
        if (billing.obdobieOd == -1.0 && billing.obdobieDo == -1.0)
            continue;
        if (billing.obdobieOd < kEarliestDay) {
            billing.obdobieOd = tdate::encode(year, 1, 1);
            repaired = true;
        }
        if (billing.obdobieDo < kEarliestDay) {
            billing.obdobieDo = tdate::encode(year, 12, 31);
            repaired = true;
        }
        from = from < 0.0 ? billing.obdobieOd : std::min(from, billing.obdobieOd);
        to = std::max(to, billing.obdobieDo);
    }
    if (from >= 0.0) {
        datumOd = double(tdate::wholeDay(from));
        datumDo = double(tdate::wholeDay(to));
    }
    return repaired;
}

Predpis* TBillingSession::wizardBilling(int ownerIndex)
{
    if (ownerIndex < 0 || ownerIndex >= model_.NajomniciList.Count())
        return nullptr;
    int index = RetVyuctIndex(ownerIndex, key_, &model_.NajomniciList, &billings_);
    if (index < 0)
        index = RetVyuctIndex(ownerIndex, -1.0, &model_.NajomniciList, &billings_);
    return index < 0 ? nullptr : billings_.Items(index);
}

std::vector<Predpis*> TBillingSession::wizardBillings()
{
    const std::vector<int> ofKey = billingOfEachOwner(key_, &model_.NajomniciList, &billings_);
    std::vector<int> preparing;
    std::vector<Predpis*> out(std::size_t(model_.NajomniciList.Count()), nullptr);
    for (std::size_t i = 0; i < out.size(); ++i) {
        int index = i < ofKey.size() ? ofKey[i] : -1;
        if (index < 0) {
            if (preparing.empty())
                preparing = billingOfEachOwner(-1.0, &model_.NajomniciList, &billings_);
            index = i < preparing.size() ? preparing[i] : -1;
        }
        if (index >= 0)
            out[i] = billings_.Items(index);
    }
    return out;
}

bool TBillingSession::billingsForEveryOwner() const
{
    return !billings_.isEmpty() && billings_.Count() >= model_.NajomniciList.Count();
}

int TBillingSession::AktualizujNajOsm(int ownerIndex)
{
    dbgLog trace(kOwner, QStringLiteral("AktualizujNajOsm"), "Naj (id:%d)", ownerIndex);
    Predpis* billing = wizardBilling(ownerIndex);
    if (!billing)
        return -1;
    const Najomnik& owner = *model_.NajomniciList.Items(ownerIndex);
    if (billing->id != owner.id || billing->idPor != owner.idPor)
        return -1;
    setBillingPersonMonths(*billing, osobomesiaceVObdobi(owner, datumOd, datumDo));
    return billing->pocetMes;
}

std::vector<int> TBillingSession::AktualizujOsm()
{
    dbgLog trace(kOwner, QStringLiteral("AktualizujOsm"), "()");
    std::vector<int> counts;
    if (!billingsForEveryOwner())
        return counts;
    const std::vector<Predpis*> wizard = wizardBillings();
    for (int i = 0; i < model_.NajomniciList.Count(); ++i) {
        Predpis* billing = wizard[std::size_t(i)];
        const Najomnik& owner = *model_.NajomniciList.Items(i);
        if (!billing || billing->id != owner.id || billing->idPor != owner.idPor) {
            counts.push_back(-1);
            continue;
        }
        setBillingPersonMonths(*billing, osobomesiaceVObdobi(owner, datumOd, datumDo));
        counts.push_back(billing->pocetMes);
    }
    return counts;
}

int TBillingSession::osmDom() const
{
    return OsmDom(houseDate(rezim_), &model_.NajomniciList, &billings_);
}

// The owner whose billing of the key a missing billing is copied from: an
// owner of the same flat first, else the first owner with such a billing.
int TBillingSession::copySource(int ownerIndex) const
{
    const NajomnikList& owners = model_.NajomniciList;
    const Najomnik& target = *owners.Items(ownerIndex);
    const std::vector<int> ofKey = billingOfEachOwner(key_, &owners, &billings_);
    int first = -1;
    for (int i = 0; i < owners.Count(); ++i) {
        if (i == ownerIndex || i >= int(ofKey.size()) || ofKey[std::size_t(i)] < 0)
            continue;
        const Najomnik& other = *owners.Items(i);
        if (other.cisloBytu == target.cisloBytu && other.vchod == target.vchod)
            return i;
        if (first == -1)
            first = i;
    }
    return first;
}

void TBillingSession::linkHeat(TPripravaVysledok& out)
{
    const NajomnikList& owners = model_.NajomniciList;
    const KurenieList_t& heat = model_.KurenieList;
    if (owners.isEmpty() || heat.isEmpty())
        return;
    const std::vector<Predpis*> wizard = wizardBillings();
    for (int c = 0; c < owners.Count() && c < heat.Count(); ++c) {
        const Najomnik& owner = *owners.Items(c);
        const Kurenie& flatHeat = *heat.Items(c);
        Predpis* billing = wizard[std::size_t(c)];
        if (!billing || flatHeat.id != owner.id || flatHeat.idPor != owner.idPor || flatHeat.vyuct.empty())
            continue;
        for (Group& group : billing->skupiny)
            for (PolozkaPredpisu& item : group.polozky)
                if (item.typ == 5 && group.nazov != mimoriadnePolozky()) {
                    item.zaloha = -50.0;
                    item.naklady = 0.0;
                    out.teploPrepojene = true;
                }
    }
}

TPripravaVysledok TBillingSession::prepare(int selectedOwner)
{
    TPripravaVysledok out;
    const int months = PocetMesiacov(datumOd, datumDo);
    const NajomnikList& owners = model_.NajomniciList;
    if (rezim_.novy()) {
        if (selectedOwner >= 0 && selectedOwner < owners.Count())
            out.typyVyuctovania = {QStringLiteral("Všetky vyúčtovania"),
                                   QStringLiteral("Len pre: ") + owners.Items(selectedOwner)->priezvisko};
        if (prepared_)
            return out;
        prepared_ = true;
        out.zobrazInfo = true;
        out.log << QStringLiteral("Príprava vyúčtovaní....");
        TNoveVyuctVstup in;
        in.najomnici = &owners;
        in.predpisy = &model_.PredpisyList;
        in.ypx = model_.ypx;
        in.datumOd = datumOd;
        in.datumDo = datumDo;
        in.vybratyVlastnik = selectedOwner;
        newVyuct(house_, &billings_, months, in);
        out.log << QStringLiteral("-- Hotovo") << QStringLiteral("Aktualizácia osobomesiacov bytov ....");
        AktualizujOsm();
        out.log << QStringLiteral("-- Hotovo");
        linkHeat(out);
        // The heating the prescriptions bill by floor area gets each flat's
        // area where the heat table gives it no consumption.
        spotreba::fillHeatingAreas(*this);
        return out;
    }
    if (!rezim_.editacia() || key_ < 0.0)
        return out;
    out.log << QStringLiteral("Kontrola vyúčtovaní ....");
    for (int e = 0; e < owners.Count(); ++e) {
        if (RetVyuctIndex(e, key_, &owners, &billings_) != -1)
            continue;
        const int before = billings_.Count();
        DoplnPrazdneVyuct(copySource(e), e, &owners, &billings_, tdate::wholeDay(key_));
        if (billings_.Count() == before)
            continue;
        const int n = AktualizujNajOsm(e);
        out.log << QStringLiteral("--- Doplnené prázdne vyúčtovanie pre: ") + owners.Items(e)->priezvisko
                << QStringLiteral("----- Nastavené osobomesiace: ") + QString::number(n);
        doplnene_ = true;
        out.zobrazInfo = true;
    }
    return out;
}

TBehVysledok TBillingSession::run(const TBehVolby& volby)
{
    TBehVysledok out;
    const NajomnikList& owners = model_.NajomniciList;
    const bool oneOwner = volby.typ != 0;
    if (committed_) {
        out.odmietnuty = true;
        out.sprava = QStringLiteral("Vyúčtovanie už bolo vypočítané.");
        return out;
    }
    if (oneOwner && (volby.vybratyVlastnik < 0 || volby.vybratyVlastnik >= owners.Count())) {
        out.odmietnuty = true;
        out.sprava = QStringLiteral("Nie je vybratý vlastník, pre ktorého sa má vyúčtovanie vypočítať. "
                                    "Vyberte ho v zozname vlastníkov alebo zvoľte všetky vyúčtovania.");
        return out;
    }
    const int months = PocetMesiacov(datumOd, datumDo);
    for (const Group& group : house_.skupiny)
        for (const PolozkaPredpisu& item : group.polozky)
            if (item.kluc > months && item.typ != 1 && item.typ != 6 && item.typ != 7)
                out.log << QStringLiteral(">> [Info! - ") + item.nazov
                               + QStringLiteral("] Platnosť položky presahuje obdobie vyúčtovania. Pravdepodobná chyba !!!.");

    for (Group& group : house_.skupiny)
        for (PolozkaPredpisu& item : group.polozky)
            normalizeTtvUnit(item);
    personMonthWater(&out.log);
    const double today = double(tdate::wholeDay(ypxclock::today()));
    double runDate = key_;
    if (rezim_.novy()) {
        runDate = today;
        auto record = std::make_unique<VSpDomu>();
        record->datum = today;
        record->skupiny = house_.skupiny;
        record->skupinyPocet = int32_t(record->skupiny.size());
        houses_.Add(std::move(record));
    } else {
        int index = RetSpDomuIndex(key_, &houses_);
        if (index < 0) {
            auto record = std::make_unique<VSpDomu>();
            record->datum = key_;
            index = houses_.Add(std::move(record));
        }
        rebuildHouseRecord(*houses_.Items(index), house_);
    }
    if (rezim_.novy()) {
        // The billings under preparation take the day of the run; an edit
        // leaves any stray one alone and keeps its own date.
        for (const auto& billing : billings_)
            if (billing->datum == -1.0)
                billing->datum = today;
    }
    AktualizujPrepoj(&owners, &model_.PredpisyList, model_.konstanty.get(), model_.ypx);

    TVyuctData data;
    bindModel(data, model_);
    data.vyuctovania = &billings_;
    data.kurenie = &model_.KurenieList;
    data.dom = &house_;
    data.datumOd = datumOd;
    data.datumDo = datumDo;
    data.byty = volby.byty;
    const bool placeholderOnly = volby.poznamka.size() == 1 && volby.poznamka.front() == notePlaceholder();
    if (!placeholderOnly)
        data.poznamka = volby.poznamka;
    RunLog log(out.log, volby.repaint);
    data.log = &log;

    auto report = [&](int ownerIndex, int result) {
        if (result == 0)
            return;
        const Najomnik& owner = *owners.Items(ownerIndex);
        out.log << QStringLiteral("Byt č.: ") + QString::number(owner.cisloBytu) + QStringLiteral(" - ")
                       + owner.priezvisko + RetVodaErrText(result);
        if (volby.repaint)
            volby.repaint();
    };
    const int count = owners.Count();
    if (!oneOwner) {
        int maximum = count;
        int step = 0;
        if (rezim_.editacia()) {
            maximum *= 2;
            for (int i = 0; i < count; ++i) {
                porovnajUpravVyuct(i, runDate, mimoriadnePolozky(), &owners, &model_.PredpisyList, &billings_,
                                   model_.ypx);
                if (volby.progress)
                    volby.progress(++step, maximum);
            }
        }
        TVyuctVypocet engine(data, runDate);
        for (int i = 0; i < count; ++i) {
            report(i, engine.CalcVyuct(i));
            if (volby.progress)
                volby.progress(++step, maximum);
        }
        // The flats' costs are set against the house's only when every flat
        // was computed: a run for one owner leaves the others as they were.
        for (const TNerozuctovane& item : nerozuctovaneNaklady(house_, &owners, &billings_, runDate))
            out.log << undistributedLine(item, model_.ypx.getMenaText());
    } else {
        TVyuctVypocet engine(data, runDate);
        report(volby.vybratyVlastnik, engine.CalcVyuct(volby.vybratyVlastnik));
        if (volby.progress)
            volby.progress(1, 1);
    }
    out.datum = runDate;

    model_.VyuctovaniaList = std::move(billings_);
    model_.SpDomuList = std::move(houses_);
    if (model_.SpDomuPredpis)
        *model_.SpDomuPredpis = house_;
    committed_ = true;
    return out;
}

// The house's consumption stored with the billing, which the statements
// print, is that figure, not one typed before a flat's count changed.
void TBillingSession::personMonthWater(QStringList* log)
{
    constexpr int kOsm = 6;
    const std::vector<Predpis*> wizard = wizardBillings();
    for (Group& group : house_.skupiny)
        for (PolozkaPredpisu& item : group.polozky) {
            if ((item.typ != 3 && item.typ != 4) || item.mj % 100 != kOsm)
                continue;
            double flats = 0.0;
            for (const Predpis* billing : wizard)
                if (billing)
                    flats += itemQuantityOf(*billing, item.nazov, item.typ, item.mj, item.fs);
            if (flats <= 0.0 || flats == item.zaloha)
                continue;
            if (log)
                *log << QStringLiteral(">> [Info! - ") + item.nazov + QStringLiteral("] Spotreba domu ")
                            + numfmt::floatToStr(item.zaloha)
                            + QStringLiteral(" osm nahradená osobomesiacmi bytov: ") + numfmt::floatToStr(flats)
                            + QStringLiteral(" osm.");
            item.zaloha = flats;
        }
}

void TBillingSession::keepPenalties()
{
    if (penaltiesKept_)
        return;
    penaltiesKept_ = true;
    if (model_.omeskList)
        penaltiesBefore_ = std::make_shared<TOmeskList>(*model_.omeskList);
}

void TBillingSession::keepDeletedPrescription(int index, std::unique_ptr<Predpis> prescription)
{
    deletedPrescriptions_.emplace_back(index, std::move(prescription));
}

void TBillingSession::undoOutsideChanges()
{
    if (committed_)
        return;
    if (penaltiesKept_) {
        if (penaltiesBefore_)
            *model_.omeskList = *penaltiesBefore_;
        else if (model_.omeskList)
            model_.omeskList->ClearAll();
        penaltiesKept_ = false;
    }
    // Back into their places, the last deleted first.
    for (auto it = deletedPrescriptions_.rbegin(); it != deletedPrescriptions_.rend(); ++it) {
        const int index = std::min(it->first, model_.PredpisyList.Count());
        model_.PredpisyList.Insert(index, std::move(it->second));
    }
    deletedPrescriptions_.clear();
}
