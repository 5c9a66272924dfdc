// The orders' database as the banking window uses it, each step against a
// bound measured in the same run:
// - the opening's reads (the orders on the way and the last list versions)
//   with 10 orders waiting after 10,000 carried, against the same on a new
//   folder (twice that at most) and against a bare SQLite query of 10 rows;
// - adding one order typed into the list and sending one order, after no
//   history and after 10,000 orders carried (twice the former at most), and
//   against a bare SQLite insert of one row committed the same way;
// - a whole send of 100 and of 1,000 orders: the time per order at 1,000
//   within twice that at 100 (linear in the orders);
// - 10,000 orders typed into one list, each accepted: the last hundred
//   within twice the first hundred.
// The offline list's roads as the banking window walks them (the road's
// reading, an order typed into the list, a whole send through the send's
// own store), each beside the same on a new folder or a bare read of the
// list file.
// Every commit is on the disk (synchronous), so the figures are those of
// the disk the temporary folder is on; the bounds compare like with like.
#include "testsupport/bench/benchmain.h"
#include "testsupport/bench/boundreport.h"
#include "testsupport/fixtures/offlineorders.h"

#include "vortel/handoverrecord.h"
#include "vortel/listedits.h"
#include "vortel/masspayment.h"
#include "vortel/offlinesendstore.h"
#include "vortel/orderroad.h"
#include "vortel/orderstore.h"

#include "common/io/wholefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>

namespace {

using vortel::TOrderStore;
using vortel::TStoredStep;
using vortel::orderroadformat::Step;

TStoredStep benchStep(Step step, std::optional<vortel::TPlatbaData> content = std::nullopt)
{
    TStoredStep s;
    s.step = step;
    s.content = std::move(content);
    return s;
}

vortel::TPlatbaData benchOrder(int i) { return fixtures::offlineListOf({QString::number(100000 + i)}).at(0); }

// A folder whose database carried `carried` orders (each typed, sent,
// taken by the bank and carried out) and holds `waiting` orders in the list.
bool fillFolder(const QString& folder, int carried, int waiting, QList<quint64>* waitingIds = nullptr)
{
    TOrderStore store(folder);
    if (!store.open().ok)
        return false;
    QList<TStoredStep> firsts;
    for (int i = 0; i < carried; ++i)
        firsts << benchStep(Step::Listed, benchOrder(i));
    vortel::TStoreResult result;
    const QList<quint64> ids = store.addAll(firsts, &result);
    if (!result.ok)
        return false;
    QList<std::pair<quint64, TStoredStep>> steps;
    for (int i = 0; i < ids.size(); ++i) {
        TStoredStep sending = benchStep(Step::Sending);
        sending.where = QStringLiteral("Odovzdane_banke_%1.bnk").arg(i / 100);
        sending.place = quint32(i % 100);
        TStoredStep taken = benchStep(Step::Taken);
        taken.batch = quint32(1 + i / 100);
        steps << std::pair{ids.at(i), sending} << std::pair{ids.at(i), taken}
              << std::pair{ids.at(i), benchStep(Step::Done)};
    }
    if (!store.record(steps).ok)
        return false;
    QList<TStoredStep> listed;
    for (int i = 0; i < waiting; ++i)
        listed << benchStep(Step::Listed, benchOrder(carried + i));
    const QList<quint64> inList = store.addAll(listed, &result);
    if (!result.ok)
        return false;
    if (waitingIds)
        *waitingIds = inList;
    return store.listAboutToBe({QStringLiteral("zoznam"), inList}).ok;
}

// One order of the list sent, as the send keeps it: its Sending step into
// the record `record` at `place` before the request, then the bank's
// answer (taken into `batch`) with the list written without it, the list's
// version named `version`.
bool sendStoredOrder(TOrderStore& store, quint64 id, const QString& record, quint32 place, quint32 batch,
                     const QString& version)
{
    TStoredStep sending = benchStep(Step::Sending);
    sending.where = record;
    sending.place = place;
    TStoredStep taken = benchStep(Step::Taken);
    taken.batch = batch;
    return store.record(id, sending).ok && store.listWithout(version, id, {{id, taken}}).ok;
}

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

void BM_Opening(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!fillFolder(dir.path(), int(state.range(0)), 10)) {
        state.SkipWithError("the folder could not be filled");
        return;
    }
    for (auto _ : state) {
        TOrderStore store(dir.path());
        const bool ok = store.open().ok;
        const auto waiting = store.waiting();
        const auto lists = store.lastLists();
        if (!ok || waiting.size() != 10 || lists.isEmpty()) {
            state.SkipWithError("the opening read something else");
            return;
        }
        benchmark::DoNotOptimize(waiting);
    }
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

void BM_AddOne(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!fillFolder(dir.path(), int(state.range(0)), 10)) {
        state.SkipWithError("the folder could not be filled");
        return;
    }
    TOrderStore store(dir.path());
    store.open();
    int i = 0;
    for (auto _ : state) {
        vortel::TStoreResult result;
        store.addToList(QString::number(i), benchStep(Step::Listed, benchOrder(900000 + i)), &result);
        ++i;
        if (!result.ok) {
            state.SkipWithError("an order was not added");
            return;
        }
    }
}

