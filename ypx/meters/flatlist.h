#pragma once
// The flat list of the meter windows: one entry per owner in the order of
// the owner list ("7 :: Ján Novák"), so that an entry's index is the
// owner's index.
#include "common/model/modellists.h"

class QListWidget;

// Fills the list and selects the owner selected in the main window (none
// when that is -1 or out of range), without reporting the change.
void fillFlatList(QListWidget& list, const NajomnikList& owners, int selectedOwner);
