// The billing statements of 500 to 2,000 owners, each of its own pages with
// the footer's page count, printed into one PDF through the print-out frame;
// the time should grow linearly with the owners. The billings are computed
// by the billing engine before the timing.
#include "common/model/model.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "printout/billingstatement.h"
#include "printout/printframe.h"
#include "testsupport/fixtures/billinghouse.h"

#include <QApplication>
#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

const YpxModel& house(int owners)
{
    static std::map<int, std::unique_ptr<YpxModel>> houses;
    std::unique_ptr<YpxModel>& model = houses[owners];
    if (!model) {
        fixtures::BillingHouseOptions options;
        options.owners = owners;
        model = fixtures::billingHouse(options);
    }
    return *model;
}

void BM_StatementsToPdf(benchmark::State& state)
{
    mesgo::ScriptedDialogs quiet;
    const int owners = int(state.range(0));
    TFolo footer;
    footer.AddRightVLine(QStringLiteral("Strana ##PG z ##CPG"));
    const TStatementData data{house(owners), &footer, NPrintSetup{true}};
    int pages = 0;
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(25.4 / 6, 25.4 / 6, 25.4 / 6, 25.4 / 6), QPageLayout::Millimeter));
        pages = printframe::drawOn(writer, [&](TPrintJob& job) {
            drawBillingStatements(job, 0, owners, fixtures::billingHouseDate(), data);
        });
        benchmark::DoNotOptimize(out.data().size());
    }
    state.counters["pages"] = pages;
    state.SetComplexityN(owners);
    state.SetItemsProcessed(state.iterations() * owners);
}

} // namespace

BENCHMARK(BM_StatementsToPdf)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    // Fonts are measured without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
