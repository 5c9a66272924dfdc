#pragma once
// The figures a data file's reader derives rather than takes as stored:
// every owner's twelve prescribed amounts and the prescriptions' totals, the
// water billing rows of the flats and of the house, the heat rows' costs
// (from the heat price periods), the late-payment cases
// and the house's floor areas. An opening computes them once the sections
// are read; after every action that changes what they come from (payments,
// prescriptions, owners, meters, billings, the association's settings) they
// are computed again the same way, so that the windows show what the same
// file shows when it is opened again.
class YpxModel;

enum class DerivedFiguresFor {
    // A file just read: a penalty rule without its start day is repaired
    // and told, and so is a flat whose water the prescription cannot bill.
    Opening,
    // The open data after a change: nothing is told (the opening and the
    // meter windows tell what stops the water rows).
    Change,
};

void refreshDerivedFigures(YpxModel& model, DerivedFiguresFor occasion);

// The late-payment cases of every owner, the list made anew.
void computeAllPenalties(YpxModel& model);
