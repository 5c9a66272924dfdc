/*
 * Checks that a paint event reaches the window after an update request, by counting paints in an
 * event filter.
 */
#include "testsupport/widgets/paintsagain.h"

#include <QEvent>
#include <QTest>
#include <QWidget>

namespace fixtures {

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool paintsAgain(QWidget& window)
{
    PaintCounter counter;
    window.installEventFilter(&counter);
    window.update();
    // update() only schedules the paint; this wait runs the events that deliver it, for up to five
    // seconds.
    const bool painted = QTest::qWaitFor([&counter] { return counter.paints > 0; }, 5000);
    window.removeEventFilter(&counter);
    return painted;
}

} // namespace fixtures
