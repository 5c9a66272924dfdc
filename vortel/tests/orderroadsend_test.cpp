// The orders' road decides what the list's marks stand for: a refusal the
// disk would not let the record or the marks say still counts; a marks file
// that is gone or cannot be read never lets an order the bank has go again
// unasked; a return into the list that a kill cut short at any write is
// finished at the next opening with each order in the list once.
#include "vortel/handedoverorders.h"
#include "vortel/offlinepayment.h"
#include "vortel/offlinesendstore.h"
#include "vortel/orderroad.h"
#include "vortel/tests/sendsteps.h"

#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/fixtures/offlineorders.h"
#include "testsupport/qstringprint.h"

#include "common/io/safesave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vortel {
using fixtures::offlineListOf;
using fixtures::symbolsOf;
using sendsteps::handOver;

namespace {

using fixtures::kHandOverMoment;

using fixtures::sortedSymbols;

// The bank took the first order of the list and the list could not be
// rewritten without it: it stands there, marked; then its marks file goes.
void bankTookFirstOrderListKeptItMarksGone(TOfflineFileSendStore& store, const TOffLineFile& file)
{
    ASSERT_NO_FATAL_FAILURE(handOver(store, 0));
    QString message;
    ASSERT_TRUE(store.recordFirst(&message));
    ASSERT_TRUE(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner));
    EXPECT_FALSE(store.handOverFirst(&message));
    ASSERT_TRUE(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::exists(file.marksPath()));
    ASSERT_TRUE(QFile::remove(file.marksPath()));
}

} // namespace

// The bank refuses the second order while neither the record nor the
// marks can be rewritten (made read-only, or the file size limited at
// several sizes): the record still holds the order and the list marks it.
// The road holds the refusal in the room it kept for the answer (a full
// disk refuses no write that does not grow a file), and the next opening
// sends the order as any other. Only where the limit on a file's size
// refuses even that write (the limit stops a write past it in place too)
// is it the bank's as far as the program knows: told with its record, or
// asked about before it goes; never in no file, never sent unasked.
TEST(OrderRoadSend, ARefusalThatTheFilesCannotSayIsNeverTakenForTheBanks)
{
    const std::optional<rlim_t> rooms[] = {std::nullopt, rlim_t(0), rlim_t(16), rlim_t(200), rlim_t(4096)};
    for (const std::optional<rlim_t>& room : rooms) {
        SCOPED_TRACE(room ? int(*room) : -1);
        QTemporaryDir dir;
        const TOffLineFile file(dir.path());
        ASSERT_TRUE(file.save(offlineListOf({"1", "2", "3"})));
        const THandOverRecord record = THandOverRecord::begin(dir.path(), kHandOverMoment);
        TOfflineFileSendStore store(file, record);
        ASSERT_NO_FATAL_FAILURE(handOver(store, 1));
        QString message;
        ASSERT_TRUE(store.recordFirst(&message));
        bool withdrawn = false;
        if (room) {
            fixtures::FileSizeLimit limit{*room};
            ASSERT_TRUE(limit.ok());
            withdrawn = store.withdrawFirst(&message);
        } else {
            const auto readOnly = QFileDevice::ReadOwner;
            ASSERT_TRUE(QFile::setPermissions(record.filePath(), readOnly));
            ASSERT_TRUE(QFile::setPermissions(file.marksPath(), readOnly));
            withdrawn = store.withdrawFirst(&message);
            ASSERT_TRUE(QFile::setPermissions(record.filePath(), readOnly | QFileDevice::WriteOwner));
            ASSERT_TRUE(QFile::setPermissions(file.marksPath(), readOnly | QFileDevice::WriteOwner));
        }
        const TRoadLoad road = TOrderRoad(dir.path()).load();
        ASSERT_TRUE(road.ok());
        // "3" waits on its road, as every order of the list.
        ASSERT_EQ(road.orders.size(), 3);
        EXPECT_EQ(road.orders.value(1).step, orderroadformat::Step::Taken);
        const bool said = road.orders.value(2).step == orderroadformat::Step::Refused;
        // A refusal the road could not keep is told, and so is a record or
        // marks file that could not be rewritten after it.
        if (!said) {
            EXPECT_FALSE(withdrawn);
        }
        if (!room) {
            // Only the record and the marks were refused: the road says it,
            // and the two files are named.
            EXPECT_TRUE(said);
            EXPECT_FALSE(withdrawn);
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file.marksPath()))) << message.toStdString();
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(record.filePath()))) << message.toStdString();
            EXPECT_EQ(symbolsOf(loadListFile(record.filePath()).list), QStringList({"1", "2"}));
        }

        // The next opening: what the earlier run left is told, and the send.
        const TEarlierHandOver earlier = takeEarlierHandOverOutOfList(file, record);
        TOfflineFileSendStore next(file, THandOverRecord::begin(dir.path(), kHandOverMoment.addSecs(60)));
        ASSERT_TRUE(next.open(&message)) << message.toStdString();
        EXPECT_TRUE(next.leftOut().isEmpty()) << next.leftOut().join('\n').toStdString();
        const QStringList kept = symbolsOf(loadListFile(record.filePath()).list);
        if (said) {
            EXPECT_EQ(earlier.takenOut + earlier.stillListed, 0);
            EXPECT_TRUE(next.unsure().isEmpty());
            EXPECT_EQ(symbolsOf(next.list()), QStringList({"2", "3"}));
        } else if (kept.contains(QStringLiteral("2"))) {
            // Its record could not lose it: named with the record, out of the list.
            EXPECT_TRUE(next.unsure().isEmpty());
            EXPECT_EQ(symbolsOf(next.list()), QStringList{"3"});
        } else {
            // Out of its record and unmarked, but on the road as sent: asked
            // about before it goes, Enter sends nothing.
            EXPECT_EQ(symbolsOf(next.list()), QStringList({"2", "3"}));
            ASSERT_EQ(next.unsure().size(), 1);
            EXPECT_EQ(next.unsure().first().index, 0);
            EXPECT_EQ(next.count(), 1);
        }
    }
}

