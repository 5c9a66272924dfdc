// The bank box's balance check: after the login is entered in the settings
// the new login is tried at once, not after the long wait that follows a
// failed pass, so the box stops reporting the missing login; the waits grow
// after failed passes; a stop ends any wait. Every step is seen by the
// watcher's rest, never by time gone by.
#include "ypx/app/balancewatcher.h"

#include <QObject>
#include <QStringList>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <vector>

TEST(BalanceWatcher, ANewLoginIsTriedAtOnce)
{
    TBalanceTiming timing;
    timing.passMs = 10 * 60 * 1000;
    timing.idleMs = 10 * 60 * 1000;
    timing.firstBackoffMs = 10 * 60 * 1000;
    timing.maxBackoffMs = 30 * 60 * 1000;
    std::atomic<int> calls{0};
    TBalanceWatcher watcher([&calls](TProgSetup* setup, const std::atomic<bool>*) {
        ++calls;
        return setup->dbHeslo.isEmpty()
                   ? QStringLiteral("Databanking#Chyba !!!@Nezadané prihlasovacie meno alebo heslo.")
                   : QStringLiteral("Bežný účet#000000-1234567890@UZ: 10,00 EUR");
    }, timing);
    QStringList last;
    QObject::connect(&watcher, &TBalanceWatcher::balances, &watcher, [&last](const QStringList& e) { last = e; });
    // The data are ready before the thread starts: a thread that found them
    // not ready would look again only after its idle rest, which is long
    // here, and the first pass would depend on which thread came first.
    watcher.setDataReady(true, TProgSetup());
    watcher.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.load() == 1 && !last.isEmpty(); }, 5000));
    EXPECT_TRUE(last.value(0).contains(QStringLiteral("Nezadané")));

    // The settings are applied: the data is not ready for a moment, then
    // ready with the login typed in.
    TProgSetup withLogin;
    withLogin.dbMeno = QStringLiteral("12345678");
    withLogin.dbHeslo = QStringLiteral("heslo");
    watcher.setDataReady(false);
    watcher.setDataReady(true, withLogin);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.load() == 2; }, 5000)) << calls.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return last.value(0).startsWith(QStringLiteral("Bežný účet")); }, 5000));

    // The same login again is no reason to ask before the next pass: the
    // watcher takes the change and rests.
    watcher.setDataReady(false);
    watcher.setDataReady(true, withLogin);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.restingMs() >= 0; }, 5000));
    EXPECT_EQ(calls.load(), 2);
    watcher.stop();
}

TEST(BalanceWatcher, BacksOffAfterFailuresAndStopsPromptly)
{
    // The wait after each pass: doubling from the first back-off to the
    // longest, none after a good pass.
    TBalanceTiming timing;
    timing.firstBackoffMs = 200;
    timing.maxBackoffMs = 700;
    std::vector<int> waits;
    int backoff = 0;
    for (const bool failed : {true, true, true, true, false, true}) {
        backoff = TBalanceWatcher::nextBackoffMs(backoff, failed, timing);
        waits.push_back(backoff);
    }
    EXPECT_EQ(waits, (std::vector<int>{200, 400, 700, 700, 0, 200}));

    // The thread rests as long as that says. Its rests last hours: nothing
    // here happens because time went by.
    constexpr int hour = 60 * 60 * 1000;
    timing.passMs = hour;
    timing.idleMs = 2 * hour;
    timing.firstBackoffMs = 3 * hour;
    timing.maxBackoffMs = 5 * hour;
    std::atomic<int> calls{0};
    TBalanceWatcher watcher([&calls](TProgSetup* setup, const std::atomic<bool>*) {
        ++calls;
        return setup->dbHeslo == QStringLiteral("dobre") ? QStringLiteral("Bežný účet#000000-1234567890@UZ: 10,00 EUR")
                                                         : QStringLiteral("Databanking#Chyba !!!@Nepodarilo sa prihlásiť. ");
    }, timing);
    QStringList last;
    QObject::connect(&watcher, &TBalanceWatcher::balances, &watcher, [&last](const QStringList& e) { last = e; });
    watcher.start();
    const auto rest = [&watcher]() {
        return QTest::qWaitFor([&watcher] { return watcher.restingMs() >= 0; }, 5000) ? watcher.restingMs() : -1;
    };
    EXPECT_EQ(rest(), 2 * hour);
    EXPECT_EQ(calls.load(), 0);  // no data file, no question

    // Each new login is tried at once; after each failure the rest grows.
    struct Pass { const char* password; int rest; };
    const Pass passes[] = {{"zle", 3 * hour}, {"zle2", 5 * hour}, {"zle3", 5 * hour}, {"dobre", hour}};
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.password);
        const int before = calls.load();
        TProgSetup setup;
        setup.dbMeno = QStringLiteral("12345678");
        setup.dbHeslo = QString::fromLatin1(pass.password);
        watcher.setDataReady(true, setup);
        EXPECT_EQ(rest(), pass.rest);
        EXPECT_EQ(calls.load(), before + 1);
    }
    ASSERT_TRUE(QTest::qWaitFor([&last] { return !last.isEmpty(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&last] { return last.value(0).startsWith(QStringLiteral("Bežný účet")); }, 5000))
        << last.join(QLatin1Char('|')).toStdString();

    // An hour's rest ends as soon as the program stops the watcher (a stop
    // that waited for it would hold the test past its time limit).
    watcher.stop();
    EXPECT_FALSE(watcher.isRunning());
}
