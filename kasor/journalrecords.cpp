/*
 * Keeps the journal's column and group definitions and the list of bank accounts with opening
 * balances as plain vectors. Columns are added at the end, removed by position and looked up by a
 * linear search in which the first match wins. Removal, sorting and the search for a free id go
 * through shared helpers, so the lists follow the same rules. A new definition is built through
 * the same Add methods that callers use.
 */
#include "kasor/journalrecords.h"

#include <algorithm>
#include <utility>

namespace {

TDefStlpecDennik column(int32_t id, int32_t skupina, const QString& nazov, const QString& nadpis)
{
    return TDefStlpecDennik{id, skupina, nazov, nadpis};
}

// The exchange sort of the journal's column lists; its order (not a stable
// one) is what the journal shows, so it is kept as it is.
void sortByGroup(std::vector<TDefStlpecDennik>& columns, bool vzostupne)
{
    // Equal groups can change their order: groups 2a, 2b, 1 sorted ascending become 1, 2b, 2a,
    // because the exchange of the first and last places carries 2a behind 2b. Replacing this with
    // std::sort or std::stable_sort would reorder the columns shown.
    const std::size_t n = columns.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i; j < n; ++j) {
            const bool exchange = vzostupne ? columns[j].skupina < columns[i].skupina
                                            : columns[j].skupina > columns[i].skupina;
            if (exchange)
                std::swap(columns[i], columns[j]);
        }
    // Descending order ends here: ungrouped columns stay where their group value puts them.
    if (!vzostupne)
        return;
    // The rotation below stops only when a grouped column reaches the front; without one it would
    // run forever.
    const bool anyGrouped = std::any_of(columns.begin(), columns.end(), [](const TDefStlpecDennik& c) {
        return c.skupina != dennikskupina::kZiadna;
    });
    if (!anyGrouped)
        return;
    // Ungrouped columns follow the grouped ones.
    while (!columns.empty() && columns.front().skupina == dennikskupina::kZiadna)
        std::rotate(columns.begin(), columns.begin() + 1, columns.end());
}

// A removal at an index outside the list is refused and changes nothing: a
// caller's stale index must not erase past the end of the list.
template <typename T>
bool eraseAt(std::vector<T>& items, int index)
{
    if (index < 0 || index >= int(items.size()))
        return false;
    // Later items move down one place, so after removing index 1 of four, the former indexes 2 and
    // 3 are 1 and 2.
    items.erase(items.begin() + index);
    return true;
}

// Tries 0, 1, 2 and so on until no item has the id: ids 0, 1, 3 give 2, an empty list gives 0. The
// id of a removed item is therefore given out again.
template <typename T>
int32_t smallestFreeId(const std::vector<T>& items)
{
    for (int32_t id = 0;; ++id)
        if (std::none_of(items.begin(), items.end(), [id](const T& item) { return item.id == id; }))
            return id;
}

} // namespace

void TDefHlavickaDennik::AddPenazny(int32_t id, int32_t skupina, const QString& nazov, const QString& nadpis)
{
    penazne.push_back(column(id, skupina, nazov, nadpis));
}

void TDefHlavickaDennik::AddPrijem(int32_t id, int32_t skupina, const QString& nazov, const QString& nadpis)
{
    prijmy.push_back(column(id, skupina, nazov, nadpis));
}

void TDefHlavickaDennik::AddVydavok(int32_t id, int32_t skupina, const QString& nazov, const QString& nadpis)
{
    vydavky.push_back(column(id, skupina, nazov, nadpis));
}

void TDefHlavickaDennik::AddOstatny(int32_t id, int32_t skupina, const QString& nazov, const QString& nadpis)
{
    ostatne.push_back(column(id, skupina, nazov, nadpis));
}

bool TDefHlavickaDennik::DelPrijem(int index)
{
    return eraseAt(prijmy, index);
}

bool TDefHlavickaDennik::DelVydavok(int index)
{
    return eraseAt(vydavky, index);
}

void TDefHlavickaDennik::AddSkupina(int32_t id, const QString& nazov)
{
    skupiny.push_back(TDefSkupina{id, nazov});
}

// Takes the group's place in the list, not its id. Columns of that group keep their group number,
// for which getSkupinaName then finds no name unless another entry has the same id.
bool TDefHlavickaDennik::DelSkupina(int index)
{
    return eraseAt(skupiny, index);
}

