#include "mesgo/commandgate.h"

#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "mesgo/typedwork.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>

namespace mesgo {

namespace {

constexpr const char* kReadsNothingTyped = "mesgoReadsNothingTyped";
constexpr const char* kDropsTyping = "mesgoDropsTyping";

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
    bool takesTyping = false;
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
    // Once delivered, the command has taken the window's typing: what its
    // fields hold is no longer typed work (typedwork.h).
    bool takesTyping = false;
};

// A command takes the window's typing when it is given: a button's (not a
// check box's, a choice the person sees made), a menu's, a shortcut's. A
// row double-clicked opens what it shows, and Enter in a field gives a
// command only where the window made it one: neither is known to have read
// what was typed, so closing afterwards still asks.
bool takesTyping(const QObject* source)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(source))
        return !button->isCheckable();
    return qobject_cast<const QAction*>(source) || qobject_cast<const QShortcut*>(source);
}

Verdict settleFor(QWidget* window, QObject* source, QEvent::Type endsWith, QEvent* event)
{
    Verdict verdict;
    if (!window)
        return verdict;
    auto* button = qobject_cast<QAbstractButton*>(source);
    const bool ok = settleActivation(window, !button || !button->isCheckable());
    if (endsWith != QEvent::None)
        pending() = Activation{window, source, !ok, endsWith, takesTyping(source)};
    if (!ok) {
        event->accept();
        verdict.swallow = true;
        return verdict;
    }
    verdict.settledWindow = window;
    // A press's command is given by its release.
    verdict.takesTyping = endsWith == QEvent::None && takesTyping(source);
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
                return {true, {}, false};
            }
            return {false, was.window, was.takesTyping};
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
            return {true, {}, false};
        }
        return {false, was.window, was.takesTyping};
    }
    case QEvent::Shortcut: {
        QWidget* window = nullptr;
        if (auto* action = qobject_cast<QAction*>(receiver)) {
            if (action->menu() || exempt(action))
                return {};
            window = QApplication::activeWindow();
        } else if (auto* shortcut = qobject_cast<QShortcut*>(receiver)) {
            auto* owner = qobject_cast<QWidget*>(shortcut->parent());
            if (exempt(shortcut) || !owner)
                return {};
            window = owner->window();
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

// The command button being pressed, by the person or by the program (a
// click() in code emits its signals without any event): a window that a
// command closes has had its typing read by it.
QPointer<QAbstractButton>& commandBeingGiven()
{
    static QPointer<QAbstractButton> button;
    return button;
}

void followCommandButton(QAbstractButton* button)
{
    constexpr const char* kFollowed = "mesgoCommandFollowed";
    if (button->property(kFollowed).toBool())
        return;
    button->setProperty(kFollowed, true);
    QObject::connect(button, &QAbstractButton::pressed, button, [button] {
        if (!exempt(button) && !button->isCheckable())
            commandBeingGiven() = button;
    });
    // Connected once the button shows, after what its window wired to it:
    // runs when the command has run.
    QObject::connect(button, &QAbstractButton::clicked, button, [button] {
        if (commandBeingGiven() != button)
            return;
        commandBeingGiven() = nullptr;
        typedWorkTaken(button->window());
    });
}

// A person's key, click, wheel or shortcut while it is delivered: where it
// went, and how many questions had been asked before it.
struct PersonsInput {
    QPointer<QWidget> window;
    QPointer<QObject> receiver;
};

std::vector<PersonsInput>& inputs()
{
    static std::vector<PersonsInput> stack;
    return stack;
}

bool isPersonsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::Shortcut:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

class PersonsInputScope {
public:
    PersonsInputScope(QObject* receiver, QEvent::Type type)
    {
        if (!isPersonsInput(type))
            return;
        QWidget* window = receiver->isWidgetType() ? static_cast<QWidget*>(receiver)->window()
                                                   : QApplication::activeWindow();
        // A press let go elsewhere gave no command: the next press or key
        // is another.
        if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress)
            commandBeingGiven() = nullptr;
        inputs().push_back({window, receiver});
        personsInputIn(window);
        active_ = true;
    }
    ~PersonsInputScope()
    {
        if (!active_)
            return;
        inputs().pop_back();
        personsInputIn(inputs().empty() ? nullptr : inputs().back().window.data());
    }
    PersonsInputScope(const PersonsInputScope&) = delete;
    PersonsInputScope& operator=(const PersonsInputScope&) = delete;

private:
    bool active_ = false;
};

// The person's explicit way to drop what was typed: a button marked so, or
// a button box's Cancel. A "Zatvoriť" is none: it closes, and closing over
// typed work asks.
bool dropsTypingBy(const QObject* source)
{
    if (!source)
        return false;
    if (source->property(kDropsTyping).toBool())
        return true;
    auto* button = qobject_cast<const QAbstractButton*>(source);
    if (!button)
        return false;
    if (auto* tool = qobject_cast<const QToolButton*>(button))
        if (QAction* action = tool->defaultAction(); action && action->property(kDropsTyping).toBool())
            return true;
    for (QWidget* up = button->parentWidget(); up; up = up->parentWidget())
        if (auto* box = qobject_cast<QDialogButtonBox*>(up)) {
            const QDialogButtonBox::StandardButton which = box->standardButton(const_cast<QAbstractButton*>(button));
            return which == QDialogButtonBox::Cancel || which == QDialogButtonBox::Abort;
        }
    return false;
}

// Closing `window` over typed work asks first, whatever closes it: its
// close box, Esc, a button that reads nothing typed ("Zatvoriť"), the
// program or a test calling close(). It asks nothing when a command of the
// window closes it (the command took the typing: OK, "Použiť" and the
// like), when the person dropped the work on purpose ("Storno", "Zrušiť",
// a button box's Cancel: the person's explicit way to drop stays theirs),
// or when the window asked its own question on the way (its guard of what
// it has not stored). True when the window may close.
bool mayCloseOver(QWidget* window)
{
    if (!window->isWindow() || !window->isVisible() || QCoreApplication::closingDown())
        return true;
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen)
        return true;
    if (typingIsAnAnswerIn(window) || qobject_cast<QMessageBox*>(window))
        return true;
    if (settledByActivation(window) || (commandBeingGiven() && commandBeingGiven()->window() == window))
        return true;
    if (!inputs().empty() && dropsTypingBy(inputs().back().receiver))
        return true;
    if (askedSinceInputIn(window) || !holdsTypedWork(window))
        return true;
    QString caption = window->windowTitle();
    if (caption.isEmpty())
        caption = QGuiApplication::applicationDisplayName();
    // "Áno" drops what was typed, so Enter answers "Nie": the window stays,
    // with what was typed.
    const int answer = MyMessage(caption, closeOverTypedWorkQuestion(), kWarningQuestion, DefaultAnswer::No);
    answeredAbout(window);
    if (answer != kYes)
        return false;
    // Dropped on the person's word: the rest of this closing asks no more,
    // nor does the window's own question about what it has not stored (a
    // dialog's reject() asks it after the close box or close(), which come
    // here first): the person has said to close without storing.
    typedWorkTaken(window);
    droppedOnWord() = window;
    return true;
}

