// The late-payment cases of every owner of a synthetic association, as the
// program computes them after opening a data file: 500 to 2,000 owners (to
// 16,000 with a billing rule, whose time per owner must stay flat), twelve
// prescribed months and 12 to 24 payments each (some late, some partial).
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/pltext.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"
#include "penvo/calculatepenale.h"
#include "common/model/penaltyrecords.h"
#include "testsupport/fixtures/penaltyassociation.h"
#include "testsupport/fixtures/records.h"

#include <QDateTime>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kYear = 2023;

using penvotest::Association;

std::unique_ptr<Association> makeAssociation(int ownerCount, bool withBillingRule)
{
    auto a = std::make_unique<Association>(kYear);
    // The penalty rules count the payments' own default texts.
    a->penaltyTexts = TPlText();
    a->penaltyTexts[0] = a->paymentTexts[0];
    a->penaltyTexts[3] = a->paymentTexts[3];
    std::mt19937 random(20231);

    for (int o = 0; o < ownerCount; ++o) {
        Najomnik* owner = &fixtures::addOwner(a->owners, uint32_t(100000 + o), 1);
        owner->prihlasenyOd = tdate::encode(2010, 1, 1);
        owner->odhlasenyK = -1.0;
        Platba* account = &fixtures::addAccount(a->accounts, owner->id);
        const double monthly = 80.0 + double(random() % 120);
        for (auto& m : account->mesiace)
            m.predpis = monthly;

        // One payment a month, due around the 15th; about a third come late,
        // and up to twelve months are paid in two parts.
        const int payments = 12 + int(random() % 13);
        for (int p = 0; p < payments; ++p) {
            const int month = 1 + (p % 12);
            const bool split = p >= 12;
            const int day = 1 + int(random() % 28);
            const double amount = split ? monthly / 2 : (payments - 12 > p ? monthly / 2 : monthly);
            account->platby.push_back(
                PlatbaLine{month, tdate::encode(kYear, month, day), amount, a->paymentTexts[0]});
        }
        if (withBillingRule && o % 3 == 0) {
            account->platby.push_back(
                PlatbaLine{4, tdate::encode(kYear, 4, 20), 150.0, a->paymentTexts[3]});
            auto billing = std::make_unique<Predpis>();
            billing->id = owner->id;
            billing->idPor = 1;
            billing->datum = 1.0 - kYear;
            billing->zostatok = -200.0;
            a->billings.Add(std::move(billing));
        }
        account->pocetPlatieb = int32_t(account->platby.size());
    }

    TDefOmesk advances;
    advances.Intenzita = 0;
    advances.Den = 15;
    advances.Hodnota = 0.05;
    advances.TypVypoctu = 0;
    advances.TypPlatby = 10;
    a->settings.AddDefNastavenie(advances);
    if (withBillingRule) {
        TDefOmesk billing = advances;
        billing.Intenzita = 1;
        billing.Den = int(tdate::encode(kYear, 3, 31));
        billing.TypPlatby = 1;
        a->settings.AddDefNastavenie(billing);
    }
    return a;
}

void computeAll(benchmark::State& state, bool withBillingRule)
{
    ypxclock::setFixed(QDateTime(QDate(kYear, 12, 20), QTime(12, 0)));
    const int ownerCount = int(state.range(0));
    auto a = makeAssociation(ownerCount, withBillingRule);
    const TObdobieDat wholeYear;
    for (auto _ : state) {
        a->cases.ClearAll();
        // As the program computes every owner: room for the cases reserved,
        // the previous year's billings found in one walk, then each owner.
        a->cases.Reserve(ownerCount * 24);
        const std::vector<int> previousYearBillings = billingOfEachOwner(1.0 - a->ypx.rok, &a->owners, &a->billings);
        for (int o = 0; o < ownerCount; ++o)
            CalculatePenale(o, wholeYear, &a->owners, a->ypx, &a->accounts, &a->prescriptions, &a->billings,
                            a->cases, &a->settings, a->paymentTexts, a->penaltyTexts, &previousYearBillings);
        benchmark::DoNotOptimize(a->cases.Count());
    }
    state.counters["cases"] = a->cases.Count();
    state.counters["per_owner"] = benchmark::Counter(
        double(ownerCount) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(ownerCount);
    ypxclock::reset();
}

void BM_AllOwnersAdvances(benchmark::State& state) { computeAll(state, false); }
void BM_AllOwnersAdvancesAndBilling(benchmark::State& state) { computeAll(state, true); }

} // namespace

BENCHMARK(BM_AllOwnersAdvances)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_AllOwnersAdvancesAndBilling)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
