/*
 * Paints the cells of the signing page's two grids. Both paint methods take the same path: save
 * the painter, clip to the cell, lay the shared background, draw the text through DrawCellText and
 * restore the painter. Neither keeps anything between calls; a cell's look follows from its
 * column, its text and its selected state.
 */
#include "vortel/ui/signinggrids.h"

#include "vortel/ui/turnovergrid.h"
#include "vortel/windowrequests.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"

#include <QPainter>

namespace vortel {

namespace {

// The cell's background: the selected row framed, the others white with a
// line under them.
void paintBackground(QPainter* p, const QRect& r, bool selected)
{
    if (selected) {
        // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height,
        // so it is shrunk by one; otherwise the clip would cut off the right and bottom edges.
        p->fillRect(r, wincolor::toQColor(0xDDE9FF));
        p->setPen(wincolor::toQColor(0x000082));
        p->drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        p->fillRect(r, Qt::white);
        p->setPen(wincolor::toQColor(0xEEEAEC));
        p->drawLine(r.bottomLeft(), r.bottomRight());
    }
    // Text is drawn with the pen, which still holds the line's colour here.
    p->setPen(Qt::black);
}

} // namespace

void TPaymentDataDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    p->save();
    p->setClipRect(r);
    paintBackground(p, r, option.state & QStyle::State_Selected);
    QFont font = fonts::font(QStringLiteral("Arial CE"), 11);
    const QString text = index.data().toString();
    if (index.column() == 0) {
        font.setBold(true);
        p->setFont(font);
        // The fill stops one pixel short so that the line at the cell's foot stays visible.
        p->fillRect(r.adjusted(0, 0, 0, -1), wincolor::toQColor(0xE0DADD));
        DrawCellText(r.adjusted(5, 0, 0, 0), p, text, 0);
    } else {
        p->setFont(font);
        DrawCellText(r.adjusted(5, 2, -2, -2), p, text, 0);
    }
    p->restore();
}

void TSignatureDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    p->save();
    p->setClipRect(r);
    paintBackground(p, r, option.state & QStyle::State_Selected);
    QFont font = fonts::font(QStringLiteral("Arial CE"), 11);
    const QString text = index.data().toString();
    const QRect inner = r.adjusted(3, 0, 0, 0);
    const auto [date, name] = SplitCellText(text);
    if (text.contains(QLatin1Char('#'))) {
        // The lower half takes the odd pixel: a height of 31 gives 15 and 16.
        const int half = inner.height() / 2;
        font.setBold(true);
        p->setFont(font);
        DrawCellText(QRect(inner.left(), inner.top(), inner.width(), half), p, date, 0);
        font.setBold(false);
        p->setFont(font);
        DrawCellText(QRect(inner.left(), inner.top() + half, inner.width(), inner.height() - half), p, name, 0);
    } else {
        p->setFont(font);
        DrawCellText(inner, p, text, 0);
    }
    p->restore();
}

} // namespace vortel
