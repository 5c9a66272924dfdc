/*
 * Edits the paired income and expense columns of a journal definition and the groups they belong
 * to, and clears out the entry values a removed column leaves behind. Callers pass in the
 * definition and entries, and nothing is kept here between calls. Column functions take a position
 * in the income list and look for the partner at the same position of the expense list, which may
 * be shorter. An applied removal goes from removeColumn on the edited definition, through
 * removedIds comparing it with the earlier one, to purgeValues on the entries.
 */
#include "kasor/journalcolumns.h"

#include <algorithm>

namespace journalcolumns {

namespace {

// Only values with platna set count, so leftovers that are not present do not keep a column from
// being removed.
bool holdsPresent(const std::vector<TDennikStlpec>& values, int32_t id)
{
    return std::any_of(values.begin(), values.end(),
                       [id](const TDennikStlpec& v) { return v.id == id && v.platna; });
}

bool validIndex(const TDefHlavickaDennik& def, int index)
{
    return index >= 0 && index < def.prijmyCount();
}

// The expense column that goes with the income column at the index.
TDefStlpecDennik* expenseTwin(TDefHlavickaDennik& def, int index)
{
    if (index < 0 || index >= def.vydavkyCount())
        return nullptr;
    TDefStlpecDennik& e = def.vydavky[std::size_t(index)];
    // Sharing a position is not enough: if the names differ, the expense column is treated as
    // unrelated and keeps its own group.
    return e.nazov == def.prijmy[std::size_t(index)].nazov ? &e : nullptr;
}

} // namespace

bool isInUse(const TDefHlavickaDennik& def, const TDennikList& entries, int index)
{
    if (!validIndex(def, index))
        return false;
    const int32_t incomeId = def.prijmy[std::size_t(index)].id;
    const bool hasExpense = index < def.vydavkyCount();
    // The -1 is never searched for, because hasExpense guards the only use of expenseId.
    const int32_t expenseId = hasExpense ? def.vydavky[std::size_t(index)].id : -1;
    for (const auto& entry : entries) {
        if (holdsPresent(entry->prijmy, incomeId))
            return true;
        if (hasExpense && holdsPresent(entry->vydavky, expenseId))
            return true;
    }
    return false;
}

int32_t newColumnId(const TDefHlavickaDennik& def, const TDennikList& entries, int32_t highWater)
{
    // Scanning the entries as well matters when they still hold values of a column the definition
    // has lost. With column ids up to 4, an entry value with id 7 and highWater 6, the result is
    // 8.
    int32_t next = std::max(highWater, 0);
    for (const auto* list : {&def.prijmy, &def.vydavky})
        for (const TDefStlpecDennik& c : *list)
            next = std::max(next, c.id + 1);
    for (const auto& entry : entries)
        for (const auto* values : {&entry->prijmy, &entry->vydavky})
            for (const TDennikStlpec& v : *values)
                next = std::max(next, v.id + 1);
    return next;
}

int32_t addColumn(TDefHlavickaDennik& def, const TDennikList& entries, const QString& nazov, int32_t& highWater)
{
    const int32_t id = newColumnId(def, entries, highWater);
    def.AddPrijem(id, dennikskupina::kZiadna, nazov, nazov);
    def.AddVydavok(id, dennikskupina::kZiadna, nazov, nazov);
    // Moving the mark here keeps the id reserved even if the new column is removed again before
    // any entry uses it.
    highWater = id + 1;
    return id;
}

bool removeColumn(TDefHlavickaDennik& def, const TDennikList& entries, int index)
{
    if (!validIndex(def, index) || isInUse(def, entries, index))
        return false;
    def.DelPrijem(index);
    // The index was checked against the income list only, so the expense list needs its own bound.
    if (index < def.vydavkyCount())
        def.DelVydavok(index);
    return true;
}

std::set<int32_t> removedIds(const TDefHlavickaDennik& before, const TDefHlavickaDennik& after)
{
    // Ids from both lists go into one set, so an id that survives in either list is not reported
    // as removed.
    std::set<int32_t> kept;
    for (const auto* list : {&after.prijmy, &after.vydavky})
        for (const TDefStlpecDennik& c : *list)
            kept.insert(c.id);
    std::set<int32_t> removed;
    for (const auto* list : {&before.prijmy, &before.vydavky})
        for (const TDefStlpecDennik& c : *list)
            if (!kept.count(c.id))
                removed.insert(c.id);
    return removed;
}

bool purgeValues(TDennikList& entries, const std::set<int32_t>& ids)
{
    if (ids.empty())
        return false;
    bool changed = false;
    for (const auto& entry : entries)
        for (auto* values : {&entry->prijmy, &entry->vydavky}) {
            // Values go whether present or not; remove_if keeps the order of the rest.
            const auto from = std::remove_if(values->begin(), values->end(),
                                             [&ids](const TDennikStlpec& v) { return ids.count(v.id) > 0; });
            if (from != values->end()) {
                values->erase(from, values->end());
                changed = true;
            }
        }
    return changed;
}

bool joinGroup(TDefHlavickaDennik& def, int index, int32_t groupId)
{
    if (!validIndex(def, index))
        return false;
    TDefStlpecDennik& income = def.prijmy[std::size_t(index)];
    if (income.skupina != dennikskupina::kZiadna)
        return false;
    income.skupina = groupId;
    // The income column's group alone decides whether the join happens; the twin then simply
    // follows it.
    if (TDefStlpecDennik* e = expenseTwin(def, index))
        e->skupina = groupId;
    return true;
}

bool leaveGroup(TDefHlavickaDennik& def, int index)
{
    if (!validIndex(def, index))
        return false;
    TDefStlpecDennik& income = def.prijmy[std::size_t(index)];
    if (income.skupina == dennikskupina::kZiadna)
        return false;
    income.skupina = dennikskupina::kZiadna;
    if (TDefStlpecDennik* e = expenseTwin(def, index))
        e->skupina = dennikskupina::kZiadna;
    return true;
}

int32_t addGroup(TDefHlavickaDennik& def, const QString& nazov)
{
    const int32_t id = def.getNewSkupinaID();
    def.AddSkupina(id, nazov);
    return id;
}

void deleteGroup(TDefHlavickaDennik& def, int32_t groupId)
{
    // Columns are released before the group goes, so none is left pointing at a group id that no
    // longer exists.
    for (auto* list : {&def.prijmy, &def.vydavky})
        for (TDefStlpecDennik& c : *list)
            if (c.skupina == groupId)
                c.skupina = dennikskupina::kZiadna;
    for (int i = 0; i < def.skupinyCount(); ++i)
        if (def.skupiny[std::size_t(i)].id == groupId) {
            def.DelSkupina(i);
            return;
        }
}

} // namespace journalcolumns
