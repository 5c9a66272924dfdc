#include "testsupport/widgets/laidout.h"

#include <QCoreApplication>
#include <QLayout>
#include <QTest>
#include <QWindow>

namespace fixtures {

bool isLaidOut(const QWidget& window)
{
    if (const QLayout* layout = window.layout()) {
        const QSize least = layout->totalMinimumSize();
        if (window.width() < least.width() || window.height() < least.height())
            return false;
        // The controls are placed for the window's present size: the layout
        // was last given it (below a menu bar, when there is one).
        const QRect given = layout->geometry();
        const QRect room = window.contentsRect();
        if (given.left() != room.left() || given.width() != room.width() || given.bottom() != room.bottom())
            return false;
    }
    const QWindow* handle = window.windowHandle();
    return !handle || handle->geometry() == window.geometry();
}

bool waitUntilLaidOut(QWidget& window, const std::function<bool()>& also, int timeoutMs)
{
    // A control that changed asks its window's layout to be redone by a
    // posted request; until that has run, the layout's sizes are the old ones.
    QCoreApplication::processEvents();
    return QTest::qWaitFor([&] { return isLaidOut(window) && (!also || also()); }, timeoutMs);
}

} // namespace fixtures
