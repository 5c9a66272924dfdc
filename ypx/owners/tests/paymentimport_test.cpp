// The payment import: the turnover matched to an owner by the payment
// symbol, written into his account, and the import window driven over a
// stand-in main window with statement files written for each case.
#include "testsupport/fixtures/paymentassociation.h"

#include "ypx/owners/paymentaccount.h"
#include "ypx/owners/paymentimport.h"
#include "ypx/owners/paymentimportwindow.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/statementfile.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/timpplatba.h"
#include "common/text/shortstringlist.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "common/model/penaltyrecords.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include "mesgo/datefield.h"
#include "testsupport/widgets/typetext.h"
#include "mesgo/typedwork.h"
#include "testsupport/widgets/desktoplocale.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using fixtures::day;
using fixtures::paymentRow;

namespace {

// Gives the model a fresh pair of masks and selects the second one, index 1, which is the
// caller's. Index 0 holds the short mask so that a test can switch to it through maska. The symbol
// argument goes to priradenie, which chooses the symbol that gets decoded.
void useMask(YpxModel& model, const QString& mask, int symbol = 0)
{
    model.ypx.masky = std::make_shared<TShortStringList>();
    model.ypx.masky->Add(QStringLiteral("vvbb"));
    model.ypx.masky->Add(mask);
    model.ypx.maska = 1;
    model.ypx.priradenie = symbol;
}

// The amount is kept twice, exactly in centy and rounded to single precision in suma, so that a
// test can tell which of the two the import books.
TImpPlatba turnover(const QString& vs, const QString& ss, int64_t centy, double datum)
{
    TImpPlatba t;
    t.vs = vs;
    t.ss = ss;
    t.centy = centy;
    t.suma = float(centy) / 100.0f;
    t.typ = 2;
    t.datum = datum;
    return t;
}

} // namespace

