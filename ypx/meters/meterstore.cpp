/*
 * Turns the lists of a meter window into stored readings, finding or creating the water item they
 * belong to. Both store functions go through the item functions, so a first save makes the item
 * and later saves reuse it. The store functions replace what the item held and never merge, so the
 * caller must pass the complete set of rows.
 */
#include "ypx/meters/meterstore.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "hydrel/meterlookup.h"

#include <memory>

namespace {
// The key of every house item.
constexpr uint32_t kHouseKey = uint32_t(-100);
} // namespace

int flatWaterItem(YpxModel& model, int ownerIndex)
{
    if (ownerIndex < 0 || ownerIndex >= model.NajomniciList.Count())
        return -1;
    int index = RetVodaIndex(ownerIndex, model.NajomniciList, model.VodaList);
    if (index < 0) {
        const Najomnik& owner = *model.NajomniciList.Items(ownerIndex);
        auto item = std::make_unique<VodaItems>();
        item->id = owner.id;
        item->idPor = owner.idPor;
        model.VodaList.Add(std::move(item));
        // The index is looked up again after adding, so that callers get the position the lookup
        // itself reports for the new item.
        index = RetVodaIndex(ownerIndex, model.NajomniciList, model.VodaList);
    }
    return index;
}

int houseWaterItem(YpxModel& model, int fs)
{
    int index = getVodaDomIndex(model.VodaList, fs);
    if (index < 0) {
        auto item = std::make_unique<VodaItems>();
        item->id = kHouseKey;
        item->idPor = kHouseKey;
        item->fs = fs;
        item->dom = true;
        model.VodaList.Add(std::move(item));
        index = getVodaDomIndex(model.VodaList, fs);
    }
    return index;
}

bool storeFlatWater(YpxModel& model, int ownerIndex, VodaItems& working)
{
    // With an owner index out of range nothing is stored, the working copy keeps its rows and the
    // result is true, the same as for rising readings.
    const int index = flatWaterItem(model, ownerIndex);
    if (index < 0)
        return true;
    working.ZoradStavy(1);
    // Tested after sorting and before the move below, which takes the readings out of the working
    // copy.
    const bool rising = working.TestStavy(1) && working.TestStavy(2);
    VodaItems& stored = *model.VodaList.Items(index);
    stored.stavy = std::move(working.stavy);
    // The separate counters must follow the vectors, so they are set from the sizes after each
    // move.
    stored.stavyPocet = int32_t(stored.stavy.size());
    stored.vyuct = std::move(working.vyuct);
    stored.vyuctPocet = int32_t(stored.vyuct.size());
    working.ClearStavy();
    working.ClearVyuct();
    return rising;
}

void storeHouseReadings(YpxModel& model, int fs, const std::vector<TMeracStav>& coldWater,
                        const std::vector<TMeracStav>& hotWater)
{
    // Grids stored as they were loaded for a group that has no house item
    // (the question on closing answered Áno over nothing typed) hold no
    // reading: an empty item made for them would change the data file with
    // nothing typed.
    if (coldWater.empty() && hotWater.empty() && getVodaDomIndex(model.VodaList, fs) < 0)
        return;
    VodaItems& house = *model.VodaList.Items(houseWaterItem(model, fs));
    // Runs from the end so that a deletion does not shift the entries still to be visited.
    for (int i = int(house.stavy.size()) - 1; i >= 0; --i)
        house.DelStav(i);
    for (const TMeracStav& stav : coldWater)
        house.AddStav(stav);
    for (const TMeracStav& stav : hotWater)
        house.AddStav(stav);
}
