#pragma once
// The water price lines as the rows of the price grid ("Od", "Do", "Typ",
// unit price, "Náklady", "Množstvo", "FS"), and their way back: every row is
// read and checked before the water lines of the price list are replaced.
#include "common/model/modellists.h"
#include "common/model/tcenav.h"
#include "ypx/meters/cellproblems.h"

#include <QString>
#include <vector>


// Columns 1 to 7 of the price grid (column 0 is the row number).
struct PriceRowText {
    QString od, do_, typ, cena, naklady, mnozstvo, fs;
};

namespace pricerows {

enum Column { kOd = 1, kDo = 2, kTyp = 3, kCena = 4, kNaklady = 5, kMnozstvo = 6, kFs = 7 };

// The water lines of the list (kind 1), in list order.
std::vector<PriceRowText> rowsOf(const CenyList_t& prices);

struct Parsed {
    std::vector<TCenaV> lines;
    // Rows whose empty amount or group was taken as 0 or 1; the grid shows
    // the value taken once the lines are stored.
    std::vector<PriceRowText> shown;
    std::vector<int> shownRows;
    std::vector<CellProblem> problems;
    bool ok() const { return problems.empty(); }
};
// A row without both dates is left out unless it holds one of them; the
// dates must read as dates, the amounts as numbers (empty: 0) and the
// billing group as a whole number (empty: 1). "SV" is cold water, any other
// type hot water. A period that overlaps an earlier row's period of the same
// type and billing group is refused.
Parsed parse(const std::vector<PriceRowText>& rows);

// Two price periods of one type and billing group that share more than a
// boundary day (one may end on the day the other starts), or that are the
// same period.
bool overlap(const TCenaV& a, const TCenaV& b);

// Removes every water line (kind 1) of the list, appends the new ones and
// orders the cold- and hot-water lines by their start dates.
void replaceWaterPrices(CenyList_t& prices, const std::vector<TCenaV>& lines);

QString columnTitle(int column);

} // namespace pricerows