// The bank refuses the second order of a send, or its reply is lost and
// its list of the batch does not hold it, while the list's marks file
// cannot be rewritten (made read-only): the send says so beside the
// refusal, with the file, and that the order stays to be sent; the next
// send offers it as any other order of the list.
TEST(OrderRoadSend, AMarkTheRefusalCouldNotTakeBackIsTold)
{
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost);
        QTemporaryDir dir;
        const TOffLineFile file(dir.path());
        ASSERT_TRUE(file.save(offlineListOf({"1", "2", "3"})));
        TOfflineFileSendStore store(file, THandOverRecord::begin(dir.path(), kHandOverMoment));
        QString message;
        ASSERT_TRUE(store.open(&message)) << message.toStdString();
        int requests = 0;
        auto send = [&](const TQuery&) {
            TBankReply reply;
            reply.ok = true;
            reply.answered = true;
            if (++requests == 1) {
                reply.text = QStringLiteral("<result><reply-masspayment-add><masspayment-list><id>1</id><amount>1.00"
                                            "</amount><status>110</status></masspayment-list></reply-masspayment-add>"
                                            "</result>");
                return reply;
            }
            EXPECT_TRUE(QFile::setPermissions(file.marksPath(), QFileDevice::ReadOwner));
            reply.text = lost ? QStringLiteral("<result>")
                              : QStringLiteral("<result><error><process><id>210</id><text>Neplatný účet</text>"
                                               "</process></error></result>");
            return reply;
        };
        QStringList lines;
        TOfflineSendProgress progress;
        progress.line = [&lines](const QString& line) { lines << line; };
        progress.lostReply = [] { return TLostAddOutcome::NotAdded; };
        const TOfflineSendResult result = sendOfflineOrders(store, send, progress);
        ASSERT_TRUE(QFile::setPermissions(file.marksPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_EQ(requests, 2);
        EXPECT_EQ(result.accepted, 1);
        const QString told = lines.join(QLatin1Char('\n'));
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(file.marksPath()))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("zostáva v zozname na odoslanie"))) << told.toStdString();

        TOfflineFileSendStore next(file, THandOverRecord::begin(dir.path(), kHandOverMoment.addSecs(60)));
        ASSERT_TRUE(next.open(&message)) << message.toStdString();
        EXPECT_TRUE(next.unsure().isEmpty());
        EXPECT_EQ(symbolsOf(next.list()), QStringList({"2", "3"}));
        EXPECT_EQ(next.count(), 2);
    }
}

