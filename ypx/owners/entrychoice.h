#pragma once
// A page whose list chooses the entry its fields show and edit (a room, a
// co-owner): choosing another entry, by a click or the keys, while the
// fields hold what was typed and neither added nor updated, asks first as
// closing asks, where the fields were once filled over without a word.
// "Áno" (Enter's answer) takes what was typed as the page's button does and
// shows the entry chosen; "Nie" drops it and shows the entry; "Zrušiť"
// stays on what was typed. A figure the page refuses keeps it there too.
#include <QString>

#include <functional>

class QTreeWidget;

namespace ownerui {

struct ChosenEntry {
    // What the question asks (its caption is the window's title).
    QString question;
    // The position of the entry the fields show; -1 for one being typed new.
    std::function<int()> shown;
    // The position the list has selected; -1 for none.
    std::function<int()> chosen;
    // Selects a position in the list (-1: none), telling nobody.
    std::function<void(int)> select;
    // The fields hold what was typed and not taken.
    std::function<bool()> typed;
    // Takes it, as the page's button does; false when a figure was refused.
    std::function<bool()> take;
    // Shows in the fields the entry chosen; with none chosen the fields stay
    // and stand for a new entry (shown() is -1 after).
    std::function<void()> show;
};

// The page's list shows its entries through this, never by its own
// selection handlers. The page fills and changes the list's selection with
// the list's signals blocked.
void guardEntryChoice(QTreeWidget* list, ChosenEntry entry);

// Selects the line at that position of a flat list (-1: none), telling
// nobody.
void selectLineQuietly(QTreeWidget* list, int position);

} // namespace ownerui
