#pragma once
// How the heat grids show their number cells. Only the shown text changes:
// a cell that is no number is shown as it stands, and storing names it.
#include "common/text/numberinput.h"

#include <QString>

namespace heatcells {

// "12,500 GJ": "##0.000", a blank and the unit of the flat's heating items
// ("[-]" when they differ).
QString consumptionText(const QString& cell, int ukMJ);
// "250,00 €": "##0.00", a blank and the currency, for a cell that holds a
// figure of its column's kind (`limits`); any other text is shown as it
// stands, never as another figure ("1.250" refused is not "1,25 €").
QString moneyText(const QString& cell, const QString& currency, const numinput::Limits& limits);
// "3.": the number of a data row counted from 1.
QString rowNumber(int row);

} // namespace heatcells
