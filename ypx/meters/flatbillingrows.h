#pragma once
// The rows of a flat's water billing grid ("Výr. číslo", "MJ", "Cena za
// MJ", "Spotreba", "Náklady"): for cold and then hot water a heading, then
// a text row and a values row per billing row, then the year's totals. The
// "MJ" column marks the heading rows "NV" and the text rows "NO".
#include <QString>
#include <array>
#include <vector>

class VodaItems;
class YpxModel;

using BillingGridRow = std::array<QString, 5>;

namespace flatbilling {

inline const QString kHeading = QStringLiteral("NV");
inline const QString kText = QStringLiteral("NO");

// The single row of a flat without billing rows.
std::vector<BillingGridRow> noDataRows();
// The rows of the flat at ownerIndex from its (already ordered) stored item.
std::vector<BillingGridRow> rowsOf(const YpxModel& model, int ownerIndex, const VodaItems& stored);

} // namespace flatbilling
