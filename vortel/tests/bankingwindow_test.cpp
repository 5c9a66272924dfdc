// The banking window against the stand-in bank over verified HTTPS, driven
// as a person drives it: the login fields typed key by key, the buttons and
// the account list clicked.
#include "vortel/ui/bankingwindow.h"
#include "vortel/offlinelistfile.h"
#include "vortel/ui/domesticorderpage.h"
#include "vortel/ui/masspaymentpage.h"
#include "vortel/ui/offlinelistpage.h"
#include "vortel/ui/formcontrols.h"
#include "vortel/ui/keyringpasswords.h"
#include "vortel/ui/turnoverspage.h"

#include "testsupport/bank/masspaymentstandin.h"
#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/fixtures/standinkeyring.h"
#include "testsupport/widgets/paintsagain.h"
#include "testsupport/widgets/typetext.h"
#include "testsupport/bank/bankpaths.h"
#include "testsupport/qstringprint.h"

#include "common/settings/progsetup.h"
#include "common/ui/buttongroup.h"
#include "mesgo/datefield.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QCheckBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vortel {
using fixtures::typeText;

namespace {

using fixtures::bankpaths::decimal;

using fixtures::bankpaths::kLogin;
using fixtures::bankpaths::kTurnovers;
using fixtures::bankpaths::kSelect;
using fixtures::bankpaths::kLogout;

class BankingWindow : public fixtures::StandInBankLocaleTest {
protected:
    // Builds and shows a window that the caller owns. An empty keeper, the default, leaves the
    // window without a password store. Changes to setup and endpoint are made before this call,
    // because the window receives both in its constructor.
    std::unique_ptr<TFBanking> open(TPasswordKeeper passwords = {})
    {
        auto window = std::make_unique<TFBanking>(setup, endpoint, nullptr, std::move(passwords));
        // A folder of the test's own: what other tests left on the orders'
        // road is told at the opening.
        window->setOfflineFolder(offlineFolder.path());
        window->show();
        // The sample turnovers lie in the last days, whatever the month.
        setFieldDate(window->turnoversPage()->findChild<mesgo::TDateField*>(QStringLiteral("DateFrom")),
                     QDate::currentDate().addDays(-30));
        return window;
    }

    // Finds a descendant by object name, at whatever depth. BtObnov names a button on several
    // pages, so callers who want that one pass the page or panel and not the window.
    template <typename W>
    static W* child(QWidget& window, const char* name)
    {
        W* w = window.findChild<W*>(QLatin1String(name));
        // A function that returns a value cannot use ASSERT, so a wrong name or type is recorded
        // as a failure here and null still goes back to the caller.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Without a position, QTest clicks the centre of the widget, so the press takes the same event
    // path as a real mouse.
    static void click(QWidget& window, const char* name) { QTest::mouseClick(child<QWidget>(window, name), Qt::LeftButton); }

    // Fills in the login fields without sending anything; the test presses the button or Enter
    // itself. The Heslo field takes both kinds of secret, the password and the EOK code.
    void typeLogin(QWidget& window, const QString& secret, bool password)
    {
        typeText(child<QLineEdit>(window, "Meno"), QStringLiteral("12345678"));
        // The window starts in EOK mode unless a stored login chose the password, so a password
        // login has to switch the mode before the secret is typed.
        if (password)
            click(window, "CBHeslo");
        typeText(child<QLineEdit>(window, "Heslo"), secret);
    }

    static QString statusOf(QWidget& window) { return child<QLabel>(window, "Status")->text(); }
    static QString labelOf(QWidget& window, const char* name) { return child<QLabel>(window, name)->text(); }
    static QTableWidget* grid(QWidget& window) { return child<QTableWidget>(window, "TabUcet"); }
    // Reads a cell as text. A cell without an item, a cell with empty text and a row past the end
    // all give an empty string, so tests check rowCount() where the difference matters.
    static QString cell(QWidget& window, int row, int column)
    {
        QTableWidgetItem* item = grid(window)->item(row, column);
        return item ? item->text() : QString();
    }

    // An order typed on the domestic payment page and added to the bank's
    // batch ("Pridať ONLINE"); what that showed is forgotten.
    void addOrderOnline(TFBanking& window)
    {
        // Needs a logged-in window, since the menu is hidden before the login. The menu is one
        // widget, so an entry is chosen by clicking the centre of its rectangle; entry 2 opens the
        // domestic payment page.
        auto* menu = child<TButtonGroup>(window, "menu");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(2).center());
        QWidget* page = window.domesticPage();
        typeText(child<QLineEdit>(*page, "Cislo"), QStringLiteral("2611223344"));
        typeText(child<QLineEdit>(*page, "Suma"), QStringLiteral("10"));
        click(*page, "BtHrAdd");
        forgetDialogs();
    }

    // Replaces the recorder with a new one, so a following check of shown().size() counts from
    // zero.
    void forgetDialogs()
    {
        // The object is rebuilt in its own storage: its address stays the same, and the fixture's
        // destructor later destroys the new object. The old one is destroyed before the new one is
        // constructed, so two recorders never exist side by side.
        dialogs.~ScriptedDialogs();
        new (&dialogs) mesgo::ScriptedDialogs;
    }

