// "Použiť" of the prescription editor with "Nastaviť predpis všetkým
// vlastníkom" over an association of 1,000 to 16,000 owners that charges
// late-payment penalties: every owner gets the prescription, his months
// follow it and his penalty cases are computed again. Beside it, in the same
// run, the bound: the same store and one computation of every owner's cases
// called directly, without the window. The window's command (which also
// shows the owner's prescriptions again) is held to three times that bound
// at every size, and its time per owner at 16,000 to
// twice that at 1,000 (it once grew with the square of the owners: each
// owner's cases were taken out of the whole case list).
#include "testsupport/bench/benchmain.h"
#include "testsupport/bench/boundreport.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/penaltyrecords.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/datefield.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "ypx/model/ownerpenalties.h"
#include "ypx/prescriptions/predpisstore.h"
#include "ypx/prescriptions/windows/predpiscreate.h"

#include <QCheckBox>
#include <QDateTime>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const int kSizes[] = {1000, 2000, 4000, 8000, 16000};

// The house of the editor's tests, each owner with a payment or two of the
// year (one late) and an advances rule: about a case a month each.
std::unique_ptr<YpxModel> houseWithPenalties(int owners)
{
    std::unique_ptr<YpxModel> model = fixtures::prescriptionHouse(owners);
    model->ypx.poplatky = 1;
    model->omeskList = std::make_shared<TOmeskList>();
    model->omesk = std::make_shared<TPoplatkyOmesk>();
    model->plText2 = model->plText;
    TDefOmesk advances;
    advances.Intenzita = 0;
    advances.Den = 15;
    advances.Hodnota = 0.05;
    advances.TypVypoctu = 0;
    advances.TypPlatby = 10;
    model->omesk->AddDefNastavenie(advances);
    for (int i = 0; i < owners; ++i) {
        Platba& account = *model->PlatbyList.Items(i);
        for (int m = 0; m < 12; ++m)
            account.mesiace[std::size_t(m)] = {tdate::encode(2016, 1, 1), 30.0};
        account.platby.push_back(PlatbaLine{1, tdate::encode(2016, 1, 10), 30.0, model->plText[0]});
        account.platby.push_back(PlatbaLine{2, tdate::encode(2016, 2, 25), 30.0, model->plText[0]});
        account.pocetPlatieb = int32_t(account.platby.size());
    }
    recomputeAllOwnersPenalties(*model);
    return model;
}

void BM_UseForEveryOwner(benchmark::State& state)
{
    const int owners = int(state.range(0));
    ypxclock::setFixed(QDateTime(QDate(2016, 7, 7), QTime(10, 30)));
    mesgo::ScriptedDialogs answers;
    answers.answerBy([](const mesgo::ShownDialog&) { return mesgo::kYes; });
    int cases = 0;
    std::size_t stored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<YpxModel> model = houseWithPenalties(owners);
        auto main = std::make_unique<fixtures::FakeMainForm>(*model);
        main->selectOwner(0);
        auto editor = std::make_unique<TPredpisCreate>(*main);
        editor->FormShow();
        editor->findChild<mesgo::TDateField*>(QStringLiteral("PlatiOd"))->setValue(tdate::encode(2016, 7, 1));
        editor->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
        const int before = model->PredpisyList.Count();
        state.ResumeTiming();
        editor->ButtonOKClick();
        state.PauseTiming();
        cases = model->omeskList->Count();
        stored = std::size_t(model->PredpisyList.Count() - before);
        editor.reset();
        main.reset();
        model.reset();
        state.ResumeTiming();
    }
    if (stored != std::size_t(owners))
        state.SkipWithError("not every owner got the prescription");
    state.counters["cases"] = cases;
    state.SetComplexityN(owners);
    ypxclock::reset();
}

// The least the command does: the store itself and one computation of every
// owner's cases, called directly.
void BM_StoreAndOnePenaltyPass(benchmark::State& state)
{
    const int owners = int(state.range(0));
    ypxclock::setFixed(QDateTime(QDate(2016, 7, 7), QTime(10, 30)));
    std::vector<int> everyone(static_cast<std::size_t>(owners));
    for (int i = 0; i < owners; ++i)
        everyone[std::size_t(i)] = i;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<YpxModel> model = houseWithPenalties(owners);
        TPredpis work;
        for (const Group& g : model->PredpisyList.Items(0)->skupiny)
            work.AddFullGroup(Group(g));
        state.ResumeTiming();
        const StoreResult result =
            storePredpis(*model, work, tdate::encode(2016, 7, 1), everyone, -1, [](int) { return true; });
        recomputeAllOwnersPenalties(*model);
        benchmark::DoNotOptimize(result.stored.size());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(owners);
    ypxclock::reset();
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int owners : kSizes)
        b->Arg(owners);
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_UseForEveryOwner)->Apply(sizes)->Complexity(benchmark::oN);
BENCHMARK(BM_StoreAndOnePenaltyPass)->Apply(sizes);

int main(int argc, char** argv)
{
    fixtures::TBoundReport report([](fixtures::TBoundReport& r) {
        for (int n : kSizes) {
            const double window = r.ms("BM_UseForEveryOwner", n);
            const double least = r.ms("BM_StoreAndOnePenaltyPass", n);
            r.check("\"Použiť\" for " + std::to_string(n) + " owners against 3x the store and one penalty pass",
                    window, least < 0 ? -1.0 : 3.0 * least, "ms");
        }
        auto perOwner = [&](int n) {
            const double t = r.ms("BM_UseForEveryOwner", n);
            return t < 0 ? -1.0 : t * 1000.0 / n;
        };
        for (int n : kSizes)
            r.note("\"Použiť\" for " + std::to_string(n) + " owners: " + std::to_string(perOwner(n)) + " µs per owner");
        const double first = perOwner(kSizes[0]);
        r.check("µs per owner at 16,000 against twice that at 1,000", perOwner(16000), first < 0 ? -1.0 : 2.0 * first,
                "µs");
    });
    return fixtures::runWindowBenchmarks(argc, argv, &report);
}
