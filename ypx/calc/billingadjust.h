#pragma once
// Bringing a stored billing, and the house consumption record of a billing
// date, back into line with the prescriptions in force in the data year:
// what the prescriptions hold and the record lacks is added, what they no
// longer hold is removed, what both hold keeps the record's values.
#include "common/model/modellists.h"

#include <QString>
#include <functional>

class TYpx;

// The group of extraordinary items that the billing wizard keeps in a
// billing; an adjustment never touches it.
QString mimoriadnePolozky();

// The owner's billing of the date, rebuilt as a new record at the end of the
// billing list (without meter rows and house areas until it is computed
// again). Nothing changes when the owner has no billing of the date.
void porovnajUpravVyuct(int iNaj, double dDate, const QString& extraGroup, const NajomnikList* owners,
                        const PredpisList* prescriptions, PredpisList* billings, const TYpx& ypx);

// The house consumption record of the date against every owner's
// prescriptions, rebuilt as a new record at the end of the list, its items
// in billing-group order. `step` is called once per owner and, when the
// record exists, five times more.
void porovnajUpravSpDomu(double dDate, const NajomnikList* owners, const PredpisList* prescriptions,
                         SpDomuList_t* houseRecords, const TYpx& ypx, const std::function<void()>& step = {});
