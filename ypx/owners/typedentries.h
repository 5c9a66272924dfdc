#pragma once
// The entries a window's pages may hold typed and not yet taken by their
// page's button (a co-owner, a room): a command that stores what the pages'
// lists hold, and closing the window, ask about them first, where they once
// went on without them and the typed entry was lost without a word.
// "Áno" (Enter's answer) takes each on its page as the page's own button
// does; one refused keeps its page shown and stops the command or the
// closing. "Nie" drops what was typed and goes on. "Zrušiť" stays, with
// what was typed.
#include <QString>

#include <functional>
#include <vector>

class TFrNewNaj2;
class TFrNewNaj3;
class TFrNewNaj3Edit;

namespace ownerui {

class TypedFields;

struct TypedEntry {
    // The page's fields hold an entry typed and not taken.
    std::function<bool()> typed;
    // Takes it as the page's button does, its page shown in the window;
    // false when it was refused there.
    std::function<bool()> take;
    // Drops what was typed: the fields show their entry again, or nothing.
    std::function<void()> drop;
};

// The entry of a co-owner page or a room page; `showPage` shows the page in
// its window.
TypedEntry typedCoOwner(TFrNewNaj2* page, std::function<void()> showPage);
TypedEntry typedRoom(TFrNewNaj3* page, std::function<void()> showPage);
TypedEntry typedRoom(TFrNewNaj3Edit* page, std::function<void()> showPage);

// The record a window adds with its own button (the new owner), typed in
// `fields` and not added: `add` adds it as the button does (false when it
// was refused or a required field is missing, shown in the window); "Nie"
// puts back what the fields held.
TypedEntry typedRecord(TypedFields& fields, std::function<bool()> add);

bool anyTyped(const std::vector<TypedEntry>& entries);
// Takes each typed entry in turn; false at the first refused, its page
// shown and the rest left as typed.
bool takeTyped(const std::vector<TypedEntry>& entries);

// The question step before a command or a closing: nothing typed, or the
// typed entries taken ("Áno") or dropped ("Nie"): true, the caller goes on.
// "Zrušiť", or an entry refused: false, nothing more is done.
bool settleTypedEntries(const QString& caption, const QString& question, const std::vector<TypedEntry>& entries);

// How a command that stores the pages' lists treats their typed entries:
// asks about them (the command's own button), or takes them, the question
// having been answered already (closing's "Áno").
enum class TypedEntriesStep { Ask, Take };
bool settleOrTake(TypedEntriesStep step, const QString& caption, const QString& question,
                  const std::vector<TypedEntry>& entries);

} // namespace ownerui
