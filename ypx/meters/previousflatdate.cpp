/*
 * Finds the date that a reading row can take over from the neighbouring flat. It locates that
 * flat's water item, sorts a copy of its readings and counts through those of the wanted medium.
 */
#include "ypx/meters/previousflatdate.h"

#include "common/model/model.h"
#include "common/model/vodaitems.h"
#include "hydrel/meterlookup.h"

RepeatedDate previousFlatDate(const YpxModel& model, int selectedIndex, int medium, int rowIndex)
{
    RepeatedDate result;
    const int count = model.NajomniciList.Count();
    if (selectedIndex < 0 || selectedIndex >= count)
        return result;
    // With 5 flats, index 3 looks at 2 and index 0 at 4; a list with one flat looks at itself.
    const int previous = selectedIndex > 0 ? selectedIndex - 1 : count - 1;
    const int waterIndex = RetVodaIndex(previous, model.NajomniciList, model.VodaList);
    if (waterIndex < 0) {
        result.kind = RepeatedDate::Empty;
        return result;
    }
    // Ordered as storing orders them; the stored item keeps its own order.
    VodaItems sorted = *model.VodaList.Items(waterIndex);
    if (sorted.stavy.empty())
        return result;
    sorted.ZoradStavy(1);
    int n = 0;
    for (const TMeracStav& stav : sorted.stavy) {
        if (stav.medium != medium)
            continue;
        // Only readings of the medium are counted: in cold, hot, cold, row 1 of cold water is the
        // third reading.
        if (n == rowIndex) {
            result.kind = RepeatedDate::Date;
            result.datum = stav.datum;
            return result;
        }
        ++n;
    }
    result.kind = RepeatedDate::Empty;
    return result;
}
