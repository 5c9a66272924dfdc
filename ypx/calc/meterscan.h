#pragma once
// Lookups over the water items that the water billing needs: a flat's item,
// the house item of a billing group, the reading periods of the meters, and
// serials that two flats share. They follow the rules of the meter library's
// RetVodaIndex, getVodaDomIndex, RetAllMerac, getAllMeracDom and TestExMerac.
#include "common/model/modellists.h"
#include "ypx/calc/meterresults.h"

#include <QString>
#include <memory>
#include <vector>

struct TMeracVyuct;

namespace meterscan {

// Index of the first water item with the owner's key; -1 when none.
int waterIndexOfOwner(int ownerIndex, const NajomnikList* owners, const VodaList_t* waterItems);
// Index of the first house item of the billing group; -1 when none.
int houseWaterIndex(const VodaList_t* waterItems, int fs);

// The reading periods of every meter (serial) of the item's readings of the
// medium, meters in order of their first reading, each meter's periods in
// reading order; consecutive periods share their boundary day.
std::vector<TMeracVyuct> readingPeriods(const VodaItems& item, int medium);

// Finds, for each owner, the other owners whose meters carry the same serial.
// Built once for a sweep over all flats: serials never change during one.
class SharedSerials {
public:
    SharedSerials(const NajomnikList* owners, const VodaList_t* waterItems);
    ~SharedSerials();
    // The first other flat (by the order of this flat's meters, then by owner
    // index) that has a meter of the same medium and serial.
    TExMerac find(int ownerIndex) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
    const NajomnikList* owners_;
    const VodaList_t* waterItems_;
};

} // namespace meterscan
