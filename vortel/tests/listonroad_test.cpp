// Every order of the offline list is on its road, and the list's marks can
// always be read from the road: a folder kept before the road gives each
// of its list's orders a road at its first reading; a run killed between the
// list and its marks file leaves no order to be sent under a new identity;
// and the offline page shows what the road says, as the send reads it.
// Killed at every write, each order ends carried out once by the stand-in
// bank, in the list on its own road, or named to the person with its file.
#include "vortel/tests/bankfaultroads.h"
#include "vortel/tests/killedwrites.h"
#include "vortel/tests/sendsteps.h"

#include "vortel/handedoverorders.h"
#include "vortel/listedits.h"
#include "vortel/offlinelistcopy.h"
#include "vortel/offlinelistformat.h"
#include "vortel/offlinesendstore.h"
#include "vortel/orderroad.h"
#include "vortel/roadtakeover.h"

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
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace vortel {

namespace {

using fixtures::offlineListOf;
using fixtures::symbolsOf;
using orderroadformat::Step;

const QDateTime kRoadSendMoment(QDate(2026, 12, 17), QTime(7, 40, 0));

// A list file of the older version 1.0, written by hand from its format:
// each order of 1 EUR with only its account and variable symbol.
QByteArray olderVersionList(const QStringList& symbols)
{
    QByteArray out = QByteArray::fromHex("000000000000F03F");
    auto int32 = [&out](qint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        out.append(bytes, 4);
    };
    auto text = [&out, &int32](const QByteArray& value) {
        int32(qint32(value.size()));
        out += value;
    };
    int32(qint32(symbols.size()));
    for (const QString& vs : symbols) {
        text({});                                      // Klient
        out += QByteArray::fromHex("0000803F");        // Suma 1.0
        text("EUR");
        text({});                                      // Predcislo
        text("1000" + vs.toLatin1());                  // Cislo
        text("0900");
        text("0558");
        text(vs.toLatin1());                           // VS
        text({});                                      // SS
        text({});                                      // Poznamka
        text({});                                      // Doklad
        int32(0);                                      // Typ
        text("15.1.2027");
        out += QByteArray(2, '\0');                    // Odvol, Opak
        int32(0);                                      // OpakDni
    }
    return out;
}

// The refunds 1001 (12,50), 2002 (40,00) and 3003 (7,35).
TOfflineList refunds()
{
    TOfflineList list;
    list.add(bankfaults::refund(QStringLiteral("1001"), 12.5f));
    list.add(bankfaults::refund(QStringLiteral("2002"), 40.0f));
    list.add(bankfaults::refund(QStringLiteral("3003"), 7.35f));
    return list;
}

// The refunds in the list; the bank took 1001 and the list could not be
// rewritten without it (made read-only), so it stands there as the bank's.
THandOverRecord refundsWithTheFirstStanding(const QString& folder)
{
    return sendsteps::handOverOneStanding(TOffLineFile(folder), refunds(), kRoadSendMoment, 0);
}

// The orders of the road with that variable symbol.
QList<orderroadformat::OrderState> roadsOf(const QString& folder, const QString& vs)
{
    QList<orderroadformat::OrderState> out;
    for (const orderroadformat::OrderState& order : TOrderRoad(folder).load().orders)
        if (order.content && order.content->VS == vs)
            out.append(order);
    return out;
}

// A step of a list layout as its kind, where, batch, order and place.
QString layoutStepText(const orderroadformat::Frame& frame)
{
    return QStringLiteral("%1 %2/%3 #%4 @%5")
        .arg(int(frame.step))
        .arg(frame.where)
        .arg(frame.batch)
        .arg(frame.order)
        .arg(frame.place);
}

// The last list layout on the road, each step as layoutStepText.
QStringList lastLayoutOnRoad(const QString& folder)
{
    const std::optional<QList<orderroadformat::Frame>> frames = roadFramesAsTheyAre(folder);
    QStringList out;
    if (!frames)
        return out;
    for (const orderroadformat::Frame& frame : *frames) {
        if (frame.step == Step::ListLayout)
            out.clear();
        if (frame.step == Step::ListLayout || frame.step == Step::ListEntry)
            out << layoutStepText(frame);
    }
    return out;
}

// The layout an add of `typed` must write, made from the whole reading of
// the road as it stands before it.
QStringList layoutOfAnAdd(const TOffLineFile& file, const TPlatbaData& typed)
{
    const TRoadLoad known = TOrderRoad(file.folder()).load();
    TOfflineList list = file.load().list;
    list.add(typed);
    list.mark(list.count() - 1, {TOrderRoad::inListWhere(), int(known.nextOrder())});
    orderroadformat::Frame entering;
    entering.step = Step::Returned;
    entering.order = known.nextOrder();
    entering.where = TOrderRoad::inListWhere();
    entering.place = quint32(known.nextOrder());
    orderroadformat::Frame notYet;
    notYet.step = Step::OutOfList;
    notYet.order = known.nextOrder();
    QStringList out;
    for (const orderroadformat::Frame& frame : TOrderRoad::listLayout(list, known, {entering, notYet}))
        out << layoutStepText(frame);
    return out;
}

// The list of a folder of today's files made by hand: the first order of a
// record of a batch not known to be finished ("1" "4"), marked; "2" and "3"
// typed before the road; and "4", equal to the record's second order, whose
// mark was lost; the record into `waiting`.
void listOfARecordAndTwoTyped(const TOffLineFile& file, THandOverRecord* waiting)
{
    *waiting = THandOverRecord::begin(file.folder(), fixtures::kHandOverMoment);
    ASSERT_TRUE(waiting->keep(offlineListOf({"1", "4"})));
    TOfflineList list = offlineListOf({"1", "2", "3", "4"});
    list.mark(0, {waiting->name(), 0});
    list.setLostMarks({{waiting->name(), 1}});
    ASSERT_TRUE(file.save(list));
}

} // namespace

// A folder of today's files made by hand: a record of a batch not known to
// be finished with its first order standing in the list, marked; two orders
// typed before the road; and one equal to the record's second order, whose
// mark was lost. Its first reading gives each typed order a road that
// begins in the list, which the list's marks name from then on, also when
// the marks file is gone; the one that may be the bank's gets none and is
// asked about, as before; the send leaves out the bank's and takes the
// typed ones along their own roads. Nothing is lost.
TEST(ListOnRoad, AFolderOfTodaysFilesGivesEveryOrderOfTheListItsRoad)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    THandOverRecord waiting;
    ASSERT_NO_FATAL_FAILURE(listOfARecordAndTwoTyped(file, &waiting));

    const TRoadLoad road = TOrderRoad(dir.path()).load();
    ASSERT_TRUE(road.ok()) << road.message.toStdString();
    for (const char* typed : {"2", "3"}) {
        SCOPED_TRACE(typed);
        const QList<orderroadformat::OrderState> roads = roadsOf(dir.path(), QString::fromLatin1(typed));
        ASSERT_EQ(roads.size(), 1);
        EXPECT_EQ(roads.first().step, Step::Listed);
        EXPECT_EQ(roads.first().where, TOrderRoad::inListWhere());
    }
    // Maybe the record's "4": no road of its own.
    EXPECT_EQ(roadsOf(dir.path(), QStringLiteral("4")).size(), 1);
    EXPECT_TRUE(roadsOf(dir.path(), QStringLiteral("4")).first().bankMayHave());

    // The marks file lost: the marks are the road's.
    ASSERT_TRUE(QFile::remove(file.marksPath()));
    TOfflineList loaded = file.load().list;
    EXPECT_EQ(loaded.markOf(0), (THandOverMark{waiting.name(), 0}));
    EXPECT_EQ(loaded.markOf(1), (THandOverMark{TOrderRoad::inListWhere(), int(roadsOf(dir.path(), QStringLiteral("2")).first().order)}));
    EXPECT_EQ(loaded.markOf(2), (THandOverMark{TOrderRoad::inListWhere(), int(roadsOf(dir.path(), QStringLiteral("3")).first().order)}));
    EXPECT_FALSE(loaded.isMarked(3));
    const TListHandOver state = checkHandOver(file, loaded);
    EXPECT_EQ(state.handed, QList<int>{0});
    EXPECT_EQ(state.waiting, QList<int>({1, 2}));
    ASSERT_EQ(state.unsure.size(), 1);
    EXPECT_EQ(state.unsure.first().index, 3);

    TOfflineFileSendStore store(file, THandOverRecord::begin(dir.path(), kRoadSendMoment));
    ASSERT_NO_FATAL_FAILURE(sendsteps::handOver(store, 2));
    EXPECT_EQ(store.leftOut().size(), 1);
    for (const char* typed : {"2", "3"}) {
        SCOPED_TRACE(typed);
        const QList<orderroadformat::OrderState> roads = roadsOf(dir.path(), QString::fromLatin1(typed));
        ASSERT_EQ(roads.size(), 1);
        EXPECT_EQ(roads.first().step, Step::Taken);
    }
    // "4" still waits, asked about; every record and the list keep the rest.
    EXPECT_EQ(symbolsOf(file.load().list), QStringList{"4"});
    EXPECT_EQ(symbolsOf(loadListFile(waiting.filePath()).list), QStringList({"1", "4"}));
}

