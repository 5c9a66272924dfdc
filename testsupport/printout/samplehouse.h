#pragma once
// A house for the print-out tests, benchmarks and pictures: an association
// with its own address and the summed prescription items of a year, in the
// four parts the summary of advance items prints.
#include "common/model/predpis.h"
#include "common/model/typx.h"

namespace samplehouse {

TYpx association();

// `rounds` times the same set of items (eight advance items, the repair
// fund, administration and other costs, two extraordinary items of which
// one is all zero), each round in a group of its own.
TPredpis advanceSummary(int rounds = 1);

} // namespace samplehouse
