// The roads the orders' record gained last: an order sent on its own
// (the domestic "Zadať platbu", the foreign payment), the old generation of
// the list ("OldData.bnk") written from the road, and the online orders of
// a batch given up for a new one. Each is killed at every write of its
// steps, then opened as the next run opens it; the windows are walked at
// the stand-in bank with clicks and keys in the Slovak and the C locale,
// its log saying what it got.
#include "vortel/tests/bankfaultroads.h"
#include "vortel/tests/personatbank.h"
#include "vortel/tests/killedwrites.h"
#include "vortel/tests/sendsteps.h"

#include "vortel/handedoverorders.h"
#include "vortel/listedits.h"
#include "vortel/offlinelistfile.h"
#include "vortel/orderroad.h"
#include "vortel/roadtakeover.h"
#include "vortel/orderstore.h"
#include "vortel/paymentwire.h"
#include "vortel/masspaymententry.h"

#include "testsupport/bank/masspaymentstandin.h"
#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/fixtures/offlineorders.h"
#include "testsupport/qstringprint.h"

#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <limits>

#include <sqlite3.h>

namespace vortel {

namespace {

using fixtures::offlineListOf;
using fixtures::symbolsOf;
using orderroadformat::Step;

const QDateTime kSendMoment(QDate(2026, 12, 17), QTime(9, 40, 0));

QList<Step> roadSteps(const QString& folder)
{
    // Every order's, settled ones included (no reading of the road holds
    // those): folded from the whole road.
    QList<Step> steps;
    TRoadLoad begun = TOrderRoad(folder).load();
    TOrderStore store(folder);
    EXPECT_TRUE(begun.ok() && store.open().ok);
    const std::optional<QList<orderroadformat::Frame>> whole = store.roadFrames();
    EXPECT_TRUE(whole);
    for (const orderroadformat::OrderState& order : orderroadformat::fold(whole.value_or(QList<orderroadformat::Frame>{})))
        steps << order.step;
    return steps;
}

// The single orders' alone, each where its road stands now (carried out
// and settled ones included: folded from the whole road).
QList<Step> singleOrderSteps(const QString& folder)
{
    QList<Step> steps;
    if (!TOrderRoad(folder).begun())
        return steps;
    TOrderStore store(folder);
    EXPECT_TRUE(store.open().ok);
    const std::optional<QList<orderroadformat::Frame>> whole = store.roadFrames();
    EXPECT_TRUE(whole);
    for (const orderroadformat::OrderState& order : orderroadformat::fold(whole.value_or(QList<orderroadformat::Frame>{})))
        if (isSingleOrder(order))
            steps << order.step;
    return steps;
}

// The single orders the opening tells (their identities, each in the
// person's words) and why it could not read them.
struct UntoldSingleOrders {
    QList<quint64> identities;
    QStringList lines;
    QString unreadable;
};
UntoldSingleOrders singleOrdersLeftUntold(const TOffLineFile& file)
{
    const TUntoldOrders untold = ordersLeftUntold(file.folder());
    UntoldSingleOrders out{{}, {}, untold.unreadable};
    for (const orderroadformat::OrderState& order : untold.orders)
        if (isSingleOrder(order)) {
            out.identities << order.order;
            out.lines << singleOrderLine(order);
        }
    return out;
}

TListResult singleOrdersTold(const TOffLineFile& file, const QList<quint64>& which)
{
    return TOrderRoad(file.folder()).untoldNoMore(
        [&which](const orderroadformat::OrderState& order) { return which.contains(order.order); });
}

QStringList oldGeneration(const QString& folder)
{
    return symbolsOf(loadListFile(TOffLineFile(folder).oldFilePath()).list);
}

bool namesOldGeneration(const QString& folder)
{
    for (const orderroadformat::Frame& frame : TOrderRoad(folder).load().frames)
        if (frame.step == Step::OldGeneration)
            return true;
    return false;
}

// The list "1" "2" "3" handed over whole into a record; the old
// generation holds the list of an earlier send, "9".
THandOverRecord threeHandedOver(const QString& folder)
{
    const TOffLineFile file(folder);
    EXPECT_TRUE(saveListFile(file.oldFilePath(), offlineListOf({"9"})));
    return sendsteps::handedOver(file, offlineListOf({"1", "2", "3"}), kSendMoment, 3);
}

// An order typed on "Zadať platbu" to the account 0-2611223344/0900 with
// the variable symbol `vs`.
TDomesticOrder orderTo2611223344(const QString& vs)
{
    TDomesticOrder typed;
    typed.number = QStringLiteral("2611223344");
    typed.bankCode = QStringLiteral("0900");
    typed.vs = vs;
    return typed;
}

} // namespace

// An order sent on its own, killed at every write of its road up to the
// bank's answer: on the road, the next opening tells it once (whatever the
// answer was, the bank may have it); not on it, it never left and nothing
// is told.
TEST(OrderRoadSteps, ASingleOrderKilledAtEveryWriteIsToldOnceAtTheOpeningOrNeverLeft)
{
    const TDomesticOrder typed = orderTo2611223344(QStringLiteral("77"));
    // The list holds an order equal to it: never taken for it.
    const TPlatbaData same = domesticOrderOnRoad(typed, 99999999999);
    const int kills = killedwrites::killedAtEveryWrite(
        [&same](const QString& folder) {
            TOfflineList list;
            list.add(same);
            ASSERT_TRUE(TOffLineFile(folder).save(list));
        },
        [&typed](const QString& folder) {
            const TOrderRoad road(folder);
            TListResult kept;
            // An amount a float cannot hold to the cent.
            const quint64 order = road.sendingAlone(TSingleOrderKind::Domestic, domesticOrderOnRoad(typed, 99999999999),
                                                    &kept);
            if (!kept)
                return false;
            road.stepAlone(order, Step::Taken);
            return true;
        },
        [](const QString& folder, bool killed) {
            const TOffLineFile file(folder);
            // The list's order, as the page and the next send read it: to be
            // sent, neither the bank's nor asked about.
            const TOfflineListView view = offlineListView(file);
            EXPECT_TRUE(view.grey.isEmpty());
            EXPECT_EQ(view.toSend.count(), 1);
            EXPECT_EQ(view.state.waiting, QList<int>{0});
            const QList<Step> steps = singleOrderSteps(folder);
            const UntoldSingleOrders untold = singleOrdersLeftUntold(file);
            if (!killed) {
                EXPECT_EQ(steps, QList<Step>{Step::Taken});
            }
            if (steps.isEmpty()) {
                EXPECT_TRUE(untold.lines.isEmpty());
                return;
            }
            ASSERT_EQ(steps.size(), 1);
            EXPECT_TRUE(steps.first() == Step::Sending || steps.first() == Step::Taken);
            ASSERT_EQ(untold.lines.size(), 1);
            const QString amount = QStringLiteral("999999999") + QLocale().decimalPoint() + QStringLiteral("99");
            EXPECT_EQ(untold.lines.first(), QStringLiteral("platbu %1 EUR na účet 0-2611223344/0900, VS 77, ŠS 0 "
                                                           "zadanú tlačidlom „Zadať platbu“")
                                                .arg(amount));
            ASSERT_TRUE(singleOrdersTold(file, untold.identities));
            EXPECT_TRUE(singleOrdersLeftUntold(file).lines.isEmpty());
            EXPECT_EQ(singleOrderSteps(folder), QList<Step>{Step::Kept});
        });
    EXPECT_GE(kills, 1);
}

// A folder whose record of the roads ("OffData.bnk.cesta") holds single
// orders an earlier version sent and never told: the opening tells them
// once, from the database they are taken into, with their amount to the
// cent; one whose outcome was seen is not told.
TEST(OrderRoadSteps, SingleOrdersOnTheRecordOfAnEarlierVersionAreToldOnceFromTheDatabase)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const TDomesticOrder typed = orderTo2611223344(QStringLiteral("78"));
    const TOrderRoad road(folder);
    QList<orderroadformat::Frame> frames;
    for (const auto& [id, step] : {std::pair{1, Step::Taken}, std::pair{2, Step::Done}}) {
        orderroadformat::Frame sending;
        sending.step = Step::Sending;
        sending.order = quint64(id);
        sending.where = singleOrderWhere(TSingleOrderKind::Domestic);
        sending.content = domesticOrderOnRoad(typed, 15000001 + id - 1);
        orderroadformat::Frame outcome;
        outcome.step = step;
        outcome.order = quint64(id);
        frames << sending << outcome;
    }
    // The record as the earlier version wrote it.
    QByteArray record = roadrecord::header();
    for (const orderroadformat::Frame& frame : frames)
        record += roadrecord::frameBytes(frame);
    {
        QFile out(road.recordPath());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(record), record.size());
    }
    ASSERT_FALSE(TOrderStore(folder).exists());

    const TOffLineFile file(folder);
    const UntoldSingleOrders untold = singleOrdersLeftUntold(file);
    ASSERT_EQ(untold.lines.size(), 1);
    EXPECT_EQ(untold.lines.first(), QStringLiteral("platbu 150000%1 EUR na účet 0-2611223344/0900, VS 78, ŠS 0 "
                                                   "zadanú tlačidlom „Zadať platbu“")
                                        .arg(QLocale().decimalPoint() + QStringLiteral("01")));
    ASSERT_TRUE(singleOrdersTold(file, untold.identities));
    EXPECT_TRUE(singleOrdersLeftUntold(file).lines.isEmpty());
    EXPECT_EQ(singleOrderSteps(folder), QList<Step>({Step::Kept, Step::Done}));
}

