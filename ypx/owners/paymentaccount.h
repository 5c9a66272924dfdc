#pragma once
// An owner's payment account as the windows that change payments see it:
// whether the owner has one, the working set loaded from it, the rebuilt
// record put in its place, and the month view's grid row found again among
// the working set's rows. Amounts are compared in whole cents.
#include "common/model/modellists.h"

#include <QString>
#include <cstdint>
#include <vector>

class TNajomnik;
class YpxModel;
struct PlatbaLine;

namespace paymentaccount {

// The amount in whole cents, rounded as "0.00" writes it (halves away from
// zero on the decimal value).
int64_t cents(double amount);
// The amount rounded to whole cents.
double roundToCents(double amount);

// The owner at this index has a payment account: the index is an owner's,
// the account list has an entry there and the owner's list position is set.
bool hasAccount(const NajomnikList& owners, const PlatbaList& accounts, int ownerIndex);
bool hasAccount(const YpxModel& model, int ownerIndex);

// The working set of the owner at `ownerIndex` from his account: the payment
// rows sorted by day, then the 13th-payment rows sorted by day.
void loadWorkingSet(TNajomnik& working, const Platba& account, int ownerIndex);

// A new account record with these rows, and the owner key and monthly
// entries of the record at `index`, takes that record's place; the list
// keeps its length and order. False, and nothing changed, when the list has
// no entry at `index`.
bool replaceAccountRows(PlatbaList& accounts, int index, std::vector<PlatbaLine> platby,
                        std::vector<PlatbaLine> platby13);
// The same with every payment and 13th-payment row of the working set, at
// the working set's owner index.
bool rebuildFromWorkingSet(PlatbaList& accounts, const TNajomnik& working);

// What one row of the month view's payment grid shows, with the month that
// the month list has selected.
struct GridRowKey {
    int month = 0;        // 1-12
    QString dateText;     // column 1, "d.M.yyyy"
    QString amountText;   // column 2; a text that is no number counts as 0
    QString purpose;      // column 3
};

// The row falls on the grid row's month and day, has its amount to the
// cent and its purpose. A date text that is no date matches nothing.
bool matchesGridRow(const PlatbaLine& row, const GridRowKey& key);
// Index of the first row that matches; -1 when none does.
int findMatchingRow(const std::vector<PlatbaLine>& rows, const GridRowKey& key);

// The row a correction works on: first among the payment rows (skipped when
// the grid row's purpose is the 13th-payment text), then among the
// 13th-payment rows.
struct FoundRow {
    enum Kind { None, Ordinary, Thirteenth };
    Kind kind = None;
    int index = -1;
};
FoundRow findRowToCorrect(const TNajomnik& working, const GridRowKey& key, const QString& thirteenthText);

} // namespace paymentaccount
