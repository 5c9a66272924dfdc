// The steps of an order's road that follow its send: the batch confirmed,
// the orders kept out of the list (the person told where they wait), an
// order put back into the list edited, sent again on its own road or
// removed, the bank's order's row removed. Each is on the road before the
// step it announces, and a run killed at any write leaves every order in
// exactly one place: the bank's (named with its record), or in the list to
// be sent, once.
#include "vortel/handedoverorders.h"
#include "vortel/listedits.h"
#include "vortel/offlinepayment.h"
#include "vortel/offlinesendstore.h"
#include "vortel/orderroad.h"
#include "vortel/tests/killedwrites.h"
#include "vortel/tests/sendsteps.h"

#include "testsupport/fixtures/offlineorders.h"
#include "testsupport/qstringprint.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace vortel {
using fixtures::offlineListOf;
using fixtures::symbolsOf;
using sendsteps::handOver;
using orderroadformat::Step;
using killedwrites::expectEachOnce;
using killedwrites::killedAtEveryWrite;
using killedwrites::placesOf;
using killedwrites::Places;

namespace {

const QDateTime kNextMorning(QDate(2026, 12, 17), QTime(5, 10, 0));


} // namespace

namespace {

// The list "1" "2" "3"; the bank took "1" and "2" into the record's batch,
// and "2" stands in the list still, marked (the list could not be
// rewritten without it).
THandOverRecord twoTakenOneStanding(const QString& folder)
{
    return sendsteps::handOverOneStanding(TOffLineFile(folder), offlineListOf({"1", "2", "3"}), kNextMorning, 1);
}

// The list "3"; the bank took "1" and "2", which went back into the list
// ("Áno, vrátiť"): "3" "1" "2", the last two on their roads.
THandOverRecord twoPutBack(const QString& folder)
{
    const TOffLineFile file(folder);
    EXPECT_TRUE(file.save(offlineListOf({"1", "2", "3"})));
    const THandOverRecord record = THandOverRecord::begin(folder, kNextMorning);
    TOfflineFileSendStore store(file, record);
    handOver(store, 2);
    const TReturnedOrders returned = returnHandedOverOrders(file, record, store.handedOver());
    EXPECT_TRUE(returned.result) << returned.result.message.toStdString();
    EXPECT_EQ(symbolsOf(file.load().list), QStringList({"3", "1", "2"}));
    return record;
}

int indexOf(const QString& folder, const QString& symbol)
{
    return int(symbolsOf(TOffLineFile(folder).load().list).indexOf(symbol));
}

QList<Step> stepsOf(const QString& folder)
{
    QList<Step> steps;
    for (const orderroadformat::OrderState& order : TOrderRoad(folder).load().orders)
        steps << order.step;
    return steps;
}

} // namespace

// The confirmation of the batch, killed at every write: its orders are
// all confirmed on the road or none, the bank's in either case, and what
// the opening tells still names them with their record.
TEST(OrderRoadSteps, TheBatchConfirmedIsOnTheRoadWholeOrNotAtAll)
{
    THandOverRecord record;
    const int kills = killedAtEveryWrite(
        [&record](const QString& folder) { record = twoTakenOneStanding(folder); },
        [&record](const QString& folder) { return TOrderRoad(folder).batchConfirmed(0, record.name()).ok; },
        [&record](const QString& folder, bool killed) {
            // "3" waits in the list on its road, as every order of the list.
            const QList<Step> steps = stepsOf(folder);
            ASSERT_EQ(steps.size(), 3);
            EXPECT_EQ(steps[0], steps[1]);
            EXPECT_EQ(steps.first(), killed ? steps.first() : Step::Confirmed);
            EXPECT_TRUE(steps.first() == Step::Taken || steps.first() == Step::Confirmed);
            EXPECT_EQ(steps[2], Step::Listed);
            expectEachOnce(folder, {"1", "2", "3"});
            const QList<TUntoldHandOver> untold = handOversLeftUntold(TOffLineFile(folder));
            ASSERT_EQ(untold.size(), 1);
            EXPECT_EQ(untold.first().record.filePath(), record.filePath());
            EXPECT_EQ(symbolsOf(untold.first().orders), QStringList({"1", "2"}));
        });
    EXPECT_GE(kills, 1);
}

