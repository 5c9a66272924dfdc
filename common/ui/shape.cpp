/*
 * Paints a widget as a filled, outlined rectangle and asks for a repaint only when a colour really
 * changes.
 */
#include "common/ui/shape.h"

#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::setBrushColor(const QColor& color)
{
    if (brush_ == color)
        return;
    brush_ = color;
    update();
}

void TShape::setPenColor(const QColor& color)
{
    if (pen_ == color)
        return;
    pen_ = color;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), brush_);
    painter.setPen(pen_);
    // drawRect's outline reaches one pixel past the given size, so the full rectangle would lose
    // its right and bottom edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
