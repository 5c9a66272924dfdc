#pragma once
// The take-off points of a flat's meters ("odberné miesto": one place where
// one meter is fitted) in the register's working copy: the list the combo
// box shows, a new empty point, removing a point with its readings and
// billing rows (the points after it numbered down), and moving a meter to a
// point.
#include <QString>

class VodaItems;
struct TMeracStav;
struct TStavArray;

namespace takeoffpoints {

// "[3] - 4711".
QString entryText(const TMeracStav& point);
inline const QString kNewPoint = QStringLiteral("Nové odberné miesto");

// The number of a new point (the smallest no reading of the medium uses),
// appended to the list; -1 when the list already holds that empty point.
int add(const VodaItems& working, TStavArray& points, int medium);

// Removes the point at `index` of the list: its readings of the medium and
// its billing rows (the medium's kind and its corrections); the points that
// follow take the smallest free numbers, readings and rows with them.
void remove(VodaItems& working, TStavArray& points, int medium, int index);

// Moves the readings of the medium with the serial to the point. Refused
// when a reading of the medium is on that point already, or when no serial
// is given (it would gather every reading without one).
enum class Assigned { Done, PointTaken, NoSerial };
Assigned assignMeter(VodaItems& working, int medium, const QString& serial, int point);

} // namespace takeoffpoints
