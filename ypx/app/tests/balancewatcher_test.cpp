// The bank box's balance check after the login is entered in the settings:
// the new login is tried at once, not after the long wait that follows a
// failed pass, so the box stops reporting the missing login.
#include "ypx/app/balancewatcher.h"

#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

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
    watcher.start();
    watcher.setDataReady(true, TProgSetup());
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

    // The same login again is no reason to ask before the next pass.
    watcher.setDataReady(false);
    watcher.setDataReady(true, withLogin);
    QTest::qWait(300);
    EXPECT_EQ(calls.load(), 2);
    watcher.stop();
}
