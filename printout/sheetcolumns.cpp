#include "printout/sheetcolumns.h"

#include "common/model/predpis.h"

#include <algorithm>

bool sameSheetColumn(const PolozkaPredpisu& a, const PolozkaPredpisu& b)
{
    return a.nazov == b.nazov && a.typ == b.typ && a.mj % 100 == b.mj % 100;
}

std::vector<TSheetColumnGroup> sheetColumnSet(const std::vector<const Predpis*>& records)
{
    std::vector<TSheetColumnGroup> groups;
    const auto groupNamed = [&](const QString& name) -> TSheetColumnGroup* {
        for (TSheetColumnGroup& g : groups)
            if (g.name == name)
                return &g;
        return nullptr;
    };
    for (const Predpis* record : records)
        for (const Group& group : record->skupiny)
            if (!groupNamed(group.nazov))
                groups.push_back(TSheetColumnGroup{group.nazov, {}});
    for (const Predpis* record : records)
        for (const Group& group : record->skupiny) {
            TSheetColumnGroup& target = *groupNamed(group.nazov);
            for (const PolozkaPredpisu& item : group.polozky)
                if (std::none_of(target.items.begin(), target.items.end(),
                                 [&](const PolozkaPredpisu& column) { return sameSheetColumn(column, item); }))
                    target.items.push_back(item);
        }
    return groups;
}

// Every item of the day's records has a column of its own, made from its
// group and its name, type and unit; so a cell shows only the item of its
// own column. Taking the first item of the column's name from any group
// instead would print an owner's item again under each other column of that
// name (water filed under two groups, an ordinary and an extraordinary
// "Poistenie"), as if he had paid it twice, and leave his second item of
// the name out: the row would no longer add up to its total.
const PolozkaPredpisu* sheetCellItem(const Predpis& record, const QString& groupName, const PolozkaPredpisu& column)
{
    for (const Group& group : record.skupiny) {
        if (group.nazov != groupName)
            continue;
        for (const PolozkaPredpisu& item : group.polozky)
            if (sameSheetColumn(item, column))
                return &item;
    }
    return nullptr;
}
