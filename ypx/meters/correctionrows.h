#pragma once
// The consumption corrections of one take-off point of a flat ("Korekcia
// spotreby") as grid texts, and their way back into billing rows: hand-made
// corrections (kinds 10 and 20) and the automatic ones of the house
// correction (kinds 11 and 21, marked "#"). Before the data year 2007 a
// correction has a unit price and no period; from 2007 a period, priced from
// the water price lines.
#include "common/model/modellists.h"
#include "common/model/vodaitems.h"
#include "ypx/meters/cellproblems.h"

#include <QString>
#include <cstdint>
#include <vector>


struct CorrectionRowText {
    QString znak;      // "#" for an automatic correction
    QString od;        // "d. M. yyyy", "-" before 2007
    QString do_;
    QString spotreba;
    QString cena;      // unit price "0.00"
};

namespace correctionrows {

enum Column { kZnak = 0, kOd = 1, kDo = 2, kSpotreba = 3, kCena = 4 };

// The data year from which corrections carry a period.
constexpr int kPeriodYear = 2007;

// What the grid's cells take as they are typed: a consumption to the
// meters' four decimals of either sign (a correction may take back what
// was read, as an automatic one does), and before 2007 a unit price of
// 0 or more at the grid's two places. Either may be left empty: a row
// without a consumption is left out or refused by storing, an empty price
// counts as 0.
numinput::Limits consumptionLimits();
numinput::Limits priceLimits();

bool isCorrectionOf(int medium, int druh);
// A billing row of the medium: its metered consumption (kind 1 or 2) or a
// correction of it.
bool isRowOfMedium(int medium, int druh);
std::vector<CorrectionRowText> rowsOf(const VodaItems& item, int medium, int point, int dataYear);

// What the rows need besides their texts.
struct Target {
    int medium = 1;
    int point = 1;
    int dataYear = 0;
    uint32_t idCislo = 0;  // the flat's owner key, the serial of its corrections
    uint32_t idPor = 0;
    int fs = -1;           // the billing group of the flat's water items (from 2007)
    const CenyList_t* prices = nullptr;
};

struct Parsed {
    std::vector<TMeracVyuct> rows;
    std::vector<CellProblem> problems;
    bool ok() const { return problems.empty(); }
};
// A row with neither period nor consumption is left out; any other row needs
// a consumption and, from 2007, both dates; before 2007 an empty price
// counts as 0.
Parsed parse(const std::vector<CorrectionRowText>& rows, const VodaItems& item, const Target& target);

// The corrections of the medium at the point make way for the new ones.
void replace(VodaItems& item, int medium, int point, const std::vector<TMeracVyuct>& rows);

QString columnTitle(int column);

} // namespace correctionrows
