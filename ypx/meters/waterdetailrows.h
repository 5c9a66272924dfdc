#pragma once
// The water detail of a flat: its meters (cold water first, then hot
// water), and its consumption in the data year reading period by reading
// period, priced from the price periods on the spot. Nothing is stored; the
// flat's readings and the price periods are put in order on the way.
#include <QString>
#include <array>
#include <vector>

class YpxModel;

namespace waterdetail {

// The mark of a medium's heading row in the second column.
inline const QString kHeading = QStringLiteral("NV");

struct MeterRow {
    QString serial;
    QString mark;  // "SV" cold, "TV" hot water
};
// The flat's distinct meters: as many rows as cold meters (at least one),
// then one more per hot meter, filled from the first row on.
std::vector<MeterRow> meterRows(const YpxModel& model, int ownerIndex);

// Serial (" !!!" behind it when the consumption is negative), period, unit
// price, consumption ("Err" when negative), cost.
using DetailRow = std::array<QString, 5>;
// The heading "Studená voda", its periods (a blank row when none falls into
// the year), the heading "Teplá voda" and its periods. A single empty row
// when the owner has no water item or a meter's readings fall.
std::vector<DetailRow> consumptionRows(YpxModel& model, int ownerIndex);

} // namespace waterdetail