// The mask lies over the symbol character by character: in 0000000312 the six zeros are skipped,
// vv covers 03 and bb covers 12, which gives entrance 3 and flat 12. The specific symbol
// 0000000205 gives entrance 2 and flat 5 in the same way. A choice or mask index that does not
// exist has to yield -1 for both numbers.
TEST(PaymentImport, SymbolDecodedWithTheAssociationsMask)
{
    auto model = paymentfixture::association();
    const paymentimport::Decoder decode = &statement::IDPlDecode;
    const TImpPlatba t = turnover(QStringLiteral("0000000312"), QStringLiteral("0000000205"), 100, day(2016, 3, 2));
    struct Case { int symbol; int maska; int vchod; int byt; };
    const Case cases[] = {
        {0, 1, 3, 12},   // variable symbol
        {1, 1, 2, 5},    // specific symbol
        {2, 1, -1, -1},  // no such symbol choice
        {0, 0, 0, 0},    // the short mask covers the leading zeros only
        {0, 2, -1, -1},  // a mask index past the masks
        {0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        useMask(*model, QStringLiteral("000000vvbb"), c.symbol);
        // Set after useMask, which itself puts maska back to 1; in the other order the cases with
        // another index would not be tested.
        model->ypx.maska = c.maska;
        const TVchodByt r = paymentimport::decodeTurnover(model->ypx, t, decode);
        EXPECT_EQ(r.vchod, c.vchod) << c.symbol << "/" << c.maska;
        EXPECT_EQ(r.byt, c.byt) << c.symbol << "/" << c.maska;
    }
    // With no mask list at all the decoder still has to answer -1.
    model->ypx.masky.reset();
    EXPECT_EQ(paymentimport::decodeTurnover(model->ypx, t, decode).byt, -1);

    // The results are indexes into NajomniciList, not owner ids: flat 12 belongs to owners 3 and
    // 4, and entrance 1 narrows that to owner 4. Flat -1, the mark of a failed decoding, matches
    // nobody.
    EXPECT_EQ(paymentimport::ownersOfFlat(model->NajomniciList, 12), std::vector<int>({3, 4}));
    EXPECT_EQ(paymentimport::ownersOfFlat(model->NajomniciList, 12, 1), std::vector<int>({4}));
    EXPECT_TRUE(paymentimport::ownersOfFlat(model->NajomniciList, -1).empty());
}

TEST(PaymentImport, TurnoverWrittenIntoTheAccount)
{
    auto model = paymentfixture::association();
    const TPlText& t = model->plText;
    // The first billing in the list is owner 1's, lowered here from -100 to -60 so that a turnover
    // of 100 exceeds the arrear and has to be split.
    model->VyuctovaniaList.Items(0)->zostatok = -60.0;  // owner 1's billing
    Platba& account = *model->PlatbyList.Items(1);
    // The existing row is dated 20 March, later than the turnover of 4 March, so rows merely
    // appended to the end would fail the order checked below.
    account.setPlatby({paymentRow(3, day(2016, 3, 20), 80, t[0])});
    account.setPlatby13({paymentRow(6, day(2016, 6, 1), 120, t[10])});

    // A settlement above the arrear: the arrear, then the rest with text 2,
    // sorted by day among the other rows.
    ASSERT_TRUE(paymentimport::addTurnover(*model, 1, turnover("", "", 10000, day(2016, 3, 4)), t[3]));
    const Platba& after = *model->PlatbyList.Items(1);
    // One turnover of 100 against an arrear of 60 makes two rows, 60 under the chosen text 3 and
    // 40 under text 2; with the row of 20 March that is three.
    ASSERT_EQ(after.platby.size(), 3u);
    EXPECT_DOUBLE_EQ(after.platby[0].suma, 60.0);
    EXPECT_EQ(after.platby[0].popis, t[3]);
    EXPECT_DOUBLE_EQ(after.platby[1].suma, 40.0);
    EXPECT_EQ(after.platby[1].popis, t[2]);
    EXPECT_EQ(after.platby[1].mesiac, 3);
    EXPECT_DOUBLE_EQ(after.platby[2].datum, day(2016, 3, 20));
    ASSERT_EQ(after.platby13.size(), 1u);  // 13th payments stay as they were
    EXPECT_DOUBLE_EQ(after.platby13[0].suma, 120.0);

    // Below the arrear, and an amount no single-precision value holds.
    model->VyuctovaniaList.Items(0)->zostatok = -150.0;
    // An arrear of 150 takes in the whole 100, so a single row is added and the account grows from
    // three rows to four.
    ASSERT_TRUE(paymentimport::addTurnover(*model, 1, turnover("", "", 10000, day(2016, 3, 5)), t[3]));
    // 131072.01 falls between two floats that lie 1/64 apart, and the nearest is 131072.015625,
    // which rounds to 13107202 cents. The exact 13107201 checked below can therefore come from
    // centy but not from suma.
    ASSERT_TRUE(paymentimport::addTurnover(*model, 0, turnover("", "", 13107201, day(2016, 3, 5)), t[0]));
    EXPECT_EQ(model->PlatbyList.Items(1)->platby.size(), 4u);
    EXPECT_EQ(paymentaccount::cents(model->PlatbyList.Items(0)->platby[0].suma), 13107201);

    // Two ways of naming no usable owner, a record whose pozicia is -1 and an index beyond the
    // five owners. Both must be reported by a false result.
    model->NajomniciList.Items(2)->pozicia = -1;
    EXPECT_FALSE(paymentimport::addTurnover(*model, 2, turnover("", "", 100, day(2016, 3, 5)), t[0]));
    EXPECT_FALSE(paymentimport::addTurnover(*model, 9, turnover("", "", 100, day(2016, 3, 5)), t[0]));
}

// The search starts at the given day and moves forward until a day with a turnover is met. It
// returns the day reached and the zero-based index of the turnover found there.
TEST(PaymentImport, DateSearchMovesToTheNextDayWithATurnover)
{
    std::vector<std::unique_ptr<TImpPlatba>> list;
    for (int d : {2, 4, 4, 9})
        list.push_back(std::make_unique<TImpPlatba>(turnover("", "", 100, day(2016, 3, d))));
    struct Case { double from; double maximum; int position; double movedTo; };
    // The turnovers of days 2, 4, 4 and 9 have indexes 0 to 3. Day 4 gives index 1, the first of
    // its two turnovers, and day 5 moves on to day 9 at index 3. When nothing is found, the date
    // ends one day before the maximum, 30 for a limit of 31 and 7 for a limit of 8, and the
    // position is the last turnover.
    const Case cases[] = {
        {day(2016, 3, 4), day(2016, 3, 31), 1, day(2016, 3, 4)},
        {day(2016, 3, 5), day(2016, 3, 31), 3, day(2016, 3, 9)},
        {day(2016, 3, 1), day(2016, 3, 31), 0, day(2016, 3, 2)},
        {day(2016, 3, 10), day(2016, 3, 31), 3, day(2016, 3, 30)},  // none: the last turnover
        {day(2016, 3, 5), day(2016, 3, 8), 3, day(2016, 3, 7)},     // stops before the maximum
        {day(2016, 3, 5), 0.0, 3, day(2016, 3, 5)},                 // no limit: one day only
    };
    for (const Case& c : cases) {
        const auto found = paymentimport::searchFromDate(list, c.from, c.maximum);
        EXPECT_EQ(found.position, c.position) << tdate::format(c.from).toStdString();
        EXPECT_DOUBLE_EQ(found.fromDate, c.movedTo) << tdate::format(c.from).toStdString();
    }
    // For an empty list the position is 0 as well, so a caller cannot take the position alone as
    // proof that a turnover exists.
    EXPECT_EQ(paymentimport::searchFromDate({}, day(2016, 3, 5), day(2016, 3, 31)).position, 0);
}

namespace {

// Sets up the import window over the test association and gives the tests short ways to write a
// statement, open it and reach the window's widgets by object name. Dialogs are answered from the
// script in answers, which also records what was shown. A test queues its answers, opens a file,
// drives the window and then reads the accounts in the model.
class ImportWindowTest : public ::testing::Test {
protected:
    ImportWindowTest() : model(paymentfixture::association()), main(*model), texts(model->plText)
    {
        // The clock is fixed before the window is made, because the period it starts with,
        // 1.4.2016 to 20.4.2016, follows from this day.
        ypxclock::setFixed(QDateTime(QDate(2016, 4, 20), QTime(9, 0)));
        // Mask index 1 and the variable symbol are the defaults here, so 0000000312 stands for
        // entrance 3 and flat 12 throughout the window tests.
        useMask(*model, QStringLiteral("000000vvbb"));
        model->omeskList = std::make_shared<TOmeskList>();
        model->omesk = std::make_shared<TPoplatkyOmesk>();
        window = std::make_unique<TImportPenvo>(main);
    }
    ~ImportWindowTest() override
    {
        // Destroyed by hand so that the window goes while the clock is still fixed; left to the
        // member destructors, it would outlive the reset of the clock.
        window.reset();
        ypxclock::reset();
    }

    // An item dated in March 2016, credit type 2 unless told otherwise. The day also goes into the
    // text, which lets a test recognise the turnover on screen.
    static fixtures::StatementItem credit(const char* vs, int64_t centy, int dayOfMarch, int typ = 2)
    {
        fixtures::StatementItem item;
        item.vs = QString::fromLatin1(vs);
        item.ss = QStringLiteral("0000000000");
        item.centy = centy;
        item.typ = typ;
        item.datum = QDate(2016, 3, dayOfMarch);
        item.text = QStringLiteral("PLATBA %1").arg(dayOfMarch);
        return item;
    }
    // The March statement of the cases below, as a VUB file.
    QString statementFile(const std::vector<fixtures::StatementItem>& items,
                          const QByteArray& bytes = QByteArray())
    {
        // The counter gives each file its own name, so a second statement in a test does not
        // overwrite the first.
        const QString name = dir.filePath(QStringLiteral("vypis%1.gpc").arg(++files));
        // The local QFile is closed by its destructor on return, so the content is on disk before
        // the window reads it.
        QFile file(name);
        file.open(QIODevice::WriteOnly);
        // When raw bytes are given, the items are ignored; this is how the damaged statements get
        // in.
        file.write(bytes.isEmpty() ? fixtures::statementFile(1, QDate(2016, 3, 1), QDate(2016, 3, 31), items) : bytes);
        return name;
    }
    // Opens the statement the way a user would, with the file dialog answered by a script. That
    // script is a local object, so it has to live until show() has returned. The same window can
    // be closed and opened again with another file.
    void open(const QString& fileName)
    {
        filedialogs::Scripted chosen;
        chosen.choose(fileName);
        window->prepareBank(1);
        window->show();
    }

    // Widgets are found by object name and type. A name that does not match gives a null pointer,
    // which the short helpers below dereference, so renaming a widget in the window breaks these
    // tests.
    template <typename T>
    T* find(const char* name) const { return window->findChild<T*>(QString::fromLatin1(name)); }
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    QComboBox* owners() const { return find<QComboBox>("CBMeno"); }
    QPushButton* add() const { return find<QPushButton>("BtAdd"); }
    // The account has the same index as its owner because the fixture adds the two together.
    const Platba& account(int owner) const { return *model->PlatbyList.Items(owner); }

    QTemporaryDir dir;
    int files = 0;
    // Members are constructed in this order and destroyed in reverse. The model has to precede
    // main and texts, which refer into it, and the window comes last because it works over main.
    std::unique_ptr<YpxModel> model;
    fixtures::FakeMainForm main;
    const TPlText& texts;
    mesgo::ScriptedDialogs answers;
    std::unique_ptr<TImportPenvo> window;
};

} // namespace

// Type 8 stands for a number with no bank behind it, which must show an error text instead of a
// service name.
TEST_F(ImportWindowTest, BankTypesNameTheirServices)
{
    struct Case { int type; const char* service; const char* bank; bool online; };
    const Case cases[] = {
        {1, "VUB a.s.", "", false},
        {2, "DATABANKING", "SLOVENSKÁ SPORITEĽŇA", true},
        {3, "Tatrabanka a.s.", "", false},
        {4, "Prima banka a.s.", "", false},
        {5, "ČSOB a.s.", "", false},
        {6, "UniCredit Bank", "", true},
        {8, "Chyba !!!", "", false},
    };
    for (const Case& c : cases) {
        window->prepareBank(c.type);
        EXPECT_EQ(text("LSluzbaName"), QString::fromUtf8(c.service));
        EXPECT_EQ(text("LBnkName"), QString::fromUtf8(c.bank));
        // isVisibleTo tells whether the label would appear once the window is shown. The window is
        // not shown in this test, so isVisible would be false for both labels.
        EXPECT_EQ(find<QLabel>("ImZemYes")->isVisibleTo(window.get()), c.online) << c.type;
        // Exactly one of the two labels is visible, hence the inverted comparison.
        EXPECT_NE(find<QLabel>("ImZemNo")->isVisibleTo(window.get()), c.online) << c.type;
    }
    // Seven banks were prepared, yet the splash advanced one step: it does not advance once per
    // bank.
    EXPECT_EQ(main.splashSteps, 1);
    EXPECT_EQ(find<mesgo::TDateField>("DateTo")->text(), QStringLiteral("20.4.2016"));
    EXPECT_EQ(find<mesgo::TDateField>("DateFrom")->text(), QStringLiteral("1.4.2016"));
}

// Follows one turnover from the statement to the account. Symbol 0000000112 means entrance 1 and
// flat 12, so of the two owners of that flat the one at index 4 is meant.
TEST_F(ImportWindowTest, TurnoverMatchedByEntranceAndFlat)
{
    open(statementFile({credit("0000000112", 8000, 2), credit("0000000102", 10000, 4)}));
    EXPECT_EQ(window->turnoverCount(), 2);
    EXPECT_EQ(text("workLabel"), QStringLiteral("Platba ... (1/2)"));
    EXPECT_EQ(text("LVSymbol"), QStringLiteral("0000000112"));
    EXPECT_EQ(text("LDate"), QStringLiteral("02.03.2016"));
    EXPECT_EQ(text("LSuma"), QStringLiteral("80,00 ") + model->ypx.getMenaText());
    EXPECT_EQ(text("LText"), QStringLiteral("PLATBA 2            "));
    EXPECT_EQ(find<QLineEdit>("ENumBytu")->text(), QStringLiteral("12"));
    // At first only the owner of flat 12 in entrance 1.
    ASSERT_EQ(owners()->count(), 1);
    // The entry begins with the association code 7 and the owner id 105, both padded with zeros.
    EXPECT_EQ(owners()->currentText(), QStringLiteral("07-000105-001 Nagyová"));
    EXPECT_TRUE(add()->isEnabled());
    EXPECT_EQ(find<QComboBox>("Komentar")->currentText(), texts[0]);

    // After the pause every owner of the flat, the entrance's one selected.
    EXPECT_TRUE(find<QTimer>("ChangeNaj")->isActive());
    // The timer's handler is called directly, which spares the test the real pause.
    window->ChangeNajTimer();
    ASSERT_EQ(owners()->count(), 2);
    // The flat's owners are listed as 3 and 4, so row 1 is owner 4, the same one that was offered
    // before the list grew.
    EXPECT_EQ(owners()->currentIndex(), 1);

    QTest::mouseClick(add(), Qt::LeftButton);
    ASSERT_EQ(account(4).platby.size(), 1u);
    EXPECT_DOUBLE_EQ(account(4).platby[0].suma, 80.0);
    EXPECT_EQ(account(4).platby[0].popis, texts[0]);
    EXPECT_DOUBLE_EQ(account(4).platby[0].datum, day(2016, 3, 2));
    // The main window follows the payment: the owner who was paid for is selected, and so is
    // March, which is row 2 counted from zero.
    EXPECT_EQ(main.selectedOwner(), 4);
    EXPECT_EQ(main.monthList()->currentRow(), 2);
    EXPECT_GE(main.monthRedraws, 1);
    // The next turnover is on screen.
    EXPECT_EQ(text("workLabel"), QStringLiteral("Platba ... (2/2)"));
    // Symbol 0000000102 gives entrance 1 and flat 2. Peter Horváth also has a flat 2, but in
    // entrance 2, so Kováčová is chosen.
    EXPECT_EQ(owners()->currentText(), QStringLiteral("07-000102-001 Kováčová"));
    window->close();
    // Closing drops the loaded turnovers, so the next opening starts from an empty list.
    EXPECT_EQ(window->turnoverCount(), 0);
}

TEST_F(ImportWindowTest, DuplicateOfADayAndAmountIsAskedFor)
{
    // The account already holds 80 on 2 March, the same day and amount as both turnovers of the
    // statement. Whichever of them is on screen, adding it must raise the question.
    model->PlatbyList.Items(0)->setPlatby({paymentRow(3, day(2016, 3, 2), 80.0, texts[0])});
    open(statementFile({credit("0000000101", 8000, 2), credit("0000000101", 8000, 2)}));
    // Answers are used in the order queued, No for the first click and Yes for the second. The
    // account therefore stays at one row and then grows to two.
    answers.answer(mesgo::kNo).answer(mesgo::kYes);
    window->BtAddClick();
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].caption, QStringLiteral("Platba existuje"));
    EXPECT_EQ(answers.shown()[0].kind, mesgo::kExistsQuestion);
    EXPECT_EQ(account(0).platby.size(), 1u);
    window->BtAddClick();
    EXPECT_EQ(answers.shown().size(), 2u);
    EXPECT_EQ(account(0).platby.size(), 2u);
}

