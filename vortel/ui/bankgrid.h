#pragma once
// The grids the banking pages list turnovers, orders and payments in: no
// headers of their own (the first row holds the captions and cannot be
// marked), whole rows marked one at a time, nothing edited in place. Each
// page sets its own painting, widths and rows.
#include <QStringList>

class QSize;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace vortel {

// A grid named `name` of `rows` rows (the caption row included) of
// `rowHeight` pixels, one column per caption.
QTableWidget* bankGrid(QWidget* parent, const char* name, const QStringList& captions, int rows, int rowHeight,
                       const QSize& minimumSize);

// A cell that shows `text`; one that is not `markable` is never part of a
// marked row.
QTableWidgetItem* gridCell(const QString& text, bool markable = true);

} // namespace vortel
