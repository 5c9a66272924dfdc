#include "ypx/setup/currencyconversion.h"

#include "ypx/calc/waterbilling.h"
#include "ypx/model/ownerpenalties.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/penaltyrecords.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/text/amountnoise.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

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

// A prescription item not linked to a constant: its amount and its second
// amount. A linked one takes its constant's new value afterwards.
void convertPrescriptionItems(std::vector<Group>& groups, const Converter& c)
{
    for (Group& g : groups)
        for (PolozkaPredpisu& item : g.polozky)
            if (item.idKonst == -1) {
                c.convert(item.suma);
                c.convertUnlessNone(item.datum);
            }
}

// The money of an item of a billing, of a house consumption record or of the
// billing wizard's house item table: its advances (a house record's cost),
// its unit price and its cost; these records read the same three fields so.
// Its quantity (the house's consumption) is no money, and the negative ones
// link a billing item to the flat's meters. A -1.0 is the "none" the wizard
// leaves in an item it has not priced or a cost not entered yet, and every
// reader takes it so; it stays, so that a conversion never turns a "none"
// into an amount, and the next billing of the day spreads no costs of the
// old currency.
void convertItemMoney(std::vector<Group>& groups, const Converter& c)
{
    for (Group& g : groups)
        for (PolozkaPredpisu& item : g.polozky) {
            c.convertUnlessNone(item.advances());
            c.convertUnlessNone(item.unitPrice());
            c.convertUnlessNone(item.cost());
        }
}

// Every owner's twelve months before the conversion, by payment account:
// what the account stored, and what the prescription items gave, each
// rounded as the old currency rounds a total.
struct MonthsBefore {
    std::array<double, 12> stored{};
    std::array<double, 12> itemsGave{};
};

std::vector<MonthsBefore> monthsBefore(YpxModel& m, Direction direction)
{
    std::vector<MonthsBefore> out(std::size_t(m.PlatbyList.Count()));
    for (int a = 0; a < m.PlatbyList.Count(); ++a)
        for (std::size_t k = 0; k < 12; ++k)
            out[std::size_t(a)].stored[k] = m.PlatbyList.Items(a)->mesiace[k].predpis;
    // The main currency stored already is the new one.
    TYpx old = m.ypx;
    old.hlavnaMena = direction == Direction::ToEuro ? 0 : 1;
    PrescriptionTotals totals(&m.NajomniciList, &m.PredpisyList, m.konstanty.get(), old);
    const int count = std::min(m.NajomniciList.Count(), m.PlatbyList.Count());
    for (int a = 0; a < count; ++a) {
        const MesacnyPredpis months = totals.SumaCelk2(a);
        for (std::size_t k = 0; k < 12; ++k)
            out[std::size_t(a)].itemsGave[k] = months[k].predpis;
    }
    return out;
}

// The ordinary payments of an account (those of a month, not those settling
// a billing) up to and including a month, added up as the account overview
// adds them: month by month, each month's rows in their order.
double paidThrough(const Platba& account, int lastMonth, const TPlText& texts)
{
    double sum = 0.0;
    for (int month = 1; month <= lastMonth; ++month)
        for (const PlatbaLine& row : account.platby)
            if (row.mesiac == month && !IsVyuctText(row.popis, texts))
                sum += row.suma;
    return sum;
}

// Raises an amount by the last bits it lacks, so that the rows added up as
// the overview adds them never fall one rounding short of the target.
void reachTarget(double& amount, const std::function<double()>& total, double target)
{
    for (int step = 0; step < 64 && total() < target; ++step)
        amount = std::nextafter(amount, std::numeric_limits<double>::infinity());
}

// A payment of a month, not one settling a billing.
bool isOrdinary(const PlatbaLine& row, const TPlText& texts)
{
    return row.mesiac >= 1 && row.mesiac <= 12 && !IsVyuctText(row.popis, texts);
}

