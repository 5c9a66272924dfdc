// The online payment import as the administrator reaches it: "Slsp a.s.
// [ONLINE]" clicked in the main window's import menu opens the payment
// import, which lists the association's accounts through the real banking
// library from the stand-in bank over verified HTTPS, downloads the chosen
// account's turnovers of the proposed period and adds its credits to the
// owners the payment symbols point to.
#include "fixtureassociation.h"
#include "startedprogram.h"

#include "ypx/owners/paymentimportwindow.h"
#include "ypx/shell/mainform.h"

#include "testsupport/bank/bankstandin.h"
#include "testsupport/bank/standinsettings.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/namedchild.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/settings/progsetup.h"
#include "common/text/shortstringlist.h"
#include "common/time/tdatetime.h"
#include "mesgo/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>

namespace {

using fixtures::namedChild;

// Runs `work` on the modal window named `name` once `ready` holds for it,
// while `open` is what shows it. The work runs from a single-shot timer, so
// waiting inside it does not start it again.
void withModalWindow(const QString& name, const std::function<void()>& open,
                     const std::function<bool(QWidget&)>& ready, const std::function<void(QWidget&)>& work)
{
    const int outerLoops = QThread::currentThread()->loopLevel();
    bool ran = false;
    QTimer poll;
    poll.setInterval(5);
    QTimer worker;
    worker.setSingleShot(true);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (QThread::currentThread()->loopLevel() <= outerLoops || !modal || modal->objectName() != name)
            return;
        if (!ready(*modal)) {
            // A window that never gets ready is closed, so the test fails
            // instead of waiting for ever.
            if (waited.elapsed() > 30000) {
                poll.stop();
                modal->close();
            }
            return;
        }
        poll.stop();
        QObject::connect(&worker, &QTimer::timeout, [&ran, modal, &work]() {
            ran = true;
            work(*modal);
            if (modal->isVisible())
                modal->close();
        });
        worker.start(0);
    });
    poll.start();
    open();
    EXPECT_TRUE(ran) << name.toStdString() << " was not shown or never got ready";
}

// A click on a menu item as the administrator makes it: the item's menu open
// and the mouse on the item.
void clickMenuItem(QMenu& menu, QAction& item)
{
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&item).center());
}

int paymentsOn(const Platba& account, double day, double amount)
{
    int n = 0;
    for (const PlatbaLine& row : account.platby)
        if (tdate::wholeDay(row.datum) == tdate::wholeDay(day) && qRound(row.suma * 100) == qRound(amount * 100))
            ++n;
    return n;
}

int ownerOfFlat(const YpxModel& m, int entrance, int flat)
{
    for (int i = 0; i < m.NajomniciList.Count(); ++i)
        if (m.NajomniciList.Items(i)->vchod == entrance && m.NajomniciList.Items(i)->cisloBytu == flat)
            return i;
    return -1;
}

class OnlineImportCommand : public fixtures::DesktopLocaleTest {};

} // namespace

