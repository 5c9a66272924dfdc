#pragma once
// A send of the offline list walked without a bank: the store opened and
// its first orders taken by the bank one by one, or one of them left
// standing in a list that cannot be rewritten.
#include "vortel/offlinesendstore.h"

#include <QDateTime>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace sendsteps {

// Opens the send and has the bank take its first `taken` orders.
inline void handOver(vortel::TOfflineFileSendStore& store, int taken)
{
    QString message;
    ASSERT_TRUE(store.open(&message)) << message.toStdString();
    for (int i = 0; i < taken; ++i) {
        ASSERT_TRUE(store.recordFirst(&message)) << message.toStdString();
        ASSERT_TRUE(store.handOverFirst(&message)) << message.toStdString();
    }
}

// The list `list` saved into `file` and sent into a batch of its own begun
// at `moment`: the bank takes its first `taken` orders, then the send goes
// on as `then` says. The batch's record.
inline vortel::THandOverRecord handedOver(const vortel::TOffLineFile& file, const vortel::TOfflineList& list,
                                          const QDateTime& moment, int taken,
                                          const std::function<void(vortel::TOfflineFileSendStore&)>& then = {})
{
    EXPECT_TRUE(file.save(list));
    const vortel::THandOverRecord record = vortel::THandOverRecord::begin(file.folder(), moment);
    vortel::TOfflineFileSendStore store(file, record);
    handOver(store, taken);
    if (then)
        then(store);
    return record;
}

// The same, then one more order taken while the list file cannot be
// rewritten (made read-only), so that one stands in the list, marked as the
// bank's.
inline vortel::THandOverRecord handOverOneStanding(const vortel::TOffLineFile& file, const vortel::TOfflineList& list,
                                                   const QDateTime& moment, int taken)
{
    return handedOver(file, list, moment, taken, [&file](vortel::TOfflineFileSendStore& store) {
        QString message;
        EXPECT_TRUE(store.recordFirst(&message)) << message.toStdString();
        EXPECT_TRUE(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner));
        EXPECT_FALSE(store.handOverFirst(&message));
        EXPECT_TRUE(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    });
}

} // namespace sendsteps
