// The bank's orders as the banking window walks them, each against a bound
// measured in the same run:
// - the opening (what the window reads when it opens: the road, the steps
//   a run may have left half way, what no one was told of, the offline
//   page's list) with 10 orders waiting after 10,000 carried, against the
//   same on a new folder (twice that at most), the first opening in a run
//   and a later one; beside a bare SQLite query of the 10 rows and a bare
//   read of the list file;
// - an order typed into a list of 10 and an order of the list sent, after
//   no history and after 10,000 orders carried (twice the former at most),
//   and against the bare writes each must make: a bare SQLite insert
//   committed the same way for each commit, a bare safe save of the list;
// - a whole send of 100 and of 1,000 orders through the send's own store,
//   of a list saved whole and of one typed order by order: the time per
//   order at 1,000 within twice that at 100 (linear);
// - 10,000 orders typed into one list (and 1,000 and 3,000, for shorter runs), each
//   accepted: the last hundred against the bare writes of an add to a list
//   that long.
// Every commit is on the disk (synchronous), and so is every file saved,
// so the figures are those of the disk the temporary folder is on; the
// bounds compare like with like. For a quick run, filter the long ones out
// (--benchmark_filter=-TypedIntoOneList/10000) or filter to one.
#include "testsupport/bench/benchmain.h"
#include "testsupport/bench/boundreport.h"
#include "testsupport/fixtures/offlineorders.h"

#include "vortel/handedoverorders.h"
#include "vortel/handoverrecord.h"
#include "vortel/listedits.h"
#include "vortel/masspayment.h"
#include "vortel/offlinesendstore.h"
#include "vortel/orderroad.h"

#include "common/io/safesave.h"
#include "common/io/wholefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>

namespace {

using vortel::orderroadformat::Step;

vortel::TPlatbaData benchOrder(int i) { return fixtures::offlineListOf({QString::number(100000 + i)}).at(0); }

// A bare SQLite database of one table `t`, made with `pragmas` first: the
// bounds' own, beside the orders' database.
sqlite3* bareDatabase(const QByteArray& path, const char* pragmas)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.constData(), &db);
    sqlite3_exec(db, pragmas, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE t(id INTEGER PRIMARY KEY, state INTEGER, content BLOB)", nullptr, nullptr,
                 nullptr);
    return db;
}

