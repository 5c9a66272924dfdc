#pragma once
// The example association of the README: SVB Pod Hájom 12, three entrances
// of an apartment house with twelve flats, the prescription of monthly
// advances, one change of owner in May, a year of payments (one by hand,
// the others from a bank statement) and the meter readings of June. The
// end-to-end roads and the program that writes the example walk it.
#include "roadscenario.h"

namespace road {

Scenario podHajom();
// Its year end: the annual billing of 2026 in January 2027.
YearEndScenario podHajomYearEnd();

} // namespace road
