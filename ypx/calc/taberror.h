#pragma once
// Marks a cell of the prescription editor's or the constants table's grid
// that holds a badly typed number, and tells the user.
#include <QString>
#include <functional>

// The windows that own the two grids register how a cell is selected:
// column 2 belongs to the constants table, columns 3 and 4 to the editor.
using TabErrorCellSelector = std::function<void(int col, int row)>;
void setTabErrorSelector(int col, TabErrorCellSelector selector);

void tabError(int col, int row);
// As tabError, telling `reason` where the text holds no letters but cannot
// be taken as it stands ("1.000" in a price); an empty reason tells the
// letters.
void tabError(int col, int row, const QString& reason);
