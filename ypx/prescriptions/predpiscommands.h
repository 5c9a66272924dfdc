#pragma once
// Commands over the stored prescriptions of every owner that are valid from
// one day (dates compared as whole days): deleting them, carrying an item, a
// group's name, the note or an item's billing group into them; and the date
// a new prescription of an owner is proposed for.
#include "common/model/modellists.h"

#include <QString>
#include <QStringList>

struct PolozkaPredpisu;

namespace predpiscommands {

// Removes every prescription (of any owner) valid from the day; the count.
int deleteDay(PredpisList& predpisy, double day);

// Carries the item `item` into every prescription of the day: items named
// `storedName` take its link, name, basis text, type and unit (and its count
// when they had a key and it is an own-priced count); their amounts and
// billing groups stay. A prescription without such an item gets a copy of
// it at the end of its group `group`, when it has that group. The count of
// prescriptions changed.
int updateItem(PredpisList& predpisy, double day, int group, const QString& storedName,
               const PolozkaPredpisu& item);

// Renames the groups named `oldName` in every prescription of the day.
int renameGroup(PredpisList& predpisy, double day, const QString& oldName, const QString& newName);

// Gives every prescription of the day these note lines.
int setNote(PredpisList& predpisy, double day, const QStringList& lines);

// Gives the items named `itemName` the billing group in every prescription
// of the day whose owner lives in the entrance. Returns one log line per
// such prescription that lacks the item.
QStringList setEntranceFs(PredpisList& predpisy, const NajomnikList& owners, double day, int entrance,
                          const QString& itemName, int fs);

// The valid-from date proposed for a new prescription of the owner: a month
// after his latest prescription's date, the same day of the month (the last
// day of the month when it has no such day); -1 when he has none.
double proposeNewDate(const Najomnik& owner, const PredpisList& predpisy);

} // namespace predpiscommands
