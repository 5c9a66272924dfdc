#pragma once
// A small house for the meter tests: data year 2008, billing group 1, water
// prices of the year, three flats (1, 2 and 120; flat 120 without meters)
// whose prescriptions bill cold and hot water in group 1, and a house meter.
#include "common/model/model.h"
#include "testsupport/fixtures/heathouse.h"

#include <memory>

namespace meterhouse {

// Readings of flat 1: cold "A1" 0 (start), 10, 25; hot "B1" 0 (start), 8.
// Flat 2: cold "A2" 5 (start), 20. House group 1: cold "D1" 0, 50.
// Prices: cold 2.0, hot 5.0 for the whole year.
std::unique_ptr<YpxModel> build();

// One day count for both test houses, so that a test of either finds one `d`.
using heathouse::d;

// Flat 1's cold meter "A1" is exchanged on 30 June at 12 m³ for "N1", which
// reads 7 m³ on 31 December; its hot meter stays.
void exchangeColdMeter(YpxModel& model);

} // namespace meterhouse
