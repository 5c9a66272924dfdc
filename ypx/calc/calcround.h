#pragma once
// Rounding of amounts. Binary doubles carry representation noise (1.1 x 10
// is 11.000000000000002), so every rounding first cuts the value to nine
// decimals; only then is the rounding rule applied.

// The value with representation noise removed (nine decimals).
double withoutNoise(double value);
// The next whole number at or above the value.
double ceilWhole(double value);
