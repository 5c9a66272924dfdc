// The list files while a list is sent: each order is in the batch's record
// before its request leaves, and leaves the list file once the bank has it;
// a refused one leaves the record again. Whatever fails on the way, an order
// is never in neither file.
#include "vortel/offlinesendstore.h"
#include "testsupport/fixtures/offlineorders.h"
#include "testsupport/qstringprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vortel {
using fixtures::offlineListOf;
using fixtures::symbolsOf;

namespace {

using fixtures::kHandOverMoment;

QString valueOrEmpty(const TQuery& query, const char* key)
{
    for (const auto& [k, v] : query)
        if (k == QLatin1String(key))
            return v;
    return {};
}

QStringList recorded(const THandOverRecord& record) { return symbolsOf(loadListFile(record.filePath()).list); }

} // namespace

TEST(OfflineSendStore, EachOrderIsRecordedBeforeItIsSentAndLeavesTheListOnceTheBankHasIt)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    ASSERT_TRUE(file.save(offlineListOf({"1", "2", "3"})));
    const THandOverRecord record = THandOverRecord::begin(dir.path(), kHandOverMoment);
    TOfflineFileSendStore store(file, record);
    QString message;
    ASSERT_TRUE(store.open(&message));
    ASSERT_EQ(store.count(), 3);
    EXPECT_EQ(valueOrEmpty(store.firstQuery(), "vs"), QStringLiteral("1"));

    // Before the request: in the record and still in the list.
    ASSERT_TRUE(store.recordFirst(&message)) << message.toStdString();
    EXPECT_EQ(recorded(record), QStringList{"1"});
    EXPECT_EQ(symbolsOf(file.load().list), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(QFile::exists(record.markPath()));
    // The bank has it: out of the list.
    ASSERT_TRUE(store.handOverFirst(&message)) << message.toStdString();
    EXPECT_EQ(symbolsOf(file.load().list), QStringList({"2", "3"}));
    EXPECT_EQ(valueOrEmpty(store.firstQuery(), "vs"), QStringLiteral("2"));

    // The bank refuses the next one: it stays in the list, leaves the record.
    ASSERT_TRUE(store.recordFirst(&message));
    EXPECT_EQ(recorded(record), QStringList({"1", "2"}));
    EXPECT_TRUE(store.withdrawFirst(&message)) << message.toStdString();
    EXPECT_EQ(recorded(record), QStringList{"1"});
    EXPECT_EQ(symbolsOf(file.load().list), QStringList({"2", "3"}));
    EXPECT_EQ(symbolsOf(store.handedOver()), QStringList{"1"});
    // Orders wait still: the list file stays.
    EXPECT_TRUE(store.finish());
    EXPECT_TRUE(QFile::exists(file.filePath()));

    // A later send into the same batch adds to the same record.
    TOfflineFileSendStore more(file, record, store.handedOver());
    ASSERT_TRUE(more.open(&message));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(more.recordFirst(&message));
        ASSERT_TRUE(more.handOverFirst(&message));
    }
    EXPECT_EQ(recorded(record), QStringList({"1", "2", "3"}));
    EXPECT_EQ(symbolsOf(more.handedOver()), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(more.finish());
    EXPECT_FALSE(QFile::exists(file.filePath()));
}