TEST_P(OnlineImportCommand, SlspOnlineFromTheImportMenuAddsTheChosenAccountsCredits)
{
    FixedToday today;  // 20.5.2016: the window proposes 1.5.2016 to 20.5.2016
    TBankStandIn bank;
    ASSERT_TRUE(bank.start());
    TStandInAccount account = TBankStandIn::sampleAccounts().value(0);
    account.turnovers = {fixtures::counterTurnover("80.00", "0000000107", "2.5.2016"),
                         fixtures::counterTurnover("-15.00", "", "3.5.2016"),
                         fixtures::counterTurnover("45.10", "0000000206", "15.5.2016"),
                         fixtures::counterTurnover("9.00", "0000000107", "28.4.2016")};
    bank.setAccounts({account, TBankStandIn::sampleAccounts().value(1)});
    const fixtures::StandInBankSettings settings(bank);

    // The program with its own libraries: the banking library next to it.
    StartedProgram p{StartedProgram::Real{}};
    ASSERT_TRUE(QTest::qWaitFor([&p] { return p.main()->balanceWatcher() != nullptr; }, 5000));
    YpxModel& m = p.program->model();
    fillFixtureAssociation(m, 6);
    m.ypx.masky = std::make_shared<TShortStringList>();
    m.ypx.masky->Add(QStringLiteral("000000vvbb"));
    m.ypx.maska = 0;
    m.fileName = QStringLiteral("/data/dom.ypx");
    // The bank box took the settings without a login when the file was
    // shown, so only the import talks to the bank.
    p.main()->showLoadedModel();
    p.main()->setup().dbMeno = QStringLiteral("12345678");
    p.main()->setup().dbHeslo = QStringLiteral("heslo");

    const int first = ownerOfFlat(m, 1, 7);
    const int second = ownerOfFlat(m, 2, 6);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    const std::size_t rowsBefore[] = {m.PlatbyList.Items(first)->platby.size(),
                                      m.PlatbyList.Items(second)->platby.size()};

    // Súbor > Import > Import výpisu platieb z banky > Slsp a.s. [ONLINE].
    auto* banks = p.find<QMenu>(QStringLiteral("Importvpisuplatiebzbanky1"));
    auto* online = p.find<QAction>(QStringLiteral("SlspasONLINE1"));
    ASSERT_TRUE(banks && online);
    EXPECT_TRUE(p.find<QMenu>(QStringLiteral("Import1"))->isEnabled());
    EXPECT_EQ(online->text(), QStringLiteral("Slsp a.s. [ONLINE]"));
    ASSERT_TRUE(online->isEnabled());
    ASSERT_TRUE(banks->actions().contains(online));

    mesgo::ScriptedDialogs dialogs;
    int shownTurnovers = 0;
    withModalWindow(
        QStringLiteral("ImportPenvo"), [&]() { clickMenuItem(*banks, *online); },
        // The accounts are listed as the window opens: "Pokračovať" waits for them.
        [](QWidget& window) {
            auto* next = window.findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
            return next && next->isEnabled();
        },
        [&](QWidget& window) {
            auto& import = static_cast<TImportPenvo&>(window);
            EXPECT_EQ(import.bankType(), 2);
            auto* frame = namedChild<QWidget>(window, "FrUcetSelect1");
            auto* accounts = namedChild<QListWidget>(window, "CBAccount");
            auto* next = namedChild<QToolButton>(window, "SpeedButton1");
            ASSERT_TRUE(frame && accounts && next);
            EXPECT_TRUE(frame->isVisible());
            ASSERT_EQ(accounts->count(), 2);
            EXPECT_TRUE(accounts->item(0)->text().startsWith(QStringLiteral("Bežný účet SVB Žilina")));
            ASSERT_TRUE(next->isEnabled());

            // The first account chosen with the keyboard, then "Pokračovať".
            accounts->setFocus();
            QTest::keyClick(accounts, Qt::Key_Home);
            EXPECT_EQ(accounts->currentRow(), 0);
            QTest::mouseClick(next, Qt::LeftButton);
            EXPECT_FALSE(frame->isVisible());
            // The debit and the April credit stay out.
            ASSERT_EQ(import.turnoverCount(), 2);

            auto* owner = namedChild<QComboBox>(window, "CBMeno");
            auto* add = namedChild<QPushButton>(window, "BtAdd");
            const struct {
                const char* symbol;
                int owner;
            } expected[] = {{"0000000107", first}, {"0000000206", second}};
            for (const auto& e : expected) {
                EXPECT_EQ(namedChild<QLabel>(window, "LVSymbol")->text(), QString::fromLatin1(e.symbol));
                const QString surname = m.NajomniciList.Items(e.owner)->priezvisko;
                EXPECT_TRUE(owner->currentText().contains(surname)) << owner->currentText().toStdString();
                ASSERT_TRUE(add->isEnabled());
                QTest::mouseClick(add, Qt::LeftButton);
                ++shownTurnovers;
            }
            // Escape closes the window; the turnovers go with it.
            QTest::keyClick(&window, Qt::Key_Escape);
            EXPECT_FALSE(window.isVisible());
        });
    EXPECT_EQ(shownTurnovers, 2);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text.toStdString();

    const Platba& firstAccount = *m.PlatbyList.Items(first);
    const Platba& secondAccount = *m.PlatbyList.Items(second);
    EXPECT_EQ(firstAccount.platby.size(), rowsBefore[0] + 1);
    EXPECT_EQ(secondAccount.platby.size(), rowsBefore[1] + 1);
    EXPECT_EQ(paymentsOn(firstAccount, tdate::encode(2016, 5, 2), 80.00), 1);
    EXPECT_EQ(paymentsOn(secondAccount, tdate::encode(2016, 5, 15), 45.10), 1);
    EXPECT_EQ(paymentsOn(firstAccount, tdate::encode(2016, 4, 28), 9.00), 0);
}

YPX_IN_BOTH_LOCALES(OnlineImportCommand);
