/*
 * Turns the model's cell texts into pictures one cell at a time: paint() reads the row's first
 * cell to tell group rows from item rows, fills the background, then parses the text and formats
 * it by its column. The selected row's frame is assembled from pieces: each cell draws its top and
 * bottom edges, column 0 adds the left one and column 7 the right one. Group rows do all their
 * writing during column 7's turn, so they depend on the earlier cells being painted first. Amounts
 * pass through drawAmount(), which hands the currency set by setCurrency() to the dual-amount
 * code.
 */
#include "ypx/billing/statdomudelegate.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"
#include "common/ui/ownerdraw.h"
#include "ypx/calc/mjdraw.h"

#include <QPainter>
#include <QTableView>

namespace {

const QColor kDarkRed = wincolor::toQColor(130);

bool number(const QString& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok); // outside the reader: drawn only; the program's own texts of the house statistics
    return ok;
}

} // namespace

QFont TStatDomuDelegate::cellFont()
{
    return fonts::font(QStringLiteral("Arial CE"), 13);
}

int TStatDomuDelegate::unitColumnWidth()
{
    // Column 2 starts its text 2 pixels from the left, so the 4 extra pixels leave 2 on either
    // side of the widest unit.
    return WidestMJText(cellFont()) + 4;
}

TStatDomuDelegate::TStatDomuDelegate(QTableView* view, QObject* parent)
    : QStyledItemDelegate(parent), view_(view)
{
}

void TStatDomuDelegate::drawAmount(QPainter* p, const QRect& rect, double value, bool withCurrency) const
{
    // Dropping the suffix affects this line only; currency_ still goes to the dual-amount drawing
    // below.
    const QString suffix = withCurrency ? QLatin1Char(' ') + currency_.text : QString();
    const QString text = numfmt::formatFloat(QStringLiteral("##0.00"), value) + suffix;
    dualamount::draw(p, rect, text, value, currency_, kRowHeight);
}

void TStatDomuDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int column = index.column();
    const bool group = index.sibling(index.row(), 0).data().toString() == groupMarker();
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    const QString text = index.data().toString();

    p->save();
    p->setFont(cellFont());
    p->setPen(Qt::black);
    // Selection is tested before the group shade, so a selected group row loses its grey.
    if (selected) {
        p->fillRect(r, wincolor::toQColor(0xDDE9FF));
        p->setPen(kDarkRed);
        p->drawLine(r.left(), r.top(), r.right(), r.top());
        p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    } else {
        p->fillRect(r, group ? wincolor::toQColor(0xC5BABA) : wincolor::toQColor(0xF7FDFD));
        if (!group) {
            p->setPen(wincolor::toQColor(0xEEEAEC));
            p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        }
    }
    p->setPen(Qt::black);

    if (group) {
        if (column == 7) {
            if (selected) {
                p->setPen(kDarkRed);
                // Group rows return before the switch, so column 0 never frames them; both side
                // edges are drawn here instead.
                const QRect first = view_->visualRect(index.sibling(index.row(), 0));
                p->drawLine(first.left(), r.top(), first.left(), r.bottom());
                p->drawLine(r.right(), r.top(), r.right(), r.bottom());
                p->setPen(Qt::black);
            }
            // The name runs on over the row's later cells, already painted.
            QFont bold = p->font();
            bold.setBold(true);
            p->setFont(bold);
            const QRect name = view_->visualRect(index.sibling(index.row(), 1));
            // The width stops one pixel short of the cell's edge: with name.left() 20 and
            // r.right() 499 it is 479, covering 20 to 498, and the frame's right line survives.
            p->setClipRect(name.left(), r.top(), r.right() - name.left(), r.height());
            TOwnerDraw::WriteText(p, index.sibling(index.row(), 1).data().toString(),
                                  QRect(name.left() + 2, r.top(), name.width(), r.height()), 0);
        }
        p->restore();
        return;
    }

    double value = 0.0;
    const bool isNumber = number(text, value);
    switch (column) {
    case 0:
        if (selected) {
            p->setPen(kDarkRed);
            p->drawLine(r.left(), r.top(), r.left(), r.bottom());
            p->setPen(Qt::black);
        }
        if (!text.isEmpty())
            TOwnerDraw::WriteText(p, text + QLatin1Char('.'), r, 2);
        break;
    case 1: {
        const QRect room = r.adjusted(2, 0, 0, 0);
        TOwnerDraw::WriteText(p, p->fontMetrics().elidedText(text, Qt::ElideRight, room.width()), room, 0);
        break;
    }
    case 2:
        if (isNumber) {
            const QFontMetrics fm = p->fontMetrics();
            // Centred by hand: a font 16 high in a 20-pixel row starts 2 pixels down.
            DrawMJText(int(value), r.left() + 2, r.top() + (r.height() - fm.height()) / 2, p);
        }
        break;
    case 3:
        // A price of -1 means none and leaves the cell blank, while 0 is still drawn.
        if (isNumber && value != -1.0)
            dualamount::drawFitted(p, numfmt::formatFloat(QStringLiteral("##0.00##"), value), r.adjusted(0, 0, -3, 0));
        break;
    case 4:
        if (isNumber && value != -1.0)
            dualamount::drawFitted(p, numfmt::formatFloat(QStringLiteral("##0.##"), value), r.adjusted(0, 0, -3, 0));
        break;
    case 5:
    case 6:
        // Three outcomes: empty text draws nothing, a number draws the amount, and other text
        // becomes a dash with the currency.
        if (!text.isEmpty()) {
            if (isNumber)
                drawAmount(p, r.adjusted(0, 0, -3, 0), value, true);
            else
                TOwnerDraw::WriteText(p, QStringLiteral("- ") + currency_.text, r.adjusted(0, 0, -3, 0), 1);
        }
        break;
    case 7:
        if (selected) {
            p->setPen(kDarkRed);
            p->drawLine(r.right(), r.top(), r.right(), r.bottom());
            p->setPen(Qt::black);
        } else {
            // One pixel is left free at the bottom, or this shade would cover the row's separating
            // line drawn above.
            p->fillRect(r.adjusted(0, 0, 0, -1), wincolor::toQColor(0xECE6E6));
        }
        if (!text.isEmpty()) {
            // The difference stands bare in its narrow shaded column, read
            // against the advances and costs beside it, which carry the
            // currency; its line in the other currency still names its own.
            if (isNumber)
                drawAmount(p, r.adjusted(0, 0, -4, 0), value, false);
            else
                TOwnerDraw::WriteText(p, QStringLiteral("-"), r.adjusted(0, 0, -4, 0), 1);
        }
        break;
    default:
        break;
    }
    p->restore();
}
