// The orders' roads in the orders' database: what is appended reads back;
// steps taken back leave the road and its list versions as before; a step
// the disk refuses at any size is kept whole or not at all. The record an
// earlier version kept is taken over once, up to its last whole step (a
// frame a killed run tore at any byte counts for nothing); damage inside
// it, a file of another kind, one too large or no regular file are refused
// with the path and never written over.
#include "vortel/orderroad.h"
#include "vortel/orderstore.h"
#include "vortel/roadtakeover.h"

#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/fixtures/offlineorders.h"
#include "testsupport/qstringprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

namespace vortel::orderroadformat {

namespace {

TPlatbaData orderOfSymbol(const QString& vs) { return fixtures::offlineListOf({vs}).at(0); }

Frame step(Step s, quint64 id, std::optional<TPlatbaData> content = std::nullopt, quint32 batch = 0,
           const QString& where = {})
{
    Frame f;
    f.step = s;
    f.order = id;
    f.batch = batch;
    f.where = where;
    f.content = std::move(content);
    return f;
}

// The steps of a list version written whole: the order at each place,
// each entry marked as in the list (its identity the mark's place).
QList<Frame> wholeListVersion(const QString& hash, const QList<quint64>& orders)
{
    Frame version = step(Step::ListLayout, 0);
    version.where = hash;
    version.place = quint32(orders.size());
    QList<Frame> frames{version};
    for (int i = 0; i < orders.size(); ++i) {
        Frame entry = step(Step::ListEntry, orders.at(i));
        entry.place = quint32(i);
        entry.where = TOrderRoad::inListWhere();
        entry.batch = quint32(orders.at(i));
        frames << entry;
    }
    return frames;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bytes of a record an earlier version kept, holding `frames`.
QByteArray recordOf(const QList<Frame>& frames)
{
    QByteArray bytes = roadrecord::header();
    for (const Frame& frame : frames)
        bytes += roadrecord::frameBytes(frame);
    return bytes;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(OrderRoad, StepsReadBackAndEachOrderEndsAtItsLastStep)
{
    QTemporaryDir dir;
    const TOrderRoad road(dir.path());
    // A folder with nothing to take over gets an empty road at once.
    EXPECT_EQ(road.load().state, TRoadLoad::State::Read);
    EXPECT_TRUE(road.load().frames.isEmpty());
    EXPECT_EQ(road.load().nextOrder(), 1u);
    // Two equal orders are two roads.
    ASSERT_TRUE(road.append({step(Step::Listed, 1, orderOfSymbol("1001")), step(Step::Listed, 2, orderOfSymbol("1001"))}));
    ASSERT_TRUE(road.append(step(Step::Sending, 1, std::nullopt, 0, QStringLiteral("Odovzdane_banke_1.bnk"))));
    ASSERT_TRUE(road.append(step(Step::Taken, 1, std::nullopt, 7)));
    ASSERT_TRUE(road.append(step(Step::Edited, 2, orderOfSymbol("2002"))));

    const TRoadLoad load = road.load();
    ASSERT_EQ(load.state, TRoadLoad::State::Read);
    ASSERT_EQ(load.frames.size(), 5);
    EXPECT_EQ(load.nextOrder(), 3u);
    ASSERT_EQ(load.orders.size(), 2);
    const OrderState first = load.orders.value(1);
    EXPECT_EQ(first.step, Step::Taken);
    EXPECT_EQ(first.batch, 7u);
    EXPECT_EQ(first.where, QStringLiteral("Odovzdane_banke_1.bnk"));
    ASSERT_TRUE(first.content);
    EXPECT_EQ(first.content->VS, QStringLiteral("1001"));
    EXPECT_TRUE(first.bankMayHave());
    const OrderState second = load.orders.value(2);
    EXPECT_EQ(second.step, Step::Edited);
    EXPECT_EQ(second.content->VS, QStringLiteral("2002"));
    EXPECT_FALSE(second.bankMayHave());
    // Owner-only: the database holds the association's orders.
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(road.filePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Each step is stored as its number: a record written by any earlier run
// reads as it was written, so a number once given is never given again, and
// one past the last is damage, never an order's step.
TEST(OrderRoad, EachStepKeepsItsStoredNumber)
{
    const std::pair<Step, int> numbers[] = {
        {Step::Listed, 1},      {Step::Sending, 2},   {Step::Taken, 3},        {Step::Refused, 4},
        {Step::Unknown, 5},     {Step::Confirmed, 6}, {Step::Done, 7},         {Step::Returned, 8},
        {Step::Edited, 9},      {Step::Removed, 10},  {Step::Kept, 11},        {Step::OutOfList, 12},
        {Step::Reserve, 13},    {Step::ListVersion, 14}, {Step::ListLayout, 15}, {Step::ListEntry, 16},
        {Step::OldGeneration, 17}, {Step::Dropped, 18},
    };
    for (const auto& [kind, number] : numbers) {
        SCOPED_TRACE(number);
        // The payload's first byte, after the frame's length.
        const QByteArray frame =
            roadrecord::frameBytes(step(kind, 1), kind == Step::Reserve ? roadrecord::kReserveBytes : 0);
        ASSERT_GT(frame.size(), 4);
        EXPECT_EQ(int(quint8(frame.at(4))), number);
        const roadrecord::ReadResult back = roadrecord::read(roadrecord::header() + frame);
        ASSERT_TRUE(back.ok()) << back.reason.toStdString();
        ASSERT_EQ(back.frames.size(), 1);
        EXPECT_EQ(back.frames.first().step, kind);
    }
    QByteArray past = roadrecord::frameBytes(step(Step::Dropped, 1));
    past[4] = char(19);
    // Its checksum made whole again: only the step is wrong.
    const quint32 crc = roadrecord::crc32(past.left(past.size() - 4));
    for (int i = 0; i < 4; ++i)
        past[past.size() - 4 + i] = char((crc >> (8 * i)) & 0xff);
    EXPECT_EQ(roadrecord::read(roadrecord::header() + past).state, roadrecord::ReadResult::State::Damaged);
}

TEST(OrderRoad, ARecordTornAtAnyByteIsTakenOverUpToItsLastWholeStep)
{
    const QByteArray whole = recordOf({step(Step::Listed, 1, orderOfSymbol("1001"))});
    const QByteArray torn =
        roadrecord::frameBytes(step(Step::Sending, 1, std::nullopt, 0, QStringLiteral("x.bnk")));
    // The last frame whole in length, its blocks not written.
    QByteArray zeroed = torn;
    zeroed.replace(6, zeroed.size() - 6, QByteArray(zeroed.size() - 6, '\0'));
    QList<QByteArray> tails{zeroed};
    for (qsizetype cut = 1; cut < torn.size(); cut += 3)
        tails << torn.left(cut);
    for (const QByteArray& tail : tails) {
        SCOPED_TRACE(tail.size());
        QTemporaryDir dir;
        const TOrderRoad road(dir.path());
        writeBytes(road.recordPath(), whole + tail);
        TRoadLoad load = road.load();
        ASSERT_EQ(load.state, TRoadLoad::State::Read) << load.message.toStdString();
        ASSERT_EQ(load.frames.size(), 1);
        EXPECT_EQ(load.orders.value(1).step, Step::Listed);
        // Taken over once: out of the way, the database's road goes on.
        EXPECT_FALSE(QFileInfo::exists(road.recordPath()));
        EXPECT_EQ(bytesOf(QDir(dir.path()).filePath(TOrderRoad::recordTakenOverName())), whole + tail);
        ASSERT_TRUE(road.append(step(Step::Refused, 1)));
        load = road.load();
        ASSERT_EQ(load.frames.size(), 2);
        EXPECT_EQ(load.orders.value(1).step, Step::Refused);
    }
}

TEST(OrderRoad, ADamagedRecordIsRefusedAndNeverWrittenOver)
{
    const QByteArray good = recordOf({step(Step::Listed, 1, orderOfSymbol("1001")), step(Step::Sending, 1)});
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray flipped = good;
    flipped[roadrecord::kHeaderBytes + 20] = char(flipped[roadrecord::kHeaderBytes + 20] ^ 0x40);
    QByteArray longLength = good;
    longLength[roadrecord::kHeaderBytes + 3] = char(0x7F);
    QByteArray otherVersion = good;
    otherVersion[roadrecord::kMagic.size()] = 9;
    const Case cases[] = {
        {"a flipped byte in the first step", flipped},
        {"a length no step has", longLength},
        {"another version", otherVersion},
        {"another file", QByteArrayLiteral("not a record at all")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const TOrderRoad road(dir.path());
        writeBytes(road.recordPath(), c.bytes);
        const TRoadLoad load = road.load();
        EXPECT_EQ(load.state, TRoadLoad::State::Unreadable);
        EXPECT_TRUE(load.message.contains(QDir::toNativeSeparators(road.recordPath())));
        const TListResult appended = road.append(step(Step::Taken, 1));
        EXPECT_FALSE(appended.ok);
        EXPECT_EQ(appended.message, load.message);
        EXPECT_EQ(bytesOf(road.recordPath()), c.bytes);
        EXPECT_EQ(road.load().state, TRoadLoad::State::Unreadable);
    }
}

TEST(OrderRoad, NoRegularFileOrOneTooLargeIsRefused)
{
    QTemporaryDir dir;
    const TOrderRoad road(dir.path());
    ASSERT_EQ(::mkfifo(QFile::encodeName(road.recordPath()).constData(), 0600), 0);
    EXPECT_EQ(road.load().state, TRoadLoad::State::Unreadable);
    EXPECT_FALSE(road.append(step(Step::Listed, 1, orderOfSymbol("1001"))).ok);
    QFile::remove(road.recordPath());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), road.recordPath()));
    EXPECT_EQ(road.load().state, TRoadLoad::State::Unreadable);
    EXPECT_FALSE(road.append(step(Step::Listed, 1, orderOfSymbol("1001"))).ok);
    QFile::remove(road.recordPath());
    {
        QFile big(road.recordPath());
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(roadrecord::kMaxFileBytes + 1));
    }
    EXPECT_EQ(road.load().state, TRoadLoad::State::Unreadable);
    // The database itself no regular file.
    QTemporaryDir other;
    const TOrderRoad fifo(other.path());
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo.filePath()).constData(), 0600), 0);
    EXPECT_EQ(fifo.load().state, TRoadLoad::State::Unreadable);
    EXPECT_FALSE(fifo.append(step(Step::Listed, 1, orderOfSymbol("1001"))).ok);
}

