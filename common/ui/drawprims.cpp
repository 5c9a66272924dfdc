/*
 * Turns rectangles with exclusive right and bottom edges, and texts placed by their top-left
 * corner, into QPainter calls, and converts the program's colours and font to Qt's.
 */
#include "common/ui/drawprims.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"

#include <QFontMetrics>
#include <QPainter>

namespace drawprims {

QColor winColor(int value)
{
    return wincolor::toQColor(quint32(value));
}

QFont arialCeFont(const QFont& base)
{
    QFont font = base;
    font.setFamily(fonts::family(QStringLiteral("Arial CE")));
    return font;
}

void textOut(QPainter* p, int x, int y, const QString& text)
{
    // drawText takes the baseline, so the ascent is added to the top.
    p->drawText(x, y + p->fontMetrics().ascent(), text);
}

void fillLTRB(QPainter* p, int left, int top, int right, int bottom, const QColor& colour)
{
    if (right > left && bottom > top)
        p->fillRect(left, top, right - left, bottom - top, colour);
}

void frameLTRB(QPainter* p, int left, int top, int right, int bottom, const QColor& colour)
{
    if (right <= left || bottom <= top)
        return;
    p->save();
    p->setPen(colour);
    p->setBrush(Qt::NoBrush);
    // The outline reaches one pixel past the given size: for 0, 0, 10, 10 a size of 9 covers
    // pixels 0 to 9.
    p->drawRect(left, top, right - left - 1, bottom - top - 1);
    p->restore();
}

void rectangleLTRB(QPainter* p, int left, int top, int right, int bottom, const QColor& pen,
                   const QColor& brush)
{
    // The fill comes first; afterwards it would cover the outline.
    fillLTRB(p, left, top, right, bottom, brush);
    frameLTRB(p, left, top, right, bottom, pen);
}

} // namespace drawprims
