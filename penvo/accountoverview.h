#pragma once
// What the account overview shows of one owner for the data year: every
// payment and 13th payment month by month, the prescribed and received sums
// of the period that is due, and how the previous year's billing was
// settled. Plain data, so the window only copies it into its controls.
#include "common/model/modellists.h"

#include <QString>
#include <array>
#include <vector>

class TPlText;
class TYpx;

namespace accountoverview {

// The grid's columns: month, running number, date, amount, purpose.
inline constexpr int kColumns = 5;
using Row = std::array<QString, kColumns>;

struct Overview {
    std::vector<Row> rows;
    int firstMonth = 1;          // F
    int lastMonth = 1;           // L
    double prescribed = 0.0;     // R: prescribed amounts of the months F..L
    double received = 0.0;       // P: payments of the year but settlements
    double settled = 0.0;        // S: billing settlements of the year
    double billing = 0.0;        // B: previous year's arrear (+) or overpayment (-)

    // The labels' texts, each under its control's name.
    QString period;              // Label11
    QString najPredpis, najPrijate, najRozdiel, najRozdielCaption; // ..., Label19
    QString vyuctCaption, vyuctPaidCaption, vyuctYear;              // Label2, Label3, Label4
    QString vyuctPredpis, vyuctPrij, vyuctRozdiel;
};

// "00-000000-000 Surname": the owner's line in the overview's owner list.
QString ownerEntry(int associationCode, const Najomnik& owner);

// The indexes of the owners of one flat number, in list order.
std::vector<int> ownersOfFlat(int flatNumber, const NajomnikList& owners);
// The first owner whose line equals the entry; -1 when none.
int ownerOfEntry(const QString& entry, int associationCode, const NajomnikList& owners);

// Stepping through flat numbers: the next one wraps from the highest to the
// lowest; the previous one goes from 1 to the highest and otherwise down by
// one, whether or not such a flat exists.
int nextFlatNumber(int current, const NajomnikList& owners);
int previousFlatNumber(int current, const NajomnikList& owners);

// The overview of the owner at the index on the day `today`. The payment
// account is the one at the owner's index of the parallel list; an owner
// without one shows twelve empty months.
Overview compute(int ownerIndex, const NajomnikList& owners, const PlatbaList& accounts,
                 const PredpisList& billings, const TYpx& ypx, const TPlText& paymentTexts, double today);

// "1234,50 Sk": an amount label (two decimals, a blank, the currency).
QString amountLabel(double amount, const QString& currency);

} // namespace accountoverview
