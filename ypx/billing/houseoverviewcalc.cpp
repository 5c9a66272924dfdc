/*
 * Merges the items of many flats into one work prescription for the whole house, either from the
 * billings of a date, with the house's balances, or from the advances prescribed for a period.
 * Both calculations clear the work object, create its groups, then the missing rows, and only then
 * add amounts row by row, searching the flats for matching items. Name, type and unit tie an item
 * to its row, and a heat item may feed two component rows. The billing calculation also stores
 * balances it works out in the model's billings.
 */
#include "ypx/billing/houseoverviewcalc.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "hydrel/housetotals.h"
#include "oplex/oplex.h"
#include "ypx/calc/itemqueries.h"
#include "ypx/calc/ownerprescriptions.h"

#include <cmath>
#include <optional>

namespace {

// The suffixes both name the component rows and recognise them later, so creation and matching
// must use the same text.
const QString kBasicSuffix = QStringLiteral(" - Základná zl.");
const QString kUsageSuffix = QStringLiteral(" - Spotrebná zl.");

// Type codes and unit codes the rules name.
constexpr int kTypZ = 2;
constexpr int kTypSV = 3;
constexpr int kTypTUV = 4;
constexpr int kTypTTV = 8;
constexpr int kMjUP = 3;
constexpr int kMjM3 = 4;
constexpr int kMjCP = 7;

int groupIndex(const TPredpis& work, const QString& name)
{
    for (std::size_t g = 0; g < work.skupiny.size(); ++g)
        if (work.skupiny[g].nazov == name)
            return int(g);
    return -1;
}

void addGroupOnce(TPredpis& work, const QString& name)
{
    // Groups stand in the order in which their names first occur.
    if (groupIndex(work, name) < 0) {
        Group group;
        group.nazov = name;
        work.AddGroup(group);
    }
}

// The work row stands for the source item: same name, same type, and the
// item's unit is the row's own unit (a heat component's row carries the
// house unit in its hundreds).
bool sameRow(const PolozkaPredpisu& row, const PolozkaPredpisu& item)
{
    return row.nazov == item.nazov && row.typ == item.typ && item.mj == row.mj % 100;
}

bool isBasicComponent(const PolozkaPredpisu& row, const PolozkaPredpisu& item)
{
    // The unit is not compared here; the adding pass checks it separately.
    return item.typ == kTypTTV && row.nazov == item.nazov + kBasicSuffix;
}

bool isUsageComponent(const PolozkaPredpisu& row, const PolozkaPredpisu& item)
{
    return item.typ == kTypTTV && row.nazov == item.nazov + kUsageSuffix;
}

bool isComponent(const PolozkaPredpisu& row, const PolozkaPredpisu& item)
{
    return isBasicComponent(row, item) || isUsageComponent(row, item);
}

bool holdsRowOf(const Group& group, const PolozkaPredpisu& item, bool withComponents)
{
    // Either component is enough to count as present, because the two are added as a pair.
    for (const PolozkaPredpisu& row : group.polozky)
        if (sameRow(row, item) || (withComponents && isComponent(row, item)))
            return true;
    return false;
}

// A new overview row for the source item at `position` of its group.
PolozkaPredpisu newRow(const PolozkaPredpisu& item, int position, const QString& name)
{
    // The sums start at zero, while the unit price is the first item's and stays until a
    // contribution brings another.
    PolozkaPredpisu row;
    row.idKonst = position;
    row.nazov = name;
    row.text = item.text;
    row.kluc = 1;
    row.advances() = 0.0;
    row.typ = item.typ;
    row.mj = item.mj;
    row.unitPrice() = item.unitPrice();
    row.quantity() = 0.0;
    row.cost() = 0.0;
    return row;
}

bool hasMeterRowOfKind(const Predpis& billing, int kind)
{
    // Only the exact kind counts here; rows of kind × 10 alone do not make a flat metered.
    for (const TMeracVyuct& r : billing.meracVyuct)
        if (r.druh == kind)
            return true;
    return false;
}

// Any heat row whose name holds "Basic" is the basic component, whatever
// unit its name gives; the row's unit then reads in that house unit.
bool isBasicHeatRow(const TMeracVyuct& r) { return r.cislo.contains(QLatin1String("Basic")); }
int houseUnitOfBasicRow(const TMeracVyuct& r)
{
    if (r.cislo.contains(QLatin1String("MWh")))
        return 1100;
    if (r.cislo.contains(QLatin1String("kWh")))
        return 200;
    if (r.cislo.contains(QLatin1String("GJ")))
        return 100;
    // Zero leaves the row's unit below 100, so a later basic row can still supply the house unit.
    return 0;
}

// Cuts towards zero, so -30.4 still reads as the marker -30.
int marker(double quantity) { return int(std::trunc(quantity)); }

// A flat's quantity below 0 is no quantity but a marker: -1 not entered, or
// a link to the flat's metered consumption (-30, -40, -45, -50). Added up
// they would give the house a negative consumption.
bool isQuantity(double quantity) { return quantity >= 0.0; }

// The house's water totals, worked out once per calculation and only when
// a flat without meter rows needs them.
class HouseWater {
public:
    explicit HouseWater(const VodaList_t& voda) : voda_(voda) {}
    // Consumption and cost of the house rows of the kind and its additional
    // billings (kind × 10 and kind × 10 + 1).
    std::pair<double, double> sum(int kind)
    {
        // Worked out at the first call and kept; a change of the water list after that is not seen
        // by this object.
        if (!totals_) {
            totals_ = VCountSpDomu(voda_);
            totals_->ZoradVyuct(1);
        }
        double q = 0.0;
        double c = 0.0;
        for (const TMeracVyuct& r : totals_->vyuct)
            if (r.druh == kind || r.druh == 10 * kind || r.druh == 10 * kind + 1) {
                // Kind 2, for example, takes the rows of kinds 2, 20 and 21.
                q += r.spotreba;
                c += r.naklady;
            }
        return {q, c};
    }

private:
    const VodaList_t& voda_;
    std::optional<VodaItems> totals_;
};

// One contributing item of one flat's billing added to the work row.
void accumulate(PolozkaPredpisu& row, bool& houseWaterTaken, const PolozkaPredpisu& item, bool split,
                const Predpis& billing, const YpxModel& model, HouseWater& houseWater)
{
    // Set once meter rows have put their cost and a share of the advances into the row; the item's
    // own amounts are then left out at the end.
    bool handled = false;
    const bool consumptionType =
        item.typ == kTypZ || item.typ == kTypSV || item.typ == kTypTUV || item.typ == kTypTTV;
    if (consumptionType && item.mj == kMjUP) {
        // Assigned, not added: the area belongs to the house, and adding it for each flat would
        // multiply it.
        if (item.typ == kTypZ)
            row.quantity() = double(model.ypx.plochaUP);
    } else if (consumptionType && item.mj == kMjCP) {
        if (item.typ == kTypZ)
            row.quantity() = double(model.ypx.plochaCP);
    } else if (consumptionType && item.mj == kMjM3) {
        double q = 0.0;
        double c = 0.0;
        bool takeHouseWater = false;
        bool skip = false;
        const int m = marker(item.quantity());
        if (!model.VodaList.isEmpty()) {
            const int kind = item.typ == kTypSV ? 1 : item.typ == kTypTUV ? 2 : item.typ == kTypTTV ? 4 : 0;
            const bool metered = hasMeterRowOfKind(billing, kind);
            if (metered && model.ypx.zakon630 && kind == 4 && split) {
                // With zakladnaZlozka 60 and one meter row for each component, an advance of 100
                // puts 60 into the basic row and 40 into the usage row.
                const double basicShare = model.ypx.zakladnaZlozka * 0.01;
                for (const TMeracVyuct& r : billing.meracVyuct) {
                    if (r.druh != 4)
                        continue;
                    // The basic test accepts a name that contains "Basic", the usage test only the
                    // exact name "Spotr". If no meter row fits the component, handled stays false
                    // and the item's own amounts are added below.
                    const bool basic = isBasicComponent(row, item) && isBasicHeatRow(r);
                    const bool usage = isUsageComponent(row, item) && r.cislo == QLatin1String("Spotr");
                    if (!basic && !usage)
                        continue;
                    q += r.spotreba;
                    c += r.naklady;
                    handled = true;
                    row.cost() += r.naklady;
                    if (basic) {
                        row.advances() += basicShare * item.advances();
                        // The house unit is added once: 4 becomes 1104 for MWh, and the remainder
                        // by 100 still gives the item's unit 4.
                        if (row.mj < 100)
                            row.mj += houseUnitOfBasicRow(r);
                    } else {
                        row.advances() += (100 - model.ypx.zakladnaZlozka) * 0.01 * item.advances();
                    }
                }
            } else if (metered) {
                for (const TMeracVyuct& r : billing.meracVyuct)
                    if (r.druh == kind || r.druh == 10 * kind || r.druh == 10 * kind + 1) {
                        // The meter cost serves only the unit price here; the row's cost comes
                        // from the item at the end.
                        q += r.spotreba;
                        c += r.naklady;
                    }
            } else if (m == -30 || m == -40) {
                // The house total is the whole house's water: a row takes it
                // once, however many flats are linked to it by the marker.
                if (houseWaterTaken)
                    skip = true;
                else
                    takeHouseWater = true;
            }
        }
        if (takeHouseWater) {
            std::tie(q, c) = houseWater.sum(m == -30 ? 1 : 2);
            // One flag serves both markers, so a row that took the total for -30 does not take
            // another for -40.
            houseWaterTaken = true;
        }
        // Only quantity and price are skipped; the advances and cost of this flat are still added
        // below.
        if (skip) {
            // The row already holds the house total.
        } else if (m == -30 || m == -40 || q != 0.0 || handled) {
            // A linked flat comes here even when the consumption is 0, so its marker is not taken
            // for a quantity. The price is that of the latest contribution: cost 120 for 40 units
            // gives 3, and zero consumption gives 0 without a division.
            row.quantity() += q;
            row.unitPrice() = q != 0.0 ? c / q : 0.0;
        } else if (isQuantity(item.quantity())) {
            row.quantity() += item.quantity();
            // A flat without quantity or cost leaves the price the row already has.
            if (item.quantity() != 0.0 && item.cost() / item.quantity() != 0.0)
                row.unitPrice() = item.cost() / item.quantity();
        }
    } else if (isQuantity(item.quantity())) {
        // Items of other types or units add their quantity only; the row keeps the price it was
        // created with.
        row.quantity() += item.quantity();
    }
    if (!handled) {
        // Adding these after the component branch would count the cost and the advances twice.
        row.advances() += item.advances();
        row.cost() += item.cost();
    }
}

} // namespace

