/*
 * Keeps a list of take-off points in step with the readings and billing rows of the working copy.
 * Only the number, within one medium, ties these together, so renumbering must touch all three.
 * Adding a point leaves the working copy alone; removing and assigning change it in place.
 */
#include "ypx/meters/takeoffpoints.h"

#include "common/model/vodaitems.h"
#include "ypx/meters/correctionrows.h"

namespace takeoffpoints {

QString entryText(const TMeracStav& point)
{
    return QLatin1Char('[') + QString::number(point.odberMiesto) + QStringLiteral("] - ") + point.cislo;
}

int add(const VodaItems& working, TStavArray& points, int medium)
{
    const int number = working.getNewOdberMiesto(medium, -1);
    // The number comes from the working copy alone, so a second call before the new point has a
    // reading meets the same number.
    for (const TMeracStav& point : points.stavy)
        if (point.odberMiesto == number)
            return -1;
    TMeracStav point;
    point.datum = 0.0;
    point.odberMiesto = number;
    point.cislo = kNewPoint;
    points.stavy.push_back(point);
    points.pocet = int(points.stavy.size());
    return number;
}

void remove(VodaItems& working, TStavArray& points, int medium, int index)
{
    if (index < 0 || index >= int(points.stavy.size()))
        return;
    const int number = points.stavy[std::size_t(index)].odberMiesto;
    // Runs from the end so that a deletion does not shift entries still to be visited.
    for (int i = int(working.stavy.size()) - 1; i >= 0; --i) {
        const TMeracStav& stav = working.stavy[std::size_t(i)];
        if (stav.odberMiesto == number && stav.medium == medium)
            working.DelStav(i);
    }
    for (int i = int(working.vyuct.size()) - 1; i >= 0; --i) {
        const TMeracVyuct& row = working.vyuct[std::size_t(i)];
        if (row.odberMiesto == number && correctionrows::isRowOfMedium(medium, row.druh))
            working.DelVyuct(i);
    }
    points.stavy.erase(points.stavy.begin() + index);
    points.pocet = int(points.stavy.size());
    for (TMeracStav& point : points.stavy) {
        // Asked anew for each point, because every move frees a number: with 1 to 4 in use and 2
        // removed, 3 becomes 2, then 4 becomes 3.
        const int free = working.getNewOdberMiesto(medium, -1);
        if (free < 1 || point.odberMiesto <= free)
            continue;
        for (TMeracStav& stav : working.stavy)
            if (stav.medium == medium && stav.odberMiesto == point.odberMiesto)
                stav.odberMiesto = free;
        for (TMeracVyuct& row : working.vyuct)
            if (row.odberMiesto == point.odberMiesto && correctionrows::isRowOfMedium(medium, row.druh))
                row.odberMiesto = free;
        // Changed last, as both loops above match on the old number.
        point.odberMiesto = free;
    }
}

Assigned assignMeter(VodaItems& working, int medium, const QString& serial, int point)
{
    // The serial is not compared here, so a meter already on this point also gives PointTaken.
    for (const TMeracStav& stav : working.stavy)
        if (stav.odberMiesto == point && stav.medium == medium)
            return Assigned::PointTaken;
    if (serial.isEmpty())
        return Assigned::NoSerial;
    for (TMeracStav& stav : working.stavy)
        if (stav.medium == medium && stav.cislo == serial)
            stav.odberMiesto = point;
    return Assigned::Done;
}

} // namespace takeoffpoints
