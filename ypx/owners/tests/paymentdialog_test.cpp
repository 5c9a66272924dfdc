// The payment dialog driven as the administrator drives it, over a stand-in
// main window.
#include "testsupport/fixtures/paymentassociation.h"

#include "ypx/owners/paymentdialog.h"

#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/widgets/typetext.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/tnajomnik.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/fieldkind.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"
#include "common/ui/elidedlabel.h"
#include "common/model/penaltyrecords.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using fixtures::day;
using fixtures::paymentRow;

namespace {

class PaymentDialogTest : public ::testing::Test {
protected:
    PaymentDialogTest()
        : model(paymentfixture::association()), main(*model), texts(model->plText)
    {
        ypxclock::setFixed(QDateTime(QDate(2017, 5, 20), QTime(9, 0)));
        model->omeskList = std::make_shared<TOmeskList>();
        model->omesk = std::make_shared<TPoplatkyOmesk>();
        dialog = std::make_unique<TPlatby>(main);
    }
    ~PaymentDialogTest() override
    {
        dialog.reset();
        ypxclock::reset();
    }

    template <typename T>
    T* find(const char* name) const { return dialog->findChild<T*>(QString::fromLatin1(name)); }
    QComboBox* suma() const { return find<QComboBox>("Suma"); }
    QComboBox* komentar() const { return find<QComboBox>("Komentar"); }
    QCheckBox* check(const char* name) const { return find<QCheckBox>(name); }

    // "Zapísať platbu" for the owner: no date, the dialog shown.
    void openFor(int owner)
    {
        main.selectOwner(owner);
        dialog->setDateValue(0.0);
        dialog->show();
    }
    // The dialog opened for the first owner, none of his payments recorded
    // and "Zatvárať okno" off, active for typing.
    void openActiveForFirstOwner()
    {
        model->PlatbyList.Items(0)->setPlatby({});
        model->najomnik.index = -1;
        check("CBClose")->setChecked(false);
        openFor(0);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // The amount typed as a person does over what the box held.
    void typeAmount(const QString& text)
    {
        QLineEdit* amount = suma()->lineEdit();
        QTest::mouseClick(amount, Qt::LeftButton);
        QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(amount, text);
    }
    void enter(const QString& purpose, const QString& amount)
    {
        komentar()->setEditText(purpose);
        suma()->setEditText(amount);
    }
    const Platba& account(int owner) const { return *model->PlatbyList.Items(owner); }

    // The month view's grid and month list as the main window shows the
    // rows of one month, for the correction path.
    void showMonth(int month, const std::vector<PlatbaLine>& rows)
    {
        main.monthList()->setCurrentRow(month - 1);
        QTableWidget* grid = main.paymentsGrid();
        grid->setRowCount(int(std::max<std::size_t>(2, rows.size() + 1)));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const QStringList cells{QString::number(r + 1), tdate::format(rows[r].datum),
                                    QLocale().toString(rows[r].suma), rows[r].popis};
            for (int c = 0; c < 4; ++c)
                grid->setItem(int(r) + 1, c, new QTableWidgetItem(cells[c]));
        }
    }
    // What the main window's correction command does once it found the row.
    void openCorrection(int owner, int gridRow, const PlatbaLine& row, int editRec)
    {
        main.selectOwner(owner);
        main.paymentsGrid()->selectRow(gridRow);
        main.opravaPlatby() = true;
        dialog->setTrEditRec(-1);
        if (editRec >= 0)
            dialog->setTrEditRec(editRec);
        dialog->prepareCorrection(gridRow, row);
        dialog->show();
    }

    std::unique_ptr<YpxModel> model;
    fixtures::FakeMainForm main;
    const TPlText& texts;
    mesgo::ScriptedDialogs answers;
    std::unique_ptr<TPlatby> dialog;
};

} // namespace

TEST_F(PaymentDialogTest, CreatedOnceWithItsControlsAndSplashStep)
{
    EXPECT_EQ(main.splashSteps, 1);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Zapísanie platby"));
    EXPECT_TRUE(check("CBOpakDate")->isChecked());
    EXPECT_TRUE(check("CBClose")->isChecked());
    EXPECT_EQ(dialog->trEditRec(), -1);
    for (const char* name : {"PanelNadpis", "Meno", "ENumBytu", "CBMeno", "ECU", "EKodBank", "pCislo", "Date", "Suma",
                             "Komentar", "SelNext", "BtPrehlad", "BtStorno", "BtOk", "ChangeNaj"})
        EXPECT_NE(dialog->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(find<QPushButton>("BtOk")->text(), QStringLiteral("Použiť"));
}

TEST_F(PaymentDialogTest, SettlementAboveTheArrearIsSplitInTwoRows)
{
    openFor(1);  // billing balance -100
    EXPECT_EQ(find<QLabel>("Meno")->text(), QStringLiteral("2 - Eva Kováčová"));
    EXPECT_EQ(komentar()->count(), 5);  // texts 0, 1, 3, 4 and 10
    komentar()->setEditText(texts[3]);
    EXPECT_EQ(suma()->currentText(), QStringLiteral("100,00"));  // the arrear is proposed
    dialog->setDateValue(day(2016, 3, 10));
    enter(texts[3], QStringLiteral("150"));
    QTest::mouseClick(find<QPushButton>("BtOk"), Qt::LeftButton);

    const auto& rows = account(1).platby;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].suma, 100.0);
    EXPECT_EQ(rows[0].popis, texts[3]);
    EXPECT_DOUBLE_EQ(rows[1].suma, 50.0);
    EXPECT_EQ(rows[1].popis, texts[2]);
    for (const PlatbaLine& r : rows) {
        EXPECT_EQ(r.mesiac, 3);
        EXPECT_DOUBLE_EQ(r.datum, day(2016, 3, 10));
    }
    EXPECT_EQ(main.monthList()->currentRow(), 2);
    EXPECT_GE(main.monthRedraws, 1);
    EXPECT_FALSE(dialog->isVisible());  // "Zatvárať okno" is checked
    EXPECT_TRUE(answers.shown().empty());
}

