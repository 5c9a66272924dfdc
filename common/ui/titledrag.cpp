/*
 * An event filter on the handles moves the window by the mouse's step since the last event seen.
 */
#include "common/ui/titledrag.h"

#include <QMouseEvent>
#include <QWidget>

TTitleDrag::TTitleDrag(QWidget* window, QWidget* handle) : QObject(window), window_(window)
{
    watch(handle);
}

void TTitleDrag::watch(QWidget* handle)
{
    handle->installEventFilter(this);
    handle->setMouseTracking(true);
}

bool TTitleDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Global coordinates are used because local ones shift as the window moves. From (100,10)
        // to (105,12) the window moves by (5,2).
        const QPoint at = mouse->globalPosition().toPoint();
        // Without known_, a first move would be measured from a point never recorded.
        if (event->type() == QEvent::MouseMove && known_ && (mouse->buttons() & Qt::LeftButton)
            && window_->mapFromGlobal(at).y() < 32)
            window_->move(window_->pos() + at - last_);
        last_ = at;
        known_ = true;
    }
    return QObject::eventFilter(watched, event);
}
