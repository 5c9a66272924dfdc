#pragma once
// Before a window drops edits not yet stored (its "Zatvoriť", Esc, the
// close box): it asks whether to store them first. "Áno" stores them as the
// window's own command does, "Nie" drops them, "Zrušiť" (or Esc) keeps the
// window open.
#include <QString>
#include <functional>

namespace mesgo {

// `store` stores the edits and tells whether all of them were stored (a
// value it refused keeps the window open, with the command's own message).
// True when the window may close.
bool mayDropEdits(const QString& caption, const QString& question, const std::function<bool()>& store);

} // namespace mesgo
