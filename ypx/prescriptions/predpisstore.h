#pragma once
// Storing the prescription being edited as a new stored prescription of one
// owner or of every owner: the checks of its items, the one prescription per
// calendar month, the serial numbers and the monthly prescribed amounts of
// the data year.
#include <functional>
#include <memory>
#include <vector>

class Najomnik;
class Predpis;
struct PredpisPricing;
class TPredpis;
class YpxModel;

// How a new prescription starts from the one shown.
enum NewPredpisMode {
    kNewPredpisNone = -1,
    kNewPredpisCopy = 1,          // groups and items; own amounts set to 0
    kNewPredpisCopyUnlinked = 11, // groups and items, links to constants dropped
    kNewPredpisEmptyGroups = 2,   // the groups' names only
};

struct PredpisCheck {
    // An item of type "Z" has no unit of measure.
    bool zWithoutUnit = false;
    // Two items (in any groups) bear exactly the same name.
    bool duplicateNames = false;
    bool ok() const { return !zWithoutUnit && !duplicateNames; }
};
PredpisCheck checkPredpis(const TPredpis& work);

// The groups, items and note lines of a new prescription of the owner valid
// from the date, by the mode. An item whose link is dropped keeps prescribing
// what it did for the owner (see unlinkItem).
std::unique_ptr<Predpis> buildPredpis(const TPredpis& work, int mode, const Najomnik& owner, double datum,
                                      const PredpisPricing& pricing);

struct StoreResult {
    // The owners who got the new prescription, in the order processed.
    std::vector<int> stored;
};

// Stores the prescription for each owner index, valid from the whole day of
// `platiOd`. Each owner's prescription is totalled for that owner. When an
// owner already has a prescription in that calendar month, `askReplace`
// (with the owner's index) is asked until it once answers yes, which then
// holds for the owners that follow; an owner whose replacement is refused
// keeps his prescription and gets none. Monthly prescribed amounts are
// written from the valid-from month on when it lies in the data year.
StoreResult storePredpis(YpxModel& model, const TPredpis& work, double platiOd, const std::vector<int>& owners,
                         int mode, const std::function<bool(int owner)>& askReplace);
