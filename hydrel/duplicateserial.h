#pragma once
// The duplicate-serial test: does a cold- or hot-water meter of a flat carry
// the serial of a meter of the same medium in another flat?
#include "common/model/modellists.h"
#include "hydrel/hydreltypes.h"

#include <QHash>
#include <QString>
#include <utility>
#include <vector>

// The meters of every flat indexed once, so that testing all flats of the
// house in turn stays linear in their number. Built for one sweep over lists
// that do not change meanwhile; it keeps references to them.
class TExMeracIndex {
public:
    TExMeracIndex(const VodaList_t& voda, const NajomnikList& najomnici);

    // The other flat with the lowest owner index that has a meter of the
    // serial, trying the flat's cold-water meters and then its hot-water
    // meters in the order of their first reading.
    TExMerac test(int najIndex) const;

private:
    const VodaList_t& voda_;
    const NajomnikList& najomnici_;
    std::vector<int> vodaOfOwner_;                        // water index per owner index, -1 none
    QHash<std::pair<int, QString>, std::vector<int>> owners_; // (medium, serial) -> owner indexes, ascending
};

// One flat's test; a sweep over all flats should build a TExMeracIndex once.
TExMerac TestExMerac(int najIndex, const VodaList_t& voda, const NajomnikList& najomnici);