// A row keeps only the month of its date, and the data year's views count
// it in that month: a turnover of another year never lands there without a
// word. The next year's is asked about ("Nie" on Enter adds nothing), any
// other year's refused with the data year named. (The online bank's
// turnovers are added by the same step.)
TEST_F(ImportWindowTest, ATurnoverOutsideTheDataYearIsNeverBookedSilently)
{
    // The year is moved on before the statement is opened, so that the dates below are judged
    // against 2026.
    model->ypx.rok = 2026;
    struct Case {
        QDate date;
        int64_t centy;
        int answer;  // to the question; 0: none scripted, as Enter
        int rowMonth;  // 0: nothing added
        const char* caption;  // of the message shown, none when empty
        const char* message;  // its whole text, when given
    };
    // The first and last day of 2026 must pass without a message, while the days just outside it
    // must not. The amounts differ by a cent, so that the two turnovers of 1.1.2027 do not count
    // as duplicates and a row can be recognised by its amount.
    const Case cases[] = {
        {QDate(2025, 12, 31), 8981, 0, 0, "Chyba",
         "Dátum platby 31.12.2025 nie je v roku 2026, za ktorý sú vedené údaje. Pridajte ju v údajoch jej roka. "
         "Platba sa nepridala."},
        {QDate(2026, 1, 1), 8982, 0, 1, "", nullptr},
        {QDate(2026, 12, 31), 8983, 0, 12, "", nullptr},
        {QDate(2027, 1, 1), 8984, 0, 0, "Upozornenie!",
         "Dátum platby 1.1.2027 nie je v roku 2026, za ktorý sú vedené údaje.\n\nV týchto údajoch sa platba zaradí do "
         "mesiaca január 2026 a započíta sa medzi jeho platby; do údajov roku 2027 ju prenesie prechod do nového roka "
         "s voľbou „Platby patriace na rok 2027“.\n\nZapísať platbu aj tak?"},
        {QDate(2027, 1, 1), 8985, mesgo::kYes, 1, "Upozornenie!", nullptr},
    };
    std::vector<fixtures::StatementItem> items;
    for (const Case& c : cases) {
        fixtures::StatementItem item = credit("0000000101", c.centy, 1);
        // credit() can only date an item in March 2016, so its day is replaced with the case's own
        // date.
        item.datum = c.date;
        items.push_back(item);
    }
    const QString name = dir.filePath(QStringLiteral("prelom.gpc"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The statement period reaches from the earliest to the latest case date, which keeps the
    // period limits from disabling the add button.
    file.write(fixtures::statementFile(1, QDate(2025, 12, 31), QDate(2027, 1, 1), items));
    file.close();
    open(name);
    ASSERT_EQ(window->turnoverCount(), int(std::size(cases)));

    std::size_t added = 0;
    // The cases run in statement order and rely on the window moving to the next turnover after
    // each click, also when the payment was refused or declined.
    for (const Case& c : cases) {
        const std::string what = c.date.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.answer);
        ASSERT_EQ(owners()->currentText(), QStringLiteral("07-000101-001 Novák")) << what;
        // The button stays enabled for a date outside the year too; the refusal comes on the
        // click, with a message that explains it.
        ASSERT_TRUE(add()->isEnabled()) << what;
        // The record of shown dialogs grows through the whole test, so each case is compared with
        // the count before its own click.
        const std::size_t shownBefore = answers.shown().size();
        if (c.answer)
            answers.answer(c.answer);
        QTest::mouseClick(add(), Qt::LeftButton);
        if (*c.caption) {
            ASSERT_EQ(answers.shown().size(), shownBefore + 1) << what;
            const mesgo::ShownDialog& shown = answers.shown().back();
            EXPECT_EQ(shown.caption, QString::fromUtf8(c.caption)) << what;
            if (c.message) {
                EXPECT_EQ(shown.text, QString::fromUtf8(c.message)) << what;
            }
            if (shown.caption == QStringLiteral("Upozornenie!")) {
                // Enter must mean No here, otherwise a hasty key press would book a payment of
                // another year.
                EXPECT_EQ(shown.enter, mesgo::DefaultAnswer::No) << what;
            }
        } else {
            EXPECT_EQ(answers.shown().size(), shownBefore) << what;
        }
        const std::vector<PlatbaLine>& rows = account(0).platby;
        if (c.rowMonth) {
            ++added;
            ASSERT_EQ(rows.size(), added) << what;
            // Found by amount, since the rows are ordered by day and the new one need not be last.
            // Rounding is needed because a product such as 89.82 * 100 may not come out as a whole
            // number.
            const auto row = std::find_if(rows.begin(), rows.end(),
                                          [&](const PlatbaLine& r) { return std::llround(r.suma * 100) == c.centy; });
            ASSERT_NE(row, rows.end()) << what;
            EXPECT_EQ(row->mesiac, c.rowMonth) << what;
            EXPECT_DOUBLE_EQ(row->datum, day(c.date.year(), c.date.month(), c.date.day())) << what;
        } else {
            EXPECT_EQ(rows.size(), added) << what;
        }
    }
}

// The same split as in addTurnover's own test, this time with the purpose chosen in the window.
TEST_F(ImportWindowTest, SettlementAboveTheArrearIsSplit)
{
    model->VyuctovaniaList.Items(0)->zostatok = -60.0;  // owner 1, flat 2 in entrance 1
    model->PlatbyList.Items(1)->setPlatby13({paymentRow(1, day(2016, 1, 5), 120, texts[10])});
    open(statementFile({credit("0000000102", 10000, 4)}));
    auto* purpose = find<QComboBox>("Komentar");
    EXPECT_EQ(purpose->count(), 4);  // texts 0, 1, 3 and 4
    // Row 2 of the box is text 3, because text 2 is left out of the offer. Text 2 is what the
    // remainder above the arrear gets, here 40 of 100.
    purpose->setCurrentIndex(2);
    ASSERT_EQ(purpose->currentText(), texts[3]);
    window->BtAddClick();
    const Platba& a = account(1);
    ASSERT_EQ(a.platby.size(), 2u);
    EXPECT_DOUBLE_EQ(a.platby[0].suma, 60.0);
    EXPECT_EQ(a.platby[0].popis, texts[3]);
    EXPECT_DOUBLE_EQ(a.platby[1].suma, 40.0);
    EXPECT_EQ(a.platby[1].popis, texts[2]);
    EXPECT_EQ(a.platby13.size(), 1u);
}

// The last turnover stays within reach after it is added, so a second click has to end in the
// message and not in a second row.
TEST_F(ImportWindowTest, LastTurnoverIsAddedOnce)
{
    open(statementFile({credit("0000000101", 5000, 9)}));
    window->BtAddClick();
    window->BtAddClick();
    EXPECT_EQ(account(0).platby.size(), 1u);
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text, QStringLiteral("Koniec výpisu platieb."));

    // A second statement in the same run adds every one of its turnovers.
    window->close();
    // Reopening the same window must clear the end-of-statement state left by the first file, or
    // these turnovers would be turned away. Amounts and days differ from the first one, so no
    // duplicate question interferes.
    open(statementFile({credit("0000000101", 6000, 10), credit("0000000101", 7000, 11)}));
    window->BtAddClick();
    window->BtAddClick();
    // One row from the first statement and two from the second. The message count stays at one, as
    // adding the last turnover shows nothing by itself.
    EXPECT_EQ(account(0).platby.size(), 3u);
    EXPECT_EQ(answers.shown().size(), 1u);
}

