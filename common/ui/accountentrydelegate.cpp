#include "common/ui/accountentrydelegate.h"

#include "common/platform/fonts.h"
#include "common/text/bankamount.h"
#include "common/platform/wincolor.h"

#include <QAbstractItemView>
#include <QPainter>

TAccountEntry splitAccountEntry(const QString& text)
{
    TAccountEntry entry;
    QString rest = text;
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        entry.label = text.left(hash);
        rest = text.mid(hash + 1);
    }
    const qsizetype at = rest.indexOf(QLatin1Char('@'));
    entry.value = at < 0 ? rest : rest.left(at);
    entry.detail = at < 0 ? QString() : rest.mid(at + 1);
    return entry;
}

QString shownDetail(const TAccountEntry& entry)
{
    return bankamount::shownWithin(entry.detail);
}

TAccountEntryDelegate::TAccountEntryDelegate(QObject* parent, int entryHeight)
    : QStyledItemDelegate(parent), entryHeight_(entryHeight)
{
}

QSize TAccountEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    int height = entryHeight_;
    if (height <= 0) {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        height = adaptiveHeight(view ? view->viewport()->height() : 0);
    }
    return {option.rect.width(), height};
}

void TAccountEntryDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int quarter = r.width() / 4;
    const QRect left(r.left(), r.top(), quarter, r.height());
    const QRect right(r.left() + quarter, r.top(), r.width() - quarter, r.height());
    const QColor darkRed = wincolor::toQColor(130);
    p->save();
    if (option.state & QStyle::State_Selected) {
        p->fillRect(r, wincolor::toQColor(14543359));
        p->setPen(darkRed);
        p->drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        p->fillRect(r, Qt::white);
        p->fillRect(left, wincolor::toQColor(13750737));
        p->setPen(wincolor::toQColor(15657708));
        p->drawRect(right.adjusted(0, 0, -1, -1));
    }
    const TAccountEntry entry = splitAccountEntry(index.data(Qt::DisplayRole).toString());
    const int height = r.height();
    const int labelPx = std::max(6, height < 30 ? height / 2 : height / 2 - 1);
    const int valuePx = std::max(6, height >= 30 ? height / 2 - 3 : height / 2);
    const int top = height >= 30 ? 2 : 0;

    p->setPen(Qt::black);
    p->setFont(fonts::font(QStringLiteral("Arial CE"), labelPx, true));
    p->drawText(left.adjusted(5, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                p->fontMetrics().elidedText(entry.label, Qt::ElideRight, left.width() - 7));
    p->setFont(fonts::font(QStringLiteral("Arial CE"), valuePx, true));
    const QRect valueRect(right.left() + 5, r.top() + top, right.width() - 7, height / 2);
    p->drawText(valueRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                p->fontMetrics().elidedText(entry.value, Qt::ElideRight, valueRect.width()));
    p->setFont(fonts::font(QStringLiteral("Arial CE"), valuePx, false));
    p->setPen(darkRed);
    const QRect detailRect(right.left() + 5, r.top() + height / 2, right.width() - 7, height - height / 2);
    p->drawText(detailRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                p->fontMetrics().elidedText(shownDetail(entry), Qt::ElideRight, detailRect.width()));
    p->restore();
}