// A database of the version that kept single orders in a table of their
// own, apart from the list's road: the one whose outcome no one saw is put
// on the road at the opening and told once, with its amount to the cent;
// those carried out or told are not.
TEST(OrderRoadSteps, SingleOrdersKeptApartFromTheRoadAreToldOnceFromIt)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const TDomesticOrder typed = orderTo2611223344(QStringLiteral("79"));
    {
        TOrderStore store(folder);
        ASSERT_TRUE(store.open().ok);
        for (const auto& [cents, outcome] : {std::pair{qint64(15000001), Step::Taken},
                                             std::pair{qint64(2000), Step::Done}, std::pair{qint64(3000), Step::Kept}}) {
            TStoredStep sending;
            sending.step = Step::Sending;
            sending.where = singleOrderWhere(TSingleOrderKind::Domestic);
            sending.content = domesticOrderOnRoad(typed, cents);
            sending.cents = cents;
            TStoreResult added;
            const quint64 id = store.add(sending, &added);
            ASSERT_TRUE(added) << added.message.toStdString();
            TStoredStep step;
            step.step = outcome;
            ASSERT_TRUE(store.record(id, step));
        }
        ASSERT_FALSE(store.roadBegun());
    }
    const TOffLineFile file(folder);
    const QString line = QStringLiteral("platbu 150000%1 EUR na účet 0-2611223344/0900, VS 79, ŠS 0 zadanú tlačidlom "
                                        "„Zadať platbu“")
                             .arg(QLocale().decimalPoint() + QStringLiteral("01"));
    const UntoldSingleOrders untold = singleOrdersLeftUntold(file);
    EXPECT_EQ(untold.lines, QStringList{line});
    // Taken over once: read again before it is told, it is there once.
    EXPECT_EQ(singleOrdersLeftUntold(file).lines, QStringList{line});
    EXPECT_EQ(singleOrderSteps(folder), QList<Step>{Step::Taken});
    ASSERT_TRUE(singleOrdersTold(file, untold.identities));
    EXPECT_TRUE(singleOrdersLeftUntold(file).lines.isEmpty());
    EXPECT_EQ(singleOrderSteps(folder), QList<Step>{Step::Kept});
}

