#pragma once
// The date part of a Slovak birth number: six digits yymmdd, a woman's month
// raised by 50. The six digits carry no century: a year at or below the
// current year's last two digits is taken as this century, a higher one as
// the last.
#include <QString>
#include <optional>

// The date of birth (whole days); nullopt when the digits form no calendar
// date (day above 31, month outside 1-12 after the woman's 50 is taken off,
// a day the month does not have).
std::optional<double> decodeRodneCislo(const QString& text, int currentYear);

// The text of the refusal, shown under "Chyba!".
inline const QString kRodneCisloChyba = QStringLiteral("Nie je možné dekódovať dátum.");
