#pragma once
// The two calculations behind the house overview: the result of one stored
// billing over the whole house, item by item, and the advances the stored
// prescriptions ask of all owners over a period. Both fill the overview's
// work object, which the window draws and the print-outs read unchanged.
#include <functional>

class TPredpis;
class YpxModel;

// What the billing's flats add up to.
struct THouseBillingTotals {
    double preplatky = 0.0;  // balances of 0 or more
    double nedoplatky = 0.0; // balances below 0, a negative sum
    double platby = 0.0;     // the billings' paid totals
    double minule = 0.0;     // previous year's results plus settlement payments
};

// Fills `work` with the groups and items of every flat's billing of the
// date, summed over the house, and returns the flats' totals. A billing
// whose balance is not yet set (0) gets it computed and stored.
THouseBillingTotals CalcStatDomu(double date, YpxModel& model, TPredpis& work);

// Fills `work` with every item of the stored prescriptions and, as each
// item's advances, what all owners are prescribed for it over the period
// (both days in the data year). `progress` is told to move on by 20, 30 and
// 40 after the three stages. Returns the advances of all items.
double CalcSumarZaloh(double from, double to, const YpxModel& model, TPredpis& work,
                      const std::function<void(int step)>& progress = {});
