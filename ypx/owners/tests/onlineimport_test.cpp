// The payment import from the online bank: the accounts the real banking
// library lists from the stand-in bank, and the chosen account's credits of
// the window's period downloaded into the import.
#include "testsupport/fixtures/paymentassociation.h"

#include "ypx/app/boundlibs.h"
#include "ypx/owners/paymentimportwindow.h"

#include "testsupport/bank/bankstandin.h"
#include "testsupport/bank/standinsettings.h"
#include "testsupport/fixtures/fakemainform.h"

#include "common/model/model.h"
#include "common/model/platba.h"
#include "common/settings/progsetup.h"
#include "common/time/clock.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include "mesgo/datefield.h"
#include "testsupport/widgets/typetext.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

const QString kTurnovers = QStringLiteral("/ebanking/accto/ibxtofilter.xml");

using fixtures::counterTurnover;

class OnlineImportTest : public ::testing::Test {
protected:
    // The model is declared before main, so it already exists when main takes a reference to it.
    // Failures here are EXPECT, because the ASSERT macros return from the function and cannot be
    // used in a constructor.
    OnlineImportTest() : model(paymentfixture::association()), main(*model)
    {
        ypxclock::setFixed(QDateTime(QDate(2016, 4, 20), QTime(9, 0)));
        EXPECT_TRUE(bank.start());
        TStandInAccount account = TBankStandIn::sampleAccounts().value(0);
        // Around the period 1.3. to 31.3.2016 each entry tests one limit: two credits inside it,
        // 80.00 and 45.10, a debit inside it, and a credit two days after its end.
        account.turnovers = {counterTurnover("80.00", "0000000101", "2.3.2016"),
                             counterTurnover("-15.00", "", "3.3.2016"),
                             counterTurnover("45.10", "0000000102", "30.3.2016"),
                             counterTurnover("9.00", "0000000101", "2.4.2016")};
        bank.setAccounts({account, TBankStandIn::sampleAccounts().value(1)});
        settings.emplace(bank);
        main.setup().dbMeno = QStringLiteral("12345678");
        main.setup().dbHeslo = QStringLiteral("heslo");
        window = std::make_unique<TImportPenvo>(main);
    }
    // The window goes first, while the settings, the fixed clock and the main form it was built
    // with still exist. The clock is reset last; left fixed, it would carry over into later tests
    // of the same process.
    ~OnlineImportTest() override
    {
        window.reset();
        settings.reset();
        ypxclock::reset();
    }
    // Kept out of the constructor so that a test can open the window with no library bound. When
    // needed, it is called before the window is opened.
    void bindBankingLibrary() { main.libraries().Bind(QCoreApplication::applicationDirPath(), {}); }
    void openOnline()
    {
        window->prepareBank(2);
        window->show();
        fixtures::typeOver(window->findChild<mesgo::TDateField*>(QStringLiteral("DateTo")), QStringLiteral("31.3.2016"));
        fixtures::typeOver(window->findChild<mesgo::TDateField*>(QStringLiteral("DateFrom")), QStringLiteral("1.3.2016"));
    }
    // Gives null when the window has no child of that type and name, so a renamed widget shows up
    // at run time, not at compile time.
    template <typename T>
    T* find(const char* name) const { return window->findChild<T*>(QString::fromLatin1(name)); }

    TBankStandIn bank;
    // Optional so that it can be built in the constructor body, after the bank is running and has
    // its accounts, and ended before the bank is destroyed.
    std::optional<fixtures::StandInBankSettings> settings;
    std::unique_ptr<YpxModel> model;
    fixtures::FakeMainForm main;
    mesgo::ScriptedDialogs answers;
    std::unique_ptr<TImportPenvo> window;
};

} // namespace

