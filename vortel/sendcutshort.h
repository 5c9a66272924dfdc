#pragma once
// A send of the offline list cut short before the request of an order left:
// its mark in the list names the batch's record, and the road, which says
// every order on its way before its request leaves, never said it. The
// order is still the one waiting on its road in the list; the mark goes back
// to that road, so that the next send takes it on along it and no order
// gets a second road.
#include "vortel/offlinelistfile.h"

namespace vortel {

// Gives the entries whose mark a send cut short rewrote their road's mark
// back, and drops the batch record begun for them that the road never
// knew. How many entries got it back.
int marksLeftBySendCutShort(const TOffLineFile& file);

} // namespace vortel