TEST_F(PaymentDialogTest, SettlementBelowTheArrearIsOneRow)
{
    openFor(1);
    dialog->setDateValue(day(2016, 3, 10));
    enter(texts[3], QStringLiteral("80"));
    dialog->BtOkClick();
    ASSERT_EQ(account(1).platby.size(), 1u);
    EXPECT_DOUBLE_EQ(account(1).platby[0].suma, 80.0);
    EXPECT_EQ(account(1).platby[0].popis, texts[3]);
}

TEST_F(PaymentDialogTest, ThirteenthPaymentsMoveInAndOutByCorrection)
{
    // A new payment with the 13th-payment text lands among the 13th payments.
    openFor(0);
    dialog->setDateValue(day(2016, 6, 1));
    enter(texts[10], QStringLiteral("200"));
    dialog->BtOkClick();
    EXPECT_TRUE(account(0).platby.empty());
    ASSERT_EQ(account(0).platby13.size(), 1u);
    EXPECT_DOUBLE_EQ(account(0).platby13[0].suma, 200.0);

    // An ordinary payment corrected to the 13th-payment text moves there.
    const PlatbaLine ordinary = paymentRow(5, day(2016, 5, 10), 80.0, texts[0]);
    model->PlatbyList.Items(0)->setPlatby({ordinary});
    main.selectOwner(-1);
    model->najomnik.index = -1;
    showMonth(5, {ordinary});
    openCorrection(0, 1, ordinary, -1);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Oprava platby"));
    EXPECT_FALSE(find<QLineEdit>("ENumBytu")->isEnabled());
    komentar()->setEditText(texts[10]);
    dialog->BtOkClick();
    EXPECT_TRUE(account(0).platby.empty());
    ASSERT_EQ(account(0).platby13.size(), 2u);
    EXPECT_EQ(account(0).platby13[1].popis, texts[10]);
    EXPECT_DOUBLE_EQ(account(0).platby13[1].datum, day(2016, 5, 10));
    EXPECT_FALSE(main.opravaPlatby());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Zapísanie platby"));
    for (const char* name : {"CBOpakDate", "CBClose", "SelNext", "ENumBytu", "CBMeno"})
        EXPECT_TRUE(find<QWidget>(name)->isEnabled()) << name;

    // A 13th payment corrected to another purpose becomes a payment row.
    const PlatbaLine thirteenth = account(0).platby13[0];
    showMonth(6, {thirteenth});
    openCorrection(0, 1, thirteenth, 0);
    komentar()->setEditText(texts[0]);
    suma()->setEditText(QStringLiteral("190,5"));
    dialog->BtOkClick();
    ASSERT_EQ(account(0).platby13.size(), 1u);
    EXPECT_DOUBLE_EQ(account(0).platby13[0].datum, day(2016, 5, 10));
    ASSERT_EQ(account(0).platby.size(), 1u);
    EXPECT_EQ(account(0).platby[0].popis, texts[0]);
    EXPECT_DOUBLE_EQ(account(0).platby[0].suma, 190.5);
    EXPECT_DOUBLE_EQ(account(0).platby[0].datum, day(2016, 6, 1));
}

TEST_F(PaymentDialogTest, CorrectionChangesTheMatchingRowOnly)
{
    const PlatbaLine first = paymentRow(5, day(2016, 5, 2), 50.0, texts[0]);
    const PlatbaLine second = paymentRow(5, day(2016, 5, 9), 30.0, texts[0]);
    model->PlatbyList.Items(3)->setPlatby({first, second});
    showMonth(5, {first, second});
    openCorrection(3, 2, second, -1);
    EXPECT_EQ(find<QLabel>("pCislo")->text(), QStringLiteral("2"));
    EXPECT_EQ(suma()->currentText(), QStringLiteral("30,00"));
    EXPECT_EQ(find<QComboBox>("CBMeno")->currentText(), QStringLiteral("07-000104-001 Tóthová"));
    suma()->setEditText(QStringLiteral("35"));
    dialog->BtOkClick();
    ASSERT_EQ(account(3).platby.size(), 2u);
    EXPECT_DOUBLE_EQ(account(3).platby[0].suma, 50.0);
    EXPECT_DOUBLE_EQ(account(3).platby[1].suma, 35.0);
}