// The orders' database cannot be read: a file of something else in its
// place, or (a database of the version that kept single orders apart) a
// table of orders that no longer reads. Whether a single order of an
// earlier run is left is not known: said, with the file, never read as
// none; the file stays as it was.
TEST(OrderRoadSteps, SingleOrdersThatCannotBeReadAreToldSoNotShownAsNone)
{
    for (const bool wholeFile : {true, false}) {
        SCOPED_TRACE(wholeFile);
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QString path = TOrderStore(folder).filePath();
        if (wholeFile) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_TRUE(out.write(QByteArray(8192, 'x')) == 8192);
        } else {
            TOrderStore store(folder);
            ASSERT_TRUE(store.open().ok);
            TDomesticOrder typed;
            typed.number = QStringLiteral("2611223344");
            typed.bankCode = QStringLiteral("0900");
            TStoredStep sending;
            sending.step = Step::Sending;
            sending.where = singleOrderWhere(TSingleOrderKind::Domestic);
            sending.content = domesticOrderOnRoad(typed, 2500);
            sending.cents = 2500;
            ASSERT_NE(store.add(sending), 0u);
        }
        if (!wholeFile) {
            // The table replaced by hand with one that holds none of its columns.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db,
                                   "DROP INDEX orders_on_the_way; DROP TABLE steps; DROP TABLE orders; "
                                   "CREATE TABLE orders(id INTEGER PRIMARY KEY);",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
            sqlite3_close(db);
        }
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        const UntoldSingleOrders untold = singleOrdersLeftUntold(TOffLineFile(folder));
        EXPECT_TRUE(untold.lines.isEmpty());
        EXPECT_TRUE(untold.unreadable.contains(QDir::toNativeSeparators(path))) << untold.unreadable.toStdString();
        EXPECT_TRUE(singleOrdersUnreadableText(untold.unreadable).contains(QStringLiteral("nedá zistiť")));
        if (wholeFile) {
            QFile after(path);
            ASSERT_TRUE(after.open(QIODevice::ReadOnly));
            EXPECT_EQ(after.readAll(), bytes);
        }
    }
}

