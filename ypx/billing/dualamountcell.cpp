/*
 * Draws an amount cell as one line or, with two currencies, as two. draw() splits the cell with
 * lines(), converts with otherText() and passes both texts to drawFitted(), which shrinks the font
 * to the width.
 */
#include "ypx/billing/dualamountcell.h"

#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"
#include "common/ui/ownerdraw.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace dualamount {

QString otherText(double value, const TCurrency& currency)
{
    // At 30.126, 100 € reads 3012.60 Sk. The rate must be above zero, which draw() checks first.
    return currency.mainIsEuro
               ? numfmt::formatFloat(QStringLiteral("0.00 "), value * currency.rate) + QStringLiteral("Sk")
               : numfmt::formatFloat(QStringLiteral("0.00 "), value / currency.rate) + QStringLiteral("€");
}

TLines lines(const QRect& cell, int defaultRowHeight)
{
    // A cell 40 high with default row height 20 gives an amount line of 16 and a second line of
    // 23, with the last pixel row left free.
    const int amountHeight = std::min(cell.height(), defaultRowHeight - 4);
    const QRect amount(cell.left(), cell.top(), cell.width(), amountHeight);
    // The grid's line along the cell's bottom stays clear.
    const QRect other(cell.left(), amount.bottom() + 1, cell.width(), std::max(0, cell.bottom() - amount.bottom() - 1));
    return {amount, other};
}

void drawFitted(QPainter* painter, const QString& text, const QRect& rect, int alignment)
{
    if (text.isEmpty())
        return;
    painter->save();
    QFont font = painter->font();
    // A font set in points reports no pixel size, so its height is the starting size.
    const int designed = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    for (int size = designed; size > 6 && QFontMetrics(font).horizontalAdvance(text) > rect.width(); --size)
        font.setPixelSize(size - 1);
    painter->setFont(font);
    TOwnerDraw::WriteText(painter, text, rect, alignment);
    painter->restore();
}

void draw(QPainter* painter, const QRect& cell, const QString& amountText, double value, const TCurrency& currency,
          int defaultRowHeight)
{
    if (!currency.dual || !(currency.rate > 0.0)) {
        drawFitted(painter, amountText, cell);
        return;
    }
    const TLines two = lines(cell, defaultRowHeight);
    drawFitted(painter, amountText, two.amount);
    // Under 6 pixels the second line is left out.
    if (two.other.height() < 6)
        return;
    painter->save();
    QFont small = painter->font();
    small.setBold(false);
    // The font's cell height, not its nominal size, is what must fit.
    small.setPixelSize(two.other.height());
    while (small.pixelSize() > 6 && QFontMetrics(small).height() > two.other.height())
        small.setPixelSize(small.pixelSize() - 1);
    painter->setFont(small);
    painter->setPen(wincolor::toQColor(0x616161));
    drawFitted(painter, otherText(value, currency), two.other);
    painter->restore();
}

} // namespace dualamount
