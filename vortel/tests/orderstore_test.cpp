// The orders' database: an order reads back with its steps and its amount
// in whole cents; each step folds into the order's state as the road's
// reading folds its steps; the opening reads only orders still on the way;
// a run killed at any write of the database, or a disk full at any of them,
// leaves it as its last committed step said, and a step told as failed is
// never in it afterwards; the file is owner-only, and a file that is no
// database of this program is refused and left as it is.
#include "vortel/orderstore.h"
#include "vortel/orderstorewrites.h"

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

// Clears the seam however the test ends.
struct StoreSeamGuard {
    ~StoreSeamGuard() { orderstorewrites::setSeam({}); }
};

// The bytes of a regular file; a FIFO is never opened (that would wait for
// a writer), nor a folder.
QByteArray storeFileBytes(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return QByteArrayLiteral("(no regular file)");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(OrderStore, AnOrderReadsBackWithItsStepsAndItsAmountInWholeCents)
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
    const std::optional<TStoredOrder> read = again.order(id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->state, Step::Taken);
    EXPECT_EQ(read->batch, 7u);
    EXPECT_EQ(read->cents, 15000001);
    ASSERT_TRUE(read->content);
    EXPECT_EQ(read->content->VS, QStringLiteral("501"));
    const QList<TStoredStep> history = again.history(id);
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history.at(0).step, Step::Sending);
    EXPECT_EQ(history.at(0).cents, 15000001);
    EXPECT_EQ(history.at(1).step, Step::Taken);
    EXPECT_FALSE(history.at(1).cents);

    // Without cents given, the amount is the float's, as the list holds it.
    const quint64 listed = again.add(storeStep(Step::Listed, storedOrderOfSymbol(QStringLiteral("502"))));
    ASSERT_NE(listed, 0u);
    EXPECT_EQ(again.order(listed)->cents, amountCents(storedOrderOfSymbol(QStringLiteral("502")).Suma));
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
        const TStoredOrder stored = *store.order(id);
        EXPECT_EQ(stored.state, folded.step);
        EXPECT_EQ(stored.outOfList, folded.outOfList);
        EXPECT_EQ(stored.batch, folded.batch);
        EXPECT_EQ(stored.where, folded.where);
        EXPECT_EQ(stored.place, folded.place);
        EXPECT_EQ(stored.content, folded.content);
        EXPECT_EQ(stored.finished(), folded.isDone());
        EXPECT_EQ(store.waiting().size(), folded.isDone() ? 0 : 1);
    }
}

TEST(OrderStore, TheOpeningReadsOnlyTheOrdersOnTheWayAndTheLastTwoListVersions)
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

    ASSERT_TRUE(store.listAboutToBe({QStringLiteral("a"), {ids.at(1), ids.at(3), ids.at(5)}}).ok);
    ASSERT_TRUE(store.listAboutToBe({QStringLiteral("b"), {ids.at(1), 0, ids.at(5)}}).ok);
    ASSERT_TRUE(store.listAboutToBe({QStringLiteral("c"), {ids.at(5)}}, {{ids.at(1), storeStep(Step::Removed)}}).ok);
    const QList<TStoredList> lists = store.lastLists();
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists.at(0).hash, QStringLiteral("c"));
    EXPECT_EQ(lists.at(0).orders, QList<quint64>{ids.at(5)});
    EXPECT_EQ(lists.at(1).hash, QStringLiteral("b"));
    EXPECT_EQ(lists.at(1).orders, (QList<quint64>{ids.at(1), 0, ids.at(5)}));
    EXPECT_EQ(store.order(ids.at(1))->state, Step::Removed);

    // The send takes one order out at a time: each version is the one
    // before without it, and the two last read back whole.
    ASSERT_TRUE(store.listAboutToBe({QStringLiteral("d"), {ids.at(3), 0, ids.at(5), ids.at(1)}}).ok);
    ASSERT_TRUE(store.listWithout(QStringLiteral("e"), ids.at(5), {{ids.at(5), storeStep(Step::Removed)}}).ok);
    ASSERT_TRUE(store.listWithout(QStringLiteral("f"), ids.at(3)).ok);
    const QList<TStoredList> sent = store.lastLists();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0).hash, QStringLiteral("f"));
    EXPECT_EQ(sent.at(0).orders, (QList<quint64>{0, ids.at(1)}));
    EXPECT_EQ(sent.at(1).hash, QStringLiteral("e"));
    EXPECT_EQ(sent.at(1).orders, (QList<quint64>{ids.at(3), 0, ids.at(1)}));
    EXPECT_EQ(store.order(ids.at(5))->state, Step::Removed);
    // A whole list after them starts anew, the last taken out kept besides.
    ASSERT_TRUE(store.listAboutToBe({QStringLiteral("g"), {ids.at(1)}}).ok);
    const QList<TStoredList> anew = store.lastLists();
    ASSERT_EQ(anew.size(), 2);
    EXPECT_EQ(anew.at(1).orders, (QList<quint64>{0, ids.at(1)}));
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

// The steps of the test below: one order sent, another typed, in one
// transaction.
TStoreResult sendOneAndTypeAnother(TOrderStore& store, quint64 listed)
{
    return store.listAboutToBe({QStringLiteral("po"), {0}},
                               {{listed, storeStep(Step::Sending, std::nullopt, 0,
                                                   QStringLiteral("Odovzdane_banke_1.bnk"), 0)}});
}

