/*
 * Paints the cells of the journal grid from what the model returns under its roles. Each cell gets
 * its background first, chosen by totals row, selection or marking, and then its content, chosen
 * by the cell's kind. Cells are painted one by one, so a frame around a whole row comes from each
 * cell drawing its own share of it.
 */
#include "kasor/ui/journalgriddelegate.h"

#include "kasor/ui/journalgridmodel.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"
#include "common/time/tdatetime.h"

#include <QPainter>

namespace journalgrid {

QString dateText(double datum)
{
    return tdate::format(datum, QStringLiteral("dd.MM.yyyy"));
}

} // namespace journalgrid

namespace {

// The values carry red in the lowest byte: 130 is a pure dark red, and 0x9F9FFF is red 255 with
// green and blue 159, a light red.
const QColor kDarkRed = wincolor::toQColor(130);
const QColor kSelected = wincolor::toQColor(0xDDE9FF);
const QColor kHighlight = wincolor::toQColor(0x55AAFF);
const QColor kWrongAccount = wincolor::toQColor(0x9F9FFF);
const QColor kFill = wincolor::toQColor(0xF7FDFD);
const QColor kRowLine = wincolor::toQColor(0xEEEAEC);
const QColor kFsBox = wincolor::toQColor(0xF5F5F5);

constexpr int kInset = 3;
constexpr int kFsBoxWidth = 25;

} // namespace

void JournalGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    using journaloverview::Cell;
    p->save();
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const bool totals = index.data(journalgrid::TotalsRole).toBool();
    const bool first = index.column() == 0;
    const bool last = index.column() == index.model()->columnCount() - 1;

    // The totals look wins over selection, and selection hides both row markings below.
    if (totals) {
        p->fillRect(r, kDarkRed);
        // White laid over the red leaves a one-pixel frame. Only the outer columns are inset
        // sideways, so a middle cell 100 by 18 gets white 100 by 16 and no line between columns.
        p->fillRect(r.adjusted(first ? 1 : 0, 1, last ? -1 : 0, -1), Qt::white);
    } else if (selected) {
        p->fillRect(r, kSelected);
        p->setPen(kDarkRed);
        p->drawLine(r.topLeft(), r.topRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        if (first)
            p->drawLine(r.topLeft(), r.bottomLeft());
        if (last)
            p->drawLine(r.topRight(), r.bottomRight());
    } else {
        QColor fill = kFill;
        // A highlighted row with a wrong account shows the highlight.
        if (index.data(journalgrid::HighlightRole).toBool())
            fill = kHighlight;
        else if (index.data(journalgrid::WrongAccountRole).toBool())
            fill = kWrongAccount;
        p->fillRect(r, fill);
        p->setPen(kRowLine);
        p->drawLine(r.bottomLeft(), r.bottomRight());
    }

    QFont font = fonts::font(QStringLiteral("Arial CE"), 12, totals);
    p->setFont(font);
    p->setPen(totals ? QColor(Qt::blue) : QColor(Qt::black));
    const auto kind = Cell::Kind(index.data(journalgrid::KindRole).toInt());
    const QRect text = r.adjusted(kInset, 0, -kInset, 0);
    switch (kind) {
    case Cell::Kind::Empty: break;
    case Cell::Kind::Date:
        p->drawText(text, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                    journalgrid::dateText(index.data(journalgrid::DateRole).toDouble()));
        break;
    case Cell::Kind::Text:
        // Only texts are shortened with an ellipsis; dates and amounts are drawn whole.
        p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    p->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        break;
    case Cell::Kind::Amount: {
        const int fs = index.data(journalgrid::FsRole).toInt();
        // A missing value converts to 0, which would pass the test against 1, so isValid is needed
        // to keep a box with "0" out of cells that have no number.
        if (!totals && fs != 1 && index.data(journalgrid::FsRole).isValid()) {
            // The box spares the lines already drawn: in a row 18 high it is 17 high above the
            // bottom line, or 16 high and one pixel lower between the two selection lines.
            const QRect box(r.left(), r.top() + (selected ? 1 : 0), kFsBoxWidth, r.height() - (selected ? 2 : 1));
            p->fillRect(box, kFsBox);
            // The inner save keeps the bold font from reaching the amount, which is drawn after
            // the box and so lies on top if it is long enough to meet it.
            p->save();
            QFont bold = font;
            bold.setBold(true);
            p->setFont(bold);
            p->setPen(Qt::black);
            p->drawText(box, Qt::AlignCenter, QString::number(fs));
            p->restore();
        }
        p->drawText(text, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, index.data().toString());
        break;
    }
    }
    p->restore();
}

QSize JournalGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Sets a minimum for each dimension separately: a base hint of 80 by 22 becomes 105 by 22.
    return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(105, 18));
}