    static void clickAccount(TFBanking& window, int row)
    {
        // Item views take mouse events on their viewport, and visualItemRect() is given in
        // viewport coordinates. A click sent to the list itself would be off by the frame and miss
        // the normal path.
        auto* list = child<QListWidget>(window, "CBAccount");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // Shared by the windows a test opens one after another. dbMeno, the stored client number, is
    // what tests set or clear between them.
    TProgSetup setup;
    mesgo::ScriptedDialogs dialogs;
    // As a fixture member the folder outlives the windows, which are locals of the test bodies,
    // and is removed with its contents after the test.
    QTemporaryDir offlineFolder;
};

} // namespace

// Follows one click through the whole chain: login, list of accounts, choice of the first account,
// its turnovers. The first half checks the screen, the second half the requests behind it, where a
// step sent twice would show.
TEST_P(BankingWindow, APasswordLoginShowsTheAccountsAndTheFirstAccountsTurnovers)
{
    auto window = open();
    EXPECT_TRUE(child<QCheckBox>(*window, "CBEOK")->isChecked());
    EXPECT_EQ(labelOf(*window, "Autentif"), QStringLiteral("EOK"));
    typeLogin(*window, QStringLiteral("heslo"), true);
    EXPECT_FALSE(child<QCheckBox>(*window, "CBEOK")->isChecked());
    EXPECT_EQ(labelOf(*window, "Autentif"), QStringLiteral("Heslo"));
    // The click returns only after the requests it started have finished, because the window runs
    // an event loop while it waits for the bank. That is why the checks follow without any
    // waiting.
    click(*window, "BtLogin");

    // The streamed text is evaluated only when the expectation fails, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text.toStdString();
    EXPECT_TRUE(window->loggedIn());
    EXPECT_EQ(statusOf(*window), QStringLiteral("Hotovo ..."));
    EXPECT_EQ(labelOf(*window, "LKlient"), QStringLiteral("Ing. Ján Novák"));
    EXPECT_EQ(labelOf(*window, "name"), QStringLiteral("Termínovaný účet - Bežný účet SVB Žilina"));
    EXPECT_EQ(labelOf(*window, "UZ"), decimal("12345.67") + QStringLiteral(" EUR"));
    EXPECT_EQ(labelOf(*window, "AccName"), QStringLiteral("000000-1234567890 IBAN: SK3109000000001234567890"));
    EXPECT_TRUE(child<QWidget>(*window, "BtLogout")->isVisible());
    EXPECT_FALSE(child<QWidget>(*window, "BtLogin")->isVisible());
    EXPECT_TRUE(child<QWidget>(*window, "menu")->isVisible());

    auto* accounts = child<QListWidget>(*window, "CBAccount");
    ASSERT_EQ(accounts->count(), 2);
    // Name and balance are one item text, joined by "#".
    EXPECT_EQ(accounts->item(0)->text(), "Bežný účet SVB Žilina#" + decimal("12345.67") + " EUR");
    EXPECT_EQ(accounts->currentRow(), 0);

    const QList<TRecordedRequest> login = requestsTo(kLogin);
    ASSERT_EQ(login.size(), 1);
    // The login type travels as tap: "2" for a password here, "1" for an EOK code in the EOK test.
    // The secret goes into pwd or autc accordingly, and the other one has no value.
    EXPECT_EQ(login[0].queryValue(QStringLiteral("tap")), QStringLiteral("2"));
    EXPECT_EQ(login[0].queryValue(QStringLiteral("pwd")), QStringLiteral("heslo"));
    EXPECT_EQ(login[0].queryValue(QStringLiteral("autc")), QString());
    // One choice of the account, by the login; the list's own change sent none.
    ASSERT_EQ(requestsTo(kSelect).size(), 1);
    // The bank is told the account's uid, not its row: row 0 is 1001, row 1 is 1002.
    EXPECT_EQ(requestsTo(kSelect)[0].queryValue(QStringLiteral("uid")), QStringLiteral("1001"));
    const QList<TRecordedRequest> turnovers = requestsTo(kTurnovers);
    ASSERT_EQ(turnovers.size(), 1);
    EXPECT_EQ(turnovers[0].queryValue(QStringLiteral("no_s_amounts")), QStringLiteral("amntgt"));
    EXPECT_EQ(turnovers[0].queryValue(QStringLiteral("currency")), QStringLiteral("EUR"));

    // Row 0 holds the column titles, so three turnovers make four rows and the first turnover is
    // in row 1.
    ASSERT_EQ(grid(*window)->rowCount(), 4);
    EXPECT_EQ(cell(*window, 0, 2), QStringLiteral("Suma"));
    EXPECT_EQ(cell(*window, 1, 0), QStringLiteral("1."));
    EXPECT_EQ(cell(*window, 1, 2), decimal("45.50") + QStringLiteral(" EUR"));
    // "#" separates the parts of a cell. The doubled "##" means that the part between the account
    // number and the category is empty.
    EXPECT_EQ(cell(*window, 1, 3), QStringLiteral("000000-2611223344/0900##Ostatné"));
    EXPECT_EQ(cell(*window, 1, 4), QStringLiteral("Prijatá platba#VS: 101  SS:   KS: 0308#Záloha byt 1 / Ján Novák"));
    EXPECT_EQ(cell(*window, 2, 4),
              QStringLiteral("Prijatá platba / záloha december#VS: 102  SS:   KS: 0308#Platba za byt 2"));
    EXPECT_EQ(cell(*window, 3, 2), decimal("-120.00") + QStringLiteral(" EUR"));
}

// Enter in the password logs in, once, and presses no button of the window
// (the turnovers' "Obnoviť údaje" would choose the account and load the
// turnovers again).
TEST_P(BankingWindow, EnterInThePasswordLogsInAndPressesNothingElse)
{
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    QTest::keyClick(child<QLineEdit>(*window, "Heslo"), Qt::Key_Return);
    // The counts below include the turnovers' request, so waiting for loggedIn() alone would not
    // be enough; the window must also have stopped being busy.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->loggedIn() && !window->isBusy(); }));
    // Nothing else queued behind the login runs later either.
    QTest::qWait(0);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text.toStdString();
    EXPECT_EQ(requestsTo(kLogin).size(), 1);
    EXPECT_EQ(requestsTo(kSelect).size(), 1);
    EXPECT_EQ(requestsTo(kTurnovers).size(), 1);
    EXPECT_EQ(statusOf(*window), QStringLiteral("Hotovo ..."));
}

// The counterpart of the password login. CBHeslo is left alone, so the window keeps its starting
// EOK mode, and the code typed into the Heslo field must leave as autc with no value in pwd.
TEST_P(BankingWindow, AnEokLoginSendsTheCodeAndNoPassword)
{
    auto window = open();
    typeLogin(*window, QStringLiteral("246810"), false);
    click(*window, "BtLogin");
    EXPECT_TRUE(window->loggedIn());
    const QList<TRecordedRequest> login = requestsTo(kLogin);
    ASSERT_EQ(login.size(), 1);
    EXPECT_EQ(login[0].queryValue(QStringLiteral("tap")), QStringLiteral("1"));
    EXPECT_EQ(login[0].queryValue(QStringLiteral("autc")), QStringLiteral("246810"));
    EXPECT_EQ(login[0].queryValue(QStringLiteral("pwd")), QString());
    EXPECT_EQ(grid(*window)->rowCount(), 4);
}

// Covers both directions of the password keeper. The first window gets its password from the
// keeper and must not hand it back; the second gets a typed one and must hand it over after the
// login succeeds.
TEST_P(BankingWindow, AStoredLoginChoosesThePasswordAndATypedPasswordThatLetsInIsKept)
{
    // Set before open(), so that the window finds a stored client number, fills it in and asks the
    // keeper for the password.
    setup.dbMeno = QStringLiteral("12345678");
    // Declared ahead of the windows because the keeper writes to it by reference; locals are
    // destroyed in reverse order, so it outlives both windows.
    QStringList kept;
    // The keeper is a pair of functions: the first looks a password up and answers through a
    // callback, the second stores one.
    const TPasswordKeeper passwords{
        [](const QString& id, QObject*, const std::function<void(const QString&)>& done) {
            // This keeper answers before the lookup returns, so the password is already in the
            // field when open() ends. An unknown client number gets an empty string.
            done(id == QLatin1String("12345678") ? QStringLiteral("heslo") : QString());
        },
        [&kept](const QString& id, const QString& password) { kept << id + QLatin1Char('=') + password; }};
    auto window = open(passwords);
    EXPECT_EQ(child<QLineEdit>(*window, "Meno")->text(), QStringLiteral("12345678"));
    EXPECT_TRUE(child<QCheckBox>(*window, "CBHeslo")->isChecked());
    EXPECT_EQ(labelOf(*window, "Autentif"), QStringLiteral("Heslo"));
    EXPECT_EQ(child<QLineEdit>(*window, "Heslo")->echoMode(), QLineEdit::Password);
    click(*window, "BtLogin");
    EXPECT_TRUE(window->loggedIn());
    // What the keyring gave is not put to it again.
    EXPECT_TRUE(kept.isEmpty());

    // Without a stored number the second window starts with empty fields in EOK mode, so what it
    // logs in with is certain to have been typed.
    setup.dbMeno.clear();
    auto typed = open(passwords);
    typeLogin(*typed, QStringLiteral("heslo"), true);
    click(*typed, "BtLogin");
    EXPECT_TRUE(typed->loggedIn());
    EXPECT_EQ(kept, QStringList({QStringLiteral("12345678=heslo")}));
}

// The keyring may first ask the person at its own prompt (a keyring made
// anew, an unlock) and answer whenever that is answered: the window opens,
// paints and takes typing meanwhile, and the late answer fills in only a
// password nobody typed, only in a window still open.
TEST_P(BankingWindow, TheKeyringsLateAnswerNeitherBlocksNorOutlivesTheWindow)
{
    // This keyring holds its answers back until answerAll(), which lets the test look at the
    // window while a request is still open.
    fixtures::StandInKeyring keyring;
    // Passwords are kept under "bank/" followed by the client number, so 12345678 becomes
    // bank/12345678.
    keyring.kept().insert(QStringLiteral("bank/12345678"), QStringLiteral("heslo"));
    setup.dbMeno = QStringLiteral("12345678");

    auto window = open(vortel::keyringPasswords());
    // Opening the window has sent the question and returned without the answer. If the window
    // blocked on it, open() would not come back.
    ASSERT_EQ(keyring.waiting(), 1);
    EXPECT_TRUE(fixtures::paintsAgain(*window));
    EXPECT_TRUE(child<QLineEdit>(*window, "Heslo")->text().isEmpty());
    keyring.answerAll(keyring::Answer::Done);
    EXPECT_TRUE(child<QCheckBox>(*window, "CBHeslo")->isChecked());
    EXPECT_EQ(child<QLineEdit>(*window, "Heslo")->text(), QStringLiteral("heslo"));
    click(*window, "BtLogin");
    EXPECT_TRUE(window->loggedIn());
    // One request in all, the reading at the opening. A password that came from the keyring is not
    // written back after the login.
    EXPECT_EQ(keyring.asked().size(), 1u);
    // The first window goes before the next one opens, so the waiting count of 1 below belongs to
    // the new window alone. dbMeno stays set, which makes each of the three windows ask.
    window.reset();

    // Typed before the answer came: the typed password stays.
    auto typing = open(vortel::keyringPasswords());
    ASSERT_EQ(keyring.waiting(), 1);
    click(*typing, "CBHeslo");
    // Different from the stored "heslo" on purpose: if the late answer overwrote the field, the
    // text would change and the check below would see it.
    typeText(child<QLineEdit>(*typing, "Heslo"), QStringLiteral("nové"));
    keyring.answerAll(keyring::Answer::Done);
    EXPECT_EQ(child<QLineEdit>(*typing, "Heslo")->text(), QStringLiteral("nové"));
    typing.reset();

    // Closed before the answer came: the answer reaches nothing.
    auto closed = open(vortel::keyringPasswords());
    ASSERT_EQ(keyring.waiting(), 1);
    // The window is destroyed while its request is open. The answer on the next line must then
    // find its receiver gone and not call into a deleted window.
    closed.reset();
    keyring.answerAll(keyring::Answer::Done);
    EXPECT_EQ(keyring.waiting(), 0);
}

// A password typed in the banking window that let the client in goes to the
// keyring even after the keyring declined a request of the program's own;
// what it does not take is told once, with its reason, and the password is
// held for the run: the next banking window offers it.
TEST_P(BankingWindow, AKeepTheKeyringDeclinesIsToldAndThePasswordHeldForTheRun)
{
    fixtures::StandInKeyring keyring;
    // Another client's password, asked for by the program and cancelled. It puts the keyring into
    // the state after a refusal, which must not stop the later request that comes from the
    // person's own typing.
    keyring::keepBankPassword(QStringLiteral("87654321"), QStringLiteral("iné"), keyring::AskedBy::Program);
    keyring.answerAll(keyring::Answer::Cancelled);
    // Later checks compare against this count, so they do not depend on how many requests the
    // preparation itself made.
    const std::size_t askedBefore = keyring.asked().size();

    auto window = open(vortel::keyringPasswords());
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    ASSERT_TRUE(window->loggedIn());
    // Exactly one more request since the preparation. The checks after it show that it is a write
    // under this client's key, so opening the window with no stored number has asked for nothing.
    ASSERT_EQ(keyring.asked().size(), askedBefore + 1);
    EXPECT_EQ(keyring.asked().back().kind, fixtures::StandInKeyring::Request::Write);
    EXPECT_EQ(keyring.asked().back().key, QStringLiteral("bank/12345678"));
    keyring.answerAll(keyring::Answer::Refused);
    const QString told = keyring::notKeptMessage(keyring::Answer::Refused);
    // Counts dialogs by their exact text, so another dialog in between would not disturb the
    // result. It reads the recorder anew on each call and serves again at the end of the test.
    auto toldCount = [&] {
        return std::count_if(dialogs.shown().begin(), dialogs.shown().end(),
                             [&](const mesgo::ShownDialog& d) { return d.text == told; });
    };
    // The message may come some time after the answer, so the test waits up to five seconds for
    // the first one. The check below then makes sure that it came once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return toldCount() > 0; }, 5000));
    EXPECT_EQ(toldCount(), 1);
    window.reset();

    setup.dbMeno = QStringLiteral("12345678");
    // No answerAll() follows this opening, yet the field is already filled. The password therefore
    // comes from the program's own memory and not from the keyring, which refused it.
    auto again = open(vortel::keyringPasswords());
    EXPECT_EQ(child<QLineEdit>(*again, "Heslo")->text(), QStringLiteral("heslo"));
    EXPECT_TRUE(child<QCheckBox>(*again, "CBHeslo")->isChecked());
    click(*again, "BtLogin");
    EXPECT_TRUE(again->loggedIn());
    // The held password is not put to the keyring again, nor told again.
    EXPECT_EQ(keyring.asked().size(), askedBefore + 1);
    EXPECT_EQ(toldCount(), 1);
}

// The whole dialog text is compared, so neither the typed password nor a query containing it can
// appear in the message unnoticed.
TEST_P(BankingWindow, ARefusedLoginStaysLoggedOutAndNeverShowsThePassword)
{
    auto window = open();
    // The "&" is part of the test. Put into the query unescaped, it would split the value into
    // pwd=zlé and a separate parameter named heslo, which the queryCount() check below looks for.
    typeLogin(*window, QStringLiteral("zlé&heslo"), true);
    click(*window, "BtLogin");
    EXPECT_FALSE(window->loggedIn());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Nepodarilo sa prihlásiť. [ID: 101] Nesprávne prihlasovacie údaje"));
    EXPECT_NE(statusOf(*window), QStringLiteral("Hotovo ..."));
    EXPECT_TRUE(child<QWidget>(*window, "BtLogin")->isVisible());
    EXPECT_TRUE(child<QWidget>(*window, "panelLogin")->isVisible());
    EXPECT_FALSE(child<QWidget>(*window, "menu")->isVisible());
    // The "&" stayed inside the password: no parameter was added.
    EXPECT_EQ(requestsTo(kLogin)[0].queryValue(QStringLiteral("pwd")), QStringLiteral("zlé&heslo"));
    EXPECT_EQ(requestsTo(kLogin)[0].queryCount(QStringLiteral("heslo")), 0);
    EXPECT_EQ(child<QListWidget>(*window, "CBAccount")->count(), 0);
}

// A well-formed answer that is not the bank's XML must count as a failed login, not as a login
// without accounts. The window stops there and does not go on to ask for the accounts.
TEST_P(BankingWindow, AMaintenancePageIsNoLogin)
{
    bank.server().setReply(kLogin, TScriptedReply::text("<html><body>Údržba systému</body></html>", "text/html"));
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    EXPECT_FALSE(window->loggedIn());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Nepodarilo sa prihlásiť.")));
    EXPECT_EQ(statusOf(*window), QStringLiteral("Chyba! (Krok 2)"));
    EXPECT_TRUE(requestsTo(QStringLiteral("/ebanking/accounts/ibxaccounts.xml")).isEmpty());
}

// Three loads follow the login: one that succeeds, one that the bank answers with an error and one
// whose connection breaks. The grid must not keep rows of the account shown before.
TEST_P(BankingWindow, ChoosingAnotherAccountShowsItsTurnoversAndAFailedLoadLeavesAnEmptyGrid)
{
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    ASSERT_TRUE(window->loggedIn());

    clickAccount(*window, 1);
    EXPECT_EQ(labelOf(*window, "name"), QStringLiteral("Termínovaný účet - Fond opráv"));
    EXPECT_EQ(labelOf(*window, "MZ"), decimal("100.00") + QStringLiteral(" EUR"));
    // The login made the first choice, the click made the second; index 1 below is the click's.
    ASSERT_EQ(requestsTo(kSelect).size(), 2);
    EXPECT_EQ(requestsTo(kSelect)[1].queryValue(QStringLiteral("uid")), QStringLiteral("1002"));
    ASSERT_EQ(grid(*window)->rowCount(), 2);
    EXPECT_EQ(cell(*window, 1, 2), decimal("20.00") + QStringLiteral(" EUR"));
    EXPECT_EQ(statusOf(*window), QStringLiteral("Hotovo ..."));

    // Only the turnovers' reply is replaced. The choice of the account still succeeds, so its
    // balance changes on the screen while the grid's load fails.
    bank.server().setReply(kTurnovers, TScriptedReply::text(TBankStandIn::errorReply(
                                           QStringLiteral("process"), QStringLiteral("7"), QStringLiteral("Služba nedostupná"))));
    clickAccount(*window, 0);
    EXPECT_EQ(labelOf(*window, "UZ"), decimal("12345.67") + QStringLiteral(" EUR"));
    // Two rows are the titles and one blank row, which is how an empty grid looks. The same count
    // stood for one real turnover above, so the cells have to be checked too.
    ASSERT_EQ(grid(*window)->rowCount(), 2);
    EXPECT_EQ(cell(*window, 1, 2), QString());
    EXPECT_EQ(cell(*window, 1, 4), QString());
    EXPECT_EQ(statusOf(*window), QStringLiteral("Chyba! (Preb. obratov)"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("[ID: 7] Služba nedostupná"));

    // A broken connection reports the step and never the query.
    bank.server().setReply(kTurnovers, TScriptedReply::dropped());
    click(*child<QWidget>(*window, "FrObraty1"), "BtObnov");
    EXPECT_EQ(statusOf(*window), QStringLiteral("Chyba! (Preb. obratov)"));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(QStringLiteral("Komunikačná chyba. Vznikla chyba: ")));
    // The filter's parameter names begin with no_f_, so finding that text in the message would
    // mean that the request's address had been copied into it.
    EXPECT_FALSE(dialogs.shown()[1].text.contains(QStringLiteral("no_f_"))) << dialogs.shown()[1].text.toStdString();
}

// Checks that a filter value stays a value: a tick, a text containing "&" and two typed dates must
// each arrive under their own key.
TEST_P(BankingWindow, TheFilterGoesIntoTheQueryEachValueOnItsOwn)
{
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    ASSERT_TRUE(window->loggedIn());
    auto* page = child<QWidget>(*window, "FrObraty1");
    // The box starts ticked, so this click clears it and "0" is expected below. CBPoplatky's
    // neighbour for no_c_kreditne is left alone and gives "1".
    click(*page, "CBPoplatky");
    typeText(child<QLineEdit>(*page, "VS"), QStringLiteral("101&pa=9"));
    // The period typed as a person types it.
    for (const auto& [name, date] : {std::pair{"DateFrom", "5.3.2010"}, std::pair{"DateTo", "31.3.2010"}}) {
        auto* field = child<mesgo::TDateField>(*page, name);
        field->setFocus();
        // The field already holds a date, the one from open() in the case of DateFrom. Selecting
        // it makes the first typed key replace it instead of adding to it.
        field->selectAll();
        typeText(field, QString::fromLatin1(date));
    }
    click(*page, "BtObnov");
    // The login has already loaded turnovers once with the untouched filter, so the request to
    // look at is the latest one.
    const TRecordedRequest last = requestsTo(kTurnovers).last();
    EXPECT_EQ(last.queryValue(QStringLiteral("no_c_poplatky")), QStringLiteral("0"));
    EXPECT_EQ(last.queryValue(QStringLiteral("no_c_kreditne")), QStringLiteral("1"));
    EXPECT_EQ(last.queryValue(QStringLiteral("no_f_vs")), QStringLiteral("101&pa=9"));
    EXPECT_FALSE(last.hasQueryKey(QStringLiteral("pa")));
    // The date goes out in the form of the locale under test. With a dot in the short date format,
    // 5 March 2010 is expected as 5.3.2010, otherwise as 5/3/2010, without leading zeros in both
    // cases. The typing uses dots either way.
    const QString separator = QLocale().dateFormat(QLocale::ShortFormat).contains(QLatin1Char('.')) ? QStringLiteral(".")
                                                                                                    : QStringLiteral("/");
    EXPECT_EQ(last.queryValue(QStringLiteral("no_f_no_od")), QStringList({"5", "3", "2010"}).join(separator));
    EXPECT_EQ(last.queryValue(QStringLiteral("no_f_no_do")), QStringList({"31", "3", "2010"}).join(separator));
    // Nothing in that March: the grid is empty, the load a success.
    EXPECT_EQ(grid(*window)->rowCount(), 2);
    EXPECT_EQ(statusOf(*window), QStringLiteral("Hotovo ..."));
}

// Asks both sides. The window could show itself logged out while the bank still held the login, so
// bank.loggedIn() is checked before and after the click.
TEST_P(BankingWindow, LoggingOutClosesTheLoginAtTheBank)
{
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    ASSERT_TRUE(bank.loggedIn());
    click(*window, "BtLogout");
    EXPECT_FALSE(window->loggedIn());
    EXPECT_FALSE(bank.loggedIn());
    EXPECT_EQ(statusOf(*window), QStringLiteral("Boli ste úspešne odhlásený."));
    EXPECT_TRUE(child<QWidget>(*window, "BtLogin")->isVisible());
    EXPECT_FALSE(child<QWidget>(*window, "BtLogout")->isVisible());
    EXPECT_TRUE(child<QWidget>(*window, "panelLogin")->isVisible());
    EXPECT_FALSE(child<QWidget>(*window, "menu")->isVisible());
}

// A batch with an order in it is waiting at the bank, so leaving must be confirmed. Answering No
// has to leave both the window and the bank logged in, and the buttons must go on showing that.
TEST_P(BankingWindow, RefusingTheMassPaymentLogoutKeepsTheLogoutButtonAndTheThirdCloseAsks)
{
    TMassPaymentStandIn mass;
    mass.attachTo(bank);
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    // This helper clears the recorder at its end, so the dialogs counted below start with the
    // logout's question.
    addOrderOnline(*window);
    ASSERT_EQ(mass.batch().size(), 1);
    ASSERT_TRUE(window->massPaymentPending());
    // The dialogs are answered from a prepared list, so an answer is queued before the click that
    // brings up its question.
    dialogs.answer(mesgo::kNo);
    click(*window, "BtLogout");
    EXPECT_TRUE(window->loggedIn());
    EXPECT_TRUE(bank.loggedIn());
    EXPECT_TRUE(child<QWidget>(*window, "BtLogout")->isVisible());
    EXPECT_FALSE(child<QWidget>(*window, "BtLogin")->isVisible());

    // Closing: each attempt asks about the mass payment; the third also
    // whether to close without the logout.
    dialogs.answer(mesgo::kNo).answer(mesgo::kNo);
    click(*window, "ButtonStorno");
    // Escape goes the same way as the Storno button and counts as a close attempt of its own, as
    // closeAttempts() shows below.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->closeAttempts(), 2);
    // The third attempt asks twice: No to the mass payment's question, then Yes to closing without
    // a logout.
    dialogs.answer(mesgo::kNo).answer(mesgo::kYes);
    window->close();
    EXPECT_FALSE(window->isVisible());
    const auto& shown = dialogs.shown();
    // One question from the logout, one from each of the first two closes and two from the third
    // make five, so index 4 is the final warning.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[4].text,
              QStringLiteral("POZOR !!! Nepodarilo sa odhlásiť. Skutočne si želáte zatvoriť okno databankingu?"));
    EXPECT_EQ(shown[4].caption, QStringLiteral("DATABANKING"));
}

