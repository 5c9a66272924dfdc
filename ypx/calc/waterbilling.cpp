/*
 * Turns meter readings into billing rows for cold and hot water, for a flat or for the house item
 * of a billing group. A calculation finds the water item, removes its old meter lines, reprices
 * the additional rows and then rebuilds the lines from the sorted readings, joining neighbours
 * with the same meter and price. VodaCalcContext carries the optional lookups and the problem
 * list; VodaSweep fills it once so that a run over many flats need not search again.
 * CalcVodaVsetko goes through the flats and then the houses.
 */
#include "ypx/calc/waterbilling.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "hydrel/duplicateserial.h"
#include "hydrel/meterlists.h"
#include "hydrel/meterlookup.h"
#include "mesgo/mesgo.h"
#include "ypx/calc/calctrace.h"
#include "ypx/calc/itemqueries.h"
#include "ypx/calc/ownerprescriptions.h"
#include "ypx/calc/readingqueries.h"

#include <functional>
#include <optional>

// One price line has to span the whole row; two adjoining lines that cover it together do not
// count. The first match in list order wins. The pointer belongs to the list and lasts as long as
// its entry.
const TCenaV* coveringPrice(const TMeracVyuct& row, const CenyList_t& prices)
{
    for (const auto& price : prices) {
        if (tdate::wholeDay(price->od) <= tdate::wholeDay(row.od)
            && tdate::wholeDay(price->do_) >= tdate::wholeDay(row.do_) && price->typ == row.druh
            && price->fs == row.fs)
            return price.get();
    }
    return nullptr;
}

