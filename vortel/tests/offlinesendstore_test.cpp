// The list files while a list is sent: each accepted order leaves the list
// file and joins the old generation at once; a new batch starts a new old
// generation only with its first accepted order, a batch still open at the
// bank gathers all its orders there.
#include "vortel/offlinesendstore.h"
#include "testsupport/fixtures/offlineorders.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vortel;
using fixtures::offlineListOf;
using fixtures::symbolsOf;

namespace {

QString valueOf(const TQuery& query, const char* key)
{
    for (const auto& [k, v] : query)
        if (k == QLatin1String(key))
            return v;
    return {};
}

} // namespace

TEST(OfflineSendStore, EachHandOverIsOnTheDiskBeforeTheNextOrder)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    ASSERT_TRUE(file.save(offlineListOf({"1", "2", "3"})));
    ASSERT_TRUE(saveListFile(file.oldFilePath(), offlineListOf({"old"})));

    TOfflineFileSendStore store(file, false);
    QString message;
    ASSERT_TRUE(store.open(&message));
    ASSERT_EQ(store.count(), 3);
    EXPECT_EQ(valueOf(store.firstQuery(), "vs"), QStringLiteral("1"));
    // Nothing accepted yet: the former old generation is untouched.
    EXPECT_EQ(symbolsOf(loadListFile(file.oldFilePath()).list), QStringList({"old"}));

    QString problem;
    ASSERT_TRUE(store.handOverFirst(&problem)) << problem.toStdString();
    EXPECT_EQ(symbolsOf(file.load().list), QStringList({"2", "3"}));
    EXPECT_EQ(symbolsOf(loadListFile(file.oldFilePath()).list), QStringList({"1"}));
    EXPECT_EQ(valueOf(store.firstQuery(), "vs"), QStringLiteral("2"));
    EXPECT_FALSE(store.finish());

    ASSERT_TRUE(store.handOverFirst(&problem));
    ASSERT_TRUE(store.handOverFirst(&problem));
    EXPECT_EQ(store.count(), 0);
    EXPECT_EQ(symbolsOf(loadListFile(file.oldFilePath()).list), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(store.finish());
    EXPECT_FALSE(QFile::exists(file.filePath()));

    // Orders sent later into the same open batch join the old generation.
    ASSERT_TRUE(file.save(offlineListOf({"4"})));
    TOfflineFileSendStore more(file, true);
    ASSERT_TRUE(more.open(&message));
    ASSERT_TRUE(more.handOverFirst(&problem));
    EXPECT_EQ(symbolsOf(loadListFile(file.oldFilePath()).list), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(symbolsOf(more.sent()), QStringList({"1", "2", "3", "4"}));
}

TEST(OfflineSendStore, ADamagedListIsNotSent)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    QFile damaged(file.filePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray::fromHex("CDCCCCCCCCCC0040FFFFFF7F"));
    damaged.close();
    TOfflineFileSendStore store(file, false);
    QString message;
    EXPECT_FALSE(store.open(&message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(store.count(), 0);
}