// An order typed into the list names every marked entry's order on the
// road as a layout made from the whole reading of the road does: entries
// of a record (one the bank may have, one whose mark was lost), orders
// typed before, orders the bank took and one still asked about. The add
// reads only where the orders stand, not their contents.
TEST(ListOnRoad, AnOrderTypedWritesTheLayoutTheWholeRoadGives)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    THandOverRecord waiting;
    ASSERT_NO_FATAL_FAILURE(listOfARecordAndTwoTyped(file, &waiting));
    ASSERT_TRUE(TOrderRoad(dir.path()).load().ok());

    for (const char* symbol : {"5", "6"}) {
        SCOPED_TRACE(symbol);
        const TPlatbaData typed = offlineListOf({QString::fromLatin1(symbol)}).at(0);
        const QStringList expected = layoutOfAnAdd(file, typed);
        ASSERT_TRUE(addListedOrder(file, typed));
        EXPECT_EQ(lastLayoutOnRoad(dir.path()), expected);
    }
    TOfflineFileSendStore store(file, THandOverRecord::begin(dir.path(), kRoadSendMoment));
    ASSERT_NO_FATAL_FAILURE(sendsteps::handOver(store, 2));
    const TPlatbaData typed = offlineListOf({QStringLiteral("7")}).at(0);
    const QStringList expected = layoutOfAnAdd(file, typed);
    ASSERT_TRUE(addListedOrder(file, typed));
    EXPECT_EQ(lastLayoutOnRoad(dir.path()), expected);
    EXPECT_EQ(symbolsOf(file.load().list).last(), QStringLiteral("7"));
}

