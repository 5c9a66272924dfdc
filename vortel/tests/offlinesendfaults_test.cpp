// A long offline list sent into a batch while the disk fills up at every
// size, and while the program is killed at every step that writes: no order
// the bank took is in no file, no order is both waiting in the list and
// handed over once the next opening has looked, and every count told is
// what the bank received (or, after a kill, may have received: the order on
// its way). Records that are no regular file are refused at once.
#include "vortel/handedoverorders.h"
#include "vortel/handoverrecord.h"
#include "vortel/offlinesendstore.h"
#include "vortel/orderroad.h"
#include "vortel/orderstorewrites.h"
#include "vortel/tests/killedwrites.h"

#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/fixtures/offlineorders.h"
#include "testsupport/qstringprint.h"

#include "common/io/safesave.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vortel {
using fixtures::offlineListOf;
using fixtures::symbolsOf;

namespace {

using fixtures::kHandOverMoment;

QStringList symbolsFrom(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QString::number(1000 + i);
    return out;
}

QString vsOf(const TQuery& query)
{
    for (const auto& [key, value] : query)
        if (key == QLatin1String("vs"))
            return value;
    return {};
}

TBankReply accepted(const QString& vs)
{
    TBankReply reply;
    reply.ok = true;
    reply.answered = true;
    reply.text = QStringLiteral("<result><reply-masspayment-add><masspayment-list><id>") + vs
               + QStringLiteral("</id><amount>1.00</amount><status>110</status></masspayment-list>"
                                "</reply-masspayment-add></result>");
    return reply;
}

TBankReply refused()
{
    TBankReply reply;
    reply.ok = true;
    reply.answered = true;
    reply.text = QStringLiteral("<result><error><process><id>210</id><text>Neplatný účet</text></process></error></result>");
    return reply;
}

// The orders of the record (the first one in the folder), or none.
QStringList recordedIn(const QString& folder)
{
    const THandOverRecord record = THandOverRecord::newest(folder);
    return record.isNull() ? QStringList() : symbolsOf(loadListFile(record.filePath()).list);
}

using fixtures::sortedSymbols;

// A send's progress whose lines, as its view would show them, are gathered
// into `lines`.
TOfflineSendProgress linesGatheredInto(QStringList& lines)
{
    TOfflineSendProgress progress;
    progress.line = [&lines](const QString& line) { lines << line; };
    return progress;
}

// Every order is in the list or in the record, and an order the bank took
// is in the record.
void expectNoOrderLost(const QStringList& all, const QStringList& waiting, const QStringList& kept,
                       const QStringList& bank)
{
    QStringList both = waiting + kept;
    both.removeDuplicates();
    EXPECT_EQ(sortedSymbols(both), sortedSymbols(all));
    for (const QString& vs : bank)
        EXPECT_TRUE(kept.contains(vs)) << vs.toStdString();
}

} // namespace