// The payments of an account are converted as exact products (`exact`, from
// the amounts they `were`); this gives the rounding of the months'
// prescriptions to those that met them. The prescriptions are computed
// again from the converted items and rounded as the new currency wants (up
// to a whole crown, to a cent), so the exact product of a payment that met
// its prescription no longer meets it: the month would show a difference,
// and the owner's balance an arrear and a late-payment fee, from the
// conversion alone. Therefore:
// - a month paid exactly is paid exactly after it: its last ordinary payment
//   takes up the rounding;
// - where the payments up to a month met the prescriptions up to it (a
//   quarter paid at once, a short month made up by the next one), they meet
//   them after it: the last ordinary payment up to that month of a month not
//   paid exactly on its own takes up the rounding.
// A payment is a sum received, though: it moves by no more than the rounding
// of the prescriptions it met (what their items give now against the exact
// product of what they gave before). Where the month was paid against a
// stored prescription its items no longer give, the difference is no
// rounding: the payment keeps its exact product and the month shows what is
// true. A round trip gives them back, because the prescriptions come back.
void takeUpRoundings(Platba& account, const std::vector<double>& were, const std::vector<double>& exact,
                     const MonthsBefore& before, const TPlText& texts, const Converter& c)
{
    std::array<double, 12> paid{};
    std::array<int, 12> last;
    last.fill(-1);
    for (std::size_t r = 0; r < account.platby.size(); ++r)
        if (isOrdinary(account.platby[r], texts)) {
            paid[std::size_t(account.platby[r].mesiac - 1)] += were[r];
            last[std::size_t(account.platby[r].mesiac - 1)] = int(r);
        }
    const auto settled = [](double paidSum, double prescribedSum) {
        return numfmt::roundDecimals(paidSum - prescribedSum, 2) == 0.0;
    };
    // By how much each month's prescription moved with its rounding.
    std::array<double, 12> rounding{};
    for (std::size_t k = 0; k < 12; ++k)
        rounding[k] = std::fabs(account.mesiace[k].predpis - c(before.itemsGave[k]));
    const auto withinRounding = [&](double wanted, int row, double allowed) {
        return std::fabs(wanted - exact[std::size_t(row)]) <= allowed + amountnoise::kRemainder;
    };
    std::array<bool, 12> monthExact{};
    for (std::size_t k = 0; k < 12; ++k)
        monthExact[k] = last[k] >= 0 && settled(paid[k], before.stored[k]);

    double paidSoFar = 0.0;
    double prescribedSoFar = 0.0;
    double prescribedNow = 0.0;
    double roundingSoFar = 0.0;
    for (std::size_t k = 0; k < 12; ++k) {
        paidSoFar += paid[k];
        prescribedSoFar += before.stored[k];
        prescribedNow += account.mesiace[k].predpis;
        roundingSoFar += rounding[k];
        if (monthExact[k]) {
            double& rest = account.platby[std::size_t(last[k])].suma;
            double others = 0.0;
            for (int r = 0; r < last[k]; ++r) {
                const PlatbaLine& row = account.platby[std::size_t(r)];
                if (row.mesiac == int(k) + 1 && isOrdinary(row, texts))
                    others += row.suma;
            }
            const double prescribed = account.mesiace[k].predpis;
            if (!withinRounding(prescribed - others, last[k], rounding[k]))
                continue;
            rest = prescribed - others;
            reachTarget(rest, [&] { return others + rest; }, prescribed);
            continue;
        }
        if (!settled(paidSoFar, prescribedSoFar))
            continue;
        // The latest payment up to here of a month not paid exactly on its
        // own; the months paid exactly keep their exact sums.
        int taker = -1;
        for (std::size_t j = 0; j <= k; ++j)
            if (!monthExact[j] && last[j] >= 0)
                taker = last[j];
        if (taker < 0)
            continue;
        double& rest = account.platby[std::size_t(taker)].suma;
        const double othersBefore = paidThrough(account, int(k) + 1, texts) - rest;
        const double wanted = prescribedNow - othersBefore;
        // A rounding only: never a payment turned into nothing or a refund,
        // never one moved further than the prescriptions it met.
        if ((wanted > 0.0) != (rest > 0.0) || !withinRounding(wanted, taker, roundingSoFar))
            continue;
        rest = wanted;
        reachTarget(rest, [&] { return paidThrough(account, int(k) + 1, texts); }, prescribedNow);
    }
}

