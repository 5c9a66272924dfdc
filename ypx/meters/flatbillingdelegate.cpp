/*
 * Paints the cells of a flat's billing grid, choosing the look by the kind of row. The kind is
 * read from the marker text in column 1 of the same row, so that column must be filled for heading
 * and text rows. Such rows draw one title from column 0, while ordinary rows format each column in
 * its own way. The background goes first, then the text, and the selection frame last, on top of
 * both.
 */
#include "ypx/meters/flatbillingdelegate.h"

#include "common/platform/fonts.h"
#include "common/ui/ownerdraw.h"
#include "ypx/calc/mjdraw.h"
#include "ypx/meters/billingcelltext.h"
#include "ypx/meters/flatbillingrows.h"
#include "ypx/meters/meterlook.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
enum Align { kLeft = 0, kRight = 1 };
// The unit code of cubic metres.
constexpr int kCubicMetres = 4;
} // namespace

// The currency is held as a function and asked for at each painting, so a change shows at the next
// repaint.
TFlatBillingDelegate::TFlatBillingDelegate(std::function<QString()> currency, QObject* parent)
    : QStyledItemDelegate(parent), currency_(std::move(currency))
{
}

void TFlatBillingDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const QString marker = index.siblingAtColumn(1).data(Qt::DisplayRole).toString();
    const bool heading = marker == flatbilling::kHeading;
    const bool textRow = marker == flatbilling::kText;
    const bool selected = meterlook::isSelected(option);
    const int column = index.column();
    const int lastColumn = index.model()->columnCount() - 1;
    p->save();
    p->setFont(option.font);
    if (selected)
        p->fillRect(r, meterlook::highlight());
    else if (heading)
        p->fillRect(r, meterlook::grey());
    if (!selected && !heading)
        meterlook::paintBackground(p, r, false, false);
    // QRect::bottom() is the last row of pixels inside the cell (top 20, height 18 gives 37), so
    // the line is not painted over by the row below.
    if (!selected && heading)
        p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), meterlook::bottomLine());

    if (heading || textRow) {
        // The title spans the row (the grid joins its cells); it is written
        // from the first cell.
        if (column == 0) {
            QFont font = option.font;
            if (textRow)
                font.setFamily(fonts::family(QStringLiteral("Arial CE")));
            font.setBold(true);
            p->setFont(font);
            p->setPen(textRow ? QColor(123, 0, 0) : QColor(Qt::black));
            TOwnerDraw::WriteText(p, index.data(Qt::DisplayRole).toString(), r.adjusted(5, 0, 0, 0), kLeft);
        }
    } else {
        p->setPen(Qt::black);
        const QString text = index.data(Qt::DisplayRole).toString();
        switch (column) {
        case 0:
            TOwnerDraw::WriteText(p, text.toUpper(), r.adjusted(10, 0, 0, 0), kLeft);
            break;
        case 1: {
            if (!index.siblingAtColumn(0).data(Qt::DisplayRole).toString().isEmpty()) {
                QFont font = option.font;
                font.setFamily(fonts::family(QStringLiteral("Arial CE")));
                p->setFont(font);
            }
            // A left position of -1 only measures the unit. It is then centred, at least 2 pixels
            // in: a cell 60 wide and a unit 20 wide give an offset of 20. The font has to be set
            // before measuring.
            const int width = DrawMJText(kCubicMetres, -1, 0, p);
            const int height = QFontMetrics(p->font()).height();
            DrawMJText(kCubicMetres, r.left() + std::max(2, (r.width() - width) / 2), r.top() + (r.height() - height) / 2,
                       p);
            break;
        }
        case 2:
            // Empty amounts stay blank and are not passed on for formatting.
            if (!text.isEmpty())
                TOwnerDraw::WriteText(p, billingcells::money(text, currency_()), r.adjusted(0, 0, -2, 0), kRight);
            break;
        case 3:
            if (!text.isEmpty())
                TOwnerDraw::WriteText(p, billingcells::consumption(text), r.adjusted(0, 0, -2, 0), kRight);
            break;
        case 4:
            if (!text.isEmpty())
                TOwnerDraw::WriteText(p, billingcells::money(text, currency_()), r.adjusted(0, 0, -5, 0), kRight);
            break;
        default:
            break;
        }
    }
    // Heading and text rows close the frame at their first cell, because that cell spans the row.
    if (selected)
        meterlook::paintRowSelection(p, r, column == 0, column == lastColumn || heading || textRow);
    p->restore();
}
