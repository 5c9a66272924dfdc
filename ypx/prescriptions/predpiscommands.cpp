/*
 * Applies one change to the prescriptions of all owners that are valid from a given day, and
 * proposes the date for an owner's next one. Each bulk command walks the whole list and picks its
 * prescriptions through onDay(), so a time of day in a stored date does not matter. Changes are
 * made in place, and existing items and groups are found by their exact name.
 */
#include "ypx/prescriptions/predpiscommands.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"
#include "ypx/calc/ownerprescriptions.h"

#include <QDate>

namespace predpiscommands {

namespace {

constexpr int kNajNameLogLine = 6;

bool onDay(const Predpis& predpis, double day)
{
    return tdate::sameDay(predpis.datum, day);
}

} // namespace

int deleteDay(PredpisList& predpisy, double day)
{
    int deleted = 0;
    // Runs from the end, because a delete moves the later prescriptions down one index and a
    // forward loop would skip the next one.
    for (int i = predpisy.Count() - 1; i >= 0; --i)
        if (onDay(*predpisy.Items(i), day)) {
            predpisy.Delete(i);
            ++deleted;
        }
    return deleted;
}

int updateItem(PredpisList& predpisy, double day, int group, const QString& storedName,
               const PolozkaPredpisu& item)
{
    int changed = 0;
    for (const auto& predpis : predpisy) {
        if (!onDay(*predpis, day))
            continue;
        bool found = false;
        for (Group& g : predpis->skupiny)
            for (PolozkaPredpisu& own : g.polozky) {
                // Each item of that name is changed, in whichever group it stands; `group` matters
                // only when none was found.
                if (own.nazov != storedName)
                    continue;
                found = true;
                own.idKonst = item.idKonst;
                own.nazov = item.nazov;
                own.text = item.text;
                own.typ = item.typ;
                own.mj = item.mj;
                // With no linked constant, an item whose kluc is -4 takes a count of 3 from
                // `item`; one that already has a count of 2 keeps it.
                if (own.kluc < 0 && item.kluc >= 0 && item.idKonst == -1)
                    own.kluc = item.kluc;
            }
        if (!found) {
            if (group < 0 || group >= int(predpis->skupiny.size()))
                continue;
            predpis->skupiny[std::size_t(group)].AddPolozka(item);
        }
        // Counts prescriptions, not items; one lacking both the item and the group is left out.
        ++changed;
    }
    return changed;
}

int renameGroup(PredpisList& predpisy, double day, const QString& oldName, const QString& newName)
{
    int changed = 0;
    for (const auto& predpis : predpisy) {
        if (!onDay(*predpis, day))
            continue;
        for (Group& g : predpis->skupiny)
            if (g.nazov == oldName) {
                g.nazov = newName;
                // Unlike updateItem(), this counts groups: two of that name in one prescription
                // add 2.
                ++changed;
            }
    }
    return changed;
}

int setNote(PredpisList& predpisy, double day, const QStringList& lines)
{
    int changed = 0;
    for (const auto& predpis : predpisy) {
        if (!onDay(*predpis, day))
            continue;
        predpis->poznamky = lines;
        predpis->poznamkyPocet = int(lines.size());
        ++changed;
    }
    return changed;
}

QStringList setEntranceFs(PredpisList& predpisy, const NajomnikList& owners, double day, int entrance,
                          const QString& itemName, int fs)
{
    QStringList log;
    for (const auto& predpis : predpisy) {
        if (!onDay(*predpis, day) || getNajVchod(predpis->id, predpis->idPor, &owners) != entrance)
            continue;
        bool found = false;
        for (Group& g : predpis->skupiny)
            for (PolozkaPredpisu& item : g.polozky)
                if (item.nazov == itemName) {
                    item.fs = fs;
                    found = true;
                }
        if (!found)
            log << getNajName(predpis->id, predpis->idPor, kNajNameLogLine, &owners)
                       + QStringLiteral("- Predpis neobsahuje položku: ") + itemName
                       + QStringLiteral(". Aktualizácia fakturačnej skupiny neúspešná.");
    }
    return log;
}

double proposeNewDate(const Najomnik& owner, const PredpisList& predpisy)
{
    const PredpisIndexList list = ownerPredpisList(owner, &predpisy);
    int latest = -1;
    // Starts at 1, so the list's first entry never sets the date; an owner with only that entry
    // gets -1.
    for (std::size_t k = 1; k < list.size(); ++k)
        if (latest == -1 || tdate::compareDays(predpisy.Items(list[k])->datum, predpisy.Items(latest)->datum) > 0)
            latest = list[k];
    if (latest == -1)
        return -1.0;
    const QDate from = tdate::toQDate(predpisy.Items(latest)->datum);
    // Steps from the first of the month, so that the day is fitted to the new month afterwards: 31
    // January 2024 gives 1 February, then the smaller of 31 and 29, so 29 February 2024.
    const QDate month = QDate(from.year(), from.month(), 1).addMonths(1);
    return tdate::encode(month.year(), month.month(), std::min(from.day(), month.daysInMonth()));
}

} // namespace predpiscommands