// The record cannot be written: the order is not sent (recordFirst says
// so) and stays in the list. The list cannot be rewritten after the bank took
// the order: it is in both, and the message names the record.
TEST(OfflineSendStore, NoOrderIsEverInNeitherFile)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    ASSERT_TRUE(file.save(offlineListOf({"1", "2"})));
    const THandOverRecord record = THandOverRecord::begin(dir.path(), kHandOverMoment);
    // A folder in the record's place: it cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QFileInfo(record.filePath()).fileName()));
    TOfflineFileSendStore store(file, record);
    QString message;
    ASSERT_TRUE(store.open(&message));
    EXPECT_FALSE(store.recordFirst(&message));
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(record.filePath()))) << message.toStdString();
    EXPECT_EQ(symbolsOf(file.load().list), QStringList({"1", "2"}));
    ASSERT_TRUE(QDir(dir.path()).rmdir(QFileInfo(record.filePath()).fileName()));

    // The list file made read-only after the order was recorded.
    ASSERT_TRUE(store.recordFirst(&message));
    ASSERT_TRUE(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner));
    message.clear();
    EXPECT_FALSE(store.handOverFirst(&message));
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(record.filePath()))) << message.toStdString();
    EXPECT_EQ(recorded(record), QStringList{"1"});
    EXPECT_EQ(symbolsOf(file.load().list), QStringList({"1", "2"}));
    EXPECT_EQ(symbolsOf(store.handedOver()), QStringList{"1"});

    // The next send into the same batch does not send it again, and takes
    // it out of the list once the list can be written.
    TOfflineFileSendStore next(file, record, store.handedOver());
    ASSERT_TRUE(next.open(&message));
    ASSERT_EQ(next.count(), 1);
    EXPECT_EQ(valueOrEmpty(next.firstQuery(), "vs"), QStringLiteral("2"));
    EXPECT_EQ(symbolsOf(file.load().list), QStringList({"1", "2"}));
    ASSERT_TRUE(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    TOfflineFileSendStore writable(file, record, store.handedOver());
    ASSERT_TRUE(writable.open(&message));
    EXPECT_EQ(writable.count(), 1);
    EXPECT_EQ(symbolsOf(file.load().list), QStringList{"2"});

    // A refusal of the first order of a batch leaves no record behind.
    const THandOverRecord other = THandOverRecord::begin(dir.path(), kHandOverMoment.addDays(1));
    TOfflineFileSendStore refused(TOffLineFile(dir.path()), other);
    ASSERT_TRUE(refused.open(&message));
    ASSERT_TRUE(refused.recordFirst(&message));
    EXPECT_TRUE(refused.withdrawFirst(&message)) << message.toStdString();
    EXPECT_FALSE(QFile::exists(other.filePath()));
    EXPECT_FALSE(QFile::exists(other.markPath()));
}

TEST(OfflineSendStore, ADamagedListIsNotSent)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    QFile damaged(file.filePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray::fromHex("CDCCCCCCCCCC0040FFFFFF7F"));
    damaged.close();
    TOfflineFileSendStore store(file, THandOverRecord::begin(dir.path(), kHandOverMoment));
    QString message;
    EXPECT_FALSE(store.open(&message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(store.count(), 0);
}

// The list written anew where its marks could not follow (a run that ended
// between the two writes): the order the bank has may be the entry equal to
// it, or another. It is neither left out nor sent unasked; sent only on the
// person's word.
TEST(OfflineSendStore, AnOrderEqualToOneWhoseMarkWasLostIsSentOnlyWhenChosen)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    const THandOverRecord record = THandOverRecord::begin(dir.path(), kHandOverMoment);
    ASSERT_TRUE(record.keep(offlineListOf({"1"})));
    TOfflineList list = offlineListOf({"1", "2"});
    list.mark(0, {record.name(), 0});
    ASSERT_TRUE(file.save(list));
    EXPECT_EQ(file.load().list.markedCount(), 1);
    // The same orders written by another hand: the marks no longer hold.
    ASSERT_TRUE(saveListFile(file.filePath(), offlineListOf({"1", "2"})));
    const TListLoad stale = file.load();
    EXPECT_EQ(stale.list.markedCount(), 0);
    ASSERT_EQ(stale.list.lostMarks().size(), 1u);

    TOfflineFileSendStore store(file, THandOverRecord::begin(dir.path(), kHandOverMoment.addDays(1)));
    QString message;
    ASSERT_TRUE(store.open(&message));
    EXPECT_TRUE(store.leftOut().isEmpty());
    ASSERT_EQ(store.unsure().size(), 1);
    EXPECT_EQ(store.unsure()[0].index, 0);
    EXPECT_EQ(store.unsure()[0].recordPath, record.filePath());
    EXPECT_EQ(store.count(), 1);
    EXPECT_EQ(valueOrEmpty(store.firstQuery(), "vs"), QStringLiteral("2"));
    EXPECT_EQ(symbolsOf(file.load().list), QStringList({"1", "2"}));

    store.sendAnyway(0);
    EXPECT_EQ(store.count(), 2);
    EXPECT_EQ(valueOrEmpty(store.firstQuery(), "vs"), QStringLiteral("1"));
    ASSERT_TRUE(store.recordFirst(&message)) << message.toStdString();
    // Chosen once, the lost mark is gone for good.
    EXPECT_TRUE(file.load().list.lostMarks().empty());
}