// Orders typed one after another into the list the road wrote last, and
// after what changed the list's marks or the road since without a new
// list (a mark written for a send, a step that names a record, as a run
// killed half way through a send leaves them) or the list itself (written
// by another hand): each add writes the layout the whole reading of the
// road gives, its entries naming the orders their marks name now.
TEST(ListOnRoad, OrdersTypedOneAfterAnotherWriteTheLayoutTheWholeRoadGivesWhateverChangedSince)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    THandOverRecord waiting;
    ASSERT_NO_FATAL_FAILURE(listOfARecordAndTwoTyped(file, &waiting));
    ASSERT_TRUE(TOrderRoad(dir.path()).load().ok());
    int symbol = 10;
    const auto typeSome = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const TPlatbaData typed = offlineListOf({QString::number(symbol++)}).at(0);
            SCOPED_TRACE(typed.VS.toStdString());
            const QStringList expected = layoutOfAnAdd(file, typed);
            ASSERT_TRUE(addListedOrder(file, typed));
            EXPECT_EQ(lastLayoutOnRoad(dir.path()), expected);
        }
    };
    ASSERT_NO_FATAL_FAILURE(typeSome(3));

    // The mark of the order "10" rewritten as the record's third order.
    TOfflineList marked = file.load().list;
    const int tenth = int(symbolsOf(marked).indexOf(QStringLiteral("10")));
    ASSERT_GE(tenth, 0);
    marked.mark(tenth, {waiting.name(), 2});
    ASSERT_TRUE(file.saveMarks(marked));
    ASSERT_NO_FATAL_FAILURE(typeSome(2));

    // The order "11" on its way into the record, the list not rewritten.
    const QList<orderroadformat::OrderState> eleventh = roadsOf(dir.path(), QStringLiteral("11"));
    ASSERT_EQ(eleventh.size(), 1);
    orderroadformat::Frame sending;
    sending.step = Step::Sending;
    sending.order = eleventh.first().order;
    sending.where = waiting.name();
    sending.place = 3;
    ASSERT_TRUE(TOrderRoad(dir.path()).append(sending));
    ASSERT_NO_FATAL_FAILURE(typeSome(2));

    // The list written anew without its marks.
    ASSERT_TRUE(saveListFile(file.filePath(), file.load().list));
    ASSERT_NO_FATAL_FAILURE(typeSome(2));
    EXPECT_EQ(symbolsOf(file.load().list).mid(4),
              QStringList({"10", "11", "12", "13", "14", "15", "16", "17", "18"}));
}

// A folder of the older layout whose marks file is gone (deleted, or a
// disk restored from a backup): a list entry equal to an order of a kept
// record, one the bank carried out ("Vykonane_…") or may have
// ("Odovzdane_…"), is asked about before anything is sent, never taken for
// a new order; the other entry waits to be sent. Before, both went as new
// orders and the bank carried them out again.
TEST(ListOnRoad, AnEntryEqualToAnOrderOfAKeptRecordIsAskedAboutWithoutTheMarksFile)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    const THandOverRecord waiting = THandOverRecord::begin(dir.path(), fixtures::kHandOverMoment);
    ASSERT_TRUE(waiting.keep(offlineListOf({"5"})));
    const THandOverRecord sent = THandOverRecord::begin(dir.path(), kRoadSendMoment);
    ASSERT_TRUE(sent.keep(offlineListOf({"6"})));
    const THandOverRecord carried = sent.withState(THandOverRecord::State::Done);
    ASSERT_EQ(carried.state(), THandOverRecord::State::Done);
    ASSERT_TRUE(file.save(offlineListOf({"5", "6", "7"})));
    QFile::remove(file.marksPath());

    // The first opening takes the folder over.
    ASSERT_TRUE(TOrderRoad(dir.path()).load().ok());
    TOfflineList loaded = file.load().list;
    const TListHandOver state = checkHandOver(file, loaded);
    EXPECT_EQ(state.waiting, QList<int>{2});
    QList<int> asked;
    for (const TUnsureOrder& unsure : state.unsure)
        asked << unsure.index;
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, QList<int>({0, 1}));
    EXPECT_TRUE(state.handed.isEmpty());
    const killedwrites::Places places = killedwrites::placesOf(dir.path());
    EXPECT_EQ(places.toSend, QStringList{"7"});
}

// An order typed into a list its file cannot take (made read-only), while
// the disk fills at every size of the record: told as not added, and never
// added at the next opening. Before, the step that takes the add back could
// not be written either, and the next opening put the order into the list.
TEST(ListOnRoad, AnOrderTheListCouldNotTakeIsNeverAddedLaterWhateverTheDiskHolds)
{
    const TPlatbaData typed = offlineListOf({"88"}).at(0);
    // The database grows and journals by pages.
    for (qint64 room = 0; room < 5 * 4096 + 1400; room += room < 1400 ? 8 : 509) {
        SCOPED_TRACE(room);
        QTemporaryDir dir;
        const TOffLineFile file(dir.path());
        ASSERT_TRUE(file.save(offlineListOf({"1"})));
        ASSERT_TRUE(TOrderRoad(dir.path()).load().ok());
        const qint64 size = QFileInfo(TOrderRoad(dir.path()).filePath()).size();
        ASSERT_TRUE(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner));
        TListResult added;
        {
            fixtures::FileSizeLimit limit{rlim_t(size + room)};
            ASSERT_TRUE(limit.ok());
            added = addListedOrder(file, typed);
        }
        EXPECT_FALSE(added.ok);
        ASSERT_TRUE(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QString problem;
        EXPECT_EQ(finishReturnsLeftHalfWay(file, &problem), 0) << problem.toStdString();
        EXPECT_EQ(symbolsOf(file.load().list), QStringList{"1"});
    }
}

