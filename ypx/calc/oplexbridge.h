#pragma once
// An owner's list of stored prescriptions, as the family helper library's
// RetCountPredpis and getAllPredpis give it, by the rule of its
// RetLastPredpis: prescriptions valid from no later than the date (a date
// not after 0, such as -1.0 for an owner still living there: all).
#include "common/model/modellists.h"
#include "ypx/calc/predpisfilter.h"

#include <cstdint>

namespace oplexbridge {

PredpisIndexList ownerPredpisList(uint32_t id, uint32_t idPor, double date, const PredpisList* list);

} // namespace oplexbridge
