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

// Heating whose cost the billing shares out by the months the flat's owner
// lived there: the area units (m2-UP, m2-CP, m2, heated and non-heated
// rooms).
bool isMonthsSharedHeating(int mj)
{
    return mj == 3 || mj == 7 || mj == 8 || mj == 13 || mj == 14;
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
        // A house figure of water per person-month that is what the stored
        // billings held is the flats' sum and follows them; one that already
        // differs (an owner deleted since, a figure typed apart) is the
        // person's and stays.
        for (const Group& group : house_.skupiny)
            for (const PolozkaPredpisu& item : group.polozky)
                if (isPersonMonthWater(item)
                    && (item.zaloha == 0.0 || item.zaloha == flatsPersonMonths(item)))
                    followedWater_[{item.nazov, item.typ, item.mj % 100, item.fs}] = item.zaloha;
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

void TBillingSession::linkHeat(TPripravaVysledok& out, int onlyOwner)
{
    const NajomnikList& owners = model_.NajomniciList;
    const KurenieList_t& heat = model_.KurenieList;
    if (owners.isEmpty() || heat.isEmpty())
        return;
    const std::vector<Predpis*> wizard = wizardBillings();
    for (int c = 0; c < owners.Count() && c < heat.Count(); ++c) {
        if (onlyOwner >= 0 && c != onlyOwner)
            continue;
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
    checkOwnersMonths(out);
    for (int e = 0; e < owners.Count(); ++e) {
        if (RetVyuctIndex(e, key_, &owners, &billings_) != -1)
            continue;
        const int before = billings_.Count();
        const int source = copySource(e);
        DoplnPrazdneVyuct(source, e, &owners, &billings_, tdate::wholeDay(key_));
        if (billings_.Count() == before)
            continue;
        const int n = AktualizujNajOsm(e);
        fillAddedBilling(source, e);
        const Najomnik& owner = *owners.Items(e);
        billedPeriod_[{owner.id, owner.idPor}] = obdobieVlastnika(owner, datumOd, datumDo);
        out.log << QStringLiteral("--- Doplnené prázdne vyúčtovanie pre: ") + owner.priezvisko
                << QStringLiteral("----- Nastavené osobomesiace: ") + QString::number(n);
        doplnene_ = true;
        out.zobrazInfo = true;
    }
    return out;
}

// The empty billing copied for an owner who had none holds his source's
// structure with every quantity 0 but the link markers, as the empty copy
// is made. Computed so, the added owner would be billed nothing for the
// water of his person-months nor for the heat of his months, and his months
// would be billed to nobody. His quantities are taken as a new billing takes
// them, from his own data: the water billed per person-month gets his
// person-months where the source's held its owner's, and the heating is
// linked to his heat read-offs, or given his floor area where his
// prescription bills it by area. A heating figure that the billing shares
// out by the months each owner lived in the flat (one by area or by the
// heating-cost file's units) is the flat's: taken over from the flat's
// earlier owner, each of the two is billed his own months of it.
// Quantities typed flat by flat and billed whole stay 0 for the
// administrator to enter: the warning of an added billing asks for it.
void TBillingSession::fillAddedBilling(int source, int target)
{
    const NajomnikList& owners = model_.NajomniciList;
    const int from = RetVyuctIndex(source, key_, &owners, &billings_);
    const int to = RetVyuctIndex(target, key_, &owners, &billings_);
    if (from < 0 || to < 0)
        return;
    const Predpis& copied = *billings_.Items(from);
    Predpis& added = *billings_.Items(to);
    const Najomnik& sourceOwner = *owners.Items(source);
    const Najomnik& owner = *owners.Items(target);
    const bool sameFlat = sourceOwner.vchod == owner.vchod && sourceOwner.cisloBytu == owner.cisloBytu;
    bool heatTakenOver = false;
    for (std::size_t g = 0; g < added.skupiny.size() && g < copied.skupiny.size(); ++g) {
        Group& group = added.skupiny[g];
        if (group.nazov == mimoriadnePolozky())
            continue;
        const Group& sourceGroup = copied.skupiny[g];
        for (std::size_t k = 0; k < group.polozky.size() && k < sourceGroup.polozky.size(); ++k) {
            PolozkaPredpisu& item = group.polozky[k];
            const PolozkaPredpisu& sourceItem = sourceGroup.polozky[k];
            if (isPersonMonthWater(item) && copied.pocetMes > 0 && sourceItem.zaloha == double(copied.pocetMes))
                item.zaloha = double(added.pocetMes);
            if (sameFlat && item.typ == 5 && isMonthsSharedHeating(item.mj) && sourceItem.zaloha > 0.0) {
                item.zaloha = sourceItem.zaloha;
                heatTakenOver = true;
            }
            // The source's link to its heat read-offs is no link of his: he
            // is linked to his own below, where he has any.
            if (item.typ == 5 && item.zaloha == -50.0)
                item.zaloha = 0.0;
        }
    }
    // The flat's figure taken over is what the earlier owner was billed
    // by, not his own read-offs.
    if (heatTakenOver)
        return;
    TPripravaVysledok linked;
    linkHeat(linked, target);
    spotreba::fillHeatingAreas(*this, target);
}

// The billing of an edited day was computed for the months its owner lived
// in the flat then. An owner who moved out or in since (a change of owner),
// or whose period was changed on the first step, would keep the
// person-months of the old months, and the water billed by them: each such
// owner's person-months are computed again for his months now (as an
// added owner's are), and the information box names him with both
// figures. An owner whose months are the same but whose billing's count
// differs from what his head counts give keeps the count, which may have
// been typed apart, and is named with both figures.
void TBillingSession::checkOwnersMonths(TPripravaVysledok& out)
{
    const NajomnikList& owners = model_.NajomniciList;
    for (int e = 0; e < owners.Count(); ++e) {
        const int index = RetVyuctIndex(e, key_, &owners, &billings_);
        if (index < 0)
            continue;
        Predpis& billing = *billings_.Items(index);
        const Najomnik& owner = *owners.Items(e);
        if (billing.id != owner.id || billing.idPor != owner.idPor)
            continue;
        const std::pair<int, int> now = obdobieVlastnika(owner, datumOd, datumDo);
        const OwnerKey key{owner.id, owner.idPor};
        auto billed = billedPeriod_.find(key);
        if (billed == billedPeriod_.end()) {
            // A billing never computed has no months of its own yet.
            const bool computed = billing.obdobieOd > 0.0 && billing.obdobieDo > 0.0;
            billed = billedPeriod_
                         .emplace(key, computed ? std::make_pair(tdate::wholeDay(billing.obdobieOd),
                                                                 tdate::wholeDay(billing.obdobieDo))
                                                : now)
                         .first;
        }
        if (billed->second != now) {
            const int before = billing.pocetMes;
            const int n = AktualizujNajOsm(e);
            billed->second = now;
            const QString months = now.first > now.second
                                       ? QStringLiteral("v období nebýval")
                                       : tdate::format(now.first) + QStringLiteral(" - ") + tdate::format(now.second);
            out.log << QStringLiteral("--- Zmenené obdobie vlastníka: ") + owner.priezvisko + QStringLiteral(" (")
                           + months + QLatin1Char(')')
                    << QStringLiteral("----- Nastavené osobomesiace: ") + QString::number(n)
                           + QStringLiteral(" (predtým ") + QString::number(before) + QLatin1Char(')');
            out.zobrazInfo = true;
            continue;
        }
        const int own = osobomesiaceVObdobi(owner, datumOd, datumDo);
        if (own != billing.pocetMes) {
            out.log << QStringLiteral("--- Osobomesiace vo vyúčtovaní pre: ") + owner.priezvisko + QStringLiteral(": ")
                           + QString::number(billing.pocetMes) + QStringLiteral(", podľa počtu osôb v byte: ")
                           + QString::number(own);
            out.zobrazInfo = true;
        }
    }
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

double TBillingSession::flatsPersonMonths(const PolozkaPredpisu& houseItem)
{
    double sum = 0.0;
    for (const Predpis* billing : wizardBillings())
        if (billing)
            for (const Group& group : billing->skupiny)
                for (const PolozkaPredpisu& item : group.polozky)
                    if (item.nazov == houseItem.nazov && item.typ == houseItem.typ
                        && item.mj % 100 == houseItem.mj % 100 && item.fs == houseItem.fs && item.zaloha > 0.0)
                        sum += item.zaloha;
    return sum;
}

// The house's consumption stored with the billing, which the statements
// print and the costs are divided by, is the flats' figure where it is the
// program's, and the person's where he typed it or it already differed.
void TBillingSession::personMonthWater(QStringList* log)
{
    for (Group& group : house_.skupiny)
        for (PolozkaPredpisu& item : group.polozky) {
            if (!isPersonMonthWater(item))
                continue;
            const ItemKey key{item.nazov, item.typ, item.mj % 100, item.fs};
            const auto followed = followedWater_.find(key);
            const bool follows = followed != followedWater_.end() ? followed->second == item.zaloha : item.zaloha == 0.0;
            if (!follows)
                continue;
            const double flats = flatsPersonMonths(item);
            if (flats > 0.0 && flats != item.zaloha) {
                // A figure not entered yet is filled, not replaced.
                if (log && item.zaloha != 0.0)
                    *log << QStringLiteral(">> [Info! - ") + item.nazov + QStringLiteral("] Spotreba domu ")
                                + numfmt::floatToStr(item.zaloha)
                                + QStringLiteral(" osm nahradená osobomesiacmi bytov: ") + numfmt::floatToStr(flats)
                                + QStringLiteral(" osm.");
                item.zaloha = flats;
            }
            followedWater_[key] = item.zaloha;
        }
}

QStringList TBillingSession::personMonthWaterDifferences()
{
    QStringList lines;
    for (const Group& group : house_.skupiny)
        for (const PolozkaPredpisu& item : group.polozky) {
            if (!isPersonMonthWater(item) || item.zaloha <= 0.0)
                continue;
            const double flats = flatsPersonMonths(item);
            if (flats == item.zaloha)
                continue;
            lines << QStringLiteral(">> [Info! - ") + item.nazov + QStringLiteral("] Spotreba domu ")
                         + numfmt::floatToStr(item.zaloha) + QStringLiteral(" osm sa líši od osobomesiacov bytov: ")
                         + numfmt::floatToStr(flats) + QStringLiteral(" osm. Náklady domu sa rozpočítajú na ")
                         + numfmt::floatToStr(item.zaloha) + QStringLiteral(" osm.");
        }
    return lines;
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