TEST_F(PaymentDialogTest, CorrectionOfARowNoLongerThereChangesNothing)
{
    const PlatbaLine row = paymentRow(5, day(2016, 5, 2), 50.0, texts[0]);
    model->PlatbyList.Items(3)->setPlatby({row});
    showMonth(5, {row});
    openCorrection(3, 1, row, -1);
    // The row went away while the dialog was open.
    model->najomnik.ClearPlatby();
    const Platba* before = model->PlatbyList.Items(3);
    answers.answer(1);
    dialog->BtOkClick();
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].caption, QStringLiteral("Informácia"));
    EXPECT_EQ(model->PlatbyList.Items(3), before);
    EXPECT_FALSE(main.opravaPlatby());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PaymentDialogTest, ProposedDatesFollowTheRecordedPayments)
{
    check("CBOpakDate")->setChecked(false);
    check("CBClose")->setChecked(false);
    EXPECT_FALSE(find<QToolButton>("SelNext")->isEnabled());
    openFor(3);
    // The first proposal: today's day and month in the data year.
    EXPECT_DOUBLE_EQ(dialog->dateValue(), day(2016, 5, 20));

    dialog->setDateValue(day(2016, 3, 31));
    enter(texts[0], QStringLiteral("80"));
    find<QLineEdit>("ENumBytu")->setText(QStringLiteral("12"));
    dialog->BtOkClick();
    // The window stays open for the next payment, with no flat number.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(find<QLineEdit>("ENumBytu")->text().isEmpty());
    EXPECT_DOUBLE_EQ(dialog->dateValue(), day(2016, 3, 31));
    EXPECT_EQ(find<QLabel>("pCislo")->text(), QStringLiteral("2"));

    // Repeating moves the month on; April has no 31st.
    check("CBOpakDate")->setChecked(true);
    EXPECT_TRUE(find<QToolButton>("SelNext")->isEnabled());
    dialog->SelNextClick();
    EXPECT_DOUBLE_EQ(dialog->dateValue(), day(2016, 4, 30));
    dialog->BtOkClick();
    EXPECT_DOUBLE_EQ(dialog->dateValue(), day(2016, 5, 30));
    ASSERT_EQ(account(3).platby.size(), 2u);
    EXPECT_DOUBLE_EQ(account(3).platby[1].datum, day(2016, 4, 30));
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());

    // Shown again with no date: the day and month after the last payment.
    openFor(3);
    EXPECT_DOUBLE_EQ(dialog->dateValue(), day(2016, 5, 30));
}

TEST_F(PaymentDialogTest, DateRepeatedFromThePreviousOwnersPayments)
{
    model->PlatbyList.Items(2)->setPlatby({paymentRow(3, day(2016, 3, 4), 80, texts[0]),
                                           paymentRow(3, day(2016, 3, 11), 80, texts[0])});
    openFor(3);
    EXPECT_DOUBLE_EQ(dialog->dateValue(), day(2016, 3, 4));
    dialog->SelNextClick();
    EXPECT_DOUBLE_EQ(dialog->dateValue(), day(2016, 3, 11));
    // The amount follows the purpose and the month of the date.
    EXPECT_EQ(suma()->currentText(), QStringLiteral("80,00"));
}

TEST_F(PaymentDialogTest, PenaltyCasesRecomputedOnlyWhenPenaltiesAreOn)
{
    TEvPoplOmesk stale;
    stale.IDcislo = 104;
    stale.IDpor = 1;
    stale.Poplatok = 12.5;
    TEvPoplOmesk other = stale;
    other.IDcislo = 101;
    model->omeskList->Add(stale);
    model->omeskList->Add(other);

    model->ypx.poplatky = false;
    openFor(3);
    enter(texts[0], QStringLiteral("80"));
    dialog->BtOkClick();
    EXPECT_EQ(model->omeskList->Count(), 2);
    EXPECT_EQ(account(3).platby.size(), 1u);

    model->ypx.poplatky = true;
    openFor(3);
    enter(texts[0], QStringLiteral("80"));
    dialog->BtOkClick();
    // The owner's stale case is gone (no rules make new ones); the other
    // owner's case stays.
    ASSERT_EQ(model->omeskList->Count(), 1);
    EXPECT_EQ(model->omeskList->Items(0).IDcislo, 101);
    EXPECT_GE(main.cardRedraws, 2);
}

TEST_F(PaymentDialogTest, AmountThatIsNoNumberIsRefused)
{
    openFor(0);
    const Platba* before = model->PlatbyList.Items(0);
    enter(texts[0], QStringLiteral("8O,00"));
    answers.answer(1);
    dialog->BtOkClick();
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].caption, QStringLiteral("Chyba"));
    EXPECT_EQ(model->PlatbyList.Items(0), before);
    EXPECT_TRUE(account(0).platby.empty());
    EXPECT_TRUE(model->najomnik.platby.empty());
    EXPECT_EQ(suma()->palette().color(QPalette::Base), QColor(255, 128, 128));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(main.monthRedraws, 0);
}

