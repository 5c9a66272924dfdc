#pragma once
// The step after the meter windows have stored readings, corrections or
// prices: the water billing lines of the data year computed again (one
// flat, every flat, a house group), and the texts that tell the user what
// stopped or spoiled the computation: a meter serial used by two flats, a
// reading lower than the one before it, a period that no price covers.
#include "hydrel/hydreltypes.h"
#include "ypx/calc/waterbilling.h"

#include <QString>
#include <QStringList>
#include <vector>

class YpxModel;

// 1 January to 31 December of the data year, as whole days.
struct WaterYear {
    double od = -1.0;
    double do_ = -1.0;
};
WaterYear waterYear(int dataYear);

struct WaterRecompute {
    // The flat whose meter serial another flat uses (its result names the
    // other flat), -1 when none.
    int sharedAt = -1;
    TExMerac shared;
    // A flat whose prescriptions give no billing group for water; the
    // computation has shown its own message and stopped after it.
    int stoppedAt = -1;
    std::vector<VodaProblem> problems;
};

// One flat for the data year.
WaterRecompute recomputeFlat(YpxModel& model, int ownerIndex);
// Every flat from the first, then the house group of every billing group of
// 0 or more. With stopAtSharedSerial the flats stop at the first one whose
// serial another flat uses.
WaterRecompute recomputeAll(YpxModel& model, bool stopAtSharedSerial);
// The house lines of one billing group (nothing for a group below 0).
WaterRecompute recomputeHouse(YpxModel& model, int fs);

// The notice on a meter serial used by two flats, naming both flats by their
// flat numbers.
QString duplicateSerialCaption();
QString duplicateSerialText(const YpxModel& model, const TExMerac& other, int ownerIndex);

// One line per problem, for the information window.
QString problemsHeading();
QStringList problemLines(const YpxModel& model, const std::vector<VodaProblem>& problems);