// A step the disk refuses, at every room left, is kept whole or not at all,
// and told.
TEST(OrderRoad, AFullDiskAtEverySizeKeepsAStepWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const TOrderRoad road(dir.path());
    ASSERT_TRUE(road.append(step(Step::Listed, 1, orderOfSymbol("1001"))));
    const qint64 size = QFileInfo(road.filePath()).size();
    const Frame next = step(Step::Sending, 1, orderOfSymbol("1001"), 0, QString(1500, QLatin1Char('R')));
    int refused = 0;
    bool kept = false;
    for (qint64 room = 0; room <= size + 65536 && !kept; room += 512) {
        SCOPED_TRACE(room);
        TListResult appended;
        {
            fixtures::FileSizeLimit limit{rlim_t(room)};
            ASSERT_TRUE(limit.ok());
            appended = road.append(next);
        }
        const TRoadLoad load = road.load();
        ASSERT_TRUE(load.ok()) << load.message.toStdString();
        kept = appended.ok;
        if (!kept) {
            ++refused;
            EXPECT_FALSE(appended.message.isEmpty());
            EXPECT_EQ(load.frames.size(), 1);
            EXPECT_EQ(load.orders.value(1).step, Step::Listed);
        } else {
            EXPECT_EQ(load.frames.size(), 2);
            EXPECT_EQ(load.orders.value(1).step, Step::Sending);
        }
    }
    EXPECT_TRUE(kept);
    EXPECT_GT(refused, 0);
}

