// The journal window opened on a journal file of 1,000 to 10,000 entries:
// the file read, the running balances and the grid filled, as the window
// does when it is shown. The time per entry must stay flat (linear), and
// 10,000 entries must open within 100 ms on one core.
#include "kasor/ui/fdennik.h"
#include "kasor/journalcontext.h"
#include "kasor/journalformat.h"

#include "testsupport/bench/benchmain.h"
#include "testsupport/fixtures/journalfiles.h"

#include "mesgo/scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace dennikid;
using namespace dennikskupina;
using fixtures::journalEntry;
using fixtures::journalValue;

namespace {

// A journal of `count` entries: cash and bank receipts and payments on two
// accounts, each split over one or two of eight income/expense columns.
QByteArray journalOf(int count)
{
    TDefHlavickaDennik def = newDefinitionWithMoneySection();
    for (int c = 0; c < 8; ++c) {
        // Columns 0 to 3 get -1 here and columns 4 to 7 get 0, the number that AddSkupina is given
        // below.
        const QString name = QStringLiteral("Položka %1").arg(c);
        def.AddPrijem(c, c < 4 ? -1 : 0, name, name);
        def.AddVydavok(c, c < 4 ? -1 : 0, name, name);
    }
    def.AddSkupina(0, QStringLiteral("Energie"));
    TPocZostatky balances;
    balances.pokladnica = 500.0;
    for (int a = 0; a < 2; ++a) {
        TPocUcet u;
        u.id = a;
        u.nazov = QStringLiteral("Účet %1").arg(a);
        u.cisloUctu = QStringLiteral("26200123%1").arg(a);
        u.kodBanky = QStringLiteral("1100");
        u.zostatok = 10000.0;
        balances.AddUcet(u);
    }
    TDennikList entries;
    for (int i = 0; i < count; ++i) {
        // The kinds repeat every six entries: 0 is a cash receipt, 1 a bank payment, 2 a bank
        // receipt, 3 a cash payment, 4 a bank receipt and 5 a bank payment.
        const bool bank = i % 3 != 0;
        const bool out = i % 2 == 1;
        const int32_t id = bank ? (out ? kBankaVydavok : kBankaPrijem) : (out ? kPokladnicaVydavok : kPokladnicaPrijem);
        const double amount = 10.0 + (i % 97);
        // Thirty entries share a day, so 10,000 entries cover 334 days in rising order. The
        // account number i % 2 has the same parity as `out`, so bank receipts fall on account 0
        // and bank payments on account 1.
        auto e = journalEntry(45292 + i / 30,
                              {journalValue(kDoklad, kIdentifikacia, 0.0, false, 1, -1, QStringLiteral("D-%1").arg(i)),
                               journalValue(kPopis, kIdentifikacia, 0.0, false, 1, -1, QStringLiteral("Platba č. %1").arg(i)),
                               journalValue(id, bank ? kBanka : kHotovost, amount, true, 1, bank ? i % 2 : -1),
                               journalValue(bank ? kBankaZostatok : kPokladnicaZostatok, bank ? kBanka : kHotovost, 0.0)});
        // By the same parity receipts land in the even columns and payments in the odd ones.
        const TDennikStlpec part = journalValue(i % 8, kZiadna, amount, true, 1 + i % 2);
        out ? e->AddVydavok(part) : e->AddPrijem(part);
        entries.Add(std::move(e));
    }
    return journalformat::toBytes(def, entries, balances);
}

void BM_OpenJournalWindow(benchmark::State& state)
{
    const int count = int(state.range(0));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("dom.acc")));
    const QByteArray bytes = journalOf(count);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("the journal file could not be written");
        return;
    }
    // Closing flushes what QFile still buffers; `file` lives until the function returns, so the
    // window could otherwise read a journal cut short.
    file.close();
    mesgo::ScriptedDialogs quiet;
    for (auto _ : state) {
        state.PauseTiming();
        kasor::TJournalContext& c = kasor::context();
        c.startCall();
        c.DennikSubor = dir.filePath(QStringLiteral("dom.ypx"));
        auto window = std::make_unique<TFDennik>();
        // A maximised or full-screen state would override the size set next, and the visible part
        // of the grid would then depend on the screen.
        window->setWindowState(Qt::WindowNoState);
        window->resize(1024, 768);
        state.ResumeTiming();
        window->show();
        // The table and its model must exist once show() returns, as both are used at once.
        benchmark::DoNotOptimize(window->findChild<QTableView*>(QStringLiteral("TabPrehlad"))->model()->rowCount());
        state.PauseTiming();
        window->hide();
        // The window is destroyed before the journal is released, so none is open on entries being
        // freed.
        window.reset();
        c.releaseJournal();
        // The timer must run again at the end of a round, since the next one starts by pausing it.
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

} // namespace

// Range adds the powers of two between its ends, so the sizes are 1250, 2048, 4096, 8192 and
// 10000, not doublings of 1250.
BENCHMARK(BM_OpenJournalWindow)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return fixtures::runWindowBenchmarks(argc, argv); }