// The old generation written after a send, killed at every write: the
// road names it or not, and the next opening writes what it names, each
// order of the send once; one it does not name stays the earlier one.
TEST(OrderRoadSteps, TheOldGenerationIsWrittenFromTheRoadAndFinishedAtTheOpening)
{
    THandOverRecord record;
    const int kills = killedwrites::killedAtEveryWrite(
        [&record](const QString& folder) { record = threeHandedOver(folder); },
        [&record](const QString& folder) { return oldGenerationFromRecord(TOffLineFile(folder), record.name()).ok; },
        [](const QString& folder, bool killed) {
            const TOffLineFile file(folder);
            ASSERT_TRUE(finishOldGeneration(file));
            const bool named = namesOldGeneration(folder);
            EXPECT_EQ(oldGeneration(folder), named ? QStringList({"1", "2", "3"}) : QStringList{"9"});
            if (!killed) {
                EXPECT_TRUE(named);
            }
            // Finished once: the next opening leaves it as it is.
            ASSERT_TRUE(finishOldGeneration(file));
            EXPECT_EQ(oldGeneration(folder), named ? QStringList({"1", "2", "3"}) : QStringList{"9"});
            // The next send's orders are the old generation then, alone.
            ASSERT_TRUE(file.save(offlineListOf({"4"})));
            const THandOverRecord next = THandOverRecord::begin(folder, kSendMoment.addSecs(60));
            TOfflineFileSendStore store(file, next);
            ASSERT_NO_FATAL_FAILURE(sendsteps::handOver(store, 1));
            ASSERT_TRUE(oldGenerationFromRecord(file, next.name()));
            ASSERT_TRUE(finishOldGeneration(file));
            EXPECT_EQ(oldGeneration(folder), QStringList{"4"});
        });
    EXPECT_GE(kills, 2);
}

