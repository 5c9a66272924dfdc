#include "ypx/calc/flatbilling.h"

#include "common/model/kurenie.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"
#include "ypx/calc/advancesum.h"
#include "ypx/calc/billingdata.h"
#include "ypx/calc/billinghouse.h"
#include "ypx/calc/billingitems.h"
#include "ypx/calc/billingperiod.h"
#include "ypx/calc/calctrace.h"
#include "ypx/calc/waterbilling.h"

#include <array>

namespace {

const TVyuctVstupBytu* rowOf(const TVyuctData& data, int ownerIndex)
{
    return ownerIndex >= 0 && ownerIndex < int(data.byty.size()) ? &data.byty[std::size_t(ownerIndex)] : nullptr;
}

// A grid number: an empty cell or a text that is no number counts as 0.
double cellNumber(const QString& text)
{
    return numfmt::toDouble(text.trimmed(), 0.0);
}

void setPeriod(const TVyuctData& data, const Najomnik& owner, Predpis& billing)
{
    double od = tdate::wholeDay(data.datumOd);
    if (owner.prihlasenyOd > 0.0 && tdate::wholeDay(owner.prihlasenyOd) > od)
        od = tdate::wholeDay(owner.prihlasenyOd);
    double do_ = tdate::wholeDay(data.datumDo);
    if (owner.odhlasenyK != -1.0 && owner.odhlasenyK > 0.0 && tdate::wholeDay(owner.odhlasenyK) < do_)
        do_ = tdate::wholeDay(owner.odhlasenyK);
    billing.obdobieOd = od;
    billing.obdobieDo = do_;
}

// The persons of the months outside the period count for nothing; the owner
// record keeps its persons, the billing works on a copy.
void setPersonMonths(const Najomnik& owner, Predpis& billing)
{
    std::array<int32_t, 12> persons = owner.osoby;
    const std::array<bool, 12> inPeriod = mesiaceVObdobi(billing.obdobieOd, billing.obdobieDo);
    bool outside = false;
    for (int m = 1; m <= 12; ++m) {
        if (!inPeriod[std::size_t(m - 1)]) {
            persons[std::size_t(m - 1)] = 0;
            outside = true;
        }
    }
    if (outside && billing.pocetMes <= 0) {
        int sum = 0;
        for (int n : persons)
            sum += n;
        billing.pocetMes = sum;
    }
}

// Payments of the period's calendar years that do not settle a billing.
void setPayments(const TVyuctData& data, const Platba* account, Predpis& billing)
{
    billing.zaplatene = 0.0;
    const std::array<bool, 12> inPeriod = mesiaceVObdobi(billing.obdobieOd, billing.obdobieDo);
    for (auto& month : billing.mesiace)
        month = PredpisMesiac{};
    const auto [firstYear, lastYear] = rokyObdobia(billing.obdobieOd, billing.obdobieDo);
    if (account) {
        for (const PlatbaLine& row : account->platby) {
            const int year = tdate::yearOf(row.datum);
            if (year < firstYear || year > lastYear || IsVyuctText(row.popis, data.plText))
                continue;
            billing.zaplatene += row.suma;
            if (row.mesiac >= 1 && row.mesiac <= 12)
                billing.mesiace[std::size_t(row.mesiac - 1)].a += row.suma;
        }
    }
    for (int m = 1; m <= 12; ++m)
        billing.mesiace[std::size_t(m - 1)].b =
            account && inPeriod[std::size_t(m - 1)] ? account->mesiace[std::size_t(m - 1)].predpis : 0.0;
}

void computeItem(VyuctByt& flat, VyuctPolozka& ref, const Group& group, const PredpisIndexList& prescriptions)
{
    PolozkaPredpisu& item = ref.item;
    CALC_TRACE("pol", "(typ:%d, mj:%d)", item.typ, item.mj);
    item.suma = VypocetZaloh(flat.ownerIndex, &flat.billing, prescriptions, group.nazov, item.nazov,
                             flat.data.predpisy);
    // What is paid for these is what they cost.
    if (item.typ == 1 || item.typ == 6 || item.typ == 7)
        item.naklady = item.suma;
    switch (item.typ) {
    case 5:
        calcHeating(flat, ref);
        break;
    case 8:
        calcHotWaterHeat(flat, ref);
        break;
    case 3:
    case 4:
        calcWater(flat, ref);
        break;
    case 10:
        calcWaterShare(flat, ref);
        break;
    case 2:
    case 9:
        calcKeyed(flat, ref);
        break;
    default:
        break;
    }
}

} // namespace

void VyuctByt::error(const QString& text) const
{
    if (data.log)
        data.log->addLine(QStringLiteral(">> [Err! - Byt č. ") + QString::number(owner.cisloBytu) + QStringLiteral("- ")
                              + owner.priezvisko + text,
                          false);
}

void VyuctByt::info(const PolozkaPredpisu& item, const QString& text, bool repaint) const
{
    if (data.log)
        data.log->addLine(QStringLiteral("- [Info-Byt ") + QString::number(owner.cisloBytu) + QStringLiteral("] Položka ")
                              + item.nazov + text,
                          repaint);
}

std::pair<int, int> getPolozkaByName(const QString& name, const TPredpis* house)
{
    if (house)
        for (std::size_t g = 0; g < house->skupiny.size(); ++g)
            for (const PolozkaPredpisu& item : house->skupiny[g].polozky)
                if (item.nazov == name)
                    return {int(g), item.idKonst};
    return {-1, -1};
}

