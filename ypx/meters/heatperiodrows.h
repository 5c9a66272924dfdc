#pragma once
// The heat consumption periods of one flat as the rows of its grid ("Dátum
// Od", "Dátum Do", "Spotreba", "Náklady"), and their way back: every row is
// read and checked before the flat's periods are replaced, so a refused cell
// changes nothing. Stored periods are heat billing rows (kind 3) of the
// flat's heat item, priced from the heat price periods.
#include "common/text/numberinput.h"
#include "common/model/modellists.h"
#include "ypx/meters/cellproblems.h"

#include <QString>
#include <vector>

class Kurenie;
struct TMeracVyuct;

// Columns 1 to 4 of the consumption grid (column 0 is the row number).
struct HeatPeriodRowText {
    QString od, do_, spotreba, naklady;
};

namespace heatperiods {

enum Column { kOd = 1, kDo = 2, kSpotreba = 3, kNaklady = 4 };

// What "Spotreba" takes.
numinput::Limits consumptionLimits();

// The heating units whose periods can be entered: GJ, kWh, m2, dielik, MWh.
bool isAdmissibleUnit(int mj);

// A row nobody filled in: no day and a consumption of nothing or 0.
HeatPeriodRowText emptyRow();
bool isBlank(const HeatPeriodRowText& row);

// The flat's billing rows, in stored order.
std::vector<HeatPeriodRowText> rowsOf(const Kurenie& item);

struct Parsed {
    std::vector<TMeracVyuct> periods;
    std::vector<int> gridRows;  // the grid row of each period
    std::vector<CellProblem> problems;
    bool ok() const { return problems.empty(); }
};
// Every row that is not blank becomes a heat period of the billing group:
// both days must read as dates and the consumption as a number.
Parsed parse(const std::vector<HeatPeriodRowText>& rows, int fs);

// Prices the periods from the heat price periods and makes them the item's
// only billing rows.
void replace(Kurenie& item, std::vector<TMeracVyuct>& periods, const CenyList_t* prices);

QString columnTitle(int column);

} // namespace heatperiods
