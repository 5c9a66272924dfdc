// The billing wizard's whole run over an association of 500 to 2,000 flats:
// the preparation of the new billings (records, person-months, heat links)
// and the run (house record, dating, every flat computed, the commit), as
// leaving step 1 and "Dokončiť" do them, on the working copy of the data.
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/time/clock.h"
#include "testsupport/bench/benchmain.h"
#include "testsupport/fixtures/records.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/consumptionstep.h"

#include <QDateTime>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

double d(int year, int month, int day) { return fixtures::day(year, month, day); }

PolozkaPredpisu item(const char* name, int typ, int mj, double suma)
{
    return fixtures::item(QString::fromUtf8(name), typ, mj, -1, suma);
}

// Makes the flats by position, so a given size yields the same data each time: i = 250 becomes ID
// 251 with 3 persons and a plochaUP of 50.0.
std::unique_ptr<YpxModel> association(int flats)
{
    auto model = std::make_unique<YpxModel>();
    model->ypx.rok = 2010;
    model->ypx.podielMJ = 1;
    for (int i = 0; i < flats; ++i) {
        Najomnik& n = fixtures::addFlatOwner(*model, uint32_t(i + 1), 1, i + 1, i / 10, 1 + i / 100,
                                             QStringLiteral("Meno"), QStringLiteral("Priezvisko%1").arg(i),
                                             d(2000, 1, 1));
        n.osoby.fill(1 + i % 4);
        n.plochaUP = 40.0f + float(i % 30);
        n.plochaCP = n.plochaUP + 5.0f;
        // Every second owner gets a heat row with default values. The index works only while the
        // heat list has one entry per owner in the order they were added.
        if (i % 2 == 0)
            model->KurenieList.Items(i)->AddVyuct(TMeracVyuct{});
        fixtures::addPrescription(
            model->PredpisyList, n.id, n.idPor, d(2010, 1, 1),
            {fixtures::group(QStringLiteral("Služby"),
                             {item("Upratovanie", 2, 6, 5.0), item("Osvetlenie", 2, 3, 0.8),
                              item("Studená voda", 3, 4, 10.0), item("Teplá voda", 4, 4, 15.0),
                              item("Kúrenie", 5, 3, 40.0), item("Výťah", 9, 5, 4.0)}),
             fixtures::group(QStringLiteral("Fond"), {item("Fond opráv", 6, 5, 20.0)})});
    }
    return model;
}

void BM_WizardPreparationAndRun(benchmark::State& state)
{
    // The session works on the model it is given, so each pass gets a new association, built while
    // the timer is paused.
    const int flats = int(state.range(0));
    // The fixed day lies just after the billed year 2010, so dates taken from the clock don't
    // depend on when the bench runs. The setting outlives this function unless it is reset at the
    // end.
    ypxclock::setFixed(QDateTime(QDate(2011, 1, 20), QTime(10, 0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto model = association(flats);
        state.ResumeTiming();
        TBillingSession session(*model, {1, QString()});
        session.prepare(0);
        // Goes over the house groups as they stand after prepare(0) and gives each item the same
        // cost and advance, in place of the figures a user would type.
        for (Group& g : session.house().skupiny)
            for (PolozkaPredpisu& p : g.polozky) {
                p.suma = 1000.0;
                p.zaloha = 100.0;
            }
        // One text cell per flat, as a column of typed values; its length has to match the number
        // of flats. The item name must be one that association() prescribes.
        spotreba::Column cells(std::size_t(flats), QStringLiteral("3"));
        spotreba::showItem(session, QStringLiteral("Studená voda"));
        spotreba::storeItem(session, QStringLiteral("Studená voda"), cells);
        const TBehVysledok result = session.run({});
        // Keeps the result in use, so the run can't be optimised away.
        benchmark::DoNotOptimize(result.datum);
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    // The size is reported as N for the linear fit requested at the registration.
    state.SetComplexityN(flats);
    ypxclock::reset();
}
BENCHMARK(BM_WizardPreparationAndRun)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv) { return fixtures::runBenchmarks(argc, argv); }