// Makes three passes over the owners' billings: the groups, then the balances together with the
// rows, and last the sums of each row. The work object's former content is lost.
THouseBillingTotals CalcStatDomu(double date, YpxModel& model, TPredpis& work)
{
    work.Clear();
    THouseBillingTotals totals;
    const NajomnikList* owners = &model.NajomniciList;
    PredpisList* billings = &model.VyuctovaniaList;
    const std::vector<int> ofOwner = billingOfEachOwner(date, owners, billings);
    // The earlier billings are looked up by a negative number in place of a date: rok 2020 gives
    // -2019.
    const std::vector<int> previousOfOwner = billingOfEachOwner(double(1 - model.ypx.rok), owners, billings);

    for (int index : ofOwner)
        if (index >= 0)
            for (const Group& g : billings->Items(index)->skupiny)
                addGroupOnce(work, g.nazov);

    for (std::size_t i = 0; i < ofOwner.size(); ++i) {
        if (ofOwner[i] < 0)
            continue;
        Predpis& billing = *billings->Items(ofOwner[i]);

        double w = 0.0;
        if (i < previousOfOwner.size() && previousOfOwner[i] >= 0) {
            const Predpis& previous = *billings->Items(previousOfOwner[i]);
            // A stored balance goes first; when it is 0 the result is paid less cost, so 500 paid
            // against 620 gives -120.
            w = previous.zostatok != 0.0 ? previous.zostatok : previous.zaplatene - previous.naklady;
        }
        double s = 0.0;
        // The payments are matched to the owner by position, and their list may be shorter than
        // the owner list.
        if (int(i) < model.PlatbyList.Count())
            for (const PlatbaLine& payment : model.PlatbyList.Items(int(i))->platby)
                if (IsVyuctText(payment.popis, model.plText))
                    s += payment.suma;

        double b = billing.zostatok;
        // A zero balance counts as not yet worked out. Paid 500, cost 620, w -30, s 50 and no
        // odpocet give -100. The figure is stored in the billing, and a later run takes it as it
        // stands unless it is 0.
        if (b == 0.0) {
            b = billing.zaplatene - billing.naklady + w + s - billing.odpocet;
            billing.zostatok = b;
        }
        // Negative and positive balances are summed apart, so one flat's surplus does not hide
        // another's arrears; nedoplatky keeps its minus sign.
        if (b < 0.0)
            totals.nedoplatky += b;
        else
            totals.preplatky += b;
        totals.platby += billing.zaplatene;
        totals.minule += w + s;

        const bool splitHeat = hasMeterRowOfKind(billing, 4);
        for (const Group& g : billing.skupiny) {
            // Found in any case, since the first pass added the groups of these same billings; the
            // index is used below without a check for -1.
            const int wg = groupIndex(work, g.nazov);
            for (std::size_t j = 0; j < g.polozky.size(); ++j) {
                const PolozkaPredpisu& item = g.polozky[j];
                // The first flat with the item decides its form: once a plain row exists, a later
                // flat with heat meter rows adds no component rows for it.
                if (holdsRowOf(work.skupiny[std::size_t(wg)], item, item.typ == kTypTTV))
                    continue;
                if (item.typ == kTypTTV && splitHeat) {
                    work.AddPolozka(wg, newRow(item, int(j), item.nazov + kBasicSuffix));
                    work.AddPolozka(wg, newRow(item, int(j), item.nazov + kUsageSuffix));
                } else {
                    work.AddPolozka(wg, newRow(item, int(j), item.nazov));
                }
            }
        }
    }

    // Only items of the row's own group feed it: same-named items of two
    // groups stay two rows with their own sums.
    HouseWater houseWater(model.VodaList);
    // Rows form the outer loop, so what one row has taken can be tracked across the flats.
    for (Group& wg : work.skupiny) {
        for (PolozkaPredpisu& row : wg.polozky) {
            // Starts anew for each row and lasts over all flats; inside the billing loop it would
            // let every linked flat add the house total again.
            bool houseWaterTaken = false;
            for (int index : ofOwner) {
                if (index < 0)
                    continue;
                const Predpis& billing = *billings->Items(index);
                for (const Group& g : billing.skupiny) {
                    if (g.nazov != wg.nazov)
                        continue;
                    for (const PolozkaPredpisu& item : g.polozky) {
                        const bool split = isComponent(row, item);
                        // The remainder is needed because accumulate may raise the row's unit by
                        // the house unit during this very loop; a plain comparison would then
                        // refuse the flats that follow.
                        if ((row.nazov == item.nazov || split) && row.typ == item.typ && item.mj == row.mj % 100)
                            accumulate(row, houseWaterTaken, item, split, billing, model, houseWater);
                    }
                }
            }
        }
    }
    return totals;
}