// The opening tells of a batch an earlier run left, takes its order out
// of the list, keeps the orders on the road and drops the record's mark,
// killed at every write: told again until the road keeps them, never
// sent again, each named once with its record.
TEST(OrderRoadSteps, OrdersToldOfAtTheOpeningAreKeptOnceAndNeverSentAgain)
{
    THandOverRecord record;
    const int kills = killedAtEveryWrite(
        [&record](const QString& folder) { record = twoTakenOneStanding(folder); },
        [&record](const QString& folder) {
            const TOffLineFile file(folder);
            for (const TUntoldHandOver& untold : handOversLeftUntold(file)) {
                takeEarlierHandOverOutOfList(file, untold.record);
                if (!TOrderRoad(folder).keptIn(untold.record.name()))
                    return false;
                untold.record.told();
            }
            return true;
        },
        [&record](const QString& folder, bool killed) {
            expectEachOnce(folder, {"1", "2", "3"});
            const QList<Step> steps = stepsOf(folder);
            ASSERT_EQ(steps.size(), 3);
            EXPECT_EQ(steps[2], Step::Listed);
            const QList<TUntoldHandOver> untold = handOversLeftUntold(TOffLineFile(folder));
            if (steps.first() == Step::Kept) {
                EXPECT_EQ(steps[1], Step::Kept);
                EXPECT_TRUE(untold.isEmpty());
            } else {
                EXPECT_TRUE(killed);
                ASSERT_EQ(untold.size(), 1);
                EXPECT_EQ(symbolsOf(untold.first().orders), QStringList({"1", "2"}));
            }
            if (!killed) {
                EXPECT_EQ(symbolsOf(TOffLineFile(folder).load().list), QStringList{"3"});
                EXPECT_FALSE(QFileInfo::exists(record.markPath()));
            }
        });
    EXPECT_GE(kills, 2);
}

// What the opening tells is read from the road: a record whose mark is gone
// while its orders wait unseen is told all the same; one whose orders the
// road keeps (the person was told) is not, whatever mark stands beside it.
TEST(OrderRoadSteps, WhatTheOpeningTellsIsReadFromTheRoadNotFromTheMark)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    const THandOverRecord record = twoTakenOneStanding(dir.path());
    ASSERT_TRUE(QFile::remove(record.markPath()));
    ASSERT_EQ(handOversLeftUntold(file).size(), 1);
    ASSERT_TRUE(TOrderRoad(dir.path()).keptIn(record.name()));
    QFile mark(record.markPath());
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    mark.close();
    EXPECT_TRUE(handOversLeftUntold(file).isEmpty());
    // Kept, the bank's still: the send leaves the standing one out.
    expectEachOnce(dir.path(), {"1", "2", "3"});
}

// An order about to be sent, killed at every write before its request: on
// the road as sent it is the bank's, named with its record; not on it, it
// never left, and waits in the list to be sent (its record's mark counts
// for nothing, and the opening does not name it).
TEST(OrderRoadSteps, AnOrderKilledBeforeItsRequestIsEitherTheBanksOrWaitsToBeSent)
{
    const int kills = killedAtEveryWrite(
        [](const QString& folder) {
            const TOffLineFile file(folder);
            ASSERT_TRUE(file.save(offlineListOf({"1", "2"})));
            TOfflineFileSendStore store(file, THandOverRecord::begin(folder, kNextMorning));
            handOver(store, 1);
        },
        [](const QString& folder) {
            const TOffLineFile file(folder);
            TOfflineFileSendStore store(file, THandOverRecord::all(folder).first(), offlineListOf({"1"}));
            QString message;
            return store.open(&message) && store.recordFirst(&message);
        },
        [](const QString& folder, bool) {
            expectEachOnce(folder, {"1", "2"});
            const QList<TUntoldHandOver> untold = handOversLeftUntold(TOffLineFile(folder));
            ASSERT_EQ(untold.size(), 1);
            QStringList banks = placesOf(folder).banks;
            banks.sort();
            EXPECT_EQ(symbolsOf(untold.first().orders), banks);
            // Its record, as "Import" would read it, holds what went, no more.
            ASSERT_TRUE(recordTrimmedToRoad(TOffLineFile(folder), untold.first().record));
            EXPECT_EQ(symbolsOf(loadListFile(untold.first().record.filePath()).list), banks);
        });
    EXPECT_GE(kills, 2);
}

