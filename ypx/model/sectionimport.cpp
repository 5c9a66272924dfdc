/*
 * Adds what an import has read to the open model and logs the outcome. applyImport gives the log
 * its import wording and chooses the step by mode: billings and prescriptions move from the read
 * lists into the open ones, while readings are checked and copied one by one into the open model's
 * VodaItems. The owner and date checks for billings and prescriptions were made while reading and
 * are not repeated here.
 */
#include "ypx/model/sectionimport.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "hydrel/meterlookup.h"
#include "oplex/oplex.h"
#include "ypx/model/constantlinks.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/repairlog.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace {

// Moves the ownership of every entry and leaves source empty, so callers must take its count
// beforehand. Entries 1, 2, 3 are taken as 3, 2, 1 and added from the end of that, as 1, 2, 3
// again.
template <typename List>
void appendAll(List& target, List& source)
{
    // Taken from the back, so that no entry moves; then added in file order.
    std::vector<std::unique_ptr<typename std::remove_pointer_t<decltype(source.Items(0))>>> taken;
    while (source.Count() > 0)
        taken.push_back(source.Take(source.Count() - 1));
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        target.Add(std::move(*it));
}

QString ownerText(const VodaItems& item, const NajomnikList& owners)
{
    return QStringLiteral("Vlastník ") + QString::number(item.id) + QLatin1Char('-') +
           QString::number(item.idPor) + QStringLiteral(" (") + getNajName(item.id, item.idPor, 4, &owners) +
           QStringLiteral(")");
}

// The flat's meter at that point has another serial: the reading belongs to
// a meter the flat does not have. A point without any meter takes it.
bool meterUnknown(const VodaItems& target, const TMeracStav& stav)
{
    // Counts the readings at the same medium and point that carry another serial. If the point has
    // readings of A and B, one of B is accepted and one of C refused; if it has none, the count
    // stays 0 and C is accepted.
    int atPoint = 0;
    for (const TMeracStav& s : target.stavy) {
        if (s.medium != stav.medium || s.odberMiesto != stav.odberMiesto)
            continue;
        if (s.cislo == stav.cislo)
            return false;
        ++atPoint;
    }
    return atPoint > 0;
}

bool readOnDay(const VodaItems& target, const TMeracStav& stav, double datum)
{
    // The serial is left out on purpose of the comparison: a reading at the same point on that day
    // blocks the new one whatever meter it belongs to.
    for (const TMeracStav& s : target.stavy)
        if (s.medium == stav.medium && s.odberMiesto == stav.odberMiesto && tdate::sameDay(s.datum, datum))
            return true;
    return false;
}

// An owner's billing of the same date imported earlier gives way: importing
// the same billings again must not count the previous year twice.
void importBillings(PredpisList& open, PredpisList& read, RepairLog& log)
{
    int replaced = 0;
    for (const auto& billing : read)
        for (int i = open.Count() - 1; i >= 0; --i) {
            // Walked from the back, so that deleting an entry does not shift those still to be
            // visited. The dates are negated years such as -2023.0, which can be compared exactly.
            // The read billings join the open list only after this loop, so they do not displace
            // one another.
            const Predpis& old = *open.Items(i);
            if (old.id == billing->id && old.idPor == billing->idPor && old.datum == billing->datum) {
                open.Delete(i);
                ++replaced;
            }
        }
    const int added = read.Count();
    appendAll(open, read);
    if (added == 0)
        log.add(QStringLiteral("Nepridalo sa žiadne vyúčtovanie: súbor nemá vyúčtovanie s označeným dátumom "
                               "pre vlastníkov tohto súboru."));
    else if (replaced == 0)
        log.add(QStringLiteral("Pridané vyúčtovania: ") + QString::number(added) + QLatin1Char('.'));
    else
        log.add(QStringLiteral("Pridané vyúčtovania: ") + QString::number(added) +
                QStringLiteral(", z toho nahradili skôr importované: ") + QString::number(replaced) +
                QLatin1Char('.'));
}

