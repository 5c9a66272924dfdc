/*
 * Fills the print dialog's date list from the model, picks the entry to preselect and keeps the
 * period in order. No state is held here: dateEntries builds the texts, chosenEntry reads them
 * back to find the latest billing, and openingPeriod gives a period that pickFrom and pickTo
 * return altered. The texts are data as well as labels, since the dispatch parses some of them
 * again.
 */
#include "ypx/print/printdates.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "printout/billingdate.h"
#include "ypx/calc/ownerprescriptions.h"
#include "ypx/print/printchoice.h"

namespace printsetup {

namespace {

void addOnce(QStringList& list, const QString& entry)
{
    if (!list.contains(entry))
        list << entry;
}

// The time of day is cut off first, so two records of one day give the same text and addOnce keeps
// one.
QString dayEntry(double date) { return tdate::format(double(tdate::wholeDay(date))); }

// Only the month of the pick counts, its year is replaced. The end is found a month on and a day
// back: February in data year 2024 gives 1 March less a day, 29 February.
QDate inDataYear(const QDate& picked, int dataYear, bool endOfMonth)
{
    const QDate first(dataYear, picked.month(), 1);
    return endOfMonth ? first.addMonths(1).addDays(-1) : first;
}

TPeriod keepOrder(TPeriod period, int dataYear)
{
    // Only the start moves. With an end of 30 June, picking September as the start gives 1 June
    // and leaves the end alone.
    if (period.from > period.to)
        period.from = inDataYear(period.to, dataYear, false);
    return period;
}

} // namespace

QStringList dateEntries(int printout, bool allOwners, int selectedOwner, const YpxModel& model)
{
    QStringList list;
    if (model.NajomniciList.Count() == 0)
        return list;
    switch (printout) {
    case kPredpisZaloh:
        if (!allOwners) {
            if (selectedOwner < 0 || selectedOwner >= model.NajomniciList.Count())
                return list;
            // The owner's prescriptions as the print-out finds them: none
            // valid from after the day he moved out.
            const Najomnik& owner = *model.NajomniciList[selectedOwner];
            const PredpisIndexList own = ownerPredpisList(owner, &model.PredpisyList);
            // Element 0 of the index list is passed over; indices into PredpisyList are read from
            // element 1 on.
            for (std::size_t k = 1; k < own.size(); ++k)
                addOnce(list, dayEntry(model.PredpisyList.Items(own[k])->datum));
            return list;
        }
        [[fallthrough]];
    case kSumarPredpisov:
    case kPrehladPredpisov:
        for (const auto& p : model.PredpisyList)
            addOnce(list, dayEntry(p->datum));
        return list;
    case kVyuctovanie:
    case kPrehladVyuctovani:
        // A date below 1 is a year's billing stored under minus the year, which has no day to show
        // and is left out here.
        for (const auto& b : model.VyuctovaniaList)
            if (tdate::wholeDay(b->datum) >= 1)
                addOnce(list, dayEntry(b->datum));
        return list;
    case kSumarVyuctovani:
        for (const auto& b : model.VyuctovaniaList) {
            const int day = tdate::wholeDay(b->datum);
            // A stored -2023 becomes "Rok 2023".
            addOnce(list, day < 1 ? QStringLiteral("Rok ") + QString::number(-day) : dayEntry(b->datum));
        }
        return list;
    default:
        return list;
    }
}

int chosenEntry(int printout, const QStringList& entries, const QString& chosenBefore)
{
    if (!chosenBefore.isEmpty() && entries.contains(chosenBefore))
        return int(entries.indexOf(chosenBefore));
    if (entries.size() == 1)
        return 0;
    // A billing is printed once it is computed, mostly the last one; which
    // prescription is wanted depends on the month, so none is chosen for it.
    if (printout != kVyuctovanie && printout != kSumarVyuctovani && printout != kPrehladVyuctovani)
        return -1;
    int latest = -1;
    double latestDay = 0.0;
    for (int i = 0; i < entries.size(); ++i) {
        const std::optional<double> stored = billingDateOf(entries[i]);
        if (!stored)
            continue;
        // A year's billings, stored under minus the year, count as its last day.
        const double day = *stored < 0 ? tdate::encode(int(-*stored), 12, 31) : *stored;
        // The first readable entry is taken whatever its day, and after that only a later one
        // replaces it. "Rok 2023" counts as 31 December 2023 and so loses to "15.3.2024".
        if (latest < 0 || day > latestDay) {
            latest = i;
            latestDay = day;
        }
    }
    return latest;
}

TPeriod openingPeriod(int dataYear, const QDate& today)
{
    TPeriod period{QDate(dataYear, 1, 1), today};
    if (today.year() != dataYear)
        period.to = QDate(dataYear, 12, 31);
    return period;
}

TPeriod pickFrom(const TPeriod& period, const QDate& picked, int dataYear)
{
    return keepOrder({inDataYear(picked, dataYear, false), period.to}, dataYear);
}

TPeriod pickTo(const TPeriod& period, const QDate& picked, int dataYear)
{
    return keepOrder({period.from, inDataYear(picked, dataYear, true)}, dataYear);
}

} // namespace printsetup