TEST_F(PaymentDialogTest, APurposeChosenAfterTheAmountNeverRecordsNothing)
{
    // The purpose proposes its own amount over the typed one, 0 for a purpose
    // with nothing to propose: "Použiť" then refuses, on either desktop.
    const QLocale before;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        model->PlatbyList.Items(0)->setPlatby({});
        model->najomnik.index = -1;
        dialog = std::make_unique<TPlatby>(main);
        openFor(0);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        typeAmount(QStringLiteral("50"));
        const int second = komentar()->findText(texts[1]);
        ASSERT_GE(second, 0);
        komentar()->setCurrentIndex(second);
        EXPECT_EQ(numfmt::parse(suma()->currentText()), 0.0) << desktop.name().toStdString();
        const std::size_t shownBefore = answers.shown().size();
        QTest::mouseClick(find<QPushButton>("BtOk"), Qt::LeftButton);
        EXPECT_TRUE(account(0).platby.empty()) << desktop.name().toStdString();
        EXPECT_TRUE(model->najomnik.platby.empty());
        ASSERT_EQ(answers.shown().size(), shownBefore + 1);
        EXPECT_EQ(answers.shown().back().text,
                  QStringLiteral("Suma platby je 0,00. Zadajte sumu platby. Platba sa nezapísala."));
        EXPECT_EQ(suma()->palette().color(QPalette::Base), QColor(255, 128, 128));
        EXPECT_TRUE(dialog->isVisible());
        dialog->hide();
    }
    QLocale::setDefault(before);
}

TEST_F(PaymentDialogTest, OwnerWithoutAccountGetsNoPayment)
{
    model->NajomniciList.Items(4)->pozicia = -1;
    model->najomnik.index = -1;
    openFor(4);
    enter(texts[0], QStringLiteral("80"));
    answers.answer(1);
    dialog->BtOkClick();
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_TRUE(account(4).platby.empty());
}

TEST_F(PaymentDialogTest, TypedFlatNumberChoosesTheOwner)
{
    openFor(0);
    auto* flat = find<QLineEdit>("ENumBytu");
    flat->clear();
    QTest::keyClicks(flat, QStringLiteral("12"));
    EXPECT_TRUE(find<QTimer>("ChangeNaj")->isActive());
    dialog->ChangeNajTimer();
    EXPECT_FALSE(find<QTimer>("ChangeNaj")->isActive());
    auto* names = find<QComboBox>("CBMeno");
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->itemText(1), QStringLiteral("07-000105-001 Nagyová"));
    EXPECT_EQ(main.selectedOwner(), 3);
    EXPECT_EQ(find<QLabel>("Meno")->text(), QStringLiteral("12 - Mária Tóthová"));
    EXPECT_EQ(model->najomnik.index, 3);

    // Choosing the other owner of the flat.
    names->setCurrentIndex(1);
    dialog->CBMenoChange();
    EXPECT_EQ(main.selectedOwner(), 4);

    // A flat number that is no number finds nobody.
    flat->setText(QStringLiteral("x"));
    dialog->ChangeNajTimer();
    EXPECT_EQ(names->count(), 0);
    EXPECT_EQ(main.selectedOwner(), 4);
}

// "Byt č." names the flat whose owner the payment is for. Typed key by key
// and "Použiť" clicked with the mouse (twice): a text that is no flat number
// is refused naming the field, a flat without an owner is told, and no
// payment is recorded for the owner selected before (5,55 once went to Ján
// Novák, flat 1). A flat that has an owner gets it, for that owner only.
TEST_F(PaymentDialogTest, APaymentIsRecordedOnlyForTheOwnerOfTheTypedFlat)
{
    const auto typeInto = [](QLineEdit* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };
    const auto paymentsOfAll = [&] {
        std::size_t rows = 0;
        for (int i = 0; i < model->PlatbyList.Count(); ++i)
            rows += account(i).platby.size();
        return rows;
    };
    const QLocale before;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        dialog = std::make_unique<TPlatby>(main);
        const struct {
            const char* typed;
            const char* told;
        } refused[] = {
            {"99", "Byt 99 z poľa „Byt č.“ nemá vlastníka. Platba sa nezapísala."},
            {"2,5x", "„2,5x“ v poli „Byt č.“"},
        };
        for (const auto& c : refused) {
            const std::string what = desktop.name().toStdString() + " " + c.typed;
            SCOPED_TRACE(what);
            ASSERT_NO_FATAL_FAILURE(openActiveForFirstOwner());
            for (int i = 0; i < model->PlatbyList.Count(); ++i)
                model->PlatbyList.Items(i)->setPlatby({});
            komentar()->setEditText(texts[0]);
            typeInto(find<QLineEdit>("Date"), QStringLiteral("15.3.2016"));
            typeInto(find<QLineEdit>("ENumBytu"), QString::fromUtf8(c.typed));
            typeAmount(QStringLiteral("5,55"));
            const std::size_t shown = answers.shown().size();
            for (int click = 0; click < 2; ++click)
                QTest::mouseClick(find<QPushButton>("BtOk"), Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(paymentsOfAll(), 0u);
            ASSERT_GT(answers.shown().size(), shown);
            EXPECT_TRUE(answers.shown().back().text.contains(QString::fromUtf8(c.told)))
                << answers.shown().back().text.toStdString();
            EXPECT_EQ(find<QLineEdit>("ENumBytu")->text(), QString::fromUtf8(c.typed));
            EXPECT_TRUE(dialog->isVisible());
            dialog->hide();
        }

        // Flat 12: its first owner is chosen, shown, and the next click
        // records the payment for her alone.
        ASSERT_NO_FATAL_FAILURE(openActiveForFirstOwner());
        komentar()->setEditText(texts[0]);
        typeInto(find<QLineEdit>("Date"), QStringLiteral("15.3.2016"));
        typeInto(find<QLineEdit>("ENumBytu"), QStringLiteral("12"));
        typeAmount(QStringLiteral("5,55"));
        QTest::mouseClick(find<QPushButton>("BtOk"), Qt::LeftButton);
        EXPECT_EQ(main.selectedOwner(), 3);
        EXPECT_EQ(paymentsOfAll(), 0u) << "the owner chosen is shown first";
        // Shown for her, the day proposed anew is today's; the bank's day
        // typed again, and her payment recorded.
        typeInto(find<QLineEdit>("Date"), QStringLiteral("15.3.2016"));
        QTest::mouseClick(find<QPushButton>("BtOk"), Qt::LeftButton);
        EXPECT_EQ(paymentsOfAll(), 1u);
        EXPECT_EQ(account(3).platby.size(), 1u);
        EXPECT_TRUE(account(0).platby.empty());
        dialog->hide();
        model->PlatbyList.Items(3)->setPlatby({});
    }
    QLocale::setDefault(before);
}