// A login the bank refused has nothing to close: closing the window sends
// no logout and tells no second error. Nor does closing after a logout the
// bank did not answer try it again.
TEST_P(BankingWindow, AFailedLoginOrLogoutIsToldOnce)
{
    {
        auto window = open();
        typeLogin(*window, QStringLiteral("zlé heslo"), true);
        click(*window, "BtLogin");
        ASSERT_FALSE(window->loggedIn());
        ASSERT_EQ(dialogs.shown().size(), 1u);
        click(*window, "ButtonStorno");
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(dialogs.shown().size(), 1u);
        // Closing is normally what logs out, as ClosingLogsOut shows. Here no login was made, so
        // the bank must not see such a request.
        EXPECT_TRUE(requestsTo(kLogout).isEmpty());
    }
    // The first window's error is dropped so that the count of 1 below means the logout's error
    // alone. The bank's record of requests is not reset by this.
    forgetDialogs();
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    ASSERT_TRUE(window->loggedIn());
    bank.server().setReply(kLogout, TScriptedReply::dropped());
    click(*window, "BtLogout");
    // The window treats itself as logged out even though the bank never answered. This is what
    // keeps the later close from trying again.
    EXPECT_FALSE(window->loggedIn());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Pri pokuse o odhlásenie došlo ku chybe.")))
        << dialogs.shown()[0].text.toStdString();
    // Compared with itself after the close: the point is that closing adds no request, not how
    // many the broken logout took.
    const qsizetype logouts = requestsTo(kLogout).size();
    click(*window, "ButtonStorno");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(requestsTo(kLogout).size(), logouts);
}