DomHodnoty domHodnoty(const VyuctByt& flat, PolozkaPredpisu& item)
{
    DomHodnoty values;
    const auto [group, link] = getPolozkaByName(item.nazov, flat.data.dom);
    values.group = group;
    values.link = link;
    if (item.idKonst != link)
        item.idKonst = link;
    values.naklady = VRetIDRec(item.nazov, item.typ, item.mj, item.fs, group, link, flat.data.dom);
    values.platnost = VRetPlatnostPol(item.nazov, item.typ, item.mj, item.fs, group, link, flat.data.dom);
    values.spotreba = VRetSpotreba(item.nazov, item.typ, item.mj, item.fs, group, link, flat.data.dom);
    return values;
}

void divisionByZero(const VyuctByt& flat, const PolozkaPredpisu& item)
{
    flat.info(item, QStringLiteral(" Vnútorná chyba programu, pokus o delenie nulou !!!"));
}

double prorate(const VyuctByt& flat, const PolozkaPredpisu& item, double cost, int validity)
{
    if (validity == 0) {
        divisionByZero(flat, item);
        return 0.0;
    }
    return cost / validity * flat.months;
}

TVyuctVypocet::TVyuctVypocet(TVyuctData& data, double platnost)
    : data_(data), platnost_(platnost), dom_(std::make_unique<TVyuctDom>(data, platnost))
{
}

TVyuctVypocet::~TVyuctVypocet() = default;

int TVyuctVypocet::CalcVyuct(int ownerIndex)
{
    CALC_TRACE("CalcVyuct", "(index:%d, platnost:%f)", ownerIndex, platnost_);
    if (ownerIndex == -1 || !data_.najomnici || !data_.vyuctovania || ownerIndex < 0
        || ownerIndex >= data_.najomnici->Count())
        return 0;
    const int billingIndex = dom_->billingIndex(ownerIndex);
    const int waterIndex = dom_->waterIndex(ownerIndex);
    if (billingIndex == -1)
        return 0;

    Predpis& billing = *data_.vyuctovania->Items(billingIndex);
    const Najomnik& owner = *data_.najomnici->Items(ownerIndex);
    const Platba* account =
        data_.platby && ownerIndex < data_.platby->Count() ? data_.platby->Items(ownerIndex) : nullptr;
    billing.setMeracVyuct({});
    VyuctByt flat{data_, *dom_, ownerIndex, platnost_, billing, owner};
    if (waterIndex != -1)
        flat.water = data_.voda->Items(waterIndex);

    billing.sumaA = dom_->plochaDom(3);
    billing.sumaB = dom_->plochaDom(4);
    setPeriod(data_, owner, billing);
    flat.months = PocetMesiacov(billing.obdobieOd, billing.obdobieDo);
    setPersonMonths(owner, billing);
    setPayments(data_, account, billing);
    billing.celkom = 0.0;
    billing.naklady = 0.0;

    if (flat.water) {
        VodaCalcContext context;
        context.prescriptions = data_.predpisy;
        context.dataYear = data_.ypx.rok;
        context.sharedSerials = &dom_->sharedSerials();
        context.ownerPrescriptions = &dom_->prescriptions();
        context.waterOfOwner = &dom_->waterOfOwner();
        const TExMerac shared = ::CalcVoda(ownerIndex, billing.obdobieOd, billing.obdobieDo, data_.najomnici,
                                           data_.voda, data_.ceny, context);
        if (shared.IDcislo != -1 && shared.IDpor != -1)
            flat.result = kVyuctSpolocnyMerac;
    }

    if (const TVyuctVstupBytu* row = rowOf(data_, ownerIndex); row && !row->penale.trimmed().isEmpty())
        billing.odpocet = cellNumber(row->penale);

    // A period across a year end needs the prescriptions of both its years.
    const auto [firstYear, lastYear] = rokyObdobia(billing.obdobieOd, billing.obdobieDo);
    const PredpisIndexList prescriptions =
        filterPredpisRoky(firstYear, lastYear, dom_->ownerPrescriptions(owner), data_.predpisy);
    for (std::size_t g = 0; g < billing.skupiny.size(); ++g) {
        Group& group = billing.skupiny[g];
        for (PolozkaPredpisu& item : group.polozky) {
            VyuctPolozka ref{item, int(g)};
            computeItem(flat, ref, group, prescriptions);
            if (item.suma != -1.0)
                billing.celkom += numberRound(2, item.suma);
            if (item.naklady != -1.0)
                billing.naklady += numberRound(2, item.naklady);
        }
    }

    const TVyuctVstupBytu* row = rowOf(data_, ownerIndex);
    billing.zostatokMinuly = row ? cellNumber(row->vysledok) : 0.0;
    billing.vyrovnanie = row ? cellNumber(row->vyrovnanie) : 0.0;
    billing.zostatok =
        billing.zaplatene - billing.naklady + billing.zostatokMinuly + billing.vyrovnanie - billing.odpocet;

    if (!billing.priznak) {
        billing.poznamky = data_.poznamka;
        billing.poznamkyPocet = int32_t(billing.poznamky.size());
    }
    return flat.result;
}

int CalcVyuct(int ownerIndex, double platnost, TVyuctData* data)
{
    if (!data)
        return 0;
    TVyuctVypocet run(*data, platnost);
    return run.CalcVyuct(ownerIndex);
}

MeterSum flatMeterSum(const VyuctByt& flat, int medium, int fs, bool restricted)
{
    TMeracVyuct probe;
    probe.od = flat.billing.obdobieOd;
    probe.do_ = flat.billing.obdobieDo;
    probe.druh = medium;
    probe.fs = fs;
    flat.water->SumaVyuct(probe, restricted, flat.data.ypx);
    return {probe.spotreba, probe.naklady};
}
