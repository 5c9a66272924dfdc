#pragma once
// Amounts are doubles, and a sum of them keeps what binary fractions leave
// over: three payments of 54,61 come to a hair below 163,83. Whether an
// amount was paid in full, or a difference is an arrear, is told without
// that remainder; a real difference, however small a part of a cent, stays.
#include <cmath>

namespace amountnoise {

// Far below any amount a person types or a prescription rounds to, far
// above what sums of such amounts leave over.
inline constexpr double kRemainder = 1e-6;

// The difference with the remainder of the sums taken as nothing.
inline double clean(double difference)
{
    return std::fabs(difference) < kRemainder ? 0.0 : difference;
}

// `amount` is more than `than` by more than the remainder of the sums.
inline bool exceeds(double amount, double than)
{
    return clean(amount - than) > 0.0;
}

} // namespace amountnoise