// With no mass payment waiting, the first close attempt goes through: it logs out at the bank,
// asks nothing and hides the window.
TEST_P(BankingWindow, ClosingLogsOut)
{
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    ASSERT_TRUE(bank.loggedIn());
    click(*window, "ButtonStorno");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(bank.loggedIn());
    EXPECT_TRUE(dialogs.shown().empty());
}

// The window runs an event loop during a request, so further input can arrive in the middle of a
// login. Both barriers are tested, the disabled buttons and the handlers' own check for a running
// request.
TEST_P(BankingWindow, ASecondClickDuringARequestStartsNothing)
{
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    // The starting values are the opposite of what is expected below, so the test fails if the
    // timer's function never runs.
    bool loginEnabled = true;
    bool refreshEnabled = true;
    bool busy = false;
    // The zero timer does not fire here but in the event loop that the login click runs while it
    // waits for the bank. Its body is therefore executed in the middle of the request.
    QTimer::singleShot(0, window.get(), [&] {
        busy = window->isBusy();
        loginEnabled = child<QWidget>(*window, "BtLogin")->isEnabled();
        refreshEnabled = child<QWidget>(*child<QWidget>(*window, "FrObraty1"), "BtObnov")->isEnabled();
        // A click that reached the handlers all the same.
        window->BtLoginClick();
        window->FrObraty1BtObnovClick();
        window->menuItemClick(1);
    });
    click(*window, "BtLogin");
    EXPECT_TRUE(busy);
    EXPECT_FALSE(loginEnabled);
    EXPECT_FALSE(refreshEnabled);
    // One request of each kind is what a single undisturbed login sends. Two logins or two
    // turnover loads would mean that a call from the timer got through.
    EXPECT_EQ(requestsTo(kLogin).size(), 1);
    EXPECT_EQ(requestsTo(kTurnovers).size(), 1);
    EXPECT_EQ(requestsTo(kSelect).size(), 1);
    EXPECT_TRUE(window->loggedIn());
    EXPECT_FALSE(window->isBusy());
    // The menu call made during the request was ignored as well: the turnovers' page is still the
    // one shown.
    EXPECT_TRUE(child<QWidget>(*window, "FrObraty1")->isVisible());
}

