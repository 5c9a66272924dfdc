#pragma once
// The late-payment penalty cases of one owner for the data year.
#include "common/model/modellists.h"

#include <QString>

#include <vector>

struct TObdobieDat;
class TOmeskList;
class TPoplatkyOmesk;
class TPlText;
class TYpx;

// Penalty purposes with a meaning of their own: an advances rule that counts
// every payment but billing settlements, and a billing rule that counts every
// billing settlement.
inline const QString kVsetkyPlatby = QStringLiteral("Použi všetky platby");
inline const QString kVsetkyPlatbyVyuctovania = QStringLiteral("Všetky platby vyúčtovania");

// Appends the owner's penalty cases to `cases`, one rule of `settings` after
// the other, each limited to the owner's tenure and to `period` and discounted
// by the owner's discount periods. The owner's payment rows are left sorted
// by day. Owner index -1 does nothing; the caller removes the owner's earlier
// cases first. "Today" is the clock's day, held within the data year.
// A caller that computes every owner passes each owner's billing of the
// previous year (billingOfEachOwner of 1 - data year, found once); without
// it the owner's billing is looked up in the billing list.
void CalculatePenale(int ownerIndex, const TObdobieDat& period, const NajomnikList* owners,
                     const TYpx& ypx, PlatbaList* accounts, const PredpisList* prescriptions,
                     const PredpisList* billings, TOmeskList& cases, const TPoplatkyOmesk* settings,
                     const TPlText& paymentTexts, const TPlText& penaltyTexts,
                     const std::vector<int>* previousYearBillings = nullptr);
