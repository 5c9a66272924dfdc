#include "mesgo/placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace mesgo {

QWidget* askingWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void centreOver(QWidget* window, const QWidget* owner)
{
    if (!window)
        return;
    const bool ownerShown = owner && owner->isVisible();
    QScreen* screen = ownerShown ? owner->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect over = ownerShown ? owner->window()->frameGeometry() : area;
    // The frame is not known before the first showing; the size the window
    // will take is.
    QSize size = window->isVisible() ? window->frameGeometry().size() : window->size();
    if (!window->isVisible())
        size = size.expandedTo(window->sizeHint());
    QPoint topLeft = over.center() - QPoint(size.width() / 2, size.height() / 2);
    topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    window->move(topLeft);
}

} // namespace mesgo