// A list of the older version, by hand, with no marks file and no road:
// taken over as it is (not rewritten), its orders' marks read from the
// road; an edit goes along the order's road and writes the current version.
TEST(ListOnRoad, AListOfTheOlderVersionIsTakenOverAsItIs)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    const QByteArray older = olderVersionList({"11", "12"});
    {
        QFile out(file.filePath());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(older), older.size());
    }
    ASSERT_EQ(symbolsOf(file.load().list), QStringList({"11", "12"}));
    ASSERT_TRUE(TOrderRoad(dir.path()).load().ok());
    QFile in(file.filePath());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), older);
    TOfflineList list = file.load().list;
    const TListHandOver state = checkHandOver(file, list);
    EXPECT_EQ(state.waiting, QList<int>({0, 1}));

    TPlatbaData changed = list.at(1);
    changed.Suma = 7.5f;
    ASSERT_TRUE(editListedOrder(file, 1, changed));
    const QList<orderroadformat::OrderState> roads = roadsOf(dir.path(), QStringLiteral("12"));
    ASSERT_EQ(roads.size(), 1);
    EXPECT_EQ(roads.first().step, Step::Edited);
    EXPECT_EQ(roads.first().content->Suma, 7.5f);
    EXPECT_EQ(file.load().list.at(1).Suma, 7.5f);
}

// The list deleted as a whole, or replaced by an import: its orders are
// removed on their roads; the imported ones begin theirs in the list, and
// their marks name them.
TEST(ListOnRoad, AListDeletedOrReplacedWholeLeavesNoOrderWaitingOnTheRoad)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    ASSERT_TRUE(file.save(offlineListOf({"1", "2"})));
    // An old generation that cannot be replaced: the list stays as it was,
    // its orders waiting in it on their roads.
    ASSERT_TRUE(saveListFile(file.oldFilePath(), offlineListOf({"9"})));
    ASSERT_TRUE(QFile::setPermissions(file.oldFilePath(), QFileDevice::ReadOwner));
    EXPECT_FALSE(removeWholeList(file));
    TOfflineList kept = file.load().list;
    EXPECT_EQ(checkHandOver(file, kept).waiting, QList<int>({0, 1}));
    ASSERT_TRUE(QFile::setPermissions(file.oldFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(removeWholeList(file));
    EXPECT_FALSE(QFile::exists(file.filePath()));
    EXPECT_EQ(symbolsOf(loadListFile(file.oldFilePath()).list), QStringList({"1", "2"}));
    for (const char* vs : {"1", "2"})
        EXPECT_EQ(roadsOf(dir.path(), QString::fromLatin1(vs)).value(0).step, Step::Removed) << vs;

    ASSERT_TRUE(addListedOrder(file, offlineListOf({"3"}).at(0)));
    const QString backup = QDir(dir.path()).filePath(QStringLiteral("zaloha.bnk"));
    ASSERT_TRUE(saveListFile(backup, offlineListOf({"5", "6"})));
    ASSERT_TRUE(importOfflineList(file, backup));
    EXPECT_EQ(roadsOf(dir.path(), QStringLiteral("3")).value(0).step, Step::Removed);
    TOfflineList list = file.load().list;
    EXPECT_EQ(symbolsOf(list), QStringList({"5", "6"}));
    EXPECT_EQ(checkHandOver(file, list).waiting, QList<int>({0, 1}));
    for (const char* vs : {"5", "6"}) {
        const QList<orderroadformat::OrderState> roads = roadsOf(dir.path(), QString::fromLatin1(vs));
        ASSERT_EQ(roads.size(), 1) << vs;
        EXPECT_EQ(roads.first().step, Step::Listed);
    }
}

// The page shows what the road says: with the marks file gone, the order
// the bank has that stands in the list is still drawn apart and left out of
// the total, the others counted; an order that may be the bank's (equal to
// one whose mark was lost) is drawn apart and not counted either, since
// Enter sends nothing of it.
TEST(ListOnRoad, ThePagesRowsAndTotalAreTheRoads)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    ASSERT_NO_FATAL_FAILURE(refundsWithTheFirstStanding(dir.path()));
    const TOfflineList list = refunds();
    TOfflineListView view = offlineListView(file);
    EXPECT_EQ(symbolsOf(view.list), QStringList({"1001", "2002", "3003"}));
    EXPECT_EQ(view.grey, QList<int>{0});
    EXPECT_EQ(view.state.handed, QList<int>{0});
    EXPECT_EQ(symbolsOf(view.toSend), QStringList({"2002", "3003"}));

    // The same orders written anew by another hand: the marks no longer
    // hold, and they were written for these very bytes, so the road does
    // not vouch for that file: the bank's order cannot be told from an
    // equal one; drawn apart, not counted.
    ASSERT_TRUE(saveListFile(file.filePath(), list));
    view = offlineListView(file);
    EXPECT_EQ(view.grey, QList<int>{0});
    EXPECT_EQ(view.state.unsure.size(), 1);
    EXPECT_EQ(symbolsOf(view.toSend), QStringList({"2002", "3003"}));

    // The marks file lost: the road's own version of the list names it.
    ASSERT_TRUE(QFile::remove(file.marksPath()));
    view = offlineListView(file);
    EXPECT_EQ(view.state.handed, QList<int>{0});
    EXPECT_TRUE(view.state.unsure.isEmpty());
    EXPECT_EQ(symbolsOf(view.toSend), QStringList({"2002", "3003"}));
}

namespace {

// The stand-in bank for the kill tests: every question answered yes (so an
// order asked about would go, and the bank's log would show it twice), each
// notice kept.
class ListOnRoadBank : public fixtures::WithMassPayments<fixtures::StandInBankTest> {
protected:
    // The next opening of the banking window on `folder`, and the list sent,
    // confirmed and certified: what the bank carries out. Every order the
    // page offers to send waits on its own road before anything goes.
    void carryOutTheList(const QString& folder)
    {
        using bankfaults::Person;
        // What this opening shows and the bank carries out, apart from the
        // runs before.
        freshDialogs();
        batchesBefore = int(mass.certifiedBatches().size());
        Person person(setup, endpoint, folder);
        const TOfflineListView view = offlineListView(TOffLineFile(folder));
        EXPECT_EQ(view.state.waiting.size(), view.toSend.count()) << symbolsOf(view.toSend).join(',').toStdString();
        EXPECT_TRUE(view.state.unsure.isEmpty());
        person.logIn();
        if (!view.toSend.isEmpty()) {
            person.sendList();
            person.confirmBatch();
            person.certifyBatch();
        }
        person.logOut();
    }

