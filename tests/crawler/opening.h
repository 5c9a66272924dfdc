#pragma once
// Windows opened as a person opens them (a menu command, a button), worked
// on while they are shown and closed after. A modal window runs its own
// event loop inside the command that opened it, so the work on it runs from
// a timer inside that loop, and a window it opens in turn is worked on one
// loop deeper: the crawl goes down the windows as the program's own calls
// do.
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractItemView;
class QModelIndex;

namespace crawler {

// Work on a window while it is shown.
using Work = std::function<void(QWidget&)>;
// Opens a window and runs the work on it while it is shown; false when no
// window showed.
using Opener = std::function<bool(const Work&)>;

// Done on every window a road opens, before the work on it (the banking
// window's login at the stand-in bank); empty: nothing.
void setOnEveryOpening(Work prepare);
// Does it again on a window open now (the bank's login after a road that
// logged out).
void prepareWindow(QWidget& window);

// The top-level windows shown now (menus, tool tips and pop-ups aside).
QSet<QWidget*> shownWindows();

// Runs `trigger` (a command that may open a window) and `work` on the
// window it opens, modal or not; the window is closed after the work if it
// is still shown. False when no window showed.
bool runOpening(const std::function<void()>& trigger, const Work& work);

// Runs `trigger`; any window it opens is closed at once (a road that must
// not go down into another window).
void runClosingWhatOpens(const std::function<void()>& trigger);

// Closes the window as its close box does, then hides it when it refused
// (a question answered no keeps it open).
void closeWindow(QWidget* window);

// A window of Qt's own (the print and file dialogs the program shows as
// they are): closed, never crawled.
bool isQtsOwnWindow(const QWidget& window);

// "„Zapísanie platby“ (Platby, TPlatby)".
QString describeWindow(const QWidget& window);

// Lets the queued events run.
void letEventsRun();

// A mouse click on the view's cell, as a person's. A grid that opens a
// cell clicked while it is already selected opens it only once the time
// for a double-click has passed (a second click would make it one), and
// ignores F2 meanwhile: the click waits with the grid until the cell opens
// or that time has surely passed, so that the cell never opens later, in
// the middle of whatever the walk does next.
void clickCell(QAbstractItemView& view, const QModelIndex& index);

} // namespace crawler