TEST_F(PaymentDialogTest, ShowingTheSecondOwnerOfAFlatKeepsHim)
{
    openFor(4);
    EXPECT_FALSE(find<QTimer>("ChangeNaj")->isActive());
    EXPECT_EQ(find<QComboBox>("CBMeno")->currentText(), QStringLiteral("07-000105-001 Nagyová"));
    enter(texts[0], QStringLiteral("80"));
    find<QLineEdit>("ECU")->setText(QStringLiteral("1234567890"));
    find<QLineEdit>("EKodBank")->setText(QStringLiteral("0900"));
    QTest::keyClick(suma()->lineEdit(), Qt::Key_Return);  // Enter records as "Použiť" does
    EXPECT_EQ(account(4).platby.size(), 1u);
    EXPECT_TRUE(account(3).platby.empty());
    EXPECT_EQ(model->NajomniciList.Items(4)->banka.cisloUctu, QStringLiteral("1234567890"));
    EXPECT_EQ(model->NajomniciList.Items(4)->banka.kodBanky, QStringLiteral("0900"));
}

TEST_F(PaymentDialogTest, PurposeOutsideTheListIsMarkedAndOverviewReachable)
{
    const PlatbaLine row = paymentRow(5, day(2016, 5, 2), 50.0, QStringLiteral("Fond opráv"));
    model->PlatbyList.Items(0)->setPlatby({row});
    showMonth(5, {row});
    openCorrection(0, 1, row, -1);
    EXPECT_EQ(komentar()->palette().color(QPalette::Base), QColor(255, 128, 128));
    QTest::mouseClick(find<QPushButton>("BtPrehlad"), Qt::LeftButton);
    EXPECT_EQ(main.accountOverviews, 1);
    QTest::mouseClick(find<QPushButton>("BtStorno"), Qt::LeftButton);
    EXPECT_FALSE(main.opravaPlatby());
    EXPECT_TRUE(find<QComboBox>("CBMeno")->isEnabled());
    EXPECT_EQ(account(0).platby[0].popis, QStringLiteral("Fond opráv"));
}

#define AMBIGUOUS_AMOUNT(typed)                                                                                     \
    "„" typed "“ v poli „Suma“ nie je jednoznačné: bodka pred tromi číslicami môže oddeľovať tisíce. Zadajte číslo " \
    "bez bodky medzi tisícmi a desatinné miesta za čiarkou, napríklad 1000, 1 000,50 alebo 2,50. Platba sa nezapísala."
constexpr const char* kAmbiguous1000 = AMBIGUOUS_AMOUNT("1.000");
constexpr const char* kAmbiguous2500 = AMBIGUOUS_AMOUNT("2.500");
constexpr const char* kAmbiguous10000 = AMBIGUOUS_AMOUNT("10.000");
#undef AMBIGUOUS_AMOUNT