    // Every question answered yes, each notice kept, none of the runs before.
    void freshDialogs()
    {
        std::destroy_at(&dialogs);
        new (&dialogs) mesgo::ScriptedDialogs;
        dialogs.answerBy([](const mesgo::ShownDialog& d) { return d.kind == mesgo::kNotice ? mesgo::kOk : mesgo::kYes; });
    }

    // How many times the stand-in bank carried out the order with that
    // symbol and amount ("1.00").
    int carriedOut(const QString& vs, const QString& amount) const
    {
        int n = 0;
        for (const QList<TStandInOrder>& batch : mass.certifiedBatches().mid(batchesBefore))
            for (const TStandInOrder& order : batch)
                n += order.vs == vs && order.amount == amount ? 1 : 0;
        return n;
    }

    // Whether the person was told of the order (its symbol, 1 EUR) as one
    // the bank may have, with the file that keeps it.
    bool namedToThePerson(const QString& folder, const QString& vs) const
    {
        for (const orderroadformat::OrderState& order : TOrderRoad(folder).load().orders) {
            if (!order.content || order.content->VS != vs || order.content->Suma != 1.0f || !order.bankMayHave())
                continue;
            const THandOverRecord record = THandOverRecord::find(folder, order.where);
            if (record.isNull() || !symbolsOf(loadListFile(record.filePath()).list).contains(vs))
                continue;
            for (const mesgo::ShownDialog& d : dialogs.shown())
                if (d.text.contains(QDir::toNativeSeparators(record.filePath())))
                    return true;
        }
        return false;
    }

    // Each order (symbol, amount) in exactly one place: carried out once,
    // or named to the person; and on one road only, never sent under a new
    // identity.
    void expectEachInOnePlace(const QString& folder, const QList<std::pair<QString, QString>>& orders,
                              const QList<std::pair<QString, QString>>& mayBeGone = {})
    {
        for (const auto& [vs, amount] : orders + mayBeGone) {
            SCOPED_TRACE((vs + QLatin1Char('=') + amount).toStdString());
            const int done = carriedOut(vs, amount);
            const bool named = amount == QStringLiteral("1.00") && namedToThePerson(folder, vs);
            EXPECT_LE(done + (named ? 1 : 0), 1);
            if (!mayBeGone.contains(std::make_pair(vs, amount))) {
                EXPECT_EQ(done + (named ? 1 : 0), 1);
            }
            int roads = 0;
            for (const orderroadformat::OrderState& order : TOrderRoad(folder).load().orders)
                roads += order.content && order.content->VS == vs
                              && QString::number(double(order.content->Suma), 'f', 2) == amount
                          ? 1
                          : 0;
            EXPECT_LE(roads, 1);
        }
        EXPECT_TRUE(TOffLineFile(folder).load().list.isEmpty());
    }

    TProgSetup setup;
    mesgo::ScriptedDialogs dialogs;
    int batchesBefore = 0;
};

// The list "1" "2" "3"; "1" and "2" went into a batch the stand-in never
// saw (lost with the logout), "2" still standing in the list, marked.
THandOverRecord sentTwoOneStanding(const QString& folder, bool standing)
{
    const TOffLineFile file(folder);
    const QDateTime moment = kRoadSendMoment.addSecs(-3600);
    if (standing)
        return sendsteps::handOverOneStanding(file, offlineListOf({"1", "2", "3"}), moment, 1);
    return sendsteps::handedOver(file, offlineListOf({"1", "2", "3"}), moment, 2);
}

} // namespace

namespace {

// The entry of the list holding the order `vs`, or -1.
int entryOfSymbol(const TOfflineList& list, const QString& vs)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.at(i).VS == vs)
            return i;
    return -1;
}

} // namespace

// An edit, a removal, the removal of the bank's order standing in the list
// and "Vymazať zoznam", told as not done (the list file, or the old
// generation it would replace, read-only) while the disk fills at every
// size of the record: the next opening finishes none of them and tells
// none as done, and "2" stays in the list as it was, on its road. Before,
// the step that takes the change back could not be written either: the
// next opening said "Vymazanie príkazu … program dokončil", and the list
// kept orders its road called removed.
TEST(ListOnRoad, AChangeToldAsNotWrittenIsNeverCarriedOutLaterWhateverTheDiskHolds)
{
    enum class Change { Edit, Remove, RemoveTheBanks, RemoveAll };
    for (const Change change : {Change::Edit, Change::Remove, Change::RemoveTheBanks, Change::RemoveAll}) {
        // The database grows and journals by pages.
        for (qint64 room = 0; room < 5 * 4096 + 2400; room += room < 2400 ? 16 : 509) {
            SCOPED_TRACE(int(change));
            SCOPED_TRACE(room);
            QTemporaryDir dir;
            const TOffLineFile file(dir.path());
            if (change == Change::RemoveTheBanks)
                sentTwoOneStanding(dir.path(), true);
            else
                ASSERT_TRUE(file.save(offlineListOf({"1", "2", "3"})));
            ASSERT_TRUE(TOrderRoad(dir.path()).load().ok());
            const TOfflineList before = file.load().list;
            const int two = entryOfSymbol(before, QStringLiteral("2"));
            ASSERT_GE(two, 0);
            TPlatbaData changed = before.at(two);
            changed.Suma = 99.99f;
            const qint64 size = QFileInfo(TOrderRoad(dir.path()).filePath()).size();
            ASSERT_TRUE(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner));
            ASSERT_TRUE(saveListFile(file.oldFilePath(), offlineListOf({"9"})));
            ASSERT_TRUE(QFile::setPermissions(file.oldFilePath(), QFileDevice::ReadOwner));
            TListResult done;
            {
                fixtures::FileSizeLimit limit{rlim_t(size + room)};
                ASSERT_TRUE(limit.ok());
                done = change == Change::Edit     ? editListedOrder(file, two, changed)
                     : change == Change::RemoveAll ? removeWholeList(file)
                                                   : removeListedOrder(file, two);
            }
            EXPECT_FALSE(done.ok);
            ASSERT_TRUE(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            EXPECT_EQ(finishListEditLeftHalfWay(file), QString());
            const TOfflineList after = file.load().list;
            EXPECT_EQ(symbolsOf(after), symbolsOf(before));
            EXPECT_EQ(after.at(two).Suma, before.at(two).Suma);
            TOfflineList checked = after;
            const std::optional<orderroadformat::OrderState> road = checkHandOver(file, checked).roadOf(two);
            ASSERT_TRUE(road && road->content);
            EXPECT_FALSE(road->isDone());
            EXPECT_FALSE(road->outOfList);
            EXPECT_EQ(road->content->Suma, before.at(two).Suma);
        }
    }
}

