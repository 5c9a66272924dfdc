#pragma once
// How the water billing grids write their number cells: a unit price or a
// cost with two decimals and the currency, a consumption with three
// decimals, the computation's mark "Err" as a warning. The cells keep what
// they hold; a text that is no number is shown as a dash.
#include <QString>

namespace billingcells {

// "1 234,50 Sk" from "1234.5" ("##0.00", a blank, the currency); "- Sk" for
// a text that is no number.
QString money(const QString& cell, const QString& currency);
// "12,500" ("##0.000"); "Chyba !!!" for "Err"; "-" for a text that is no
// number.
QString consumption(const QString& cell);

} // namespace billingcells
