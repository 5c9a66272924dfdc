/*
 * Paints the cells of the two water detail grids straight from the display texts, without the
 * style's own item drawing. Both delegates first call rowBackground and then write the text over
 * it. The consumption delegate also looks at sibling cells: column 1 tells a heading row, and
 * column 3 decides whether the unit price is shown. Capitals and currency are added in the
 * drawing, so the grid keeps the bare texts.
 */
#include "ypx/meters/waterdetaildelegates.h"

#include "common/ui/ownerdraw.h"
#include "ypx/meters/billingcelltext.h"
#include "ypx/meters/meterlook.h"
#include "ypx/meters/waterdetailrows.h"

#include <QPainter>

namespace {
enum Align { kLeft = 0, kRight = 1 };

// A selected row gets the highlight and a frame that is told which cells are the first and the
// last of the row. Other cells get the plain colour and a line one pixel high; QRect::bottom() is
// still inside the cell, so the line does not run into the next row.
void rowBackground(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index, const QColor& plain)
{
    const QRect r = option.rect;
    if (meterlook::isSelected(option)) {
        p->fillRect(r, meterlook::highlight());
        meterlook::paintRowSelection(p, r, index.column() == 0,
                                     index.column() == index.model()->columnCount() - 1);
        return;
    }
    p->fillRect(r, plain);
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), meterlook::bottomLine());
}
} // namespace

void TMeterListDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    p->save();
    p->setFont(option.font);
    rowBackground(p, option, index, meterlook::boxGrey());
    p->setPen(Qt::black);
    const QString text = index.data(Qt::DisplayRole).toString();
    TOwnerDraw::WriteText(p, index.column() == 0 ? text.toUpper() : text, option.rect.adjusted(3, 0, 0, 0), kLeft);
    p->restore();
}

TConsumptionDelegate::TConsumptionDelegate(std::function<QString()> currency, QObject* parent)
    : QStyledItemDelegate(parent), currency_(std::move(currency))
{
}

void TConsumptionDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    // The mark stands in column 1 whichever cell is being painted, so it is read from the sibling.
    const bool heading = index.siblingAtColumn(1).data(Qt::DisplayRole).toString() == waterdetail::kHeading;
    const QString text = index.data(Qt::DisplayRole).toString();
    p->save();
    p->setFont(option.font);
    rowBackground(p, option, index, heading ? meterlook::grey() : meterlook::boxGrey());
    p->setPen(Qt::black);
    // Only column 0 carries the medium's name; the other cells of a heading keep just the
    // background, so the mark itself is not drawn.
    if (heading) {
        if (index.column() == 0) {
            QFont bold = option.font;
            bold.setBold(true);
            p->setFont(bold);
            TOwnerDraw::WriteText(p, text, r.adjusted(3, 0, 0, 0), kLeft);
        }
        p->restore();
        return;
    }
    // A price without a consumption beside it is left out, and the blank filler row draws no
    // numbers.
    const bool hasConsumption = !index.siblingAtColumn(3).data(Qt::DisplayRole).toString().isEmpty();
    switch (index.column()) {
    case 0:
        TOwnerDraw::WriteText(p, text.toUpper(), r.adjusted(3, 0, 0, 0), kLeft);
        break;
    case 1:
        TOwnerDraw::WriteText(p, text, r.adjusted(3, 0, 0, 0), kLeft);
        break;
    case 2:
        if (hasConsumption && !text.isEmpty())
            TOwnerDraw::WriteText(p, billingcells::money(text, currency_()), r.adjusted(0, 0, -2, 0), kRight);
        break;
    case 3:
        if (!text.isEmpty())
            TOwnerDraw::WriteText(p, billingcells::consumption(text), r.adjusted(0, 0, -2, 0), kRight);
        break;
    // Column 4, the cost.
    default:
        if (!text.isEmpty())
            TOwnerDraw::WriteText(p, billingcells::money(text, currency_()), r.adjusted(0, 0, -3, 0), kRight);
        break;
    }
    p->restore();
}
