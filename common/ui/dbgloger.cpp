/*
 * Watches a window's controls through event filters and writes a trace line when an event is about
 * to become a click. The constructor walks the object tree once and hooks what has a click
 * listener at that moment; controls or connections added later are not picked up. eventFilter
 * passes mouse and key events to their handlers and deals with shortcuts itself, and every traced
 * click ends in traceClick.
 */
#include "common/ui/dbgloger.h"

#include "common/trace/dbglog.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

// Whether anything listens to a signal is a protected question; a pointer to
// the member, formed in a derived class, may ask it of any object.
struct SignalProbe : QObject {
    static bool connected(const QObject* object, const QMetaMethod& signal)
    {
        // Named through SignalProbe the protected member is accessible, yet the pointer's type
        // belongs to QObject, so it can be applied to any object without a cast.
        return (object->*(&SignalProbe::isSignalConnected))(signal);
    }
};

// A control "has a click handler" when something listens to its click signal.
bool hasClickHandler(const QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    // The meta-object lists a signal with a default argument in both forms, so both are asked. A
    // class without the signal gives index -1 and is skipped; a plain QLabel has none of these.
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
        // The logger is itself a child of the window, which is its parent.
        if (child == this)
            continue;
        if (auto* action = qobject_cast<QAction*>(child)) {
            if (hasClickHandler(action)) {
                hookedActions_.insert(action);
                // A shortcut reaches the action itself, before it triggers.
                action->installEventFilter(this);
            }
        } else if (auto* menu = qobject_cast<QMenu*>(child)) {
            // Mouse and key events of an item arrive at its menu, so every menu is watched;
            // whether the item is hooked is checked when the event comes.
            menu->installEventFilter(this);
        } else if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLabel*>(child)) {
            const auto* tool = qobject_cast<QToolButton*>(child);
            // A tool button may have no listener of its own while its default action has one.
            if (hasClickHandler(child) || (tool && tool->defaultAction() && hasClickHandler(tool->defaultAction()))) {
                hookedWidgets_.insert(child);
                child->installEventFilter(this);
            }
        }
        // A frame's children are not visited; all other children are searched to any depth.
        if (!isFrame(child))
            collect(child);
    }
}

bool DbgLoger::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        mouseReleased(watched, static_cast<QMouseEvent*>(event));
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        keyUsed(watched, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::Shortcut:
        // A menu item's key or a button's underlined letter: the click
        // follows.
        if (auto* action = qobject_cast<QAction*>(watched)) {
            if (hookedActions_.contains(action) && action->isEnabled())
                traceClick(action, action->text());
        } else if (hookedWidgets_.contains(watched) && static_cast<QWidget*>(watched)->isEnabled()) {
            traceClick(watched, captionOf(watched));
        }
        break;
    default:
        break;
    }
    // False lets the event go on to the control, so tracing does not swallow a click.
    return false;
}

void DbgLoger::mouseReleased(QObject* watched, QMouseEvent* mouse)
{
    if (mouse->button() != Qt::LeftButton)
        return;
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        QAction* action = menu->actionAt(mouse->position().toPoint());
        if (action && hookedActions_.contains(action) && action->isEnabled())
            traceClick(action, action->text());
        return;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // A button let go outside its rectangle does not click, so such a release is not traced.
    if (widget && hookedWidgets_.contains(watched) && widget->isEnabled()
        && widget->rect().contains(mouse->position().toPoint()))
        traceClick(watched, captionOf(watched));
}

// The keys that click: Enter on a menu's highlighted item or on a focused
// push button, the space bar let go over a pressed button.
void DbgLoger::keyUsed(QObject* watched, QKeyEvent* key)
{
    // A held key repeats, and one press must not leave several lines.
    if (key->isAutoRepeat())
        return;
    // not a command: the click logger notes the key that clicks
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool space = key->key() == Qt::Key_Space || key->key() == Qt::Key_Select;
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        QAction* action = menu->activeAction();
        // An item with a submenu opens it instead of triggering, so it is left out.
        if (key->type() == QEvent::KeyPress && (enter || space) && action && hookedActions_.contains(action)
            && action->isEnabled() && !action->menu())
            traceClick(action, action->text());
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !hookedWidgets_.contains(watched) || !button->isEnabled())
        return;
    const auto* push = qobject_cast<QPushButton*>(button);
    // The space bar clicks on release and Enter on press, hence the two event types. The filter
    // runs before the button handles the release, so isDown() still tells whether it was pressed.
    if ((key->type() == QEvent::KeyRelease && space && button->isDown())
        || (key->type() == QEvent::KeyPress && enter && push && (push->autoDefault() || push->isDefault())))
        traceClick(watched, captionOf(watched));
}

void DbgLoger::traceClick(QObject* sender, const QString& caption)
{
    // The caption goes into the method text, which is taken literally, so a percent sign in it is
    // not read as a conversion. The line ends like "MainForm::btnOk - OK()".
    dbgLog(windowName_, sender->objectName() + QStringLiteral(" - ") + caption, "()");
}
