/*
 * Sets a window's minimum size at once and again at each LayoutRequest, through an event filter
 * that is the window's child and is deleted with it.
 */
#include "common/ui/leastsize.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace {

class LeastSizeKeeper : public QObject {
public:
    LeastSizeKeeper(QWidget* window, QSize least) : QObject(window), least_(least) { apply(window); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            apply(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void apply(QWidget* window) const
    {
        const QLayout* layout = window->layout();
        const QSize needed = layout ? layout->totalMinimumSize() : QSize(0, 0);
        // Width and height are compared separately: 300 × 500 needed with a least of 400 × 300
        // gives 400 × 500.
        window->setMinimumSize(needed.expandedTo(least_));
    }

    QSize least_;
};

} // namespace

void keepLeastSize(QWidget* window, QSize least)
{
    window->installEventFilter(new LeastSizeKeeper(window, least));
}