// The bank took the first order and the list could not be rewritten
// without it: it stands there, marked. With its marks file deleted, made a
// FIFO, a link or 5 MB of something else, the road still knows it went and
// which entry of the list it is: the send leaves it out, says so, and sends
// only the other.
TEST(OrderRoadSend, AMarksFileGoneOrUnreadableNeverSendsTheBanksOrderUnasked)
{
    enum class Marks { Deleted, Fifo, Link, Huge };
    for (const Marks kind : {Marks::Deleted, Marks::Fifo, Marks::Link, Marks::Huge}) {
        SCOPED_TRACE(int(kind));
        QTemporaryDir dir;
        const TOffLineFile file(dir.path());
        ASSERT_TRUE(file.save(offlineListOf({"1", "2"})));
        const THandOverRecord record = THandOverRecord::begin(dir.path(), kHandOverMoment);
        TOfflineFileSendStore store(file, record);
        ASSERT_NO_FATAL_FAILURE(bankTookFirstOrderListKeptItMarksGone(store, file));
        const QByteArray marks = QFile::encodeName(file.marksPath());
        switch (kind) {
        case Marks::Deleted: break;
        case Marks::Fifo: ASSERT_EQ(::mkfifo(marks.constData(), 0600), 0); break;
        case Marks::Link: ASSERT_TRUE(QFile::link(file.filePath(), file.marksPath())); break;
        case Marks::Huge: {
            QFile big(file.marksPath());
            ASSERT_TRUE(big.open(QIODevice::WriteOnly));
            ASSERT_TRUE(big.write(QByteArray(5 * 1024 * 1024, 'x')));
            break;
        }
        }
        TOfflineFileSendStore next(file, record, store.handedOver());
        QString message;
        ASSERT_TRUE(next.open(&message)) << message.toStdString();
        EXPECT_TRUE(next.unsure().isEmpty());
        ASSERT_EQ(next.leftOut().size(), 1);
        EXPECT_TRUE(next.leftOut().first().contains(QStringLiteral("VS 1"))) << next.leftOut().first().toStdString();
        EXPECT_EQ(next.count(), 1);
        EXPECT_EQ(next.firstQuery(), offlinePaymentQuery(offlineListOf({"2"}).at(0)));
    }
}

// The orders' database gone as well as the marks file (deleted, a disk
// restored from a backup): the folder is taken over again as one of the
// older layout, and the entry equal to the order its record says the bank
// has is asked about before anything is sent, never sent unasked; the
// record of an earlier version, taken over before, is not read again.
TEST(OrderRoadSend, AFolderWhoseDatabaseIsGoneAsksAboutTheBanksOrder)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    ASSERT_TRUE(file.save(offlineListOf({"1", "2"})));
    const THandOverRecord record = THandOverRecord::begin(dir.path(), kHandOverMoment);
    TOfflineFileSendStore store(file, record);
    ASSERT_NO_FATAL_FAILURE(bankTookFirstOrderListKeptItMarksGone(store, file));
    const TOrderRoad road(dir.path());
    ASSERT_TRUE(QFile::remove(road.filePath()));
    // A record taken over long ago, kept aside, which names nothing now.
    ASSERT_TRUE(QFile(QDir(dir.path()).filePath(TOrderRoad::recordTakenOverName())).open(QIODevice::WriteOnly));

    TOfflineFileSendStore next(file, record, store.handedOver());
    QString message;
    ASSERT_TRUE(next.open(&message)) << message.toStdString();
    EXPECT_TRUE(next.leftOut().isEmpty());
    ASSERT_EQ(next.unsure().size(), 1);
    EXPECT_EQ(next.unsure().first().recordPath, record.filePath());
    EXPECT_EQ(next.count(), 1);
    EXPECT_EQ(next.firstQuery(), offlinePaymentQuery(offlineListOf({"2"}).at(0)));
}

