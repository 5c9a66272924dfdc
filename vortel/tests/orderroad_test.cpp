// The record of the orders' roads: what is appended reads back; a frame a
// killed run tore at any byte counts for nothing and the next step follows
// the last whole one; damage inside the file, a file of another kind, one
// too large or no regular file are refused with the path and never written
// over; a step the disk refuses at any size leaves the file as it was; the
// outcome written over the room kept for it needs no room on the disk.
#include "vortel/orderroad.h"

#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/fixtures/offlineorders.h"
#include "testsupport/qstringprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
    EXPECT_FALSE(load.tornTail);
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
    // Owner-only: the record holds the association's orders.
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
        const QByteArray frame = frameBytes(step(kind, 1), kind == Step::Reserve ? kReserveBytes : 0);
        ASSERT_GT(frame.size(), 4);
        EXPECT_EQ(int(quint8(frame.at(4))), number);
        const ReadResult back = read(header() + frame);
        ASSERT_TRUE(back.ok()) << back.reason.toStdString();
        ASSERT_EQ(back.frames.size(), 1);
        EXPECT_EQ(back.frames.first().step, kind);
    }
    QByteArray past = frameBytes(step(Step::Dropped, 1));
    past[4] = char(19);
    // Its checksum made whole again: only the step is wrong.
    const quint32 crc = crc32(past.left(past.size() - 4));
    for (int i = 0; i < 4; ++i)
        past[past.size() - 4 + i] = char((crc >> (8 * i)) & 0xff);
    EXPECT_EQ(read(header() + past).state, ReadResult::State::Damaged);
}

TEST(OrderRoad, AStepTornAtAnyByteCountsForNothingAndTheNextFollowsTheLastWhole)
{
    QTemporaryDir dir;
    const TOrderRoad road(dir.path());
    ASSERT_TRUE(road.append(step(Step::Listed, 1, orderOfSymbol("1001"))));
    const QByteArray whole = bytesOf(road.filePath());
    const QByteArray torn = frameBytes(step(Step::Sending, 1, std::nullopt, 0, QStringLiteral("x.bnk")));
    for (qsizetype cut = 1; cut < torn.size(); ++cut) {
        SCOPED_TRACE(cut);
        writeBytes(road.filePath(), whole + torn.left(cut));
        TRoadLoad load = road.load();
        ASSERT_EQ(load.state, TRoadLoad::State::Read);
        EXPECT_TRUE(load.tornTail);
        ASSERT_EQ(load.frames.size(), 1);
        EXPECT_EQ(load.orders.value(1).step, Step::Listed);
        ASSERT_TRUE(road.append(step(Step::Refused, 1)));
        load = road.load();
        EXPECT_FALSE(load.tornTail);
        ASSERT_EQ(load.frames.size(), 2);
        EXPECT_EQ(load.orders.value(1).step, Step::Refused);
    }
    // The last frame whole in length, its blocks not written.
    QByteArray zeroed = torn;
    zeroed.replace(6, zeroed.size() - 6, QByteArray(zeroed.size() - 6, '\0'));
    writeBytes(road.filePath(), whole + zeroed);
    EXPECT_TRUE(road.load().tornTail);
    EXPECT_EQ(road.load().frames.size(), 1);
}

