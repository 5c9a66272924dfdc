/*
 * Converts meter readings to grid rows and back. rowsOf selects readings with the same test that
 * replace uses for removal, so a grid stored with the medium, point and filter it was loaded with
 * replaces just the readings it showed. Between the two stands parse, which changes no item and
 * returns either all readings or none. Its result may go to replace only when ok() holds,
 * otherwise the old readings would be removed with nothing put in their place.
 */
#include "ypx/meters/readingrows.h"

#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "ypx/meters/meterdates.h"
#include "ypx/meters/meterstate.h"

#include <cmath>

namespace readingrows {

namespace {
// Longest serial kept, in characters; parse cuts off the rest without reporting a problem.
constexpr int kMaxSerial = 255;
}

bool passesFilter(int filter, int druh)
{
    switch (filter) {
    case kExchanges:
        return druh == 1 || druh == 3;
    case kRegular:
        return druh == 2;
    // kAll ends up here, as does any unknown filter value, and lets every kind through.
    default:
        return true;
    }
}

ReadingRowText rowOf(const TMeracStav& stav)
{
    ReadingRowText row;
    row.datum = meterdates::gridText(stav.datum);
    row.cislo = stav.cislo;
    row.stav = numfmt::floatToStr(stav.stav);
    row.druh = QString::number(stav.druh);
    return row;
}

std::vector<ReadingRowText> rowsOf(const VodaItems& item, int medium, int point, int filter)
{
    std::vector<ReadingRowText> rows;
    for (const TMeracStav& stav : item.stavy) {
        // A negative point switches the take-off point test off.
        if (stav.medium == medium && (point < 0 || stav.odberMiesto == point) && passesFilter(filter, stav.druh))
            rows.push_back(rowOf(stav));
    }
    return rows;
}

bool isBlank(const ReadingRowText& row)
{
    const QString druh = row.druh.trimmed();
    const QString stav = row.stav.trimmed();
    // A state that cannot be read falls back to 1.0 and so counts as filled in. A row holding only
    // "0" is blank and skipped, while one holding only "abc" reaches parse and is reported.
    return row.datum.trimmed().isEmpty() && row.cislo.trimmed().isEmpty()
           && (stav.isEmpty() || numinput::readWritten(stav, meterstate::kLimits).value.value_or(1.0) == 0.0)
           && (druh.isEmpty() || druh == QLatin1String("-1"));
}

Parsed parse(const std::vector<ReadingRowText>& rows, int medium, int point)
{
    Parsed parsed;
    for (int r = 0; r < int(rows.size()); ++r) {
        const ReadingRowText& row = rows[std::size_t(r)];
        if (isBlank(row))
            continue;
        auto problem = [&](int column, const QString& reason) { parsed.problems.push_back({r, column, reason}); };
        TMeracStav stav;
        stav.medium = medium;
        stav.odberMiesto = point;
        // The grid has no room column, so readings that come from it carry -1.
        stav.miestnost = -1;

        if (const auto datum = cellproblems::requiredDate(row.datum, r, kDatum, parsed.problems))
            stav.datum = *datum;

        stav.cislo = row.cislo.trimmed().left(kMaxSerial);
        // Tested after trimming, so a serial made of spaces counts as missing.
        if (stav.cislo.isEmpty())
            problem(kCislo, cellproblems::missing(QStringLiteral("výrobné číslo")));

        const numinput::Reading value = numinput::read(row.stav, meterstate::kLimits);
        // Emptiness is asked first so that an empty cell is reported as missing, not as a badly
        // written number.
        if (row.stav.trimmed().isEmpty())
            problem(kStav, cellproblems::missing(QStringLiteral("stav merača")));
        else if (!value.ok())
            problem(kStav, numinput::reason(row.stav, meterstate::kLimits, value.problem));
        else
            stav.stav = *value.value;

        bool kindRead = false;
        // outside the reader: the program's own code of the kind chosen from a list
        const int druh = row.druh.trimmed().toInt(&kindRead);
        // The "-1" of a row with no kind chosen parses as a number, so the range test is what
        // refuses it.
        if (!kindRead || druh < 1 || druh > 3)
            problem(kDruh, QStringLiteral("nie je zvolený druh (východzí stav, odpis, konečný stav)"));
        else
            stav.druh = druh;

        parsed.stavy.push_back(stav);
    }
    // A single problem discards the readings of the good rows too; the problems remain for the
    // messages.
    if (!parsed.ok())
        parsed.stavy.clear();
    return parsed;
}

bool hasNegativeState(const std::vector<ReadingRowText>& rows)
{
    for (const ReadingRowText& row : rows) {
        if (row.stav.trimmed().isEmpty())
            continue;
        // Read with the wide amount limits, not the meter's own. Text that is no number counts as
        // 0 here, since parse is the one to report it.
        if (numinput::readWritten(row.stav, numinput::anyAmount()).value.value_or(0.0) < 0.0)
            return true;
    }
    return false;
}

void replace(VodaItems& item, int medium, int point, int filter, const std::vector<TMeracStav>& stavy)
{
    // Backwards, because removing an entry moves those behind it. With the kRegular filter, start
    // and end readings of the same meter stay.
    for (int i = int(item.stavy.size()) - 1; i >= 0; --i) {
        const TMeracStav& stav = item.stavy[std::size_t(i)];
        if (stav.medium == medium && (point < 0 || stav.odberMiesto == point) && passesFilter(filter, stav.druh))
            item.DelStav(i);
    }
    // The new readings are appended without a filter test, so one whose kind was changed in the
    // grid is stored all the same.
    for (const TMeracStav& stav : stavy)
        item.AddStav(stav);
}

QString columnTitle(int column)
{
    switch (column) {
    case kDatum:
        return QStringLiteral("Dátum");
    case kCislo:
        return QStringLiteral("Výr. číslo");
    case kStav:
        return QStringLiteral("Stav merača");
    case kDruh:
        return QStringLiteral("Poznámka");
    default:
        return QString();
    }
}

} // namespace readingrows
