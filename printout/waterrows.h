#pragma once
// The billing rows of a water table as the water print-outs list them:
// cold water (kinds 1, 10, 11) or hot water (kinds 2, 20, 21), numbered on
// through the table's three kinds, in the order the flat keeps them.
#include <QString>
#include <vector>

class VodaItems;
struct TMeracVyuct;

namespace waterrows {

struct TTableLine {
    const TMeracVyuct* row = nullptr; // null: the note that the table has no rows of its base kind
    int number = 0;                   // "1." and on
};

struct TTableLines {
    std::vector<TTableLine> lines;
    bool hasBaseRows = false; // rows of kind 1 (2): the table has a total
};

// The lines of the cold (medium 1) or hot (medium 2) table. Without rows of
// the base kind the first line is the note; additional billings follow it
// on lines of their own.
TTableLines tableLines(const VodaItems& items, int medium);

// "Korekcia spotreby" for an additional billing that holds a correction
// (both days negated), otherwise "from - to".
QString periodText(const TMeracVyuct& row);

// The total of a period that no billing row begins or ends on: the data
// are missing, and it is neither printed as a figure nor summed.
bool isNoData(const TMeracVyuct& total);

} // namespace waterrows
