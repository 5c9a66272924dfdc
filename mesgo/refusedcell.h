#pragma once
// A grid's cell whose typed text was refused stays open with it: where its
// view closes it after the refused commit (the focus gone elsewhere in the
// grid, another cell made current), it is opened again with the text, and
// until then a command given in its window stops. Kept by the program's
// number cells (numbercelldelegate.h) and by any other delegate that
// refuses what its cell cannot hold.
#include <QString>

class QModelIndex;
class QWidget;

namespace mesgo {

// `editor`'s text `typed` was refused with a message: the cell at `index`
// is kept open with it, opened again where its view closes it.
void keepRefusedCellOpen(QWidget* editor, const QModelIndex& index, const QString& typed);

// A cell of `window`'s grids was refused and closed by its view, and is
// about to be opened again with its text: a command given meanwhile stops
// (the refusal was told), as it stops at a refused cell still open.
bool refusedCellPending(const QWidget* window);

} // namespace mesgo
