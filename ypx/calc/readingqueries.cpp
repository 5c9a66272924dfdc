/*
 * Walks the meter readings and billing rows held by water and heat items and answers with counts,
 * positions or lists of days; two functions change their list in place, removing readings or
 * reordering price lines. The queries share small helpers that decide whether a reading counts,
 * which counter it raises and whether a day is already listed. A null list gives an empty result,
 * a zero count or -1, and the editing functions hand it straight back.
 */
#include "ypx/calc/readingqueries.h"

#include "common/model/kurenie.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "hydrel/meterlookup.h"

namespace {

// The requested kind is partly a code for a combination: 0 takes every reading, 3 also takes any
// reading of medium 3, and 13 takes kinds 1 and 3 but only for media 1 and 2. A reading of kind 1
// and medium 2 thus counts for 0, 1 and 13, not for 3.
bool countedByKind(const TMeracStav& reading, int druh)
{
    switch (druh) {
    case 0: return true;
    case 3: return reading.druh == 3 || reading.medium == 3;
    case 13: return (reading.druh == 1 || reading.druh == 3) && (reading.medium == 1 || reading.medium == 2);
    default: return reading.druh == druh;
    }
}

// A medium other than 1, 2 or 3 raises no counter, so the three counts may add up to less than the
// readings passed in.
void countByMedium(TMeracCount& count, int medium)
{
    if (medium == 1)
        ++count.pocetSV;
    else if (medium == 2)
        ++count.pocetTV;
    else if (medium == 3)
        ++count.pocetUK;
}

// Compares the stored values exactly, time of day included, unlike the look-ups that go through
// tdate::sameDay.
bool hasDate(const std::vector<TVodaDate>& dates, double date)
{
    for (const TVodaDate& entry : dates) {
        if (entry.datum == date)
            return true;
    }
    return false;
}

template <typename List>
std::vector<TVodaDate> billingDates(int typ, const List* items)
{
    std::vector<TVodaDate> dates;
    if (!items)
        return dates;
    bool first = true;
    for (const auto& item : *items) {
        for (const TMeracVyuct& row : item->vyuct) {
            if (row.druh != typ)
                continue;
            // The first matching row enters both its ends unchecked, so the list opens with a from
            // and to pair even when they are equal; later rows add only values not yet listed.
            if (first || !hasDate(dates, row.od))
                dates.push_back({row.od, -1, -1});
            if (first || !hasDate(dates, row.do_))
                dates.push_back({row.do_, -1, -1});
            first = false;
        }
    }
    return dates;
}

} // namespace

TMeracCount CountStavyOM(int index, int druh, const VodaList_t* waterItems, int odberMiesto, const VodaItems* item)
{
    TMeracCount count;
    // A list with an index of 0 or more overrides the item passed in, and an index past the end
    // gives zero counts. The passed item is used only with a negative index or without a list.
    if (index >= 0 && waterItems)
        item = index < waterItems->Count() ? waterItems->Items(index) : nullptr;
    if (!item)
        return count;
    for (const TMeracStav& reading : item->stavy) {
        // Here -1 stands for every take-off point.
        if (odberMiesto != -1 && reading.odberMiesto != odberMiesto)
            continue;
        if (countedByKind(reading, druh))
            countByMedium(count, reading.medium);
    }
    return count;
}

TMeracCount CountStavy(int index, const VodaList_t* waterItems)
{
    TMeracCount count;
    if (!waterItems || index < 0 || index >= waterItems->Count())
        return count;
    for (const TMeracStav& reading : waterItems->Items(index)->stavy)
        countByMedium(count, reading.medium);
    return count;
}

int RetLastStav(int ownerIndex, int typ, const NajomnikList* owners, const VodaList_t* waterItems)
{
    if (!owners || !waterItems || ownerIndex < 0)
        return -1;
    // Owners and water items are separate lists, so the owner's index must be translated before it
    // can be used on the water items.
    const int waterIndex = RetVodaIndex(ownerIndex, *owners, *waterItems);
    if (waterIndex < 0)
        return -1;
    const auto& readings = waterItems->Items(waterIndex)->stavy;
    int latest = -1;
    for (int i = 0; i < int(readings.size()); ++i) {
        const TMeracStav& reading = readings[std::size_t(i)];
        if (reading.medium != typ || (reading.druh != 1 && reading.druh != 2) || reading.datum == -1.0)
            continue;
        // Strictly later wins, so of two readings with the same date the first stays; the result
        // is a position in the item's own readings.
        if (latest < 0 || reading.datum > readings[std::size_t(latest)].datum)
            latest = i;
    }
    return latest;
}

