#pragma once
// The meter grids' rows moved between the grid widgets and their text
// records (readings, corrections, prices), the marking of refused cells and
// the removal of one row with the rows below moving up.
#include "ypx/meters/correctionrows.h"
#include "ypx/meters/pricerows.h"
#include "ypx/meters/readingrows.h"

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

class TMeterGrid;

namespace gridrows {

std::vector<ReadingRowText> readings(const TMeterGrid& grid);
// At least one row; column 0 numbers the rows.
void showReadings(TMeterGrid& grid, const std::vector<ReadingRowText>& rows);

std::vector<CorrectionRowText> corrections(const TMeterGrid& grid);
void showCorrections(TMeterGrid& grid, const std::vector<CorrectionRowText>& rows);

std::vector<PriceRowText> prices(const TMeterGrid& grid);
void showPrices(TMeterGrid& grid, const std::vector<PriceRowText>& rows);
void showPrice(TMeterGrid& grid, int row, const PriceRowText& text);

// Marks the refused cells and gives the message lines naming them.
QStringList mark(TMeterGrid& grid, const std::vector<CellProblem>& problems, const QString& gridTitle,
                 const std::function<QString(int column)>& columnTitle);

// Removes `row`: the cells firstColumn..lastColumn of every row below move up
// one row and the last row goes; a single row is emptied instead.
void deleteRowShifted(TMeterGrid& grid, int row, int firstColumn, int lastColumn);

// Starts the next reading of the last row's meter: a new row with the last
// row's serial, or, while the grid's only row has no serial yet, that row.
// The reading is 0 and the kind `kind`; the date is left to the caller.
// Gives the row, or -1 where the last of several rows has no serial.
int startNextReading(TMeterGrid& grid, const QString& kind);

// Appends one numbered row per entry of `rows`, its cells from column 1 on.
void appendRows(TMeterGrid& grid, const std::vector<QStringList>& rows);

// The dates typed in `columns` of the row moved into the data year, in the
// cells' own form (`correction` picks it); a text that is no date stays as
// typed, so that storing names it.
void moveDatesIntoYear(TMeterGrid& grid, int row, std::initializer_list<int> columns, int dataYear,
                       bool correction = false);

} // namespace gridrows
