#pragma once
// What a meter's state holds when it is typed, in the register's grids and
// in the bulk readings alike: a number of at least 0 (a meter does not run
// backwards from nothing) with at most four decimals, as the grids show it,
// and no more digits than a meter's register has.
#include "common/text/numberinput.h"

namespace meterstate {

inline constexpr numinput::Limits kLimits = [] {
    numinput::Limits limits;
    limits.decimals = 4;
    limits.integerDigits = 8;
    return limits;
}();

// A state cell of the register's grids may be emptied as it is typed: a
// row left all empty is no reading, and storing names a row whose state
// alone is missing. An emptied state is no reading 0: it stores nothing.
inline constexpr numinput::Limits kCellLimits = [] {
    numinput::Limits limits = kLimits;
    limits.empty = 0.0;
    limits.why = "an empty state cell is a row not typed yet; a row whose state alone is missing is refused";
    limits.emptyIsNoFigure = true;
    return limits;
}();

// The bulk readings take an empty cell as no reading for that flat (it is
// refused when storing over a reading of that day, never stored as 0).
inline constexpr numinput::Limits kBulkLimits = [] {
    numinput::Limits limits = kLimits;
    limits.empty = 0.0;
    limits.why = "an empty cell is no reading of that flat, never the reading 0";
    limits.emptyIsNoFigure = true;
    return limits;
}();

} // namespace meterstate
