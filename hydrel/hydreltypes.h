#pragma once
// The results the meter function library hands back by value.
#include "common/model/vodaitems.h"

#include <cstdint>
#include <vector>

// A meter serial found in another flat: that flat's owner key and the
// medium (1 cold, 2 hot water); -1 in all three when there is none. The water
// billing sets chybaPredpisu when it stopped for a missing prescription item.
struct TExMerac {
    int32_t IDcislo = -1;
    int32_t IDpor = -1;
    int32_t typ = -1;
    bool chybaPredpisu = false;

    bool found() const { return IDcislo != -1 && IDpor != -1; }
};

// Counters per medium: cold water, hot water, heating.
struct TMeracCount {
    int32_t pocetSV = 0;
    int32_t pocetTV = 0;
    int32_t pocetUK = 0;
};

// The meters of a flat or of the house, or their reading periods.
using TMeracList = std::vector<TMeracVyuct>;
