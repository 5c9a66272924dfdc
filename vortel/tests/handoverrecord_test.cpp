// The file that keeps the orders of the list a batch took until the batch
// is finished: named with the moment, never shared by two batches, owner
// only, its mark gone once the person was told and both gone once the
// batch is finished; a send keeps every order in it before the order
// leaves the list.
#include "vortel/handoverrecord.h"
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

QStringList paths(const QList<THandOverRecord>& records)
{
    QStringList out;
    for (const THandOverRecord& record : records)
        out << record.filePath();
    return out;
}

} // namespace

TEST(HandOverRecord, IsNamedWithTheMomentAndNeverSharedByTwoBatches)
{
    QTemporaryDir dir;
    const THandOverRecord first = THandOverRecord::begin(dir.path(), kHandOverMoment);
    EXPECT_EQ(first.filePath(), dir.filePath(QStringLiteral("Odovzdane_banke_2026-12-16_09-50-33.bnk")));
    // Nothing is written before an order is kept.
    EXPECT_FALSE(first.exists());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    ASSERT_TRUE(first.keep(offlineListOf({"1"})));

    const THandOverRecord second = THandOverRecord::begin(dir.path(), kHandOverMoment);
    EXPECT_EQ(second.filePath(), dir.filePath(QStringLiteral("Odovzdane_banke_2026-12-16_09-50-33_2.bnk")));
    ASSERT_TRUE(second.keep(offlineListOf({"2"})));
    EXPECT_EQ(symbolsOf(loadListFile(first.filePath()).list), QStringList{"1"});
    EXPECT_EQ(symbolsOf(loadListFile(second.filePath()).list), QStringList{"2"});
    // A record told of (its mark gone) still keeps its name.
    first.told();
    EXPECT_EQ(THandOverRecord::begin(dir.path(), kHandOverMoment).filePath(),
              dir.filePath(QStringLiteral("Odovzdane_banke_2026-12-16_09-50-33_3.bnk")));
}

TEST(HandOverRecord, KeepsTheOrdersOwnerOnlyUntilTheBatchIsFinished)
{
    QTemporaryDir dir;
    const THandOverRecord record = THandOverRecord::begin(dir.path(), kHandOverMoment);
    ASSERT_TRUE(record.keep(offlineListOf({"1", "2"})));
    ASSERT_TRUE(record.keep(offlineListOf({"1", "2", "3"})));
    EXPECT_EQ(symbolsOf(loadListFile(record.filePath()).list), QStringList({"1", "2", "3"}));
    constexpr auto modeBits = QFileDevice::Permissions(0x7077);
    constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    EXPECT_EQ(QFile::permissions(record.filePath()) & modeBits, ownerOnly);
    EXPECT_EQ(QFile::permissions(record.markPath()) & modeBits, ownerOnly);
    EXPECT_EQ(paths(THandOverRecord::untold(dir.path())), QStringList{record.filePath()});

    record.drop();
    EXPECT_FALSE(QFile::exists(record.filePath()));
    EXPECT_FALSE(QFile::exists(record.markPath()));
    EXPECT_TRUE(THandOverRecord::untold(dir.path()).isEmpty());
}

TEST(HandOverRecord, OnlyRecordsNotYetToldAreFoundOldestFirst)
{
    QTemporaryDir dir;
    const THandOverRecord later = THandOverRecord::begin(dir.path(), kHandOverMoment.addDays(1));
    const THandOverRecord told = THandOverRecord::begin(dir.path(), kHandOverMoment.addSecs(60));
    const THandOverRecord earlier = THandOverRecord::begin(dir.path(), kHandOverMoment);
    for (const THandOverRecord* record : {&later, &told, &earlier})
        ASSERT_TRUE(record->keep(offlineListOf({"1"})));
    told.told();
    // Files of other names in the folder are never taken for records.
    ASSERT_TRUE(saveListFile(dir.filePath(QStringLiteral("OldData.bnk")), offlineListOf({"9"})));
    QFile stray(dir.filePath(QStringLiteral("Odovzdane_banke_x.nepotvrdene")));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();

    EXPECT_EQ(paths(THandOverRecord::untold(dir.path())), QStringList({earlier.filePath(), later.filePath()}));
    EXPECT_TRUE(QFile::exists(told.filePath()));
}

// Saves killed before their rename leave temporary files named after the
// record or its mark; a record has a name of its own, so no later save of it
// would remove them: the opening of the window does. Nothing else goes.
TEST(HandOverRecord, TemporaryFilesKillsLeftAreRemoved)
{
    QTemporaryDir dir;
    const QStringList left = {"Odovzdane_banke_2026-12-16_09-50-33.bnk.ukladanie-a1B2c3",
                              "Odovzdane_banke_2026-12-16_09-50-33.bnk.nepotvrdene.ukladanie-Zz09aB",
                              "Odovzdane_banke_2026-12-17_10-00-00.bnk.ukladanie-Qq1234"};
    const QStringList kept = {"Odovzdane_banke_2026-12-16_09-50-33.bnk", "Odovzdane_banke_x.bnk.ukladanie-abc",
                              "OffData.bnk.zaloha", "Odovzdane_banke_2026-12-16_09-50-33.bnk.nepotvrdene"};
    for (const QString& name : left + kept) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    THandOverRecord::removeLeftovers(dir.path());
    QStringList after = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(after, expected);
    EXPECT_TRUE(THandOverRecord::isRecordName(kept[0]));
    EXPECT_FALSE(THandOverRecord::isRecordName(QStringLiteral("OldData.bnk")));
    EXPECT_EQ(THandOverRecord::newest(dir.path()).filePath(), dir.filePath(kept[0]));
}

} // namespace vortel