// The page, opened on a folder whose marks file is gone: the bank's order
// standing in the list (the person was told of it) is drawn apart by its
// road and left out of the total.
TEST_F(ListOnRoadBank, ThePageShowsTheBanksOrderApartWithoutItsMarksFile)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    THandOverRecord record;
    ASSERT_NO_FATAL_FAILURE(record = refundsWithTheFirstStanding(dir.path()));
    ASSERT_TRUE(TOrderRoad(dir.path()).keptIn(record.name()));
    record.told();
    ASSERT_TRUE(QFile::remove(file.marksPath()));

    bankfaults::Person person(setup, endpoint, dir.path());
    bankfaults::menu(*person.window, "menuOffline", 0);
    TFrOfflineZoz& page = *person.window->offlinePage();
    EXPECT_EQ(page.grid()->rowCount(), 4);
    EXPECT_TRUE(page.isMarkedRow(0));
    EXPECT_FALSE(page.isMarkedRow(1));
    EXPECT_FALSE(page.isMarkedRow(2));
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("LSpolu"))->text(), QLocale().toString(47.35, 'f', 2) + " EUR");
}

// A record of the orders' roads damaged inside is named at the opening of
// the banking window, with its path and what is damaged, before anything
// is typed or sent; before, only the send named it. That the orders sent
// on their own cannot be known then is said too.
TEST_F(ListOnRoadBank, ADamagedRecordOfTheRoadsIsNamedAtTheOpening)
{
    QTemporaryDir dir;
    ASSERT_TRUE(TOffLineFile(dir.path()).save(offlineListOf({"1"})));
    const TOrderRoad road(dir.path());
    QFile record(road.recordPath());
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    ASSERT_EQ(record.write(roadrecord::header() + QByteArray("\xff\xff\xff\x7f", 4) + QByteArray(8, '\0')),
              roadrecord::kHeaderBytes + 12);
    record.close();
    ASSERT_FALSE(road.load().ok());

    freshDialogs();
    bankfaults::Person person(setup, endpoint, dir.path());
    int named = 0;
    for (const mesgo::ShownDialog& d : dialogs.shown())
        named += d.text.contains(QDir::toNativeSeparators(road.recordPath())) && d.text.contains(QStringLiteral("poškodený"))
            ? 1
            : 0;
    EXPECT_EQ(named, 1);
    // Nor are orders sent on their own shown as none: that they cannot be
    // known is said once, after the record was named.
    int unknown = 0;
    for (const mesgo::ShownDialog& d : dialogs.shown())
        unknown += d.text.contains(QStringLiteral("„Zadať platbu“")) && d.text.contains(QStringLiteral("nedá zistiť"))
            ? 1
            : 0;
    EXPECT_EQ(unknown, 1);
}

// "Áno, vrátiť" at the logout, killed at every write: the next opening
// finishes the return or tells the batch; the orders put back go to the
// stand-in bank along the roads they came back on.
TEST_F(ListOnRoadBank, OrdersPutBackKilledAtEveryWriteAreCarriedOutOnceOrNamed)
{
    const int kills = killedwrites::killedAtEveryWrite(
        [](const QString& folder) { sentTwoOneStanding(folder, false); },
        [](const QString& folder) {
            const THandOverRecord record = THandOverRecord::all(folder).first();
            return returnHandedOverOrders(TOffLineFile(folder), record, loadListFile(record.filePath()).list).result.ok;
        },
        [this](const QString& folder, bool) {
            carryOutTheList(folder);
            expectEachInOnePlace(folder, {{"1", "1.00"}, {"2", "1.00"}, {"3", "1.00"}});
            // A record whose orders went back is named so, without its
            // mark, however late the run ended: never one "Import" offers
            // as waiting at the bank.
            for (const THandOverRecord& record : THandOverRecord::all(folder)) {
                SCOPED_TRACE(record.name().toStdString());
                if (recordStateOnRoad(TOffLineFile(folder), record.name()) != THandOverRecord::State::Returned)
                    continue;
                EXPECT_EQ(record.state(), THandOverRecord::State::Returned);
                EXPECT_FALSE(QFileInfo::exists(record.markPath()));
            }
        });
    EXPECT_GE(kills, 4);
}