// One order of the list sent: its Sending step before the request, then
// the bank's answer with the list written without it.
void BM_SendOne(benchmark::State& state)
{
    QTemporaryDir dir;
    QList<quint64> waiting;
    constexpr int kWaiting = 2000;
    if (!fillFolder(dir.path(), int(state.range(0)), kWaiting, &waiting)) {
        state.SkipWithError("the folder could not be filled");
        return;
    }
    TOrderStore store(dir.path());
    store.open();
    int i = 0;
    for (auto _ : state) {
        if (i == waiting.size()) {
            state.SkipWithError("more iterations than orders waiting");
            return;
        }
        const quint64 id = waiting.at(i++);
        if (!sendStoredOrder(store, id, QStringLiteral("Odovzdane_banke_x.bnk"), quint32(i), 9999,
                             QString::number(i))) {
            state.SkipWithError("a step was not kept");
            return;
        }
    }
}

// A whole send of the list, order by order, as BM_SendOne; the counter is
// the time per order.
void BM_WholeSend(benchmark::State& state)
{
    const int orders = int(state.range(0));
    double perOrderUs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        QList<quint64> waiting;
        const bool filled = fillFolder(dir.path(), 0, orders, &waiting);
        TOrderStore store(dir.path());
        store.open();
        state.ResumeTiming();
        if (!filled) {
            state.SkipWithError("the folder could not be filled");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < waiting.size(); ++i) {
            if (!sendStoredOrder(store, waiting.at(i), QStringLiteral("Odovzdane_banke_1.bnk"), quint32(i), 1,
                                 QString::number(i))) {
                state.SkipWithError("a step was not kept");
                return;
            }
        }
        perOrderUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count()
                     / orders;
    }
    state.counters["us_per_order"] = perOrderUs;
}

// 10,000 orders typed into one list, one by one, each accepted.
void BM_TypedIntoOneList(benchmark::State& state)
{
    const int orders = int(state.range(0));
    double firstUs = 0.0, lastUs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        TOrderStore store(dir.path());
        const bool opened = store.open().ok;
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("the database could not be made");
            return;
        }
        auto mark = std::chrono::steady_clock::now();
        for (int i = 0; i < orders; ++i) {
            vortel::TStoreResult result;
            store.addToList(QString::number(i), benchStep(Step::Listed, benchOrder(i)), &result);
            if (!result.ok) {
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
        if (store.lastLists().value(0).orders.size() != orders) {
            state.SkipWithError("the list does not hold every order typed");
            return;
        }
    }
    state.counters["first100_us_per_order"] = firstUs;
    state.counters["last100_us_per_order"] = lastUs;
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

// The road's opening: its reading and the list's, with 10 orders waiting.
void BM_RoadOpening(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!fillRoad(dir.path(), int(state.range(0)), 10)) {
        state.SkipWithError("the folder could not be filled");
        return;
    }
    for (auto _ : state) {
        const vortel::TRoadLoad road = vortel::TOrderRoad(dir.path()).load();
        const vortel::TListLoad list = vortel::TOffLineFile(dir.path()).load();
        if (!road.ok() || !list.ok() || list.list.count() != 10) {
            state.SkipWithError("the opening read something else");
            return;
        }
        benchmark::DoNotOptimize(road);
    }
}