TEST_F(PaymentDialogTest, DatesAndAmountsReadAsTypedOnEveryDesktop)
{
    // Typed key by key over the selected date and amount, under the
    // desktop's C locale as well as the Slovak one: the same payment or the
    // same refusal, never a date rolled into another day.
    struct Case {
        const char* date;
        const char* amount;
        double expectedDay;  // 0: refused
        double expectedAmount;
        const char* message;  // of a refusal
    };
    const Case cases[] = {
        {"15.3.2016", "2,50", day(2016, 3, 15), 2.5, nullptr},
        {"15.3", "2.50", day(2016, 3, 15), 2.5, nullptr},  // completed into the data year
        {"1. 4. 16", "1 234,5", day(2016, 4, 1), 1234.5, nullptr},
        {"31.2.2016", "10", 0, 0, "„31.2.2016“ nie je platný dátum. Zadajte dátum v tvare deň.mesiac.rok, napríklad 15.3.2026."},
        {"31.2", "10", 0, 0, "„31.2“ nie je platný dátum. Zadajte dátum v tvare deň.mesiac.rok, napríklad 15.3.2026."},
        {"15.13.2016", "10", 0, 0, "„15.13.2016“ nie je platný dátum. Zadajte dátum v tvare deň.mesiac.rok, napríklad 15.3.2026."},
        {"15.3.2016", "2,5x", 0, 0, "Suma platby nie je číslo. Platba sa nezapísala."},
        // A point before three digits groups thousands to a Slovak reader:
        // never read as a small amount.
        {"15.3.2016", "1.000", 0, 0, kAmbiguous1000},
        {"15.3.2016", "2.500", 0, 0, kAmbiguous2500},
        {"15.3.2016", "10.000", 0, 0, kAmbiguous10000},
        {"15.3.2016", "12.5", day(2016, 3, 15), 12.5, nullptr},
        {"15.3.2016", "123,45", day(2016, 3, 15), 123.45, nullptr},
        {"15.3.2016", "1 000,50", day(2016, 3, 15), 1000.5, nullptr},
        {"15.3.2016", "0,00", 0, 0, "Suma platby je 0,00. Zadajte sumu platby. Platba sa nezapísala."},
    };
    const QLocale before;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        dialog = std::make_unique<TPlatby>(main);
        for (const Case& c : cases) {
            const std::string what = desktop.name().toStdString() + " " + c.date + " " + c.amount;
            ASSERT_NO_FATAL_FAILURE(openActiveForFirstOwner()) << what;
            dialog->setDateValue(day(2016, 3, 10));
            komentar()->setEditText(texts[0]);
            auto* date = find<QLineEdit>("Date");
            date->setFocus(Qt::TabFocusReason);
            QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);  // the date selected
            EXPECT_EQ(date->selectedText(), QStringLiteral("10.3.2016")) << what;
            QTest::keyClicks(date, QString::fromUtf8(c.date));
            typeAmount(QString::fromUtf8(c.amount));
            const std::size_t shownBefore = answers.shown().size();
            QTest::keyClick(suma()->lineEdit(), Qt::Key_Return);
            QCoreApplication::processEvents();
            const auto& rows = account(0).platby;
            if (c.expectedDay > 0) {
                ASSERT_EQ(rows.size(), 1u) << what;
                EXPECT_DOUBLE_EQ(rows[0].datum, c.expectedDay) << what;
                EXPECT_DOUBLE_EQ(rows[0].suma, c.expectedAmount) << what;
                EXPECT_EQ(answers.shown().size(), shownBefore) << what;
            } else {
                EXPECT_TRUE(rows.empty()) << what;
                ASSERT_EQ(answers.shown().size(), shownBefore + 1) << what;
                EXPECT_EQ(answers.shown().back().text, QString::fromUtf8(c.message)) << what;
                EXPECT_TRUE(dialog->isVisible()) << what;
            }
            dialog->hide();
        }
    }
    QLocale::setDefault(before);
}

// A row keeps only the month of its date, and the data year's views count
// it in that month: a payment of another year never lands there without a
// word. The next year's payment is asked about ("Nie" on Enter records
// nothing); any other year's is refused with the data year named.
TEST_F(PaymentDialogTest, APaymentOutsideTheDataYearIsNeverBookedSilently)
{
    model->ypx.rok = 2026;
    struct Case {
        const char* date;
        int answer;  // to the question; 0: none scripted, as Enter
        double expectedDay;  // 0: nothing recorded
        int expectedMonth;
        const char* caption;  // of the message shown, none when empty
        const char* message;
    };
    const char* const refused2025 = "Dátum platby 31.12.2025 nie je v roku 2026, za ktorý sú vedené údaje. Zapíšte ju "
                                    "do údajov jej roka alebo opravte dátum. Platba sa nezapísala.";
    const char* const asked2027 =
        "Dátum platby 1.1.2027 nie je v roku 2026, za ktorý sú vedené údaje.\n\nV týchto údajoch sa platba zaradí do "
        "mesiaca január 2026 a započíta sa medzi jeho platby; do údajov roku 2027 ju prenesie prechod do nového roka "
        "s voľbou „Platby patriace na rok 2027“.\n\nZapísať platbu aj tak?";
    const Case cases[] = {
        {"31.12.2025", 0, 0, 0, "Chyba", refused2025},
        {"31.12.2025", mesgo::kYes, 0, 0, "Chyba", refused2025},  // a notice: no answer records it
        {"1.1.2026", 0, day(2026, 1, 1), 1, "", ""},
        {"31.12.2026", 0, day(2026, 12, 31), 12, "", ""},
        {"1.1.2027", 0, 0, 0, "Upozornenie!", asked2027},
        {"1.1.2027", mesgo::kYes, day(2027, 1, 1), 1, "Upozornenie!", asked2027},
        {"5.1.2028", mesgo::kYes, 0, 0, "Chyba", nullptr},
    };
    const QLocale before;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        dialog = std::make_unique<TPlatby>(main);
        for (const Case& c : cases) {
            const std::string what = desktop.name().toStdString() + " " + c.date + " " + std::to_string(c.answer);
            ASSERT_NO_FATAL_FAILURE(openActiveForFirstOwner()) << what;
            komentar()->setEditText(texts[0]);
            auto* date = find<QLineEdit>("Date");
            date->setFocus(Qt::TabFocusReason);
            QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(date, QString::fromUtf8(c.date));
            typeAmount(QStringLiteral("89,81"));
            const std::size_t shownBefore = answers.shown().size();
            if (c.answer)
                answers.answer(c.answer);
            QTest::keyClick(suma()->lineEdit(), Qt::Key_Return);
            QCoreApplication::processEvents();
            const auto& rows = account(0).platby;
            if (*c.caption) {
                ASSERT_EQ(answers.shown().size(), shownBefore + 1) << what;
                const mesgo::ShownDialog& shown = answers.shown().back();
                EXPECT_EQ(shown.caption, QString::fromUtf8(c.caption)) << what;
                if (c.message)
                    EXPECT_EQ(shown.text, QString::fromUtf8(c.message)) << what;
                else
                    EXPECT_TRUE(shown.text.contains(QStringLiteral("nie je v roku 2026"))) << what;
                if (shown.caption == QStringLiteral("Upozornenie!")) {
                    EXPECT_EQ(shown.enter, mesgo::DefaultAnswer::No) << what;
                }
            } else {
                EXPECT_EQ(answers.shown().size(), shownBefore) << what;
            }
            if (c.expectedDay > 0) {
                ASSERT_EQ(rows.size(), 1u) << what;
                EXPECT_DOUBLE_EQ(rows[0].datum, c.expectedDay) << what;
                EXPECT_EQ(rows[0].mesiac, c.expectedMonth) << what;
                EXPECT_DOUBLE_EQ(rows[0].suma, 89.81) << what;
            } else {
                EXPECT_TRUE(rows.empty()) << what;
                EXPECT_TRUE(model->najomnik.platby.empty()) << what;
                EXPECT_TRUE(dialog->isVisible()) << what;
            }
            while (answers.remaining() > 0) {  // a notice takes a scripted answer too
                mesgo::ScriptedAnswer unused;
                answers.take(unused);
            }
            dialog->hide();
        }
    }
    QLocale::setDefault(before);
}

