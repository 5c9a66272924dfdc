#pragma once
// Sorting the owners by entrance, flat and moving-in date. The owner,
// payment-account and heat-item lists are index-parallel, so every exchange
// moves all three and keeps each owner's `pozicia` equal to its index. The
// exact exchange procedure decides the order of equal keys: that order is
// kept, but computed (common/model/exchangesort.h) without the n² exchanges,
// so that an association of thousands of flats sorts at once.
#include <memory>

class YpxModel;

// The order of the three exchange passes (by entrance, by flat, by moving-in
// day); ascending puts, within one flat, the owner who moved in last first.
// The sorter keeps its buffers for the next sort: the main window sorts
// after every change of an owner, and memory taken afresh from the system
// each time costs more than the sort.
class TOwnerSort {
public:
    TOwnerSort();
    ~TOwnerSort();
    TOwnerSort(const TOwnerSort&) = delete;
    TOwnerSort& operator=(const TOwnerSort&) = delete;

    void sort(YpxModel& model, bool ascending);

private:
    struct Buffers;
    std::unique_ptr<Buffers> buffers_;
};

// One sort with buffers of its own.
void ZoradNajomnikov(YpxModel& model, bool ascending);

// The owner-list entry to select after a sort: the first when none was
// selected, the same index when the direction stayed, the mirrored one when
// it changed. -1 for an empty list.
int selectionAfterSort(int selection, int count, bool ascending, bool previousAscending);