// The same opening as the first one in a run: another folder's road is
// read between the rounds, as at a start of the program. Nothing of a
// reading is kept for the next, so it costs what any opening costs: the
// orders still on the way, never the history.
void BM_RoadFirstOpening(benchmark::State& state)
{
    QTemporaryDir dir;
    QTemporaryDir other;
    if (!fillRoad(dir.path(), int(state.range(0)), 10) || !fillRoad(other.path(), 0, 1)) {
        state.SkipWithError("the folder could not be filled");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool otherRead = vortel::TOrderRoad(other.path()).load().ok();
        state.ResumeTiming();
        const vortel::TRoadLoad road = vortel::TOrderRoad(dir.path()).load();
        const vortel::TListLoad list = vortel::TOffLineFile(dir.path()).load();
        if (!otherRead || !road.ok() || !list.ok() || list.list.count() != 10) {
            state.SkipWithError("the opening read something else");
            return;
        }
        benchmark::DoNotOptimize(road);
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

// One order typed into a list of 10.
void BM_RoadAddOne(benchmark::State& state)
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
// `carried` orders; the counter is the time per order.
void roadSend(benchmark::State& state, int orders, int carried)
{
    double perOrderUs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const bool filled = fillRoad(dir.path(), carried, 0);
        const vortel::TOffLineFile file(dir.path());
        QStringList symbols;
        for (int i = 0; i < orders; ++i)
            symbols << QString::number(500000 + i);
        const bool saved = filled && file.save(fixtures::offlineListOf(symbols));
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

void BM_RoadWholeSend(benchmark::State& state) { roadSend(state, int(state.range(0)), 0); }

// Ten orders sent after `carried`.
void BM_RoadSendAfter(benchmark::State& state) { roadSend(state, 10, int(state.range(0))); }

} // namespace

BENCHMARK(BM_RoadOpening)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoadFirstOpening)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareListRead)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoadAddOne)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_RoadWholeSend)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RoadSendAfter)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Opening)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareQuery)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareInsert)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(BM_AddOne)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(BM_SendOne)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(BM_WholeSend)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TypedIntoOneList)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    fixtures::TBoundReport report([](fixtures::TBoundReport& r) {
        const double openNew = r.ms("BM_Opening", 0);
        const double open10k = r.ms("BM_Opening", 10000);
        const double bareQuery = r.ms("BM_BareQuery", 10);
        r.check("opening, 10 waiting after 10,000 carried, against twice a new folder's", open10k,
                openNew < 0 ? -1.0 : 2.0 * openNew, "ms");
        r.check("opening on a new folder against 20x a bare query of 10 rows", openNew,
                bareQuery < 0 ? -1.0 : 20.0 * bareQuery, "ms");
        const double bareInsert = r.ms("BM_BareInsert", 1);
        const double add0 = r.ms("BM_AddOne", 0);
        const double add10k = r.ms("BM_AddOne", 10000);
        r.check("adding one order after 10,000 carried against twice after none", add10k, add0 < 0 ? -1.0 : 2.0 * add0,
                "ms");
        r.check("adding one order against 3x a bare insert", add10k, bareInsert < 0 ? -1.0 : 3.0 * bareInsert, "ms");
        const double send0 = r.ms("BM_SendOne", 0);
        const double send10k = r.ms("BM_SendOne", 10000);
        r.check("sending one order after 10,000 carried against twice after none", send10k,
                send0 < 0 ? -1.0 : 2.0 * send0, "ms");
        // Two commits an order: the step before its request and the answer.
        r.check("sending one order against 6x a bare insert", send10k, bareInsert < 0 ? -1.0 : 6.0 * bareInsert,
                "ms");
        const double per100 = r.counter("BM_WholeSend", 100, "us_per_order");
        const double per1000 = r.counter("BM_WholeSend", 1000, "us_per_order");
        r.check("a whole send of 1,000 orders, per order, against twice that of 100", per1000,
                per100 < 0 ? -1.0 : 2.0 * per100, "us");
        const double first = r.counter("BM_TypedIntoOneList", 10000, "first100_us_per_order");
        const double last = r.counter("BM_TypedIntoOneList", 10000, "last100_us_per_order");
        r.check("10,000 orders typed into one list: the last hundred against twice the first", last,
                first < 0 ? -1.0 : 2.0 * first, "us");
        const double roadNew = r.ms("BM_RoadOpening", 0);
        const double road10k = r.ms("BM_RoadOpening", 10000);
        r.check("the list's road opened, 10 waiting after 10,000 carried, against twice a new folder's", road10k,
                roadNew < 0 ? -1.0 : 2.0 * roadNew, "ms");
        const double firstNew = r.ms("BM_RoadFirstOpening", 0);
        const double first10k = r.ms("BM_RoadFirstOpening", 10000);
        r.check("the list's road first opened in a run, 10 waiting after 10,000 carried, against twice a new folder's",
                first10k, firstNew < 0 ? -1.0 : 2.0 * firstNew, "ms");
        r.note("a bare read of the list of 10: " + std::to_string(r.ms("BM_BareListRead", 10)) + " ms");
        const double roadAdd0 = r.ms("BM_RoadAddOne", 0);
        const double roadAdd10k = r.ms("BM_RoadAddOne", 10000);
        r.check("an order typed into the list after 10,000 carried against twice after none", roadAdd10k,
                roadAdd0 < 0 ? -1.0 : 2.0 * roadAdd0, "ms");
        const double roadSend0 = r.counter("BM_RoadSendAfter", 0, "us_per_order");
        const double roadSend10k = r.counter("BM_RoadSendAfter", 10000, "us_per_order");
        r.check("an order of the list sent after 10,000 carried against twice after none", roadSend10k,
                roadSend0 < 0 ? -1.0 : 2.0 * roadSend0, "us");
        const double roadPer100 = r.counter("BM_RoadWholeSend", 100, "us_per_order");
        const double roadPer1000 = r.counter("BM_RoadWholeSend", 1000, "us_per_order");
        r.check("the list's whole send of 1,000 orders, per order, against twice that of 100", roadPer1000,
                roadPer100 < 0 ? -1.0 : 2.0 * roadPer100, "us");
    });
    return fixtures::runBenchmarks(argc, argv, &report);
}
