#pragma once
// What the penalty details show and store for one owner: the grid of his
// penalty cases with their headings and total, and the grid of his discount
// periods with the check each row gets and the storing of the rows into the
// penalty settings. Plain data: the window copies it into its grids.
#include "common/text/numberinput.h"
#include "common/model/modellists.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class TOmeskList;
class TPoplatkyOmesk;
class TPlText;
class TYpx;

namespace penaltydetails {

// Case grid: number, due date, prescribed, paid, difference, settled on,
// days, rate, penalty, discount, to pay. A heading row holds "#N" in
// column 0 and its title in column 1.
inline constexpr int kCaseColumns = 11;
using CaseRow = std::array<QString, kCaseColumns>;
inline const QString kHeadingMark = QStringLiteral("#N");

struct CaseGrid {
    std::vector<CaseRow> rows; // at least one (empty) row
    double total = 0.0;        // penalties less discounts
};

CaseGrid caseGrid(unsigned idCislo, unsigned idPor, const TOmeskList& cases, const TYpx& ypx);
bool isHeadingRow(const CaseRow& row);

// The heading of the rate column: the currency when the first rule charges
// an amount per day, "%" otherwise; nothing when there is no rule.
std::optional<QString> rateHeading(const TPoplatkyOmesk& settings, const TYpx& ypx);

// Discount grid: number (drawn, not stored), from, to, discount per cent,
// days (computed), applies to (1 prescription, 2 billing).
inline constexpr int kDiscountColumns = 6;
using DiscountRow = std::array<QString, kDiscountColumns>;
inline const QString kBadDateMark = QStringLiteral("!!!");

// The owner's discount periods in the settings' order; one empty row when
// he has none.
std::vector<DiscountRow> discountRows(unsigned idCislo, unsigned idPor, const TPoplatkyOmesk& settings);
// A new row: no dates, no discount, 0 days, "applies to" left empty (1).
DiscountRow emptyDiscountRow();
bool isComplete(const DiscountRow& row);
bool hasBadDate(const DiscountRow& row);

// The check a row gets when it is entered and before it is stored: each date
// is read, moved into the data year and written back in the grid's form, or
// marked " !!!" once when it cannot be (also a day the data year lacks);
// with two readable dates they are put in order and the days between them
// written; the discount is limited to 0..100.
void checkDiscountRow(DiscountRow& row, int dataYear);
// A date text as the grid reads it, moved into the data year; nullopt when
// it is no date or the day does not exist in that year.
std::optional<double> readDiscountDate(const QString& text, int dataYear);

// A discount cell as the administrator typed it (column 1 "Dátum Od", 2
// "Dátum Do", 3 "Zľava [%]"): the text the grid then holds, or the message
// that refuses it, naming the column. A date is read by the program's date
// reader; a day and month alone fall in the data year, a date of another
// year or a day that does not exist is refused. A discount is a number from
// 0 to 100. An emptied cell is taken (the row is then incomplete).
struct TypedCell {
    QString text;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
};
TypedCell readTypedCell(int column, const QString& typed, int dataYear);
// What "Zľava [%]" takes.
numinput::Limits discountLimits();
// A row the window would drop on storing: some of its dates and discount
// filled, some not. The names of the columns it lacks ("Dátum Do").
QStringList missingOfIncompleteRow(const DiscountRow& row);

// Replaces the owner's discount periods in the settings with the complete
// rows, in grid order; incomplete rows are dropped. The caller has refused
// rows with a marked date first.
void storeDiscountRows(unsigned idCislo, unsigned idPor, const std::vector<DiscountRow>& rows,
                       TPoplatkyOmesk& settings);

// Removes the owner's cases from the shared list and, when the association
// charges penalties, computes them again for the whole data year with the
// given settings.
void recomputeCases(int ownerIndex, NajomnikList* owners, PlatbaList* accounts, const PredpisList* prescriptions,
                    const PredpisList* billings, const TYpx& ypx, TOmeskList& cases,
                    const TPoplatkyOmesk& settings, const TPlText& paymentTexts, const TPlText& penaltyTexts);

} // namespace penaltydetails
