#pragma once
// How the heat grids show their number cells. Only the shown text changes:
// a cell that is no number is shown as it stands, and storing names it.
#include <QString>

namespace heatcells {

// "12,500 GJ": "##0.000", a blank and the unit of the flat's heating items
// ("[-]" when they differ).
QString consumptionText(const QString& cell, int ukMJ);
// "250,00 €": "##0.00", a blank and the currency.
QString moneyText(const QString& cell, const QString& currency);
// "3.": the number of a data row counted from 1.
QString rowNumber(int row);

} // namespace heatcells