// The date field drives the search: 5 March has no turnover, so the field itself moves to 9 March
// and that turnover comes on screen.
TEST_F(ImportWindowTest, FromDateSearchFindsTheNextDayWithATurnover)
{
    open(statementFile({credit("0000000101", 5000, 2), credit("0000000102", 6000, 4),
                        credit("0000000312", 7000, 9)}));
    auto* from = find<mesgo::TDateField>("DateFrom");
    EXPECT_EQ(from->text(), QStringLiteral("1.3.2016"));
    EXPECT_EQ(find<mesgo::TDateField>("DateTo")->text(), QStringLiteral("31.3.2016"));
    fixtures::typeOver(from, QStringLiteral("5.3.2016"));
    EXPECT_EQ(from->text(), QStringLiteral("9.3.2016"));
    // The window counts positions from one, unlike searchFromDate, whose index for this turnover
    // would be 2.
    EXPECT_EQ(window->position(), 3);
    EXPECT_EQ(text("LVSymbol"), QStringLiteral("0000000312"));
    EXPECT_EQ(owners()->currentText(), QStringLiteral("07-000104-001 Tóthová"));

    // An earlier to-date limits the search and disables adding past it.
    fixtures::typeOver(find<mesgo::TDateField>("DateTo"), QStringLiteral("8.3.2016"));
    // The turnover on screen is of 9 March, beyond the new end of the period.
    EXPECT_FALSE(add()->isEnabled());
}