TEST_F(OnlineImportTest, TheChosenAccountsCreditsOfThePeriodAreImported)
{
    bindBankingLibrary();
    openOnline();
    auto* frame = find<QWidget>("FrUcetSelect1");
    auto* accounts = find<QListWidget>("CBAccount");
    auto* next = find<QToolButton>("SpeedButton1");
    ASSERT_TRUE(frame && accounts && next);
    EXPECT_TRUE(frame->isVisible());
    ASSERT_EQ(accounts->count(), 2);
    EXPECT_TRUE(accounts->item(1)->text().startsWith(QStringLiteral("Fond opráv #")));
    EXPECT_EQ(find<QLabel>("Label11")->text(), QStringLiteral("Vyberte si účet a stlačte tlačidlo pokračovať ..."));
    ASSERT_TRUE(next->isEnabled());

    accounts->setCurrentRow(0);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_TRUE(answers.shown().empty());
    EXPECT_FALSE(frame->isVisible());
    ASSERT_EQ(window->turnoverCount(), 2);  // the debit and the April credit stay out
    EXPECT_EQ(find<QLabel>("LSuma")->text().left(5), QStringLiteral("80,00"));
    EXPECT_FALSE(next->isEnabled());

    // The turnover query is the last but one request, as one more follows it. The path check below
    // stops the test if that order changes.
    const TRecordedRequest query = bank.server().requests().value(bank.server().requests().size() - 2);
    ASSERT_EQ(query.path, kTurnovers);
    // Only the digits are compared, so separators and spaces don't matter: 1.3.2016 becomes
    // 132016. Zero padding would still fail, as 01.03.2016 gives 01032016.
    EXPECT_EQ(query.queryValue(QStringLiteral("no_f_no_od")).remove(QRegularExpression("\\D")), QStringLiteral("132016"));
    EXPECT_EQ(query.queryValue(QStringLiteral("no_f_no_do")).remove(QRegularExpression("\\D")), QStringLiteral("3132016"));
    EXPECT_EQ(query.queryValue(QStringLiteral("no_c_poplatky")), QStringLiteral("0"));
    EXPECT_EQ(query.queryValue(QStringLiteral("no_c_debetne")), QStringLiteral("0"));
    EXPECT_EQ(query.queryValue(QStringLiteral("no_c_kreditne")), QStringLiteral("1"));
    EXPECT_EQ(query.queryValue(QStringLiteral("currency")),
              model->ypx.hlavnaMena == 0 ? QStringLiteral("SKK") : QStringLiteral("EUR"));
}