// An order put back into the list keeps its road there: edited, the edit
// is on it (killed at every write, the list holds the order once, as it
// was or as it became), and the next send takes it along the same road,
// as the list holds it.
TEST(OrderRoadSteps, AnOrderPutBackIsEditedAndSentAgainOnItsOwnRoad)
{
    TPlatbaData changed = offlineListOf({"1"}).at(0);
    changed.Suma = 99.99f;
    const int kills = killedAtEveryWrite(
        [](const QString& folder) { twoPutBack(folder); },
        [&changed](const QString& folder) {
            return editListedOrder(TOffLineFile(folder), indexOf(folder, "1"), changed).ok;
        },
        [&changed](const QString& folder, bool killed) {
            expectEachOnce(folder, {"1", "2", "3"});
            const TOfflineList list = TOffLineFile(folder).load().list;
            ASSERT_EQ(symbolsOf(list), QStringList({"3", "1", "2"}));
            const bool edited = list.at(1).Suma == changed.Suma;
            EXPECT_TRUE(edited || list.at(1).Suma == 1.0f);
            if (!killed) {
                EXPECT_TRUE(edited);
            }
            const QList<Step> steps = stepsOf(folder);
            ASSERT_EQ(steps.size(), 3);
            EXPECT_TRUE(steps.first() == Step::Listed || steps.first() == Step::Edited);
            if (edited) {
                EXPECT_EQ(steps.first(), Step::Edited);
            }
            // Sent again: each once, as the list held it, along its own
            // road, whatever the kill cut (its marks are rebuilt from the
            // road where the marks file does not hold for the list).
            const TOffLineFile file(folder);
            TOfflineList marked = list;
            EXPECT_EQ(checkHandOver(file, marked).waiting.size(), 3);
            const bool named = true;
            TOfflineFileSendStore next(file, THandOverRecord::begin(folder, kNextMorning.addSecs(60)));
            ASSERT_NO_FATAL_FAILURE(handOver(next, 3));
            const TRoadLoad road = TOrderRoad(folder).load();
            EXPECT_EQ(road.orders.size(), 3);
            QStringList taken;
            for (const orderroadformat::OrderState& order : road.orders) {
                if (order.step != Step::Taken)
                    continue;
                ASSERT_TRUE(order.content);
                taken << order.content->VS;
                if (order.content->VS == QStringLiteral("1")) {
                    EXPECT_EQ(order.content->Suma, list.at(1).Suma);
                }
            }
            taken.sort();
            EXPECT_EQ(taken, QStringList({"1", "2", "3"}));
            if (named) {
                EXPECT_EQ(road.orders.value(1).step, Step::Taken);
            }
            EXPECT_TRUE(file.load().list.isEmpty());
        });
    EXPECT_GE(kills, 1);
}

// The person removes an order put back into the list, and the row of an
// order the bank has that stands there still, each killed at every write:
// the one put back is in the list to be sent or removed on its road; the
// bank's stays the bank's, named with its record, and is never sent.
TEST(OrderRoadSteps, ARemovalKilledAtEveryWriteNeverSendsTheBanksOrderNorLosesAnother)
{
    const int putBack = killedAtEveryWrite(
        [](const QString& folder) { twoPutBack(folder); },
        [](const QString& folder) { return removeListedOrder(TOffLineFile(folder), indexOf(folder, "1")).ok; },
        [](const QString& folder, bool killed) {
            const Places places = placesOf(folder);
            EXPECT_TRUE(places.banks.isEmpty());
            const bool removed = !places.toSend.contains(QStringLiteral("1"));
            EXPECT_EQ(places.toSend.count(QStringLiteral("1")), removed ? 0 : 1);
            if (!killed) {
                EXPECT_TRUE(removed);
            }
            if (removed) {
                EXPECT_EQ(TOrderRoad(folder).load().orders.value(1).step, Step::Removed);
            }
            expectEachOnce(folder, {"2", "3"});
        });
    EXPECT_GE(putBack, 1);
    const int banks = killedAtEveryWrite(
        [](const QString& folder) { twoTakenOneStanding(folder); },
        [](const QString& folder) { return removeListedOrder(TOffLineFile(folder), indexOf(folder, "2")).ok; },
        [](const QString& folder, bool killed) {
            expectEachOnce(folder, {"1", "2", "3"});
            if (!killed) {
                EXPECT_EQ(symbolsOf(TOffLineFile(folder).load().list), QStringList{"3"});
            }
            const TRoadLoad road = TOrderRoad(folder).load();
            EXPECT_EQ(road.orders.value(2).step, Step::Taken);
        });
    EXPECT_GE(banks, 1);
}

