#pragma once
// Typing into a cell of a window's grid as a person does: the cell made
// current, F2, what the cell held selected and typed over key by key, and
// Enter (or another key that ends the typing, such as Tab or Esc).
#include <Qt>

class QLineEdit;
class QString;
class QTableWidget;

namespace fixtures {

// Types into the cell and leaves its editor open, as a person does who goes
// on with a click elsewhere: the open editor, nullptr when the cell opened
// none.
QLineEdit* typeInOpenCell(QTableWidget* grid, int row, int column, const QString& text);

// False when the cell opened no editor (it takes no typing).
bool typeInCell(QTableWidget* grid, int row, int column, const QString& text, Qt::Key end = Qt::Key_Return);

// The editor of the grid's cell still open (a refused cell stays open with
// its text), nullptr when none is.
QLineEdit* openCellEditor(QTableWidget* grid);

} // namespace fixtures
