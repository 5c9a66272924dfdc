#include "ypx/calc/flatbilling.h"
#include "common/text/numberinput.h"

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

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

namespace {

const TVyuctVstupBytu* rowOf(const TVyuctData& data, int ownerIndex)
{
    return ownerIndex >= 0 && ownerIndex < int(data.byty.size()) ? &data.byty[std::size_t(ownerIndex)] : nullptr;
}

// A grid number: an empty cell or a text that is no number counts as 0.
double cellNumber(const QString& text)
{
    return numinput::readWritten(text.trimmed(), numinput::anyAmount()).value.value_or(0.0);
}

// The flat's part of the billing period: from the owner's move-in, to his
// move-out.
std::pair<double, double> flatPeriod(const TVyuctData& data, const Najomnik& owner)
{
    double od = tdate::wholeDay(data.datumOd);
    if (owner.prihlasenyOd > 0.0 && tdate::wholeDay(owner.prihlasenyOd) > od)
        od = tdate::wholeDay(owner.prihlasenyOd);
    double do_ = tdate::wholeDay(data.datumDo);
    if (owner.odhlasenyK != -1.0 && owner.odhlasenyK > 0.0 && tdate::wholeDay(owner.odhlasenyK) < do_)
        do_ = tdate::wholeDay(owner.odhlasenyK);
    return {od, do_};
}

void setPeriod(const TVyuctData& data, const Najomnik& owner, Predpis& billing)
{
    std::tie(billing.obdobieOd, billing.obdobieDo) = flatPeriod(data, owner);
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

// Payments of the billing period's months that do not settle a billing. The
// payments of the whole calendar year would return, in a billing of half a
// year, the advances paid for the other half as an overpayment, while the
// costs and the prescribed advances are those of the period: a payment counts
// in the month it was paid for (its own date's month where it names none).
// The months are the billing's, not the flat's: what an owner paid for a
// month of the billing outside his tenure is still his money. A month is
// taken with the year of the payment's date, so that in a period across a
// year end July of one year is not July of the other.
void setPayments(const TVyuctData& data, const Platba* account, Predpis& billing)
{
    billing.zaplatene = 0.0;
    const auto monthIndex = [](int year, int month) { return year * 12 + month - 1; };
    const auto monthOfDay = [&](double day) { return monthIndex(tdate::yearOf(day), tdate::monthOf(day)); };
    const int paidFrom = data.datumOd < 0.0 ? 0 : monthOfDay(data.datumOd);
    const int paidTo = data.datumDo < 0.0 ? -1 : monthOfDay(data.datumDo);
    for (auto& month : billing.mesiace)
        month = PredpisMesiac{};
    const auto [firstYear, lastYear] = rokyObdobia(billing.obdobieOd, billing.obdobieDo);
    if (account) {
        for (const PlatbaLine& row : account->platby) {
            const int year = tdate::yearOf(row.datum);
            if (year < firstYear || year > lastYear || IsVyuctText(row.popis, data.plText))
                continue;
            const int month = row.mesiac >= 1 && row.mesiac <= 12 ? row.mesiac : tdate::monthOf(row.datum);
            if (month < 1 || month > 12 || monthIndex(year, month) < paidFrom || monthIndex(year, month) > paidTo)
                continue;
            billing.zaplatene += row.suma;
            if (row.mesiac >= 1 && row.mesiac <= 12)
                billing.mesiace[std::size_t(row.mesiac - 1)].a += row.suma;
        }
    }
    const std::array<bool, 12> inPeriod = mesiaceVObdobi(billing.obdobieOd, billing.obdobieDo);
    for (int m = 1; m <= 12; ++m)
        billing.mesiace[std::size_t(m - 1)].b =
            account && inPeriod[std::size_t(m - 1)] ? account->mesiace[std::size_t(m - 1)].predpis : 0.0;
}

// The items whose quantity the person enters flat by flat in the wizard.
bool enteredByHand(const PolozkaPredpisu& item)
{
    return item.typ == 3 || item.typ == 4 || item.typ == 5 || (item.typ == 2 && item.mj == 10);
}

// A quantity the person has not entered: -1, into which the consumption step
// turns a fresh item's cost when the item is shown, or a fresh item nobody
// showed (quantity 0, no unit price and no cost yet). Used as a quantity,
// the -1 would bill every such flat minus one unit; it counts as 0, so that
// showing an item changes no figure. The flats' items are set to 0 before
// any item is computed, as the water-share items read the water items'
// quantities.
std::vector<const PolozkaPredpisu*> clearNotEntered(Predpis& billing)
{
    std::vector<const PolozkaPredpisu*> cleared;
    for (Group& group : billing.skupiny)
        for (PolozkaPredpisu& item : group.polozky) {
            if (!enteredByHand(item))
                continue;
            const bool fresh = item.zaloha == 0.0 && item.datum == -1.0 && item.naklady == -1.0;
            if (item.zaloha != -1.0 && !fresh)
                continue;
            item.zaloha = 0.0;
            if (item.naklady == -1.0)
                item.naklady = 0.0;
            cleared.push_back(&item);
        }
    return cleared;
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

// Every billed flat's water lines are rebuilt for its period before any flat
// is billed: the house water totals that heat for hot water and the
// water-share items divide by add up the flats' lines, and gathered while
// only some flats had their lines rebuilt they would mix the billing period
// with the data year, so a flat's unit price would depend on its place in
// the owners' list.
void TVyuctVypocet::rebuildWater()
{
    waterRebuilt_ = true;
    const int owners = data_.najomnici->Count();
    water_.assign(std::size_t(owners), std::nullopt);
    if (!data_.voda)
        return;
    VodaCalcContext context;
    context.prescriptions = data_.predpisy;
    context.dataYear = data_.ypx.rok;
    context.sharedSerials = &dom_->sharedSerials();
    context.ownerPrescriptions = &dom_->prescriptions();
    context.waterOfOwner = &dom_->waterOfOwner();
    for (int i = 0; i < owners; ++i) {
        if (dom_->billingIndex(i) == -1 || dom_->waterIndex(i) == -1)
            continue;
        const auto [od, do_] = flatPeriod(data_, *data_.najomnici->Items(i));
        water_[std::size_t(i)] = ::CalcVoda(i, od, do_, data_.najomnici, data_.voda, data_.ceny, context);
    }
}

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
    if (!waterRebuilt_)
        rebuildWater();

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
        if (const std::optional<TExMerac>& shared = water_[std::size_t(ownerIndex)];
            shared && shared->IDcislo != -1 && shared->IDpor != -1)
            flat.result = kVyuctSpolocnyMerac;
    }

    if (const TVyuctVstupBytu* row = rowOf(data_, ownerIndex); row && !row->penale.trimmed().isEmpty())
        billing.odpocet = cellNumber(row->penale);

    // A period across a year end needs the prescriptions of both its years.
    const auto [firstYear, lastYear] = rokyObdobia(billing.obdobieOd, billing.obdobieDo);
    const PredpisIndexList prescriptions =
        filterPredpisRoky(firstYear, lastYear, dom_->ownerPrescriptions(owner), data_.predpisy);
    const std::vector<const PolozkaPredpisu*> notEntered = clearNotEntered(billing);
    for (std::size_t g = 0; g < billing.skupiny.size(); ++g) {
        Group& group = billing.skupiny[g];
        for (PolozkaPredpisu& item : group.polozky) {
            VyuctPolozka ref{item, int(g)};
            computeItem(flat, ref, group, prescriptions);
            if (std::find(notEntered.begin(), notEntered.end(), &item) != notEntered.end())
                flat.info(item, QStringLiteral(" - Spotreba nebola zadaná, položka je vyúčtovaná s nulovými nákladmi."));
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
