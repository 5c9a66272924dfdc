/*
 * Turns canvas calls into QPainter calls. A drawing call first hands the painter the font, pen or
 * brush it needs, unless the painter already holds the same one, so the remembered copies stay
 * right only while nothing else changes those settings on the painter. Replaying a page sets each
 * operation's own settings on the canvas given and then draws it, in recorded order.
 */
#include "printout/paintercanvas.h"

#include "printout/fontmetrics.h"
#include "printout/recordingcanvas.h"

#include <QPainter>

TPainterCanvas::TPainterCanvas(QPainter& painter, int dpiX, int dpiY)
    : painter_(painter), dpiX_(dpiX), dpiY_(dpiY)
{
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void TPainterCanvas::applyFont()
{
    // The flag counts besides the comparison: before the first call the remembered font is only a
    // default value, which could equal the wanted font while the painter holds another.
    if (fontSet_ && paintedFont_ == font_)
        return;
    painter_.setFont(printfonts::cachedFont(font_));
    ascent_ = printfonts::metrics(font_).ascent();
    paintedFont_ = font_;
    fontSet_ = true;
}

void TPainterCanvas::applyPen()
{
    if (penSet_ && paintedPen_ == pen_)
        return;
    QPen pen(pen_.color);
    // Qt takes a pen of width 0 as cosmetic, one pixel wide at any scale; at least 1 keeps lines
    // scaling with the page.
    pen.setWidth(std::max(1, pen_.width));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    paintedPen_ = pen_;
    penSet_ = true;
}

void TPainterCanvas::applyBrush()
{
    if (brushSet_ && paintedBrush_ == brush_)
        return;
    painter_.setBrush(brush_.clear ? QBrush(Qt::NoBrush) : QBrush(brush_.color));
    paintedBrush_ = brush_;
    brushSet_ = true;
}

void TPainterCanvas::textOut(int x, int y, const QString& text)
{
    applyFont();
    applyPen();
    if (font_.escapement == 0) {
        painter_.drawText(QPoint(x, y + ascent_), text);
        return;
    }
    // Font and pen are set before the save, so the restore leaves them as remembered. Escapement
    // counts tenths of a degree counterclockwise and Qt turns clockwise: 900 becomes a turn of
    // -90, and the text runs upwards from (x, y).
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(-font_.escapement / 10.0);
    painter_.drawText(QPoint(0, ascent_), text);
    painter_.restore();
}

void TPainterCanvas::line(int x1, int y1, int x2, int y2)
{
    applyPen();
    painter_.drawLine(x1, y1, x2, y2);
}

void TPainterCanvas::rectangle(int left, int top, int right, int bottom)
{
    applyPen();
    applyBrush();
    if (!brush_.clear)
        painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), brush_.color);
    // The border covers the pixels from left to right - 1, as on a Windows
    // canvas (Qt's outline of a QRect reaches one pixel past its width).
    painter_.setBrush(Qt::NoBrush);
    // With left 10 and right 20 the QRect spans 10 to 18, and a one-pixel outline ends at 19, the
    // last pixel the fill covers.
    painter_.drawRect(QRect(QPoint(left, top), QPoint(right - 2, bottom - 2)));
    // The painter now holds no brush, whatever paintedBrush_ says, so the next rectangle must set
    // its own again.
    brushSet_ = false;
}

void TPainterCanvas::fillRect(int left, int top, int right, int bottom, const QColor& color)
{
    painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), color);
}

void replayPage(const TRecordedPage& page, TCanvas& canvas)
{
    for (const TRecordedOp& op : page.ops) {
        switch (op.kind) {
        case TRecordedOp::Text:
            if (!(canvas.font() == op.font))
                canvas.setFont(op.font);
            if (!(canvas.pen() == op.pen))
                canvas.setPen(op.pen);
            canvas.textOut(op.x, op.y, op.text);
            break;
        case TRecordedOp::Line:
            canvas.setPen(op.pen);
            canvas.line(op.x, op.y, op.x2, op.y2);
            break;
        case TRecordedOp::Rectangle:
            canvas.setPen(op.pen);
            canvas.setBrush(op.brush);
            canvas.rectangle(op.x, op.y, op.x2, op.y2);
            break;
        case TRecordedOp::Fill:
            canvas.fillRect(op.x, op.y, op.x2, op.y2, op.brush.color);
            break;
        }
    }
}
