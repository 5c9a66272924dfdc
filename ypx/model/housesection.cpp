/*
 * Reads two record lists of the data file, house consumption and price periods. In both, the count
 * is checked against a least record size before the loop, and each record is read in full in every
 * mode, so that the next section starts at the right byte; an opening then adds it to the fresh
 * model. Dates of price periods are repaired and logged, while a wrong meter type is just logged.
 */
#include "ypx/model/housesection.h"

#include "common/io/binaryreader.h"
#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vspdomu.h"
#include "ypx/model/costitems.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/sectioncontext.h"
#include "ypx/model/valuechecker.h"

#include <memory>

namespace {

constexpr int32_t kMinHouseBytes = 8 + 4;
// Two dates, druh, typ and cena make 32 bytes; the three fields read from version 2.0 on are left
// out, since older files lack them.
constexpr int32_t kMinPriceBytes = 8 + 8 + 4 + 4 + 8;

} // namespace

void readHouseConsumption(const SectionContext& ctx, int32_t count)
{
    BinaryReader& r = ctx.r;
    r.checkCount(count, kMinHouseBytes);
    TPredpis& work = ctx.work();
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<VSpDomu>();
        work.Clear();
        record->datum = r.readDouble();
        readGroups(ctx, work, kHouseItem);
        if (ctx.opening()) {
            // The item's second text is read but never kept.
            Predpis copy;
            copy.takeFrom(work, /*bezTextu=*/true);
            record->skupiny = std::move(copy.skupiny);
            record->skupinyPocet = int32_t(record->skupiny.size());
            ctx.fresh.SpDomuList.Add(std::move(record));
        }
        // The work prescription is shared through the context, so it is emptied before and after
        // each record and hands no groups on.
        work.Clear();
        ctx.step();
    }
}

void readPricePeriods(const SectionContext& ctx, int32_t count)
{
    BinaryReader& r = ctx.r;
    r.checkCount(count, kMinPriceBytes);
    for (int32_t i = 0; i < count; ++i) {
        auto cena = std::make_unique<TCenaV>();
        cena->od = r.readDouble();
        cena->do_ = r.readDouble();
        if (!ctx.checker.testDatum(cena->od)) {
            cena->od = 0.0;
            ctx.log.add(QStringLiteral("CHYBA: Cena vody - Dátum OD - nesprávna hodnota "));
        }
        if (!ctx.checker.testDatum(cena->do_)) {
            cena->do_ = 0.0;
            ctx.log.add(QStringLiteral("CHYBA: Cena vody - Dátum DO - nesprávna hodnota "));
        }
        cena->druh = r.readInt32();
        cena->typ = r.readInt32();
        // Unlike a bad date, a typ such as 4 stays in the record.
        if (cena->typ > 3 || cena->typ < 1)
            ctx.log.add(QStringLiteral("POZOR: Cena vody, typ merača - nesprávna hodnota:  - skontrolujte tabuľku "
                                       "cien vody!!!"));
        cena->cena = r.readDouble();
        if (ctx.from(2.0)) {
            cena->mnozstvo = r.readDouble();
            cena->naklady = r.readDouble();
            cena->fs = r.readInt32();
        }
        if (ctx.opening())
            ctx.fresh.CenyList.Add(std::move(cena));
        ctx.step();
    }
}