// Steps taken back leave the road as it was, the list versions they
// announced and the one they took an order out of included; steps
// written since cannot be.
TEST(OrderRoad, StepsTakenBackLeaveTheRoadAndItsListVersionsAsTheyWere)
{
    QTemporaryDir dir;
    const TOrderRoad road(dir.path());
    ASSERT_TRUE(road.append(QList{step(Step::Listed, 1, orderOfSymbol("1001")), step(Step::Listed, 2, orderOfSymbol("1002")),
                                  step(Step::Listed, 3, orderOfSymbol("1003"))}
                            + wholeListVersion(QStringLiteral("a"), {1, 2, 3})));
    // The send takes one order out: a version of one row.
    Frame without = step(Step::ListLayout, 2);
    without.where = QStringLiteral("b");
    ASSERT_TRUE(road.append({step(Step::Sending, 2, std::nullopt, 0, QStringLiteral("R.bnk")), without}));
    const TRoadLoad sent = road.load();
    ASSERT_TRUE(layoutOf(sent.frames, QStringLiteral("b")));
    EXPECT_EQ(layoutOf(sent.frames, QStringLiteral("b"))->orders.values(), (QList<quint64>{1, 3}));
    EXPECT_EQ(layoutOf(sent.frames, QStringLiteral("a"))->orders.values(), (QList<quint64>{1, 2, 3}));

    TRoadSpan span;
    ASSERT_TRUE(road.append(QList{step(Step::Removed, 1)} + wholeListVersion(QStringLiteral("c"), {3}), &span));
    EXPECT_EQ(road.load().orders.value(1).step, Step::Removed);
    ASSERT_TRUE(road.takeBack(span));
    const TRoadLoad back = road.load();
    EXPECT_EQ(back.frames, sent.frames);
    EXPECT_EQ(back.listVersion, QStringLiteral("b"));
    EXPECT_EQ(back.orders.value(1).step, Step::Listed);
    EXPECT_FALSE(layoutOf(back.frames, QStringLiteral("c")));
    EXPECT_EQ(layoutOf(back.frames, QStringLiteral("b"))->orders.values(), (QList<quint64>{1, 3}));

    // Not the last steps any more: they stay.
    TRoadSpan first;
    ASSERT_TRUE(road.append(QList{step(Step::Edited, 3, orderOfSymbol("3003"))}, &first));
    ASSERT_TRUE(road.append(step(Step::Edited, 1, orderOfSymbol("1111"))));
    EXPECT_FALSE(road.takeBack(first));
    EXPECT_EQ(road.load().orders.value(3).content->VS, QStringLiteral("3003"));
}