// A full disk, or a file that refuses its rewrite, between the step and
// the old generation: the road names it, the next opening writes it; a
// whole list deleted afterwards is the old generation from then on, and no
// opening writes the send's over it.
TEST(OrderRoadSteps, AnOldGenerationThatCouldNotBeWrittenIsWrittenAtTheNextOpening)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    const THandOverRecord record = threeHandedOver(dir.path());
    ASSERT_TRUE(QFile::setPermissions(file.oldFilePath(), QFileDevice::ReadOwner));
    EXPECT_FALSE(oldGenerationFromRecord(file, record.name()));
    ASSERT_TRUE(QFile::setPermissions(file.oldFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(oldGeneration(dir.path()), QStringList{"9"});
    ASSERT_TRUE(finishOldGeneration(file));
    EXPECT_EQ(oldGeneration(dir.path()), QStringList({"1", "2", "3"}));

    ASSERT_TRUE(file.save(offlineListOf({"4", "5"})));
    ASSERT_TRUE(removeWholeList(file));
    ASSERT_TRUE(finishOldGeneration(file));
    EXPECT_EQ(oldGeneration(dir.path()), QStringList({"4", "5"}));
    EXPECT_FALSE(QFile::exists(file.filePath()));
}

// The online orders of a batch given up for a new one, killed at every
// write: all dropped or none; dropped, no opening tells them as a run's
// that ended, and the bank is never said to have them.
TEST(OrderRoadSteps, OnlineOrdersOfABatchGivenUpAreDroppedWholeOrNotAtAll)
{
    const int kills = killedwrites::killedAtEveryWrite(
        [](const QString& folder) {
            QList<orderroadformat::Frame> frames;
            for (quint64 order : {1, 2}) {
                orderroadformat::Frame sent;
                sent.step = Step::Sending;
                sent.order = order;
                sent.batch = 1;
                sent.content = offlineListOf({QString::number(order)}).at(0);
                orderroadformat::Frame confirmed = sent;
                confirmed.step = Step::Confirmed;
                confirmed.content.reset();
                frames << sent << confirmed;
            }
            ASSERT_TRUE(TOrderRoad(folder).append(frames));
        },
        [](const QString& folder) {
            return TOrderRoad(folder)
                .untoldNoMore([](const orderroadformat::OrderState& order) { return order.batch == 1; }, Step::Dropped)
                .ok;
        },
        [](const QString& folder, bool killed) {
            const QList<Step> steps = roadSteps(folder);
            ASSERT_EQ(steps.size(), 2);
            EXPECT_EQ(steps.first(), steps.last());
            const bool dropped = steps.first() == Step::Dropped;
            EXPECT_TRUE(dropped || (killed && steps.first() == Step::Confirmed));
            EXPECT_EQ(ordersLeftUntold(folder).orders.count(), dropped ? 0 : 2);
            for (const orderroadformat::OrderState& order : TOrderRoad(folder).load().orders)
                EXPECT_EQ(order.bankMayHave(), !dropped);
        });
    EXPECT_GE(kills, 1);
}

} // namespace vortel