// Between typing a flat and the refill of the owner list, the list still belongs to the old flat.
// A payment added in that moment could land with the wrong owner, so it has to go to neither
// flat's owner.
TEST_F(ImportWindowTest, TypedFlatBeforeTheOwnersAreListedAddsNothing)
{
    open(statementFile({credit("0000000312", 8000, 2)}));
    auto* flat = find<QLineEdit>("ENumBytu");
    flat->clear();
    QTest::keyClicks(flat, QStringLiteral("2"));
    // Calling the handler directly reaches its own check, which a click on a disabled button would
    // not.
    window->BtAddClick();
    EXPECT_TRUE(account(3).platby.empty());
    EXPECT_TRUE(account(1).platby.empty());
    EXPECT_TRUE(answers.shown().empty());
}

TEST_F(ImportWindowTest, UndecodableSymbolOffersNoOwner)
{
    // The model has two masks, so index 5 makes the decoding fail and flat -1 is what the window
    // shows.
    model->ypx.maska = 5;  // no such mask
    open(statementFile({credit("0000000312", 8000, 2)}));
    EXPECT_EQ(find<QLineEdit>("ENumBytu")->text(), QStringLiteral("-1"));
    EXPECT_EQ(owners()->count(), 0);
    EXPECT_FALSE(add()->isEnabled());
    // The delayed refill looks the flat up again and must not find an owner for -1 either.
    window->ChangeNajTimer();
    EXPECT_EQ(owners()->count(), 0);
    EXPECT_FALSE(add()->isEnabled());
}

