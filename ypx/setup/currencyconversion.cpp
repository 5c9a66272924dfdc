#include "ypx/setup/currencyconversion.h"

#include "ypx/calc/waterbilling.h"
#include "ypx/model/ownerpenalties.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"
#include "common/model/penaltyrecords.h"

namespace currencyconversion {

namespace {

// The "none" value of an item's second amount, which stays as it is.
constexpr double kNone = -1.0;

class Converter {
public:
    Converter(Direction direction, double rate, Log& log) : direction_(direction), rate_(rate), log_(log) {}

    double operator()(double amount) const { return direction_ == Direction::ToEuro ? amount / rate_ : amount * rate_; }
    void convert(double& amount) const { amount = (*this)(amount); }
    void convertUnlessNone(double& amount) const
    {
        if (amount != kNone)
            convert(amount);
    }

    // A section that counts its records: "- 0%" first, then the share done.
    template <typename Each>
    void section(const QString& heading, int count, Each each)
    {
        log_.add(heading);
        log_.add(QStringLiteral("- 0%"));
        for (int i = 0; i < count; ++i) {
            each(i);
            log_.replaceLast(QStringLiteral("- ") + numfmt::floatToStr((i + 1) * 100.0 / count) + QStringLiteral("%"));
        }
        log_.add(QStringLiteral("- Hotovo"));
    }

    Direction direction() const { return direction_; }
    Log& log() { return log_; }

private:
    Direction direction_;
    double rate_;
    Log& log_;
};

void convertItems(std::vector<Group>& groups, const Converter& c, bool billing)
{
    for (Group& g : groups)
        for (PolozkaPredpisu& item : g.polozky) {
            if (billing) {
                c.convert(item.zaloha);
                c.convertUnlessNone(item.datum);
                c.convert(item.naklady);
            } else if (item.idKonst == -1) {
                c.convert(item.suma);
                c.convertUnlessNone(item.datum);
            }
        }
}

} // namespace

std::optional<Direction> directionOf(int oldMainCurrency, int newMainCurrency)
{
    const bool oldEuro = oldMainCurrency == 1;
    const bool newEuro = newMainCurrency == 1;
    if (oldEuro == newEuro)
        return std::nullopt;
    return newEuro ? Direction::ToEuro : Direction::ToCrown;
}

void convert(YpxModel& m, Direction direction, double rate, Log& log)
{
    Converter c(direction, rate, log);
    log.add(direction == Direction::ToEuro ? QStringLiteral("Prepočet z SKK na EUR")
                                           : QStringLiteral("Prepočet z EUR na SKK"));
    log.add(QString(72, QLatin1Char('-')));

    if (m.konstanty) {
        TKonstanty& table = *m.konstanty;
        c.section(QStringLiteral("Prepočet konštánt predpisu..."), int(table.skupiny.size()), [&](int g) {
            for (Konstanta& k : table.skupiny[std::size_t(g)].konstanty)
                c.convert(k.hodnota);
        });
    }

    c.section(QStringLiteral("Prepočet položiek predpisu..."), m.PredpisyList.Count(),
              [&](int p) { convertItems(m.PredpisyList.Items(p)->skupiny, c, false); });
    // Linked items take their constants' new values; the owners' monthly
    // amounts follow the prescriptions.
    AktualizujPrepoj(&m.NajomniciList, &m.PredpisyList, m.konstanty.get(), m.ypx);
    SumaCelk2Vsetci(m);

    c.section(QStringLiteral("Prepočet importovaných vyúčtovaní..."), m.VyuctovaniaList.Count(), [&](int b) {
        Predpis& billing = *m.VyuctovaniaList.Items(b);
        for (double* total : {&billing.celkom, &billing.naklady, &billing.zaplatene, &billing.odpocet,
                              &billing.zostatokMinuly, &billing.vyrovnanie, &billing.zostatok})
            c.convert(*total);
        convertItems(billing.skupiny, c, true);
    });

    c.section(QStringLiteral("Prepočet platieb..."), m.PlatbyList.Count(), [&](int a) {
        Platba& account = *m.PlatbyList.Items(a);
        for (PlatbaLine& row : account.platby)
            c.convert(row.suma);
        for (PlatbaLine& row : account.platby13)
            c.convert(row.suma);
    });

    log.add(QStringLiteral("Prepočet cien energií..."));
    for (int i = 0; i < m.CenyList.Count(); ++i) {
        c.convert(m.CenyList.Items(i)->cena);
        c.convert(m.CenyList.Items(i)->naklady);
    }
    for (int i = 0; i < m.KurenieList.Count(); ++i)
        for (TMeracVyuct& row : m.KurenieList.Items(i)->vyuct)
            c.convert(row.naklady);
    // The water rows of every flat and house group are priced again; one
    // flat's problem does not leave the others in the old currency.
    const double from = tdate::encode(m.ypx.rok, 1, 1);
    const double to = tdate::encode(m.ypx.rok, 12, 31);
    VodaSweep water(m, nullptr);
    for (int i = 0; i < m.NajomniciList.Count(); ++i)
        water.flat(i, from, to);
    for (int32_t fs : m.ypx.fs)
        if (fs >= 0)
            water.house(fs, from, to);
    log.add(QStringLiteral("- Hotovo"));

    if (m.ypx.poplatky) {
        log.add(QStringLiteral("Prepočet poplatkov z omeškania..."));
        if (m.omesk && m.omesk->TypVypoctu == 1) {
            TPoplatkyOmesk rules;
            for (int i = 0; i < m.omesk->DefCount(); ++i) {
                TDefOmesk rule = m.omesk->DefNastavenie(i);
                rule.Hodnota = numfmt::roundDecimals(c(rule.Hodnota), direction == Direction::ToEuro ? 4 : 2);
                rules.AddDefNastavenie(rule);
            }
            m.omesk->ClearDefNastavenie();
            for (int i = 0; i < rules.DefCount(); ++i)
                m.omesk->AddDefNastavenie(rules.DefNastavenie(i));
        }
        recomputeAllOwnersPenalties(m);
        log.add(QStringLiteral("- Hotovo"));
    }
}

} // namespace currencyconversion
