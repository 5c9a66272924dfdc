#pragma once
// The order in which an owner's prescriptions rule the months: by their
// valid-from days. The stored list need not be in it: an import appends an
// older prescription after a newer one, and in stored order it would rule
// the newer one's months. Prescriptions of the same day keep their stored
// order, so the later one still rules.
#include "common/model/modellists.h"

#include <vector>

namespace predpisorder {

// Sorts the prescription indexes from `first` to `last` so.
void sortByValidFrom(std::vector<int>::iterator first, std::vector<int>::iterator last,
                     const PredpisList& prescriptions);

} // namespace predpisorder
