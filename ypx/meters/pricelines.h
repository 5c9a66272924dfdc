#pragma once
// The association's price list holds the lines of every kind (water, heat)
// in one list; a grid edits the lines of one kind only.
#include "common/model/modellists.h"
#include "common/model/tcenav.h"

#include <vector>

// Puts `lines` in place of every line of kind `druh`; the other kinds stay.
// The list is left sorted as the pricing reads it.
void replacePriceLines(CenyList_t& prices, int druh, const std::vector<TCenaV>& lines);
