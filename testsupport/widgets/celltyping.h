#pragma once
// Typing into a cell of a window's grid as a person does: the cell made
// current, F2, what the cell held selected and typed over key by key, and
// Enter (or another key that ends the typing, such as Tab or Esc).
#include <Qt>

class QString;
class QTableWidget;

namespace fixtures {

// False when the cell opened no editor (it takes no typing).
bool typeInCell(QTableWidget* grid, int row, int column, const QString& text, Qt::Key end = Qt::Key_Return);

} // namespace fixtures
