#pragma once
// The family helper library's look-ups that the calculations rely on: an
// owner's prescriptions, an owner's billing of a date, whether an owner key
// exists, and the value of a linked constant.
#include "common/model/modellists.h"
#include "ypx/calc/predpisfilter.h"

#include <cstdint>

class Najomnik;
class TKonstanty;

namespace oplexbridge {

// The owner's prescriptions valid from on or before the date (-1.0: all), in
// list order, count first (RetCountPredpis and getAllPredpis).
PredpisIndexList ownerPredpisList(uint32_t id, uint32_t idPor, double date, const PredpisList* list);
// The owner's last prescription up to the date; -1 none (RetLastPredpis).
int lastPredpis(uint32_t id, uint32_t idPor, double date, const PredpisList* list);
// The owner's billing of that date; -1 none (RetVyuctIndex).
int billingIndex(int ownerIndex, double date, const NajomnikList* owners, const PredpisList* billings);
// An owner with that key is in the list (TestExistNaj).
bool ownerExists(uint32_t id, uint32_t idPor, const NajomnikList* owners);
// The current value of the constant with that id; 0 when there is none
// (RetSumaIDprepoj).
double constantValue(const TKonstanty* table, int id);

} // namespace oplexbridge