void TDefHlavickaDennik::Clear()
{
    ClearPenazne();
    ClearPrijmy();
    ClearVydavky();
    ClearOstatne();
    ClearSkupiny();
}

void TDefHlavickaDennik::ZoradPrijmy(bool vzostupne)
{
    sortByGroup(prijmy, vzostupne);
}

void TDefHlavickaDennik::ZoradVydavky(bool vzostupne)
{
    sortByGroup(vydavky, vzostupne);
}

int32_t TDefHlavickaDennik::getNewStlpecID() const
{
    return smallestFreeId(prijmy);
}

int32_t TDefHlavickaDennik::getNewSkupinaID() const
{
    return smallestFreeId(skupiny);
}

QString TDefHlavickaDennik::getSkupinaName(int32_t id) const
{
    for (const TDefSkupina& s : skupiny)
        if (s.id == id)
            return s.nazov;
    return QString();
}

// Searches the income columns only and compares names exactly, case included; -1 when none
// matches.
int32_t TDefHlavickaDennik::getStlpecID(const QString& nazov) const
{
    for (const TDefStlpecDennik& c : prijmy)
        if (c.nazov == nazov)
            return c.id;
    return -1;
}

int32_t TDefHlavickaDennik::getStlpecSkupina(const QString& nazov) const
{
    for (const TDefStlpecDennik& c : prijmy)
        if (c.nazov == nazov)
            return c.skupina;
    return -1;
}

QString TDefHlavickaDennik::getStlpecName(int32_t id) const
{
    for (const TDefStlpecDennik& c : prijmy)
        if (c.id == id)
            return c.nazov;
    return QString();
}

// Builds a definition holding just the money columns and their groups; income and expense columns
// are left for the caller to add.
TDefHlavickaDennik newDefinitionWithMoneySection()
{
    using namespace dennikid;
    using namespace dennikskupina;
    struct Money {
        int32_t id;
        int32_t skupina;
        const char* nazov;
    };
    // The columns are added in the order of this table. "Príjem", "Výdavok" and "Zostatok" repeat
    // between groups, so a money column is told apart by its id or group, never by its name alone.
    static const Money kMoney[] = {
        {kDatum, kIdentifikacia, "Dátum"},
        {kDoklad, kIdentifikacia, "Doklad číslo"},
        {kPopis, kIdentifikacia, "Popis peňažnej operácie"},
        {kPokladnicaPrijem, kHotovost, "Príjem"},
        {kPokladnicaVydavok, kHotovost, "Výdavok"},
        {kPokladnicaZostatok, kHotovost, "Zostatok"},
        {kBankaPrijem, kBanka, "Príjem"},
        {kBankaVydavok, kBanka, "Výdavok"},
        {kBankaZostatok, kBanka, "Zostatok"},
        {kPriebeznaPrijem, kPriebezna, "Príjem"},
        {kPriebeznaVydavok, kPriebezna, "Výdavok"},
    };
    TDefHlavickaDennik def;
    for (const Money& m : kMoney) {
        const QString nazov = QString::fromUtf8(m.nazov);
        def.AddPenazny(m.id, m.skupina, nazov, nazov);
    }
    // The identification columns' group is given no name here.
    def.AddSkupina(kHotovost, QStringLiteral("Hotovosť"));
    def.AddSkupina(kBanka, QStringLiteral("Bankové účty"));
    def.AddSkupina(kPriebezna, QStringLiteral("Priebežné"));
    return def;
}

// With a prefix of 19 the text reads "Fond (19 - 123/9999)", without one "Fond (123/9999)".
QString TPocUcet::text() const
{
    QString number = cisloUctu + QLatin1Char('/') + kodBanky;
    if (!predcislie.isEmpty())
        number = predcislie + QStringLiteral(" - ") + number;
    return nazov + QStringLiteral(" (") + number + QLatin1Char(')');
}

bool TPocZostatky::DelUcet(int index)
{
    return eraseAt(ucty, index);
}

// Goes one past the highest id instead of filling gaps: ids 0, 1, 3 give 4. A removed account's id
// comes back only if it was the highest.
int32_t TPocZostatky::getNewUcetID() const
{
    if (ucty.empty())
        return 0;
    // Starts from a real id, not 0, so that the result depends on the accounts alone.
    int32_t highest = ucty.front().id;
    for (const TPocUcet& u : ucty)
        highest = std::max(highest, u.id);
    return highest + 1;
}
