/*
 * Computes the grid, the totals row and the labels from the entries and the column definition.
 * updateRunningBalances has to run before build and cell, which only read the balances it stores
 * in the entries. Those balances depend on the list order, so they need computing again after
 * ZoradZaznamy. build counts an entry into the labels first, then filters it, and sums only shown
 * entries into the totals; cell gives one cell's content and picks the same value of a repeated id
 * as build does.
 */
#include "kasor/journaloverview.h"

#include "kasor/exchangeorder.h"
#include "kasor/journalbalances.h"

#include "common/text/numfmt.h"

#include <cmath>
#include <unordered_map>

namespace journaloverview {

namespace {

using namespace dennikid;

const QString kAmount = QStringLiteral("0.00 ");
// Expense sums are kept positive and get their minus from this format, while cell() negates the
// amount itself.
const QString kExpenseTotal = QStringLiteral("-0.00;;0.00");

// The pointer leads into the given list and holds only while that list is unchanged.
const TDennikStlpec* firstWithId(const std::vector<TDennikStlpec>& values, int32_t id)
{
    for (const TDennikStlpec& v : values)
        if (v.id == id)
            return &v;
    return nullptr;
}

} // namespace

bool isExpenseId(int32_t id)
{
    return id == kPokladnicaVydavok || id == kBankaVydavok || id == kPriebeznaVydavok || id == kInternyVydavok;
}

std::vector<Column> columns(const TDefHlavickaDennik& definition)
{
    // The sorts below work in place, so they are given a copy.
    TDefHlavickaDennik def;
    def.penazne = definition.penazne;
    def.prijmy = definition.prijmy;
    def.vydavky = definition.vydavky;
    def.ostatne = definition.ostatne;
    if (def.prijmyCount() > 0)
        def.ZoradPrijmy(true);
    if (def.vydavkyCount() > 0)
        def.ZoradVydavky(true);
    std::vector<Column> result;
    result.reserve(def.penazne.size() + def.prijmy.size() + def.vydavky.size() + def.ostatne.size());
    // The order of this list is the order of the sections in the grid; positions in
    // Overview::totals follow it.
    for (const auto& [section, list] : {std::pair{Section::Penazne, &def.penazne},
                                        {Section::Prijmy, &def.prijmy},
                                        {Section::Vydavky, &def.vydavky},
                                        {Section::Ostatne, &def.ostatne}})
        for (const TDefStlpecDennik& c : *list)
            result.push_back(Column{section, c});
    return result;
}

bool updateRunningBalances(TDennikList& entries, const TPocZostatky& balances)
{
    double cash = balances.pokladnica;
    double bank = 0.0;
    for (const TPocUcet& u : balances.ucty)
        bank += u.zostatok;
    bool changed = false;
    // The exact comparison is intended: the same entries in the same order give the same bits
    // again, so a second run over an unchanged journal reports no change.
    const auto store = [&changed](TDennikStlpec& v, double balance) {
        if (v.suma != balance || !v.platna)
            changed = true;
        v.suma = balance;
        v.platna = true;
    };
    for (const auto& entry : entries) {
        // The movements are added in a pass of their own, so that the balance includes the entry's
        // own amounts wherever its balance value stands in the list. Opening cash 100, an entry
        // with income 50 and one with expense 30 store 150 and 120.
        for (const TDennikStlpec& v : entry->penazne) {
            if (!v.platna)
                continue;
            switch (v.id) {
            case kPokladnicaPrijem: cash += v.suma; break;
            case kPokladnicaVydavok: cash -= v.suma; break;
            case kBankaPrijem: bank += v.suma; break;
            case kBankaVydavok: bank -= v.suma; break;
            default: break;
            }
        }
        for (TDennikStlpec& v : entry->penazne) {
            if (v.id == kPokladnicaZostatok)
                store(v, cash);
            else if (v.id == kBankaZostatok)
                store(v, bank);
        }
    }
    return changed;
}

bool isShown(const TDennik& entry, const Filter& filter)
{
    bool movesCash = false;
    bool ofActiveAccount = false;
    for (const TDennikStlpec& v : entry.penazne) {
        // The flag matters because an entry also holds the side that did not move, as an absent
        // value.
        if (v.skupina == dennikskupina::kHotovost && v.platna)
            movesCash = true;
        if (v.skupina == dennikskupina::kBanka && v.ucet == filter.aktivnyUcet)
            ofActiveAccount = true;
    }
    // Hiding cash goes first: an entry that moves cash is hidden even if it also belongs to the
    // active account.
    if (!filter.pokladnica && movesCash)
        return false;
    // An entry with neither cash nor the active account, such as an internal one, is seen only
    // when all accounts are shown.
    return filter.vsetkyUcty || ofActiveAccount || movesCash;
}

Overview build(const TDefHlavickaDennik& def, const TDennikList& entries, const TPocZostatky& balances,
               const Filter& filter)
{
    Overview o;
    o.columns = columns(def);
    const std::size_t count = o.columns.size();
    std::vector<double> sums(count, 0.0);
    std::vector<bool> counted(count, false);

    // Column positions by id, per section; the first column of an id wins.
    std::unordered_map<int32_t, std::size_t> money, income, expense;
    for (std::size_t c = 0; c < count; ++c) {
        auto& map = o.columns[c].section == Section::Penazne ? money
                    : o.columns[c].section == Section::Prijmy ? income
                    : o.columns[c].section == Section::Vydavky ? expense
                                                                : money;
        // The choice above gives the fourth list the money map as well, so this check is what
        // keeps its ids out of it.
        if (o.columns[c].section != Section::Ostatne)
            map.emplace(o.columns[c].def.id, c);
    }

    o.pokladnica = balances.pokladnica;
    o.ucet = 0.0;
    // The balance stays 0.0 when no account carries the active id.
    for (const TPocUcet& u : balances.ucty)
        if (u.id == filter.aktivnyUcet)
            o.ucet = u.zostatok;

    o.rows.reserve(std::size_t(entries.Count()));
    for (int l = 0; l < entries.Count(); ++l) {
        const TDennik& entry = *entries.Items(l);
        // This loop has to stay ahead of the isShown check, or hidden entries would drop out of
        // the labels.
        for (const TDennikStlpec& v : entry.penazne) {
            if (!v.platna)
                continue;
            if (v.id == kPokladnicaPrijem) {
                o.pokladnica += v.suma;
                o.pokladnicaPrijem += v.suma;
            } else if (v.id == kPokladnicaVydavok) {
                o.pokladnica -= v.suma;
                o.pokladnicaVydavok += v.suma;
            } else if (v.id == kBankaPrijem && v.ucet == filter.aktivnyUcet) {
                o.ucet += v.suma;
                o.ucetPrijem += v.suma;
            } else if (v.id == kBankaVydavok && v.ucet == filter.aktivnyUcet) {
                o.ucet -= v.suma;
                o.ucetVydavok += v.suma;
            }
        }
        if (!isShown(entry, filter))
            continue;
        // Positions in the list, valid only until the entries are reordered.
        o.rows.push_back(l);

        // Within an entry only the first value of an id counts towards the totals, just as cell()
        // shows only the first; the label sums above take each one.
        std::vector<bool> seen(count, false);
        for (const TDennikStlpec& v : entry.penazne) {
            const auto at = money.find(v.id);
            if (at == money.end() || seen[at->second])
                continue;
            seen[at->second] = true;
            const std::size_t c = at->second;
            switch (v.id) {
            case kPokladnicaPrijem:
            case kPokladnicaVydavok:
                if (v.platna)
                    sums[c] += v.suma;
                break;
            case kBankaPrijem:
            case kBankaVydavok:
                // With all accounts shown, a movement on another account has its row and its cell
                // but is left out of this sum, in step with the account labels.
                if (v.platna && v.ucet == filter.aktivnyUcet)
                    sums[c] += v.suma;
                break;
            case kPokladnicaZostatok:
            case kBankaZostatok:
                // Assigned, not added: the total of a balance column is the balance of the last
                // shown entry. Shown balances of 150 and 120 give 120.
                sums[c] = v.suma;
                break;
            default: break;
            }
        }
        // Columns of different sections have different positions, so one seen list serves them
        // all.
        for (const auto& [values, map] : {std::pair{&entry.prijmy, &income}, {&entry.vydavky, &expense}}) {
            for (const TDennikStlpec& v : *values) {
                const auto at = map->find(v.id);
                if (at == map->end() || seen[at->second])
                    continue;
                seen[at->second] = true;
                sums[at->second] += v.suma;
                counted[at->second] = true;
            }
        }
    }

    o.totals.resize(count);
    for (std::size_t c = 0; c < count; ++c) {
        const Column& col = o.columns[c];
        switch (col.section) {
        case Section::Penazne:
            // Date, document and description have no total. A zero money sum stays blank, and so
            // do the clearing and internal columns, which are not summed above; income and expense
            // columns do show their zero.
            if (col.def.skupina != dennikskupina::kIdentifikacia && sums[c] != 0.0)
                o.totals[c] = numfmt::formatFloat(kAmount, sums[c]);
            break;
        case Section::Prijmy: o.totals[c] = numfmt::formatFloat(kAmount, sums[c]); break;
        case Section::Vydavky: o.totals[c] = numfmt::formatFloat(kExpenseTotal, sums[c]); break;
        case Section::Ostatne: break;
        }
    }
    return o;
}

Cell cell(const TDennik& entry, const Column& column)
{
    Cell c;
    switch (column.section) {
    case Section::Penazne: {
        const TDennikStlpec* v = firstWithId(entry.penazne, column.def.id);
        if (!v)
            return c;
        // Document number and description come this way: buildEntry stores them as absent values
        // that carry a text.
        if (!v->platna) {
            c.kind = v->text.isEmpty() ? Cell::Kind::Empty : Cell::Kind::Text;
            c.text = v->text;
            return c;
        }
        if (v->skupina == dennikskupina::kIdentifikacia) {
            // The date is handed over as a number with the text left empty, so the caller has to
            // format it.
            if (v->id == kDatum) {
                c.kind = Cell::Kind::Date;
                c.datum = v->suma;
            } else {
                c.kind = Cell::Kind::Text;
                c.text = numfmt::floatToStr(v->suma);
            }
            return c;
        }
        c.kind = Cell::Kind::Amount;
        // Payments out are stored as positive amounts and get their minus only here: 12.5 is
        // formatted as -12.5.
        c.text = numfmt::formatFloat(kAmount, isExpenseId(v->id) ? -v->suma : v->suma);
        return c;
    }
    case Section::Prijmy:
    case Section::Vydavky: {
        const bool expense = column.section == Section::Vydavky;
        const TDennikStlpec* v = firstWithId(expense ? entry.vydavky : entry.prijmy, column.def.id);
        if (!v)
            return c;
        // Unlike the money section, platna is not asked here: a value that exists is an amount.
        c.kind = Cell::Kind::Amount;
        c.text = numfmt::formatFloat(kAmount, expense ? -v->suma : v->suma);
        c.fs = v->fs;
        return c;
    }
    case Section::Ostatne: return c;
    }
    return c;
}

int sortKey(const TDennik& entry)
{
    int key = 0;
    // There is no break, so a later date value overrides an earlier one. Cutting off the time
    // makes 45000.25 and 45000.75 the same key, 45000.
    for (const TDennikStlpec& v : entry.penazne)
        if (v.id == kDatum)
            key = int(std::trunc(v.suma));
    return key;
}

void ZoradZaznamy(TDennikList& entries, bool vzostupne)
{
    const int n = entries.Count();
    std::vector<int64_t> keys(std::size_t(std::max(n, 0)));
    // The keys are taken before anything moves; the order refers to these starting positions.
    for (int i = 0; i < n; ++i)
        keys[std::size_t(i)] = sortKey(*entries.Items(i));
    const std::vector<int> order = exchangeorder::order(keys, vzostupne);
    // Each cycle of the order is walked once: position k takes the entry
    // the order names for it, and the entry it held moves on along the
    // cycle.
    std::vector<char> placed(std::size_t(std::max(n, 0)), 0);
    // With A, B, C and the order 2, 0, 1, exchanging 0 with 2 gives C, B, A, then 2 with 1 gives
    // C, A, B, and the cycle closes. Positions 1 and 2 are then marked and skipped.
    for (int k = 0; k < n; ++k) {
        if (placed[std::size_t(k)])
            continue;
        int at = k;
        for (;;) {
            placed[std::size_t(at)] = 1;
            const int from = order[std::size_t(at)];
            // The entry that started at k has already reached its place through the last exchange;
            // a position that keeps its entry ends here at once.
            if (from == k)
                break;
            entries.Exchange(at, from);
            at = from;
        }
    }
}

} // namespace journaloverview