TEST_F(PaymentDialogTest, OpensCentredOverItsOwnerEveryTime)
{
    QWidget owner;
    owner.setGeometry(260, 180, 500, 380);
    owner.show();
    dialog = std::make_unique<TPlatby>(main, &owner);
    for (int time = 0; time < 2; ++time) {
        openFor(0);
        const QPoint offset = dialog->frameGeometry().center() - owner.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 4) << time;
        // Dragged away by its title, then closed.
        dialog->move(0, 0);
        dialog->hide();
    }
    dialog.reset();  // before its owner takes it along
}

TEST_F(PaymentDialogTest, ALongSurnameIsShortenedAndTheDialogStaysOnTheScreen)
{
    // An owner whose surname runs to 110 characters, over a main window as
    // wide as a 1,280-pixel screen allows: the title shortens the name (its
    // whole text the tool tip), and the dialog keeps its width and opens
    // inside the screen, the second time as the first.
    QString surname = QStringLiteral("Šťastný-Kováčová-Horváthová-Nagyová-Baloghová-Szabóová-Tóthová-Vargová-");
    while (surname.size() < 110)
        surname += QStringLiteral("Ľ");
    QWidget owner;
    owner.setGeometry(0, 0, 1280, 900);
    owner.show();
    dialog = std::make_unique<TPlatby>(main, &owner);
    openFor(1);
    const int usualWidth = dialog->frameGeometry().width();
    dialog->hide();
    model->NajomniciList.Items(0)->priezvisko = surname;
    const QRect screen = dialog->screen()->availableGeometry();
    for (int time = 0; time < 2; ++time) {
        openFor(0);
        QApplication::processEvents();
        auto* name = find<TElidedLabel>("Meno");
        ASSERT_TRUE(name);
        EXPECT_TRUE(name->text().endsWith(surname)) << time;
        EXPECT_TRUE(name->isElided()) << time;
        const QRect placed = dialog->frameGeometry();
        EXPECT_EQ(placed.width(), usualWidth) << time;
        EXPECT_LE(placed.width(), 1280) << time;
        EXPECT_TRUE(screen.contains(placed)) << time << ": " << placed.x() << "," << placed.y() << " "
                                             << placed.width() << "x" << placed.height();
        dialog->hide();
    }
    dialog.reset();
}

