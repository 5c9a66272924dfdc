/*
 * Clears one reading day across all flats in a single pass over the water items, skipping house
 * items. Each item's readings are walked backwards because DelStav shifts the later ones, and days
 * are matched without regard to the time.
 */
#include "ypx/meters/readingdays.h"

#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"

int deleteRegularReadings(VodaList_t& waterItems, double day, int medium, int point)
{
    int removed = 0;
    for (const auto& item : waterItems) {
        if (item->dom)
            continue;
        for (int i = int(item->stavy.size()) - 1; i >= 0; --i) {
            const TMeracStav& stav = item->stavy[std::size_t(i)];
            if (stav.druh == 2 && stav.medium == medium && stav.odberMiesto == point && tdate::sameDay(stav.datum, day)) {
                item->DelStav(i);
                ++removed;
            }
        }
    }
    return removed;
}
