#pragma once
// A grid's cell whose typed text was refused stays open with it: where its
// view closes it after the refused commit (the focus gone elsewhere in the
// grid, another cell made current), it is opened again with the text. Kept
// by the program's number cells (numbercelldelegate.h) and by any other
// delegate that refuses what its cell cannot hold.
#include <QString>

class QModelIndex;
class QWidget;

namespace mesgo {

// `editor`'s text `typed` was refused with a message: the cell at `index`
// is kept open with it, opened again where its view closes it.
void keepRefusedCellOpen(QWidget* editor, const QModelIndex& index, const QString& typed);

} // namespace mesgo