// An order the bank has is never changed in place, whatever calls for it.
TEST(OrderRoadSteps, AnOrderTheBankHasIsNeverEditedInPlace)
{
    QTemporaryDir dir;
    twoTakenOneStanding(dir.path());
    TPlatbaData changed = offlineListOf({"2"}).at(0);
    changed.Suma = 99.99f;
    const TListResult edited = editListedOrder(TOffLineFile(dir.path()), indexOf(dir.path(), "2"), changed);
    EXPECT_FALSE(edited);
    EXPECT_TRUE(edited.message.contains(QStringLiteral("zmeniť ho už nemožno"))) << edited.message.toStdString();
    EXPECT_EQ(TOffLineFile(dir.path()).load().list.at(0).Suma, 1.0f);
    expectEachOnce(dir.path(), {"1", "2", "3"});
}

// "Áno" to making the changed copy of the bank's order a new one, killed
// at every write and the next opening's finishing run after it: the bank's
// order stays the bank's as it was, never sent again; the copy is in the
// list to be sent at most once (once when nothing was killed), on a road of
// its own, and the next send takes it along that road with its new amount.
TEST(OrderRoadSteps, TheChangedCopyOfTheBanksOrderIsANewOrderOnItsOwnRoad)
{
    TPlatbaData changed = offlineListOf({"2"}).at(0);
    changed.Suma = 99.99f;
    const int kills = killedAtEveryWrite(
        [](const QString& folder) { twoTakenOneStanding(folder); },
        [&changed](const QString& folder) { return addListedOrder(TOffLineFile(folder), changed).ok; },
        [&changed](const QString& folder, bool killed) {
            const TOffLineFile file(folder);
            QString problem;
            EXPECT_GE(finishReturnsLeftHalfWay(file, &problem), 0) << problem.toStdString();
            const TOfflineList list = file.load().list;
            int copies = 0;
            for (int i = 0; i < list.count(); ++i)
                copies += list.at(i).Suma == changed.Suma ? 1 : 0;
            EXPECT_LE(copies, 1);
            if (!killed) {
                EXPECT_EQ(copies, 1);
            }
            // The road says where the copy is, whatever the kill cut.
            const TRoadLoad road = TOrderRoad(folder).load();
            std::optional<orderroadformat::OrderState> copy;
            for (const orderroadformat::OrderState& order : road.orders)
                if (order.content && order.content->Suma == changed.Suma)
                    copy = order;
            if (copies == 1) {
                ASSERT_TRUE(copy);
                EXPECT_EQ(copy->step, Step::Listed);
                EXPECT_FALSE(copy->bankMayHave());
            } else if (copy) {
                EXPECT_NE(copy->step, Step::Listed);
                EXPECT_NE(copy->step, Step::Returned);
            }
            // The bank's two stay as the bank got them. A kill between the
            // list and its marks leaves the bank's "2" standing in the list
            // with its mark lost: asked about, never sent unasked.
            const Places places = placesOf(folder);
            EXPECT_EQ(places.banks, QStringList({"1", "2"}));
            EXPECT_EQ(places.inRecords, QStringList({"1", "2"}));
            EXPECT_TRUE(places.asked.isEmpty() || places.asked == QStringList{"2"}) << places.asked.join(',').toStdString();
            EXPECT_EQ(places.toSend.count(QStringLiteral("3")), 1);
            EXPECT_EQ(places.toSend.count(QStringLiteral("2")), copies);
            for (const orderroadformat::OrderState& order : road.orders)
                if (order.bankMayHave()) {
                    ASSERT_TRUE(order.content);
                    EXPECT_EQ(order.content->Suma, 1.0f);
                }

            // Sent: "3" and the copy, never the bank's "2".
            TOfflineFileSendStore next(file, THandOverRecord::begin(folder, kNextMorning.addSecs(60)));
            QString message;
            ASSERT_TRUE(next.open(&message)) << message.toStdString();
            const int toSend = next.count();
            EXPECT_EQ(toSend, 1 + copies);
            for (int i = 0; i < toSend; ++i) {
                ASSERT_TRUE(next.recordFirst(&message)) << message.toStdString();
                ASSERT_TRUE(next.handOverFirst(&message)) << message.toStdString();
            }
            QStringList taken;
            for (const orderroadformat::OrderState& order : TOrderRoad(folder).load().orders)
                if (order.step == Step::Taken && order.content)
                    taken << order.content->VS + QLatin1Char('=') + QString::number(order.content->Suma);
            taken.sort();
            QStringList expected = {"1=1", "2=1", "3=1"};
            if (copies == 1)
                expected.insert(2, QStringLiteral("2=99.99"));
            EXPECT_EQ(taken, expected);
            // Along its own road, unless the kill cost the list its marks:
            // then it went as an order like any other, its first road left
            // in the list, never the bank's.
            if (copy && copies == 1 && places.asked.isEmpty()) {
                EXPECT_EQ(TOrderRoad(folder).load().orders.value(copy->order).step, Step::Taken);
            }
            EXPECT_EQ(symbolsOf(file.load().list), places.asked);
        });
    EXPECT_GE(kills, 2);
}