// A dialog's result while it is shown and no accept(), reject() or done()
// has closed it: a close that comes with it is the close box's or
// close()'s, which QDialog turns into its reject() only once the close has
// reached it; a close from done() comes with the result done() set.
constexpr int kNotDone = -0x7E5C;

bool followsItsResult(const QDialog* dialog)
{
    return dialog && !qobject_cast<const QMessageBox*>(dialog) && !typingIsAnAnswerIn(dialog);
}

constexpr char kGuardsItsOwnClosing[] = "mesgoGuardsItsOwnClosing";

// The dialog said its reject() or done() guards what it has not stored (its
// own "store before closing?"): the close box reaches that guard only after
// the close has been let through, so the guard asks, not the closing.
bool guardsItsClosing(const QDialog* dialog)
{
    return dialog && dialog->property(kGuardsItsOwnClosing).toBool();
}

} // namespace

void guardsItsOwnClosing(QDialog* dialog)
{
    if (dialog)
        dialog->setProperty(kGuardsItsOwnClosing, true);
}

TSettlingApplication::TSettlingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TSettlingApplication::notify(QObject* receiver, QEvent* event)
{
    if (!receiver || !event)
        return QApplication::notify(receiver, event);
    if (event->type() == QEvent::Show && receiver->isWidgetType()) {
        auto* shown = static_cast<QWidget*>(receiver);
        // A window shown again starts from what its fields hold now: what
        // was typed before it last closed was stored, dropped or asked
        // about then.
        if (shown->isWindow() && !event->spontaneous()) {
            typedWorkTaken(shown);
            if (auto* dialog = qobject_cast<QDialog*>(shown); followsItsResult(dialog))
                dialog->setResult(kNotDone);
        }
        followTypedWork(shown);
        if (auto* button = qobject_cast<QAbstractButton*>(receiver))
            followCommandButton(button);
    }
    if (event->type() == QEvent::Hide && receiver->isWidgetType()) {
        // Hidden by no done(): rejected, as exec() would have said.
        if (auto* dialog = qobject_cast<QDialog*>(receiver); dialog && dialog->result() == kNotDone)
            dialog->setResult(QDialog::Rejected);
    }
    if (event->type() == QEvent::Close && receiver->isWidgetType()) {
        auto* window = static_cast<QWidget*>(receiver);
        // A dialog's closing hides it inside: asked first. Another window's
        // closeEvent may ask its own: asked once it accepted.
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog || !window->isWindow()) {
            // The close box or close() on a dialog whose reject() guards its
            // closing: that guard asks, not this.
            if (dialog && dialog->result() == kNotDone && guardsItsClosing(dialog))
                return QApplication::notify(receiver, event);
            const QPointer<QWidget> before = droppedOnWord();
            if (!mayCloseOver(window)) {
                // Still shown, closed by nothing yet.
                if (followsItsResult(dialog))
                    dialog->setResult(kNotDone);
                event->ignore();
                return true;
            }
            const bool delivered = QApplication::notify(receiver, event);
            droppedOnWord() = before;
            return delivered;
        } else {
            const bool delivered = QApplication::notify(receiver, event);
            const QPointer<QWidget> before = droppedOnWord();
            if (event->isAccepted() && !mayCloseOver(window))
                event->ignore();
            droppedOnWord() = before;
            return delivered;
        }
    }
    PersonsInputScope input(receiver, event->type());
    const Verdict verdict = gate(receiver, event);
    if (verdict.swallow)
        return true;
    if (!verdict.settledWindow)
        return QApplication::notify(receiver, event);
    bool delivered = false;
    {
        DeliveringScope scope(verdict.settledWindow);
        delivered = QApplication::notify(receiver, event);
    }
    if (verdict.takesTyping && verdict.settledWindow)
        typedWorkTaken(verdict.settledWindow);
    return delivered;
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

void dropsTyping(QObject* sender)
{
    if (!sender)
        return;
    readsNothingTyped(sender);
    sender->setProperty(kDropsTyping, true);
}

bool settledByActivation(const QWidget* window)
{
    const QWidget* top = window ? window->window() : nullptr;
    return top && !delivering().empty() && delivering().back() == top;
}

} // namespace mesgo
