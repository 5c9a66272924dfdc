#pragma once
// Grids whose heading and text rows carry no values of their own (a flat's
// water billing, the water detail): the cursor never rests on such a row.
// When it is about to enter one, it goes on past it in the direction it came
// from, judged by where it was last put this way; a marker row at the end of
// the grid cannot be entered at all.
#include <QModelIndex>
#include <QObject>
#include <functional>

class QTableView;

// The row the selection moves to instead of the marker row `row`: the row
// below when the last forced selection lies above it, else the row above,
// but never above row 1.
int forcedSelectionRow(int row, int lastForced);

class TMarkerRowSkipper : public QObject {
public:
    // The skipper belongs to the grid; isMarker tells a heading or text row.
    TMarkerRowSkipper(QTableView* grid, std::function<bool(int row)> isMarker);

    // The row the skipper last moved the selection to (row 0 at first).
    int lastForced() const { return lastForced_; }

private:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous);

    QTableView* grid_;
    std::function<bool(int)> isMarker_;
    int lastForced_ = 0;
    bool moving_ = false;
};
