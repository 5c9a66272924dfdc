#pragma once
// Results of the meter look-ups: the other flat that has a meter with one of
// a flat's serials (and whether the water calculation stopped for want of a
// billing group for water), and counts of readings by medium.
#include <cstdint>

struct TExMerac {
    int32_t IDcislo = -1;
    int32_t IDpor = -1;
    int32_t typ = -1;
    bool chybaPredpisu = false;
};

struct TMeracCount {
    int32_t pocetSV = 0;
    int32_t pocetTV = 0;
    int32_t pocetUK = 0;
};
