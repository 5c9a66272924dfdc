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
#include <QString>

class QObject;
class QWidget;

namespace mesgo {

// The question asked before a window closes over typed work; its "Áno"
// drops the work and closes, Enter and "Nie" keep the window open with it.
QString closeOverTypedWorkQuestion();

// `window` (a top-level window) holds typed work not yet taken.
bool holdsTypedWork(const QWidget* window);

// What follows typed work, used by the application object: `widget` was
// shown (a line is followed from then on); a person's key, click or wheel
// is being delivered in `window` (nullptr: none); a command took the
// typing of `window` (what it holds becomes what it held).
void followTypedWork(QWidget* widget);
void personsInputIn(QWidget* window);
void typedWorkTaken(QWidget* window);

// The windows whose typing is an answer (a message's own input box): they
// close without asking.
void typingIsAnAnswer(QWidget* window);
bool typingIsAnAnswerIn(const QWidget* window);

// How many questions (MyMessage's and MyMessageCancel's) have been asked
// so far: a window that asked its own before closing guards its work.
void questionAsked();
int questionsAsked();

} // namespace mesgo
