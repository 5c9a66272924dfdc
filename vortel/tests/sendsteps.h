#pragma once
// A send of the offline list walked without a bank: the store opened and
// its first orders taken by the bank one by one.
#include "vortel/offlinesendstore.h"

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

} // namespace sendsteps
