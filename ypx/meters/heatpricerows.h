#pragma once
// The heat price periods of the association as the rows of the heat price
// grid ("Dátum Od", "Dátum Do", "Cena za MJ", "FS"), and their way back:
// every row is read and checked before the heat lines of the price list are
// replaced, so one typo cannot remove a stored period. Water lines stay.
#include "common/model/modellists.h"
#include "common/model/tcenav.h"
#include "ypx/meters/cellproblems.h"

#include <QString>
#include <vector>

// Columns 1 to 4 of the heat price grid (column 0 is the row number).
struct HeatPriceRowText {
    QString od, do_, cena, fs;
};

namespace heatprices {

enum Column { kOd = 1, kDo = 2, kCena = 3, kFs = 4 };

// A heat price: money of any precision, never below 0 (a price below 0
// would bill a flat's heat as a credit).
inline constexpr numinput::Limits kPrice = [] {
    numinput::Limits limits = numinput::anyAmount();
    limits.negative = false;
    return limits;
}();

// The heat lines of the list, in list order (the order they price in).
std::vector<HeatPriceRowText> rowsOf(const CenyList_t& prices);

// A row nobody filled in: no day and a price of nothing or 0.
bool isBlank(const HeatPriceRowText& row);

struct Parsed {
    std::vector<TCenaV> lines;
    std::vector<CellProblem> problems;
    bool ok() const { return problems.empty(); }
};
// Every row that is not blank becomes a heat line: both days must read as
// dates, the price as a figure of kPrice and the billing group as a whole
// number (an empty group is the first, 1).
Parsed parse(const std::vector<HeatPriceRowText>& rows);

// Removes every heat line (area 2) of the list and appends the new ones in
// their order; the water lines are ordered by their start dates again.
void replace(CenyList_t& prices, const std::vector<TCenaV>& lines);

QString columnTitle(int column);

} // namespace heatprices