// With an empty address the login ends before any connection, with a message about the setting and
// not a network error.
TEST_P(BankingWindow, WithoutAServiceAddressNothingIsSent)
{
    endpoint.address.clear();
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    EXPECT_FALSE(window->loggedIn());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Nie je nastavená adresa bankovej služby."));
    EXPECT_TRUE(bank.server().requests().isEmpty());
}

// A configured address that was rejected is kept in refusedAddress while address stays empty. That
// tells this case apart from an address that was never set, and the person reads which address was
// refused.
TEST_P(BankingWindow, AnAddressThatIsNotHttpsIsRefusedWithItsOwnMessage)
{
    endpoint.refusedAddress = QStringLiteral("http://127.0.0.1:") + QString::number(bank.server().port());
    endpoint.address.clear();
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    EXPECT_FALSE(window->loggedIn());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[0].text, refusedAddressMessage(endpoint.refusedAddress));
    // The check above takes its text from the function that builds the message; this one fixes the
    // wording and the address independently of it.
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Adresa bankovej služby „http://127.0.0.1:")));
    EXPECT_TRUE(bank.server().requests().isEmpty());
}

// "Zadať hromadný príkaz" against a bank that does not take the batch's
// requests: whether its initialisation or its first order fails, nothing
// waits at the bank, so neither the logout nor the close asks about it;
// the failure is told in Slovak; the bar does not claim the list went.
TEST_P(BankingWindow, AFailedMassPaymentLeavesNothingToWarnAboutAndTheLogoutClearsTheWindow)
{
    for (const char* failing : {"/ebanking/payment/ibxpay.xml", "/ebanking/payment/ibxmasspayadd.xml"}) {
        SCOPED_TRACE(failing);
        forgetDialogs();
        // The second pass needs the initialisation to work again, so the first pass's 404 has to
        // go before the next one is set.
        bank.server().clearReplies();
        bank.server().setReply(QString::fromLatin1(failing), TScriptedReply::withStatus(404, "Not Found"));
        QTemporaryDir folder;
        TOfflineList list;
        TPlatbaData order;
        order.Suma = 12.5f;
        order.Mena = QStringLiteral("EUR");
        order.Cislo = QStringLiteral("2611223344");
        order.KodBanky = QStringLiteral("0900");
        order.VS = QStringLiteral("101");
        order.DatumValuty = QStringLiteral("15.1.2027");
        list.add(order);
        // The list is saved as a file first, because the offline page takes its orders from the
        // folder and not from this object.
        ASSERT_TRUE(TOffLineFile(folder.path()).save(list));

        auto window = open();
        // Replaces the fixture's folder, which open() has already set, with the one holding the
        // saved order.
        window->setOfflineFolder(folder.path());
        typeLogin(*window, QStringLiteral("heslo"), true);
        click(*window, "BtLogin");
        ASSERT_TRUE(window->loggedIn());
        auto* menu = child<TButtonGroup>(*window, "menuOffline");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(0).center());
        click(*window->offlinePage(), "BtObnov");

        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Komunikačná chyba. Vznikla chyba: Banková služba odpovedala "
                                                          "chybou HTTP 404 (požadovaná stránka sa nenašla)."));
        auto* progress = child<QProgressBar>(*window->offlinePage(), "Progress");
        // The single order was not accepted, so the bar must stay at zero.
        EXPECT_EQ(progress->value(), 0);
        // This holds the first pass to having nothing pending when the initialisation itself
        // failed. In the second pass the name does not end in ibxpay.xml, so the expression is
        // false whatever the window reports.
        EXPECT_FALSE(window->massPaymentPending() && QByteArray(failing).endsWith("ibxpay.xml"));
        click(*window->offlinePage(), "BtClose");

        // The logout asks nothing and takes the account's figures, the
        // grids and the password off the screen.
        click(*window, "BtLogout");
        EXPECT_FALSE(window->loggedIn());
        EXPECT_FALSE(bank.loggedIn());
        // Still the one error from the sending: the logout has added neither a question nor a
        // message.
        EXPECT_EQ(dialogs.shown().size(), 1u);
        EXPECT_FALSE(window->massPaymentPending());
        for (const char* name : {"UZ", "MZ", "DZ", "DZEur", "AccName", "LastPohyb", "DatumZ", "name", "LKlient"})
            EXPECT_EQ(labelOf(*window, name), QString()) << name;
        EXPECT_EQ(child<QListWidget>(*window, "CBAccount")->count(), 0);
        EXPECT_EQ(cell(*window, 1, 2), QString());
        // The password goes but the client number below stays, so the same person can log in again
        // by typing the secret alone.
        EXPECT_EQ(child<QLineEdit>(*window, "Heslo")->text(), QString());
        EXPECT_EQ(child<QLineEdit>(*window, "Meno")->text(), QStringLiteral("12345678"));

        // The close after it asks nothing either.
        click(*window, "ButtonStorno");
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(dialogs.shown().size(), 1u);
    }
}

