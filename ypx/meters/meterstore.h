#pragma once
// What the meter register stores once every row has been read and checked:
// a flat's readings and billing rows, and the readings of a house group.
#include <vector>

class VodaItems;
class YpxModel;
struct TMeracStav;

// The flat's water item, made with the owner's key when it has none yet;
// its index in the water list, -1 for an owner index out of range.
int flatWaterItem(YpxModel& model, int ownerIndex);
// The house water item of the billing group, made (keys -100, -100, the
// house flag) when it has none yet; its index in the water list.
int houseWaterItem(YpxModel& model, int fs);

// Orders the working readings, moves the working copy's readings and billing
// rows into the flat's stored item and leaves the copy empty. Returns false
// when a meter's readings of cold or hot water fall (stored all the same).
bool storeFlatWater(YpxModel& model, int ownerIndex, VodaItems& working);

// The readings of the house group become the cold- and hot-water rows given.
void storeHouseReadings(YpxModel& model, int fs, const std::vector<TMeracStav>& coldWater,
                        const std::vector<TMeracStav>& hotWater);
