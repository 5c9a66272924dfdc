#pragma once
// One reading day of all flats at once, as the bulk readings list it: the
// regular readings of one medium and take-off point taken on one day.
#include "common/model/modellists.h"

// Removes from every flat's water item (not the house items) the regular
// readings (kind 2) of the medium and take-off point on that day; meter
// exchanges of the day stay. Returns how many were removed.
int deleteRegularReadings(VodaList_t& waterItems, double day, int medium, int point);
