/*
 * Copies rows between a TMeterGrid and plain text records, and changes rows in place: marking,
 * deleting, starting, appending and redating them. The reading functions and their showing
 * counterparts use the same column order, so a change to one needs the same change in the other.
 * Functions that fill many cells hold a QSignalBlocker on the grid, so its listeners do not take
 * the program's writing for the user's. Texts pass through as they are, apart from the dates
 * moveDatesIntoYear rewrites.
 */
#include "ypx/meters/metergridrows.h"

#include "ypx/meters/meterdates.h"
#include "ypx/meters/metergrid.h"

#include <QSignalBlocker>

namespace gridrows {

// Column 0 is left out because it holds only the row number, which showReadings makes anew.
std::vector<ReadingRowText> readings(const TMeterGrid& grid)
{
    std::vector<ReadingRowText> rows;
    for (int r = 0; r < grid.rowCount(); ++r)
        rows.push_back({grid.text(r, 1), grid.text(r, 2), grid.text(r, 3), grid.text(r, 4)});
    return rows;
}

void showReadings(TMeterGrid& grid, const std::vector<ReadingRowText>& rows)
{
    const QSignalBlocker quiet(&grid);
    // An empty list still leaves one row, and clearing row 0 removes what it showed before. With
    // records present, the loop overwrites that row again.
    grid.setRowCount(std::max(1, int(rows.size())));
    grid.clearRow(0, 0, 4);
    for (int r = 0; r < int(rows.size()); ++r) {
        const ReadingRowText& row = rows[std::size_t(r)];
        grid.setText(r, 0, QString::number(r + 1));
        grid.setText(r, 1, row.datum);
        grid.setText(r, 2, row.cislo);
        grid.setText(r, 3, row.stav);
        grid.setText(r, 4, row.druh);
    }
    grid.viewport()->update();
}

// Unlike in the readings, column 0 is data here and belongs to the record.
std::vector<CorrectionRowText> corrections(const TMeterGrid& grid)
{
    std::vector<CorrectionRowText> rows;
    for (int r = 0; r < grid.rowCount(); ++r)
        rows.push_back({grid.text(r, 0), grid.text(r, 1), grid.text(r, 2), grid.text(r, 3), grid.text(r, 4)});
    return rows;
}

void showCorrections(TMeterGrid& grid, const std::vector<CorrectionRowText>& rows)
{
    const QSignalBlocker quiet(&grid);
    grid.setRowCount(std::max(1, int(rows.size())));
    grid.clearRow(0, 0, 4);
    for (int r = 0; r < int(rows.size()); ++r) {
        const CorrectionRowText& row = rows[std::size_t(r)];
        grid.setText(r, 0, row.znak);
        grid.setText(r, 1, row.od);
        grid.setText(r, 2, row.do_);
        grid.setText(r, 3, row.spotreba);
        grid.setText(r, 4, row.cena);
    }
    grid.viewport()->update();
}

std::vector<PriceRowText> prices(const TMeterGrid& grid)
{
    std::vector<PriceRowText> rows;
    for (int r = 0; r < grid.rowCount(); ++r)
        rows.push_back({grid.text(r, 1), grid.text(r, 2), grid.text(r, 3), grid.text(r, 4), grid.text(r, 5),
                        grid.text(r, 6), grid.text(r, 7)});
    return rows;
}

// Writes columns 1 to 7 and leaves column 0 alone. It holds no signal blocker of its own:
// showPrices blocks around it, while a direct caller gets the grid's signals unless it blocks them
// itself.
void showPrice(TMeterGrid& grid, int row, const PriceRowText& text)
{
    grid.setText(row, 1, text.od);
    grid.setText(row, 2, text.do_);
    grid.setText(row, 3, text.typ);
    grid.setText(row, 4, text.cena);
    grid.setText(row, 5, text.naklady);
    grid.setText(row, 6, text.mnozstvo);
    grid.setText(row, 7, text.fs);
}

void showPrices(TMeterGrid& grid, const std::vector<PriceRowText>& rows)
{
    const QSignalBlocker quiet(&grid);
    grid.setRowCount(std::max(1, int(rows.size())));
    grid.clearRow(0, 0, 7);
    for (int r = 0; r < int(rows.size()); ++r)
        showPrice(grid, r, rows[std::size_t(r)]);
    grid.viewport()->update();
}

// Marks are added to those already in the grid; earlier ones are not cleared here. The lines come
// in the order of the problems.
QStringList mark(TMeterGrid& grid, const std::vector<CellProblem>& problems, const QString& gridTitle,
                 const std::function<QString(int column)>& columnTitle)
{
    QStringList lines;
    for (const CellProblem& problem : problems) {
        grid.markRefused(problem.row, problem.column);
        lines << cellproblems::line(gridTitle, columnTitle(problem.column), problem);
    }
    return lines;
}

void deleteRowShifted(TMeterGrid& grid, int row, int firstColumn, int lastColumn)
{
    if (row < 0 || row >= grid.rowCount())
        return;
    if (grid.rowCount() == 1) {
        grid.clearRow(0, firstColumn, lastColumn);
        return;
    }
    const int last = grid.rowCount() - 1;
    // Runs downwards so that each row is copied before it is overwritten. Deleting row 0 of A, B,
    // C gives B, C and an empty row, which is then cut off. Columns outside the range do not move,
    // so row numbers kept there stay in sequence.
    for (int r = row; r <= last; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c)
            grid.setText(r, c, r < last ? grid.text(r + 1, c) : QString());
    grid.setRowCount(last);
}

// Expects a grid with at least one row, which showReadings guarantees.
int startNextReading(TMeterGrid& grid, const QString& kind)
{
    int last = grid.rowCount() - 1;
    const QString serial = grid.text(last, 2);
    if (serial.isEmpty() && grid.rowCount() > 1)
        return -1;
    const QSignalBlocker quiet(&grid);
    // Grids of several rows have already returned -1, so this reuses the only row in place.
    if (serial.isEmpty()) {
        grid.setText(last, 2, QString());
    } else {
        // With three rows, last is 2: the count becomes 4, the new row has index 3 and is numbered
        // "4".
        grid.setRowCount(last + 2);
        ++last;
        grid.setText(last, 0, QString::number(last + 1));
        grid.setText(last, 2, serial);
    }
    grid.setText(last, 3, QStringLiteral("0"));
    grid.setText(last, 4, kind);
    return last;
}

void appendRows(TMeterGrid& grid, const std::vector<QStringList>& rows)
{
    const QSignalBlocker quiet(&grid);
    // Taken before the grid grows, as it is the index of the first new row. With three rows
    // present, the first entry goes to row 3, numbered "4", and its first text to column 1.
    const int first = grid.rowCount();
    grid.setRowCount(first + int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const int row = first + i;
        grid.setText(row, 0, QString::number(row + 1));
        for (int c = 0; c < rows[i].size(); ++c)
            grid.setText(row, c + 1, rows[i][c]);
    }
}

void moveDatesIntoYear(TMeterGrid& grid, int row, std::initializer_list<int> columns, int dataYear, bool correction)
{
    const QSignalBlocker quiet(&grid);
    bool moved = false;
    for (int column : columns) {
        const QString text = grid.text(row, column);
        if (text.trimmed().isEmpty())
            continue;
        // A cell is written only when the conversion succeeds and changes the text, so dates
        // already in the year are left untouched and cause no repaint.
        if (const auto inYear = meterdates::inDataYear(text, dataYear, correction); inYear && *inYear != text) {
            grid.setText(row, column, *inYear);
            moved = true;
        }
    }
    if (moved)
        grid.viewport()->update();
}

} // namespace gridrows
