/*
 * Works on the house table, whose groups hold items, without any window. An item's unit code packs
 * two values: the last two digits are its own unit, the hundreds its house unit. The house costs
 * come from two sources that never write the same item: aktualTabFaktura sums the flats' billings
 * into the own-value items, and applyJournalCosts copies the journal's totals into the others.
 */
#include "ypx/billing/housetotals.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/trace/dbglog.h"
#include "oplex/oplex.h"

namespace housetotals {

namespace {

const QString kOwner = QStringLiteral("FormSprievodca");

PolozkaPredpisu* itemAt(TPredpis& house, int iSk, int iPol)
{
    if (iSk < 0 || iPol < 0 || iSk >= int(house.skupiny.size()))
        return nullptr;
    Group& group = house.skupiny[std::size_t(iSk)];
    if (iPol >= int(group.polozky.size()))
        return nullptr;
    return &group.polozky[std::size_t(iPol)];
}

} // namespace

bool isOwnValueItem(const PolozkaPredpisu& item)
{
    // The whole code is compared, not just its last two digits, so an item of unit 10 that carries
    // a house unit, such as 310, does not count.
    return item.typ == 2 && item.mj == 10;
}

int shownMonths(int months)
{
    return months < 1 || months > 12 ? 12 : months;
}

int withHouseUnit(int unitCode, int typ)
{
    // In C++ -1 % 100 is -1, so without this test an item without a unit given the house unit 300
    // would get 299.
    if (unitCode < 0)
        return typ;
    // Code 210 with the house unit 300 becomes 10 + 300 = 310: the old 200 is dropped, not added
    // to.
    return unitCode % 100 + typ;
}

void ZapisCelkTyp(TPredpis& house, int iSk, int iPol, int typ)
{
    dbgLog(kOwner, QStringLiteral("ZapisCelkTyp"), "(iSk:%d, iPol:%d, Typ:%d)", iSk, iPol, typ);
    if (PolozkaPredpisu* item = itemAt(house, iSk, iPol))
        item->mj = withHouseUnit(item->mj, typ);
}

bool isCelkTyp(const TPredpis& house, int iSk, int iPol, int code)
{
    // The cast only lets the lookup be shared with the writing callers; the item is just read
    // here.
    PolozkaPredpisu* item = itemAt(const_cast<TPredpis&>(house), iSk, iPol);
    if (!item)
        return false;
    // Code 310 gives 3 and 10, so it answers to both. The house unit is asked for as 3 here, while
    // ZapisCelkTyp takes it as 300. A code below 100 has the house unit 0.
    const int q = item->mj / 100;
    const int r = item->mj % 100;
    return code == r || code == q;
}

void aktualTabFaktura(TPredpis& house, double key, const OwningList<Najomnik>* owners, PredpisList* billings)
{
    dbgLog trace(kOwner, QStringLiteral("aktualTabFaktura"), "()");
    // Each owner's billing is looked up once, before the item loops; an owner with neither billing
    // leaves a null that the sums skip.
    std::vector<Predpis*> ofOwner;
    for (int o = 0; o < owners->Count(); ++o) {
        int index = RetVyuctIndex(o, key, owners, billings);
        if (index < 0)
            index = RetVyuctIndex(o, -1.0, owners, billings);
        ofOwner.push_back(index < 0 ? nullptr : billings->Items(index));
    }
    for (Group& houseGroup : house.skupiny)
        for (PolozkaPredpisu& houseItem : houseGroup.polozky) {
            if (!isOwnValueItem(houseItem))
                continue;
            // Starting from 0 lets the table be refreshed repeatedly without doubling, and leaves
            // 0 for an item no billing has.
            houseItem.houseCost() = 0.0;
            for (Predpis* billing : ofOwner) {
                if (!billing)
                    continue;
                for (Group& group : billing->skupiny)
                    for (PolozkaPredpisu& item : group.polozky) {
                        if (item.nazov != houseItem.nazov || item.typ != houseItem.typ || item.mj != houseItem.mj)
                            continue;
                        // A flat's own value is typed as its quantity.
                        if (item.quantity() != 0.0 || item.unitPrice() != -1.0) {
                            // A quantity of 0 with a unit price set also ends here and adds 0,
                            // whatever the cost says.
                            houseItem.houseCost() += item.quantity();
                        } else {
                            // The -1 would otherwise lower the house sum by 1 for each such flat.
                            // The 0 is written to the owner's billing itself.
                            if (item.cost() == -1.0)
                                item.cost() = 0.0;
                            houseItem.houseCost() += item.cost();
                        }
                    }
            }
        }
}

int applyJournalCosts(TPredpis& house, const TPredpis& journal)
{
    int changed = 0;
    // Items are paired by position, not by name, so the journal's table must keep the order of the
    // house table.
    for (std::size_t g = 0; g < house.skupiny.size() && g < journal.skupiny.size(); ++g) {
        Group& group = house.skupiny[g];
        const Group& booked = journal.skupiny[g];
        for (std::size_t i = 0; i < group.polozky.size() && i < booked.polozky.size(); ++i) {
            PolozkaPredpisu& item = group.polozky[i];
            const double total = booked.polozky[i].houseCost();
            // The journal gives 0 both for a column it lacks and for one
            // without expenses: a typed cost is kept in both cases.
            if (isOwnValueItem(item) || total == 0.0 || item.houseCost() == total)
                continue;
            item.houseCost() = total;
            ++changed;
        }
    }
    return changed;
}

bool isAutoPol(int typ, int unitCode)
{
    return typ == 2 && unitCode == 10;
}

bool isFieldRequire(int column, int typ, int unitCode, bool zakon630, bool automatic)
{
    if (automatic)
        return false;
    switch (column) {
    case 1:
        // Costs the flats pay as prescribed (fund, own payments) need none.
        return typ != 6 && typ != 7 && typ != 1;
    // The remainder drops the house unit, so 205 is judged as unit 5 and needs no consumption
    // under the budget rule unless its type does.
    case 2:
        // Consumption the flats' shares are measured against: the metered
        // items always, the others under the 630/2005 budget rule.
        return typ == 3 || typ == 4 || typ == 5 || typ == 8 || typ == 9 || (zakon630 && unitCode % 100 != 5);
    case 3:
        return zakon630;
    default:
        return false;
    }
}

} // namespace housetotals
