#pragma once
// The cold and hot water billing lines of a flat and of the house, rebuilt
// from the meter readings and priced from the price lines, and the pricing
// of one heat consumption row.
#include "common/model/modellists.h"
#include "hydrel/hydreltypes.h"

#include <QString>
#include <memory>
#include <vector>

class OwnerPredpisIndex;
class TExMeracIndex;
class YpxModel;

// Something the water calculation met that leaves a flat's water bill
// incomplete without stopping it; the meter and billing windows show them.
struct VodaProblem {
    enum Kind {
        // A reading lower than the one before it of the same meter: the
        // flat (or house) keeps no cold- or hot-water lines.
        FallingReading = 1,
        // A reading period that no single price line covers: its line is
        // priced at 0.
        UncoveredPeriod = 2,
    };
    Kind kind = FallingReading;
    int ownerIndex = -1;  // -1 for the house item
    int fs = -1;          // the house item's billing group, or the line's
    int medium = -1;
    QString cislo;        // meter serial
    double od = -1.0;     // the lower reading's day, or the period
    double do_ = -1.0;
};

struct VodaCalcContext {
    const PredpisList* prescriptions = nullptr; // PredpisyList
    int dataYear = 0;                           // TYpx::rok
    // A sweep over all flats builds these once; without them each call
    // looks through the whole lists.
    const TExMeracIndex* sharedSerials = nullptr;
    const OwnerPredpisIndex* ownerPrescriptions = nullptr;
    const std::vector<int>* waterOfOwner = nullptr; // water item per owner index
    // Where the problems met are added; may be null.
    std::vector<VodaProblem>* problems = nullptr;
    // A flat stopped for want of a water item type in its prescription is
    // told with a message; a recalculation after another change leaves it
    // to the opening and the meter windows, which tell it.
    bool tellMissingType = true;
};

TExMerac CalcVoda(int ind, double dtFrom, double dtTo, const NajomnikList* owners, VodaList_t* waterItems,
                  CenyList_t* prices, const VodaCalcContext& context);
TExMerac CalcVodaDom(int fs, double dtFrom, double dtTo, VodaList_t* waterItems, CenyList_t* prices,
                     const VodaCalcContext& context);

// The same over the model's lists.
TExMerac CalcVoda(int ind, double dtFrom, double dtTo, YpxModel& model, std::vector<VodaProblem>* problems = nullptr);
TExMerac CalcVodaDom(int fs, double dtFrom, double dtTo, YpxModel& model,
                     std::vector<VodaProblem>* problems = nullptr);

// The look-ups of a sweep over the flats (serials, prescriptions, water
// items of the owners), built once, for callers that compute flats of their
// choice. The lists' owners, water items and readings must stay as they are
// while it lives; billing rows may change.
class VodaSweep {
public:
    // `problems` may be null.
    VodaSweep(YpxModel& model, std::vector<VodaProblem>* problems, bool tellMissingType = true);
    ~VodaSweep();
    VodaSweep(const VodaSweep&) = delete;
    VodaSweep& operator=(const VodaSweep&) = delete;

    TExMerac flat(int ownerIndex, double dtFrom, double dtTo);
    void house(int fs, double dtFrom, double dtTo);

private:
    YpxModel& model_;
    std::unique_ptr<TExMeracIndex> serials_;
    std::unique_ptr<OwnerPredpisIndex> prescriptions_;
    std::vector<int> waterOfOwner_;
    VodaCalcContext context_;
};

// Every flat in list order, then the house item of every billing group of the
// association that is 0 or more. The flats stop after the first one whose
// prescriptions give no billing group for water, and with stopAtSharedSerial
// also after the first one whose meter serial another flat uses.
struct VodaSweepResult {
    TExMerac last;        // the result of the flat the sweep stopped at
    int stoppedAt = -1;   // that flat's index; -1 when every flat was done
    // The first flat whose meter serial another flat uses, whether or not
    // the sweep stopped there (-1 none).
    TExMerac firstShared;
    int firstSharedAt = -1;
    std::vector<VodaProblem> problems;
};
VodaSweepResult CalcVodaVsetko(YpxModel& model, double dtFrom, double dtTo, bool stopAtSharedSerial,
                               bool tellMissingType = true);

// The first price line (in list order) of the row's kind and billing group
// that covers its whole period, in whole days; none when no line does.
const TCenaV* coveringPrice(const TMeracVyuct& row, const CenyList_t& prices);

// Prices one heat consumption row; returns the unit price (0 none). A period
// without consumption costs nothing.
double NakladyMeracVyuct(TMeracVyuct& row, const CenyList_t* prices);