// Many versions of a long list written one after another keep the entries
// of the last few only: the road grows with the steps, not with the list's
// length at every step.
TEST(OrderRoad, AListWrittenAgainAndAgainKeepsItsLastVersionsOnly)
{
    // Each version the one before with an order added at its end, or
    // written whole anew (the newest order first).
    for (const bool newestFirst : {false, true}) {
        SCOPED_TRACE(newestFirst);
        QTemporaryDir dir;
        const TOrderRoad road(dir.path());
        QList<quint64> orders;
        for (quint64 id = 1; id <= 60; ++id) {
            if (newestFirst)
                orders.prepend(id);
            else
                orders << id;
            Frame version = step(Step::ListLayout, 0);
            version.where = QString::number(id);
            version.place = quint32(orders.size());
            QList<Frame> frames{step(Step::Listed, id, orderOfSymbol(QString::number(1000 + id))), version};
            for (int i = 0; i < orders.size(); ++i) {
                Frame entry = step(Step::ListEntry, orders.at(i));
                entry.place = quint32(i);
                frames << entry;
            }
            ASSERT_TRUE(road.append(frames));
        }
        const TRoadLoad load = road.load();
        // The order steps, the own steps of the three versions kept, the
        // last two with their entries: none of the versions before them is
        // read.
        EXPECT_EQ(load.frames.size(), 60 + 3 + 59 + 60);
        EXPECT_EQ(layoutOf(load.frames, QStringLiteral("60"))->orders.values(), orders);
        // The entries of the last three versions are all the database
        // holds; of versions each the one before with one added, each
        // entry once.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(road.filePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* count = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM list_entries", -1, &count, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(count, 0), newestFirst ? 58 + 59 + 60 : 60);
        sqlite3_finalize(count);
        sqlite3_close(db);
    }
}


