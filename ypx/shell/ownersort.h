#pragma once
// Sorting the owners by entrance, flat and moving-in date. The owner,
// payment-account and heat-item lists are index-parallel, so every exchange
// moves all three and keeps each owner's `pozicia` equal to its index. The
// exact exchange procedure decides the order of equal keys.
class YpxModel;

// The three exchange passes; ascending puts, within one flat, the owner who
// moved in last first.
void ZoradNajomnikov(YpxModel& model, bool ascending);

// The owner-list entry to select after a sort: the first when none was
// selected, the same index when the direction stayed, the mirrored one when
// it changed. -1 for an empty list.
int selectionAfterSort(int selection, int count, bool ascending, bool previousAscending);