// A payment below 0 is the settlement of an overpayment paid back to the
// owner (the settlement purpose proposes it: Horváth's +40 as -40,00), and
// nothing else: "-5" typed for any other purpose once took 5 off the
// owner's account without a word. "Suma" says what it takes for the purpose
// shown, and "Použiť" refuses the rest naming the field, on either desktop.
TEST_F(PaymentDialogTest, ANegativeAmountIsRecordedOnlyAsTheSettlementOfAnOverpayment)
{
    const auto typeInto = [](QWidget* field, const QString& text) { fixtures::clickAndTypeOver(field, text); };
    struct Case {
        int purpose;
        const char* amount;
        double recorded;  // 0: refused
    };
    const Case cases[] = {
        {0, "-5", 0}, {1, "-5", 0}, {0, "-0,01", 0}, {3, "-40", -40.0}, {3, "-5", -5.0}, {0, "5", 5.0}, {3, "40", 40.0},
    };
    const QLocale before;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        dialog = std::make_unique<TPlatby>(main);
        for (const Case& c : cases) {
            const QString purpose = texts[std::size_t(c.purpose)];
            SCOPED_TRACE(desktop.name().toStdString() + " " + purpose.toStdString() + " " + c.amount);
            model->PlatbyList.Items(2)->setPlatby({});
            model->najomnik.index = -1;
            check("CBClose")->setChecked(false);
            openFor(2);
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
            typeInto(komentar()->lineEdit(), purpose);
            if (c.purpose == 3) {
                EXPECT_EQ(suma()->currentText(), numfmt::formatFloat(QStringLiteral("0.00"), -40.0))
                    << "the overpayment proposed";
            }
            const std::optional<mesgo::FieldKind> kind = mesgo::declaredKind(suma());
            ASSERT_TRUE(kind.has_value());
            EXPECT_EQ(kind->type, mesgo::FieldKind::Type::Number);
            EXPECT_EQ(kind->name, QStringLiteral("Suma"));
            EXPECT_EQ(kind->limits.decimals, 2);
            EXPECT_EQ(kind->limits.negative, c.purpose == 3);
            typeInto(find<QLineEdit>("Date"), QStringLiteral("15.3.2016"));
            typeAmount(QString::fromUtf8(c.amount));
            const std::size_t shown = answers.shown().size();
            QTest::mouseClick(find<QPushButton>("BtOk"), Qt::LeftButton);
            QCoreApplication::processEvents();
            const auto& rows = account(2).platby;
            if (c.recorded != 0) {
                ASSERT_EQ(rows.size(), 1u);
                EXPECT_DOUBLE_EQ(rows[0].suma, c.recorded);
                EXPECT_EQ(answers.shown().size(), shown);
            } else {
                EXPECT_TRUE(rows.empty());
                EXPECT_TRUE(model->najomnik.platby.empty());
                ASSERT_EQ(answers.shown().size(), shown + 1);
                const QString told = answers.shown().back().text;
                EXPECT_TRUE(told.startsWith(QStringLiteral("„%1“ v poli „Suma“").arg(QString::fromUtf8(c.amount))))
                    << told.toStdString();
                EXPECT_TRUE(told.contains(QStringLiteral("len s účelom „%1“").arg(texts[3]))) << told.toStdString();
                EXPECT_TRUE(told.endsWith(QStringLiteral("Platba sa nezapísala."))) << told.toStdString();
                EXPECT_EQ(suma()->currentText(), QString::fromUtf8(c.amount)) << "the typed amount stays";
                EXPECT_TRUE(dialog->isVisible());
            }
            dialog->hide();
        }
    }
    QLocale::setDefault(before);
}

// A purpose typed is the payment's own text: closing the window over it by
// its close box or Esc asks, also after "Prehľad" or ">>" (neither records
// it), and Enter keeps the window open with it. A
// flat number typed only chooses whose payment the window shows: closing
// over it asks nothing. Typed key by key, on either desktop.
TEST_F(PaymentDialogTest, ClosingOverATypedPurposeAsksAndOverATypedFlatDoesNot)
{
    struct Closing {
        const char* name;
        void (*give)(TPlatby&);
    };
    const Closing closings[] = {
        {"Esc", [](TPlatby&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"close box", [](TPlatby& d) { d.close(); }},
    };
    const QLocale before;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(desktop);
        dialog = std::make_unique<TPlatby>(main);
        for (const Closing& closing : closings) {
            SCOPED_TRACE(desktop.name().toStdString() + " " + closing.name);
            openActiveForFirstOwner();
            // The window keeps its fields between showings: each closing
            // gets a purpose of its own.
            const QString purpose = QStringLiteral("Oprava strechy %1").arg(QString::fromLatin1(closing.name));
            fixtures::clickAndTypeOver(komentar()->lineEdit(), purpose);
            // "Prehľad" and ">>" record nothing: the purpose is still typed work.
            QTest::mouseClick(find<QPushButton>("BtPrehlad"), Qt::LeftButton);
            QTest::mouseClick(find<QToolButton>("SelNext"), Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_GE(main.accountOverviews, 1);
            const std::size_t shown = answers.shown().size();
            closing.give(*dialog);
            QCoreApplication::processEvents();
            EXPECT_TRUE(dialog->isVisible()) << "a purpose typed was dropped without a question";
            ASSERT_EQ(answers.shown().size(), shown + 1);
            EXPECT_EQ(answers.shown().back().text, mesgo::closeOverTypedWorkQuestion());
            EXPECT_EQ(answers.shown().back().enter, mesgo::DefaultAnswer::No);
            EXPECT_EQ(komentar()->currentText(), purpose);
            // "Áno" closes without recording anything.
            answers.answer(mesgo::kYes);
            closing.give(*dialog);
            QCoreApplication::processEvents();
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_TRUE(account(0).platby.empty());

            // The flat typed and the window closed before its owner showed.
            openActiveForFirstOwner();
            fixtures::clickAndTypeOver(find<QLineEdit>("ENumBytu"), QStringLiteral("12"));
            const std::size_t shownFlat = answers.shown().size();
            closing.give(*dialog);
            QCoreApplication::processEvents();
            EXPECT_FALSE(dialog->isVisible()) << "a flat typed only chooses the owner shown";
            EXPECT_EQ(answers.shown().size(), shownFlat);
            EXPECT_TRUE(account(0).platby.empty());
        }
        dialog.reset();
    }
    QLocale::setDefault(before);
}