// The bound: a bare SQLite database of 10 rows of the same content, opened
// and read whole.
void BM_BareQuery(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("bare.db")));
    sqlite3* db = bareDatabase(path, "");
    for (int i = 0; i < 10; ++i)
        sqlite3_exec(db, "INSERT INTO t(state, content) VALUES(1, randomblob(150))", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    for (auto _ : state) {
        sqlite3* read = nullptr;
        sqlite3_open_v2(path.constData(), &read, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(read, "SELECT id, state, content FROM t", -1, &stmt, nullptr);
        int rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(stmt);
        sqlite3_close(read);
        benchmark::DoNotOptimize(rows);
    }
}

// The bound of a step: a bare SQLite insert of one row in its transaction,
// committed as the database commits (rollback journal, synchronous EXTRA).
void BM_BareInsert(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("bare.db")));
    sqlite3* db = bareDatabase(path, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA;");
    for (auto _ : state)
        sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO t(state, content) VALUES(1, randomblob(150)); COMMIT",
                     nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A folder whose road carried `carried` orders (each typed, sent, taken
// and carried out, a hundred to a batch) and whose list holds `waiting`
// orders typed since.
bool fillRoad(const QString& folder, int carried, int waiting)
{
    using vortel::orderroadformat::Frame;
    const vortel::TOrderRoad road(folder);
    if (!road.load().ok())
        return false;
    QList<Frame> frames;
    for (int i = 0; i < carried; ++i) {
        const quint64 id = quint64(i + 1);
        Frame listed;
        listed.step = Step::Listed;
        listed.order = id;
        listed.where = vortel::TOrderRoad::inListWhere();
        listed.place = quint32(id);
        listed.content = benchOrder(i);
        Frame sending;
        sending.step = Step::Sending;
        sending.order = id;
        sending.where = QStringLiteral("Vykonane_banke_%1.bnk").arg(i / 100);
        sending.place = quint32(i % 100);
        sending.batch = quint32(1 + i / 100);
        Frame taken = sending;
        taken.step = Step::Taken;
        taken.where.clear();
        Frame done = taken;
        done.step = Step::Done;
        Frame out;
        out.step = Step::OutOfList;
        out.order = id;
        frames << listed << sending << taken << done << out;
    }
    if (!road.append(frames))
        return false;
    const vortel::TOffLineFile file(folder);
    for (int i = 0; i < waiting; ++i)
        if (!vortel::addListedOrder(file, benchOrder(carried + i)))
            return false;
    return true;
}

// What the banking window reads when it opens (TFBanking's telling of
// what an earlier run left, then the offline page), in its order, on a
// folder where nothing was left: false when something could not be read
// or the page does not show the `waiting` orders.
bool openAsTheWindowDoes(const QString& folder, int waiting)
{
    const vortel::TOffLineFile file(folder);
    file.removeLeftovers();
    vortel::THandOverRecord::removeLeftovers(folder);
    if (!vortel::TOrderRoad(folder).load().ok())
        return false;
    vortel::marksLeftBySendCutShort(file);
    if (!vortel::finishOldGeneration(file))
        return false;
    if (!vortel::finishListEditLeftHalfWay(file).isEmpty())
        return false;
    QString problem;
    if (vortel::finishReturnsLeftHalfWay(file, &problem) < 0)
        return false;
    if (!vortel::handOversLeftUntold(file).isEmpty())
        return false;
    const vortel::TUntoldOrders untold = vortel::ordersLeftUntold(folder);
    if (!untold.orders.isEmpty() || !untold.unreadable.isEmpty())
        return false;
    const vortel::TOfflineListView page = vortel::offlineListView(file);
    return page.roadProblem.isEmpty() && page.list.count() == waiting && page.toSend.count() == waiting;
}

// A later opening in the run, with 10 orders waiting (one before the
// rounds, so that what a process does once is in none of them).
void BM_Opening(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!fillRoad(dir.path(), int(state.range(0)), 10) || !openAsTheWindowDoes(dir.path(), 10)) {
        state.SkipWithError("the folder could not be filled");
        return;
    }
    for (auto _ : state) {
        if (!openAsTheWindowDoes(dir.path(), 10)) {
            state.SkipWithError("the opening read something else");
            return;
        }
    }
}

// The same opening as the first one in a run: another folder is opened
// between the rounds, as at a start of the program. Nothing of a reading
// is kept for the next, so it costs what any opening costs: the orders
// still on the way, never the history.
void BM_FirstOpening(benchmark::State& state)
{
    QTemporaryDir dir;
    QTemporaryDir other;
    if (!fillRoad(dir.path(), int(state.range(0)), 10) || !fillRoad(other.path(), 0, 1)) {
        state.SkipWithError("the folder could not be filled");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool otherRead = openAsTheWindowDoes(other.path(), 1);
        state.ResumeTiming();
        if (!otherRead || !openAsTheWindowDoes(dir.path(), 10)) {
            state.SkipWithError("the opening read something else");
            return;
        }
    }
}

// The bound of the list's part: a bare read of the list file.
void BM_BareListRead(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!fillRoad(dir.path(), 0, int(state.range(0)))) {
        state.SkipWithError("the folder could not be filled");
        return;
    }
    const QString path = vortel::TOffLineFile(dir.path()).filePath();
    for (auto _ : state) {
        const BoundedRead read = readRegularFile(path, 1 << 24);
        benchmark::DoNotOptimize(read.bytes);
    }
}

// The bound of a step that writes the list: a bare safe save of the list
// file of `range` orders (the bytes made beforehand).
void BM_BareListSave(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!fillRoad(dir.path(), 0, 0)) {
        state.SkipWithError("the folder could not be made");
        return;
    }
    QStringList symbols;
    for (int i = 0; i < int(state.range(0)); ++i)
        symbols << QString::number(500000 + i);
    const QString path = vortel::TOffLineFile(dir.path()).filePath();
    if (!vortel::saveListFile(path, fixtures::offlineListOf(symbols))) {
        state.SkipWithError("the list could not be saved");
        return;
    }
    const BoundedRead bytes = readRegularFile(path, 1 << 26);
    for (auto _ : state) {
        if (!safesave::save(path, bytes.bytes)) {
            state.SkipWithError("the list could not be saved");
            return;
        }
    }
}