TEST_F(ImportWindowTest, ASymbolNamingNoOwnerIsToldAndTheTypedFlatTakesItsOwner)
{
    // Flat 99 has no owner; flat 12 of entrance 1 has.
    open(statementFile({credit("0000000199", 8000, 2), credit("0000000112", 5000, 3)}));
    auto* notice = find<QLabel>("LBezVlastnika");
    // Asserted first, because the checks below dereference the label.
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(find<QLineEdit>("ENumBytu")->text(), QStringLiteral("99"));
    EXPECT_EQ(owners()->count(), 0);
    EXPECT_FALSE(add()->isEnabled());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Zadajte číslo bytu a vyberte vlastníka")));
    // The flat typed by hand: its owners are offered and the notice goes.
    auto* flat = find<QLineEdit>("ENumBytu");
    flat->setFocus();
    // Selecting the old text makes the typed 12 replace the 99 instead of being added to it.
    QTest::keyClick(flat, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(flat, QStringLiteral("12"));
    // The refill is triggered by hand; until it runs, the box would stay empty and the notice
    // visible.
    window->ChangeNajTimer();
    EXPECT_GT(owners()->count(), 0);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(add()->isEnabled());
    // The next turnover names its owner: no notice.
    window->SelNextClick();
    // The flat typed for the previous turnover must not carry over. This one is decoded afresh,
    // 0000000112 giving entrance 1 and flat 12.
    EXPECT_EQ(owners()->currentText(), QStringLiteral("07-000105-001 Nagyová"));
    EXPECT_FALSE(notice->isVisible());
    // The user is told through the label in the window, so no dialog may have appeared.
    EXPECT_TRUE(answers.shown().empty());
}

// A refused file leaves nothing to import: after the message the window
// closes instead of standing empty with commands that do nothing.
TEST_F(ImportWindowTest, BadStatementIsReportedAndTheWindowCloses)
{
    // Queued before the file is opened, since the message comes up during the opening.
    answers.answer(mesgo::kOk);
    open(statementFile({}, QByteArray("076 this is no statement\r\n")));
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].caption, QStringLiteral("Chyba formátu súboru"));
    EXPECT_TRUE(answers.shown()[0].text.startsWith(QStringLiteral("Súbor má nesprávny formát alebo je poškodený.")));
    EXPECT_EQ(window->turnoverCount(), 0);
    EXPECT_FALSE(add()->isEnabled());
    EXPECT_FALSE(find<QLabel>("workLabel")->isVisibleTo(window.get()));
    // The window closes a little later through the event loop, so the test has to keep events
    // running while it waits.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }));
}

