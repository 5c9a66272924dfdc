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

class TTurnoverGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace vortel