// "Áno, vrátiť" at the logout, the program killed at each write of it (a
// child process that kills itself there): the next opening finishes the
// return, every order is in the list once, and the road says so.
TEST(OrderRoadSend, AReturnKilledAtEveryWriteIsFinishedWithEachOrderListedOnce)
{
    int kills = 0;
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE(killAt);
        QTemporaryDir dir;
        const TOffLineFile file(dir.path());
        ASSERT_TRUE(file.save(offlineListOf({"1", "2", "3"})));
        const THandOverRecord record = THandOverRecord::begin(dir.path(), kHandOverMoment);
        TOfflineFileSendStore store(file, record);
        ASSERT_NO_FATAL_FAILURE(handOver(store, 2));
        ASSERT_EQ(symbolsOf(file.load().list), QStringList{"3"});
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int step = 0;
            safesave::setMomentObserver([&step, killAt](safesave::Moment, const QString&) {
                if (++step == killAt)
                    ::raise(SIGKILL);
            });
            const TReturnedOrders returned = returnHandedOverOrders(file, record, store.handedOver());
            ::_exit(!returned.result ? 3 : step < killAt ? 0 : 5);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status);
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

        QString problem;
        const int added = finishReturnsLeftHalfWay(file, &problem);
        ASSERT_GE(added, 0) << problem.toStdString();
        TOfflineList list = file.load().list;
        const TListHandOver state = checkHandOver(file, list);
        EXPECT_TRUE(state.unsure.isEmpty());
        const TRoadLoad road = TOrderRoad(dir.path()).load();
        ASSERT_EQ(road.orders.size(), 3);
        if (road.orders.first().step == orderroadformat::Step::Taken) {
            // Killed before the return began: the orders are the batch's, in
            // their record, as the person was told.
            EXPECT_EQ(symbolsOf(list), QStringList{"3"});
            EXPECT_EQ(road.orders.value(2).step, orderroadformat::Step::Taken);
        } else {
            EXPECT_EQ(sortedSymbols(symbolsOf(list)), QStringList({"1", "2", "3"}));
            EXPECT_TRUE(state.handed.isEmpty());
            for (const orderroadformat::OrderState& order : road.orders)
                EXPECT_EQ(order.step, orderroadformat::Step::Listed) << order.order;
        }
        // Done once: a second opening adds nothing.
        EXPECT_EQ(finishReturnsLeftHalfWay(file, &problem), 0);
        EXPECT_EQ(file.load().list.count(), list.count());
        if (!killed)
            break;
        ++kills;
    }
    EXPECT_GE(kills, 3);
}

