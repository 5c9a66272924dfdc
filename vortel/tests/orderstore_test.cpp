// The orders' database: an order an earlier version kept in its table of
// orders reads back with its amount in whole cents, and each step folds
// into its state as the road's reading folds its steps; the opening reads
// only orders still on the way; a step of the orders' road killed at any
// write of the database, or a disk full at any of them, leaves it as its
// last committed step said, and a step told as failed is never in it
// afterwards; the file is owner-only, and a file that is no database of
// this program is refused and left as it is.
#include "vortel/orderroad.h"
#include "vortel/orderstore.h"
#include "vortel/orderstorewrites.h"
#include "vortel/tests/killedwrites.h"

#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/fixtures/offlineorders.h"
#include "testsupport/qstringprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vortel {
namespace {

using orderroadformat::Step;

TPlatbaData storedOrderOfSymbol(const QString& vs) { return fixtures::offlineListOf({vs}).at(0); }

TStoredStep storeStep(Step step, std::optional<TPlatbaData> content = std::nullopt, quint32 batch = 0,
                      const QString& where = {}, quint32 place = 0)
{
    TStoredStep s;
    s.step = step;
    s.content = std::move(content);
    s.batch = batch;
    s.where = where;
    s.place = place;
    return s;
}

// The bytes of a regular file; a FIFO is never opened (that would wait for
// a writer), nor a folder.
QByteArray storeFileBytes(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return QByteArrayLiteral("(no regular file)");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(OrderStore, AnOrderReadsBackWithItsAmountInWholeCents)
{
    QTemporaryDir dir;
    TOrderStore store(dir.path());
    ASSERT_FALSE(store.exists());
    ASSERT_TRUE(store.open().ok);
    EXPECT_EQ(QDir(dir.path()).filePath(QStringLiteral("OffData.bnk.db")), store.filePath());

    // 150 000,01 has no single-precision float: the float holds 150 000,0156.
    TPlatbaData large = storedOrderOfSymbol(QStringLiteral("501"));
    large.Suma = 150000.01f;
    TStoredStep typed = storeStep(Step::Sending, large);
    typed.cents = 15000001;
    TStoreResult result;
    const quint64 id = store.add(typed, &result);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(store.record(id, storeStep(Step::Taken, std::nullopt, 7)).ok);

    TOrderStore again(dir.path());
    ASSERT_TRUE(again.open().ok);
    const QList<TStoredOrder> read = again.waiting();
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first().id, id);
    EXPECT_EQ(read.first().state, Step::Taken);
    EXPECT_EQ(read.first().batch, 7u);
    EXPECT_EQ(read.first().cents, 15000001);
    ASSERT_TRUE(read.first().content);
    EXPECT_EQ(read.first().content->VS, QStringLiteral("501"));

    // Without cents given, the amount is the float's, as the list holds it.
    const quint64 listed = again.add(storeStep(Step::Listed, storedOrderOfSymbol(QStringLiteral("502"))));
    ASSERT_NE(listed, 0u);
    const QList<TStoredOrder> both = again.waiting();
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both.last().id, listed);
    EXPECT_EQ(both.last().cents, amountCents(storedOrderOfSymbol(QStringLiteral("502")).Suma));
}

// Each sequence of steps leaves the order where the road's reading of the
// same steps leaves it (orderroadformat::fold).
TEST(OrderStore, EachStepLeavesTheOrderWhereTheRoadsReadingDoes)
{
    const TPlatbaData first = storedOrderOfSymbol(QStringLiteral("601"));
    TPlatbaData edited = first;
    edited.Poznamka = QStringLiteral("upravený");
    const QString record = QStringLiteral("Odovzdane_banke_1.bnk");
    const QList<QList<TStoredStep>> cases = {
        {storeStep(Step::Listed, first), storeStep(Step::Edited, edited), storeStep(Step::Removed)},
        {storeStep(Step::Listed, first), storeStep(Step::Sending, std::nullopt, 0, record, 3),
         storeStep(Step::Taken, std::nullopt, 4), storeStep(Step::OutOfList), storeStep(Step::Removed)},
        {storeStep(Step::Listed, first), storeStep(Step::Sending, std::nullopt, 0, record, 1),
         storeStep(Step::Refused), storeStep(Step::Listed)},
        {storeStep(Step::Sending, first, 0, record), storeStep(Step::Unknown), storeStep(Step::Returned),
         storeStep(Step::Edited, edited)},
        {storeStep(Step::Sending, first, 0, record), storeStep(Step::Taken, std::nullopt, 2),
         storeStep(Step::Confirmed), storeStep(Step::Done)},
        {storeStep(Step::Sending, first, 0, record), storeStep(Step::Taken, std::nullopt, 2),
         storeStep(Step::Dropped)},
        {storeStep(Step::Sending, first, 0, record), storeStep(Step::Taken, std::nullopt, 2),
         storeStep(Step::Kept, std::nullopt, 0, record, 5)},
    };
    for (int c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        QTemporaryDir dir;
        TOrderStore store(dir.path());
        ASSERT_TRUE(store.open().ok);
        const QList<TStoredStep>& steps = cases.at(c);
        const quint64 id = store.add(steps.first());
        ASSERT_NE(id, 0u);
        QList<orderroadformat::Frame> frames;
        for (int i = 0; i < steps.size(); ++i) {
            if (i > 0) {
                ASSERT_TRUE(store.record(id, steps.at(i)).ok);
            }
            orderroadformat::Frame frame;
            frame.step = steps.at(i).step;
            frame.order = id;
            frame.batch = steps.at(i).batch;
            frame.place = steps.at(i).place;
            frame.where = steps.at(i).where;
            frame.content = steps.at(i).content;
            frames << frame;
        }
        const orderroadformat::OrderState folded = orderroadformat::fold(frames).value(id);
        // A finished order is no longer read at all.
        const QList<TStoredOrder> waiting = store.waiting();
        ASSERT_EQ(waiting.size(), folded.isDone() ? 0 : 1);
        if (waiting.isEmpty())
            continue;
        const TStoredOrder& stored = waiting.first();
        EXPECT_EQ(stored.state, folded.step);
        EXPECT_EQ(stored.outOfList, folded.outOfList);
        EXPECT_EQ(stored.batch, folded.batch);
        EXPECT_EQ(stored.where, folded.where);
        EXPECT_EQ(stored.place, folded.place);
        EXPECT_EQ(stored.content, folded.content);
        EXPECT_FALSE(stored.finished());
    }
}

