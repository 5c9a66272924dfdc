#pragma once
// The bank writes its amounts with a decimal point ("1234.50", "-12.30");
// the banking window shows them as the rest of the program shows amounts,
// with the desktop's decimal separator, the bank's digits kept as they are
// (nothing rounded). What goes back to the bank is never this text.
#include <QString>

namespace vortel {

// A text that is no plain decimal number is shown as the bank sent it.
QString shownAmount(const QString& bankText);

} // namespace vortel
