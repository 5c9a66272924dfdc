/*
 * Draws a cell of the bulk readings grids in layers: the background first, then a fill that
 * depends on the column, the text, and the selection frame last. The serial column of the same row
 * decides the grey fill of both the serial and the value cell. Typed values are not handled in the
 * painting; the constructor gives the value column its limits and the base delegate reads the
 * input.
 */
#include "ypx/meters/bulkgriddelegate.h"

#include "common/text/numfmt.h"
#include "common/ui/ownerdraw.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/bulkreadings.h"
#include "ypx/meters/meterlook.h"
#include "ypx/meters/meterstate.h"

#include <QPainter>

namespace {
enum Align { kLeft = 0, kRight = 1, kCentre = 2 };

// A blank gives a dash and "12.5" gives "12,5000"; a text that does not parse is returned as it
// stands, so it stays visible.
QString valueText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("-");
    const auto value = numfmt::parse(text); // outside the reader: drawn only; the cell's delegate reads what is typed
    return value ? numfmt::formatFloat(QStringLiteral("##0.0000"), *value) : text;
}
} // namespace

TBulkGridDelegate::TBulkGridDelegate(QObject* parent) : TNumberCellDelegate(parent)
{
    setNumberColumn(bulkreadings::kValue, {QStringLiteral("Stav merača"), meterstate::kBulkLimits, {}});
}

void TBulkGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool selected = meterlook::isSelected(option);
    const bool refused = index.data(TMeterGrid::kRefusedRole).toBool();
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool hasSerial = !index.siblingAtColumn(2).data(Qt::DisplayRole).toString().isEmpty();
    p->save();
    p->setFont(option.font);
    meterlook::paintBackground(p, r, selected, refused);
    p->setPen(Qt::black);
    switch (index.column()) {
    case 0:
        // Filled whatever the selection or refusal, so only the frame marks a selected number
        // cell.
        p->fillRect(r.adjusted(1, 0, 0, -1), meterlook::grey());
        if (!text.isEmpty())
            TOwnerDraw::WriteText(p, text + QLatin1Char('.'), r, kCentre);
        break;
    case 1: {
        if (!text.isEmpty()) {
            const bool living = index.data(kTenureRole).toBool();
            p->fillRect(QRect(r.left(), r.top(), 5, r.height()), living ? QColor(0xAE, 0xFF, 0xBC)
                                                                        : QColor(0xFD, 0xC8, 0xBB));
        }
        // The text starts 6 pixels in, clear of the 5 pixel bar.
        TOwnerDraw::WriteText(p, text, r.adjusted(6, 0, 0, 0), kLeft);
        break;
    }
    case 2:
        if (hasSerial && !selected)
            p->fillRect(r.adjusted(0, 0, 0, -1), meterlook::grey());
        TOwnerDraw::WriteText(p, text, r.adjusted(0, 0, -5, 0), kRight);
        break;
    default:
        // A selected or refused cell is left out because the grey would cover the background that
        // shows its state.
        if (!hasSerial && !selected && !refused)
            p->fillRect(r.adjusted(0, 0, 0, -1), meterlook::grey());
        TOwnerDraw::WriteText(p, valueText(text), r.adjusted(0, 0, -5, 0), kRight);
        break;
    }
    if (selected)
        meterlook::paintSelectionFrame(p, r);
    p->restore();
}
