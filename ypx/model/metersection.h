#pragma once
// The water-item section of the data file (meter readings and billing rows of
// the flats and the house) and the meter billing row that billings store too.
#include <cstdint>

struct SectionContext;
struct TMeracVyuct;

// The least number of bytes a meter billing row takes.
inline constexpr int32_t kMinMeterRowBytes = 8 + 8 + 4 + 4 + 8 + 8;

// One meter billing row as stored; its dates are not checked.
TMeracVyuct readMeterBillingRow(const SectionContext& ctx);

// Reads the water items. An opening keeps them all; the imports of readings
// (cold or hot water) keep, per entry, only the readings they may take, with
// the owner key, for the open model to check and take; the scans of reading
// dates collect the dates.
void readWaterItems(const SectionContext& ctx, int32_t count);
