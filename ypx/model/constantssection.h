#pragma once
// The constants section of the data file: named groups of named values.
#include <cstdint>

struct SectionContext;

// Reads the groups into the fresh model's table, which starts empty. Names
// ending in a blank lose their trailing blanks; an opening logs each repair.
void readConstants(const SectionContext& ctx, int32_t count);