namespace bankfaults {

namespace {

// Logged in at the stand-in bank, the offline list in a folder of the
// test's own, empty.
class SingleOrderRoads : public PersonAtBank {
protected:
    QString status() const { return person->window->findChild<QLabel*>(QStringLiteral("Status"))->text(); }
    // `walk` while the orders' database cannot be written (a full disk).
    template <typename Walk>
    static void onAFullDisk(Walk walk)
    {
        const bool full = true;
        const killedwrites::TStoreWritesSeam seam(killedwrites::fullWhile(full));
        walk();
    }
    static const QString& toldNotKept()
    {
        static const QString text = QStringLiteral("Že ste sa o týchto príkazoch dozvedeli, záznam preto neuvádza: pri "
                                                   "ďalšom otvorení ich program uvedie znova.");
        return text;
    }
    static QString amount(const char* whole, const char* cents)
    {
        return QString::fromLatin1(whole) + QLocale().decimalPoint() + QString::fromLatin1(cents);
    }
};

const QString kEarlierRun = QStringLiteral(
    "Pri predchádzajúcej práci s bankou sa program skončil skôr, ako bolo známe, čo banka s platbou urobila. Banka "
    "dostala alebo mohla dostať %1. Nie je v žiadnom zozname ani súbore. Či ju banka vykonala, overte (Príkazy EB, "
    "obraty); ak nie, zadajte ju znova.");

// A reply that cannot be read, to a domestic order and to a foreign
// payment: told as maybe carried out with where to look, no "Hotovo"; a
// second click sends nothing; the next run's opening tells it, once, and
// the bank got it once.
TEST_P(SingleOrderRoads, AnUnreadableReplyIsToldAndTheOrderNeverGoesTwice)
{
    for (const bool domestic : {true, false}) {
        SCOPED_TRACE(domestic ? "domestic" : "foreign");
        const QString path = domestic ? bankpages::kDomestic : bankpages::kForeign;
        bank.garbleNextReplyTo(path);
        domestic ? person->enterDomestic() : person->enterForeign();
        ASSERT_EQ(requestsTo(path).size(), 1);
        EXPECT_EQ(dialogs.shown().back().text, unrecognisedOrderReplyText());
        EXPECT_NE(status(), QStringLiteral("Hotovo ..."));
        domestic ? person->enterDomestic(false) : person->enterForeign(false);
        EXPECT_EQ(requestsTo(path).size(), 1);
        EXPECT_EQ(dialogs.shown().back().text, alreadySentText());
        EXPECT_NE(status(), QStringLiteral("Hotovo ..."));

        const QStringList told = toldAtTheOpening();
        ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
        EXPECT_EQ(told.first(),
                  kEarlierRun.arg(domestic ? QStringLiteral("platbu %1 EUR na účet 0-2611223344/0900, VS 101&pa=9, "
                                                            "KS 0308, ŠS 7#8, poznámka „Záloha Ľubomír & syn = č. 5 "
                                                            "#2“ zadanú tlačidlom „Zadať platbu“")
                                                 .arg(amount("1250", "50"))
                                           : QStringLiteral("zahraničnú platbu %1 EUR pre „Müller & Söhne = GmbH“ "
                                                            "na účet DE89 3704 0044 0532 0130 00 (BIC COBADEFFXXX)")
                                                 .arg(amount("99", "90"))));
        EXPECT_TRUE(toldAtTheOpening().isEmpty());
        person->logIn();
        bank.server().clearRequests();
    }
    EXPECT_EQ(bank.payments().size(), 2);
}

// A disk too full for the order's first step: nothing is sent, and the
// person is told why, on both pages.
TEST_P(SingleOrderRoads, AnOrderTheRoadCannotKeepIsNeverSent)
{
    for (const bool domestic : {true, false}) {
        SCOPED_TRACE(domestic ? "domestic" : "foreign");
        {
            fixtures::FileSizeLimit full{64};
            ASSERT_TRUE(full.ok());
            domestic ? person->enterDomestic() : person->enterForeign();
        }
        EXPECT_TRUE(dialogs.shown().back().text.startsWith(QStringLiteral("Platba sa banke neodoslala. Záznam o "
                                                                          "príkazoch odovzdávaných banke")))
            << dialogs.shown().back().text.toStdString();
        EXPECT_NE(status(), QStringLiteral("Hotovo ..."));
        EXPECT_TRUE(requestsTo(domestic ? bankpages::kDomestic : bankpages::kForeign).isEmpty());
    }
    EXPECT_TRUE(bank.payments().isEmpty());
    EXPECT_TRUE(toldAtTheOpening().isEmpty());
}

// The disk filling at every write of the orders' database while a domestic
// order is sent and certified: the order is not sent, or the bank's answer
// is kept on its road, or the person is told at once that it is not and
// what the next opening says of the order, which the opening then does.
// Before, an answer or a certification the database could not keep was
// dropped untold.
TEST_P(SingleOrderRoads, AnAnswerTheRoadCannotKeepIsToldAtOnce)
{
    const QString notKept = QStringLiteral("záznam preto neuvádza");
    int writes = 0;
    int room = std::numeric_limits<int>::max();
    const killedwrites::TStoreWritesSeam seam(killedwrites::fullAfter(writes, room));
    // One order sent and certified with `room` writes of the database
    // left; how many it made.
    auto sendWithRoom = [&](int left) {
        SCOPED_TRACE(left);
        room = left;
        writes = 0;
        const std::size_t before = dialogs.shown().size();
        const qsizetype sent = requestsTo(bankpages::kDomestic).size();
        person->enterDomestic();
        if (requestsTo(bankpages::kDomestic).size() > sent && person->window->domesticPage()->certifyButton()->isEnabled())
            person->certifyDomestic();
        const int made = writes;
        // The checks and the next run's disk have room again.
        room = std::numeric_limits<int>::max();
        bool told = false;
        for (std::size_t i = before; i < dialogs.shown().size(); ++i)
            told |= dialogs.shown()[i].text.contains(notKept);
        // What the database says of the order: about to be sent (no answer
        // kept), or taken and not certified.
        bool answerLost = false;
        for (const Step step : singleOrderSteps(offlineFolder.path()))
            answerLost |= step == Step::Sending || step == Step::Taken;
        EXPECT_EQ(told, answerLost);
        const QStringList atOpening = toldAtTheOpening();
        EXPECT_EQ(atOpening.size(), answerLost ? 1 : 0) << atOpening.join('\n').toStdString();
        person->logIn();
        return made;
    };
    // Every write of a send on a disk with room (the database made too, the
    // most a send writes), then the disk full at every one of them.
    const int all = sendWithRoom(std::numeric_limits<int>::max());
    ASSERT_GT(all, 3);
    for (int left = 0; left < all; left += std::max(1, all / 12))
        sendWithRoom(left);
}

// A single order waiting for its code, and one certified: the login ends
// with a logout, the run does not, and the next opening tells nothing.
TEST_P(SingleOrderRoads, OrdersWhoseOutcomeWasSeenAreNotToldAtTheNextOpening)
{
    person->enterDomestic();
    person->certifyDomestic();
    ASSERT_EQ(bank.payments().size(), 1);
    EXPECT_TRUE(bank.payments()[0].certified);
    person->enterForeign();
    ASSERT_EQ(bank.payments().size(), 2);
    EXPECT_FALSE(bank.payments()[1].certified);
    EXPECT_EQ(singleOrderSteps(offlineFolder.path()), QList<Step>({Step::Done, Step::Taken}));
    person->logOut();
    ASSERT_FALSE(person->window->loggedIn());
    EXPECT_TRUE(toldAtTheOpening().isEmpty());
}

// A batch of online orders confirmed and never certified, given up for a
// new one ("Pridať ONLINE" again): its order is dropped on its road, so
// that neither the logout nor the next opening tells it as a run's that
// ended; the bank carried nothing out.
TEST_P(SingleOrderRoads, TheOnlineOrdersOfABatchGivenUpAreNotToldAsAnEarlierRuns)
{
    person->addOnline();
    person->confirmBatch();
    ASSERT_EQ(mass.confirmed().size(), 1);
    person->addOnline(false);
    ASSERT_EQ(mass.initialisations(), 2);
    ASSERT_EQ(mass.received().size(), 2);
    // The dropped one is settled: only the whole road names it.
    EXPECT_EQ(roadSteps(offlineFolder.path()), QList<Step>({Step::Dropped, Step::Taken}));
    EXPECT_EQ(TOrderRoad(offlineFolder.path()).load().orders.size(), 1);
    dialogs.answer(mesgo::kYes);
    person->logOut();
    ASSERT_FALSE(person->window->loggedIn());
    EXPECT_TRUE(toldAtTheOpening().isEmpty());
    EXPECT_TRUE(mass.certifiedBatches().isEmpty());
}

// Orders an earlier run handed over to the bank, told at the opening
// while the orders' database cannot be written (a full disk): that they
// were told cannot be kept, which is told with what the next opening does,
// and that opening tells them again; once kept, never more. Before, the
// failed write went untold.
TEST_P(SingleOrderRoads, HandedOverOrdersWhoseTellingCannotBeKeptAreToldSoAndAgain)
{
    const TOffLineFile file(offlineFolder.path());
    const THandOverRecord record = sendsteps::handedOver(file, offlineListOf({"1", "2", "3"}), kSendMoment, 1);
    ASSERT_FALSE(HasFatalFailure());
    const QString notKept = toldNotKept();
    QStringList full;
    onAFullDisk([&] { full = toldAtTheOpening(); });
    const QString recordPath = QDir::toNativeSeparators(record.filePath());
    auto handOverIn = [&recordPath](const QStringList& told) {
        return std::count_if(told.begin(), told.end(),
                             [&recordPath](const QString& text) { return text.contains(recordPath); });
    };
    EXPECT_EQ(handOverIn(full), 1) << full.join('\n').toStdString();
    EXPECT_EQ(full.filter(notKept).size(), 1) << full.join('\n').toStdString();
    const QStringList again = toldAtTheOpening();
    EXPECT_EQ(handOverIn(again), 1) << again.join('\n').toStdString();
    EXPECT_TRUE(again.filter(notKept).isEmpty()) << again.join('\n').toStdString();
    const QStringList then = toldAtTheOpening();
    EXPECT_EQ(handOverIn(then), 0) << then.join('\n').toStdString();
}

// An order sent on its own and an order added online, each of a run that
// ended before the person saw what the bank did, told at the opening while
// the orders' database cannot be written: the person learns that it could
// not be kept that they were told, and the next opening tells the order
// again; once kept, never more. Before, the failed write went untold.
TEST_P(SingleOrderRoads, OrdersOfAnEarlierRunWhoseTellingCannotBeKeptAreToldSoAndAgain)
{
    const struct {
        const char* name;
        std::function<void(Person&)> leave;
        const char* told;
    } roads[] = {
        {"single",
         [this](Person& p) {
             bank.garbleNextReplyTo(bankpages::kDomestic);
             p.enterDomestic();
         },
         "zadanú tlačidlom „Zadať platbu“"},
        {"online", [](Person& p) { p.addOnline(); }, "tlačidlom „Pridať ONLINE“"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        road.leave(*person);
        const QString order = QString::fromUtf8(road.told);
        auto tellsOrder = [&order](const QStringList& told) { return told.filter(order).size(); };
        QStringList full;
        onAFullDisk([&] { full = toldAtTheOpening(); });
        EXPECT_EQ(tellsOrder(full), 1) << full.join('\n').toStdString();
        EXPECT_EQ(full.filter(toldNotKept()).size(), 1) << full.join('\n').toStdString();
        const QStringList again = toldAtTheOpening();
        EXPECT_EQ(tellsOrder(again), 1) << again.join('\n').toStdString();
        EXPECT_TRUE(again.filter(toldNotKept()).isEmpty()) << again.join('\n').toStdString();
        const QStringList then = toldAtTheOpening();
        EXPECT_EQ(tellsOrder(then), 0) << then.join('\n').toStdString();
        person->logIn();
    }
}

// A single order whose certification waits on the page when the person
// logs out while the orders' database cannot be written: told that the
// logout could not be kept, and the next opening tells the order, once.
// Before, the failed write went untold and the next opening told an order
// whose outcome the person had seen without a word why.
TEST_P(SingleOrderRoads, ALogoutThatCannotKeepWhatWasSeenSaysSoAndTheOpeningTellsItOnce)
{
    person->enterForeign();
    ASSERT_EQ(bank.payments().size(), 1);
    const std::size_t before = dialogs.shown().size();
    onAFullDisk([&] { person->logOut(); });
    ASSERT_FALSE(person->window->loggedIn());
    QStringList atLogout;
    for (std::size_t i = before; i < dialogs.shown().size(); ++i)
        atLogout << dialogs.shown()[i].text;
    EXPECT_EQ(atLogout.filter(toldNotKept()).size(), 1) << atLogout.join('\n').toStdString();
    const QStringList again = toldAtTheOpening();
    EXPECT_EQ(again.filter(QStringLiteral("zahraničnú platbu")).size(), 1) << again.join('\n').toStdString();
    EXPECT_TRUE(toldAtTheOpening().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Locales, SingleOrderRoads, ::testing::Values("sk", "C"));

namespace {

// Logged in at the stand-in bank with a list to send.
class CarriedRecordNames : public PersonAtBank {
protected:
    void prepareFolder() override { ASSERT_TRUE(TOffLineFile(offlineFolder.path()).save(bankfaults::refundList())); }
};

} // namespace

// A batch carried out whose record cannot take the name that says so (a
// file of that name stands in the way): the person is told, with both
// names; the record keeps its name and nothing of it is offered again.
// Before, the failed rename was silent.
TEST_P(CarriedRecordNames, ARecordThatCannotTakeItsCarriedOutNameIsTold)
{
    person->sendList();
    person->closeProgress();
    const QDir folder(offlineFolder.path());
    const QStringList records = folder.entryList({QStringLiteral("Odovzdane_banke_*.bnk")}, QDir::Files);
    ASSERT_EQ(records.size(), 1);
    const QString inTheWay = QString(records.first()).replace(QStringLiteral("Odovzdane_banke_"), QStringLiteral("Vykonane_banke_"));
    {
        QFile blocker(folder.filePath(inTheWay));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("x");
    }
    person->confirmBatch();
    person->certifyBatch();
    ASSERT_EQ(mass.certifiedBatches().size(), 1u);
    bool told = false;
    for (const auto& shown : dialogs.shown())
        told = told
            || shown.text.contains(QStringLiteral("sa nepodarilo premenovať na „%1“ (súbor s týmto názvom už existuje)")
                                       .arg(inTheWay));
    EXPECT_TRUE(told);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(records.first())));
}

INSTANTIATE_TEST_SUITE_P(Locales, CarriedRecordNames, ::testing::Values("sk", "C"));

} // namespace

} // namespace bankfaults
