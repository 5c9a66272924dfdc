#pragma once
// The settling as the program's own behaviour. Every command a person gives
// passes here before it reaches what was wired to it, however that was
// wired: a mouse press on any button (its pressed, released, clicked and
// toggled signals, a button group's click, a tool bar's action all follow
// from it), Space on a focused button, Enter (a field's returnPressed, a
// window's default button, a row activated), a shortcut (a QAction's, a
// QShortcut's, a button's mnemonic), a menu's item chosen by the mouse or
// by Enter, and a double-click on a row of a list or grid. The command's
// window is settled first (settleActivation in settling.h: the field being
// left confirmed, the cell still open committed, every step the window
// registered); when settling refuses, the press, key or shortcut is
// swallowed and the command does not run. A settle that a command wired by
// mesgo::command runs for the same activation is not repeated.
//
// What it cannot see: a command run by the program itself (a button's
// click() or an action's trigger() called in code), and a row merely
// selected (another record shown is the window's own guard to keep).
#include <QApplication>

class QObject;

class QDialog;

namespace mesgo {

// The application object of the program and of every widget test: made
// where the QApplication would be made.
class TSettlingApplication : public QApplication {
    Q_OBJECT
public:
    TSettlingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// True when the running application settles every command (it is a
// TSettlingApplication).
bool commandsSettle();

// A button, action or shortcut whose command reads nothing typed (a
// "Zatvoriť", a help): it is let through without settling, so a refused
// text never keeps a person from leaving. A button box's reject and help
// buttons are such without a word. A "Zatvoriť" that closes its window over
// typed work asks first, as the close box and Esc do (below).
void readsNothingTyped(QObject* sender);

// A button that drops what was typed on the person's explicit word: a
// "Storno" or "Zrušiť" that cancels the edit. It reads nothing typed, and
// closing its window by it asks nothing. A button box's Cancel is such
// without a word.
void dropsTyping(QObject* sender);

// Closing over typed work: whatever closes a window (its close box, Esc, a
// button that reads nothing typed, close() called in code) while a field
// of it holds typed work not yet taken (typedwork.h), the application asks
// closeOverTypedWorkQuestion() first; Enter and "Nie" keep the window open
// with what was typed. It asks nothing when a command of the window closes
// it (the command took the typing), when a dropsTyping button does, or
// when the window asked its own question about what it has not stored.

// A dialog whose reject() or done() asks its own "store before closing?"
// says so where it is made: its close box then lets that question come
// first, in place of closeOverTypedWorkQuestion().
void guardsItsOwnClosing(QDialog* dialog);

} // namespace mesgo
