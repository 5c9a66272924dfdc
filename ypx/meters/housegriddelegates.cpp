/*
 * Paints the cells of the meter register's grids and sets which columns of the two correction
 * grids take typed numbers or dates. Each paint() works from back to front: background, shading,
 * text, and in the correction grids a selection frame last, so a later fill would cover what is
 * already drawn. Cells are judged by their display text, by the refused mark the grid sets, and in
 * some grids by a marker in another column of the same row. Painting changes no cell.
 */
#include "ypx/meters/housegriddelegates.h"

#include "common/text/numfmt.h"
#include "common/ui/ownerdraw.h"
#include "ypx/meters/billingcelltext.h"
#include "ypx/meters/correctionrows.h"
#include "ypx/meters/houseconsumptionrows.h"
#include "ypx/meters/housecorrectionrows.h"
#include "mesgo/fieldkind.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/meterlook.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Handed to TOwnerDraw::WriteText as alignment codes, so the numbers have to stay in step with it.
enum Align { kLeft = 0, kRight = 1, kCentre = 2 };

// Reads another column of the same row, so that every cell can follow a marker kept in one of
// them. A column that does not exist gives an empty text.
QString cellText(const QModelIndex& index, int column)
{
    return index.siblingAtColumn(column).data(Qt::DisplayRole).toString();
}

// QRect::bottom() is the last pixel row inside the cell: with top 0 and height 17 the line lies at
// 16. The shadings below are shortened by one pixel to leave that row free.
void bottomLine(QPainter* p, const QRect& r, const QColor& colour)
{
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
}

} // namespace

namespace housegrid {

QString amountText(const QString& cell, const QString& currency)
{
    return cell.isEmpty() ? QString() : billingcells::money(cell, currency);
}

QString consumptionText(const QString& cell)
{
    return cell.isEmpty() ? QString() : billingcells::consumption(cell);
}

} // namespace housegrid

// Year and currency are kept as functions and asked at each painting, so a change shows at the
// next repaint without a new delegate. Whatever they refer to must outlive the delegate.
TCorrectionGridDelegate::TCorrectionGridDelegate(std::function<int()> dataYear, std::function<QString()> currency,
                                                 QObject* parent)
    : TNumberCellDelegate(parent), dataYear_(std::move(dataYear)), currency_(std::move(currency))
{
    using namespace correctionrows;
    // These kOd and kDo are the ones of correctionrows. housecorrectionrows has columns of the
    // same names, so opening that namespace here as well would make them ambiguous.
    mesgo::declareColumnKind(this, kOd, mesgo::dateKind(columnTitle(kOd)));
    mesgo::declareColumnKind(this, kDo, mesgo::dateKind(columnTitle(kDo)));
    setNumberColumn(kSpotreba, {columnTitle(kSpotreba), consumptionLimits(), {}});
    setNumberColumn(kCena, {columnTitle(kCena), priceLimits(), {}});
}

THouseCorrectionDelegate::THouseCorrectionDelegate(QObject* parent) : TNumberCellDelegate(parent)
{
    // The same limits as in housecorrectionrows::check(), so the editor and the later check agree
    // on what a target may be.
    setNumberColumn(housecorrectionrows::kKorigovat, {QStringLiteral("Korigovať na"), housecorrectionrows::targetLimits(), {}});
}

void TCorrectionGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool automatic = cellText(index, 0) == QLatin1String("#");
    // An automatic row never looks selected; it has the highlight colour all the time and no
    // frame.
    const bool selected = meterlook::isSelected(option) && !automatic;
    const bool refused = index.data(TMeterGrid::kRefusedRole).toBool();
    // Decides which columns look closed: from kPeriodYear on the price (column 4) is grey, before
    // it the two period columns are.
    const bool periods = dataYear_() >= correctionrows::kPeriodYear;
    const QString text = index.data(Qt::DisplayRole).toString();
    // The view uses the same painter for the next cells, so the font and pen set here must not
    // leak into them.
    p->save();
    p->setFont(option.font);
    // Refused comes first, so that the mark stays visible on a selected or automatic row too.
    if (refused)
        p->fillRect(r, meterlook::refused());
    else if (selected || automatic)
        p->fillRect(r, meterlook::highlight());
    else
        p->fillRect(r, meterlook::cell());
    if (!selected)
        bottomLine(p, r, meterlook::bottomLine());
    p->setPen(Qt::black);
    switch (index.column()) {
    case 0: {
        // Column 0 shows the row number counted from 1, not its text: the "#" is only a marker and
        // is never drawn.
        p->fillRect(r.adjusted(0, 0, 0, -1), automatic ? meterlook::darkRed() : meterlook::grey());
        QFont bold = option.font;
        bold.setBold(true);
        p->setFont(bold);
        p->setPen(automatic ? meterlook::cell() : QColor(Qt::black));
        TOwnerDraw::WriteText(p, QString::number(index.row() + 1), r, kCentre);
        break;
    }
    case 1:
    case 2:
        // The shading is left out on a refused cell, since it would hide the refused colour.
        if (!periods && !refused)
            p->fillRect(r.adjusted(0, 0, 0, -1), meterlook::grey());
        TOwnerDraw::WriteText(p, text, r.adjusted(3, 0, -5, 0), kLeft);
        break;
    case 3:
        if (!text.isEmpty()) {
            // outside the reader: drawn only; storing reads the cell through the reader
            const auto value = numfmt::parse(text);
            // Taken to the four decimals of the meters and drawn with every
            // one held: drawn to three it would show another figure than the
            // one stored.
            TOwnerDraw::WriteText(p, value ? numfmt::formatFloat(QStringLiteral("##0.000#"), *value) : QStringLiteral("-"),
                                  r.adjusted(0, 0, -3, 0), kRight);
        }
        break;
    case 4:
        if (periods && !refused)
            p->fillRect(r.adjusted(0, 0, 0, -1), meterlook::grey());
        TOwnerDraw::WriteText(p, housegrid::amountText(text, currency_()), r.adjusted(0, 0, -3, 0), kRight);
        break;
    default:
        break;
    }
    if (selected)
        meterlook::paintSelectionFrame(p, r);
    p->restore();
}

// Columns 0 to 4 are drawn with text; the serial and the day numbers behind them get only a
// background.
void THouseCorrectionDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool selected = meterlook::isSelected(option);
    const bool refused = index.data(TMeterGrid::kRefusedRole).toBool();
    const QString text = index.data(Qt::DisplayRole).toString();
    const int column = index.column();
    p->save();
    p->setFont(option.font);
    p->fillRect(r, refused ? meterlook::refused() : selected ? meterlook::highlight() : meterlook::cell());
    // Shading covers columns 0 to 3 and would paint over a refused colour there. Column 4 stays
    // unshaded, and it is the one column check() reports.
    if (!selected) {
        if (column == 1)
            p->fillRect(r.adjusted(0, 0, 0, -1), meterlook::grey());
        else if (column < 4)
            p->fillRect(r.adjusted(0, 0, 0, -1), meterlook::boxGrey());
        bottomLine(p, r, column == 4 ? meterlook::bottomLine() : QColor(221, 218, 224));
    }
    p->setPen(Qt::black);
    if (column == 0) {
        TOwnerDraw::WriteText(p, text, r.adjusted(3, 0, -5, 0), kLeft);
    } else if (column == 1) {
        if (!text.isEmpty())
            // outside the reader: drawn only: the program's own medium code
            TOwnerDraw::WriteText(p, text.trimmed().toInt() == 1 ? QStringLiteral("SV") : QStringLiteral("TV"), r,
                                  kCentre);
    } else if (column <= 4) {
        // outside the reader: drawn only; storing reads the cell through the reader
        const auto value = numfmt::parse(text);
        // An empty cell is drawn as "0.000", though the cell itself stays empty. A text that
        // cannot be read is drawn as it stands, so the person sees what was typed.
        QString shown = text.isEmpty() ? numfmt::formatFloat(QStringLiteral("0.000"), 0.0)
                        : value        ? numfmt::formatFloat(QStringLiteral("0.000"), *value)
                                       : text;
        // A negative figure is marked twice, by colour and by text: -2.5 reads "-2.500 !!!". The
        // fill has to come before WriteText, and a refused cell keeps its own colour.
        if (value && *value < 0.0) {
            if (!refused)
                p->fillRect(r.adjusted(0, 0, 0, -1), meterlook::warning());
            shown += QStringLiteral(" !!!");
        }
        TOwnerDraw::WriteText(p, shown, r.adjusted(0, 0, -5, 0), kRight);
    }
    if (selected)
        meterlook::paintSelectionFrame(p, r);
    p->restore();
}

