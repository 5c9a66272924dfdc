#pragma once
// The advances that an owner's prescriptions prescribe for one item over the
// months of the owner's billing period.
#include "ypx/calc/predpisfilter.h"

#include <QString>

// Each listed prescription (count first) counts from its valid-from month
// (from January when it dates from before the year of the period's end) up
// to the month before the next one takes over; only the months of the
// billing's period add. The owner index is only traced. A keyed item adds its amount, a counted one the
// count times the amount. 0 without a billing or without prescriptions.
double VypocetZaloh(int ownerIndex, const Predpis* billing, const PredpisIndexList& indexes, const QString& groupName,
                    const QString& itemName, const OwningList<Predpis>* prescriptions);
