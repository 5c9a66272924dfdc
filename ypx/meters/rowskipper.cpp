/*
 * Moves a table's current cell off marker rows whenever the selection model reports a new current
 * index. The caller supplies the marker test, and lastForced_ carries the direction from one jump
 * to the next.
 */
#include "ypx/meters/rowskipper.h"

#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

int forcedSelectionRow(int row, int lastForced)
{
    // Going down, marker row 4 with last forced row 0 gives 5; coming back up, 4 with 5 gives 3.
    if (lastForced < row)
        return row + 1;
    return std::max(row - 1, 1);
}

TMarkerRowSkipper::TMarkerRowSkipper(QTableView* grid, std::function<bool(int row)> isMarker)
    : QObject(grid), grid_(grid), isMarker_(std::move(isMarker))
{
    // The grid needs its model before this point, since QTableView::setModel installs a new
    // selection model.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &TMarkerRowSkipper::currentChanged);
}

void TMarkerRowSkipper::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (moving_ || !current.isValid() || !isMarker_(current.row()))
        return;
    // setCurrentIndex emits currentChanged before it returns; the flag stops that nested call.
    moving_ = true;
    QItemSelectionModel* selection = grid_->selectionModel();
    const int rows = grid_->model()->rowCount();
    if (current.row() == rows - 1) {
        // The last row cannot be entered: the cursor stays where it was.
        if (previous.isValid() && previous.row() < rows && previous.row() != current.row()) {
            selection->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        } else {
            selection->clearSelection();
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
    } else {
        const int target = std::min(forcedSelectionRow(current.row(), lastForced_), rows - 1);
        selection->setCurrentIndex(grid_->model()->index(target, current.column()),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        lastForced_ = target;
    }
    moving_ = false;
}