THouseConsumptionDelegate::THouseConsumptionDelegate(std::function<QString()> currency, QObject* parent)
    : QStyledItemDelegate(parent), currency_(std::move(currency))
{
}

void THouseConsumptionDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    // The marker sits in column 1 of a heading row. Headings draw text in column 0 only, so the
    // marker itself never appears, and they are never shown as selected.
    const bool heading = cellText(index, 1) == houseconsumption::kHeading;
    const bool selected = meterlook::isSelected(option) && !heading;
    const QString text = index.data(Qt::DisplayRole).toString();
    const int column = index.column();
    p->save();
    p->setFont(option.font);
    if (selected) {
        p->fillRect(r, meterlook::highlight());
        p->setPen(meterlook::darkRed());
        // Each cell draws its own part of one frame round the row: top and bottom everywhere, the
        // left side in column 0 and the right side in column 3. Another last column would need the
        // right side moved.
        p->drawLine(r.topLeft(), r.topRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        if (column == 0)
            p->drawLine(r.topLeft(), r.bottomLeft());
        if (column == 3)
            p->drawLine(r.topRight(), r.bottomRight());
    } else {
        p->fillRect(r, heading ? meterlook::grey() : meterlook::cell());
        bottomLine(p, r, meterlook::bottomLine());
    }
    p->setPen(Qt::black);
    if (heading) {
        if (column == 0) {
            QFont bold = option.font;
            bold.setBold(true);
            p->setFont(bold);
            TOwnerDraw::WriteText(p, text, r.adjusted(5, 0, 0, 0), kLeft);
        }
    } else if (column == 0) {
        // The text before "#" goes into the box and the text after it is the label: "3#jan - jun"
        // gives 3 in the box and "JAN - JUN" beside it. Without "#" the whole text is the label
        // and the box stays empty.
        const int hash = text.indexOf(QLatin1Char('#'));
        // In a cell from 0 to 99 the box covers pixels 74 to 99 and the label ends at 73. The 26
        // in the label's rectangle must therefore change together with this width.
        const QRect box(r.right() - 25, r.top(), 26, r.height());
        if (!selected)
            p->fillRect(box.adjusted(0, 0, 0, -1), meterlook::boxGrey());
        if (hash < 0) {
            TOwnerDraw::WriteText(p, text, r.adjusted(3, 0, -26, 0), kLeft);
        } else {
            QString label = text.mid(hash + 1);
            // The first letter is left out so that "Korekcia" and "korekcia" both match; these
            // labels keep their case, others are put in capitals.
            if (!label.contains(QLatin1String("orekcia")))
                label = label.toUpper();
            TOwnerDraw::WriteText(p, label, r.adjusted(3, 0, -26, 0), kLeft);
            // Bold is set only after the label is written, so it touches the box alone.
            QFont bold = option.font;
            bold.setBold(true);
            p->setFont(bold);
            TOwnerDraw::WriteText(p, text.left(hash), box, kCentre);
        }
    } else if (column == 1) {
        TOwnerDraw::WriteText(p, housegrid::amountText(text, currency_()), r.adjusted(0, 0, -3, 0), kRight);
    } else if (column == 2) {
        TOwnerDraw::WriteText(p, housegrid::consumptionText(text), r.adjusted(0, 0, -3, 0), kRight);
    } else if (column == 3) {
        TOwnerDraw::WriteText(p, housegrid::amountText(text, currency_()), r.adjusted(0, 0, -5, 0), kRight);
    }
    p->restore();
}

void TFsListDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TOwnerDraw draw;
    draw.DrawListItem(p, 0, option.rect, meterlook::isSelected(option), {index.data(Qt::DisplayRole).toString()}, 0,
                      true);
}

QSize TFsListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // At least 20 pixels: a hint of 17 becomes 20, while 24 from a larger font stays 24.
    size.setHeight(std::max(size.height(), 20));
    return size;
}