// Fills the rows with the advances falling to the period and returns their sum. Quantities and
// costs stay 0. The optional progress callback gets 20, 30 and 40 as the stages end.
double CalcSumarZaloh(double from, double to, const YpxModel& model, TPredpis& work,
                      const std::function<void(int)>& progress)
{
    work.Clear();
    const PredpisList* prescriptions = &model.PredpisyList;
    // Groups and rows come from all prescriptions, whatever their owner or year, so a row may end
    // with an advance of 0.
    for (const auto& p : *prescriptions)
        for (const Group& g : p->skupiny)
            addGroupOnce(work, g.nazov);
    if (progress)
        progress(20);

    for (const auto& p : *prescriptions)
        for (const Group& g : p->skupiny) {
            const int wg = groupIndex(work, g.nazov);
            for (std::size_t j = 0; j < g.polozky.size(); ++j) {
                const PolozkaPredpisu& item = g.polozky[j];
                // Heat items are not split here, so component rows are not looked for.
                if (!holdsRowOf(work.skupiny[std::size_t(wg)], item, false))
                    work.AddPolozka(wg, newRow(item, int(j), item.nazov));
            }
        }
    if (progress)
        progress(30);

    // Each owner's prescriptions of the period's year, listed once.
    const OwnerPredpisIndex byOwner(prescriptions);
    // The start of the period alone picks the year.
    const int year = tdate::yearOf(from);
    std::vector<PredpisIndexList> lists;
    for (const auto& owner : model.NajomniciList)
        lists.push_back(filterPredpisRok(year, byOwner.listFor(*owner), prescriptions));

    double total = 0.0;
    for (Group& wg : work.skupiny)
        for (PolozkaPredpisu& row : wg.polozky) {
            row.advances() = 0.0;
            row.cost() = 0.0;
            for (std::size_t i = 0; i < lists.size(); ++i)
                row.advances() += SumZalohaPolozky(int(i), from, to, lists[i], wg.nazov, row.nazov, row.typ, row.mj,
                                             &model.NajomniciList, prescriptions);
            total += row.advances();
        }
    if (progress)
        progress(40);
    return total;
}