// A folder as the program kept it before the road: a record of a batch not
// known to be finished (one of its orders still in the list, marked), one
// carried out and one put back. Its first opening puts every order on the
// road where its record said, and the send leaves out only the order the
// bank has, as before.
TEST(OrderRoadSend, AFolderOfTodaysFilesIsTakenOverWithNothingLost)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    const THandOverRecord waiting = THandOverRecord::begin(dir.path(), kHandOverMoment);
    ASSERT_TRUE(waiting.keep(offlineListOf({"1", "4"})));
    waiting.told();
    THandOverRecord done = THandOverRecord::begin(dir.path(), kHandOverMoment.addSecs(-3600));
    ASSERT_TRUE(done.keep(offlineListOf({"5"})));
    done = done.withState(THandOverRecord::State::Done);
    THandOverRecord back = THandOverRecord::begin(dir.path(), kHandOverMoment.addSecs(-7200));
    ASSERT_TRUE(back.keep(offlineListOf({"6"})));
    back = back.withState(THandOverRecord::State::Returned);
    TOfflineList list = offlineListOf({"1", "2", "3"});
    list.mark(0, {waiting.name(), 0});
    ASSERT_TRUE(file.save(list));

    const TRoadLoad road = TOrderRoad(dir.path()).load();
    ASSERT_TRUE(road.ok()) << road.message.toStdString();
    // The one carried out and out of the list is settled: the reading
    // leaves it out, its record finds it.
    ASSERT_EQ(road.orders.size(), 5);
    QMap<QString, orderroadformat::OrderState> byVs;
    for (const orderroadformat::OrderState& order : road.orders)
        byVs.insert(order.content->VS, order);
    EXPECT_FALSE(byVs.contains(QStringLiteral("5")));
    const QMap<quint64, orderroadformat::OrderState> ofDone = TOrderRoad(dir.path()).ordersOfRecord(done.name());
    ASSERT_EQ(ofDone.size(), 1);
    byVs.insert(ofDone.first().content->VS, ofDone.first());
    EXPECT_TRUE(byVs["5"].outOfList);
    // Typed before the road: each begins in the list, as one typed now.
    for (const char* typed : {"2", "3"}) {
        EXPECT_EQ(byVs[typed].step, orderroadformat::Step::Listed);
        EXPECT_EQ(byVs[typed].where, TOrderRoad::inListWhere());
        EXPECT_FALSE(byVs[typed].outOfList);
    }
    // The person was told of them (the record's mark is gone): kept.
    EXPECT_EQ(byVs["1"].step, orderroadformat::Step::Kept);
    EXPECT_FALSE(byVs["1"].outOfList);
    EXPECT_EQ(byVs["4"].step, orderroadformat::Step::Kept);
    EXPECT_TRUE(byVs["4"].outOfList);
    EXPECT_EQ(byVs["5"].step, orderroadformat::Step::Done);
    EXPECT_EQ(byVs["6"].step, orderroadformat::Step::Listed);
    EXPECT_EQ(byVs["1"].where, waiting.name());
    EXPECT_EQ(byVs["5"].where, done.waitingName());

    TOfflineFileSendStore store(file, THandOverRecord::begin(dir.path(), kHandOverMoment.addSecs(60)));
    QString message;
    ASSERT_TRUE(store.open(&message)) << message.toStdString();
    EXPECT_EQ(store.leftOut().size(), 1);
    EXPECT_TRUE(store.unsure().isEmpty());
    EXPECT_EQ(symbolsOf(store.list()), QStringList({"2", "3"}));
    // Taken over once: the records are on the road and stay where they are;
    // the order left out has left the list on its road too.
    const TRoadLoad after = TOrderRoad(dir.path()).load();
    EXPECT_EQ(after.orders.size(), road.orders.size());
    EXPECT_TRUE(after.orders.value(byVs["1"].order).outOfList);
    EXPECT_TRUE(QFile::exists(done.filePath()));
    EXPECT_TRUE(QFile::exists(back.filePath()));
    EXPECT_TRUE(QFile::exists(waiting.filePath()));
}

// The batch carried out, and the record's rename refused (a folder stands
// in the way of its new name): the record keeps the name of a batch not finished,
// but what "Import" is told of it is the road's: carried out.
TEST(OrderRoadSend, ARecordWhoseRenameFailedIsStillKnownAsCarriedOut)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    ASSERT_TRUE(file.save(offlineListOf({"1", "2"})));
    const THandOverRecord record = THandOverRecord::begin(dir.path(), kHandOverMoment);
    TOfflineFileSendStore store(file, record);
    ASSERT_NO_FATAL_FAILURE(handOver(store, 1));
    EXPECT_EQ(recordStateOnRoad(file, record.name()), THandOverRecord::State::Waiting);
    ASSERT_TRUE(TOrderRoad(dir.path()).stepEach([](const orderroadformat::OrderState& o) { return o.bankMayHave(); },
                                                orderroadformat::Step::Done));
    // A folder in the way of the new name: the rename cannot be done.
    QString target = record.name();
    target.replace(QStringLiteral("Odovzdane_banke_"), QStringLiteral("Vykonane_banke_"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(target));
    const THandOverRecord renamed = record.withState(THandOverRecord::State::Done);
    EXPECT_EQ(renamed.filePath(), record.filePath());
    EXPECT_EQ(THandOverRecord::stateOfName(renamed.name()), THandOverRecord::State::Waiting);
    EXPECT_EQ(recordStateOnRoad(file, renamed.name()), THandOverRecord::State::Done);
    // No file of the carried-out name was left empty by a copy.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("Vykonane_banke_*")}, QDir::Files).size(), 0);
}

} // namespace vortel
