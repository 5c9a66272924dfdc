// Reading a bank statement of 10,000 turnovers (credits and debits, VUB
// layout) from memory, keeping the credits as the payment import does, and
// every turnover as the cash journal may.
#include "common/model/timpplatba.h"
#include "common/statement/statementfile.h"
#include "testsupport/bench/benchmain.h"
#include "testsupport/fixtures/statementfile.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

QByteArray statementOf(int turnovers)
{
    // The turnovers depend on nothing but their index, so each run reads the same bytes.
    std::vector<fixtures::StatementItem> items;
    items.reserve(std::size_t(turnovers));
    for (int i = 0; i < turnovers; ++i) {
        fixtures::StatementItem item;
        // The remainder is taken before 1000 is added, so amounts stay between 1000 and 250999:
        // item 7000 gives 259000 % 250000 + 1000 = 10000.
        item.centy = 1000 + int64_t(i) * 37 % 250000;
        item.typ = i % 5 == 0 ? 1 : 2;
        item.vs = QStringLiteral("%1").arg(100 + i % 400, 10, 10, QLatin1Char('0'));
        item.ss = QStringLiteral("0000000000");
        // 2016 is a leap year, so offsets 0 to 365 stay within the period passed to the file
        // below.
        item.datum = QDate(2016, 1, 1).addDays(i % 366);
        item.text = QStringLiteral("PLATITEL %1").arg(i);
        items.push_back(item);
    }
    return fixtures::statementFile(1, QDate(2016, 1, 1), QDate(2016, 12, 31), items);
}

void BM_ReadStatement(benchmark::State& state)
{
    // Built before the loop, so generating the statement is not timed.
    QByteArray bytes = statementOf(int(state.range(0)));
    const int filter = int(state.range(1));
    std::size_t kept = 0;
    for (auto _ : state) {
        // A fresh buffer in each iteration starts reading at byte 0 again.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const auto contents = statement::readStatement(buffer, 1, filter);
        kept = contents.turnovers.size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["turnovers"] = double(kept);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    // Counts the turnovers in the input, not those kept, so both filters' rates compare.
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ReadStatement)->Args({10000, statement::kCredits})->Args({10000, statement::kAllKinds})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return fixtures::runBenchmarks(argc, argv); }