namespace {

void removeMeterLines(VodaItems& item)
{
    // Goes backwards so that deleting a row does not move those still to be visited.
    for (int i = int(item.vyuct.size()) - 1; i >= 0; --i) {
        const int kind = item.vyuct[std::size_t(i)].druh;
        if (kind == 1 || kind == 2)
            item.DelVyuct(i);
    }
}

// From 2007 on an additional billing takes its price from the price lines.
void repriceAdditional(VodaItems& item, int dataYear, const std::function<int(int medium)>& fsOf,
                       const CenyList_t& prices)
{
    if (dataYear < 2007)
        return;
    for (int i = int(item.vyuct.size()) - 1; i >= 0; --i) {
        TMeracVyuct& row = item.vyuct[std::size_t(i)];
        // The tens digit tells the medium: 10 and 11 are cold, 20 and 21 hot. The group is set
        // before the price is looked up, as the row is handed over with it.
        if (row.druh == 10 || row.druh == 11)
            row.fs = fsOf(1);
        else if (row.druh == 20 || row.druh == 21)
            row.fs = fsOf(2);
        else
            continue;
        row.naklady = item.getCenaDouct(row, prices) * row.spotreba;
    }
}

// The first reading lower than the one before it of the same meter.
bool reportFallingReading(const VodaItems& item, int medium, int ownerIndex, std::vector<VodaProblem>* problems)
{
    const TMeracStav* previous = nullptr;
    for (const TMeracStav& reading : item.stavy) {
        if (reading.medium != medium)
            continue;
        if (previous && reading.stav < previous->stav && reading.cislo == previous->cislo) {
            if (problems) {
                VodaProblem problem;
                problem.kind = VodaProblem::FallingReading;
                problem.ownerIndex = ownerIndex;
                problem.fs = item.dom ? item.fs : -1;
                problem.medium = medium;
                problem.cislo = reading.cislo;
                problem.od = previous->datum;
                problem.do_ = reading.datum;
                problems->push_back(problem);
            }
            return true;
        }
        previous = &reading;
    }
    return false;
}

// What differs between a flat and the house when rebuildLines works on an item.
struct LineRules {
    int ownerIndex = -1;
    // The billing group of an interval of that medium (1 cold, 2 hot, -1 other).
    std::function<int(int medium)> fsOf;
    // A flat stops at an interval without a billing group and drops a last
    // line that has none; the house has neither rule.
    bool flat = true;
};

// Rebuilds the item's lines of kinds 1 and 2; returns true when a flat's
// calculation stopped for want of a billing group.
bool rebuildLines(VodaItems& item, double dtFrom, double dtTo, CenyList_t& prices, const LineRules& rules,
                  const VodaCalcContext& context)
{
    // Sorting comes first: the test and the search for a falling reading compare neighbours.
    item.ZoradStavy(1);
    for (int medium : {1, 2}) {
        // Both media are tested before a line is added, so a bad reading cannot leave the item
        // half built. The result is false here because true is kept for the missing billing group.
        if (!item.TestStavy(medium)) {
            reportFallingReading(item, medium, rules.ownerIndex, context.problems);
            return false;
        }
    }
    // Reorders the caller's list in place, and the model's prices stay in that order afterwards.
    ZoradCena(true, &prices);

    // Set once for both media: a cold interval without a group also keeps hot water from being
    // built.
    bool stop = false;
    for (int medium : {1, 2}) {
        // The line being gathered. It is stored when an interval cannot join it, or after the
        // loop.
        std::optional<TMeracVyuct> pending;
        double previousPrice = 0.0;
        for (TMeracVyuct interval : meracList(item, medium, true)) {
            if (stop)
                break;
            // An interval must lie wholly within the period; one that crosses a boundary is left
            // out, not divided. A meter read on 31 December 2009 and 30 June 2010 gives nothing
            // for 2010.
            if (tdate::compareDays(interval.od, dtFrom) < 0 || tdate::compareDays(interval.do_, dtTo) > 0)
                continue;
            item.SpotrebaVyuct(interval);
            interval.fs = rules.fsOf(interval.druh == 1 || interval.druh == 2 ? interval.druh : -1);
            const bool noGroup = rules.flat && interval.fs < 1;
            if (noGroup)
                stop = true;
            // An interval without a billing group has no price line by its
            // nature; the stop notice already speaks for it.
            if (!noGroup && !coveringPrice(interval, prices) && context.problems) {
                VodaProblem problem;
                problem.kind = VodaProblem::UncoveredPeriod;
                problem.ownerIndex = rules.ownerIndex;
                problem.fs = interval.fs;
                problem.medium = interval.druh;
                problem.cislo = interval.cislo;
                problem.od = interval.od;
                problem.do_ = interval.do_;
                context.problems->push_back(problem);
            }
            const double price = item.NakladyVyuct(interval, prices);
            // The billing group need not be compared, since it is the same for a whole medium.
            // Joining 30 at 2.5 with 40 at 2.5 gives one line of 70 costing 175; a new serial or
            // price starts another line.
            if (pending && interval.cislo == pending->cislo && price == previousPrice) {
                pending->do_ = interval.do_;
                pending->spotreba += interval.spotreba;
                pending->naklady += interval.naklady;
                continue;
            }
            if (pending)
                item.AddVyuct(*pending);
            pending = interval;
            previousPrice = price;
        }
        // An interval that caused the stop has become pending by now, after the line before it was
        // stored. This check drops it when its group is -1, so the lines built earlier remain.
        if (pending && (!rules.flat || pending->fs != -1))
            item.AddVyuct(*pending);
    }
    return stop;
}

} // namespace

