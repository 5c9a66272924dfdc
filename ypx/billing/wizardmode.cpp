/*
 * Turns the wizard's mode and its selected list entry into the numeric keys used to look up
 * billings, with negative values standing for anything that is not a day.
 */
#include "ypx/billing/wizardmode.h"

#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"

double convDate(const TSprievodcaRezim& rezim)
{
    double key = -1.0;
    if (rezim.novy()) {
        key = ypxclock::today();
    } else if (rezim.datumText.contains(QStringLiteral("Rok"))) {
        bool ok = false;
        // "Rok 2023" has its year at position 4, four characters long, and gives the key -2023.0.
        const int year = rezim.datumText.mid(4, 4).toInt(&ok); // outside the reader: the billing's stored mode text
        key = -double(ok ? year : ypxclock::now().date().year());
    } else if (const auto date = tdate::parse(rezim.datumText)) {
        key = double(tdate::wholeDay(*date));
    }
    dbgLog(QStringLiteral("FormSprievodca"), QStringLiteral("convDate"), "(dat:%f)", key);
    return key;
}

double houseDate(const TSprievodcaRezim& rezim)
{
    if (rezim.novy())
        return -1.0;
    if (rezim.editacia()) {
        const auto date = tdate::parse(rezim.datumText);
        return date ? double(tdate::wholeDay(*date)) : -1.0;
    }
    // Reached only when operacia is neither 1 nor 4.
    return convDate(rezim);
}
