#pragma once
// The rules of the payment import without its window: which owner a bank
// turnover's payment symbol points to, a turnover written into an owner's
// payment account, and the date search through a statement.
#include "common/model/modellists.h"
#include "common/statement/paymentsymbol.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TYpx;
class YpxModel;
struct TImpPlatba;

namespace paymentimport {

// The decoder the import calls (the bound one of the file library, or the
// program's own with the same rules).
using Decoder = std::function<TVchodByt(const QString& mask, const QString& symbol)>;

// The association's mask laid over the symbol it matches by (0 the
// variable, 1 the specific symbol). Another symbol choice, or a mask index
// outside the association's masks, decodes nothing.
TVchodByt decodeTurnover(const TYpx& ypx, const TImpPlatba& turnover, const Decoder& decode);

// The owners of the flat, in list order; with an entrance, only those in it.
std::vector<int> ownersOfFlat(const NajomnikList& owners, int flat);
std::vector<int> ownersOfFlat(const NajomnikList& owners, int flat, int entrance);

// Writes the turnover as a payment of the owner with the purpose: the
// account's payment rows and the new one (two when a settlement pays more
// than the previous year's arrear) sorted by day into a rebuilt account in
// the owner's place; his 13th-payment rows stay as they were. False, and
// nothing changed, when the owner has no payment account.
bool addTurnover(YpxModel& model, int ownerIndex, const TImpPlatba& turnover, const QString& purpose);

// The date search: the first turnover on the from-date's day; when there is
// none, the next days up to the day before `maximum` (0: the from-date
// only) are tried in turn. The found position and the day the search ended
// on; without a match the position is the last turnover's.
struct DateSearch {
    int position = 0;
    double fromDate = 0.0;
};
DateSearch searchFromDate(const std::vector<std::unique_ptr<TImpPlatba>>& turnovers, double fromDate, double maximum);

} // namespace paymentimport
