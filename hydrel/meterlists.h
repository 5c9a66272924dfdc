#pragma once
// The meters of a flat or of a house item: one row per distinct serial of a
// medium (obdobia false), or the reading periods of those meters (obdobia
// true). Serials compare exactly; the empty serial is a serial too.
#include "common/model/modellists.h"
#include "hydrel/hydreltypes.h"

TMeracList RetAllMerac(int najIndex, int medium, bool obdobia, const NajomnikList& najomnici,
                       const VodaList_t& voda);
TMeracList getAllMeracDom(int fs, int medium, bool obdobia, const VodaList_t& voda);

// The same for one water item; the two above find the item and call this.
TMeracList meracList(const VodaItems& item, int medium, bool obdobia);