// A broken list is partly usable: the turnovers that arrived whole are shown, and the person is
// told that the list is incomplete. The three ways of loading must behave alike.
TEST_P(BankingWindow, AListCutShortKeepsItsWholeTurnoversWhicheverButtonLoadedIt)
{
    QList<TStandInTurnover> turnovers = TBankStandIn::sampleAccounts()[0].turnovers;
    QByteArray reply = TBankStandIn::turnoverReply(turnovers);
    // The last turnover breaks off.
    reply.truncate(reply.lastIndexOf("</turnover>"));
    bank.server().setReply(kTurnovers, TScriptedReply::text(reply));
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    ASSERT_TRUE(window->loggedIn());
    const QString notWhole = QStringLiteral("Zoznam obratov od banky nie je úplný.");
    // The same checks for each way of loading; the argument names the way in a failure report.
    // Three rows are the titles and the two whole turnovers.
    auto expectTheWholeTurnovers = [&](const char* after) {
        SCOPED_TRACE(after);
        ASSERT_EQ(grid(*window)->rowCount(), 3);
        EXPECT_EQ(cell(*window, 1, 2), decimal("45.50") + QStringLiteral(" EUR"));
        EXPECT_EQ(cell(*window, 2, 2), decimal("62.30") + QStringLiteral(" EUR"));
        EXPECT_EQ(statusOf(*window), QStringLiteral("Chyba! (Preb. obratov)"));
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().text, notWhole);
    };
    // A fatal failure inside the lambda leaves only the lambda. This wrapper ends the test too, so
    // the next step does not run on a wrong state.
    ASSERT_NO_FATAL_FAILURE(expectTheWholeTurnovers("the login"));
    click(*child<QWidget>(*window, "FrObraty1"), "BtObnov");
    ASSERT_NO_FATAL_FAILURE(expectTheWholeTurnovers("the page's refresh"));
    // The second BtObnov, the one in the header panel. It reloads through the account and not
    // through the page.
    click(*child<QWidget>(*window, "panelHlavicka"), "BtObnov");
    ASSERT_NO_FATAL_FAILURE(expectTheWholeTurnovers("the account's refresh"));
    // One message per load, so the login and the two refreshes make three.
    EXPECT_EQ(dialogs.shown().size(), 3u);
}