// One order typed into a list of 10.
void BM_AddOne(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!fillRoad(dir.path(), int(state.range(0)), 10)) {
        state.SkipWithError("the folder could not be filled");
        return;
    }
    const vortel::TOffLineFile file(dir.path());
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A list of 10 again, as the figure is to be of one add.
        if (i % 10 == 0) {
            vortel::TOfflineList list = file.load().list;
            while (list.count() > 10)
                vortel::removeListedOrder(file, list.count() - 1), list = file.load().list;
        }
        state.ResumeTiming();
        if (!vortel::addListedOrder(file, benchOrder(900000 + i++))) {
            state.SkipWithError("an order was not added");
            return;
        }
    }
}

vortel::TBankReply benchTaken(const vortel::TQuery& query)
{
    QString vs;
    for (const auto& [key, value] : query)
        if (key == QLatin1String("vs"))
            vs = value;
    vortel::TBankReply reply;
    reply.ok = true;
    reply.answered = true;
    reply.text = QStringLiteral("<result><reply-masspayment-add><masspayment-list><id>") + vs
               + QStringLiteral("</id><amount>1.00</amount><status>110</status></masspayment-list>"
                                "</reply-masspayment-add></result>");
    return reply;
}

// A whole send of a list of `orders` through the send's store, after
// `carried` orders; the counter is the time per order. The list is saved
// whole (as an imported one: its orders have no road before the send),
// or, `typed`, typed order by order (each on its road in the list).
void roadSend(benchmark::State& state, int orders, int carried, bool typed = false)
{
    double perOrderUs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const bool filled = fillRoad(dir.path(), carried, typed ? orders : 0);
        const vortel::TOffLineFile file(dir.path());
        QStringList symbols;
        for (int i = 0; i < orders; ++i)
            symbols << QString::number(500000 + i);
        const bool saved = filled && (typed || file.save(fixtures::offlineListOf(symbols)));
        vortel::TOfflineFileSendStore store(
            file, vortel::THandOverRecord::begin(dir.path(), QDateTime(QDate(2026, 3, 2), QTime(10, 0))));
        QString message;
        const bool opened = saved && store.open(&message);
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("the folder could not be filled");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const vortel::TOfflineSendResult result = vortel::sendOfflineOrders(store, benchTaken, {});
        perOrderUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count()
                     / orders;
        if (!result.ok || result.accepted != orders) {
            state.SkipWithError("the send did not hand every order over");
            return;
        }
    }
    state.counters["us_per_order"] = perOrderUs;
}

void BM_WholeSend(benchmark::State& state) { roadSend(state, int(state.range(0)), 0); }

// The same with the list typed order by order.
void BM_WholeSendTyped(benchmark::State& state) { roadSend(state, int(state.range(0)), 0, true); }

// Ten orders of a list sent after `carried`; the counter is the time per
// order.
void BM_SendOne(benchmark::State& state) { roadSend(state, 10, int(state.range(0))); }

// 10,000 orders typed into one list, one by one as the window adds them,
// each accepted; the counters are the time per order of the first and of
// the last hundred.
void BM_TypedIntoOneList(benchmark::State& state)
{
    const int orders = int(state.range(0));
    double firstUs = 0.0, lastUs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const bool made = fillRoad(dir.path(), 0, 0);
        const vortel::TOffLineFile file(dir.path());
        state.ResumeTiming();
        if (!made) {
            state.SkipWithError("the folder could not be made");
            return;
        }
        auto mark = std::chrono::steady_clock::now();
        for (int i = 0; i < orders; ++i) {
            if (!vortel::addListedOrder(file, benchOrder(i))) {
                state.SkipWithError("an order was not accepted");
                return;
            }
            if (i == 99 || i == orders - 101 || i == orders - 1) {
                const auto now = std::chrono::steady_clock::now();
                const double us = std::chrono::duration<double, std::micro>(now - mark).count() / 100.0;
                if (i == 99)
                    firstUs = us;
                else if (i == orders - 1)
                    lastUs = us;
                mark = now;
            }
        }
        if (vortel::offlineListView(file).toSend.count() != orders) {
            state.SkipWithError("the list does not hold every order typed");
            return;
        }
    }
    state.counters["first100_us_per_order"] = firstUs;
    state.counters["last100_us_per_order"] = lastUs;
}

} // namespace

