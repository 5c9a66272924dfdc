#pragma once
// What the main window's source files share: the window's trace name,
// the commands that stay disabled and grid-cell access.
#include <QString>
#include <QStringList>

class QTableWidget;
class QTableWidgetItem;

namespace mainform {

extern const QString kOwner;

// Commands whose windows are not built yet: they stay disabled whatever the
// owner card enables.
bool isPending(const QString& name);
QStringList pendingCommands();
// The grid's item at row and column, made when it does not exist yet.
QTableWidgetItem* cell(QTableWidget* grid, int row, int column);

} // namespace mainform
