/*
 * Walks up the widget's parents, switching each tab widget or stack to the page passed through.
 */
#include "testsupport/widgets/bringforward.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace fixtures {

void bringForward(QWidget* widget)
{
    for (QWidget* child = widget; child && child->parentWidget(); child = child->parentWidget()) {
        QWidget* parent = child->parentWidget();
        // QTabWidget keeps its pages in an inner stack, so it is the page's grandparent.
        if (auto* tabs = qobject_cast<QTabWidget*>(parent->parentWidget()); tabs && tabs->indexOf(child) >= 0)
            tabs->setCurrentWidget(child);
        else if (auto* stack = qobject_cast<QStackedWidget*>(parent))
            stack->setCurrentWidget(child);
    }
}

} // namespace fixtures