// A reading reads only what is still on the road: at every step, and after
// steps taken back, it gives where every order not settled stands, the list
// versions and the change the last one was written with, as a reading of
// the whole road gives them.
TEST(OrderRoad, AReadingOfWhatIsOnTheWayGivesWhatAWholeReadingGivesOfIt)
{
    QTemporaryDir dir;
    const TOrderRoad road(dir.path());
    TOrderStore store(dir.path());
    auto expectWhole = [&](const char* after) {
        SCOPED_TRACE(after);
        const TRoadLoad read = road.load();
        ASSERT_TRUE(read.ok()) << read.message.toStdString();
        ASSERT_TRUE(store.open());
        const std::optional<QList<Frame>> whole = store.roadFrames();
        ASSERT_TRUE(whole);
        const QMap<quint64, OrderState> all = fold(*whole);
        for (const OrderState& order : all)
            if (!roadOrderSettled(order)) {
                EXPECT_EQ(read.orders.value(order.order), order) << order.order;
            }
        for (const OrderState& order : read.orders)
            EXPECT_EQ(all.value(order.order), order) << order.order;
        // The last version and the one before it, and the steps before the
        // last (the change it was written with).
        qsizetype lastAll = whole->size() - 1, lastRead = read.frames.size() - 1;
        while (lastAll >= 0 && whole->at(lastAll).step != Step::ListLayout)
            --lastAll;
        while (lastRead >= 0 && read.frames.at(lastRead).step != Step::ListLayout)
            --lastRead;
        ASSERT_EQ(lastAll < 0, lastRead < 0);
        if (lastAll < 0)
            return;
        const QString hash = whole->at(lastAll).where;
        EXPECT_EQ(read.listVersion, hash);
        EXPECT_EQ(layoutOf(read.frames, hash).has_value(), layoutOf(*whole, hash).has_value());
        if (layoutOf(*whole, hash)) {
            EXPECT_EQ(layoutOf(read.frames, hash)->orders, layoutOf(*whole, hash)->orders);
        }
        for (qsizetype back = 1; back <= 2 && lastAll - back >= 0; ++back) {
            ASSERT_GE(lastRead - back, 0);
            EXPECT_EQ(read.frames.at(lastRead - back), whole->at(lastAll - back));
        }
        EXPECT_EQ(read.nextOrder(), fold(*whole).isEmpty() ? 1u : fold(*whole).lastKey() + 1);
    };
    auto without = [](const QString& hash, quint64 order) {
        Frame version = step(Step::ListLayout, order);
        version.where = hash;
        return QList<Frame>{step(Step::Sending, order, std::nullopt, 0, QStringLiteral("R.bnk")), version};
    };
    expectWhole("the folder taken over");
    QList<quint64> listed;
    for (quint64 id = 1; id <= 6; ++id) {
        listed << id;
        ASSERT_TRUE(road.append(QList{step(Step::Listed, id, orderOfSymbol(QString::number(id)))}
                                + wholeListVersion(QString::number(id), listed)));
        expectWhole("an order typed");
    }
    ASSERT_TRUE(road.append(without(QStringLiteral("s1"), 1)));
    expectWhole("one sent");
    ASSERT_TRUE(road.append(step(Step::Taken, 1, std::nullopt, 3)));
    expectWhole("its answer");
    ASSERT_TRUE(road.append(without(QStringLiteral("s2"), 4)));
    expectWhole("another sent");
    ASSERT_TRUE(road.append(without(QStringLiteral("s3"), 2)));
    expectWhole("a third sent");
    TRoadSpan span;
    ASSERT_TRUE(road.append(QList{step(Step::Edited, 3, orderOfSymbol("33"))}
                                + wholeListVersion(QStringLiteral("e"), {3, 5, 6}),
                            &span));
    expectWhole("an edit");
    ASSERT_TRUE(road.takeBack(span));
    expectWhole("the edit taken back");
    ASSERT_TRUE(road.append(QList{step(Step::Removed, 5)} + wholeListVersion(QStringLiteral("r"), {3, 6})));
    ASSERT_TRUE(road.append(step(Step::Taken, 4, std::nullopt, 3)));
    expectWhole("a removal and an answer");
}

