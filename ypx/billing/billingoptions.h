#pragma once
// The stored billings as the billing options list them: one entry per
// billing day ("d.M.yyyy") or per year taken over ("Rok N"), and the
// deletions of one day's billings or of all of them with their house
// consumption records.
#include "common/model/modellists.h"

#include <QString>
#include <QStringList>

class YpxModel;

namespace billingoptions {

// The distinct entries in the order in which their first billing stands.
QStringList dateEntries(const PredpisList& billings);
// The key an entry stands for: -N for "Rok N", else the entry's day
// (-1.0 when it is neither).
double entryKey(const QString& entry);
// A billing made today exists (one billing per day).
bool TestDateVyuct(const PredpisList& billings);
// Removes the billings and house records of the key's day (whole days; a
// "Rok N" key exactly). Returns the number of records removed.
int deleteBillingsOfKey(YpxModel& model, double key);
void deleteAllBillings(YpxModel& model);

} // namespace billingoptions
