#pragma once
// The house correction: the difference between a target (usually the house
// meter) and the flats' consumption of one billing group and period is
// spread over the flats in proportion to each flat's own consumption, as
// automatic correction rows (kind 11 cold, 21 hot water); and the removal of
// corrections the options menu offers.
#include "ypx/calc/waterbilling.h"
#include "ypx/meters/housecorrectionrows.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class YpxModel;

namespace housecorrection {

// Owners whose water item has no billing row of a line's kind: the
// question whether to go on, or an empty text when none lacks one.
QString missingBillingQuestion(const YpxModel& model, const std::vector<KorDomuLine>& lines);

struct Result {
    QStringList log;          // flats whose consumption could not be summed
    std::vector<std::pair<int, TExMerac>> shared;  // owner index, the flat with the same serial
    std::vector<VodaProblem> problems;
    int corrections = 0;      // rows added
};

// Spreads every line of group fs whose target differs from the flats' sum.
// The old automatic corrections of a medium and group are removed once,
// before any line of that medium is spread, and the flats' sums taken again
// without them. The flats of the group are then priced again. `step` is
// called once per line.
Result distribute(YpxModel& model, int fs, std::vector<KorDomuLine> lines, const std::function<void()>& step = {});

// Removal of corrections in every water item.
bool hasAutoCorrections(const VodaList_t& items, int medium, int fs);
int removeAutoCorrections(VodaList_t& items, int medium, int fs);
// Hand-made corrections (both media) whose consumption reads as `value`
// at three decimals.
int removeManualCorrections(VodaList_t& items, float value);

// What "Odstrániť korekciu" offers: the distinct consumptions of hand-made
// corrections, and the groups with automatic cold- and hot-water ones.
struct CorrectionMenu {
    std::vector<float> values;
    std::vector<int> fsSV;
    std::vector<int> fsTV;
    bool anyAutomatic() const { return !fsSV.empty() || !fsTV.empty(); }
};
CorrectionMenu correctionMenu(const VodaList_t& items);

} // namespace housecorrection