// The send keeps the list it read and wrote, and does not read it again
// for each order: a list file written anew in the middle of a send is
// noticed all the same. Other orders (another hand's list) are not marked
// as the one going to the bank, and nothing of them is sent; the very same
// orders written anew are read again and sent on, each once.
TEST(OfflineSendStore, AListWrittenAnewDuringTheSendIsReadAgainBeforeItsNextOrderGoes)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    ASSERT_TRUE(file.save(offlineListOf({"1", "2", "3", "4"})));
    const THandOverRecord record = THandOverRecord::begin(dir.path(), kHandOverMoment);
    TOfflineFileSendStore store(file, record);
    QString message;
    ASSERT_TRUE(store.open(&message));
    ASSERT_TRUE(store.recordFirst(&message)) << message.toStdString();
    ASSERT_TRUE(store.handOverFirst(&message)) << message.toStdString();
    ASSERT_EQ(symbolsOf(file.load().list), QStringList({"2", "3", "4"}));

    // The same orders, written anew by another hand: read again, the send
    // goes on with the next one and marks it in the file as it is now.
    ASSERT_TRUE(saveListFile(file.filePath(), offlineListOf({"2", "3", "4"})));
    ASSERT_TRUE(store.recordFirst(&message)) << message.toStdString();
    EXPECT_EQ(valueOrEmpty(store.firstQuery(), "vs"), QStringLiteral("2"));
    const TListLoad marked = file.load();
    ASSERT_EQ(marked.list.count(), 3);
    for (int i = 0; i < marked.list.count(); ++i)
        EXPECT_EQ(marked.list.markOf(i).value_or(THandOverMark{}).record == record.name(), i == 0) << i;
    ASSERT_TRUE(store.handOverFirst(&message)) << message.toStdString();
    EXPECT_EQ(symbolsOf(file.load().list), QStringList({"3", "4"}));

    // Other orders in its place: the next order is not marked in it nor
    // recorded, and the file stays as the other hand wrote it.
    ASSERT_TRUE(saveListFile(file.filePath(), offlineListOf({"7", "8"})));
    message.clear();
    EXPECT_FALSE(store.recordFirst(&message));
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file.filePath()))) << message.toStdString();
    const TListLoad other = file.load();
    EXPECT_EQ(symbolsOf(other.list), QStringList({"7", "8"}));
    for (int i = 0; i < other.list.count(); ++i)
        EXPECT_NE(other.list.markOf(i).value_or(THandOverMark{}).record, record.name()) << i;
    EXPECT_EQ(recorded(record), QStringList({"1", "2"}));
}

// An order the bank has stays the bank's in the list through an edit (the
// bank still has what it got) until the person removes it; an order typed
// after it, alike or not, is sent as any other.
TEST(OfflineSendStore, AnOrderTheBankHasStaysItsThroughAnEditUntilRemoved)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    const THandOverRecord record = THandOverRecord::begin(dir.path(), kHandOverMoment);
    ASSERT_TRUE(record.keep(offlineListOf({"1"})));
    TOfflineList list = offlineListOf({"1"});
    list.mark(0, {record.name(), 0});
    ASSERT_TRUE(file.save(list));
    TPlatbaData edited = list.at(0);
    edited.Suma = 2.0f;
    ASSERT_TRUE(file.replace(0, edited));
    ASSERT_TRUE(file.add(offlineListOf({"1"}).at(0)));

    TOfflineFileSendStore store(file, THandOverRecord::begin(dir.path(), kHandOverMoment.addDays(1)));
    QString message;
    ASSERT_TRUE(store.open(&message));
    EXPECT_EQ(store.leftOut().size(), 1);
    EXPECT_TRUE(store.unsure().isEmpty());
    ASSERT_EQ(store.count(), 1);
    EXPECT_EQ(valueOrEmpty(store.firstQuery(), "suma"), QStringLiteral("1.00"));
    EXPECT_EQ(symbolsOf(file.load().list), QStringList{"1"});

    // Removed by the person, the mark goes with it.
    TOfflineList again = offlineListOf({"1"});
    again.mark(0, {record.name(), 0});
    ASSERT_TRUE(file.save(again));
    ASSERT_TRUE(file.remove(0));
    EXPECT_EQ(file.load().list.markedCount(), 0);
    EXPECT_FALSE(QFile::exists(file.marksPath()));
}

} // namespace vortel