// The order of steps matters: old lines go and additional rows are repriced before a shared serial
// ends the calculation, so a clash leaves no outdated meter lines behind. IDcislo and IDpor of -1
// in the result mean no clash; chybaPredpisu means it stopped for want of a billing group.
TExMerac CalcVoda(int ind, double dtFrom, double dtTo, const NajomnikList* owners, VodaList_t* waterItems,
                  CenyList_t* prices, const VodaCalcContext& context)
{
    CALC_TRACE("CalcVoda", "(ind:%d, dtFrom:%f, dtTo:%f)", ind, dtFrom, dtTo);
    TExMerac result;
    if (ind < 0 || !owners || !waterItems)
        return result;
    // Done before the water item is looked up, so the result of this test is returned even for an
    // owner without one.
    result = context.sharedSerials ? context.sharedSerials->test(ind) : TestExMerac(ind, *waterItems, *owners);
    int waterIndex = -1;
    if (context.waterOfOwner)
        waterIndex = ind < int(context.waterOfOwner->size()) ? (*context.waterOfOwner)[std::size_t(ind)] : -1;
    else
        waterIndex = RetVodaIndex(ind, *owners, *waterItems);
    if (waterIndex < 0)
        return result;
    VodaItems& item = *waterItems->Items(waterIndex);
    removeMeterLines(item);

    // Indexed by medium, 1 or 2; place 0 is unused. The group is looked up when first asked for
    // and then reused for the intervals and additional rows.
    int fsByMedium[3] = {0, 0, 0};
    bool known[3] = {false, false, false};
    // The owner's prescriptions, looked up once for both media.
    std::optional<PredpisIndexList> ownerList;
    LineRules rules;
    rules.ownerIndex = ind;
    // Captures locals by reference, so the rules must not outlive this call.
    rules.fsOf = [&](int medium) {
        if (medium != 1 && medium != 2)
            return -1;
        if (!known[medium]) {
            if (context.ownerPrescriptions) {
                if (!ownerList)
                    ownerList = context.ownerPrescriptions->listFor(*owners->Items(ind));
                fsByMedium[medium] = getPolozkaFS(*ownerList, medium, context.prescriptions);
            } else {
                fsByMedium[medium] = getPolozkaFS(ind, medium, context.prescriptions, owners);
            }
            known[medium] = true;
        }
        return fsByMedium[medium];
    };
    // A missing price list acts as an empty one: lines are still built, and their intervals are
    // reported as uncovered.
    CenyList_t emptyPrices;
    CenyList_t& priceList = prices ? *prices : emptyPrices;
    repriceAdditional(item, context.dataYear, rules.fsOf, priceList);

    if (result.IDcislo != -1 || result.IDpor != -1)
        return result;
    if (rebuildLines(item, dtFrom, dtTo, priceList, rules, context)) {
        // The setting silences the notice alone; the flag in the result is set either way.
        if (context.tellMissingType)
            MyMessage(QStringLiteral("Chyba!"),
                      QStringLiteral("Predpis záloh nemá nastavený typ položky pre SV alebo TUV. Upravte "
                                     "nastavenie predpisu aby bol výpočet dokončený."),
                      mesgo::kNotice);
        result.chybaPredpisu = true;
    }
    return result;
}

// Unlike a flat, the house is not tested for shared serials, so the result keeps its default
// values and a falling reading shows up in context.problems alone.
TExMerac CalcVodaDom(int fs, double dtFrom, double dtTo, VodaList_t* waterItems, CenyList_t* prices,
                     const VodaCalcContext& context)
{
    CALC_TRACE("CalcVodaDom", "(fs:%d, dtFrom:%f, dtTo:%f)", fs, dtFrom, dtTo);
    TExMerac result;
    if (fs < 0 || !waterItems)
        return result;
    const int waterIndex = getVodaDomIndex(*waterItems, fs);
    if (waterIndex < 0)
        return result;
    VodaItems& item = *waterItems->Items(waterIndex);
    removeMeterLines(item);
    LineRules rules;
    rules.flat = false;
    rules.fsOf = [fs](int) { return fs; };
    CenyList_t emptyPrices;
    CenyList_t& priceList = prices ? *prices : emptyPrices;
    repriceAdditional(item, context.dataYear, rules.fsOf, priceList);
    // The result can be ignored: with flat false a missing group does not set the stop.
    rebuildLines(item, dtFrom, dtTo, priceList, rules, context);
    return result;
}

