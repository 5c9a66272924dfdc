#pragma once
// The bank writes its amounts with a decimal point ("1234.50", "-12.30");
// the program shows them as it shows every amount, with the desktop's
// decimal separator, the bank's digits kept as they are (nothing rounded).
// What goes back to the bank is never this text.
#include <QString>

namespace bankamount {

// One amount; a text that is no plain decimal number is shown as the bank
// sent it.
QString shown(const QString& bankText);

// Every plain decimal number standing on its own in a text of the bank's
// ("UZ: 12345.67 EUR DZ: 12000.00 EUR"); dates and other texts stay as
// they are.
QString shownWithin(const QString& bankText);

} // namespace bankamount