// A folder whose roads an earlier version kept in its record: the list's
// marks, their file gone, are rebuilt from the record before it is taken
// over and from the database after, the same; the orders stand where the
// record left them.
TEST(OrderRoad, ARecordTakenOverKeepsTheOrdersAndTheListsMarks)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    TOfflineList list = fixtures::offlineListOf({"2"});
    const THandOverMark mark{TOrderRoad::inListWhere(), 2};
    list.mark(0, mark);
    ASSERT_TRUE(file.save(list));
    Frame listed = step(Step::Listed, 2, list.at(0), 0, mark.record);
    listed.place = 2;
    const QList<Frame> before{step(Step::Taken, 1, orderOfSymbol("1"), 4, QStringLiteral("Odovzdane_banke_x.bnk")),
                              listed};
    TRoadLoad known;
    const QList<Frame> record = before + TOrderRoad::listLayout(list, known, before);
    const TOrderRoad road(dir.path());
    writeBytes(road.recordPath(), recordOf(record));
    ASSERT_TRUE(QFile::remove(file.marksPath()));

    EXPECT_EQ(file.load().list.markOf(0), mark);
    const TRoadLoad taken = road.load();
    ASSERT_TRUE(taken.ok()) << taken.message.toStdString();
    EXPECT_EQ(taken.frames, record);
    EXPECT_EQ(taken.orders.value(1).step, Step::Taken);
    EXPECT_EQ(taken.orders.value(1).batch, 4u);
    EXPECT_EQ(taken.orders.value(2).step, Step::Listed);
    EXPECT_EQ(taken.nextOrder(), 3u);
    EXPECT_FALSE(QFileInfo::exists(road.recordPath()));
    ASSERT_TRUE(QFile::remove(file.marksPath()) || !QFileInfo::exists(file.marksPath()));
    EXPECT_EQ(file.load().list.markOf(0), mark);
}

// An order carried out and out of the list is settled: no reading of the
// road reads it any more, however many there are; a record or a mark that
// names it still finds it, whatever name the record has now, and a step
// taken back puts it on the reading again.
TEST(OrderRoad, ASettledOrderLeavesTheReadingAndIsFoundByItsRecordAndItsMark)
{
    QTemporaryDir dir;
    const TOrderRoad road(dir.path());
    const QString record = QStringLiteral("Odovzdane_banke_a.bnk");
    auto sent = [&record](Step s, quint64 id, quint32 place) {
        Frame f = step(s, id, std::nullopt, 7, record);
        f.place = place;
        return f;
    };
    // 1 carried out and out of the list; 2 of the same batch, taken; 3
    // waiting in the list; 4 removed; 5 carried out, the list not
    // rewritten without it yet.
    ASSERT_TRUE(road.append({step(Step::Listed, 1, orderOfSymbol("1")), step(Step::Listed, 2, orderOfSymbol("2")),
                             step(Step::Listed, 3, orderOfSymbol("3")), step(Step::Listed, 4, orderOfSymbol("4")),
                             step(Step::Listed, 5, orderOfSymbol("5"))}));
    ASSERT_TRUE(road.append({sent(Step::Sending, 1, 0), sent(Step::Taken, 1, 0), sent(Step::Sending, 2, 1),
                             sent(Step::Taken, 2, 1), sent(Step::Sending, 5, 2), sent(Step::Done, 5, 2)}));
    ASSERT_TRUE(road.append(step(Step::Removed, 4)));
    ASSERT_TRUE(road.append(step(Step::Done, 1)));
    TRoadSpan out;
    ASSERT_TRUE(road.append(QList{step(Step::OutOfList, 1)}, &out));

    const TRoadLoad read = road.load();
    ASSERT_TRUE(read.ok()) << read.message.toStdString();
    EXPECT_EQ(read.orders.keys(), (QList<quint64>{2, 3, 5}));
    for (const Frame& frame : read.frames)
        EXPECT_TRUE(frame.order != 1 && frame.order != 4) << int(frame.step);
    EXPECT_EQ(read.nextOrder(), 6u);
    EXPECT_EQ(read.nextBatch(), 8u);

    // By any of the record's names.
    QList<Frame> frames;
    const QMap<quint64, OrderState> ofRecord
        = road.ordersOfRecord(QStringLiteral("Vykonane_banke_a.bnk"), &frames);
    EXPECT_EQ(ofRecord.keys(), (QList<quint64>{1, 2, 5}));
    EXPECT_EQ(ofRecord.value(1).step, Step::Done);
    EXPECT_TRUE(ofRecord.value(1).outOfList);
    EXPECT_EQ(frames.size(), 5 + 3 + 3);
    // Before a row: as they stood then.
    EXPECT_EQ(road.ordersOfRecord(record, nullptr, out.from).value(1).outOfList, false);
    EXPECT_TRUE(road.recordKnown(QStringLiteral("Vratene_do_zoznamu_a.bnk")));
    EXPECT_FALSE(road.recordKnown(QStringLiteral("Odovzdane_banke_b.bnk")));
    const TRoadByMark byMark = road.ordersByMark(QList<THandOverMark>{{record, 0}, {record, 1}, {record, 5}});
    ASSERT_EQ(byMark.size(), 2);
    EXPECT_EQ(byMark.value({record, 0}).order, 1u);
    EXPECT_EQ(byMark.value({record, 0}).step, Step::Done);
    EXPECT_EQ(byMark.value({record, 1}).step, Step::Taken);

    ASSERT_TRUE(road.takeBack(out));
    EXPECT_EQ(road.load().orders.keys(), (QList<quint64>{1, 2, 3, 5}));
    EXPECT_FALSE(road.load().orders.value(1).outOfList);
}