TExMerac CalcVoda(int ind, double dtFrom, double dtTo, YpxModel& model, std::vector<VodaProblem>* problems)
{
    VodaCalcContext context;
    context.prescriptions = &model.PredpisyList;
    context.dataYear = model.ypx.rok;
    context.problems = problems;
    return CalcVoda(ind, dtFrom, dtTo, &model.NajomniciList, &model.VodaList, &model.CenyList, context);
}

TExMerac CalcVodaDom(int fs, double dtFrom, double dtTo, YpxModel& model, std::vector<VodaProblem>* problems)
{
    VodaCalcContext context;
    context.prescriptions = &model.PredpisyList;
    context.dataYear = model.ypx.rok;
    context.problems = problems;
    return CalcVodaDom(fs, dtFrom, dtTo, &model.VodaList, &model.CenyList, context);
}

// Builds the lookups once from the model as it is now. Owners, water items, their serials and
// prescriptions must not change while the sweep is in use, or the lookups no longer fit. The
// context points to members of this object and to the caller's problem list, which has to outlive
// it.
VodaSweep::VodaSweep(YpxModel& model, std::vector<VodaProblem>* problems, bool tellMissingType)
    : model_(model), serials_(std::make_unique<TExMeracIndex>(model.VodaList, model.NajomniciList)),
      prescriptions_(std::make_unique<OwnerPredpisIndex>(&model.PredpisyList))
{
    waterOfOwner_ = waterItemOfEachOwner(model.NajomniciList, model.VodaList);
    context_.prescriptions = &model.PredpisyList;
    context_.dataYear = model.ypx.rok;
    context_.sharedSerials = serials_.get();
    context_.ownerPrescriptions = prescriptions_.get();
    context_.waterOfOwner = &waterOfOwner_;
    context_.problems = problems;
    context_.tellMissingType = tellMissingType;
}

VodaSweep::~VodaSweep() = default;

TExMerac VodaSweep::flat(int ownerIndex, double dtFrom, double dtTo)
{
    return CalcVoda(ownerIndex, dtFrom, dtTo, &model_.NajomniciList, &model_.VodaList, &model_.CenyList, context_);
}

void VodaSweep::house(int fs, double dtFrom, double dtTo)
{
    CalcVodaDom(fs, dtFrom, dtTo, &model_.VodaList, &model_.CenyList, context_);
}

VodaSweepResult CalcVodaVsetko(YpxModel& model, double dtFrom, double dtTo, bool stopAtSharedSerial,
                               bool tellMissingType)
{
    VodaSweepResult sweep;
    VodaSweep flats(model, &sweep.problems, tellMissingType);
    for (int i = 0; i < model.NajomniciList.Count(); ++i) {
        const TExMerac result = flats.flat(i, dtFrom, dtTo);
        const bool shared = result.IDcislo != -1 || result.IDpor != -1;
        // Remembers the first clash even when the sweep goes on, so the caller can name it.
        if (shared && sweep.firstSharedAt < 0) {
            sweep.firstShared = result;
            sweep.firstSharedAt = i;
        }
        // A missing billing group ends the flats in either mode, a shared serial only on request.
        // Without a stop, last and stoppedAt keep their defaults.
        if (result.chybaPredpisu || (stopAtSharedSerial && shared)) {
            sweep.last = result;
            sweep.stoppedAt = i;
            break;
        }
    }
    // Runs after an early stop as well, because the houses do not depend on the flats' lines.
    for (int fs : model.ypx.fs) {
        if (fs >= 0)
            flats.house(fs, dtFrom, dtTo);
    }
    return sweep;
}

// Returns the unit price and writes the cost into the row: 4 at 12.5 returns 12.5 and stores 50.
// The cost is cleared first, so a row without a covering price does not keep an old one.
double NakladyMeracVyuct(TMeracVyuct& row, const CenyList_t* prices)
{
    row.naklady = 0.0;
    if (!prices)
        return 0.0;
    const TCenaV* price = coveringPrice(row, *prices);
    if (!price)
        return 0.0;
    row.naklady = row.spotreba * price->cena;
    return price->cena;
}
