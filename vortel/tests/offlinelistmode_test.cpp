// The offline list holds payment orders: the waiting list and the copy of
// the list last handed over are made readable by their owner only.
#include "vortel/offlinelist.h"
#include "vortel/offlinelistfile.h"
#include "testsupport/qstringprint.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vortel {

TEST(OfflineListMode, TheListAndItsHandedOverCopyAreTheOwnersOnly)
{
    QTemporaryDir dir;
    const TOffLineFile file(dir.path());
    TPlatbaData order;
    order.Klient = QStringLiteral("Ján Novák, Hlavná 5, Žilina");
    order.Suma = 12.5f;
    order.Mena = QStringLiteral("EUR");
    order.Cislo = QStringLiteral("123456789");
    order.KodBanky = QStringLiteral("0900");
    order.VS = QStringLiteral("0000000312");
    constexpr auto modeBits = QFileDevice::Permissions(0x7077);
    constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(file.add(order));
    EXPECT_EQ(QFile::permissions(file.filePath()) & modeBits, ownerOnly);
    ASSERT_TRUE(file.moveToOld());
    EXPECT_EQ(QFile::permissions(file.oldFilePath()) & modeBits, ownerOnly);
    ASSERT_TRUE(file.add(order));
    EXPECT_EQ(QFile::permissions(file.filePath()) & modeBits, ownerOnly);
}

} // namespace vortel