// Converts an account's payments, and its 13th payments, as exact products,
// but for the roundings a month's prescription gives its payments (above;
// only with the months as they were, for an account that is its owner's).
// Returns the owner's ordinary payments as changed, for the journal's
// entries that posted them.
std::vector<TConvertedPayment> convertPayments(Platba& account, const Najomnik* owner, const MonthsBefore* before,
                                               const TPlText& texts, const Converter& c)
{
    std::vector<double> were(account.platby.size());
    std::vector<double> exact(account.platby.size());
    for (std::size_t r = 0; r < account.platby.size(); ++r) {
        were[r] = account.platby[r].suma;
        exact[r] = c(were[r]);
        account.platby[r].suma = exact[r];
    }
    for (PlatbaLine& row : account.platby13)
        c.convert(row.suma);
    if (before)
        takeUpRoundings(account, were, exact, *before, texts, c);

    std::vector<TConvertedPayment> changed;
    if (!owner)
        return changed;
    for (std::size_t r = 0; r < account.platby.size(); ++r) {
        const PlatbaLine& row = account.platby[r];
        if (isOrdinary(row, texts))
            changed.push_back({owner->id, owner->idPor, row.datum, were[r], row.suma, row.suma != exact[r]});
    }
    return changed;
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

std::vector<TConvertedPayment> convert(YpxModel& m, Direction direction, double rate, Log& log)
{
    Converter c(direction, rate, log);
    // Before any constant or item changes.
    const std::vector<MonthsBefore> before = monthsBefore(m, direction);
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
              [&](int p) { convertPrescriptionItems(m.PredpisyList.Items(p)->skupiny, c); });
    // Linked items take their constants' new values; the owners' monthly
    // amounts follow the prescriptions.
    AktualizujPrepoj(&m.NajomniciList, &m.PredpisyList, m.konstanty.get(), m.ypx);
    SumaCelk2Vsetci(m);

    c.section(QStringLiteral("Prepočet importovaných vyúčtovaní..."), m.VyuctovaniaList.Count(), [&](int b) {
        Predpis& billing = *m.VyuctovaniaList.Items(b);
        for (double* total : {&billing.celkom, &billing.naklady, &billing.zaplatene, &billing.odpocet,
                              &billing.zostatokMinuly, &billing.vyrovnanie, &billing.zostatok})
            c.convert(*total);
        convertItemMoney(billing.skupiny, c);
        // The billing's months (what was paid and prescribed) and its meter
        // rows' costs are money of the billing too; the statement and the
        // result window show them beside the converted totals.
        for (PredpisMesiac& month : billing.mesiace) {
            c.convert(month.a);
            c.convert(month.b);
        }
        for (TMeracVyuct& row : billing.meracVyuct)
            c.convert(row.naklady);
    });
    for (int h = 0; h < m.SpDomuList.Count(); ++h)
        convertItemMoney(m.SpDomuList.Items(h)->skupiny, c);
    if (m.SpDomuPredpis)
        convertItemMoney(m.SpDomuPredpis->skupiny, c);

    // Only the accounts whose months were computed again above; each is its
    // owner's, at the owner's index.
    const int recomputed = std::min(m.NajomniciList.Count(), m.PlatbyList.Count());
    std::vector<TConvertedPayment> payments;
    c.section(QStringLiteral("Prepočet platieb..."), m.PlatbyList.Count(), [&](int a) {
        const bool owned = a < recomputed;
        const std::vector<TConvertedPayment> changed =
            convertPayments(*m.PlatbyList.Items(a), owned ? m.NajomniciList.Items(a) : nullptr,
                            owned ? &before[std::size_t(a)] : nullptr, m.plText, c);
        payments.insert(payments.end(), changed.begin(), changed.end());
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
    return payments;
}

} // namespace currencyconversion
