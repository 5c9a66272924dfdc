#pragma once
// The currency conversions of the open data that the journal has not yet
// followed. The journal changes only when the data file is saved, so that a
// data file closed unsaved leaves its journal as it was; until then every
// conversion is kept here, and together they reach the journal as one rate
// and one direction: a conversion and its way back with the same rate
// cancel out and leave the journal untouched.
//
// A conversion rounds a payment where that keeps a settled month settled;
// the journal's entry that posted the payment must then take the payment's
// amount rather than its own exact product, or the two would no longer be
// the same payment. Those payments are kept here too, as the journal will
// find their entries: by the amount the journal holds now.
#include "common/model/typx.h"
#include "kasor/conversionrecord.h"

#include <optional>
#include <vector>

// An owner's ordinary payment as a conversion changed it: the amount before
// and after, and whether it was rounded (rather than converted exactly).
struct TConvertedPayment {
    uint32_t najID = 0;
    uint32_t najIDpor = 0;
    double datum = 0.0;
    double before = 0.0;
    double after = 0.0;
    bool rounded = false;
};

class TPendingJournalConversion {
public:
    // A conversion of the data just made: the association record carries the
    // new main currency and the rate ("Sk" multiplied by it, "€" divided);
    // `payments` are the owners' ordinary payments as it changed them.
    void add(const TYpx& converted, const std::vector<TConvertedPayment>& payments = {});
    // Something waits for the journal.
    bool pending() const { return !multiplied_.empty() || !divided_.empty() || !followed_.empty(); }
    // The association record the journal's conversion is called with: the
    // last conversion's record whose currency and rate say the whole waiting
    // change; none when nothing waits. A single conversion is handed on as
    // it came.
    std::optional<TYpx> composed() const;
    // What the journal owes: the composed currency and rate, and the
    // payments whose entries take the payments' amounts.
    std::optional<TOwedConversion> owed() const;
    // Takes up what a journal still owes the data file just opened.
    void restore(const TOwedConversion& owed, const TYpx& association);
    void clear();

private:
    // The composed rates alone.
    std::optional<TYpx> composedRates() const;

    // The rates the amounts were multiplied and divided by, in order; a
    // rate that undoes an earlier one takes it out.
    std::vector<double> multiplied_;
    std::vector<double> divided_;
    TYpx last_;
    std::vector<TFollowedPayment> followed_;
};

namespace journalconversion {

// The record as the journal's conversion reads it: the currency and rate of
// the owed conversion in an association record.
TYpx associationFor(const TOwedConversion& owed, const TYpx& association);

// Told when the journal is asked for while a conversion waits for the save.
QString waitsForSaveMessage();

} // namespace journalconversion
