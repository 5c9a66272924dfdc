/*
 * Paints the cells of the two heat grids in a fixed order: background, shades, text, then the
 * selection lines, because each layer covers the one before. Both painters take the refused mark
 * and the display text from the model and let heatcells add units and currency, so nothing here
 * writes back to a cell. The unit and the currency are plain fields that have to be set before
 * painting.
 */
#include "ypx/meters/heatgriddelegates.h"

#include "common/ui/ownerdraw.h"
#include "ypx/meters/heatcelltext.h"
#include "ypx/meters/heatpricerows.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/meterlook.h"

#include <QPainter>

namespace {
enum Align { kLeft = 0, kRight = 1, kCentre = 2 };

// The cost column's own shade (RGB 221, 218, 224).
QColor costShade() { return QColor(221, 218, 224); }
} // namespace

void THeatPeriodDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    // Only the days and the consumption are ever painted as selected; the row number and the
    // computed cost keep their own shades.
    const bool selected = meterlook::isSelected(option) && index.column() >= 1 && index.column() <= 3;
    const bool refused = index.data(TMeterGrid::kRefusedRole).toBool();
    const QString text = index.data(Qt::DisplayRole).toString();
    p->save();
    p->setFont(option.font);
    meterlook::paintBackground(p, r, selected, refused);
    p->setPen(Qt::black);
    const QRect right = r.adjusted(0, 0, -3, 0);
    switch (index.column()) {
    case 0:
        // One pixel is left free at the bottom, so what paintBackground drew there stays visible
        // between the rows.
        p->fillRect(r.adjusted(0, 0, 0, -1), meterlook::grey());
        TOwnerDraw::WriteText(p, heatcells::rowNumber(index.row()), r, kCentre);
        break;
    case 3:
        TOwnerDraw::WriteText(p, heatcells::consumptionText(text, ukMJ), right, kRight);
        break;
    case 4:
        // The shade would hide the background of a refused cell. A selected state needs no test,
        // as column 4 never has one.
        if (!refused)
            p->fillRect(r.adjusted(0, 0, 0, -1), costShade());
        // computed by the program, of either sign (a period of no consumption costs minus the price)
        TOwnerDraw::WriteText(p, heatcells::moneyText(text, currency, numinput::anyAmount()), right, kRight);
        break;
    default:
        TOwnerDraw::WriteText(p, text, right, kRight);
        break;
    }
    if (selected)
        meterlook::paintSelectionFrame(p, r);
    p->restore();
}

void THeatPriceDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool selected = meterlook::isSelected(option);
    const bool refused = index.data(TMeterGrid::kRefusedRole).toBool();
    const QString text = index.data(Qt::DisplayRole).toString();
    const int column = index.column();
    const int last = index.model()->columnCount() - 1;
    p->save();
    p->setFont(option.font);
    meterlook::paintBackground(p, r, selected, refused);
    // The grey goes only on plain cells, since it would cover the background that marks a selected
    // or refused one.
    if (!selected && !refused && (column == 0 || column == last))
        p->fillRect(r.adjusted(0, 0, 0, -1), meterlook::grey());
    p->setPen(Qt::black);
    switch (column) {
    case 0:
        TOwnerDraw::WriteText(p, heatcells::rowNumber(index.row()), r, kCentre);
        break;
    case 3:
        TOwnerDraw::WriteText(p, heatcells::moneyText(text, currency, heatprices::kPrice), r.adjusted(0, 0, -3, 0),
                              kRight);
        break;
    case 4:
        TOwnerDraw::WriteText(p, text, r, kCentre);
        break;
    default:
        TOwnerDraw::WriteText(p, text, r.adjusted(0, 0, -3, 0), kRight);
        break;
    }
    if (selected) {
        // The selected row is one band: dark-red lines along its top and
        // bottom, closed at its two ends.
        p->setPen(meterlook::darkRed());
        p->drawLine(r.topLeft(), r.topRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        // Each cell paints only its own piece of the band, so the left end belongs to column 0 and
        // the right end to the last column.
        if (column == 0)
            p->drawLine(r.topLeft(), r.bottomLeft());
        if (column == last)
            p->drawLine(r.topRight(), r.bottomRight());
    }
    p->restore();
}
