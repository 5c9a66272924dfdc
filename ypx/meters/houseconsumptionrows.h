#pragma once
// The house consumption page: the water of the whole house for the data
// year from the totals of the flats' billing rows, a heading per medium, a
// row per billing group, period and price, and the year's totals of cold and
// hot water. Column 1 marks the heading rows "NV"; column 0 of a billing
// row is the billing group, "#" and the period label.
#include <QString>
#include <array>
#include <vector>

class TYpx;
class VodaItems;

using HouseConsumptionRow = std::array<QString, 4>;

namespace houseconsumption {

inline const QString kHeading = QStringLiteral("NV");

// The rows from the flats' totals (ordered as the billing rows are ordered).
std::vector<HouseConsumptionRow> rowsOf(const VodaItems& totals, const TYpx& ypx);

// A heading row cannot be selected: the row the selection goes to instead
// (below it when it lies below the row last moved to, else above it, or row
// 1), remembered in lastMoved; -1 when the heading is the last row.
int redirectFromHeading(int heading, int rowCount, int& lastMoved);

} // namespace houseconsumption
