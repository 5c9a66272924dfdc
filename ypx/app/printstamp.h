#pragma once
// The print date/time stamp that the print dialog's "Dátum a čas tlače:"
// has chosen, for the windows that print through their own buttons (the
// prescription editor, the billing result window): every print-out carries
// the stamp the person chose there, whichever window starts it.
#include <optional>

class TMainFormLink;

namespace printstamp {

// The index of the print dialog's stamp list (0 none, 1 date, 2 time,
// 3 both); nothing when the program has no print dialog (a window tried
// alone), and the footer's stamp then stays as it is.
std::optional<int> chosenMode(TMainFormLink& main);

} // namespace printstamp
