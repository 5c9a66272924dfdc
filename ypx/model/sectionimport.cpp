#include "ypx/model/sectionimport.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "hydrel/meterlookup.h"
#include "oplex/oplex.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/repairlog.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace {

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
    for (const TMeracStav& s : target.stavy)
        if (s.medium == stav.medium && s.odberMiesto == stav.odberMiesto && tdate::sameDay(s.datum, datum))
            return true;
    return false;
}

// An owner's billing of the same date imported earlier gives way: importing
// the same billings again must not count the previous year twice.
void importBillings(PredpisList& open, PredpisList& read)
{
    for (const auto& billing : read)
        for (int i = open.Count() - 1; i >= 0; --i) {
            const Predpis& old = *open.Items(i);
            if (old.id == billing->id && old.idPor == billing->idPor && old.datum == billing->datum)
                open.Delete(i);
        }
    appendAll(open, read);
}

void importReadings(YpxModel& open, const VodaList_t& read, ReadingDate date, RepairLog& log)
{
    const int rok = open.ypx.rok;
    for (const auto& item : read) {
        for (const TMeracStav& stav : item->stavy) {
            const int target = getVodaIndexByNajID(item->id, item->idPor, open.NajomniciList, open.VodaList);
            if (target == -1)
                continue;
            VodaItems& voda = *open.VodaList.Items(target);
            if (meterUnknown(voda, stav)) {
                log.add(ownerText(*item, open.NajomniciList) + QStringLiteral(" nemá evidovaný merač číslo: ") +
                        stav.cislo + QStringLiteral(" - stav sa neimportuje"));
                continue;
            }
            double datum;
            if (date == ReadingDate::FirstOfYear) {
                datum = tdate::encode(rok, 1, 1);
            } else if (date == ReadingDate::LastOfYear) {
                datum = tdate::encode(rok, 12, 31);
            } else {
                log.add(QStringLiteral("chybne označený datum pre import stavu merača"));
                continue;
            }
            if (readOnDay(voda, stav, datum)) {
                log.add(ownerText(*item, open.NajomniciList) + QStringLiteral(" má evidovaný odpis ku: ") +
                        tdate::format(datum, QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - stav sa neimportuje"));
                continue;
            }
            TMeracStav imported = stav;
            imported.datum = datum;
            voda.AddStav(imported);
        }
    }
}

} // namespace

void applyImport(YpxModel& open, YpxModel& read, int32_t mode, ReadingDate date, RepairLog& log)
{
    switch (mode) {
    case datafile::kImportVyuct:
        importBillings(open.VyuctovaniaList, read.VyuctovaniaList);
        break;
    case datafile::kImportPredpis:
        appendAll(open.PredpisyList, read.PredpisyList);
        break;
    case datafile::kImportSV:
    case datafile::kImportTV:
        importReadings(open, read.VodaList, date, log);
        break;
    default:
        break;
    }
}