// One impossible date makes the statement unreadable: it is told, as a
// garbled file is, and nothing of it is offered, not even its period.
TEST_F(ImportWindowTest, AnImpossibleDateIsReportedAndNothingIsOffered)
{
    fixtures::StatementItem good = credit("0000000101", 5000, 9);
    good.datum = QDate(2026, 2, 4);
    fixtures::StatementItem bad = credit("0000000102", 6000, 10);
    bad.datum = QDate(2026, 2, 20);
    // A QDate cannot hold 31 February, so a correct record for 20 February is built and its date
    // is then overwritten in the bytes, 200226 becoming 310226.
    QByteArray impossible = fixtures::statementItem(1, bad);
    const qsizetype at = impossible.indexOf("200226");
    // indexOf gives -1 when the date is written differently; stopping here keeps a change of the
    // record format from passing unnoticed.
    ASSERT_GT(at, 0);
    impossible.replace(at, 6, "310226");
    // The bad record follows a good one on purpose: what was read before the error has to be
    // dropped too. After the header and the good item it is the third record, the number the
    // message names.
    const QByteArray bytes = fixtures::statementFile(1, QDate(2026, 2, 4), QDate(2026, 2, 28), {good}) + impossible;
    auto* from = find<mesgo::TDateField>("DateFrom");
    // Remembered to prove that the refused file's period, starting on 4.2.2026, did not reach the
    // date field.
    const QString before = from->text();
    answers.answer(mesgo::kOk);
    open(statementFile({}, bytes));
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].caption, QStringLiteral("Chyba formátu súboru"));
    EXPECT_TRUE(answers.shown()[0].text.startsWith(QStringLiteral("Súbor má nesprávny formát alebo je poškodený.")));
    EXPECT_TRUE(answers.shown()[0].text.endsWith(QStringLiteral("\n\nZáznam č. 3: Neplatný dátum: 31.2.2026.")))
        << answers.shown()[0].text.toStdString();
    EXPECT_EQ(window->turnoverCount(), 0);
    EXPECT_FALSE(add()->isEnabled());
    EXPECT_EQ(from->text(), before);
    EXPECT_TRUE(text("LVSymbol").isEmpty());
    // Moving on in the emptied window must neither bring up the good turnover nor repeat the
    // message.
    window->SelNextClick();
    EXPECT_TRUE(text("LVSymbol").isEmpty());
    EXPECT_EQ(answers.shown().size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }));
}

TEST_F(ImportWindowTest, PenaltiesRecomputedAfterAnAddWhenCharged)
{
    // A leftover penalty record for owner 101, who receives the payment. Its disappearance shows
    // that the penalties were worked out again after the add.
    TEvPoplOmesk stale;
    stale.IDcislo = 101;
    stale.IDpor = 1;
    model->omeskList->Add(stale);
    // The fixture's association does not charge penalties, so charging has to be switched on for
    // the recomputation to run.
    model->ypx.poplatky = true;
    open(statementFile({credit("0000000101", 8000, 2)}));
    window->BtAddClick();
    EXPECT_EQ(account(0).platby.size(), 1u);
    EXPECT_EQ(model->omeskList->Count(), 0);
}

// The period's dates typed key by key on a Slovak desktop and on one in the
// C locale.
class ImportWindowTyped : public ImportWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    // GoogleTest calls SetUp after the constructor, so the window already exists when the locale
    // changes, but the statement is opened afterwards.
    void SetUp() override { fixtures::setDesktopLocale(GetParam()); }
    void TearDown() override { fixtures::setDesktopLocale("sk"); }
};