TEST(OrderStore, TheOpeningReadsOnlyTheOrdersOnTheWay)
{
    QTemporaryDir dir;
    TOrderStore store(dir.path());
    ASSERT_TRUE(store.open().ok);
    QList<quint64> ids;
    for (int i = 0; i < 6; ++i)
        ids << store.add(storeStep(Step::Listed, storedOrderOfSymbol(QString::number(700 + i))));
    ASSERT_TRUE(store.record({{ids.at(0), storeStep(Step::Removed)},
                              {ids.at(2), storeStep(Step::Done)},
                              {ids.at(4), storeStep(Step::Dropped)}})
                    .ok);
    QList<quint64> waiting;
    for (const TStoredOrder& order : store.waiting())
        waiting << order.id;
    EXPECT_EQ(waiting, (QList<quint64>{ids.at(1), ids.at(3), ids.at(5)}));

}

TEST(OrderStore, TheFileIsOwnerOnlyAndWhatIsNoDatabaseOfOursIsRefusedAndLeftAsItIs)
{
    QTemporaryDir dir;
    {
        TOrderStore store(dir.path());
        ASSERT_TRUE(store.open().ok);
        ASSERT_NE(store.add(storeStep(Step::Listed, storedOrderOfSymbol(QStringLiteral("801")))), 0u);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(store.filePath()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        // Made readable by others, it is owner-only again at its opening.
        ASSERT_EQ(::chmod(QFile::encodeName(store.filePath()).constData(), 0644), 0);
        TOrderStore again(dir.path());
        ASSERT_TRUE(again.open().ok);
        ASSERT_EQ(::stat(QFile::encodeName(store.filePath()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }

    struct Case {
        const char* name;
        std::function<void(const QString& path)> plant;
        QString reason;
    };
    const QList<Case> cases = {
        {"fifo", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         QStringLiteral("nie je to obyčajný súbor")},
        {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
         QStringLiteral("nie je to obyčajný súbor")},
        {"garbage",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(3000, 'x'));
         },
         QStringLiteral("poškodený")},
        {"another database",
         [](const QString& path) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
             sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         QStringLiteral("inej verzie programu")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir other;
        TOrderStore store(other.path());
        c.plant(store.filePath());
        const QByteArray before = storeFileBytes(store.filePath());
        const TStoreResult opened = store.open();
        EXPECT_FALSE(opened.ok);
        EXPECT_TRUE(opened.message.contains(c.reason)) << opened.message.toStdString();
        EXPECT_TRUE(opened.message.contains(QDir::toNativeSeparators(store.filePath()))) << opened.message.toStdString();
        EXPECT_EQ(storeFileBytes(store.filePath()), before);
        EXPECT_EQ(store.add(storeStep(Step::Listed, storedOrderOfSymbol(QStringLiteral("802")))), 0u);
    }
}

// A folder whose road holds one order typed into the list.
quint64 storeRoadWithOneListed(const QString& folder)
{
    const TOrderRoad road(folder);
    EXPECT_TRUE(road.load().ok());
    orderroadformat::Frame listed;
    listed.step = Step::Listed;
    listed.order = road.load().nextOrder();
    listed.where = TOrderRoad::inListWhere();
    listed.place = quint32(listed.order);
    listed.content = storedOrderOfSymbol(QStringLiteral("901"));
    EXPECT_TRUE(road.append(listed));
    return listed.order;
}

// The steps of the tests below, in one transaction: the order `listed`
// sent, another typed.
TListResult sendOneAndTypeAnother(const QString& folder, quint64 listed)
{
    orderroadformat::Frame sending;
    sending.step = Step::Sending;
    sending.order = listed;
    sending.where = QStringLiteral("Odovzdane_banke_1.bnk");
    orderroadformat::Frame typed;
    typed.step = Step::Listed;
    typed.order = listed + 1;
    typed.where = TOrderRoad::inListWhere();
    typed.place = quint32(typed.order);
    typed.content = storedOrderOfSymbol(QStringLiteral("902"));
    return TOrderRoad(folder).append({sending, typed});
}

// Where the road says the order `listed` stands and whether the other
// order is on it: the state before the steps or after them, never half.
void expectBeforeOrAfter(const QString& folder, quint64 listed, bool* after)
{
    const TRoadLoad road = TOrderRoad(folder).load();
    ASSERT_TRUE(road.ok()) << road.message.toStdString();
    ASSERT_TRUE(road.orders.contains(listed));
    *after = road.orders.value(listed).step == Step::Sending;
    if (!*after) {
        EXPECT_EQ(road.orders.value(listed).step, Step::Listed);
    }
    EXPECT_EQ(road.orders.contains(listed + 1), *after);
}

TEST(OrderStore, AStepKilledAtEveryWriteLeavesTheStateBeforeOrAfterIt)
{
    int kills = 0;
    for (int killAt = 1; killAt < 100; ++killAt) {
        SCOPED_TRACE(killAt);
        QTemporaryDir dir;
        const quint64 listed = storeRoadWithOneListed(dir.path());
        const pid_t child = fork();
        if (child == 0) {
            int writes = 0;
            orderstorewrites::setSeam([&writes, killAt](orderstorewrites::Call, const char*) {
                if (++writes == killAt)
                    ::raise(SIGKILL);
                return SQLITE_OK;
            });
            ::_exit(sendOneAndTypeAnother(dir.path(), listed).ok ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status);
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

        bool after = false;
        ASSERT_NO_FATAL_FAILURE(expectBeforeOrAfter(dir.path(), listed, &after));
        if (!after) {
            EXPECT_TRUE(killed);
        }
        // The database takes the next step whatever the kill left.
        orderroadformat::Frame unknown;
        unknown.step = Step::Unknown;
        unknown.order = listed;
        EXPECT_TRUE(TOrderRoad(dir.path()).append(unknown));
        if (!killed)
            break;
        ++kills;
    }
    // The journal's writes and syncs, the database's, the journal's removal.
    EXPECT_GE(kills, 5);
}

TEST(OrderStore, ADiskFullAtEveryWriteIsToldAndTheStepIsNeverInTheDatabase)
{
    const killedwrites::TStoreWritesSeam seamOff;
    for (int failAt = 1; failAt < 100; ++failAt) {
        SCOPED_TRACE(failAt);
        QTemporaryDir dir;
        const quint64 listed = storeRoadWithOneListed(dir.path());
        int calls = 0;
        orderstorewrites::setSeam([&calls, failAt](orderstorewrites::Call call, const char*) {
            if (++calls < failAt)
                return SQLITE_OK;
            return call == orderstorewrites::Call::Write ? SQLITE_FULL : SQLITE_IOERR_FSYNC;
        });
        const TListResult result = sendOneAndTypeAnother(dir.path(), listed);
        orderstorewrites::setSeam({});
        bool after = false;
        ASSERT_NO_FATAL_FAILURE(expectBeforeOrAfter(dir.path(), listed, &after));
        if (result.ok) {
            EXPECT_TRUE(after);
            break;
        }
        EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(TOrderStore(dir.path()).filePath())))
            << result.message.toStdString();
        // Told as failed, at the next reading too.
        EXPECT_FALSE(after);
        // With room again, the steps are taken.
        EXPECT_TRUE(sendOneAndTypeAnother(dir.path(), listed));
        ASSERT_NO_FATAL_FAILURE(expectBeforeOrAfter(dir.path(), listed, &after));
        EXPECT_TRUE(after);
    }
}

// A real disk filling (the file-size limit): the reason is the system's,
// and nothing of the steps refused is on the road.
TEST(OrderStore, AFileSizeLimitIsToldWithTheSystemsReason)
{
    QTemporaryDir dir;
    const quint64 first = storeRoadWithOneListed(dir.path());
    const qint64 size = QFileInfo(TOrderStore(dir.path()).filePath()).size();
    QList<orderroadformat::Frame> many;
    for (int i = 0; i < 2000; ++i) {
        orderroadformat::Frame typed;
        typed.step = Step::Listed;
        typed.order = first + 1 + quint64(i);
        typed.where = TOrderRoad::inListWhere();
        typed.place = quint32(typed.order);
        typed.content = storedOrderOfSymbol(QString::number(10000 + i));
        many << typed;
    }
    TListResult result;
    {
        fixtures::FileSizeLimit limit{rlim_t(size)};
        ASSERT_TRUE(limit.ok());
        result = TOrderRoad(dir.path()).append(many);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QStringLiteral("sa nedá zapísať"))) << result.message.toStdString();
    const TRoadLoad road = TOrderRoad(dir.path()).load();
    ASSERT_TRUE(road.ok());
    EXPECT_EQ(road.orders.keys(), QList<quint64>{first});
}

} // namespace
} // namespace vortel
