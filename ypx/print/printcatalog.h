#pragma once
// The twelve print-outs of the print dialog: their texts, which take a
// scope of owners or a date list, and which are built in this program.
#include "ypx/print/printchoice.h"

#include <QString>

namespace printsetup {

// The text of the dialog's list item.
QString printoutName(int printout);
// Print-outs 0-3 are printed for the marked owner or for all owners; the
// others cover the house.
bool takesOwnerScope(int printout);
// Print-outs that are made for a date picked from a list (0, 1, 4, 5, 8, 9).
bool hasDateList(int printout);
// The lists whose rows take the height typed in "Výška riadku [mm]" (4, 5,
// 6, 7, 11); the others pass none.
bool takesRowHeight(int printout);
// "Platnosť predpisu" or "Dátum vyúčtovania"; empty without a date list.
QString dateCaption(int printout);
// Whether the program has the print-out; one it lacks stays disabled in
// the list.
bool isAvailable(int printout);

} // namespace printsetup