// A database the version before wrote (without where each road stands)
// opens with every order where its steps put it, and goes on from there.
TEST(OrderRoad, ADatabaseOfTheVersionBeforeOpensWithEveryOrderWhereItStood)
{
    QTemporaryDir dir;
    const TOrderRoad road(dir.path());
    const QString record = QStringLiteral("Odovzdane_banke_b.bnk");
    ASSERT_TRUE(road.append({step(Step::Listed, 1, orderOfSymbol("1")), step(Step::Listed, 2, orderOfSymbol("2")),
                             step(Step::Listed, 3, orderOfSymbol("3"))}));
    ASSERT_TRUE(road.append({step(Step::Sending, 1, std::nullopt, 4, record), step(Step::Done, 1),
                             step(Step::OutOfList, 1), step(Step::Sending, 2, std::nullopt, 4, record),
                             step(Step::Unknown, 2), step(Step::Edited, 3, orderOfSymbol("33"))}));
    const TRoadLoad before = road.load();
    ASSERT_TRUE(before.ok());
    ASSERT_EQ(before.orders.keys(), (QList<quint64>{2, 3}));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(road.filePath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        const char* older = "DROP TABLE road_orders; DROP INDEX road_of_order; DROP INDEX road_batches; "
                            "DROP INDEX road_named; DROP INDEX road_old_generations; "
                            "UPDATE meta SET value = 2 WHERE key = 'schema';";
        EXPECT_EQ(sqlite3_exec(db, older, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    const TRoadLoad after = road.load();
    ASSERT_TRUE(after.ok()) << after.message.toStdString();
    EXPECT_EQ(after.orders, before.orders);
    EXPECT_EQ(after.frames, before.frames);
    EXPECT_EQ(after.nextOrder(), 4u);
    EXPECT_EQ(after.nextBatch(), 5u);
    EXPECT_EQ(road.ordersOfRecord(record).keys(), (QList<quint64>{1, 2}));
    ASSERT_TRUE(road.append(step(Step::Done, 2)));
    ASSERT_TRUE(road.append(step(Step::OutOfList, 2)));
    EXPECT_EQ(road.load().orders.keys(), (QList<quint64>{3}));
}

} // namespace vortel::orderroadformat