TEST(OrderRoad, DamageInsideIsRefusedAndNeverWrittenOver)
{
    QTemporaryDir dir;
    const TOrderRoad road(dir.path());
    ASSERT_TRUE(road.append({step(Step::Listed, 1, orderOfSymbol("1001")), step(Step::Sending, 1)}));
    const QByteArray good = bytesOf(road.filePath());
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray flipped = good;
    flipped[kHeaderBytes + 20] = char(flipped[kHeaderBytes + 20] ^ 0x40);
    QByteArray longLength = good;
    longLength[kHeaderBytes + 3] = char(0x7F);
    QByteArray otherVersion = good;
    otherVersion[kMagic.size()] = 9;
    const Case cases[] = {
        {"a flipped byte in the first step", flipped},
        {"a length no step has", longLength},
        {"another version", otherVersion},
        {"another file", QByteArrayLiteral("not a record at all")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(road.filePath(), c.bytes);
        const TRoadLoad load = road.load();
        EXPECT_EQ(load.state, TRoadLoad::State::Unreadable);
        EXPECT_TRUE(load.message.contains(QDir::toNativeSeparators(road.filePath())));
        const TListResult appended = road.append(step(Step::Taken, 1));
        EXPECT_FALSE(appended.ok);
        EXPECT_EQ(appended.message, load.message);
        EXPECT_EQ(bytesOf(road.filePath()), c.bytes);
    }
}

TEST(OrderRoad, NoRegularFileOrOneTooLargeIsRefused)
{
    QTemporaryDir dir;
    const TOrderRoad road(dir.path());
    ASSERT_EQ(::mkfifo(QFile::encodeName(road.filePath()).constData(), 0600), 0);
    EXPECT_EQ(road.load().state, TRoadLoad::State::Unreadable);
    EXPECT_FALSE(road.append(step(Step::Listed, 1, orderOfSymbol("1001"))).ok);
    QFile::remove(road.filePath());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), road.filePath()));
    EXPECT_EQ(road.load().state, TRoadLoad::State::Unreadable);
    EXPECT_FALSE(road.append(step(Step::Listed, 1, orderOfSymbol("1001"))).ok);
    QFile::remove(road.filePath());
    {
        QFile big(road.filePath());
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(kMaxFileBytes + 1));
    }
    EXPECT_EQ(road.load().state, TRoadLoad::State::Unreadable);
}

// A step the disk refuses, at every room left, is kept whole or not at all.
TEST(OrderRoad, AFullDiskAtEverySizeKeepsAStepWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const TOrderRoad road(dir.path());
    ASSERT_TRUE(road.append(step(Step::Listed, 1, orderOfSymbol("1001"))));
    const QByteArray before = bytesOf(road.filePath());
    const Frame next = step(Step::Sending, 1, std::nullopt, 0, QStringLiteral("Odovzdane_banke_1.bnk"));
    const qsizetype after = before.size() + frameBytes(next).size();
    for (qsizetype room = before.size(); room <= after; ++room) {
        SCOPED_TRACE(room);
        TListResult appended;
        {
            fixtures::FileSizeLimit limit{rlim_t(room)};
            ASSERT_TRUE(limit.ok());
            appended = road.append(next);
        }
        if (room < after) {
            EXPECT_FALSE(appended.ok);
            EXPECT_FALSE(appended.message.isEmpty());
            EXPECT_EQ(bytesOf(road.filePath()), before);
        } else {
            EXPECT_TRUE(appended.ok);
            EXPECT_EQ(road.load().orders.value(1).step, Step::Sending);
        }
    }
}

TEST(OrderRoad, TheOutcomeTakesTheRoomKeptForItEvenOnAFullDisk)
{
    QTemporaryDir dir;
    const TOrderRoad road(dir.path());
    TListResult kept;
    const qint64 room = road.appendWithReserve(step(Step::Sending, 1, orderOfSymbol("1001"), 3, QStringLiteral("R.bnk")), &kept);
    ASSERT_TRUE(kept);
    ASSERT_GT(room, 0);
    const qint64 size = QFileInfo(road.filePath()).size();
    EXPECT_EQ(road.load().orders.value(1).step, Step::Sending);
    {
        // No byte more for the file: an append is refused, the room is not.
        fixtures::FileSizeLimit limit{rlim_t(size)};
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(road.append(step(Step::Taken, 1)));
        EXPECT_TRUE(road.settle(room, step(Step::Refused, 1, std::nullopt, 3)));
    }
    EXPECT_EQ(QFileInfo(road.filePath()).size(), size);
    const TRoadLoad load = road.load();
    EXPECT_EQ(load.orders.value(1).step, Step::Refused);
    EXPECT_EQ(load.orders.value(1).where, QStringLiteral("R.bnk"));
    // The room is used once: a later outcome is appended.
    EXPECT_TRUE(road.settle(room, step(Step::Returned, 1)));
    EXPECT_GT(QFileInfo(road.filePath()).size(), size);
    EXPECT_EQ(road.load().orders.value(1).step, Step::Returned);
}

} // namespace vortel::orderroadformat
