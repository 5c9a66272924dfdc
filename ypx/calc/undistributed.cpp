#include "ypx/calc/undistributed.h"

#include "common/model/predpis.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"
#include "ypx/calc/billingadjust.h"

#include <cmath>
#include <set>
#include <utility>

namespace {

// The types whose house costs are shared out over the flats; an amount
// entered per flat ("byt,Vh") only adds the flats' amounts up.
bool distributed(const PolozkaPredpisu& item)
{
    return isEnabledForFaktur(item.typ) && !(item.typ == 2 && item.mj % 100 == 10);
}

} // namespace

std::vector<TNerozuctovane> nerozuctovaneNaklady(const TPredpis& house, const NajomnikList* owners,
                                                 const PredpisList* billings, double date)
{
    std::vector<TNerozuctovane> out;
    if (!owners || !billings)
        return out;
    const std::vector<int> ofOwner = billingOfEachOwner(date, owners, billings);
    std::set<std::pair<QString, int>> seen;
    for (const Group& houseGroup : house.skupiny)
        for (const PolozkaPredpisu& houseItem : houseGroup.polozky) {
            // The flats find an item's house costs by its name: the first of
            // a name and billing group is the one they were billed from.
            if (!seen.insert({houseItem.nazov, houseItem.fs}).second)
                continue;
            if (houseItem.houseCost() == -1.0 || !distributed(houseItem))
                continue;
            double billed = 0.0;
            double quantities = 0.0;
            int flats = 0;
            for (int index : ofOwner) {
                if (index < 0)
                    continue;
                for (const Group& group : billings->Items(index)->skupiny) {
                    if (group.nazov == mimoriadnePolozky())
                        continue;
                    for (const PolozkaPredpisu& item : group.polozky) {
                        if (item.nazov != houseItem.nazov || item.fs != houseItem.fs)
                            continue;
                        ++flats;
                        if (item.cost() != -1.0)
                            billed += numberRound(2, item.cost());
                        if (item.quantity() > 0.0)
                            quantities += item.quantity();
                    }
                }
            }
            // A unit price is rounded to three decimals and each flat's cost
            // to two; what stays within that is no cost left out.
            const double rounding = 0.0005 * quantities + 0.005 * flats + 1e-6;
            if (std::fabs(houseItem.houseCost() - billed) > rounding)
                out.push_back({houseItem.nazov, houseItem.fs, houseItem.houseCost(), numberRound(2, billed)});
        }
    return out;
}
