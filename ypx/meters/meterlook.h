#pragma once
// The one look of the meter windows' grids and lists: a selected cell is
// peach framed in dark red, other cells off-white with a light line along
// their bottom, label-like columns and heading rows grey, negative values on
// a warning colour, and cells refused by storing light red.
#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QStyleOptionViewItem;

namespace meterlook {

QColor highlight();     // RGB(255, 233, 221)
QColor darkRed();       // RGB(130, 0, 0)
QColor cell();          // RGB(253, 253, 247)
QColor bottomLine();    // RGB(236, 234, 238)
QColor grey();          // RGB(209, 209, 209)
QColor warning();       // RGB(253, 200, 187): a negative value
QColor refused();       // a cell storing refused
QColor boxGrey();       // RGB(245, 245, 245)

bool isSelected(const QStyleOptionViewItem& option);

// The cell's fill: selected, refused or plain, with the plain cell's bottom
// line.
void paintBackground(QPainter* p, const QRect& rect, bool selected, bool refused);
// The dark-red frame of a selected cell.
void paintSelectionFrame(QPainter* p, const QRect& rect);
// A cell of a selected row: dark-red lines along its top and bottom, and
// along its left or right edge when it is the row's first or last cell.
void paintRowSelection(QPainter* p, const QRect& rect, bool firstCell, bool lastCell);

// A meter state as the grids show it: "##0.0000", " !!!" behind a negative
// one, "-" for an empty cell, the text itself when it is no number.
QString stateText(const QString& cell, bool* negative = nullptr);
// The word of a reading kind code: "Výmena::S", "Odpis stavu", "Výmena::K";
// empty for any other text.
QString kindWord(const QString& code);

} // namespace meterlook
