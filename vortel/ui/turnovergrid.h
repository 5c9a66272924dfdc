#pragma once
// The painting of the turnovers and the orders grid: a grey header row, the row number in
// a grey first column, up to three lines per cell (the third on a band), the
// amount right-aligned, a cancelled turnover's first line in red, and the
// selected row framed.
#include <QStyledItemDelegate>

class QPainter;

namespace vortel {

// Draws a text into a rectangle: align 0 left, 1 right, 2 centred; always
// centred vertically. Texts from the bank are drawn as they are (no markup).
void DrawCellText(const QRect& rect, QPainter* canvas, const QString& text, int align);

// Paints the background every bank grid's cell shares: the selected row tinted
// with a line along its top, a thin line at every row's foot. Returns the cell
// without that foot line, for the bands drawn over it.
QRect PaintCellBackground(QPainter* p, const QRect& r, bool selected);

class TTurnoverGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace vortel
