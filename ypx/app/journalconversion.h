#pragma once
// The currency conversions of the open data that the journal has not yet
// followed. The journal changes only when the data file is saved, so that a
// data file closed unsaved leaves its journal as it was; until then every
// conversion is kept here, and together they reach the journal as one rate
// and one direction: a conversion and its way back with the same rate
// cancel out and leave the journal untouched.
#include "common/model/typx.h"

#include <optional>
#include <vector>

class TPendingJournalConversion {
public:
    // A conversion of the data just made: the association record carries the
    // new main currency and the rate ("Sk" multiplied by it, "€" divided).
    void add(const TYpx& converted);
    // Something waits for the journal.
    bool pending() const { return !multiplied_.empty() || !divided_.empty(); }
    // The association record the journal's conversion is called with: the
    // last conversion's record whose currency and rate say the whole waiting
    // change; none when nothing waits. A single conversion is handed on as
    // it came.
    std::optional<TYpx> composed() const;
    void clear();

private:
    // The rates the amounts were multiplied and divided by, in order; a
    // rate that undoes an earlier one takes it out.
    std::vector<double> multiplied_;
    std::vector<double> divided_;
    TYpx last_;
};

namespace journalconversion {

// Told when the journal is asked for while a conversion waits for the save.
QString waitsForSaveMessage();

} // namespace journalconversion
