/*
 * Cuts noise before rounding up; non-finite values and magnitudes from 1.0e8 pass uncut.
 */
#include "ypx/calc/calcround.h"

#include <cmath>

double withoutNoise(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1.0e8)
        return value;
    return std::round(value * 1.0e9) / 1.0e9;
}

double ceilWhole(double value)
{
    return std::ceil(withoutNoise(value));
}
