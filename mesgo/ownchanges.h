#pragma once
// What a window changes on its own when one of its fields is left or
// confirmed: a proposal follows a date, a lookup shows another payment or
// owner, a date is rounded to its month, a birth number fills the date of
// birth. Made as the person types or tabs on, such a change is seen before
// any command reads it. Made by the mouse press or the Enter that gives a
// command, the command would read what nobody saw. So the window tells each
// such change here, and:
//  - a change told while a mouse press on a button is leaving a field stops
//    that press: the button is not clicked;
//  - a command settles its window first (its typed fields confirmed, its
//    pending lookups run) through settled(): a change told meanwhile, or
//    told by the Enter that gives the command on its way through a field
//    (to the window's default button), stops the command.
// Either way nothing is done, and the field changed first is shown, focused,
// its text selected; the next click or Enter gives the command on what is
// on the screen.
#include <QString>
#include <functional>

class QTimer;
class QWidget;

namespace mesgo {

// `field` was changed by the window itself, not typed (nothing happens
// unless a command is being pressed or settled).
void changedOnItsOwn(QWidget* field);

// A command's first step: `settle` confirms the window's typed fields and
// runs its pending lookups, and is true when every text was taken. False
// when it was not, or when settling changed what the window shows (told
// through changedOnItsOwn): the command then does nothing.
bool settled(const std::function<bool()>& settle);

// Recomputes what the window derives from typed figures (a grid's totals,
// a helper's sum) and shows it. When `shown` (what the person reads of it)
// differs after, it is a change of the window's own in `field`, where the
// figures it follows are typed: a command given meanwhile stops and shows it.
void showDerived(QWidget* field, const std::function<QString()>& shown, const std::function<void()>& recompute);

// Runs now the work a timer was waiting to do after typing (a lookup of
// the owners of a typed flat number), as a command's settling does: the
// timer stops. False when nothing was waiting.
bool runPending(QTimer* timer, const std::function<void()>& work);

} // namespace mesgo