TEST(OrderStore, AStepKilledAtEveryWriteLeavesTheStateBeforeOrAfterIt)
{
    int kills = 0;
    for (int killAt = 1; killAt < 100; ++killAt) {
        SCOPED_TRACE(killAt);
        QTemporaryDir dir;
        quint64 listed = 0;
        {
            TOrderStore store(dir.path());
            ASSERT_TRUE(store.open().ok);
            listed = store.add(storeStep(Step::Listed, storedOrderOfSymbol(QStringLiteral("901"))));
            ASSERT_TRUE(store.listAboutToBe({QStringLiteral("pred"), {listed}}).ok);
        }
        const pid_t child = fork();
        if (child == 0) {
            int writes = 0;
            orderstorewrites::setSeam([&writes, killAt](orderstorewrites::Call, const char*) {
                if (++writes == killAt)
                    ::raise(SIGKILL);
                return SQLITE_OK;
            });
            TOrderStore store(dir.path());
            const bool done = store.open().ok && sendOneAndTypeAnother(store, listed).ok;
            ::_exit(!done ? 3 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status);
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

        TOrderStore store(dir.path());
        ASSERT_TRUE(store.open().ok);
        const TStoredOrder order = *store.order(listed);
        const QList<TStoredList> lists = store.lastLists();
        ASSERT_FALSE(lists.isEmpty());
        if (order.state == Step::Listed) {
            EXPECT_TRUE(killed);
            EXPECT_EQ(lists.first().hash, QStringLiteral("pred"));
            EXPECT_EQ(store.history(listed).size(), 1);
        } else {
            EXPECT_EQ(order.state, Step::Sending);
            EXPECT_EQ(lists.first().hash, QStringLiteral("po"));
            EXPECT_EQ(store.history(listed).size(), 2);
        }
        // The database takes the next step whatever the kill left.
        EXPECT_TRUE(store.record(listed, storeStep(Step::Unknown)).ok);
        if (!killed)
            break;
        ++kills;
    }
    // The journal's writes and syncs, the database's, the journal's removal.
    EXPECT_GE(kills, 5);
}

TEST(OrderStore, ADiskFullAtEveryWriteIsToldAndTheStepIsNeverInTheDatabase)
{
    StoreSeamGuard guard;
    for (int failAt = 1; failAt < 100; ++failAt) {
        SCOPED_TRACE(failAt);
        QTemporaryDir dir;
        TOrderStore store(dir.path());
        ASSERT_TRUE(store.open().ok);
        const quint64 listed = store.add(storeStep(Step::Listed, storedOrderOfSymbol(QStringLiteral("902"))));
        ASSERT_TRUE(store.listAboutToBe({QStringLiteral("pred"), {listed}}).ok);
        int calls = 0;
        orderstorewrites::setSeam([&calls, failAt](orderstorewrites::Call call, const char*) {
            if (++calls < failAt)
                return SQLITE_OK;
            return call == orderstorewrites::Call::Write ? SQLITE_FULL : SQLITE_IOERR_FSYNC;
        });
        const TStoreResult result = sendOneAndTypeAnother(store, listed);
        orderstorewrites::setSeam({});
        if (result.ok) {
            EXPECT_EQ(store.order(listed)->state, Step::Sending);
            break;
        }
        EXPECT_TRUE(result.message.contains(QDir::toNativeSeparators(store.filePath()))) << result.message.toStdString();
        // Told as failed, in this run and at the next opening alike.
        EXPECT_EQ(store.order(listed)->state, Step::Listed);
        TOrderStore again(dir.path());
        ASSERT_TRUE(again.open().ok);
        EXPECT_EQ(again.order(listed)->state, Step::Listed);
        EXPECT_EQ(again.history(listed).size(), 1);
        EXPECT_EQ(again.lastLists().first().hash, QStringLiteral("pred"));
        // With room again, the step is taken.
        EXPECT_TRUE(sendOneAndTypeAnother(again, listed).ok);
        EXPECT_EQ(again.order(listed)->state, Step::Sending);
    }
}

// A real disk filling (the file-size limit): the reason is the system's.
TEST(OrderStore, AFileSizeLimitIsToldWithTheSystemsReason)
{
    QTemporaryDir dir;
    TOrderStore store(dir.path());
    ASSERT_TRUE(store.open().ok);
    const quint64 first = store.add(storeStep(Step::Listed, storedOrderOfSymbol(QStringLiteral("903"))));
    ASSERT_NE(first, 0u);
    const qint64 size = QFileInfo(store.filePath()).size();
    TStoreResult result;
    {
        fixtures::FileSizeLimit limit{rlim_t(size)};
        ASSERT_TRUE(limit.ok());
        TStoredList big{QStringLiteral("velky"), {}};
        for (int i = 0; i < 5000; ++i)
            big.orders << first;
        result = store.listAboutToBe(big);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QStringLiteral("sa nedá zapísať"))) << result.message.toStdString();
    TOrderStore again(dir.path());
    ASSERT_TRUE(again.open().ok);
    EXPECT_TRUE(again.lastLists().isEmpty());
    EXPECT_EQ(again.order(first)->state, Step::Listed);
}

} // namespace
} // namespace vortel
