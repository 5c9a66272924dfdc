/*
 * Builds the grid rows of a reading day from the owners' water items and writes typed rows back as
 * readings. A row belongs to the owner with the same index, so the row builders and the storing
 * walk the owner list in the same order. Storing checks both media first and touches the model
 * only when neither has a problem. Existing readings are found by medium, day and take-off point
 * together.
 */
#include "ypx/meters/bulkreadings.h"

#include "common/model/model.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "hydrel/meterlookup.h"
#include "ypx/meters/meterstate.h"
#include "ypx/meters/meterstore.h"

#include <cmath>

namespace bulkreadings {

namespace {

// The pointer leads into the model's own list; null means the owner has no water item, which
// callers have to test before they use a reading index.
const VodaItems* waterOf(const YpxModel& model, int owner)
{
    const int index = RetVodaIndex(owner, model.NajomniciList, model.VodaList);
    return index < 0 ? nullptr : model.VodaList.Items(index);
}

// The owner's reading of the medium on the day at the point; the last of
// several. -1 when there is none.
int readingOfDay(const VodaItems& water, int medium, double day, int point)
{
    // The loop runs to the end without stopping at a match, so with matches at 1 and 4 the result
    // is 4.
    int found = -1;
    for (int i = 0; i < int(water.stavy.size()); ++i) {
        const TMeracStav& s = water.stavy[std::size_t(i)];
        if (s.medium == medium && s.odberMiesto == point && tdate::sameDay(s.datum, day))
            found = i;
    }
    return found;
}

// Drops the reason of a failed read; callers turn a missing value into 0, which is why the storing
// runs only after check has found no problem.
std::optional<double> valueOf(const QString& text)
{
    return numinput::read(text, meterstate::kBulkLimits).value;
}

// A value the meter register would refuse (a negative state, letters, more
// digits than a meter has) is refused here too. An emptied cell is no
// reading: over a reading the flat has on that day it would put 0 in its
// place, so it is named before anything is stored and the reading stays.
std::vector<CellProblem> check(const YpxModel& model, int medium, double day, int point, const std::vector<Row>& rows)
{
    std::vector<CellProblem> problems;
    for (int r = 0; r < int(rows.size()); ++r) {
        const QString& value = rows[std::size_t(r)].value;
        const numinput::Reading reading = numinput::read(value, meterstate::kBulkLimits);
        if (!reading.ok()) {
            problems.push_back({r, kValue, numinput::reason(value, meterstate::kBulkLimits, reading.problem)});
            continue;
        }
        // Only empty cells of existing owners go on from here; a row past the end of the owner
        // list has no water item to look in.
        if (!value.trimmed().isEmpty() || r >= model.NajomniciList.Count())
            continue;
        const VodaItems* water = waterOf(model, r);
        const int existing = water ? readingOfDay(*water, medium, day, point) : -1;
        if (existing >= 0)
            problems.push_back({r, kValue,
                                QStringLiteral("chýba stav merača (uložený stav %1 sa nenahradí nulou)")
                                    .arg(numfmt::floatToStr(water->stavy[std::size_t(existing)].stav))});
    }
    return problems;
}

const Row* rowAt(const std::vector<Row>& rows, int owner)
{
    // The grid may hold fewer rows than there are owners; the owners beyond it get null and are
    // left as they are.
    return owner < int(rows.size()) ? &rows[std::size_t(owner)] : nullptr;
}

bool wantsReading(const Row* row)
{
    // A row left at its initial "0" asks for nothing, so it never causes a water item to be made.
    return row && !row->serial.isEmpty() && valueOf(row->value).value_or(0.0) != 0.0;
}

// A reading found for the day takes the value even when it is 0, and keeps its own serial. With
// 12.5 stored, a typed "0" leaves 0 and counts as rewritten; with nothing stored, the same "0"
// adds nothing. The rewritten count also includes values that did not change.
void storeMedium(VodaItems& water, int medium, double day, int point, const Row* row, Stored& stored)
{
    if (!row)
        return;
    const double value = valueOf(row->value).value_or(0.0);
    const int existing = readingOfDay(water, medium, day, point);
    if (existing >= 0) {
        water.stavy[std::size_t(existing)].stav = value;
        ++stored.rewritten;
        return;
    }
    TMeracStav reading;
    // The time of day is cut off, so a day of 45000.75 is stored as 45000.
    reading.datum = std::floor(day);
    reading.odberMiesto = point;
    reading.miestnost = -1;
    reading.cislo = row->serial;
    reading.medium = medium;
    reading.stav = value;
    // The same kind that entries asks for, so a day stored here is among those it looks through.
    reading.druh = 2;
    if (value != 0.0 && !water.ExistStav(reading)) {
        water.AddStav(reading);
        ++stored.added;
    }
}

} // namespace

std::vector<TVodaDate> entries(const VodaList_t& water, int medium)
{
    return getAllDatumOdpisu(2, medium, &water, true);
}

std::vector<Row> latestRows(const YpxModel& model, int medium)
{
    std::vector<Row> rows;
    for (int q = 0; q < model.NajomniciList.Count(); ++q) {
        Row row{QString(), QStringLiteral("0")};
        const VodaItems* water = waterOf(model, q);
        const int latest = RetLastStav(q, medium, &model.NajomniciList, &model.VodaList);
        if (water && latest >= 0)
            row.serial = water->stavy[std::size_t(latest)].cislo;
        // A row is added for an owner without water too; skipping him would shift the later rows
        // onto the wrong owners.
        rows.push_back(row);
    }
    return rows;
}

std::vector<Row> entryRows(const YpxModel& model, int medium, std::optional<double> day, std::optional<int> point)
{
    std::vector<Row> rows;
    for (int q = 0; q < model.NajomniciList.Count(); ++q) {
        Row row{QString(), QStringLiteral("0")};
        const VodaItems* water = waterOf(model, q);
        if (day && point && water) {
            const int shown = readingOfDay(*water, medium, *day, *point);
            if (shown >= 0) {
                const TMeracStav& reading = water->stavy[std::size_t(shown)];
                row.serial = reading.cislo;
                row.value = numfmt::floatToStr(reading.stav);
            } else {
                const int latest = RetLastStav(q, medium, &model.NajomniciList, &model.VodaList);
                // A latest reading from another take-off point gives no serial. The value stays
                // "0" in either case, so storing the row unchanged adds no reading.
                if (latest >= 0 && water->stavy[std::size_t(latest)].odberMiesto == *point)
                    row.serial = water->stavy[std::size_t(latest)].cislo;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

Stored store(YpxModel& model, double day, int point, const std::vector<Row>& cold, const std::vector<Row>& hot)
{
    Stored stored;
    // Both grids are checked before the return, so the caller gets the problems of cold and hot
    // water together.
    stored.coldProblems = check(model, 1, day, point, cold);
    stored.hotProblems = check(model, 2, day, point, hot);
    if (!stored.ok())
        return stored;
    for (int i = 0; i < model.NajomniciList.Count(); ++i) {
        const Row* coldRow = rowAt(cold, i);
        const Row* hotRow = rowAt(hot, i);
        int index = RetVodaIndex(i, model.NajomniciList, model.VodaList);
        // One item serves both media, so a wanted reading in either row is enough to create it.
        if (index < 0 && (wantsReading(coldRow) || wantsReading(hotRow))) {
            index = flatWaterItem(model, i);
            ++stored.itemsCreated;
        }
        if (index < 0)
            continue;
        VodaItems& water = *model.VodaList.Items(index);
        storeMedium(water, 1, day, point, coldRow, stored);
        storeMedium(water, 2, day, point, hotRow, stored);
        // Done once both media are in, and also for a flat whose readings were only rewritten.
        water.ZoradStavy(1);
    }
    return stored;
}

} // namespace bulkreadings
