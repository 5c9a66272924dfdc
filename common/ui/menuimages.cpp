/*
 * Paints small menu pictures with QPainter and hands them out as two lists. Each drawing function
 * starts from blank() and returns its own pixmap; the lists are built on the first call and then
 * shared, so that call must come after the application object exists, as QPixmap requires.
 */
#include "common/ui/menuimages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace menuimages {

namespace {

constexpr int kSize = 16;

QPixmap blank()
{
    QPixmap pm(kSize, kSize);
    // A new QPixmap has undefined content, so it is cleared before anything is drawn on it.
    pm.fill(Qt::transparent);
    return pm;
}

QPixmap check()
{
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 110, 40), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(3, 8.5);
    tick.lineTo(6.5, 12);
    tick.lineTo(13, 4);
    p.drawPath(tick);
    return pm;
}

QPixmap cross()
{
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 20, 20), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
    return pm;
}

QPixmap link()
{
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 70, 160), 2.0));
    p.setBrush(Qt::NoBrush);
    // The two rings span x 1.5 to 9.5 and 6.5 to 14.5, so they overlap by 3 pixels.
    p.drawRoundedRect(QRectF(1.5, 5.5, 8, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(6.5, 5.5, 8, 5), 2.5, 2.5);
    return pm;
}

QPixmap list()
{
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
        // The rows start at y 3, 7 and 11, each 2 pixels high with a gap of 2.
        const int y = 3 + row * 4;
        p.fillRect(2, y, 2, 2, QColor(130, 0, 0));
        p.fillRect(6, y, 8, 2, QColor(70, 70, 70));
    }
    return pm;
}

} // namespace

const TImageList& programImages()
{
    // The order must match ProgramImage, whose values are the indexes into this list.
    static const TImageList images{check(), cross()};
    return images;
}

const TImageList& editorImages()
{
    static const TImageList images{link(), list()};
    return images;
}

} // namespace menuimages