// An error in the status line belongs to the page that caused it and is cleared by changing to
// another page, while a success message survives the change.
TEST_P(BankingWindow, AnOldErrorLeavesTheStatusLineWithThePage)
{
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    auto* menu = child<TButtonGroup>(*window, "menu");
    // Entry 4 is the mass payment page; entry 0, used below, leads back to the turnovers.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(4).center());
    // No batch is open: the page says why in Slovak.
    click(*window->massPaymentPage(), "BtObnov");
    EXPECT_EQ(statusOf(*window), QStringLiteral("Chyba !!!"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("V banke nie je otvorená žiadna hromadná platba")));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(0).center());
    EXPECT_EQ(statusOf(*window), QString());
    // A status that is no error stays.
    click(*child<QWidget>(*window, "FrObraty1"), "BtObnov");
    EXPECT_EQ(statusOf(*window), QStringLiteral("Hotovo ..."));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(1).center());
    EXPECT_EQ(statusOf(*window), QStringLiteral("Hotovo ..."));
}

// On a screen of 1024 x 768 the window is 1000 pixels wide and 90 % of
// the height high: every page fits in it.
TEST_P(BankingWindow, EveryPageFitsTheWindowOnASmallScreen)
{
    auto window = open();
    typeLogin(*window, QStringLiteral("heslo"), true);
    click(*window, "BtLogin");
    ASSERT_TRUE(window->loggedIn());
    // The menu has five pages, 0 to 4. Each is opened first, so that the size is measured with
    // that page shown.
    for (int page = 0; page < 5; ++page) {
        window->menuItemClick(page);
        // The smallest size the layout allows. If it were above the limits, the window could not
        // shrink to the screen.
        const QSize needed = window->minimumSizeHint();
        EXPECT_LE(needed.width(), 1000) << page;
        // 768 * 0.9 is 691.2, cut to 691 pixels.
        EXPECT_LE(needed.height(), int(768 * 0.9)) << page;
    }
    // The offline page hangs on the other menu, so the loop above does not reach it.
    window->menuOfflineItemClick(0);
    EXPECT_LE(window->minimumSizeHint().width(), 1000);
    EXPECT_LE(window->minimumSizeHint().height(), int(768 * 0.9));
}

// The tests run once under each value. Amounts and dates look different in the two locales, so
// expected texts are built with decimal() or from the locale's date format and not written out.
INSTANTIATE_TEST_SUITE_P(Locales, BankingWindow, ::testing::Values("sk", "C"));

} // namespace vortel
