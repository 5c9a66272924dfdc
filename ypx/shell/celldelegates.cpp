/*
 * Paints the entries of the main window's lists and grids from the model's display text. Each
 * paint method saves the painter, fills the cell, writes the text over it and restores the
 * painter, also where it returns early. Owner entries first pass through splitOwnerEntry(),
 * amounts through amountCellText(). The tenure word and the currency come from callbacks asked
 * during painting, so a changed value shows at the next repaint. A grid cell draws only its own
 * part of a selected row's outline; the cells together make the whole.
 */
#include "ypx/shell/celldelegates.h"

#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/ui/drawprims.h"
#include "common/ui/ownerdraw.h"

#include <QPainter>

using namespace drawprims;

namespace {
// Windows colour numbers keep red in the lowest byte and blue in the highest. 14543359 is
// 0xDDE9FF, thus red 255, green 233, blue 221, the same colour the side bar writes as QColor(255,
// 233, 221).
constexpr int kHighlight = 14543359;
constexpr int kFrame = 15657708;
constexpr int kBox = 13750737;
constexpr int kListBack = 16252413;
constexpr int kDarkRed = 130;

bool isSelected(const QStyleOptionViewItem& option)
{
    return option.state & QStyle::State_Selected;
}
} // namespace

// Cuts at the first hyphen and then at the first ")" after it, dropping the blanks beside them.
// "12 - (A/3) Novák" has its hyphen at position 4, so flat is "12" and the rest "(A/3) Novák";
// there ")" is at 5, which gives the detail "(A/3)" and the name "Novák". Without a hyphen flat
// stays empty, and without a ")" the whole rest is the name.
OwnerEntryParts splitOwnerEntry(const QString& e)
{
    OwnerEntryParts parts;
    QString rest = e;
    const int d = int(e.indexOf(QLatin1Char('-'))) + 1;  // position counted from 1
    if (d > 0) {
        // An entry that begins with the hyphen has d = 1. Without max() the length would be -1,
        // for which left() returns the whole text instead of none.
        parts.flat = e.left(std::max(0, d - 2));
        rest = e.mid(d + 1);
    }
    const int c = int(rest.indexOf(QLatin1Char(')'))) + 1;
    if (c > 0) {
        parts.detail = rest.left(c);
        parts.name = rest.mid(c + 1);
    } else {
        parts.name = rest;
    }
    return parts;
}

TOwnerListDelegate::TOwnerListDelegate(TenureOf tenure, QObject* parent)
    : QStyledItemDelegate(parent), tenure_(std::move(tenure))
{
}

// The height of 35 equals the width of the flat box in paint(), which makes the box square and
// leaves room for two lines of text beside it.
QSize TOwnerListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), 35};
}

void TOwnerListDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect& r = option.rect;
    // QRect::right() and bottom() name the last pixel inside, while the LTRB helpers are given the
    // edge one past it. A QRect built from two points takes last pixels again, hence the "- 1" in
    // the text rectangles below.
    const int left = r.left(), top = r.top(), right = r.right() + 1, bottom = r.bottom() + 1;
    const int boxRight = left + 35;
    p->save();
    if (isSelected(option)) {
        fillLTRB(p, left, top, right, bottom, winColor(kHighlight));
        frameLTRB(p, left, top, boxRight, bottom, winColor(kFrame));
        frameLTRB(p, boxRight, top, right, bottom, winColor(kFrame));
        rectangleLTRB(p, left, top + 1, right, bottom, winColor(kDarkRed), winColor(kHighlight));
    } else {
        fillLTRB(p, left, top, boxRight, bottom, winColor(kBox));
        fillLTRB(p, boxRight, top, right, bottom, winColor(kListBack));
        frameLTRB(p, left, top, boxRight, bottom, winColor(kFrame));
        frameLTRB(p, boxRight, top, right, bottom, winColor(kFrame));
    }
    const OwnerEntryParts parts = splitOwnerEntry(index.data().toString());
    QFont font = option.font;
    // pixelSize() is -1 for a font set in points; 12 then stands in for it. The flat number is
    // written larger: 12 * 1.3 is cut to 15 pixels.
    const int height = font.pixelSize() > 0 ? font.pixelSize() : 12;
    font.setBold(true);
    font.setPixelSize(int(height * 1.3));
    p->setFont(font);
    p->setPen(Qt::black);
    TOwnerDraw::WriteText(p, parts.flat, QRect(QPoint(left, top), QPoint(boxRight - 1, bottom - 1)), 2);
    font.setPixelSize(height);
    p->setFont(font);
    // A name longer than the list is wide ends in "…"; the card shows it whole.
    const int room = right - boxRight - 4;
    textOut(p, boxRight + 2, top + 2, p->fontMetrics().elidedText(parts.name, Qt::ElideRight, room));
    font.setBold(false);
    p->setFont(font);
    // The second line starts just under the middle: in a row of 35 pixels at top + 19.
    const int y = top + (bottom - top) / 2 + 2;
    const QString detail = parts.detail + QLatin1Char(' ');
    // Measured in the plain font set just above, because the tenure word starts where this text
    // ends. In the bold font the width would be wrong.
    const int detailWidth = p->fontMetrics().horizontalAdvance(detail);
    textOut(p, boxRight + 2, y, p->fontMetrics().elidedText(detail, Qt::ElideRight, room));
    // The callback may be empty, and then no tenure word is written. It is also left out when the
    // detail alone fills the line; otherwise it gets the width the detail leaves.
    if (tenure_ && index.row() >= 0 && detailWidth < room) {
        const auto [word, colour] = tenure_(index.row());
        p->setPen(winColor(colour));
        textOut(p, boxRight + detailWidth + 2, y, p->fontMetrics().elidedText(word, Qt::ElideRight, room - detailWidth));
    }
    p->restore();
}

void TMonthListDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect& r = option.rect;
    // Two layouts, chosen by the row's height: above 18 pixels the number box is 35 wide and the
    // text sits 3 pixels down, else 25 and 2.
    const int boxWidth = r.height() > 18 ? 35 : 25;
    const int left = r.left(), top = r.top(), right = r.right() + 1, bottom = r.bottom() + 1;
    const int nameLeft = left + boxWidth;
    p->save();
    if (isSelected(option)) {
        fillLTRB(p, left, top, right, bottom, winColor(kHighlight));
        // The frame begins one pixel above the entry, on the bottom line of the entry before it,
        // so neighbours share a single line.
        frameLTRB(p, left, top - 1, nameLeft, bottom, winColor(kFrame));
        frameLTRB(p, nameLeft, top - 1, right, bottom, winColor(kFrame));
        rectangleLTRB(p, left + 1, top, right, bottom - 1, winColor(kDarkRed), winColor(kHighlight));
    } else {
        fillLTRB(p, left, top, nameLeft, bottom, winColor(kBox));
        fillLTRB(p, nameLeft, top, right, bottom, winColor(kListBack));
        frameLTRB(p, left, top - 1, nameLeft, bottom, winColor(kFrame));
        frameLTRB(p, nameLeft, top - 1, right, bottom, winColor(kFrame));
    }
    QFont font = option.font;
    font.setBold(true);
    p->setFont(font);
    p->setPen(Qt::black);
    const int y = top + (r.height() > 18 ? 3 : 2);
    // The number is taken from the row, not from the text: row 0 shows 01. The list must therefore
    // hold the months in calendar order from its first row.
    textOut(p, left + 5, y, numfmt::formatFloat(QStringLiteral("00"), index.row() + 1));
    textOut(p, nameLeft + 4, y, index.data().toString());
    p->restore();
}

QString amountCellText(const QString& cell, const QString& currency)
{
    if (cell.isEmpty())
        return {};
    const auto value = numfmt::parse(cell); // outside the reader: drawn only; the program's own texts of the payments
    // This asks whether a number was read, not how large it is, so a zero still shows as an
    // amount.
    if (!value)
        return QStringLiteral("- ") + currency;
    return numfmt::formatFloat(QStringLiteral("##0.00"), *value) + QLatin1Char(' ') + currency;
}

// The currency callback must not be empty: paint() calls it without a check, unlike the tenure
// callback of the owner list.
TAmountGridDelegate::TAmountGridDelegate(Kind kind, std::function<QString()> currency, QObject* parent)
    : QStyledItemDelegate(parent), kind_(kind), currency_(std::move(currency))
{
}

void TAmountGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect& r = option.rect;
    const int left = r.left(), top = r.top(), right = r.right() + 1, bottom = r.bottom() + 1;
    const int c = index.column(), row = index.row();
    const QString text = index.data().toString();
    const bool selected = isSelected(option);
    p->save();
    QFont font = option.font;
    p->setPen(Qt::black);

    // The side bar has its own colours and three columns: a bold caption, a text, and an amount
    // with the currency. It is finished here and never reaches the payments code below.
    if (kind_ == SideBar) {
        if (selected) {
            fillLTRB(p, left, top, right, bottom, QColor(255, 233, 221));
            p->setPen(winColor(kDarkRed));
            p->drawLine(left, top, right - 1, top);
            p->drawLine(left, bottom - 1, right - 1, bottom - 1);
            // Each cell of a selected row draws the top and bottom lines; the first column adds
            // the left edge and column 2 the right one. Another column would have to take over the
            // right edge.
            if (c == 0)
                p->drawLine(left, top, left, bottom - 1);
            if (c == 2)
                p->drawLine(right - 1, top, right - 1, bottom - 1);
        } else {
            fillLTRB(p, left, top, right, bottom, c == 0 ? QColor(209, 209, 209) : QColor(253, 251, 247));
            p->setPen(QColor(236, 234, 238));
            p->drawLine(left, bottom - 1, right - 1, bottom - 1);
        }
        p->setPen(Qt::black);
        if (c == 0) {
            font.setBold(true);
            p->setFont(font);
            TOwnerDraw::WriteText(p, text, QRect(QPoint(left + 5, top), QPoint(right - 1, bottom - 1)), 0);
        } else if (c == 1) {
            p->setFont(font);
            if (!text.isEmpty())
                TOwnerDraw::WriteText(p, text, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), 1);
        } else {
            p->setFont(font);
            TOwnerDraw::WriteText(p, amountCellText(text, currency_()),
                                  QRect(QPoint(left, top), QPoint(right - 6, bottom - 1)), 1);
        }
        p->restore();
        return;
    }

    // Payments grid.
    if (selected) {
        fillLTRB(p, left, top, right, bottom, winColor(kHighlight));
        p->setPen(winColor(kDarkRed));
        p->drawLine(left, top + 1, right - 1, top + 1);
    } else {
        fillLTRB(p, left, top, right, bottom, winColor(16119285));
        p->setPen(winColor(kFrame));
    }
    p->drawLine(left, bottom - 1, right - 1, bottom - 1);
    // The text takes half the row's height, so a row of 24 pixels gets 12, but never less than 6.
    font.setPixelSize(std::max(6, r.height() / 2));
    const QRect textRect(QPoint(left, top + 1), QPoint(right - 1, bottom - 1));
    const QRect rightAligned(QPoint(left, top + 1), QPoint(right - 6, bottom - 1));
    const QRect leftIndented(QPoint(left + 10, top + 1), QPoint(right - 1, bottom - 1));
    // Row 0 holds the column captions. Its fill comes after the selection colours, so the captions
    // look the same when their row is selected.
    if (row == 0) {
        fillLTRB(p, left, top, right, bottom, winColor(kBox));
        font.setBold(true);
        p->setFont(font);
        p->setPen(Qt::black);
        if (c == 0)
            TOwnerDraw::WriteText(p, text, textRect, 2);
        else if (c == 3)
            TOwnerDraw::WriteText(p, text, leftIndented, 0);
        else
            TOwnerDraw::WriteText(p, text, rightAligned, 1);
        p->restore();
        return;
    }
    p->setPen(Qt::black);
    // Column 2 is the one shown as an amount; the others write their text as it stands. The outer
    // columns close the outline of a selected row, the first on the left and the last on the
    // right.
    switch (c) {
    case 0:
        if (selected) {
            p->setPen(winColor(kDarkRed));
            p->drawLine(left, top, left, bottom - 1);
            p->setPen(Qt::black);
        } else {
            fillLTRB(p, left, top, right, bottom, winColor(kBox));
        }
        font.setBold(true);
        p->setFont(font);
        TOwnerDraw::WriteText(p, text, textRect, 2);
        break;
    case 1:
        p->setFont(font);
        TOwnerDraw::WriteText(p, text, rightAligned, 1);
        break;
    case 2:
        p->setFont(font);
        TOwnerDraw::WriteText(p, amountCellText(text, currency_()), rightAligned, 1);
        break;
    default:
        if (selected) {
            p->setPen(winColor(kDarkRed));
            p->drawLine(right - 1, top, right - 1, bottom - 1);
            p->setPen(Qt::black);
        }
        p->setFont(font);
        TOwnerDraw::WriteText(p, text, leftIndented, 0);
        break;
    }
    p->restore();
}

void TPersonsGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect& r = option.rect;
    const int left = r.left(), top = r.top(), right = r.right() + 1, bottom = r.bottom() + 1;
    const int c = index.column(), row = index.row();
    // Read anew at each painting, so the mark moves on with the date at the next repaint.
    const int currentMonth = tdate::monthOf(ypxclock::today());
    p->save();
    QFont font = option.font;
    p->setPen(Qt::black);
    // The caption column is done first and returns, so the month test below meets only columns
    // from 1 up.
    if (c == 0) {
        fillLTRB(p, left, top, right, bottom, winColor(kBox));
        font.setBold(true);
        p->setFont(font);
        TOwnerDraw::WriteText(p, index.data().toString(), QRect(QPoint(left + 5, top), QPoint(right - 1, bottom - 1)), 0);
        p->restore();
        return;
    }
    fillLTRB(p, left, top, right, bottom, winColor(kListBack));
    // A column's index is compared directly with the month's number: when monthOf() gives 3, the
    // cell in column 3 of row 1 is marked. The columns must stay in month order after the caption
    // column. Selection plays no part in this grid.
    if (row == 1 && c == currentMonth)
        rectangleLTRB(p, left, top, right, bottom, winColor(kDarkRed), winColor(kHighlight));
    if (row == 0) {
        fillLTRB(p, left, top, right, bottom, winColor(kBox));
        font.setBold(true);
    }
    p->setFont(font);
    TOwnerDraw::WriteText(p, index.data().toString(), QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), 2);
    p->restore();
}