// The list's file is rewritten smaller with each order sent while the
// record grows: a limit on the size of a file stops first the one, then the
// other. At every limit the send stops where it must, and what it told is
// what the bank has.
TEST(OfflineSendFaults, AFullDiskAtEverySizeLosesNoOrderAndEveryCountIsTheBanks)
{
    const QStringList all = symbolsFrom(200);
    QTemporaryDir probe;
    ASSERT_TRUE(TOffLineFile(probe.path()).save(offlineListOf(all)));
    const qint64 full = QFileInfo(TOffLineFile(probe.path()).filePath()).size();
    int cases = 0;
    for (qint64 room = 0; room <= full + 512; room += room < 256 ? 4 : 257) {
        SCOPED_TRACE(room);
        ++cases;
        QTemporaryDir dir;
        const TOffLineFile file(dir.path());
        ASSERT_TRUE(file.save(offlineListOf(all)));
        TOfflineFileSendStore store(file, THandOverRecord::begin(dir.path(), kHandOverMoment));
        QString message;
        ASSERT_TRUE(store.open(&message));
        QStringList bank;
        QStringList lines;
        TOfflineSendProgress progress = linesGatheredInto(lines);
        TOfflineSendResult result;
        {
            fixtures::FileSizeLimit limit{rlim_t(room)};
            ASSERT_TRUE(limit.ok());
            result = sendOfflineOrders(
                store,
                [&bank](const TQuery& query) {
                    bank << vsOf(query);
                    return accepted(vsOf(query));
                },
                progress);
        }
        const QStringList waiting = symbolsOf(file.load().list);
        const QStringList kept = recordedIn(dir.path());
        expectNoOrderLost(all, waiting, kept, bank);
        // What is told is the bank's: the orders counted, the orders the
        // batch is said to hold (the logout's question), the record.
        EXPECT_EQ(result.accepted, bank.size());
        EXPECT_EQ(result.uncertain, 0);
        EXPECT_EQ(symbolsOf(store.handedOver()), bank);
        EXPECT_EQ(kept, bank);
        EXPECT_EQ(result.ok, bank.size() == all.size());
        // Nothing waits twice: at most the order whose removal from the
        // list failed is still in it, and the line says so.
        const QStringList twice = QSet<QString>(waiting.begin(), waiting.end())
                                      .intersect(QSet<QString>(kept.begin(), kept.end()))
                                      .values();
        EXPECT_LE(twice.size(), 1);
        if (!twice.isEmpty()) {
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_TRUE(lines.last().contains(QStringLiteral("V zozname zostáva označený ako odovzdaný banke")))
                << lines.last().toStdString();
            // Marked in the list as the bank's: that very entry, by its mark.
            TOfflineList listed = file.load().list;
            const TListHandOver marks = checkHandOver(file, listed);
            ASSERT_EQ(marks.handed.size(), 1);
            EXPECT_EQ(listed.at(marks.handed[0]).VS, twice[0]);
        }
        // No temporary file is left behind.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            EXPECT_FALSE(safesave::isTemporaryName(name)) << name.toStdString();

        // The next session, with room on the disk, sends what waits in a
        // batch of its own, the first order first: the one that stood in
        // the list is not among them, and leaves the list now.
        if (waiting.size() == twice.size())
            continue;
        TOfflineFileSendStore next(file, THandOverRecord::begin(dir.path(), kHandOverMoment.addDays(1)));
        ASSERT_TRUE(next.open(&message));
        EXPECT_EQ(next.leftOut().size(), twice.size());
        EXPECT_TRUE(next.unsure().isEmpty());
        QStringList again;
        sendOfflineOrders(
            next,
            [&again](const TQuery& query) {
                again << vsOf(query);
                // Two orders show which go; the bank refuses the third.
                return again.size() < 3 ? accepted(vsOf(query)) : refused();
            },
            {});
        ASSERT_FALSE(again.isEmpty());
        EXPECT_EQ(again[0], waiting[twice.size()]);
        for (const QString& vs : again)
            EXPECT_FALSE(bank.contains(vs)) << vs.toStdString();
        for (const QString& vs : twice)
            EXPECT_FALSE(symbolsOf(file.load().list).contains(vs)) << vs.toStdString();
    }
    EXPECT_GT(cases, 60);
}

