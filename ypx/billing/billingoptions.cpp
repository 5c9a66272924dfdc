/*
 * Turns the dates of stored billings into list entries and back into keys, and deletes billings by
 * such a key. One double carries both kinds of key: a positive value is a day with the time as its
 * fraction, a negative whole number is a year taken over. Deleting works on the billings and the
 * house records together, so neither list keeps records of a removed day.
 */
#include "ypx/billing/billingoptions.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/vspdomu.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "ypx/billing/wizardmode.h"

#include <cmath>

namespace billingoptions {

namespace {

// -2025.0 gives "Rok 2025"; a positive key loses its time of day first, so two billings of one day
// yield the same text.
QString entryOf(double key)
{
    const double n = std::trunc(key);
    if (n <= 0.0)
        return QStringLiteral("Rok ") + QString::number(qint64(-n));
    return tdate::format(n, QStringLiteral("d.M.yyyy"));
}

// Billings made at different times of one day belong to that day's entry;
// the years taken over are whole numbers and compare as they are.
bool belongsTo(double datum, double key)
{
    if (key < 0.0 || datum < 0.0)
        return datum == key;
    return tdate::sameDay(datum, key);
}

} // namespace

QStringList dateEntries(const PredpisList& billings)
{
    QStringList entries;
    for (const auto& billing : billings) {
        const QString entry = entryOf(billing->datum);
        if (!entries.contains(entry))
            entries << entry;
    }
    return entries;
}

// Borrows the wizard's own text conversion, with operacia 0, so both read an entry the same way.
double entryKey(const QString& entry)
{
    TSprievodcaRezim rezim;
    rezim.operacia = 0;
    rezim.datumText = entry;
    return convDate(rezim);
}

bool TestDateVyuct(const PredpisList& billings)
{
    const double today = ypxclock::today();
    // Years taken over are negative and are skipped before the day comparison.
    for (const auto& billing : billings)
        if (billing->datum > 0.0 && tdate::sameDay(billing->datum, today))
            return true;
    return false;
}

int deleteBillingsOfKey(YpxModel& model, double key)
{
    int removed = 0;
    // Runs from the end because a deletion shifts the later items down.
    for (int i = model.VyuctovaniaList.Count() - 1; i >= 0; --i)
        if (belongsTo(model.VyuctovaniaList.Items(i)->datum, key)) {
            model.VyuctovaniaList.Delete(i);
            ++removed;
        }
    for (int i = model.SpDomuList.Count() - 1; i >= 0; --i)
        if (belongsTo(model.SpDomuList.Items(i)->datum, key)) {
            model.SpDomuList.Delete(i);
            ++removed;
        }
    // Both lists count: one billing with its house record gives 2.
    return removed;
}

void deleteAllBillings(YpxModel& model)
{
    model.VyuctovaniaList = PredpisList();
    model.SpDomuList = SpDomuList_t();
}

} // namespace billingoptions
