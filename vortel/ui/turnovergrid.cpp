/*
 * Paints the turnover grid's cells and provides the text and background helpers for bank grids.
 * The delegate lays the background first, then the grey fills and the text, and last the sides of
 * the selection frame, since later fills would cover them. A '#' in a cell's text parts its lines,
 * and the row and column choose their place, weight and colour.
 */
#include "vortel/ui/turnovergrid.h"

#include "vortel/windowrequests.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"

#include <QPainter>

namespace vortel {

namespace {

QColor win(quint32 value)
{
    return wincolor::toQColor(value);
}

// The rectangle of one of the cell's thirds (0, 1, 2), the last to the bottom.
QRect third(const QRect& r, int i)
{
    // Integer division leaves up to two pixels over, which go to the last third: a height of 44
    // gives 14, 14 and 16. QRect's bottom is inclusive, hence the minus one.
    const int h = r.height() / 3;
    const int top = r.top() + i * h;
    const int bottom = i == 2 ? r.bottom() : top + h - 1;
    return QRect(QPoint(r.left(), top), QPoint(r.right(), bottom));
}

} // namespace

void DrawCellText(const QRect& rect, QPainter* canvas, const QString& text, int align)
{
    // The width is measured in the painter's current font, so the caller must set the font before
    // calling. Nothing is shortened here: a right-aligned text of 70 in a rectangle of 50 starts
    // 20 pixels left of it, and only the caller's clip cuts it.
    const QFontMetrics m = canvas->fontMetrics();
    const int width = m.horizontalAdvance(text);
    int x = rect.left();
    if (align == 1)
        x += rect.width() - width;
    else if (align == 2)
        x += (rect.width() - width) / 2;
    const int y = rect.top() + (rect.height() - m.height()) / 2;
    // drawText at a point takes the baseline, so the ascent is added to the top of the line.
    canvas->drawText(QPoint(x, y + m.ascent()), text);
}

// Leaves the pen in the line's colour, so the caller must set its own before drawing text. The
// sides of a selected row are left out, because only the caller knows which columns end the frame.
QRect PaintCellBackground(QPainter* p, const QRect& r, bool selected)
{
    if (selected) {
        p->fillRect(r, win(0xDDE9FF));
        p->setPen(win(0x000082));
        p->drawLine(r.topLeft(), r.topRight());
    } else {
        p->fillRect(r, Qt::white);
        p->setPen(win(0xEEEAEC));
    }
    p->drawLine(r.bottomLeft(), r.bottomRight());
    return r.adjusted(0, 0, 0, -1);
}

void TTurnoverGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int row = index.row();
    const int column = index.column();
    // Row 0 is the header, held as an ordinary row; it is never painted as selected.
    const bool selected = row > 0 && (option.state & QStyle::State_Selected);
    const QString text = index.data().toString();
    p->save();
    p->setClipRect(r);
    QFont font = fonts::font(QStringLiteral("Arial CE"), 11);
    p->setFont(font);

    const QRect band = PaintCellBackground(p, r, selected);

    // The painter keeps its own copy of the font, so each change has to be set again.
    auto setBold = [p, &font](bool bold) {
        font.setBold(bold);
        p->setFont(font);
    };
    p->setPen(Qt::black);
    if (row == 0) {
        setBold(true);
        p->fillRect(band, win(0xD1D1D1));
    }
    // The header's first cell does not come here; it is drawn with the left-aligned texts below.
    if (row > 0 && column == 0) {
        p->fillRect(band, win(0xD1D1D1));
        DrawCellText(r, p, text, 2);
    } else if (column == 2) {
        const QRect inner = r.adjusted(0, 0, -3, 0);
        const auto [first, rest] = SplitCellText(text);
        if (text.contains(QLatin1Char('#'))) {
            DrawCellText(QRect(inner.left(), inner.top(), inner.width(), inner.height() / 2), p, first, 1);
            DrawCellText(QRect(inner.left(), inner.top() + inner.height() / 2, inner.width(), inner.height() / 2), p,
                         rest, 1);
        } else {
            DrawCellText(inner, p, text, 1);
        }
    } else {
        const QRect inner = r.adjusted(3, 0, 0, 0);
        if (!text.contains(QLatin1Char('#'))) {
            DrawCellText(inner, p, text, 0);
        } else {
            const auto [line1, rest] = SplitCellText(text);
            // The second split works on what the first left over, so "a#b#c" gives the three lines
            // a, b and c.
            const auto [line2, line3] = SplitCellText(rest);
            if (row == 0) {
                DrawCellText(third(inner, 0), p, line1, 0);
                DrawCellText(third(inner, 1), p, line2, 0);
                DrawCellText(third(inner, 2), p, line3, 0);
            } else {
                setBold(true);
                p->setPen(line1.contains(QLatin1String("STORNO")) ? win(0x003CB7) : QColor(Qt::black));
                DrawCellText(third(inner, 0), p, line1, 0);
                setBold(column == 1);
                p->setPen(Qt::black);
                DrawCellText(third(inner, 1), p, line2, 0);
                // The fill is measured on the band, not on the inner rectangle, so it covers the
                // left margin too and spares the foot line. In a cell 42 high the band is 41, so
                // the fill starts at 26 and the third line's rectangle at 28.
                const QRect lower = third(band, 2);
                p->fillRect(QRect(QPoint(lower.left(), lower.top()), QPoint(lower.right(), band.bottom())),
                            selected ? win(0xC4E1FF) : win(0xF5F5F5));
                const bool marked = column == 1 || column == 3;
                setBold(marked);
                p->setPen(marked ? win(0x003CB7) : QColor(Qt::black));
                DrawCellText(third(inner, 2), p, line3, 0);
            }
        }
    }
    // The frame's left side stands at column 1, which leaves the row number outside it.
    if (selected) {
        p->setPen(win(0x000082));
        if (column == 1)
            p->drawLine(QPoint(r.left(), r.top()), QPoint(r.left(), r.bottom() - 1));
        if (column == index.model()->columnCount() - 1)
            p->drawLine(QPoint(r.right(), r.top()), QPoint(r.right(), r.bottom() - 1));
    }
    p->restore();
}

} // namespace vortel
