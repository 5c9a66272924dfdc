#include "mesgo/placement.h"

#include <QApplication>
#include <QFontMetrics>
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
    const bool shown = window->isVisible();
    const QSize frame = shown ? window->frameGeometry().size() - window->size() : QSize(0, 0);
    QSize client = shown ? window->size() : window->size().expandedTo(window->sizeHint());
    // A window wider or taller than the screen is cut to it.
    const QSize room = (area.size() - frame).expandedTo(window->minimumSize());
    if (client.width() > room.width() || client.height() > room.height()) {
        client = client.boundedTo(room);
        window->resize(client);
    }
    const QSize size = client + frame;
    QPoint topLeft = over.center() - QPoint(size.width() / 2, size.height() / 2);
    topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    window->move(topLeft);
}

void fitTitle(QWidget* window)
{
    if (!window)
        return;
    QFont bold = window->font();
    bold.setBold(true);
    // The bar's icon, its three buttons and its margins.
    constexpr int kBarRoom = 140;
    const int needed = QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + kBarRoom;
    if (window->minimumWidth() < needed)
        window->setMinimumWidth(needed);
}

} // namespace mesgo