// The program killed at every step of the send that writes a file or
// reaches the bank (a child process that kills itself there). The bank's
// log is what it received. The next opening takes the recorded orders out
// of the list where the run could not, and tells a count that is the
// bank's, or one more: the order the run was sending.
TEST(OfflineSendFaults, AKillAtEveryWriteLeavesEveryOrderOnceAndTellsWhatTheBankGot)
{
    const QStringList all = symbolsFrom(24);
    int kills = 0;
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE(killAt);
        QTemporaryDir dir;
        const TOffLineFile file(dir.path());
        ASSERT_TRUE(file.save(offlineListOf(all)));
        const QString bankLog = dir.filePath(QStringLiteral("bank.log"));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int step = 0;
            auto checkpoint = [&step, killAt] {
                if (++step == killAt)
                    ::raise(SIGKILL);
            };
            // Each step of the store is a write: stopped before and after.
            class KilledStore : public TOfflineSendStore {
            public:
                KilledStore(TOfflineFileSendStore& inner, std::function<void()> checkpoint)
                    : inner_(inner), checkpoint_(std::move(checkpoint)) {}
                int count() const override { return inner_.count(); }
                TQuery firstQuery() const override { return inner_.firstQuery(); }
                bool recordFirst(QString* problem) override { return around([&] { return inner_.recordFirst(problem); }); }
                bool handOverFirst(QString* problem) override { return around([&] { return inner_.handOverFirst(problem); }); }
                bool withdrawFirst(QString* problem) override { return around([&] { return inner_.withdrawFirst(problem); }); }
            private:
                bool around(const std::function<bool()>& step)
                {
                    checkpoint_();
                    const bool done = step();
                    checkpoint_();
                    return done;
                }
                TOfflineFileSendStore& inner_;
                std::function<void()> checkpoint_;
            };
            TOfflineFileSendStore inner(file, THandOverRecord::begin(dir.path(), kHandOverMoment));
            QString message;
            if (!inner.open(&message))
                ::_exit(3);
            KilledStore store(inner, checkpoint);
            const int log = ::open(QFile::encodeName(bankLog).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            sendOfflineOrders(store,
                              [&](const TQuery& query) {
                                  // The bank takes the order: its log has it
                                  // before the reply leaves.
                                  const QByteArray line = vsOf(query).toLatin1() + '\n';
                                  if (::write(log, line.constData(), size_t(line.size())) != line.size())
                                      ::_exit(4);
                                  checkpoint();
                                  return accepted(vsOf(query));
                              },
                              {});
            ::_exit(step < killAt ? 0 : 5);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            // The send ran to its end before the kill point: every point is done.
            EXPECT_EQ(WEXITSTATUS(status), 0);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status));
        ++kills;
        QFile logFile(bankLog);
        const QStringList bank =
            logFile.open(QIODevice::ReadOnly) ? QString::fromLatin1(logFile.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                              : QStringList();

        // The next opening: leftovers go, each record not yet told is told.
        THandOverRecord::removeLeftovers(dir.path());
        const QList<THandOverRecord> untold = THandOverRecord::untold(dir.path());
        const QStringList kept = recordedIn(dir.path());
        if (kept.isEmpty()) {
            // Killed before the first order was recorded: nothing went.
            EXPECT_TRUE(bank.isEmpty());
            continue;
        }
        ASSERT_EQ(untold.size(), 1);
        const TListLoad record = loadListFile(untold[0].filePath());
        ASSERT_EQ(record.state, TListLoad::State::Read);
        const TEarlierHandOver list = takeEarlierHandOverOutOfList(file, untold[0]);
        const QStringList waiting = symbolsOf(file.load().list);
        expectNoOrderLost(all, waiting, kept, bank);
        // Once looked at, no order is both waiting and handed over: "Import"
        // of the record brings each back once.
        for (const QString& vs : waiting)
            EXPECT_FALSE(kept.contains(vs)) << vs.toStdString();
        EXPECT_EQ(list.stillListed, 0);
        // The count told: what the bank got, or one more on its way.
        EXPECT_GE(kept.size(), bank.size());
        EXPECT_LE(kept.size(), bank.size() + 1);
        const QString told = handedOverByEarlierRunText(record.list, list, untold[0].filePath());
        EXPECT_TRUE(told.contains(QStringLiteral("Banka dostala alebo mohla dostať %1 ").arg(kept.size())))
            << told.toStdString();
        EXPECT_TRUE(returnHandedOverOrders(file, untold[0], record.list).result.ok);
        EXPECT_EQ(sortedSymbols(symbolsOf(file.load().list)), sortedSymbols(all));
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            EXPECT_FALSE(safesave::isTemporaryName(name)) << name.toStdString();
    }
    EXPECT_GT(kills, 100);
}

