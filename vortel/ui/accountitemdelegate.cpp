/*
 * Paints an account of the list as two lines, name above balance, from one item text divided at
 * its first "#". sizeHint() fixes the height that paint() halves between the lines, and fitted()
 * shortens the balance.
 */
#include "vortel/ui/accountitemdelegate.h"

#include "vortel/windowrequests.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"

#include <QPainter>

namespace vortel {

QString TAccountItemDelegate::fitted(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The last prefix is the whole text, already known to be too wide, so a text that is not empty
    // returns from this loop.
    for (qsizetype n = 1; n <= text.size(); ++n)
        if (metrics.horizontalAdvance(text.left(n)) > width)
            return text.left(n) + QStringLiteral(" ...");
    return text;
}

void TAccountItemDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    p->save();
    p->setClipRect(r);
    if (option.state & QStyle::State_Selected) {
        p->fillRect(r, wincolor::toQColor(0xDDE9FF));
        p->setPen(wincolor::toQColor(0x000082));
        // An outline covers one pixel more than its rectangle each way; the two taken off the
        // height leave the bottom row for the separator drawn next.
        p->drawRect(r.adjusted(0, 0, -1, -2));
    } else {
        p->fillRect(r, wincolor::toQColor(0xF5F5F5));
    }
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), wincolor::toQColor(0xD1D1D1));
    const auto [name, balance] = SplitCellText(index.data().toString());
    // At the 30 pixels of sizeHint() this gives 30 / 2 - 3 = 12.
    const int height = std::max(10, r.height() / 2 - 3);
    QFont font = fonts::font(QStringLiteral("Arial CE"), height, true);
    p->setFont(font);
    p->setPen(Qt::black);
    p->drawText(QPoint(r.left() + 4, r.top() + 2 + p->fontMetrics().ascent()), name);
    font.setBold(false);
    p->setFont(font);
    p->setPen(wincolor::toQColor(0x000082));
    p->drawText(QPoint(r.left() + 4, r.top() + r.height() / 2 + p->fontMetrics().ascent()),
                fitted(balance, p->fontMetrics(), r.width() - 30));
    p->restore();
}

QSize TAccountItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 30);
}

} // namespace vortel
