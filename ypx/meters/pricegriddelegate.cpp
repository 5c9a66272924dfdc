/*
 * Paints one cell of the price grid at a time, choosing alignment, weight and text form by column.
 * The background comes first, then the text, and the selection frame last so that it lies on top.
 * Painter changes are enclosed in save and restore, so they do not leak into the next cell.
 */
#include "ypx/meters/pricegriddelegate.h"

#include "common/text/numfmt.h"
#include "common/ui/ownerdraw.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/meterlook.h"

#include <QPainter>

namespace {
enum Align { kLeft = 0, kRight = 1, kCentre = 2 };

QString amountText(const QString& text)
{
    // Empty text gets a dash and text that does not parse is returned unchanged, so 2.5 is drawn
    // with two decimals while a typing error stays visible.
    if (text.trimmed().isEmpty())
        return QStringLiteral("-");
    // outside the reader: drawn only; storing reads the cell through the reader
    const auto value = numfmt::parse(text);
    return value ? numfmt::formatFloat(QStringLiteral("0.00"), *value) : text;
}
} // namespace

void TPriceGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int column = index.column();
    const bool selected = meterlook::isSelected(option);
    const bool refused = index.data(TMeterGrid::kRefusedRole).toBool();
    const QString text = index.data(Qt::DisplayRole).toString();
    p->save();
    // A copy of the font, so that setting bold affects this cell only.
    QFont font = option.font;
    meterlook::paintBackground(p, r, selected, refused);
    // Grey is left out for selected and refused cells because it would cover their background. The
    // fill stops one pixel short of the bottom edge.
    if (!selected && !refused && (column == 0 || column == 3 || column == 7))
        p->fillRect(r.adjusted(0, 0, 0, -1), meterlook::grey());
    p->setPen(Qt::black);
    switch (column) {
    case 0:
        font.setBold(true);
        p->setFont(font);
        TOwnerDraw::WriteText(p, QString::number(index.row() + 1) + QLatin1Char('.'), r, kCentre);
        break;
    case 1:
    case 2:
        p->setFont(font);
        // The right edge is moved in by 3 pixels to keep the text off the cell border.
        TOwnerDraw::WriteText(p, text, r.adjusted(0, 0, -3, 0), kRight);
        break;
    case 3:
        font.setBold(true);
        p->setFont(font);
        TOwnerDraw::WriteText(p, text.toUpper(), r, kCentre);
        break;
    case 4:
    case 5:
        p->setFont(font);
        TOwnerDraw::WriteText(p, amountText(text), r.adjusted(0, 0, -3, 0), kRight);
        break;
    case 6:
        p->setFont(font);
        TOwnerDraw::WriteText(p, text.toUpper(), r.adjusted(0, 0, -3, 0), kRight);
        break;
    default:
        p->setFont(font);
        TOwnerDraw::WriteText(p, text.toUpper(), r, kCentre);
        break;
    }
    // The first and last columns are flagged so that the row's selection can be closed at both
    // ends.
    if (selected)
        meterlook::paintRowSelection(p, r, column == 0, column == index.model()->columnCount() - 1);
    p->restore();
}
