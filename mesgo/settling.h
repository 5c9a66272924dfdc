#pragma once
// A window's one settling step. What a window does when a field is left (a
// cell taken, a typed date read, a lookup's timer run after typing) may
// recompute a figure it shows or rewrite a field its commands read. Such
// work is wired here, never connected by hand: whenLeft() connects the
// field's leave signal and tells the window's settling how to take what
// the field has not given yet (the text still in the focused field, the
// cell still open, the lookup still waiting). Every command that reads what
// the window shows goes through settle() first, or is wired by command();
// a change settling makes stops the command and is shown (ownchanges.h).
// The application object settles every command a person gives before it
// runs, however it was wired (commandgate.h): the field being left, the
// cell still open and these steps are taken first, and a refusal swallows
// the click, key or shortcut. command() says so where it is wired, and
// keeps a command run by the program itself (a click() in code) settled.
// cmake/CheckSettling.cmake fails on a leave signal (Qt's or a field's of
// the program's own) or a command (a button, a menu's action, a shortcut,
// Enter) connected around this.
#include "mesgo/ownchanges.h"
#include "mesgo/typedfield.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QTimer>

#include <functional>
#include <type_traits>

namespace mesgo {

// One thing settling takes: true when the command may go on.
using SettleStep = std::function<bool()>;

// Adds `step` to what every command of `window`'s top-level window runs
// first, while `window` is shown in it.
void addSettleStep(QWidget* window, SettleStep step);

// A command's first step: every step registered in `window`'s top-level
// window (in the order registered), then `confirm` (the command's own typed
// fields). False when one refused, or when what the window shows changed
// meanwhile (the change is shown): the command then does nothing.
bool settle(QWidget* window, const std::function<bool()>& confirm = {});

// The settling of a command a person gives in `window` (commandgate.h):
// the field being left (the window's focused typed field) confirmed, the
// cell being typed into committed, then what settle() runs. False when one
// refused, or, where `ownChangesStop`, when what the window shows changed
// meanwhile (a check box or an option ticked is a choice the person sees
// made: what the window changes with it does not stop it).
bool settleActivation(QWidget* window, bool ownChangesStop = true);
// The command being delivered now was settled so for `window`'s top-level
// window: settle() does not run its steps again.
bool settledByActivation(const QWidget* window);

// Set true on a cell's editor by a delegate that refused its text (with a
// message): settling then keeps the cell open and stops the command.
inline constexpr const char* kCellRefused = "mesgoCellRefused";

// The steps for the senders whose leave signals windows use.
SettleStep confirmWhileFocused(TTypedField* field);
SettleStep commitOpenEditor(QAbstractItemView* view);
SettleStep runWhileFocused(QLineEdit* field, std::function<void()> work);
SettleStep runWaiting(QTimer* timer, std::function<void()> work);
// For a window whose grids' cells are read by its commands and whose leave
// work is the cells' own (their delegates read them): the cell still being
// typed into in any of `window`'s grids is committed, as commitOpenEditor.
SettleStep commitOpenCell(QWidget* window);

// `handler` runs when `sender` gives `signal` (a field left, a cell taken,
// a timer run out), and every settling of `window` first takes what the
// sender still holds, so the handler has run before a command reads.
// `step` says how, for a sender of the window's own (a grid that tells it
// was left); the usual senders have theirs.
template <typename Window, typename Sender, typename Signal, typename Handler>
void whenLeft(Window* window, Sender* sender, Signal signal, Handler handler, SettleStep step)
{
    static_assert(std::is_base_of_v<QWidget, Window>);
    // A window destroyed while shown loses the focus in its base's
    // destructor, and its fields then say they were left: its own part is
    // gone by then, so its leave work must not run. Cast from a base while
    // a base's destructor runs, the window is no longer of its own class.
    // Callable with as many of the signal's arguments as the handler takes,
    // so that the connection passes those and leaves the rest.
    QObject::connect(sender, signal, window,
                     [window, handler = std::move(handler)](auto... args)
                         -> std::enable_if_t<std::is_invocable_v<const Handler&, decltype(args)...>> {
                         if (dynamic_cast<Window*>(static_cast<QObject*>(window)))
                             handler(args...);
                     });
    addSettleStep(window, std::move(step));
}

template <typename Window, typename Sender, typename Signal, typename Handler>
void whenLeft(Window* window, Sender* sender, Signal signal, Handler handler)
{
    SettleStep step;
    if constexpr (std::is_base_of_v<QTimer, Sender>)
        step = runWaiting(sender, handler);
    else if constexpr (std::is_base_of_v<TTypedField, Sender>)
        step = confirmWhileFocused(sender);
    else if constexpr (std::is_base_of_v<QAbstractItemView, Sender>)
        step = commitOpenEditor(sender);
    else if constexpr (std::is_base_of_v<QLineEdit, Sender>)
        step = runWhileFocused(sender, handler);
    else
        static_assert(std::is_base_of_v<QTimer, Sender>, "say how settling takes what this sender still holds");
    whenLeft(window, sender, signal, std::move(handler), std::move(step));
}

// `button` gives a command of `window` that reads what the window shows:
// its click (by the mouse, Enter, Space or its shortcut) settles the window
// first and runs `action` only when nothing changed.
template <typename Button, typename Action>
void command(QWidget* window, Button* button, Action action)
{
    static_assert(std::is_base_of_v<QAbstractButton, Button>);
    QObject::connect(button, &QAbstractButton::clicked, window, [window, action = std::move(action)]() {
        if (settle(window))
            action();
    });
}

// A command of `window` given another way than a button's click: a menu's,
// a tool bar's or a shortcut's action (QAction::triggered), Enter in a
// field (returnPressed), a QShortcut, a button box's OK, a row activated.
// `signal` settles the window first and runs `action` only when nothing
// changed; `action` takes the signal's arguments or none.
template <typename Sender, typename Signal, typename Action>
void command(QWidget* window, Sender* sender, Signal signal, Action action)
{
    QObject::connect(sender, signal, window,
                     [window, action = std::move(action)](auto... args)
                         -> std::enable_if_t<std::is_invocable_v<const Action&, decltype(args)...>> {
                         if (settle(window))
                             action(args...);
                     });
}

// Enter (Return or the keypad's) pressed in a window whose key handler
// gives a command with it: settles the window first, as command() does.
// True when `key` was Enter, which the handler then takes.
template <typename Action>
bool commandOnEnter(QWidget* window, const QKeyEvent& key, Action action)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    if (settle(window))
        action();
    return true;
}

} // namespace mesgo
