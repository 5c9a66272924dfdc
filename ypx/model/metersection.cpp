/*
 * Reads the water items: an owner key, the meter readings and the billing rows of each. The mode
 * decides what becomes of them: an opening adds whole items to the fresh model, an import keeps
 * the readings of one medium and one day and drops the rows, a scan collects reading dates and
 * discards the item. Bad values are repaired or logged on the way. Each item is read to its end in
 * every mode, because the next one starts where it stops.
 */
#include "ypx/model/metersection.h"

#include "common/io/binaryreader.h"
#include "common/model/model.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/sectioncontext.h"
#include "ypx/model/valuechecker.h"

#include <cmath>
#include <memory>

namespace {

// Owner key, number of readings and number of rows: 16 bytes for an item with both lists empty. fs
// and dom are not counted, as files before version 2.0 lack them.
constexpr int32_t kMinWaterItemBytes = 4 + 4 + 4 + 4;
constexpr int32_t kMinReadingBytes = 8 + 4 + 4 + 8 + 4;

QString ownerKey(const VodaItems& item)
{
    // For example, 12 and 1 give 12-1.
    return QString::number(item.id) + QLatin1Char('-') + QString::number(item.idPor);
}

bool isAdditionalBilling(int32_t druh)
{
    return druh == 10 || druh == 11 || druh == 20 || druh == 21;
}

bool isKnownRowKind(int32_t druh)
{
    return druh == 1 || druh == 2 || isAdditionalBilling(druh);
}

// The medium whose readings the mode imports or scans; 0 for other modes.
int32_t readingMedium(int32_t mode)
{
    switch (mode) {
    case datafile::kImportSV:
    case datafile::kScanSV:
        return 1;
    case datafile::kImportTV:
    case datafile::kScanTV:
        return 2;
    default:
        return 0;
    }
}

TMeracStav readReading(const SectionContext& ctx, const VodaItems& item, int32_t index)
{
    BinaryReader& r = ctx.r;
    TMeracStav stav;
    stav.datum = r.readDouble();
    if (!ctx.checker.testDatum(stav.datum)) {
        stav.datum = 0.0;
        ctx.log.add(QStringLiteral("CHYBA: Dátum odpisu vody - nesprávna hodnota: ") + ownerKey(item));
    }
    // Files before version 2.06 store no odberMiesto; their readings get 1.
    stav.odberMiesto = ctx.from(2.06) ? r.readInt32() : 1;
    stav.cislo = r.readText();
    stav.medium = r.readInt32();
    // A medium of 7, say, becomes 1, and the reading then counts as medium 1 in readWaterItems
    // too.
    if (stav.medium > 3 || stav.medium < 1) {
        stav.medium = 1;
        ctx.log.add(QStringLiteral("POZOR: VYÚČTOVANIE Typ merača - nesprávna hodnota: ID:") + ownerKey(item) +
                    QStringLiteral(" [Položka ") + QString::number(index) +
                    QStringLiteral("] obnovená hodnota pre SV"));
    }
    stav.stav = r.readDouble();
    stav.druh = r.readInt32();
    return stav;
}

void readWaterRow(const SectionContext& ctx, VodaItems& item, int32_t index)
{
    TMeracVyuct row = readMeterBillingRow(ctx);
    // Additional billings hold their period negated.
    const double sign = isAdditionalBilling(row.druh) ? -1.0 : 1.0;
    // With druh 10, a stored od of -45000 is checked as 45000; the row itself keeps the negative
    // value.
    if (!ctx.checker.testDatum(sign * row.od)) {
        row.od = 0.0;
        ctx.log.add(QStringLiteral("CHYBA: Vyúčtovanie vody - Dátum OD - nesprávna hodnota: ") + ownerKey(item));
    }
    if (!ctx.checker.testDatum(sign * row.do_)) {
        row.do_ = 0.0;
        ctx.log.add(QStringLiteral("CHYBA: Vyúčtovanie vody - Dátum DO - nesprávna hodnota: ") + ownerKey(item));
    }
    // A kind no billing makes is kept, but the water billing should be
    // computed again.
    if (!isKnownRowKind(row.druh))
        ctx.log.add(QStringLiteral("POZOR: Denník meračov, typ merača - nesprávna hodnota: ID:") + ownerKey(item) +
                    QStringLiteral(" [Položka ") + QString::number(index) +
                    QStringLiteral("] prepočítajte vyúčtovanie vody!!!"));
    item.AddVyuct(std::move(row));
}

} // namespace

// Billings store the same row, so a change of the field order here moves the bytes read there as
// well.
TMeracVyuct readMeterBillingRow(const SectionContext& ctx)
{
    BinaryReader& r = ctx.r;
    TMeracVyuct row;
    row.odberMiesto = ctx.from(2.06) ? r.readInt32() : 1;
    row.od = r.readDouble();
    row.do_ = r.readDouble();
    row.cislo = r.readText();
    row.druh = r.readInt32();
    row.spotreba = r.readDouble();
    row.naklady = r.readDouble();
    if (ctx.from(2.0))
        row.fs = r.readInt32();
    return row;
}

void readWaterItems(const SectionContext& ctx, int32_t count)
{
    BinaryReader& r = ctx.r;
    r.checkCount(count, kMinWaterItemBytes);
    const int32_t medium = readingMedium(ctx.mode);
    // Imports and scans of other sections have medium 0 and so keep nothing here.
    const bool importing = datafile::isImportMode(ctx.mode) && medium != 0;
    const bool scanning = datafile::isScanMode(ctx.mode) && medium != 0;
    // A reading date of -1 imports nothing.
    const bool dateChosen = ctx.dt >= 0.0;

    for (int32_t i = 0; i < count; ++i) {
        auto item = std::make_unique<VodaItems>();
        item->id = r.readUInt32();
        item->idPor = r.readUInt32();
        if (ctx.from(2.0)) {
            item->fs = r.readInt32();
            item->dom = r.readBool();
        }
        const int32_t readings = r.readCount(kMinReadingBytes);
        // An import may keep few or none of the readings, so no room is set aside for them.
        if (!importing)
            item->stavy.reserve(std::size_t(readings));
        for (int32_t s = 0; s < readings; ++s) {
            TMeracStav stav = readReading(ctx, *item, s);
            const bool ordinary = stav.medium == medium && stav.druh == 2;
            if (scanning && ordinary)
                ctx.addFoundDate(stav.datum);
            if (importing) {
                if (ordinary && dateChosen && tdate::sameDay(stav.datum, ctx.dt))
                    item->AddStav(std::move(stav));
            } else {
                item->AddStav(std::move(stav));
            }
        }
        // Rows are read even by imports, which drop them below, to reach the next item.
        const int32_t rows = r.readCount(kMinMeterRowBytes);
        item->vyuct.reserve(std::size_t(rows));
        for (int32_t v = 0; v < rows; ++v)
            readWaterRow(ctx, *item, v);

        // An import takes an item if at least one reading passed the checks above.
        if (ctx.opening() || (importing && item->stavyPocet > 0)) {
            if (importing)
                item->ClearVyuct();
            ctx.fresh.VodaList.Add(std::move(item));
        }
        ctx.step();
    }
}
