/*
 * Hands a row's display text to TOwnerDraw::DrawListItem and widens Qt's own size hint to suit
 * that drawing.
 */
#include "common/ui/listlinedelegate.h"

#include "common/ui/ownerdraw.h"

#include <algorithm>

TListLineDelegate::TListLineDelegate(QObject* parent, int fontHeight, int lineHeight)
    : QStyledItemDelegate(parent), draw_(new TOwnerDraw(this)), fontHeight_(fontHeight), lineHeight_(lineHeight)
{
}

TListLineDelegate::~TListLineDelegate() = default;

void TListLineDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // DrawListItem picks its text by index, so the single text goes in as a list of one with index
    // 0.
    draw_->DrawListItem(p, 0, option.rect, option.state & QStyle::State_Selected, QStringList{index.data().toString()},
                        fontHeight_, false);
}

QSize TListLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize hint = QStyledItemDelegate::sizeHint(option, index);
    // DrawListItem starts the text 4 pixels in, so 8 more leave 4 on each side.
    return {hint.width() + 8, std::max(hint.height(), lineHeight_)};
}
