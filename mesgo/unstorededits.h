#pragma once
// Before a window drops edits not yet stored (its "Zatvoriť", Esc, the
// close box, or a move to another flat, owner, tab or month): it asks
// whether to store them first. "Áno" stores them as the window's own
// command does, "Nie" drops them, "Zrušiť" (or Esc) keeps the window where
// it was, with what was typed. Enter answers "Áno": it never drops.
#include <QString>
#include <functional>

class QListWidget;

namespace mesgo {

// `store` stores the edits and tells whether all of them were stored (a
// value it refused keeps the window open, with the command's own message).
// True when the window may close.
bool mayDropEdits(const QString& caption, const QString& question, const std::function<bool()>& store);

// What a window tells about the edits a move would drop.
struct UnstoredEdits {
    QString caption;
    QString question;
    std::function<bool()> present;
    // Stores them for what is shown (the flat, owner or tab they were
    // typed for); true when all were stored.
    std::function<bool()> store;
};

// A move the view has already made (a list's or a tab bar's current item
// changed) while edits of what it showed are not stored. `back` shows again,
// quietly, what the edits belong to, so that "Áno" stores them there;
// `forth` makes the move again, quietly. True when the window goes on to
// load what was moved to; false leaves it where it was.
bool mayMoveFrom(const UnstoredEdits& edits, const std::function<void()>& back, const std::function<void()>& forth);

// The same for a list whose current row chooses what the window edits:
// `load` shows the row moved to once the move may go on. `quiet` tells
// whether the window is filling the list itself (no move then).
void guardRowMoves(QListWidget* list, const UnstoredEdits& edits, const std::function<bool()>& quiet,
                   const std::function<void()>& load);

} // namespace mesgo
