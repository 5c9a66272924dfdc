#pragma once
// The kill harness of the orders' road: a step run in a child process that
// kills itself at its first, second, ... write (every moment of the safe
// save, and every write, sync, truncation and removal of the orders'
// database), and where each order of the folder is afterwards.
#include "vortel/handoverrecord.h"
#include "vortel/offlinelistfile.h"
#include "vortel/orderroad.h"
#include "vortel/orderstorewrites.h"

#include "common/io/safesave.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace killedwrites {

using namespace vortel;

// A seam on the database's writes for one test's scope, taken off however
// the test ends (without one, it only takes off what the test sets).
class TStoreWritesSeam {
public:
    explicit TStoreWritesSeam(orderstorewrites::Seam seam = {}) { orderstorewrites::setSeam(std::move(seam)); }
    ~TStoreWritesSeam() { orderstorewrites::setSeam({}); }
    TStoreWritesSeam(const TStoreWritesSeam&) = delete;
    TStoreWritesSeam& operator=(const TStoreWritesSeam&) = delete;
};

// The disk fills once `room` writes of the database were counted in
// `writes`: every write after them fails as on a full disk.
inline orderstorewrites::Seam fullAfter(int& writes, const int& room)
{
    return [&writes, &room](orderstorewrites::Call call, const char*) {
        return call == orderstorewrites::Call::Write && ++writes > room ? 13 /* SQLITE_FULL */ : 0;
    };
}

// Every write of the database fails as on a full disk while `full` holds.
inline orderstorewrites::Seam fullWhile(const bool& full)
{
    return [&full](orderstorewrites::Call call, const char*) {
        return call == orderstorewrites::Call::Write && full ? 13 /* SQLITE_FULL */ : 0;
    };
}

// Runs `step` in a child killed at its first, second, ... write until one
// run ends by itself; `check` looks at the folder after each. How many runs
// were killed.
inline int killedAtEveryWrite(const std::function<void(const QString& folder)>& setUp,
                              const std::function<bool(const QString& folder)>& step,
                              const std::function<void(const QString& folder, bool killed)>& check)
{
    int kills = 0;
    for (int killAt = 1; killAt < 100; ++killAt) {
        SCOPED_TRACE(killAt);
        QTemporaryDir dir;
        setUp(dir.path());
        if (::testing::Test::HasFatalFailure())
            return kills;
        const pid_t child = fork();
        if (child == 0) {
            int writes = 0;
            safesave::setMomentObserver([&writes, killAt](safesave::Moment, const QString&) {
                if (++writes == killAt)
                    ::raise(SIGKILL);
            });
            orderstorewrites::setSeam([&writes, killAt](orderstorewrites::Call, const char*) {
                if (++writes == killAt)
                    ::raise(SIGKILL);
                return 0;
            });
            const bool done = step(dir.path());
            ::_exit(!done ? 3 : writes < killAt ? 0 : 5);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status);
        EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
        check(dir.path(), killed);
        if (!killed)
            break;
        ++kills;
    }
    return kills;
}

// Where each order of the folder is: in the list to be sent (the next
// send's), asked about before it goes, or on the road as the bank's, its
// record holding it.
struct Places {
    QStringList toSend;
    QStringList asked;
    QStringList banks;      // the bank has or may have them
    QStringList inRecords;  // of those, the ones their record holds
};

inline Places placesOf(const QString& folder)
{
    Places places;
    const TOffLineFile file(folder);
    const TListLoad loaded = file.load();
    EXPECT_TRUE(loaded.ok()) << loaded.message.toStdString();
    TOfflineList list = loaded.list;
    const TListHandOver state = checkHandOver(file, list);
    for (int i = 0; i < list.count(); ++i) {
        if (state.isHanded(i))
            continue;
        (state.isUnsure(i) ? places.asked : places.toSend) << list.at(i).VS;
    }
    const TRoadLoad road = TOrderRoad(folder).load();
    EXPECT_TRUE(road.ok()) << road.message.toStdString();
    for (const orderroadformat::OrderState& order : road.orders) {
        if (!order.bankMayHave() || !order.content)
            continue;
        places.banks << order.content->VS;
        const THandOverRecord record = THandOverRecord::find(folder, order.where);
        EXPECT_FALSE(record.isNull()) << order.where.toStdString();
        const TListLoad kept = loadListFile(record.filePath());
        if (kept.ok() && kept.list.isIndex(int(order.place)) && kept.list.at(int(order.place)) == *order.content)
            places.inRecords << order.content->VS;
    }
    return places;
}

// Every order is in exactly one place: in the list to be sent once, or the
// bank's and named with its record; never asked about, never in both.
inline void expectEachOnce(const QString& folder, const QStringList& symbols)
{
    const Places places = placesOf(folder);
    EXPECT_TRUE(places.asked.isEmpty()) << places.asked.join(',').toStdString();
    for (const QString& symbol : symbols) {
        SCOPED_TRACE(symbol.toStdString());
        EXPECT_EQ(places.toSend.count(symbol) + places.banks.count(symbol), 1)
            << "to send: " << places.toSend.join(',').toStdString()
            << "; the bank's: " << places.banks.join(',').toStdString();
        EXPECT_EQ(places.inRecords.count(symbol), places.banks.count(symbol));
    }
}

} // namespace killedwrites