// The orders' database refusing every write from the n-th on (a disk that
// fills) after the bank took the first order: the bank's answer, the
// list's rewrite and the step that says the order left the list each
// either kept, or told at once with what the next opening or send does of
// the order, and then nothing more is sent. Before, the answer and the
// step out of the list went unchecked: the send said nothing and went on.
TEST(OfflineSendFaults, AStepOfTheSendTheDatabaseCannotKeepIsToldAndEndsTheSend)
{
    const QStringList all = symbolsFrom(3);
    int writes = 0;
    int room = std::numeric_limits<int>::max();
    const killedwrites::TStoreWritesSeam seam(killedwrites::fullAfter(writes, room));
    int told = 0;
    for (int left = 0; left < 60; ++left) {
        SCOPED_TRACE(left);
        room = std::numeric_limits<int>::max();
        QTemporaryDir dir;
        const TOffLineFile file(dir.path());
        ASSERT_TRUE(file.save(offlineListOf(all)));
        TOfflineFileSendStore store(file, THandOverRecord::begin(dir.path(), kHandOverMoment));
        QString message;
        ASSERT_TRUE(store.open(&message)) << message.toStdString();
        QStringList bank;
        QStringList lines;
        TOfflineSendProgress progress = linesGatheredInto(lines);
        // The disk fills once the bank has the first order.
        const TOfflineSendResult result = sendOfflineOrders(
            store,
            [&](const TQuery& query) {
                if (bank.isEmpty()) {
                    writes = 0;
                    room = left;
                }
                bank << vsOf(query);
                return accepted(vsOf(query));
            },
            progress);
        room = std::numeric_limits<int>::max();
        EXPECT_EQ(result.accepted, bank.size());
        const TRoadLoad road = TOrderRoad(dir.path()).load();
        ASSERT_TRUE(road.ok()) << road.message.toStdString();
        const QStringList waiting = symbolsOf(file.load().list);
        bool answerUnsaid = false;
        bool outUnsaid = false;
        QString unsaid;
        for (const orderroadformat::OrderState& order : road.orders) {
            if (!order.content || !bank.contains(order.content->VS))
                continue;
            // The bank's, whatever could be written: never waiting to go.
            EXPECT_TRUE(order.bankMayHave()) << order.content->VS.toStdString();
            const bool answer = order.step != orderroadformat::Step::Taken;
            const bool out = !order.outOfList && !waiting.contains(order.content->VS);
            if (answer || out)
                unsaid = order.content->VS;
            answerUnsaid |= answer;
            outUnsaid |= out;
        }
        const QString last = lines.isEmpty() ? QString() : lines.last();
        if (answerUnsaid) {
            EXPECT_TRUE(last.contains(QStringLiteral("Čo banka s príkazom urobila, záznam preto neuvádza: pri ďalšom "
                                                     "otvorení ho program uvedie ako príkaz, ktorý banka dostala")))
                << last.toStdString();
        }
        if (outUnsaid) {
            EXPECT_TRUE(last.contains(QStringLiteral("Zo zoznamu na odoslanie bol vyradený, záznam to však neuvádza")))
                << last.toStdString();
        }
        // Told, the send ends there: that order was the last to go.
        if (answerUnsaid || outUnsaid) {
            ++told;
            EXPECT_EQ(bank.last(), unsaid);
            EXPECT_FALSE(result.ok);
        }
        // An order out of the list the road does not know to be: one equal
        // to it typed in again is asked about before the next send.
        if (outUnsaid) {
            TOfflineList again = file.load().list;
            again.add(offlineListOf({unsaid}).at(0));
            ASSERT_TRUE(file.save(again));
            TOfflineFileSendStore next(file, THandOverRecord::begin(dir.path(), kHandOverMoment.addDays(1)));
            ASSERT_TRUE(next.open(&message)) << message.toStdString();
            EXPECT_EQ(next.unsure().size(), 1);
        }
        if (bank == all && result.ok)
            break;
    }
    EXPECT_GT(told, 0);
}


