/*
 * Paints the billing grid one cell at a time and turns stored cell text into the text shown.
 * Painting reads the row's column 0 to tell a group row from an item row, fills the background,
 * then draws by column; figures pass through cellText, and amounts go on with the result of
 * currency() to the dualamount drawing. The currency settings are read from the model at each
 * call, so a change shows at the next repaint.
 */
#include "ypx/billing/vyuctgriddelegate.h"

#include "common/model/model.h"
#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"
#include "common/ui/ownerdraw.h"
#include "ypx/billing/dualamountcell.h"
#include "ypx/calc/mjdraw.h"

#include <QPainter>

namespace {

QColor c(quint32 value)
{
    return wincolor::toQColor(value);
}

} // namespace

// The model is held by reference and must outlive the delegate.
TVyuctGridDelegate::TVyuctGridDelegate(const YpxModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model)
{
}

dualamount::TCurrency TVyuctGridDelegate::currency() const
{
    const QString mena = model_.ypx.getMenaText();
    // The second currency needs both the switch and a kurz above zero; with kurz 0 the amounts are
    // drawn in one currency even if dualne is set.
    return {mena, model_.ypx.dualne && model_.ypx.kurz > 0.0, mena == QStringLiteral("€"), model_.ypx.kurz};
}

QFont TVyuctGridDelegate::unitFont()
{
    QFont unit(QStringLiteral("Liberation Sans"));
    unit.setPixelSize(14);
    return unit;
}

int TVyuctGridDelegate::unitColumnWidth()
{
    // Paint starts the label 2 pixels in from the left, so the 4 extra pixels leave 2 on the right
    // as well.
    return WidestMJText(unitFont()) + 4;
}

int TVyuctGridDelegate::rowHeight(bool dual)
{
    return dual ? kRowHeight + 9 : kRowHeight;
}

QString TVyuctGridDelegate::cellText(int column, const QString& cell) const
{
    if (cell.isEmpty())
        return {};
    const auto number = numfmt::parse(cell); // outside the reader: drawn only; the program's own texts of the billing
    const QString mena = model_.ypx.getMenaText();
    switch (column) {
    case 3:
        // In columns 3 and 4 a stored -1 means no value and leaves the cell blank; columns 5 to 7
        // have no such rule and would print it as an amount.
        if (cell == QLatin1String("-") || !number || *number == -1.0)
            return {};
        return numfmt::formatFloat(QStringLiteral("##0.00###"), *number);
    case 4:
        if (!number || *number == -1.0)
            return {};
        return numfmt::formatFloat(QStringLiteral("##0.###"), *number);
    case 5:
    case 6:
    case 7:
        if (!number)
            return QStringLiteral("- ") + mena;
        return numfmt::formatFloat(QStringLiteral("##0.00"), *number) + QLatin1Char(' ') + mena;
    default:
        return cell;
    }
}

void TVyuctGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int column = index.column();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The mark is read from column 0 of the same row, so each cell of a group row takes the group
    // branch whichever column is being painted.
    const bool group = index.sibling(index.row(), 0).data().toString() == QLatin1String("N");
    const QString cell = index.data().toString();
    p->save();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    p->setFont(font);
    if (selected) {
        p->fillRect(r, c(0xDDE9FF));
        p->setPen(c(0x000082));
        p->drawLine(r.topLeft(), r.topRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
    } else {
        p->fillRect(r, group ? c(0xC5BABA) : c(0xF7FDFD));
        if (!group) {
            p->setPen(c(0xEEEAEC));
            p->drawLine(r.bottomLeft(), r.bottomRight());
        }
    }
    p->setPen(Qt::black);
    if (group) {
        if (column == 1) {
            font.setBold(true);
            p->setFont(font);
            TOwnerDraw::WriteText(p, cell, r.adjusted(2, 0, 0, 0), 0);
        }
        // This early exit needs its own restore to balance the save above.
        p->restore();
        return;
    }
    switch (column) {
    case 0:
        if (!cell.isEmpty())
            TOwnerDraw::WriteText(p, cell + QLatin1Char('.'), r, 2);
        break;
    case 1: {
        const int hash = cell.indexOf(QLatin1Char('#'));
        // Text such as "3#Voda" splits at the first # into the name "Voda" and the code "3" for
        // the box on the right; without a # the whole text is the name.
        const QString name = hash >= 0 ? cell.mid(hash + 1) : cell;
        QFont bold = font;
        bold.setBold(true);
        p->setFont(bold);
        const QRect room = r.adjusted(2, 0, -25, 0);
        // The bold font is already set on the painter here, so the name is shortened by the width
        // it will really take.
        TOwnerDraw::WriteText(p, p->fontMetrics().elidedText(name, Qt::ElideRight, room.width()), room, 0);
        if (hash >= 0) {
            const QRect box(r.right() - 24, r.top(), 24, r.height() - 1);
            if (!selected)
                p->fillRect(box, c(0xF5F5F5));
            p->setFont(font);
            TOwnerDraw::WriteText(p, cell.left(hash), box, 2);
        }
        break;
    }
    case 2:
        // outside the reader: drawn only; the program's own texts of the billing
        if (const auto code = numfmt::parse(cell)) {
            p->setFont(unitFont());
            // Centres the 14 pixel unit font, one pixel low: 4 from the top in a row of 20, 8 in a
            // row of 29.
            DrawMJText(int(*code), r.left() + 2, r.top() + (r.height() - 14) / 2 + 1, p);
        }
        break;
    default: {
        // The tint stops one pixel short of the bottom so that the row's separator line stays
        // visible.
        if (column == 7 && !selected)
            p->fillRect(r.adjusted(0, 0, 0, -1), c(0xECE6E6));
        const QString text = cellText(column, cell);
        const QRect main = r.adjusted(0, 0, -2, 0);
        // outside the reader: drawn only; the program's own texts of the billing
        const std::optional<double> value = numfmt::parse(cell);
        if (column >= 5 && value)
            dualamount::draw(p, main, text, *value, currency(), kRowHeight);
        else
            dualamount::drawFitted(p, text, main);
        break;
    }
    }
    // Each selected cell draws its own top and bottom line; the first and last columns add the
    // sides, which closes one frame around the row.
    if (selected && column == 0) {
        p->setPen(c(0x000082));
        p->drawLine(r.topLeft(), r.bottomLeft());
    }
    if (selected && column == 7) {
        p->setPen(c(0x000082));
        p->drawLine(r.topRight(), r.bottomRight());
    }
    p->restore();
}