// "Pridať do OFFLINE", killed at every write: the typed order is carried
// out once, or (killed before the road said it was on its way into the
// list, so the person was never told it was added) nowhere; never twice.
TEST_F(ListOnRoadBank, AnOrderTypedKilledAtEveryWriteIsCarriedOutAtMostOnceAndTheOthersOnce)
{
    TPlatbaData typed = offlineListOf({"7"}).at(0);
    const int kills = killedwrites::killedAtEveryWrite(
        [](const QString& folder) {
            ASSERT_TRUE(TOffLineFile(folder).save(offlineListOf({"1", "2"})));
            ASSERT_TRUE(TOrderRoad(folder).load().ok());
        },
        [&typed](const QString& folder) { return addListedOrder(TOffLineFile(folder), typed).ok; },
        [this](const QString& folder, bool killed) {
            carryOutTheList(folder);
            // An add finished by the opening is told as the add it was,
            // never as orders put back from a batch.
            for (const mesgo::ShownDialog& d : dialogs.shown())
                EXPECT_FALSE(d.text.contains(QStringLiteral("vracal"))) << d.text.toStdString();
            if (killed)
                expectEachInOnePlace(folder, {{"1", "1.00"}, {"2", "1.00"}}, {{"7", "1.00"}});
            else
                expectEachInOnePlace(folder, {{"1", "1.00"}, {"2", "1.00"}, {"7", "1.00"}});
        });
    EXPECT_GE(kills, 4);
}

// The changed copy of the bank's order ("Áno" to making it a new order),
// killed at every write: the bank's "1" and "2" are named with their record
// and never go again; "3" and the copy are carried out once (the copy at
// most once where the kill came before its road began).
TEST_F(ListOnRoadBank, TheChangedCopyKilledAtEveryWriteIsCarriedOutAtMostOnceAndTheBanksNever)
{
    TPlatbaData changed = offlineListOf({"2"}).at(0);
    changed.Suma = 99.99f;
    const int kills = killedwrites::killedAtEveryWrite(
        [](const QString& folder) { sentTwoOneStanding(folder, true); },
        [&changed](const QString& folder) { return addListedOrder(TOffLineFile(folder), changed).ok; },
        [this](const QString& folder, bool killed) {
            carryOutTheList(folder);
            EXPECT_EQ(carriedOut(QStringLiteral("2"), QStringLiteral("1.00")), 0);
            if (killed)
                expectEachInOnePlace(folder, {{"1", "1.00"}, {"2", "1.00"}, {"3", "1.00"}}, {{"2", "99.99"}});
            else
                expectEachInOnePlace(folder, {{"1", "1.00"}, {"2", "1.00"}, {"3", "1.00"}, {"2", "99.99"}});
        });
    EXPECT_GE(kills, 4);
}

namespace {

// The orders "1" "2" "3" of 1 EUR in the list, each on its road.
void threeListed(const QString& folder)
{
    ASSERT_TRUE(TOffLineFile(folder).save(offlineListOf({"1", "2", "3"})));
    ASSERT_TRUE(TOrderRoad(folder).load().ok());
}

// Whether the road says that the person's change of an order began.
bool roadSaysChanged(const QString& folder, Step step)
{
    for (const orderroadformat::Frame& frame : TOrderRoad(folder).load().frames)
        if (frame.step == step)
            return true;
    return false;
}

TPlatbaData twoChanged()
{
    TPlatbaData changed = offlineListOf({"2"}).at(0);
    changed.Suma = 99.99f;
    return changed;
}

class ListChangeBank : public ListOnRoadBank {
protected:
    // The opening of the banking window on `folder` and its offline page:
    // the page's rows and total are the list file's, and each order's road
    // has its content. The notices of the opening stay in `dialogs`.
    void expectThePageIsTheList(const QString& folder)
    {
        freshDialogs();
        bankfaults::Person person(setup, endpoint, folder);
        bankfaults::menu(*person.window, "menuOffline", 0);
        const TOfflineList list = TOffLineFile(folder).load().list;
        const TFrOfflineZoz& page = *person.window->offlinePage();
        EXPECT_EQ(page.grid()->rowCount(), list.count() + 1);
        double total = 0;
        for (int i = 0; i < list.count(); ++i)
            total += double(list.at(i).Suma);
        EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("LSpolu"))->text(), QLocale().toString(total, 'f', 2) + " EUR");
        const TOfflineListView view = offlineListView(TOffLineFile(folder));
        ASSERT_EQ(view.toSend.count(), list.count());
        TOfflineList checked = list;
        const TListHandOver state = checkHandOver(TOffLineFile(folder), checked);
        for (int i = 0; i < list.count(); ++i) {
            EXPECT_EQ(view.toSend.at(i), list.at(i));
            const std::optional<orderroadformat::OrderState> road = state.roadOf(i);
            ASSERT_TRUE(road && road->content) << i;
            EXPECT_EQ(*road->content, list.at(i));
            EXPECT_FALSE(road->isDone());
        }
    }

    bool toldOf(const QString& words) const
    {
        for (const mesgo::ShownDialog& d : dialogs.shown())
            if (d.text.contains(words))
                return true;
        return false;
    }
};

} // namespace

// "Použiť" on the listed order "2" changed to 99,99, killed at every write:
// the next opening finishes the change the road announced, tells it, and
// the page and the send go by the changed order; killed before the road
// said it, the order stays as it was. The bank carries out each once, "2"
// with the content the person last gave it, never both.
TEST_F(ListChangeBank, AnEditKilledAtEveryWriteIsFinishedAndCarriedOutOnceAsGiven)
{
    const int kills = killedwrites::killedAtEveryWrite(
        threeListed, [](const QString& folder) { return editListedOrder(TOffLineFile(folder), 1, twoChanged()).ok; },
        [this](const QString& folder, bool) {
            const bool began = roadSaysChanged(folder, Step::Edited);
            const bool written = symbolsOf(TOffLineFile(folder).load().list) == QStringList({"1", "2", "3"})
                && TOffLineFile(folder).load().list.at(1).Suma == 99.99f;
            ASSERT_NO_FATAL_FAILURE(expectThePageIsTheList(folder));
            EXPECT_EQ(TOffLineFile(folder).load().list.at(1).Suma, began ? 99.99f : 1.0f);
            // Told only where the list file did not hold it yet.
            EXPECT_EQ(toldOf(QStringLiteral("Úpravu príkazu")), began && !written);
            carryOutTheList(folder);
            EXPECT_EQ(carriedOut(QStringLiteral("2"), QStringLiteral("99.99")), began ? 1 : 0);
            expectEachInOnePlace(folder, {{"1", "1.00"}, {"3", "1.00"}}, {{"2", "1.00"}});
            EXPECT_EQ(carriedOut(QStringLiteral("2"), QStringLiteral("1.00")), began ? 0 : 1);
        });
    EXPECT_GE(kills, 3);
}

