#pragma once
// The person's changes to the orders of the offline list, each on the
// orders' road before the list file changes. An order the road knows (one
// put back into the list from a batch, or the bank's own standing in the
// list, both named by their mark) gets its edit or its removal as a step of
// its road; a run that ends between the two writes leaves the road saying
// the change began, and the list as it was or as it became. An order that
// never left the list has no road: the list file, rewritten whole, is its
// one state.
#include "vortel/offlinelistfile.h"

namespace vortel {

// Deletes the entry `index` (-1: none chosen, as TOffLineFile::remove).
// Of an order the bank has or may have only its row goes: its road keeps
// what the bank has, out of the list.
TListResult removeListedOrder(const TOffLineFile& file, int index);

// Puts `order` in place of the entry `index` (keeping its Klient and Doklad,
// as TOffLineFile::replace). An order the bank has or may have is never
// changed in place: refused, with the reason.
TListResult editListedOrder(const TOffLineFile& file, int index, const TPlatbaData& order);

} // namespace vortel
