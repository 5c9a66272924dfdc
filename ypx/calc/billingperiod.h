#pragma once
// Which calendar months a billing period covers. A period may run across a
// year end (1 July to 30 June): a month counts when it falls in the period in
// any of the period's years, compared as (year, month).

#include <array>
#include <utility>

// Element m - 1 tells whether the month m lies in the period from `od` to
// `do_` (whole days).
std::array<bool, 12> mesiaceVObdobi(double od, double do_);
// The calendar years the period touches: {first, last}; {0, -1} (none)
// without a start.
std::pair<int, int> rokyObdobia(double od, double do_);
