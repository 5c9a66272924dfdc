/*
 * Sorts a payment date into the data year, the next year or another one, and builds the Slovak
 * messages for dates outside the data year.
 */
#include "common/model/paymentyear.h"

#include "common/time/tdatetime.h"

namespace paymentyear {

Fit fit(double date, int rok)
{
    const int year = tdate::yearOf(date);
    if (year == rok)
        return Fit::DataYear;
    // With rok 2025, a date in 2026 gives NextYear, while 2024 and 2027 both give OtherYear.
    return year == rok + 1 ? Fit::NextYear : Fit::OtherYear;
}

QString notInDataYear(double date, int rok)
{
    return QStringLiteral("Dátum platby %1 nie je v roku %2, za ktorý sú vedené údaje.")
        .arg(tdate::format(date))
        .arg(rok);
}

QString nextYearQuestion(double date, int rok)
{
    // The arg calls fill the second literal only; rok + 1 goes into both places marked %3.
    return notInDataYear(date, rok)
           + QStringLiteral("\n\nV týchto údajoch sa platba zaradí do mesiaca %1 %2 a započíta sa medzi jeho "
                            "platby; do údajov roku %3 ju prenesie prechod do nového roka s voľbou „Platby patriace na rok "
                            "%3“.\n\nZapísať platbu aj tak?")
                 .arg(tdate::monthName(tdate::monthOf(date)).toLower())
                 .arg(rok)
                 .arg(rok + 1);
}

} // namespace paymentyear
