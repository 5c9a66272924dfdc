#pragma once
// What the journal window's overview shows, computed from the journal
// without any window: the grid's columns (money section, income, expense
// and the fourth list), the entries the filters let through, the texts of
// the cells and of the totals row, and the balances and totals of the
// labels above the grid.
//
// The running balances ("Zostatok" of the cash box and of the bank) are
// computed over all entries in list order and stored in the entries, so the
// stored values never depend on what the window shows; the filters only
// hide rows. The labels count all entries too.
#include "kasor/journalrecords.h"

#include <QString>
#include <vector>

namespace journaloverview {

enum class Section { Penazne, Prijmy, Vydavky, Ostatne };

struct Column {
    Section section = Section::Penazne;
    TDefStlpecDennik def;
};

struct Filter {
    // "Obraty pre všetky účty"; otherwise only entries of the active account
    // (and cash entries) are shown.
    bool vsetkyUcty = true;
    // "Zobraziť pokladnicu": without it no entry that moves cash is shown.
    bool pokladnica = true;
    // The id of the selected bank account; -1 when none.
    int32_t aktivnyUcet = -1;
};

struct Overview {
    std::vector<Column> columns;
    // Indexes in the entry list of the shown entries, in list order.
    std::vector<int> rows;
    // Per column: the text of the totals row.
    std::vector<QString> totals;
    // The labels: over all entries, whatever is shown.
    double pokladnica = 0.0;
    double pokladnicaPrijem = 0.0;
    double pokladnicaVydavok = 0.0;
    double ucet = 0.0;
    double ucetPrijem = 0.0;
    double ucetVydavok = 0.0;
};

// The grid's columns in the order the window shows them: the income and
// expense columns sorted by group (ungrouped last). The definition itself
// keeps its order, so showing the journal never changes its file.
std::vector<Column> columns(const TDefHlavickaDennik& def);

// Writes the running cash and bank balances into the entries' balance
// values (ids 6 and 9), over all entries in list order, the bank balance
// over all accounts from the sum of their opening balances. True when a
// stored value changed.
bool updateRunningBalances(TDennikList& entries, const TPocZostatky& balances);

bool isShown(const TDennik& entry, const Filter& filter);

// What the grid and the labels show. Run updateRunningBalances first.
Overview build(const TDefHlavickaDennik& def, const TDennikList& entries, const TPocZostatky& balances,
               const Filter& filter);

// A money column whose amounts are shown negated (payments out).
bool isExpenseId(int32_t id);

// What a cell holds. Money values: the amount ("0.00 ", negated for
// payments out) when present, else the value's text; the date column holds
// the date. Income and expense values: the amount (expenses negated), with
// the billing group apart when it is not 1. `kind` tells how to draw it.
struct Cell {
    enum class Kind { Empty, Text, Date, Amount };
    Kind kind = Kind::Empty;
    QString text;
    double datum = 0.0;
    // The billing group of an income or expense amount; 1 is not shown.
    int32_t fs = 1;
};
Cell cell(const TDennik& entry, const Column& column);

// The whole-day part of the entry's date (its last date value; 0 without).
int sortKey(const TDennik& entry);
// Sorts the entries by date in the order the journal's exchange sort has
// always given: equal days are never exchanged, but the sort is not stable
// (see exchangeorder.h).
void ZoradZaznamy(TDennikList& entries, bool vzostupne);

} // namespace journaloverview