BENCHMARK(BM_Opening)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOpening)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareQuery)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareListRead)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareInsert)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(BM_BareListSave)->Arg(10)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_AddOne)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_SendOne)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WholeSend)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WholeSendTyped)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TypedIntoOneList)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    fixtures::TBoundReport report([](fixtures::TBoundReport& r) {
        auto twice = [](double base) { return base < 0 ? -1.0 : 2.0 * base; };
        const double bareQuery = r.ms("BM_BareQuery", 10);
        const double bareRead = r.ms("BM_BareListRead", 10);
        const double openNew = r.ms("BM_Opening", 0);
        r.check("the opening, 10 waiting after 10,000 carried, against twice a new folder's", r.ms("BM_Opening", 10000),
                twice(openNew), "ms");
        r.check("the first opening in a run, 10 waiting after 10,000 carried, against twice a new folder's",
                r.ms("BM_FirstOpening", 10000), twice(r.ms("BM_FirstOpening", 0)), "ms");
        if (openNew >= 0 && bareQuery > 0 && bareRead > 0)
            r.note("the opening on a new folder is " + std::to_string(openNew / (bareQuery + bareRead))
                   + "x a bare query of the 10 rows and a bare read of the list (" + std::to_string(bareQuery)
                   + " + " + std::to_string(bareRead) + " ms)");
        // The bare writes a step must make: a commit each, a safe save each.
        const double bareInsert = r.ms("BM_BareInsert", 1);
        const double bareSave10 = r.ms("BM_BareListSave", 10);
        auto bare = [bareInsert](int commits, int saves, double save) {
            return bareInsert < 0 || save < 0 ? -1.0 : commits * bareInsert + saves * save;
        };
        const double add0 = r.ms("BM_AddOne", 0);
        const double add10k = r.ms("BM_AddOne", 10000);
        r.check("an order typed into a list of 10 after 10,000 carried against twice after none", add10k, twice(add0),
                "ms");
        // Its road says it is on its way into the list, the list and its
        // marks are saved, the road says it is there: what it costs beyond
        // those writes is the road's reading.
        auto times = [](double value, double base) {
            return value < 0 || base <= 0 ? std::string("-") : std::to_string(value / base) + "x";
        };
        r.note("an order typed into a list of 10 is " + times(add10k, bare(2, 2, bareSave10))
               + " 2 bare commits and 2 bare saves of the list");
        const double send0 = r.counter("BM_SendOne", 0, "us_per_order") / 1000.0;
        const double send10k = r.counter("BM_SendOne", 10000, "us_per_order") / 1000.0;
        r.check("an order of the list sent after 10,000 carried against twice after none", send10k,
                send0 < 0 ? -1.0 : 2.0 * send0, "ms");
        // Its mark, its record (with the record's own mark) and its step
        // before the request; the answer, the list without it with its
        // marks, and the step out of the list after it.
        r.note("an order of the list sent is " + times(send10k, bare(4, 5, bareSave10))
               + " 4 bare commits and 5 bare saves");
        const double per100 = r.counter("BM_WholeSend", 100, "us_per_order");
        r.check("a whole send of 1,000 orders, per order, against twice that of 100",
                r.counter("BM_WholeSend", 1000, "us_per_order"), twice(per100), "us");
        r.check("a whole send of 1,000 orders typed one by one, per order, against twice that of 100",
                r.counter("BM_WholeSendTyped", 1000, "us_per_order"),
                twice(r.counter("BM_WholeSendTyped", 100, "us_per_order")), "us");
        // 10,000 is the figure asked for; 1,000 and 3,000 are there for a
        // run that cannot wait for it (--benchmark_filter=TypedIntoOneList/1000/),
        // and show how the cost of an add grows with the list.
        for (const int typed : {1000, 3000, 10000}) {
            const std::string n = typed == 1000 ? "1,000" : typed == 3000 ? "3,000" : "10,000";
            const double first = r.counter("BM_TypedIntoOneList", typed, "first100_us_per_order");
            if (first >= 0)
                r.note(n + " orders typed into one list, all accepted: the first hundred at " + std::to_string(first)
                       + " us an order");
            r.check(n + " orders typed into one list: the last hundred against twice 2 bare commits and 2 bare saves "
                        "of a list that long",
                    r.counter("BM_TypedIntoOneList", typed, "last100_us_per_order"),
                    twice(bare(2, 2, r.ms("BM_BareListSave", typed))) * 1000.0, "us");
        }
    });
    return fixtures::runBenchmarks(argc, argv, &report);
}
