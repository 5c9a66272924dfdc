#pragma once
// The rows of the meter readings grids (a flat's cold or hot water at one
// take-off point, a house meter of one billing group) as texts, and their
// way back into readings: every row is read and checked before the readings
// of the grid are replaced, so a refused cell changes nothing.
#include "common/model/vodaitems.h"
#include "ypx/meters/cellproblems.h"

#include <QString>
#include <vector>


// Columns 1 to 4 of a readings grid (column 0 is the row number).
struct ReadingRowText {
    QString datum;  // "dd.MM.yyyy"
    QString cislo;  // meter serial
    QString stav;   // meter state
    QString druh;   // reading kind "1", "2", "3" ("-1" none yet)
};

namespace readingrows {

enum Column { kDatum = 1, kCislo = 2, kStav = 3, kDruh = 4 };

// The reading filter of the register: exchanges (start and end readings),
// regular readings, or both.
enum Filter { kExchanges = 0, kRegular = 1, kAll = 2 };
bool passesFilter(int filter, int druh);

ReadingRowText rowOf(const TMeracStav& stav);
// The readings of the medium at the take-off point (-1: at every point)
// that pass the filter, in stored order.
std::vector<ReadingRowText> rowsOf(const VodaItems& item, int medium, int point, int filter);

// A row nobody filled in: no date, no serial, no state other than 0 and no
// reading kind (the empty row a grid keeps, "Prázdny riadok").
bool isBlank(const ReadingRowText& row);

struct Parsed {
    std::vector<TMeracStav> stavy;
    std::vector<CellProblem> problems;
    bool ok() const { return problems.empty(); }
};
// Every row that is not blank becomes a reading of the medium at the point;
// a missing or unreadable date, serial, state or kind is a problem.
Parsed parse(const std::vector<ReadingRowText>& rows, int medium, int point);

// Whether a row's state reads as a number below 0.
bool hasNegativeState(const std::vector<ReadingRowText>& rows);

// The readings of the medium at the point (-1: every point) that pass the
// filter make way for the new ones, which are appended in their order.
void replace(VodaItems& item, int medium, int point, int filter, const std::vector<TMeracStav>& stavy);

// The grid's column titles, for the messages.
QString columnTitle(int column);

} // namespace readingrows
