#pragma once
// Typed work not yet taken: what a person typed into a window since it
// showed, or since the last command that took the window's typing, and
// that its fields still hold. The application object (commandgate.h)
// follows every field as it is shown and asks before a window closes over
// such work (its close box, Esc, a "Zatvoriť" that reads nothing typed), so
// that a good figure left typed is stored or asked about, never dropped by
// a window that forgot to guard it.
//
// Typed work is:
//  - a line a person typed into (a line edit, a masked, number or date
//    field, a spin box's or an editable combo box's line, a cell's editor)
//    whose text differs from the text it held before: the program's own
//    changes to a line not typed into move what it held (a window showing
//    another record), a person's change does not, nor does the program's
//    rewrite of a typed text (a figure written out as the field is left);
//  - a spin box stepped by the person (its arrows, keys or wheel);
//  - a grid cell typed into: while it is open, and once taken into the
//    grid, while the grid still shows what was typed there in place of what
//    it held.
// A field declared choosesWhatIsShown (fieldkind.h) holds none.
#include <QPointer>
#include <QString>
#include <QWidget>

class QObject;
class QWidget;

namespace mesgo {

// The question asked before a window closes over typed work; its "Áno"
// drops the work and closes, Enter and "Nie" keep the window open with it.
QString closeOverTypedWorkQuestion();

// `window` (a top-level window) holds typed work not yet taken.
bool holdsTypedWork(const QWidget* window);
// The same of one part of its window (a page), for a window whose own
// closing question asks about what that part holds.
bool holdsTypedWorkIn(const QWidget* part);

// What follows typed work, used by the application object: `widget` was
// shown (a line is followed from then on); a person's key, click or wheel
// is being delivered in `window` (nullptr: none); a command took the
// typing of `window` (what it holds becomes what it held).
void followTypedWork(QWidget* widget);
void personsInputIn(QWidget* window);
void typedWorkTaken(QWidget* window);

// The window whose closing the person confirmed over typed work, while it
// closes: its own "store before closing?" question (MyMessageCancel) is
// answered "Nie" without being shown, the person having said to close
// without storing.
QPointer<QWidget>& droppedOnWord();

// The windows whose typing is an answer (a message's own input box): they
// close without asking.
void typingIsAnAnswer(QWidget* window);
bool typingIsAnAnswerIn(const QWidget* window);

// A question (MyMessage's or MyMessageCancel's) is asked. A window that
// closes after a question was asked since the person last gave it a key or
// a click has asked its own about what it had not stored.
void questionAsked();
bool askedSinceInputIn(const QWidget* window);
// The person answered the closing's own question about `window`: it is no
// question of the window's own.
void answeredAbout(QWidget* window);

} // namespace mesgo
