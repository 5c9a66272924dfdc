#pragma once
// The order of an owner's payment rows that the penalty computation walks.
#include "common/model/modellists.h"

// Sorts the payment rows (not the 13th-payment rows) of the owner's payment
// account by day, in place, with the program's exchange sort: rows of one
// day are not compared with each other, so their final order is the one the
// exchanges leave. Owner index -1 (or any index without an account) does
// nothing.
void ZoradPlatba(int ownerIndex, bool ascending, PlatbaList* accounts);
