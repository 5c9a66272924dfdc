#pragma once
// What the main window's source files share: the window's trace name and
// grid-cell access.
#include <QString>

class QTableWidget;
class QTableWidgetItem;

namespace mainform {

extern const QString kOwner;

// The grid's item at row and column, made when it does not exist yet.
QTableWidgetItem* cell(QTableWidget* grid, int row, int column);

} // namespace mainform
