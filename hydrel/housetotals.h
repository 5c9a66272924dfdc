#pragma once
// The house water totals: the billing rows of all flats added up into one
// row per billing-row kind, billing group and unit price, with the summed
// consumption and cost and the widest period.
#include "common/model/modellists.h"

class VodaItems;

// Feedback per water item; a window hands in an adapter of its progress bar.
class THydrelProgress {
public:
    virtual ~THydrelProgress() = default;
    virtual void setMaximum(int maximum) = 0;
    virtual void setPosition(int position) = 0;
};

// A new item (keys 0, 0, group 1, no readings) whose billing rows are the
// totals, ascending by kind and, within kinds 1 and 2, by start day.
VodaItems VCountSpDomu(const VodaList_t& voda, THydrelProgress* progress = nullptr);

// The unit price a total is matched by: cost per unit of consumption (a row
// without consumption carries its price as a negative cost), rounded to two
// decimals as the price column shows it.
double jednotkovaCena(double spotreba, double naklady);