int RetStavIndex(int waterIndex, int typ, float day, const VodaList_t* waterItems)
{
    if (waterIndex < 0 || !waterItems || waterIndex >= waterItems->Count())
        return -1;
    const auto& readings = waterItems->Items(waterIndex)->stavy;
    for (int i = 0; i < int(readings.size()); ++i) {
        const TMeracStav& reading = readings[std::size_t(i)];
        if (reading.medium == typ && tdate::sameDay(reading.datum, double(day)))
            return i;
    }
    return -1;
}

std::vector<TVodaDate> getAllDatumOdpisu(int druh, int typ, const VodaList_t* waterItems, bool flatsOnly)
{
    std::vector<TVodaDate> dates;
    if (!waterItems)
        return dates;
    for (const auto& item : *waterItems) {
        if (flatsOnly && item->dom)
            continue;
        for (const TMeracStav& reading : item->stavy) {
            if (reading.medium != typ || reading.druh != druh)
                continue;
            // The same day at two take-off points gives two entries, so both fields must match for
            // a reading to count as known.
            bool known = false;
            for (const TVodaDate& entry : dates)
                known = known || (entry.datum == reading.datum && entry.odberMiesto == reading.odberMiesto);
            if (!known)
                dates.push_back({reading.datum, reading.druh, reading.odberMiesto});
        }
    }
    for (std::size_t i = 0; i < dates.size(); ++i)
        for (std::size_t j = i + 1; j < dates.size(); ++j)
            if (dates[j].odberMiesto < dates[i].odberMiesto)
                std::swap(dates[i], dates[j]);
    // The second pass swaps only within one take-off point, so the order made by the first
    // survives. Days 5, 3, 2 at points 2, 1, 2 become 3, 5, 2 at points 1, 2, 2 and then 3, 2, 5.
    for (std::size_t i = 0; i < dates.size(); ++i)
        for (std::size_t j = i + 1; j < dates.size(); ++j)
            if (dates[j].odberMiesto == dates[i].odberMiesto
                && tdate::compareDays(dates[j].datum, dates[i].datum) < 0)
                std::swap(dates[i], dates[j]);
    return dates;
}

std::vector<TVodaDate> getAllDatumStavu(int typ, const VodaList_t* waterItems)
{
    std::vector<TVodaDate> dates;
    if (!waterItems)
        return dates;
    for (const auto& item : *waterItems) {
        for (const TMeracStav& reading : item->stavy) {
            // The kind stored is that of the first reading met with this date, and the list stays
            // in the order of finding.
            if (reading.medium == typ && !hasDate(dates, reading.datum))
                dates.push_back({reading.datum, reading.druh, -1});
        }
    }
    return dates;
}

std::vector<TVodaDate> getAllDatumVyuct(int typ, const VodaList_t* items)
{
    return billingDates(typ, items);
}

std::vector<TVodaDate> getAllDatumVyuct(int typ, const KurenieList_t* items)
{
    return billingDates(typ, items);
}

VodaList_t* DelStavAll(double day, int typ, VodaList_t* waterItems, int odberMiesto)
{
    if (!waterItems)
        return waterItems;
    for (const auto& item : *waterItems) {
        // Goes from the last reading to the first, so a removal does not shift the positions still
        // to be visited.
        for (int i = int(item->stavy.size()) - 1; i >= 0; --i) {
            const TMeracStav& reading = item->stavy[std::size_t(i)];
            // The take-off point is compared as it is; -1 is no wildcard here, unlike in
            // CountStavyOM.
            if (reading.medium == typ && reading.odberMiesto == odberMiesto && tdate::sameDay(reading.datum, day))
                item->DelStav(i);
        }
    }
    return waterItems;
}

int CountCena(int oblast, const CenyList_t* prices)
{
    int count = 0;
    if (prices) {
        for (const auto& price : *prices)
            count += price->druh == oblast ? 1 : 0;
    }
    return count;
}

CenyList_t* ZoradCena(bool ascending, CenyList_t* prices)
{
    if (!prices)
        return prices;
    // Each pass exchanges only lines of its own type, which is why all other lines stay where they
    // are.
    for (int typ : {1, 2}) {
        for (int i = 0; i < prices->Count(); ++i) {
            if (prices->Items(i)->typ != typ)
                continue;
            for (int j = i + 1; j < prices->Count(); ++j) {
                if (prices->Items(j)->typ != typ)
                    continue;
                // Both dates are read again on every step because an exchange puts another line at
                // position i.
                const double earlier = prices->Items(i)->od;
                const double later = prices->Items(j)->od;
                if (ascending ? earlier > later : earlier < later)
                    prices->Exchange(i, j);
            }
        }
    }
    return prices;
}
