/*
 * Keeps a list of captions with one selected and one hot index, and has TOwnerDraw paint each
 * button. Painting and hit testing both take their positions from itemRect, so a click lands on
 * the button that is seen there. A click selects and then emits buttonClicked, while setItemIndex
 * called from code emits nothing.
 */
#include "common/ui/buttongroup.h"

#include "common/ui/ownerdraw.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

TButtonGroup::TButtonGroup(QWidget* parent) : QWidget(parent), draw_(new TOwnerDraw(this))
{
    // Without tracking, Qt reports moves only while a mouse button is held, and no item would
    // become hot.
    setMouseTracking(true);
}

void TButtonGroup::setItems(const QStringList& captions)
{
    items_ = captions;
    updateGeometry();
    // The selection is kept by position: index 4 is dropped when only 3 captions remain, index 1
    // stays.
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

void TButtonGroup::setHorizontal(int buttonWidth)
{
    // At least 1, because 0 stands for the vertical arrangement.
    buttonWidth_ = std::max(1, buttonWidth);
    updateGeometry();
    update();
}

// The width of the buttons side by side: the given one, or more when a
// caption would not fit in it.
static int horizontalWidth(const QStringList& items, int width, const QFont& font)
{
    QFont captionFont = font;
    captionFont.setPixelSize(12); // the size the owner-draw code writes captions in
    const QFontMetrics metrics(captionFont);
    // The widest caption sets the width of all buttons: with 60 given and a caption 70 wide, each
    // becomes 84.
    for (const QString& caption : items)
        width = std::max(width, metrics.horizontalAdvance(caption) + 14);
    return width;
}

QRect TButtonGroup::itemRect(int index) const
{
    if (buttonWidth_ > 0) {
        const int w = horizontalWidth(items_, buttonWidth_, font());
        return QRect(index * w, 0, w, buttonHeight_);
    }
    return QRect(0, index * buttonHeight_, width(), buttonHeight_);
}

QSize TButtonGroup::sizeHint() const
{
    if (buttonWidth_ > 0)
        return QSize(int(items_.size()) * horizontalWidth(items_, buttonWidth_, font()), buttonHeight_);
    return QWidget::sizeHint();
}

QSize TButtonGroup::minimumSizeHint() const
{
    // Side by side, the full size is also the minimum, so a layout does not squeeze the buttons.
    return buttonWidth_ > 0 ? sizeHint() : QWidget::minimumSizeHint();
}

int TButtonGroup::indexAt(const QPoint& pos) const
{
    for (int i = 0; i < items_.size(); ++i)
        if (itemRect(i).contains(pos))
            return i;
    return -1;
}

void TButtonGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < items_.size(); ++i) {
        QRect rect = itemRect(i);
        TGroupButtonInfo info;
        info.caption = items_[i];
        // Selected is tested first, so the selected item does not change under the mouse.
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
    // The index is set before the signal, so a slot that reads itemIndex() sees the new one.
    setItemIndex(index);
    Q_EMIT buttonClicked(index);
}

void TButtonGroup::leaveEvent(QEvent*)
{
    hot_ = -1;
    update();
}
