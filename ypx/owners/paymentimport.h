#pragma once
// The rules of the payment import without its window: which owner a bank
// turnover's payment symbol points to, a turnover written into an owner's
// payment account, and the date search through a statement.
#include "common/model/modellists.h"
#include "common/statement/paymentmatch.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TYpx;
class YpxModel;
struct TImpPlatba;

namespace paymentimport {

// Which owner a turnover names is decided once, for the journal's import
// too (common/statement/paymentmatch.h).
using statement::Decoder;
using statement::decodeTurnover;
using statement::ownersOfFlat;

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