// The online bank's credits are added as a statement's are: one of the
// next year is asked about ("Nie" on Enter adds nothing), one of an earlier
// year refused with the data year named; none lands in a month of 2016.
TEST_F(OnlineImportTest, ACreditOfAnotherYearIsAskedOrRefusedNeverBookedSilently)
{
    TStandInAccount account = TBankStandIn::sampleAccounts().value(0);
    account.turnovers = {counterTurnover("80.00", "0000000101", "31.12.2015"),
                         counterTurnover("81.00", "0000000101", "31.12.2016"),
                         counterTurnover("82.00", "0000000101", "5.1.2017")};
    bank.setAccounts({account});
    bindBankingLibrary();
    // The shared opening helper is not used because its period is March 2016; this one must span
    // all three credits, from 31.12.2015 to 5.1.2017.
    window->prepareBank(2);
    window->show();
    fixtures::typeOver(find<mesgo::TDateField>("DateTo"), QStringLiteral("5.1.2017"));
    fixtures::typeOver(find<mesgo::TDateField>("DateFrom"), QStringLiteral("31.12.2015"));
    find<QListWidget>("CBAccount")->setCurrentRow(0);
    QTest::mouseClick(find<QToolButton>("SpeedButton1"), Qt::LeftButton);
    ASSERT_EQ(window->turnoverCount(), 3);
    // No mask decodes the symbol here: the flat number is typed, and the
    // owner box lists Novák of flat 1 after its pause.
    const auto add = [&] {
        auto* flat = find<QLineEdit>("ENumBytu");
        flat->setFocus();
        // Selects what the field still holds, so the typed 1 replaces it. Otherwise a second add
        // could look for flat 11.
        QTest::keyClick(flat, Qt::Key_A, Qt::ControlModifier);
        fixtures::typeText(flat, QStringLiteral("1"));
        auto* button = find<QPushButton>("BtAdd");
        auto* pause = find<QTimer>("ChangeNaj");
        // The owner box is filled only after this timer has run out, so reading it or clicking
        // earlier would use a stale owner. The wait keeps the event loop running and gives up
        // after 3 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pause->isActive(); }, 3000));
        ASSERT_TRUE(button->isEnabled());
        ASSERT_EQ(find<QComboBox>("CBMeno")->currentText(), QStringLiteral("07-000101-001 Novák"));
        QTest::mouseClick(button, Qt::LeftButton);
    };
    // The account is replaced by each add: looked up afresh.
    const auto rows = [&]() -> const std::vector<PlatbaLine>& { return model->PlatbyList.Items(0)->platby; };

    ASSERT_EQ(find<QLabel>("LDate")->text(), QStringLiteral("31.12.2015"));
    // A fatal failure inside the lambda only leaves the lambda; this wrapper makes it end the test
    // too.
    ASSERT_NO_FATAL_FAILURE(add());  // 31.12.2015
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].caption, QStringLiteral("Chyba"));
    EXPECT_EQ(answers.shown()[0].text, QStringLiteral("Dátum platby 31.12.2015 nie je v roku 2016, za ktorý sú vedené "
                                                      "údaje. Pridajte ju v údajoch jej roka. Platba sa nepridala."));
    EXPECT_TRUE(rows().empty());

    // No new dialog and a row in month 12 show that the window moved on from the refused credit to
    // the next one, and that the last day of the data year still counts as inside it.
    ASSERT_NO_FATAL_FAILURE(add());  // 31.12.2016
    EXPECT_EQ(answers.shown().size(), 1u);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].mesiac, 12);

    ASSERT_NO_FATAL_FAILURE(add());  // 5.1.2017, Enter
    ASSERT_EQ(answers.shown().size(), 2u);
    EXPECT_EQ(answers.shown()[1].caption, QStringLiteral("Upozornenie!"));
    EXPECT_TRUE(answers.shown()[1].text.startsWith(
        QStringLiteral("Dátum platby 5.1.2017 nie je v roku 2016, za ktorý sú vedené údaje.")));
    EXPECT_EQ(answers.shown()[1].enter, mesgo::DefaultAnswer::No);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(OnlineImportTest, AFailedOrBrokenDownloadIsReported)
{
    bindBankingLibrary();
    struct Case {
        TScriptedReply reply;
        const char* message;
        int count;
    };
    const QByteArray one = "<turnover><amount>5.00</amount><variable-symb>0000000101</variable-symb>"
                           "<maturity-date>2.3.2016</maturity-date></turnover>";
    // The first reply is an error and leaves no turnovers. The second breaks off inside its second
    // record, so the complete 5.00 is kept, the fragment is dropped, and the user is warned that
    // payments may be missing.
    const Case cases[] = {
        {TScriptedReply::text(TBankStandIn::errorReply(QStringLiteral("process"), QStringLiteral("9"), QStringLiteral("Obdobie"))),
         "Nepodarilo sa prevziať žiadne obraty. Skontrolujte či je správne nastavené obdobie.", 0},
        {TScriptedReply::text("<result><turnovers>" + one + "<turnover><amount>7"),
         "Zoznam obratov z banky nie je úplný, niektoré platby môžu chýbať. Skúste ich prevziať znovu.", 1},
    };
    std::size_t shown = 0;
    for (const Case& c : cases) {
        answers.answer(mesgo::kOk);
        // Only the turnover path is scripted, so the account list is still served as usual.
        bank.server().setReply(kTurnovers, c.reply);
        window->hide();
        openOnline();
        QTest::mouseClick(find<QToolButton>("SpeedButton1"), Qt::LeftButton);
        // The dialog record grows across the cases, so the expected size is 1 and then 2: exactly
        // one message for each download.
        ASSERT_EQ(answers.shown().size(), ++shown) << c.message;
        EXPECT_EQ(answers.shown().back().text, QString::fromUtf8(c.message));
        EXPECT_EQ(window->turnoverCount(), c.count) << c.message;
    }
}

TEST_F(OnlineImportTest, WithoutTheBankingLibraryTheWindowSaysSo)
{
    // The answer is queued first because the message comes up while the window is being opened,
    // before any click.
    answers.answer(mesgo::kOk);
    openOnline();
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text, QStringLiteral("Modul Databanking nie je k dispozícii."));
    EXPECT_TRUE(bank.server().requests().isEmpty());
}