// The bank refuses the second order (in its reply, or the request itself),
// or its list shows a lost reply's order is not there, while the orders'
// database cannot be written (a disk that filled): that the bank has it
// not cannot be kept, which is told after what the bank said, and the send
// stops. The order stays the bank's as far as every file says (its record
// holds it, the list marks it): the next send leaves it out, never sends
// it unasked. Before, the unkept refusal went untold.
TEST(OfflineSendFaults, ARefusalTheDatabaseCannotKeepIsToldAndEndsTheSend)
{
    const QStringList all = symbolsFrom(3);
    bool full = false;
    const killedwrites::TStoreWritesSeam seam(killedwrites::fullWhile(full));
    enum class Answer { Refused, RequestRefused, NotInTheList };
    for (const Answer answer : {Answer::Refused, Answer::RequestRefused, Answer::NotInTheList}) {
        SCOPED_TRACE(int(answer));
        full = false;
        QTemporaryDir dir;
        const TOffLineFile file(dir.path());
        ASSERT_TRUE(file.save(offlineListOf(all)));
        const THandOverRecord record = THandOverRecord::begin(dir.path(), kHandOverMoment);
        TOfflineFileSendStore store(file, record);
        QString message;
        ASSERT_TRUE(store.open(&message)) << message.toStdString();
        QStringList bank;
        QStringList lines;
        TOfflineSendProgress progress = linesGatheredInto(lines);
        progress.lostReply = [] { return TLostAddOutcome::NotAdded; };
        const TOfflineSendResult result = sendOfflineOrders(
            store,
            [&](const TQuery& query) {
                bank << vsOf(query);
                if (bank.size() < 2)
                    return accepted(vsOf(query));
                full = true;
                TBankReply reply;
                switch (answer) {
                case Answer::Refused:
                    return refused();
                case Answer::RequestRefused:
                    reply.answered = true;
                    reply.status = 403;
                    reply.error = QStringLiteral("HTTP 403");
                    return reply;
                case Answer::NotInTheList:
                    reply.ok = true;
                    reply.answered = true;
                    reply.text = QStringLiteral("<result>?</result>");
                    return reply;
                }
                return reply;
            },
            progress);
        full = false;
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(bank, all.mid(0, 2));
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.last().contains(QStringLiteral("Čo banka s príkazom urobila, záznam preto neuvádza: pri "
                                                         "ďalšom otvorení ho program uvedie ako príkaz, ktorý banka "
                                                         "dostala alebo mohla dostať.")))
            << lines.join('\n').toStdString();
        EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("zostáva v zozname na odoslanie")))
            << lines.join('\n').toStdString();
        EXPECT_EQ(recordedIn(dir.path()), all.mid(0, 2));
        // The next send: the order the bank may have is left out, nothing
        // equal to it is asked about or sent.
        TOfflineFileSendStore next(file, THandOverRecord::begin(dir.path(), kHandOverMoment.addDays(1)));
        ASSERT_TRUE(next.open(&message)) << message.toStdString();
        EXPECT_TRUE(next.unsure().isEmpty());
        EXPECT_EQ(next.count(), 1);
        EXPECT_EQ(symbolsOf(next.list()), all.mid(2));
    }
}

// A record, or a list, that is no regular file is refused at once: a FIFO
// nothing writes into, a link to a device that never ends.
TEST(OfflineSendFaults, ARecordThatIsNoRegularFileIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("Odovzdane_banke_2026-12-16_09-50-33.bnk"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("Odovzdane_banke_2026-12-17_09-50-33.bnk"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    for (const QString& path : {fifo, zero}) {
        QElapsedTimer timer;
        timer.start();
        const TListLoad read = loadListFile(path);
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_EQ(read.state, TListLoad::State::Unreadable);
        EXPECT_TRUE(read.message.contains(QStringLiteral("nie je obyčajný súbor"))) << read.message.toStdString();
        EXPECT_TRUE(read.list.isEmpty());
    }
    // As the list itself, and its marks found at the opening.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(TOffLineFile::listFileName())));
    EXPECT_FALSE(TOffLineFile(dir.path()).load().ok());
    for (const QString& path : {fifo, zero}) {
        QFile mark(path + QStringLiteral(".nepotvrdene"));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(THandOverRecord::untold(dir.path()).size(), 2);
    // The old generation made read-only by its owner is not replaced by a
    // deleted list either, as no save replaces such a file.
    QTemporaryDir other;
    const TOffLineFile file(other.path());
    ASSERT_TRUE(file.save(offlineListOf({"1"})));
    ASSERT_TRUE(saveListFile(file.oldFilePath(), offlineListOf({"9"})));
    ASSERT_TRUE(QFile::setPermissions(file.oldFilePath(), QFileDevice::ReadOwner));
    const TListResult moved = file.moveToOld();
    EXPECT_FALSE(moved.ok);
    EXPECT_TRUE(moved.message.contains(safesave::readOnlyReason())) << moved.message.toStdString();
    EXPECT_EQ(symbolsOf(loadListFile(file.oldFilePath()).list), QStringList{"9"});
    EXPECT_EQ(symbolsOf(file.load().list), QStringList{"1"});
}

} // namespace vortel
