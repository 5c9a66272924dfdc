#include "mesgo/ownchanges.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace mesgo {

namespace {

// The field changed first is shown to the person, its text selected for
// typing over.
void showChanged(QWidget* field)
{
    if (field->focusPolicy() == Qt::NoFocus || !field->isVisible())
        return;
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        box->lineEdit()->selectAll();
}

// A command given by the mouse: a push or tool button, not a check box.
bool isCommand(QObject* target)
{
    const auto* button = qobject_cast<QAbstractButton*>(target);
    return button && !button->isCheckable();
}

// Watches every mouse press that moves the focus. Qt moves the focus on a
// press before the press reaches the widget pressed, so what leaving the
// field makes the window do happens in between, and the press can still be
// stopped before its button goes down.
class Watch : public QObject {
public:
    using QObject::QObject;

    // Between a press's focus change and the press reaching its widget.
    bool pressLeaving = false;
    // Commands settling their windows now.
    int settling = 0;
    // The field the window changed first, while either goes on.
    QPointer<QWidget> changed;
    // An Enter on its way through a field (which may take its text and
    // change others) to the window's default button, and the field changed
    // first meanwhile.
    QEvent* enterKey = nullptr;
    QPointer<QWidget> changedByEnter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusOut:
            if (!pressLeaving && watched->isWidgetType()
                && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
                pressLeaving = true;
                changed = nullptr;
                // A focus moved for a mouse reason with no press to follow
                // (a widget's own doing) is over with the events now queued.
                QTimer::singleShot(0, this, [this] {
                    pressLeaving = false;
                    changed = nullptr;
                });
            }
            break;
        case QEvent::KeyPress: {
            // A key is no mouse press leaving a field.
            pressLeaving = false;
            // The same key travels from the field to its window: seen once.
            if (event == enterKey)
                break;
            const int key = static_cast<QKeyEvent*>(event)->key();
            enterKey = key == Qt::Key_Return || key == Qt::Key_Enter ? event : nullptr;
            changedByEnter = nullptr;
            break;
        }
        case QEvent::KeyRelease:
            // The Enter has given its command, if any, on its press.
            enterKey = nullptr;
            changedByEnter = nullptr;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            enterKey = nullptr;
            changedByEnter = nullptr;
            if (pressLeaving) {
                pressLeaving = false;
                QPointer<QWidget> field = changed;
                changed = nullptr;
                if (field && isCommand(watched)) {
                    showChanged(field);
                    return true;
                }
            }
            break;
        default:
            break;
        }
        return false;
    }
};

QPointer<Watch>& watch()
{
    static QPointer<Watch> instance;
    return instance;
}

void installWatch()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    auto* w = new Watch(qApp);
    qApp->installEventFilter(w);
    watch() = w;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatch)

void changedOnItsOwn(QWidget* field)
{
    Watch* w = watch();
    if (!w || !field)
        return;
    if ((w->pressLeaving || w->settling > 0) && !w->changed)
        w->changed = field;
    if (w->enterKey && w->settling == 0 && !w->changedByEnter)
        w->changedByEnter = field;
}

bool settled(const std::function<bool()>& settle)
{
    Watch* w = watch();
    if (!w)
        return settle();
    // The Enter that gives the command took a field's text on its way, and
    // that changed what the window shows.
    if (w->enterKey && w->changedByEnter) {
        showChanged(w->changedByEnter);
        w->changedByEnter = nullptr;
        return false;
    }
    const QPointer<QWidget> outer = w->changed;
    w->changed = nullptr;
    ++w->settling;
    const bool taken = settle();
    --w->settling;
    const QPointer<QWidget> field = w->changed;
    w->changed = outer;
    if (field) {
        showChanged(field);
        return false;
    }
    return taken;
}

void showDerived(QWidget* field, const std::function<QString()>& shown, const std::function<void()>& recompute)
{
    const QString before = shown();
    recompute();
    if (shown() != before)
        changedOnItsOwn(field);
}

bool runPending(QTimer* timer, const std::function<void()>& work)
{
    if (!timer->isActive())
        return false;
    timer->stop();
    work();
    return true;
}

} // namespace mesgo
