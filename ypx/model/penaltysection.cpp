/*
 * Reads the penalty settings in their stored order: three single values, a counted list of rules,
 * then a counted list of discount periods. Every field the file's version has is read in every
 * mode, so that the reader stands at the next section afterwards; only an opening stores the
 * values.
 */
#include "ypx/model/penaltysection.h"

#include "common/io/binaryreader.h"
#include "common/model/model.h"
#include "common/model/penaltyrecords.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/sectioncontext.h"
#include "ypx/model/valuechecker.h"

#include <memory>

namespace {

// Bytes of one stored rule: 4 + 4 + 8 + 4 + 4 = 24.
constexpr int32_t kMinRuleBytes = 4 + 4 + 8 + 4 + 4;
// Counts only the fields every version has, 32 bytes; from version 1.8 a record takes 36.
constexpr int32_t kMinDiscountBytes = 4 + 4 + 8 + 8 + 8;

} // namespace

void readPenaltySettings(const SectionContext& ctx)
{
    BinaryReader& r = ctx.r;
    if (!ctx.fresh.omesk)
        ctx.fresh.omesk = std::make_shared<TPoplatkyOmesk>();
    TPoplatkyOmesk& settings = *ctx.fresh.omesk;
    const bool keeps = ctx.opening();

    const int32_t typVypoctu = r.readInt32();
    const int32_t pocitajOd = r.readInt32();
    const bool zapnute = r.readBool();
    if (keeps) {
        settings.TypVypoctu = typVypoctu;
        settings.PocitajOd = pocitajOd;
        settings.AutoAktual = zapnute;
    }

    const int32_t rules = r.readCount(kMinRuleBytes);
    for (int32_t i = 0; i < rules; ++i) {
        TDefOmesk rule;
        rule.Intenzita = r.readInt32();
        rule.Den = r.readInt32();
        rule.Hodnota = r.readDouble();
        rule.TypVypoctu = r.readInt32();
        rule.TypPlatby = r.readInt32();
        if (keeps)
            settings.AddDefNastavenie(rule);
        ctx.step();
    }

    const int32_t discounts = r.readCount(kMinDiscountBytes);
    for (int32_t i = 0; i < discounts; ++i) {
        TNajOmesk discount;
        discount.IDcislo = r.readInt32();
        discount.IDpor = r.readInt32();
        discount.DatumOd = r.readDouble();
        discount.DatumDo = r.readDouble();
        discount.ZlavaPercento = r.readDouble();
        // Older files do not hold this field; reading it there would shift everything after it.
        discount.PlatiPre = ctx.from(1.8) ? r.readInt32() : 1;
        const QString key = QString::number(uint32_t(discount.IDcislo)) + QLatin1Char('-') +
                            QString::number(uint32_t(discount.IDpor));
        // A rejected date becomes 0.0 and is logged in every mode; the discount itself is not
        // dropped for it.
        if (!ctx.checker.testDatum(discount.DatumOd)) {
            discount.DatumOd = 0.0;
            ctx.log.add(QStringLiteral("CHYBA: Poplatky z omeškania - Dátum OD - nesprávna hodnota: ") + key);
        }
        if (!ctx.checker.testDatum(discount.DatumDo)) {
            discount.DatumDo = 0.0;
            ctx.log.add(QStringLiteral("CHYBA: Poplatky z omeškania - Dátum DO - nesprávna hodnota: ") + key);
        }
        if (keeps)
            settings.AddNajNastav(discount);
        ctx.step();
    }
}
