#pragma once
// The advances that an owner's prescriptions prescribe for one item over the
// months of the owner's billing period.
#include "ypx/calc/predpisfilter.h"

#include <QString>

// Every month of the billing's period, year included (a period may run from
// July to June), adds what the listed prescription in force in that month
// prescribes for the item: the one that started last, not after the month
// (of two starting in the same month, the earlier dated). A keyed item adds
// its amount, a counted one the count times the amount. The owner index is
// only traced. 0 without a billing, a period or prescriptions.
double VypocetZaloh(int ownerIndex, const Predpis* billing, const PredpisIndexList& indexes, const QString& groupName,
                    const QString& itemName, const OwningList<Predpis>* prescriptions);
