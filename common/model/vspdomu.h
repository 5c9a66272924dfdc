#pragma once
// The house consumption of one billing: for the billing date, groups of
// items whose amounts are the house totals the billing distributes.
#include "common/model/predpis.h"

#include <cstdint>
#include <vector>

class VSpDomu {
public:
    double datum = -1.0;
    std::vector<Group> skupiny;
    int32_t skupinyPocet = 0;
};