// "Vymazať platbu" on "2", killed at every write: once the road said it,
// the next opening finishes the removal and the bank never gets "2";
// killed before, "2" is sent with the others, once.
TEST_F(ListChangeBank, ARemovalKilledAtEveryWriteIsFinishedAndTheOrderNeverSent)
{
    const int kills = killedwrites::killedAtEveryWrite(
        threeListed, [](const QString& folder) { return removeListedOrder(TOffLineFile(folder), 1).ok; },
        [this](const QString& folder, bool) {
            const bool began = roadSaysChanged(folder, Step::Removed);
            ASSERT_NO_FATAL_FAILURE(expectThePageIsTheList(folder));
            EXPECT_EQ(symbolsOf(TOffLineFile(folder).load().list),
                      began ? QStringList({"1", "3"}) : QStringList({"1", "2", "3"}));
            carryOutTheList(folder);
            EXPECT_EQ(carriedOut(QStringLiteral("2"), QStringLiteral("1.00")), began ? 0 : 1);
            expectEachInOnePlace(folder, {{"1", "1.00"}, {"3", "1.00"}}, {{"2", "1.00"}});
        });
    EXPECT_GE(kills, 3);
}

// The list file could not be written (made read-only): the person is told
// the order was not changed or deleted, and the road says so too; the next
// opening changes nothing and tells nothing, and the order goes as it was.
TEST_F(ListChangeBank, AChangeTheListCouldNotTakeIsUndoneOnTheRoad)
{
    for (const bool edit : {true, false}) {
        SCOPED_TRACE(edit);
        QTemporaryDir dir;
        ASSERT_NO_FATAL_FAILURE(threeListed(dir.path()));
        const TOffLineFile file(dir.path());
        ASSERT_TRUE(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner));
        EXPECT_FALSE(edit ? editListedOrder(file, 1, twoChanged()) : removeListedOrder(file, 1));
        ASSERT_TRUE(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_EQ(finishListEditLeftHalfWay(file), QString());
        ASSERT_NO_FATAL_FAILURE(expectThePageIsTheList(dir.path()));
        EXPECT_TRUE(dialogs.shown().empty());
        carryOutTheList(dir.path());
        expectEachInOnePlace(dir.path(), {{"1", "1.00"}, {"2", "1.00"}, {"3", "1.00"}});
    }
}

// The road announced an edit and the list file is the version before it,
// but the change cannot be made again to the bytes announced (its step
// names content the announced list does not hold): the opening brings the
// road back to the list, tells the person once which change was not kept
// and where the order is, and the order goes as the list holds it.
TEST_F(ListChangeBank, AnEditThatCannotBeFinishedIsToldOnceAndTheListGoesAsItIs)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(threeListed(dir.path()));
    const TOffLineFile file(dir.path());
    const TOrderRoad road(dir.path());
    const TRoadLoad known = road.load();
    TOfflineList announced = file.load().list;
    ASSERT_TRUE(announced.replace(1, twoChanged()));
    TOfflineList list = file.load().list;
    const std::optional<orderroadformat::OrderState> two = checkHandOver(file, list).roadOf(1);
    ASSERT_TRUE(two);
    orderroadformat::Frame edited;
    edited.step = Step::Edited;
    edited.order = two->order;
    edited.content = twoChanged();
    edited.content->Poznamka = QStringLiteral("iná");
    ASSERT_TRUE(road.append(QList{edited} + TOrderRoad::listLayout(announced, known, {edited})));

    const QString told = finishListEditLeftHalfWay(file);
    EXPECT_TRUE(told.contains(QStringLiteral("sa neuložila"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(file.filePath()))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("VS 2"))) << told.toStdString();
    EXPECT_EQ(finishListEditLeftHalfWay(file), QString());
    ASSERT_NO_FATAL_FAILURE(expectThePageIsTheList(dir.path()));
    EXPECT_TRUE(dialogs.shown().empty());
    carryOutTheList(dir.path());
    expectEachInOnePlace(dir.path(), {{"1", "1.00"}, {"2", "1.00"}, {"3", "1.00"}});
}

// The send of the first order killed at every write before its request
// leaves (its mark, its record, its step on the road): the next opening and
// send carry out each order once, or name the one the road says the bank
// may have, and no order has a second road beside the one it waited on.
TEST_F(ListChangeBank, ASendKilledBeforeItsRequestLeavesNoOrderOnTwoRoads)
{
    const int kills = killedwrites::killedAtEveryWrite(
        threeListed,
        [](const QString& folder) {
            TOfflineFileSendStore store(TOffLineFile(folder),
                                        THandOverRecord::begin(folder, kRoadSendMoment.addSecs(-3600)));
            QString message;
            return store.open(&message) && store.recordFirst(&message);
        },
        [this](const QString& folder, bool) {
            carryOutTheList(folder);
            expectEachInOnePlace(folder, {{"1", "1.00"}, {"2", "1.00"}, {"3", "1.00"}});
        });
    EXPECT_GE(kills, 3);
}

} // namespace vortel
