#include "common/ui/dbgloger.h"

#include "common/trace/dbglog.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// Whether anything listens to a signal is a protected question; a pointer to
// the member, formed in a derived class, may ask it of any object.
struct SignalProbe : QObject {
    static bool connected(const QObject* object, const QMetaMethod& signal)
    {
        return (object->*(&SignalProbe::isSignalConnected))(signal);
    }
};

// A control "has a click handler" when something listens to its click signal.
bool hasClickHandler(const QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    for (const char* signature : {"clicked()", "clicked(bool)", "triggered()", "triggered(bool)"}) {
        const int index = meta->indexOfSignal(signature);
        if (index >= 0 && SignalProbe::connected(object, meta->method(index)))
            return true;
    }
    return false;
}

bool isFrame(const QObject* object)
{
    return QByteArray(object->metaObject()->className()).startsWith("TFr");
}

QString captionOf(const QObject* object)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(object))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(object))
        return label->text();
    if (const auto* action = qobject_cast<const QAction*>(object))
        return action->text();
    return QString();
}

} // namespace

DbgLoger::DbgLoger(QObject* window, const QString& windowName)
    : QObject(window), windowName_(windowName)
{
    collect(window);
}

void DbgLoger::collect(QObject* parent)
{
    for (QObject* child : parent->children()) {
        if (child == this)
            continue;
        if (auto* action = qobject_cast<QAction*>(child)) {
            if (hasClickHandler(action))
                hookedActions_.insert(action);
        } else if (auto* menu = qobject_cast<QMenu*>(child)) {
            menu->installEventFilter(this);
        } else if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLabel*>(child)) {
            const auto* tool = qobject_cast<QToolButton*>(child);
            if (hasClickHandler(child) || (tool && tool->defaultAction() && hasClickHandler(tool->defaultAction()))) {
                hookedWidgets_.insert(child);
                child->installEventFilter(this);
            }
        }
        if (!isFrame(child))
            collect(child);
    }
}

bool DbgLoger::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        QAction* action = menu->actionAt(mouse->position().toPoint());
        if (action && hookedActions_.contains(action) && action->isEnabled())
            traceClick(action, action->text());
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && hookedWidgets_.contains(watched) && widget->isEnabled()
        && widget->rect().contains(mouse->position().toPoint()))
        traceClick(watched, captionOf(watched));
    return false;
}

void DbgLoger::traceClick(QObject* sender, const QString& caption)
{
    dbgLog(windowName_, sender->objectName() + QStringLiteral(" - ") + caption, "()");
}
