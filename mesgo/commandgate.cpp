#include "mesgo/commandgate.h"

#include "mesgo/settling.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>

namespace mesgo {

namespace {

constexpr const char* kReadsNothingTyped = "mesgoReadsNothingTyped";

bool exempt(const QObject* sender)
{
    if (!sender)
        return true;
    if (sender->property(kReadsNothingTyped).toBool())
        return true;
    if (auto* button = qobject_cast<const QAbstractButton*>(sender)) {
        for (QWidget* up = button->parentWidget(); up; up = up->parentWidget())
            if (auto* box = qobject_cast<QDialogButtonBox*>(up)) {
                const QDialogButtonBox::ButtonRole role = box->buttonRole(const_cast<QAbstractButton*>(button));
                return role == QDialogButtonBox::RejectRole || role == QDialogButtonBox::HelpRole;
            }
        if (auto* tool = qobject_cast<const QToolButton*>(button))
            if (QAction* action = tool->defaultAction(); action && action->property(kReadsNothingTyped).toBool())
                return true;
    }
    return false;
}

// A button whose press gives a command (a tool button that only opens its
// menu gives none).
QAbstractButton* commandButton(QObject* receiver, const QPoint& at)
{
    auto* button = qobject_cast<QAbstractButton*>(receiver);
    if (!button || !button->isEnabled() || !button->rect().contains(at) || exempt(button))
        return nullptr;
    if (auto* tool = qobject_cast<QToolButton*>(button))
        if (tool->menu() && tool->popupMode() == QToolButton::InstantPopup)
            return nullptr;
    return button;
}

// The window a menu's command belongs to: the first window up its parents
// that is no menu, else the window active under it.
QWidget* ownerOf(QWidget* popup)
{
    for (QWidget* up = popup; up; up = up->parentWidget())
        if (!qobject_cast<QMenu*>(up) && !(up->windowType() == Qt::Popup))
            return up->window();
    return QApplication::activeWindow();
}

// An action a menu gives on its release or Enter: none for a submenu or a
// separator.
QAction* menuCommand(QMenu* menu, QAction* action)
{
    if (!action || !action->isEnabled() || action->isSeparator() || action->menu() || exempt(action))
        return nullptr;
    return action;
}

bool inPopup(const QWidget* widget)
{
    return widget && widget->window()->windowType() == Qt::Popup;
}

// The cell editor, a line of text written over lines, or a popup's own
// list: Enter there takes the cell or the line, it gives no command.
bool enterTakesOnly(QWidget* focus)
{
    if (!focus || inPopup(focus))
        return true;
    if (qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus))
        return true;
    for (QWidget* up = focus->parentWidget(); up; up = up->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(up))
            if (view->viewport()->isAncestorOf(focus))
                return true;
    return false;
}

// The command of one activation while it is delivered; a mouse press's
// or Space's lasts until its release is delivered.
struct Activation {
    QPointer<QWidget> window;
    QPointer<QObject> source;
    bool refused = false;
    QEvent::Type endsWith = QEvent::None;
};

Activation& pending()
{
    static Activation instance;
    return instance;
}

// The windows settled for the activations being delivered now (a command
// may open a window whose own commands are given inside it).
std::vector<QPointer<QWidget>>& delivering()
{
    static std::vector<QPointer<QWidget>> stack;
    return stack;
}

class DeliveringScope {
public:
    explicit DeliveringScope(QWidget* window) { delivering().emplace_back(window); }
    ~DeliveringScope() { delivering().pop_back(); }
    DeliveringScope(const DeliveringScope&) = delete;
    DeliveringScope& operator=(const DeliveringScope&) = delete;
};

struct Verdict {
    // The event is given no further.
    bool swallow = false;
    // The window settled for it, while it is delivered.
    QPointer<QWidget> settledWindow;
};

Verdict settleFor(QWidget* window, QObject* source, QEvent::Type endsWith, QEvent* event)
{
    Verdict verdict;
    if (!window)
        return verdict;
    auto* button = qobject_cast<QAbstractButton*>(source);
    const bool ok = settleActivation(window, !button || !button->isCheckable());
    if (endsWith != QEvent::None)
        pending() = Activation{window, source, !ok, endsWith};
    if (!ok) {
        event->accept();
        verdict.swallow = true;
        return verdict;
    }
    verdict.settledWindow = window;
    return verdict;
}

Verdict gate(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        pending() = {};
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !receiver->isWidgetType())
            return {};
        const QPoint at = mouse->position().toPoint();
        if (QAbstractButton* button = commandButton(receiver, at))
            return settleFor(button->window(), button, QEvent::MouseButtonRelease, event);
        if (event->type() == QEvent::MouseButtonDblClick) {
            auto* widget = static_cast<QWidget*>(receiver);
            if (auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
                view && view->viewport() == widget && view->indexAt(at).isValid() && !inPopup(view))
                return settleFor(view->window(), view, QEvent::MouseButtonRelease, event);
        }
        return {};
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (pending().endsWith == QEvent::MouseButtonRelease && pending().source == receiver) {
            const Activation was = pending();
            pending() = {};
            if (was.refused) {
                event->accept();
                return {true, {}};
            }
            return {false, was.window};
        }
        if (auto* menu = qobject_cast<QMenu*>(receiver); menu && mouse->button() == Qt::LeftButton)
            if (QAction* action = menuCommand(menu, menu->actionAt(mouse->position().toPoint()))) {
                Verdict verdict = settleFor(ownerOf(menu), action, QEvent::None, event);
                if (verdict.swallow)
                    for (QWidget* popup = QApplication::activePopupWidget(); popup;
                         popup = QApplication::activePopupWidget())
                        popup->close();
                return verdict;
            }
        return {};
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat() || !receiver->isWidgetType())
            return {};
        auto* widget = static_cast<QWidget*>(receiver);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            pending() = {};
            if (auto* menu = qobject_cast<QMenu*>(widget)) {
                if (!menuCommand(menu, menu->activeAction()))
                    return {};
                Verdict verdict = settleFor(ownerOf(menu), menu->activeAction(), QEvent::None, event);
                if (verdict.swallow)
                    for (QWidget* popup = QApplication::activePopupWidget(); popup;
                         popup = QApplication::activePopupWidget())
                        popup->close();
                return verdict;
            }
            if (enterTakesOnly(widget))
                return {};
            if (auto* button = qobject_cast<QAbstractButton*>(widget); button && exempt(button))
                return {};
            return settleFor(widget->window(), widget, QEvent::None, event);
        }
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Select) {
            pending() = {};
            auto* button = qobject_cast<QAbstractButton*>(widget);
            if (!button || !button->isEnabled() || exempt(button) || key->modifiers() != Qt::NoModifier)
                return {};
            return settleFor(button->window(), button, QEvent::KeyRelease, event);
        }
        return {};
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat() || pending().endsWith != QEvent::KeyRelease || pending().source != receiver)
            return {};
        const Activation was = pending();
        pending() = {};
        if (was.refused) {
            event->accept();
            return {true, {}};
        }
        return {false, was.window};
    }
    case QEvent::Shortcut: {
        QWidget* window = nullptr;
        if (auto* action = qobject_cast<QAction*>(receiver)) {
            if (action->menu() || exempt(action))
                return {};
            window = QApplication::activeWindow();
        } else if (auto* shortcut = qobject_cast<QShortcut*>(receiver)) {
            if (exempt(shortcut) || !shortcut->parentWidget())
                return {};
            window = shortcut->parentWidget()->window();
        } else if (auto* button = qobject_cast<QAbstractButton*>(receiver)) {
            if (exempt(button) || !button->isEnabled())
                return {};
            window = button->window();
        } else {
            return {};
        }
        if (inPopup(window))
            window = ownerOf(window);
        return settleFor(window, receiver, QEvent::None, event);
    }
    default:
        return {};
    }
}

} // namespace

TSettlingApplication::TSettlingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TSettlingApplication::notify(QObject* receiver, QEvent* event)
{
    if (!receiver || !event)
        return QApplication::notify(receiver, event);
    const Verdict verdict = gate(receiver, event);
    if (verdict.swallow)
        return true;
    if (!verdict.settledWindow)
        return QApplication::notify(receiver, event);
    DeliveringScope scope(verdict.settledWindow);
    return QApplication::notify(receiver, event);
}

bool commandsSettle()
{
    return qobject_cast<TSettlingApplication*>(QCoreApplication::instance()) != nullptr;
}

void readsNothingTyped(QObject* sender)
{
    if (sender)
        sender->setProperty(kReadsNothingTyped, true);
}

bool settledByActivation(const QWidget* window)
{
    const QWidget* top = window ? window->window() : nullptr;
    return top && !delivering().empty() && delivering().back() == top;
}

} // namespace mesgo
