#pragma once
// How the cells of the account overview and the penalty details read: the
// grids hold plain numbers and dates, and each column shows them in its own
// form. An empty cell shows nothing.
#include <QString>

namespace gridcells {

// "##0.00" and the currency after a blank; "- " and the currency for a text
// that is no number.
QString amount(const QString& cell, const QString& currency);
// A whole number; "-" for any other text.
QString wholeNumber(const QString& cell);
// A rate per day, "##0.000###"; "-" for a text that is no number.
QString rate(const QString& cell);
// A discount in per cent, "##0.00###"; "-" for a text that is no number.
QString percent(const QString& cell);
// The running number of a payment row followed by a dot; a 13th payment's
// number carries a "#" in the grid, which is not shown.
QString runningNumber(const QString& cell);
bool isThirteenthPayment(const QString& numberCell);
// "Platí pre": 1 "Predpis", 2 "Vyúčtovanie", other numbers nothing; a text
// that is no whole number counts as 1.
QString appliesTo(const QString& cell);

} // namespace gridcells
