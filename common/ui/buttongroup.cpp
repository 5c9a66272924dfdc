#include "common/ui/buttongroup.h"

#include "common/ui/ownerdraw.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

TButtonGroup::TButtonGroup(QWidget* parent) : QWidget(parent), draw_(new TOwnerDraw(this))
{
    setMouseTracking(true);
}

void TButtonGroup::setItems(const QStringList& captions)
{
    items_ = captions;
    if (itemIndex_ >= items_.size())
        itemIndex_ = -1;
    update();
}

void TButtonGroup::setButtonHeight(int height)
{
    buttonHeight_ = std::max(1, height); // positions are divided by it
    update();
}

void TButtonGroup::setItemIndex(int index)
{
    itemIndex_ = index >= 0 && index < items_.size() ? index : -1;
    update();
}

QRect TButtonGroup::itemRect(int index) const
{
    return QRect(0, index * buttonHeight_, width(), buttonHeight_);
}

int TButtonGroup::indexAt(const QPoint& pos) const
{
    if (pos.x() < 0 || pos.x() >= width() || pos.y() < 0)
        return -1;
    const int index = pos.y() / buttonHeight_;
    return index < items_.size() ? index : -1;
}

void TButtonGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < items_.size(); ++i) {
        QRect rect = itemRect(i);
        TGroupButtonInfo info;
        info.caption = items_[i];
        info.state = i == itemIndex_ ? TButtonDrawState::Selected
                     : i == hot_     ? TButtonDrawState::Hot
                                     : TButtonDrawState::Normal;
        info.rect = &rect;
        draw_->DrawGroupButton(i, &painter, info);
    }
}

void TButtonGroup::mouseMoveEvent(QMouseEvent* event)
{
    const int hot = indexAt(event->position().toPoint());
    if (hot != hot_) {
        hot_ = hot;
        update();
    }
}

void TButtonGroup::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = indexAt(event->position().toPoint());
    if (index < 0)
        return;
    setItemIndex(index);
    Q_EMIT buttonClicked(index);
}

void TButtonGroup::leaveEvent(QEvent*)
{
    hot_ = -1;
    update();
}