// An order typed into the list, killed at every write and the next
// opening's finishing run after it: it is in the list once or (killed
// before the list was written) not at all, never twice; in the list, its
// road says so from the start, and an edit and the next send go along that
// road (unless the kill cost it its mark: then it is an order like any
// other, its road never the bank's).
TEST(OrderRoadSteps, AnOrderTypedIntoTheListIsOnItsRoadFromTheStart)
{
    const TPlatbaData typed = offlineListOf({"7"}).at(0);
    const int kills = killedAtEveryWrite(
        [](const QString& folder) { ASSERT_TRUE(TOffLineFile(folder).save(offlineListOf({"1", "2"}))); },
        [&typed](const QString& folder) { return addListedOrder(TOffLineFile(folder), typed).ok; },
        [](const QString& folder, bool killed) {
            const TOffLineFile file(folder);
            QString problem;
            EXPECT_GE(finishReturnsLeftHalfWay(file, &problem), 0) << problem.toStdString();
            const QStringList symbols = symbolsOf(file.load().list);
            const bool listed = symbols.contains(QStringLiteral("7"));
            EXPECT_EQ(symbols, listed ? QStringList({"1", "2", "7"}) : QStringList({"1", "2"}));
            if (!killed) {
                EXPECT_TRUE(listed);
            }
            // "1" and "2", typed before the road, are on theirs from the
            // first reading of the folder.
            quint64 seven = 0;
            for (const orderroadformat::OrderState& order : TOrderRoad(folder).load().orders) {
                EXPECT_FALSE(order.bankMayHave());
                ASSERT_TRUE(order.content);
                const bool isSeven = order.content->VS == QStringLiteral("7");
                EXPECT_EQ(order.step, listed || !isSeven ? Step::Listed : Step::Removed);
                if (isSeven)
                    seven = order.order;
            }
            if (!listed)
                return;
            TOfflineList list = file.load().list;
            // Its mark, rebuilt from the road where the kill cost the marks
            // file, names its road: every order of the list waits on its own.
            EXPECT_EQ(checkHandOver(file, list).waiting.size(), 3);
            const bool named = true;
            TPlatbaData changed = list.at(2);
            changed.Suma = 5.0f;
            ASSERT_TRUE(editListedOrder(file, 2, changed));
            if (named) {
                EXPECT_EQ(TOrderRoad(folder).load().orders.value(seven).step, Step::Edited);
            }
            TOfflineFileSendStore next(file, THandOverRecord::begin(folder, kNextMorning));
            ASSERT_NO_FATAL_FAILURE(handOver(next, 3));
            EXPECT_TRUE(file.load().list.isEmpty());
            QStringList taken;
            for (const orderroadformat::OrderState& order : TOrderRoad(folder).load().orders)
                if (order.step == Step::Taken && order.content)
                    taken << order.content->VS + QLatin1Char('=') + QString::number(order.content->Suma);
            taken.sort();
            EXPECT_EQ(taken, QStringList({"1=1", "2=1", "7=5"}));
            if (named) {
                EXPECT_EQ(TOrderRoad(folder).load().orders.value(seven).step, Step::Taken);
            }
        });
    EXPECT_GE(kills, 2);
}

} // namespace vortel
