// The one clock: fixed by tests, frozen for the length of a load, and the
// cheap time stamps of the trace.
#include "common/time/clock.h"
#include "common/time/tdatetime.h"

#include <QDateTime>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

namespace {

class ClockTest : public ::testing::Test {
protected:
    // The clock is shared by the whole process, so a time fixed here would otherwise reach later
    // tests.
    void TearDown() override { ypxclock::reset(); }

    const QDateTime evening{QDate(2024, 12, 31), QTime(23, 59, 58)};
    const QDateTime nextMorning{QDate(2025, 1, 1), QTime(8, 0)};
};

} // namespace

TEST_F(ClockTest, AFrozenClockKeepsItsMomentOnItsThreadOnly)
{
    ypxclock::setFixed(evening);
    {
        // The moment is taken here and not at the first reading, since the clock is changed before
        // now() is called.
        const ypxclock::Frozen load;
        ypxclock::setFixed(nextMorning);
        EXPECT_EQ(ypxclock::now(), evening);
        EXPECT_EQ(ypxclock::today(), tdate::encode(2024, 12, 31));
        {
            const ypxclock::Frozen inner; // keeps the outer moment
            EXPECT_EQ(ypxclock::now(), evening);
        }
        // The end of the inner freeze must not end the outer one.
        EXPECT_EQ(ypxclock::now(), evening);
        QDateTime elsewhere;
        std::thread other([&] { elsewhere = ypxclock::now(); });
        // Joined before elsewhere is read, as the other thread writes it.
        other.join();
        EXPECT_EQ(elsewhere, nextMorning);
    }
    // With the freeze over, the time set during it comes into force.
    EXPECT_EQ(ypxclock::now(), nextMorning);
    EXPECT_EQ(ypxclock::today(), tdate::encode(2025, 1, 1));
}

// No time is fixed here, so the freeze holds a moment of the real clock, and both forms of reading
// must stay on it.
TEST_F(ClockTest, TheRealClockIsReadOnceWhileFrozen)
{
    const ypxclock::Frozen load;
    const QDateTime first = ypxclock::now();
    const double firstValue = ypxclock::nowValue();
    // The real clock moves on; the frozen one stays.
    ASSERT_TRUE(QTest::qWaitFor([&first] { return QDateTime::currentDateTime() > first; }, 5000));
    EXPECT_EQ(ypxclock::now(), first);
    EXPECT_EQ(ypxclock::nowValue(), firstValue);
    EXPECT_LE(first.msecsTo(QDateTime::currentDateTime()), 60000);
}

TEST_F(ClockTest, TraceStampsFollowAFixedClockButNotAFrozenOne)
{
    ypxclock::setFixed(evening);
    ypxclock::Stamp stamp = ypxclock::stampNow();
    EXPECT_EQ(stamp.utcSeconds, evening.toSecsSinceEpoch());
    EXPECT_EQ(stamp.offsetSeconds, evening.offsetFromUtc());
    {
        const ypxclock::Frozen load;
        ypxclock::setFixed(nextMorning);
        // The same change that now() would not see during the freeze shows up in the stamp.
        stamp = ypxclock::stampNow();
        EXPECT_EQ(stamp.utcSeconds, nextMorning.toSecsSinceEpoch());
    }
    ypxclock::reset();
    const QDateTime now = QDateTime::currentDateTime();
    stamp = ypxclock::stampNow();
    // The two clocks are read one after the other, so the second may change between them.
    EXPECT_LE(std::abs(stamp.utcSeconds - now.toSecsSinceEpoch()), 2);
    EXPECT_EQ(stamp.offsetSeconds, now.offsetFromUtc());
}
