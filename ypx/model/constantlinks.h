#pragma once
// Prescription items taken from another data file point into that file's
// table of constants; the same id names another constant here, or none.
#include "common/model/modellists.h"

class RepairLog;
class TKonstanty;

// Re-links every linked item of `imported` to the constant of the open
// table with the same group and name, or, where the open table has none,
// unlinks it and gives it the source constant's value as its own price, so
// that no item takes an unrelated price. Each carried link is told once per
// item and constant in `log`.
void carryConstantLinks(PredpisList& imported, const TKonstanty* source, const TKonstanty* target, RepairLog& log);
