#pragma once
// The house-consumption and price-period sections of the data file.
#include <cstdint>

struct SectionContext;

// An opening keeps the records; no other mode does.
void readHouseConsumption(const SectionContext& ctx, int32_t count);
void readPricePeriods(const SectionContext& ctx, int32_t count);