TEST_P(ImportWindowTyped, APeriodDateIsReadAsTypedOrRefused)
{
    // A text that is no date and a day that does not exist are refused by
    // the field, which keeps them marked; a day outside the statement's
    // period is refused and the field shows its date again. Nothing rolls
    // into another day and the turnover shown stays.
    open(statementFile({credit("0000000101", 5000, 2), credit("0000000102", 6000, 4),
                        credit("0000000312", 7000, 9)}));
    auto* from = find<mesgo::TDateField>("DateFrom");
    struct Case {
        const char* typed;
        const char* refusal;  // part of the message; empty: taken
        const char* shown;
    };
    // Texts the field cannot read as a date remain as typed, while the valid date 15.4.2016,
    // outside the period, gives way to 1.3.2016. The accepted date stands last because it moves
    // the window to another turnover.
    const Case cases[] = {
        {"31.2.2016", "„31.2.2016“ nie je platný dátum", "31.2.2016"},
        {"abc", "„abc“ nie je platný dátum", "abc"},
        {"-5", "„-5“ nie je platný dátum", "-5"},
        {"2,50", "„2,50“ nie je platný dátum", "2,50"},
        {"99999999999", "„99999999999“ nie je platný dátum", "99999999999"},
        {"15.4.2016", "Dátum 15.4.2016 je mimo obdobia výpisu 1.3.2016 - 31.3.2016.", "1.3.2016"},
        {"4.3.2016", "", "4.3.2016"},
    };
    const int first = window->position();
    for (const Case& c : cases) {
        // A fresh script for each case, so that shown() counts that case's messages alone.
        mesgo::ScriptedDialogs messages;
        fixtures::typeOver(from, QString::fromUtf8(c.typed));
        // Runs pending events, so that a message posted by the field has come up before the
        // checks.
        QApplication::processEvents();
        EXPECT_EQ(from->text(), QString::fromUtf8(c.shown)) << c.typed;
        if (*c.refusal == 0) {
            EXPECT_TRUE(messages.shown().empty()) << c.typed;
            // An accepted date is meant to change the position, so the checks for a refusal do not
            // apply.
            continue;
        }
        ASSERT_EQ(messages.shown().size(), 1u) << c.typed;
        EXPECT_EQ(window->position(), first) << c.typed;
        EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Chyba")) << c.typed;
        EXPECT_TRUE(messages.shown()[0].text.startsWith(QString::fromUtf8(c.refusal)))
            << c.typed << ": " << messages.shown()[0].text.toStdString();
    }
    // The day typed last is shown: the turnover of 4 March.
    EXPECT_EQ(window->position(), 2);
    // 4 March is the second turnover of the statement, which the accepted date has brought on
    // screen.
    EXPECT_EQ(text("LVSymbol"), QStringLiteral("0000000102"));
}

// A purpose typed for the turnover shown is typed work: the close box and
// Esc ask before dropping it, and Enter keeps the window open with it. The
// flat number typed only chooses whose payment it would be: closing over
// it asks nothing. Typed key by key.
TEST_P(ImportWindowTyped, ClosingOverATypedPurposeAsksAndOverATypedFlatDoesNot)
{
    // A way of closing the window, held as a plain function pointer so that both ways run through
    // the same steps.
    struct Closing {
        const char* name;
        void (*give)(TImportPenvo&);
    };
    const Closing closings[] = {
        {"Esc", [](TImportPenvo&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"close box", [](TImportPenvo& w) { w.close(); }},
    };
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.name);
        open(statementFile({credit("0000000101", 5000, 2), credit("0000000102", 6000, 4)}));
        window->activateWindow();
        // The Esc key is sent to the widget with the focus, and there is none until the window is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        const QString purpose = QStringLiteral("Oprava strechy %1").arg(QString::fromLatin1(closing.name));
        fixtures::clickAndTypeOver(find<QComboBox>("Komentar")->lineEdit(), purpose);
        const std::size_t shown = answers.shown().size();
        // No answer is queued for this first attempt, so the question falls back to its Enter
        // answer, No, and the window has to stay open with the typed text intact.
        closing.give(*window);
        QApplication::processEvents();
        EXPECT_TRUE(window->isVisible()) << "a purpose typed was dropped without a question";
        ASSERT_EQ(answers.shown().size(), shown + 1);
        EXPECT_EQ(answers.shown().back().text, mesgo::closeOverTypedWorkQuestion());
        EXPECT_EQ(answers.shown().back().enter, mesgo::DefaultAnswer::No);
        EXPECT_EQ(find<QComboBox>("Komentar")->currentText(), purpose);
        // With Yes queued, the same way of closing goes through, and the purpose is dropped
        // without a payment having been booked.
        answers.answer(mesgo::kYes);
        closing.give(*window);
        QApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(account(0).platby.empty());

        // Opened anew so that the purpose typed before cannot be the cause of a question; the flat
        // number is the one thing typed this time.
        open(statementFile({credit("0000000101", 5000, 2)}));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        fixtures::clickAndTypeOver(find<QLineEdit>("ENumBytu"), QStringLiteral("12"));
        const std::size_t shownFlat = answers.shown().size();
        closing.give(*window);
        QApplication::processEvents();
        EXPECT_FALSE(window->isVisible()) << "a flat typed only chooses whose payment it would be";
        // The count is compared because the earlier question is still on record in answers.
        EXPECT_EQ(answers.shown().size(), shownFlat);
        EXPECT_TRUE(account(0).platby.empty());
    }
}

// Parameterised tests run for the values an instantiation supplies; these reach SetUp through
// GetParam() as the desktop locale.
YPX_IN_BOTH_LOCALES(ImportWindowTyped);