void importPrescriptions(YpxModel& open, YpxModel& read, double date, RepairLog& log)
{
    // Must run before appendAll, which empties the read list whose links are carried over.
    carryConstantLinks(read.PredpisyList, read.konstanty.get(), open.konstanty.get(), log);
    const int added = read.PredpisyList.Count();
    appendAll(open.PredpisyList, read.PredpisyList);
    const QString which = date >= 0.0 ? QStringLiteral("s dátumom platnosti ") +
                                            tdate::format(date, QStringLiteral("d.M.yyyy"))
                                      : QStringLiteral("posledný platný");
    if (added == 0)
        log.add(QStringLiteral("Nepridal sa žiadny predpis záloh (") + which +
                QStringLiteral("): vlastníci tohto súboru už majú predpis s rovnakým dátumom platnosti, "
                               "alebo ho pre nich súbor nemá."));
    else
        log.add(QStringLiteral("Pridané predpisy záloh (") + which + QStringLiteral("): ") + QString::number(added) +
                QLatin1Char('.'));
}

void importReadings(YpxModel& open, const VodaList_t& read, ReadingDate date, RepairLog& log)
{
    const int rok = open.ypx.rok;
    int added = 0, refused = 0;
    for (const auto& item : read) {
        for (const TMeracStav& stav : item->stavy) {
            const int target = getVodaIndexByNajID(item->id, item->idPor, open.NajomniciList, open.VodaList);
            // An owner without an entry in the open water list is passed over with no log line and
            // does not count as refused.
            if (target == -1)
                continue;
            VodaItems& voda = *open.VodaList.Items(target);
            if (meterUnknown(voda, stav)) {
                log.add(ownerText(*item, open.NajomniciList) + QStringLiteral(" nemá evidovaný merač číslo: ") +
                        stav.cislo + QStringLiteral(" - stav sa neimportuje"));
                ++refused;
                continue;
            }
            // The reading's stored date is not used. With 2024 as the open model's year the new
            // date is 1.1.2024 or 31.12.2024; without a choice of either, each reading that gets
            // this far is refused and logged.
            double datum;
            if (date == ReadingDate::FirstOfYear) {
                datum = tdate::encode(rok, 1, 1);
            } else if (date == ReadingDate::LastOfYear) {
                datum = tdate::encode(rok, 12, 31);
            } else {
                log.add(QStringLiteral("chybne označený datum pre import stavu merača"));
                ++refused;
                continue;
            }
            if (readOnDay(voda, stav, datum)) {
                log.add(ownerText(*item, open.NajomniciList) + QStringLiteral(" má evidovaný odpis ku: ") +
                        tdate::format(datum, QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - stav sa neimportuje"));
                ++refused;
                continue;
            }
            // The date is changed on a copy, so the read model keeps its own reading as it was.
            TMeracStav imported = stav;
            imported.datum = datum;
            voda.AddStav(imported);
            ++added;
        }
    }
    // Tells three outcomes apart: something was added, all that matched was refused, or nothing
    // matched at all.
    if (added > 0)
        log.add(QStringLiteral("Pridané stavy meračov: ") + QString::number(added) + QStringLiteral(", s dátumom ") +
                tdate::format(date == ReadingDate::LastOfYear ? tdate::encode(rok, 12, 31) : tdate::encode(rok, 1, 1),
                              QStringLiteral("dd.MM.yyyy")) +
                QLatin1Char('.'));
    else if (refused > 0)
        log.add(QStringLiteral("Nepridal sa žiadny stav merača: dôvody sú uvedené vyššie."));
    else
        log.add(QStringLiteral("Nepridal sa žiadny stav merača: súbor nemá odpis s označeným dátumom pre "
                               "vlastníkov tohto súboru, ktorí majú vodomery."));
    // Needed only for a mixed result, as the branch for refusals alone already points to the
    // reasons. With 5 added and 2 refused the log gets both totals.
    if (added > 0 && refused > 0)
        log.add(QStringLiteral("Neprevzaté stavy meračov: ") + QString::number(refused) +
                QStringLiteral(" (dôvody sú uvedené vyššie)."));
}

} // namespace

// Lines logged during the read stay, as only the heading and the first line are replaced. Here dt
// serves only the wording for prescriptions, and date only the readings; a mode that is not an
// import leaves the open model unchanged.
void applyImport(YpxModel& open, YpxModel& read, int32_t mode, double dt, ReadingDate date, RepairLog& log)
{
    log.importing();
    switch (mode) {
    case datafile::kImportVyuct:
        importBillings(open.VyuctovaniaList, read.VyuctovaniaList, log);
        break;
    case datafile::kImportPredpis:
        importPrescriptions(open, read, dt, log);
        break;
    case datafile::kImportSV:
    case datafile::kImportTV:
        importReadings(open, read.VodaList, date, log);
        break;
    default:
        break;
    }
}
