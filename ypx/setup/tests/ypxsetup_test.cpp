// The association settings dialog: its pages loaded from and stored into
// the association, the conversion of the amounts, the billing groups, the
// penalty rules and the address book.
#include "setupfixture.h"

#include "ypx/setup/setupapply.h"
#include "ypx/setup/setupvalues.h"
#include "ypx/setup/ypxsetup.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/settings/progsetup.h"
#include "common/text/shortstringlist.h"
#include "common/time/clock.h"
#include "common/ui/buttongroup.h"
#include "ypx/app/logform.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/questioncancel.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"
#include "common/model/penaltyrecords.h"
#include "testsupport/fixtures/clippedtext.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"
#include "testsupport/widgets/roads.h"
#include "ypx/app/boundlibs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include "common/text/numfmt.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using fixtures::day;

// Closes every modal window that opens while it lives, noting its lines
// when it is the information window.
class ModalCloser {
public:
    ModalCloser()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this]() {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            if (auto* log = qobject_cast<TLogForm*>(w))
                logLines << log->lines();
            ++closed;
            w->close();
        });
        timer_.start();
    }
    int closed = 0;
    QStringList logLines;

private:
    QTimer timer_;
};

struct SetupFixture : ::testing::Test {
    std::unique_ptr<YpxModel> model = setuptest::association();
    fixtures::FakeMainForm main{*model};
    struct FixedDay {
        FixedDay() { ypxclock::setFixed(QDateTime(QDate(2023, 6, 30), QTime(9, 0))); }
        ~FixedDay() { ypxclock::reset(); }
    } today;

    template <class T>
    static T* child(const QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
    static bool applyEnabled(const QWidget& w) { return child<QPushButton>(w, "ButtonOK")->isEnabled(); }
};

TEST_F(SetupFixture, EveryPageIsLoadedAndStored)
{
    TYpx& y = model->ypx;
    y.nazovPlny = QStringLiteral("Spoločenstvo vlastníkov bytov Pod hájom");
    y.kod = 7;
    y.ico = QStringLiteral("12345678");
    y.dic = QStringLiteral("2020123456");
    y.podielMJ = 1;
    y.ostatnePolozky = 1;
    y.textSV = QStringLiteral("Studená");
    y.priradenie = 1;
    y.maska = 1;
    y.zakladnaZlozka = 5;
    y.poradieCasti = {2, 0, 3, 1};
    y.dualne = true;
    TAdresa office;
    office.id = 4;
    office.typ = 2;
    office.ulica = QStringLiteral("Námestie 2");
    office.mesto = QStringLiteral("Nitra");
    y.AddAdresa(office);
    y.adresaId = 4;
    main.setup().dbMeno = QStringLiteral("svb-login");

    TYpxSetup dialog(main);
    EXPECT_EQ(main.splashSteps, 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nastavenie spoločenstva"));
    EXPECT_EQ(dialog.findChild<TButtonGroup*>(QStringLiteral("ButtonGroup1"))->items().size(), 10);
    dialog.FormShow();
    EXPECT_FALSE(applyEnabled(dialog));
    EXPECT_EQ(child<QLineEdit>(dialog, "EditMenoYpx")->text(), y.nazovPlny);
    EXPECT_EQ(child<QLineEdit>(dialog, "KodYpx")->text(), QStringLiteral("07"));
    EXPECT_EQ(child<QLineEdit>(dialog, "RokPlatn")->text(), QStringLiteral("2023"));
    EXPECT_EQ(child<QLineEdit>(dialog, "EdomCP")->text(), QStringLiteral("183,00"));
    EXPECT_EQ(child<QComboBox>(dialog, "cbPodielMJ")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(dialog, "adrList")->currentText(), QStringLiteral("Námestie 2, Nitra, "));
    EXPECT_EQ(child<QLineEdit>(dialog, "TextPredpisName")->text(), QStringLiteral("Predpis záloh a poplatkov"));
    EXPECT_FALSE(child<QLineEdit>(dialog, "TextPredpisName")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(dialog, "TextSV")->text(), QStringLiteral("Studená"));
    EXPECT_EQ(child<QLineEdit>(dialog, "EPlatba1")->text(), QStringLiteral("Platba podľa predpisu"));
    EXPECT_EQ(child<QLineEdit>(dialog, "E13Platba")->text(), QStringLiteral("13-ta platba"));
    EXPECT_EQ(child<QLabel>(dialog, "TUVSpotreba")->text(), QStringLiteral("95%"));
    EXPECT_EQ(child<QComboBox>(dialog, "CBMaska")->currentText(), QStringLiteral("bbvv"));
    EXPECT_EQ(child<QComboBox>(dialog, "CBPrirad")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(dialog, "DBMeno")->text(), QStringLiteral("svb-login"));
    EXPECT_EQ(child<QLineEdit>(dialog, "DBHeslo")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(child<QLineEdit>(dialog, "EHodnota1")->text(), QStringLiteral("1,00"));
    EXPECT_EQ(child<QLabel>(dialog, "Label30")->text(), QStringLiteral("Sk za deň"));
    EXPECT_EQ(child<QListWidget>(dialog, "fsList")->count(), 2);
    EXPECT_EQ(child<QListWidget>(dialog, "fsList")->item(0)->text(), QStringLiteral("Hlavná (1)"));
    EXPECT_TRUE(child<QCheckBox>(dialog, "useDual")->isChecked());
    EXPECT_EQ(child<QLineEdit>(dialog, "skkeurKurz")->text(), QStringLiteral("30,1260"));
    EXPECT_FALSE(child<QCheckBox>(dialog, "cbKonverzia")->isEnabled());
    EXPECT_EQ(child<QListWidget>(dialog, "adrList")->count(), 2);

    // Every page changes something.
    child<QLineEdit>(dialog, "EditMenoYpx")->setText(QStringLiteral("SVB Pod hájom II"));
    child<QLineEdit>(dialog, "KodYpx")->setText(QStringLiteral("12"));
    // The areas are the flats' sums: typing into them changes nothing.
    const QString flatsArea = child<QLineEdit>(dialog, "EdomUP")->text();
    EXPECT_TRUE(child<QLineEdit>(dialog, "EdomUP")->isReadOnly());
    fixtures::typeText(child<QLineEdit>(dialog, "EdomUP"), QStringLiteral("150,5"));
    EXPECT_EQ(child<QLineEdit>(dialog, "EdomUP")->text(), flatsArea);
    child<QLineEdit>(dialog, "EIco")->setText(QStringLiteral("87654321"));
    choose(child<QComboBox>(dialog, "cbPodielMJ"), 0);
    EXPECT_TRUE(applyEnabled(dialog));
    child<QWidget>(dialog, "ostatnePolSetup")->findChildren<QAbstractButton*>().at(0)->click();
    choose(child<QComboBox>(dialog, "CBPrirad"), 0);
    child<QLineEdit>(dialog, "EMaska")->setText(QStringLiteral("vbvb"));
    child<QPushButton>(dialog, "Button2")->click();
    child<QLineEdit>(dialog, "EMaska")->setText(QStringLiteral("vvbb"));
    EXPECT_FALSE(child<QPushButton>(dialog, "Button2")->isEnabled()); // listed already
    // Left in "Nová maska" it would be added by "Použiť" once deleted below.
    child<QLineEdit>(dialog, "EMaska")->clear();
    child<QComboBox>(dialog, "CBMaska")->setCurrentIndex(0);
    child<QPushButton>(dialog, "Button1")->click(); // "vvbb" goes
    child<QLineEdit>(dialog, "DBMeno")->setText(QStringLiteral("novy-login"));
    child<QLineEdit>(dialog, "TUVBasic")->setText(QStringLiteral("25"));
    child<QCheckBox>(dialog, "useKorekciaTUV")->click();
    child<QToolButton>(dialog, "SpeedButton1")->click();
    child<QComboBox>(dialog, "CBDen1")->setEditText(QStringLiteral("31"));
    child<QLineEdit>(dialog, "EHodnota1")->setText(QStringLiteral("0,5"));
    child<QCheckBox>(dialog, "CB2")->click();
    child<QComboBox>(dialog, "CBDen2")->setEditText(QStringLiteral("10"));
    child<QLineEdit>(dialog, "EHodnota2")->setText(QStringLiteral("2"));
    child<QListWidget>(dialog, "fsSelection")->setCurrentRow(0);
    Q_EMIT child<QListWidget>(dialog, "fsSelection")->itemClicked(child<QListWidget>(dialog, "fsSelection")->item(0));
    child<QLineEdit>(dialog, "fsEdit")->setText(QStringLiteral("7"));
    child<QPushButton>(dialog, "BtAdd")->click();
    child<QCheckBox>(dialog, "useDual")->click();
    child<QLineEdit>(dialog, "skkeurKurz")->setText(QStringLiteral("30,5"));

    mesgo::ScriptedDialogs dialogs;
    child<QPushButton>(dialog, "ButtonOK")->click();
    EXPECT_TRUE(dialogs.shown().empty()); // no question: no text renamed, no conversion, defaults present
    EXPECT_EQ(y.nazovPlny, QStringLiteral("SVB Pod hájom II"));
    EXPECT_EQ(y.kod, 12);
    EXPECT_FLOAT_EQ(y.plochaCP, 183.0f);
    EXPECT_FLOAT_EQ(y.plochaUP, float(numfmt::toDouble(flatsArea, -1.0)));
    EXPECT_EQ(y.ico, QStringLiteral("87654321"));
    EXPECT_EQ(y.podielMJ, 0);
    EXPECT_EQ(y.ostatnePolozky, 0);
    EXPECT_EQ(y.priradenie, 0);
    EXPECT_EQ(y.masky->polozky(), (std::vector<QString>{QStringLiteral("bbvv"), QStringLiteral("vbvb")}));
    EXPECT_EQ(main.setup().dbMeno, QStringLiteral("novy-login"));
    EXPECT_EQ(y.zakladnaZlozka, 25);
    EXPECT_FALSE(y.korekciaTUV);
    EXPECT_EQ(y.poradieCasti, (std::array<int32_t, 4>{0, 2, 3, 1}));
    ASSERT_EQ(model->omesk->DefCount(), 2);
    EXPECT_EQ(model->omesk->DefNastavenie(0).Den, 31);
    EXPECT_DOUBLE_EQ(model->omesk->DefNastavenie(0).Hodnota, 0.5);
    EXPECT_EQ(model->omesk->DefNastavenie(1).TypPlatby, 1);
    EXPECT_EQ(model->omesk->DefNastavenie(1).Den, 10);
    EXPECT_EQ(y.fs, (std::vector<int32_t>{1, 2, 7}));
    EXPECT_FALSE(y.dualne);
    EXPECT_DOUBLE_EQ(y.kurz, 30.5);
    EXPECT_EQ(y.adresaId, 4);
    // The card is redrawn, the year shown, the pages loaded again.
    EXPECT_EQ(main.cardRedraws, 1);
    EXPECT_EQ(main.dataYear, QStringLiteral("2023"));
    EXPECT_FALSE(applyEnabled(dialog));
    EXPECT_EQ(child<QLabel>(dialog, "TUVSpotreba")->text(), QStringLiteral("75%"));
    // The balance thread waits a moment before it may ask the bank again.
    EXPECT_FALSE(main.onlineDataReady);
    EXPECT_TRUE(QTest::qWaitFor([this]() { return main.onlineDataReady; }, 2000));
}

TEST_F(SetupFixture, ShowingChangesNothingAndClosingDropsWhatWasNotApplied)
{
    model->ypx.rok = -1;
    TYpxSetup dialog(main);
    dialog.FormShow();
    // The current year and the flats' areas are shown, not stored.
    EXPECT_EQ(child<QLineEdit>(dialog, "RokPlatn")->text(), QStringLiteral("2023"));
    EXPECT_EQ(child<QLineEdit>(dialog, "EdomCP")->text(), QStringLiteral("183,00"));
    EXPECT_EQ(model->ypx.rok, -1);
    EXPECT_FLOAT_EQ(model->ypx.plochaCP, 0.0f);
    child<QLineEdit>(dialog, "EMaska")->setText(QStringLiteral("vbvb"));
    child<QPushButton>(dialog, "Button2")->click();
    EXPECT_EQ(child<QComboBox>(dialog, "CBMaska")->count(), 3);
    child<QPushButton>(dialog, "ButtonStorno")->click();
    EXPECT_EQ(model->ypx.masky->pocet(), 2);
    EXPECT_EQ(model->ypx.rok, -1);
    dialog.FormShow();
    EXPECT_EQ(child<QComboBox>(dialog, "CBMaska")->count(), 2);
    // An empty mask is not offered.
    child<QLineEdit>(dialog, "EMaska")->setText(QStringLiteral("  "));
    EXPECT_FALSE(child<QPushButton>(dialog, "Button2")->isEnabled());
}

// A mask typed into "Nová maska" and "OK" clicked (for the login changed
// beside it) without "Pridať masku": the command adds it first, as the
// typed work it is.
TEST_F(SetupFixture, AMaskTypedAndNotAddedIsAddedByOK)
{
    TYpxSetup dialog(main);
    dialog.FormShow();
    dialog.show();
    child<QStackedWidget>(dialog, "Frames")->setCurrentWidget(child<QWidget>(dialog, "FrYPXSetup61"));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* mask = child<QLineEdit>(dialog, "EMaska");
    fixtures::clickAndTypeOver(child<QLineEdit>(dialog, "DBMeno"), QStringLiteral("novy-login"));
    fixtures::clickAndTypeOver(mask, QStringLiteral("vbvb"));
    mesgo::ScriptedDialogs dialogs;
    fixtures::clickCommand(child<QPushButton>(dialog, "ButtonOK"));
    EXPECT_EQ(model->ypx.masky->polozky(),
              (std::vector<QString>{QStringLiteral("vvbb"), QStringLiteral("bbvv"), QStringLiteral("vbvb")}));
    EXPECT_TRUE(mask->text().isEmpty());
}

TEST_F(SetupFixture, AmountsConvertToEuroAndBackOnlyWhenTheCurrencyChanges)
{
    main.libraries().prepocKonverzMena.bound = true;
    TYpxSetup dialog(main);
    dialog.FormShow();
    auto* conversion = child<QCheckBox>(dialog, "cbKonverzia");
    EXPECT_FALSE(conversion->isEnabled());
    // The same currency chosen again offers no conversion.
    choose(child<QComboBox>(dialog, "mainM"), 0);
    EXPECT_FALSE(conversion->isEnabled());
    EXPECT_FALSE(conversion->isChecked());
    choose(child<QComboBox>(dialog, "mainM"), 1);
    EXPECT_EQ(child<QComboBox>(dialog, "dualM")->currentIndex(), 0);
    EXPECT_TRUE(conversion->isEnabled());
    EXPECT_TRUE(conversion->isChecked());
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kYes);
        ModalCloser closer;
        child<QPushButton>(dialog, "ButtonOK")->click();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Upozornenie !"));
        EXPECT_EQ(closer.closed, 1);
        EXPECT_EQ(closer.logLines.first(), QStringLiteral("Prepočet z SKK na EUR"));
        EXPECT_TRUE(closer.logLines.contains(QStringLiteral("Prepočet položiek peňažného denníku...")));
    }
    EXPECT_EQ(model->ypx.hlavnaMena, 1);
    EXPECT_EQ(model->ypx.druhaMena, 0);
    EXPECT_NEAR(model->PlatbyList.Items(0)->platby[0].suma, 10.0, 1e-9);
    EXPECT_NEAR(model->VyuctovaniaList.Items(0)->zostatok, -20.0, 1e-9);
    // The journal converts with the next save of the data file.
    ASSERT_TRUE(main.journalConversion);
    EXPECT_EQ(main.journalConversion->hlavnaMena, 1);
    EXPECT_FALSE(conversion->isChecked());
    EXPECT_FALSE(conversion->isEnabled());

    // Applying again without a change converts nothing.
    main.journalConversion.reset();
    {
        mesgo::ScriptedDialogs dialogs;
        child<QPushButton>(dialog, "ButtonOK")->setEnabled(true);
        child<QPushButton>(dialog, "ButtonOK")->click();
        EXPECT_TRUE(dialogs.shown().empty());
    }
    EXPECT_NEAR(model->PlatbyList.Items(0)->platby[0].suma, 10.0, 1e-9);
    EXPECT_FALSE(main.journalConversion);

    // Back to crowns; a "no" leaves the amounts but keeps the currency.
    choose(child<QComboBox>(dialog, "dualM"), 1);
    EXPECT_EQ(child<QComboBox>(dialog, "mainM")->currentIndex(), 0);
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kNo);
        child<QPushButton>(dialog, "ButtonOK")->click();
    }
    EXPECT_EQ(model->ypx.hlavnaMena, 0);
    EXPECT_NEAR(model->PlatbyList.Items(0)->platby[0].suma, 10.0, 1e-9);
}

// The conversion's report says what the journal will do: converted with the
// next save, or nothing at all once a conversion back has cancelled the
// first before the data file was saved.
TEST_F(SetupFixture, TheReportTellsWhetherTheJournalIsLeftAConversion)
{
    main.libraries().prepocKonverzMena.bound = true;
    TYpxSetup dialog(main);
    dialog.FormShow();
    const QString waits = QStringLiteral("- prebehne pri uložení súboru spoločenstva");
    const QString nothing = QStringLiteral("- nie je potrebný, sumy sa vrátili do meny peňažného denníka");
    struct Step {
        const char* list;
        int index;
        const QString& told;
        const QString& notTold;
    };
    for (const Step& step : {Step{"mainM", 1, waits, nothing}, Step{"dualM", 1, nothing, waits}}) {
        SCOPED_TRACE(step.list);
        choose(child<QComboBox>(dialog, step.list), step.index);
        ASSERT_TRUE(child<QCheckBox>(dialog, "cbKonverzia")->isChecked());
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kYes);
        ModalCloser closer;
        child<QPushButton>(dialog, "ButtonOK")->click();
        ASSERT_EQ(closer.closed, 1);
        EXPECT_TRUE(closer.logLines.contains(step.told)) << closer.logLines.join('\n').toStdString();
        EXPECT_FALSE(closer.logLines.contains(step.notTold));
    }
    EXPECT_FALSE(main.pendingJournal.pending());
}

TEST_F(SetupFixture, ADeletedBillingGroupHandsItsItemsToTheChosenGroup)
{
    TYpxSetup dialog(main);
    dialog.FormShow();
    auto* list = child<QListWidget>(dialog, "fsList");
    auto* replacement = child<QComboBox>(dialog, "fsSel");
    auto* remove = child<QPushButton>(dialog, "BtDel");
    list->setCurrentRow(0);
    EXPECT_FALSE(remove->isEnabled()); // the main group stays
    list->setCurrentRow(1);
    EXPECT_TRUE(remove->isEnabled());
    remove->click();
    EXPECT_FALSE(replacement->isHidden());
    EXPECT_EQ(replacement->count(), 1);
    EXPECT_EQ(replacement->itemText(0), QStringLiteral("Hlavná (1)"));
    EXPECT_EQ(list->count(), 2); // nothing deleted yet
    replacement->setCurrentIndex(0);
    remove->click();
    EXPECT_EQ(list->count(), 1);
    EXPECT_TRUE(replacement->isHidden());

    mesgo::ScriptedDialogs dialogs;
    child<QPushButton>(dialog, "ButtonOK")->click();
    EXPECT_EQ(model->ypx.fs, std::vector<int32_t>{1});
    for (int p = 0; p < model->PredpisyList.Count(); ++p)
        for (const PolozkaPredpisu& item : model->PredpisyList.Items(p)->skupiny[0].polozky)
            EXPECT_EQ(item.fs, 1) << item.nazov.toStdString();

    // Groups by entrance: the main group and entrances 2 and 5.
    auto* mode = child<QListWidget>(dialog, "fsSelection");
    mode->setCurrentRow(1);
    Q_EMIT mode->itemClicked(mode->item(1));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("5"));
}

// A billing group typed key by key and "Pridať" clicked with the mouse: a
// text that is no group number is refused, naming the field, and stays to
// be corrected; no group is added and none stored; never 0 or another group
// in its place.
TEST_F(SetupFixture, ABillingGroupThatIsNoNumberIsRefusedAndNothingAdded)
{
    TYpxSetup dialog(main);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Q_EMIT dialog.findChild<TButtonGroup*>(QStringLiteral("ButtonGroup1"))->buttonClicked(7);
    auto* mode = child<QListWidget>(dialog, "fsSelection");
    mode->setCurrentRow(0);
    Q_EMIT mode->itemClicked(mode->item(0));
    auto* list = child<QListWidget>(dialog, "fsList");
    auto* group = child<QLineEdit>(dialog, "fsEdit");
    auto* add = child<QPushButton>(dialog, "BtAdd");
    ASSERT_TRUE(add->isVisible());
    const int listed = list->count();
    // More digits than a group number has are refused too, not cut to
    // another group as they are typed.
    for (const char* typed : {"7x", "2,5", "-7", "1.250", "sedem", "99999999999"}) {
        mesgo::ScriptedDialogs refusals;
        fixtures::clickEmptyAndType(group, QString::fromUtf8(typed));
        fixtures::clickCommand(add);
        ASSERT_EQ(refusals.shown().size(), 1u) << typed;
        EXPECT_TRUE(refusals.shown()[0].text.contains(QStringLiteral("„Identifikačné číslo skupiny“"))) << typed;
        EXPECT_EQ(list->count(), listed) << typed;
        EXPECT_EQ(group->text(), QString::fromUtf8(typed)) << "kept to be corrected";
    }
    fixtures::clickAndTypeOver(group, QStringLiteral("7"));
    fixtures::clickCommand(add);
    ASSERT_EQ(list->count(), listed + 1);
    EXPECT_EQ(list->item(listed)->text(), QStringLiteral("7"));
    EXPECT_TRUE(group->text().isEmpty());
    mesgo::ScriptedDialogs none;
    child<QPushButton>(dialog, "ButtonOK")->click();
    EXPECT_EQ(model->ypx.fs, (std::vector<int32_t>{1, 2, 7})) << "no group stored for a refused text";
}

TEST_F(SetupFixture, PenaltyRulesAreStoredAndTheCasesComputedAgain)
{
    model->omesk->TypVypoctu = 0;
    model->omesk->ClearDefNastavenie();
    TYpxSetup dialog(main);
    dialog.FormShow();
    EXPECT_FALSE(child<QCheckBox>(dialog, "CB1")->isChecked());
    EXPECT_FALSE(child<QComboBox>(dialog, "CBDen1")->isEnabled());
    child<QCheckBox>(dialog, "CB1")->click();
    EXPECT_TRUE(child<QComboBox>(dialog, "CBDen1")->isEnabled());
    EXPECT_EQ(child<QLabel>(dialog, "Label30")->text(), QStringLiteral("% za deň"));
    child<QComboBox>(dialog, "CBDen1")->setEditText(QStringLiteral("15"));
    child<QLineEdit>(dialog, "EHodnota1")->setText(QStringLiteral("0,05"));
    {
        mesgo::ScriptedDialogs dialogs;
        child<QPushButton>(dialog, "ButtonOK")->click();
    }
    ASSERT_EQ(model->omesk->DefCount(), 1);
    const TDefOmesk& rule = model->omesk->DefNastavenie(0);
    EXPECT_EQ(rule.Den, 15);
    EXPECT_DOUBLE_EQ(rule.Hodnota, 0.05);
    EXPECT_EQ(rule.TypPlatby, 0);
    EXPECT_EQ(model->plText2[0], QStringLiteral("Platba podľa predpisu"));
    // Every owner's unpaid months became cases.
    for (int i = 0; i < model->NajomniciList.Count(); ++i)
        EXPECT_GT(CountOmesk(i, &model->NajomniciList, model->omeskList.get()), 0) << i;

    // A one-off day the data year lacks is refused before anything is stored.
    child<QCheckBox>(dialog, "CB2")->click();
    {
        mesgo::ScriptedDialogs dialogs;
        auto* billingRule = child<QComboBox>(dialog, "Intenz2");
        billingRule->setCurrentIndex(1);
        child<QComboBox>(dialog, "CBDen2")->setEditText(QStringLiteral("29.2"));
        child<QPushButton>(dialog, "ButtonOK")->click();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("29.2.")));
    }
    EXPECT_EQ(model->omesk->DefCount(), 1);
    EXPECT_TRUE(applyEnabled(dialog));

    // Penalties switched off: the page is blocked and the cases go.
    child<QCheckBox>(dialog, "CBPoplatk")->click();
    EXPECT_FALSE(child<QLabel>(dialog, "LBlokovane")->isHidden());
    child<QComboBox>(dialog, "CBDen2")->setEditText(QStringLiteral("1.3"));
    {
        mesgo::ScriptedDialogs dialogs;
        child<QPushButton>(dialog, "ButtonOK")->click();
    }
    EXPECT_FALSE(model->ypx.poplatky);
    EXPECT_EQ(model->omeskList->Count(), 0);
    EXPECT_EQ(model->omesk->DefCount(), 1); // the rules stay for later
}

TEST_F(SetupFixture, TheAddressBookIsEditedInACopyAndTheChoiceFollowsIt)
{
    model->ypx.ClearAdresy();
    TAdresa office;
    office.id = 3;
    office.typ = 0;
    office.ulica = QStringLiteral("Hlavná 1");
    office.mesto = QStringLiteral("Nitra");
    model->ypx.AddAdresa(office);
    model->ypx.adresaId = 3;
    model->NajomniciList.Items(1)->adresaId = 3;
    TYpxSetup dialog(main);
    dialog.FormShow();
    auto* book = child<QListWidget>(dialog, "adrList");
    auto* add = child<QPushButton>(dialog, "btAdd");
    EXPECT_EQ(book->count(), 1);
    EXPECT_EQ(child<QLabel>(dialog, "lPSC")->text(), QStringLiteral("00000"));
    EXPECT_EQ(add->text(), QStringLiteral("Nová adresa"));
    EXPECT_FALSE(child<QCheckBox>(dialog, "defPredp")->isEnabled()); // entry 3 holds it
    add->click();
    EXPECT_EQ(add->text(), QStringLiteral("Pridať"));
    EXPECT_FALSE(child<QPushButton>(dialog, "btEdit")->isEnabled());
    child<QLineEdit>(dialog, "ulica")->setText(QStringLiteral("Dlhá 5"));
    child<QLineEdit>(dialog, "mesto")->setText(QStringLiteral("Levice"));
    child<QLineEdit>(dialog, "edPSC")->setText(QStringLiteral("93401"));
    child<QLineEdit>(dialog, "poznamka")->setText(QStringLiteral("predseda Ján Novák, tel. 0905"));
    child<QCheckBox>(dialog, "defVyuct")->setChecked(true);
    add->click();
    ASSERT_EQ(book->count(), 2);
    EXPECT_EQ(book->item(1)->text(), QStringLiteral("Dlhá 5, Levice, predseda Ján Novák, tel. ..."));
    EXPECT_EQ(book->currentRow(), 1);
    EXPECT_EQ(child<QLabel>(dialog, "lMesto")->text(), QStringLiteral("Levice"));
    // The association's address choice offers the new entry; entry 3 stays chosen.
    auto* choice = child<QComboBox>(dialog, "adrList");
    EXPECT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->currentIndex(), 0);
    // Deleting entry 3 leaves no choice; the owner using it loses it on "Použiť".
    book->setCurrentRow(0);
    child<QPushButton>(dialog, "btDel")->click();
    EXPECT_EQ(choice->count(), 1);
    EXPECT_EQ(choice->currentIndex(), -1);
    EXPECT_EQ(model->ypx.adresy.size(), 1u); // still the association's own book
    {
        mesgo::ScriptedDialogs dialogs;
        child<QPushButton>(dialog, "ButtonOK")->click();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia!"));
        EXPECT_TRUE(dialogs.shown()[0].text.endsWith(QStringLiteral("tlač predpisov.")));
    }
    ASSERT_EQ(model->ypx.adresy.size(), 1u);
    EXPECT_EQ(model->ypx.adresy[0].id, 4);
    EXPECT_EQ(model->ypx.adresy[0].typ, 1);
    EXPECT_EQ(model->ypx.adresy[0].psc, 93401);
    EXPECT_EQ(model->ypx.adresaId, -1);
    EXPECT_EQ(model->NajomniciList.Items(1)->adresaId, -1);
}

TEST_F(SetupFixture, PaymentTextsAreRenamedInThePaymentsOnlyWhenConfirmed)
{
    auto& rows = model->PlatbyList.Items(0)->platby;
    rows[1].popis = QStringLiteral("Platba podľa predpisu - január");
    TYpxSetupValues values = loadSetupValues(*model, main.setup(), 2023);
    values.platby[0] = QStringLiteral("Záloha");
    values.platby[10] = QStringLiteral("Mimoriadna platba");
    SetupApplyEnv env;
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kNo);
        applySetupValues(*model, main.setup(), values, env);
    }
    EXPECT_EQ(model->plText[0], QStringLiteral("Platba podľa predpisu"));
    EXPECT_EQ(rows[0].popis, QStringLiteral("Platba podľa predpisu"));
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kYes);
        applySetupValues(*model, main.setup(), values, env);
        EXPECT_EQ(dialogs.shown()[0].text,
                  QStringLiteral("Zmena textu komentára spôsobí aj zmenu všetkých rovnakých textov už zapísaných "
                                 "platieb. Pokračovať ?"));
    }
    EXPECT_EQ(model->plText[0], QStringLiteral("Záloha"));
    EXPECT_EQ(rows[0].popis, QStringLiteral("Záloha"));
    EXPECT_EQ(rows[1].popis, QStringLiteral("Platba podľa predpisu - január"));
    EXPECT_EQ(model->PlatbyList.Items(2)->platby13[0].popis, QStringLiteral("Mimoriadna platba"));
    EXPECT_EQ(model->PlatbyList.Items(2)->platby[0].popis, QStringLiteral("Záloha"));
}

TEST_F(SetupFixture, TypedValuesThatDoNotReadTakeTheirFallbacks)
{
    TYpxSetupValues values = loadSetupValues(*model, main.setup(), 2023);
    values.kod = QStringLiteral("  ");
    values.plochaCP = QStringLiteral("veľa");
    values.zakladnaZlozka = QStringLiteral("x");
    values.kurz = QStringLiteral("kurz");
    values.konverzia = true; // the currency did not change: no conversion
    SetupApplyEnv env;
    mesgo::ScriptedDialogs dialogs;
    EXPECT_FALSE(applySetupValues(*model, main.setup(), values, env));
    EXPECT_EQ(model->ypx.kod, 0);
    EXPECT_FLOAT_EQ(model->ypx.plochaCP, 0.0f);
    EXPECT_EQ(model->ypx.zakladnaZlozka, 10);
    EXPECT_DOUBLE_EQ(model->ypx.kurz, 30.126);
    // The share stored stays for a text that is none: never 10 in its place.
    model->ypx.zakladnaZlozka = 25;
    values.zakladnaZlozka = QStringLiteral("2,5x");
    applySetupValues(*model, main.setup(), values, env);
    EXPECT_EQ(model->ypx.zakladnaZlozka, 25);
    EXPECT_NEAR(model->PlatbyList.Items(0)->platby[0].suma, 301.26, 1e-9);
    EXPECT_EQ(associationCodeText(7), QStringLiteral("07"));
    EXPECT_EQ(associationCodeText(12), QStringLiteral("12"));
    EXPECT_EQ(spotrebnaZlozkaText(10), QStringLiteral("90%"));
    EXPECT_EQ(spotrebnaZlozkaText(100), QStringLiteral("00%"));
    EXPECT_EQ(spotrebnaZlozkaText(5), QStringLiteral("95%"));
}

// "Základné nastavenia" typed key by key on a Slovak desktop and on one in
// the C locale.
struct SetupTyped : SetupFixture, ::testing::WithParamInterface<const char*> {
    void SetUp() override { fixtures::setDesktopLocale(GetParam()); }
    void TearDown() override { fixtures::setDesktopLocale("sk"); }

    // Types over the field and presses "Použiť"; the messages shown.
    std::vector<mesgo::ShownDialog> typeAndApply(TYpxSetup& dialog, const char* field, const QString& text,
                                                 std::initializer_list<int> answers = {})
    {
        mesgo::ScriptedDialogs dialogs;
        for (int answer : answers)
            dialogs.answer(answer);
        auto* edit = child<QLineEdit>(dialog, field);
        edit->setFocus();
        edit->selectAll();
        fixtures::typeText(edit, text);
        QTest::mouseClick(child<QPushButton>(dialog, "ButtonOK"), Qt::LeftButton);
        QApplication::processEvents();
        return dialogs.shown();
    }
};

TEST_P(SetupTyped, AreasYearAndIcoAreRefusedWhenTheyCannotBeHeld)
{
    TYpx& y = model->ypx;
    TYpxSetup dialog(main);
    dialog.show();
    dialog.SetFrame(2);  // another page is shown: a refusal brings page 1
    const QString ico = y.ico;
    const int kod = y.kod;
    struct Case {
        const char* field;
        const char* typed;
        const char* refusal;
        const char* page = "FrYPXSetup21";
    };
    const Case refused[] = {
        {"RokPlatn", "1800", "„1800“ v poli „Rok platnosti údajov“ nesmie byť menšie ako 1900"},
        {"RokPlatn", "abc", "„abc“ v poli „Rok platnosti údajov“ nie je číslo"},
        {"RokPlatn", "-5", "„-5“ v poli „Rok platnosti údajov“ nesmie byť záporné číslo"},
        {"RokPlatn", "2,50", "„2,50“ v poli „Rok platnosti údajov“ nie je celé číslo"},
        {"RokPlatn", "99999999999", "„99999999999“ v poli „Rok platnosti údajov“ má priveľa číslic"},
        {"EIco", "xyz-12", "„xyz-12“ v poli „IČO“ môže obsahovať len číslice"},
        {"EIco", "123456789", "„123456789“ v poli „IČO“ môže obsahovať len číslice, najviac 8"},
        // The code's two digits: a letter is refused, not dropped so that
        // an emptied field stores code 0.
        {"KodYpx", "Ωmega ø", "„Ωmega ø“ v poli „Kód spoločenstva“ môže obsahovať len číslice, najviac 2"},
        {"KodYpx", "7x", "„7x“ v poli „Kód spoločenstva“ môže obsahovať len číslice, najviac 2"},
        {"KodYpx", "123", "„123“ v poli „Kód spoločenstva“ môže obsahovať len číslice, najviac 2"},
        {"TUVBasic", "150", "„150“ v poli „Základná zložka [%]“ nesmie byť väčšie ako 100", "FrYPXSetup51"},
        {"TUVBasic", "2,50", "„2,50“ v poli „Základná zložka [%]“ nie je celé číslo", "FrYPXSetup51"},
        {"skkeurKurz", "abc", "„abc“ v poli „Konverzný kurz“ nie je číslo", "FrYPXSetup101"},
        {"skkeurKurz", "0", "„0“ v poli „Konverzný kurz“ musí byť väčšie ako 0", "FrYPXSetup101"},
        {"EHodnota1", "-5", "„-5“ v poli „Hodnota“ nesmie byť záporné číslo", "FrYPXSetup71"},
        {"EHodnota1", "31.2.2026", "„31.2.2026“ v poli „Hodnota“ nie je číslo", "FrYPXSetup71"},
    };
    for (const Case& c : refused) {
        dialog.FormShow();
        dialog.SetFrame(2);
        const auto shown = typeAndApply(dialog, c.field, QString::fromUtf8(c.typed));
        ASSERT_EQ(shown.size(), 1u) << c.field << " " << c.typed;
        EXPECT_EQ(shown[0].caption, QStringLiteral("Chyba")) << c.typed;
        EXPECT_TRUE(shown[0].text.startsWith(QString::fromUtf8(c.refusal)))
            << c.typed << ": " << shown[0].text.toStdString();
        EXPECT_EQ(child<QStackedWidget>(dialog, "Frames")->currentWidget()->objectName(), QString::fromLatin1(c.page));
        EXPECT_EQ(dialog.focusWidget(), child<QLineEdit>(dialog, c.field)) << c.typed;
        // Nothing was applied.
        EXPECT_EQ(main.cardRedraws, 0) << c.typed;
        EXPECT_EQ(y.rok, 2023);
        EXPECT_FLOAT_EQ(y.plochaCP, 0.0f);
        EXPECT_EQ(y.ico, ico);
        EXPECT_EQ(y.kod, kod);
    }

    // Enter in a field applies nothing and closes nothing.
    dialog.FormShow();
    {
        mesgo::ScriptedDialogs dialogs;
        fixtures::typeOver(child<QLineEdit>(dialog, "RokPlatn"), QStringLiteral("2025"));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(y.rok, 2023);
        EXPECT_EQ(y.masky->pocet(), 2);
        EXPECT_TRUE(dialogs.shown().empty());
    }

    // Taken: a decimal with a comma or a point, an IČO of eight digits with
    // its leading zero, and a year next to the file's.
    dialog.FormShow();
    // The house's areas are the flats' sums, shown and not typed into:
    // typing changes neither the field nor the stored area.
    for (const char* area : {"EdomCP", "EdomUP"}) {
        EXPECT_TRUE(child<QLineEdit>(dialog, area)->isReadOnly()) << area;
        // ... and they look so: on the window's background, passed over by
        // Tab and a click.
        const QLineEdit* shown = child<QLineEdit>(dialog, area);
        EXPECT_EQ(shown->focusPolicy(), Qt::NoFocus) << area;
        EXPECT_EQ(shown->palette().color(QPalette::Base), shown->palette().color(QPalette::Window)) << area;
        EXPECT_TRUE(typeAndApply(dialog, area, QStringLiteral("2,50")).empty()) << area;
    }
    EXPECT_EQ(child<QLineEdit>(dialog, "EdomCP")->text(), numfmt::formatFloat(QStringLiteral("0.00"), 183.0));
    EXPECT_FLOAT_EQ(y.plochaCP, 0.0f);
    EXPECT_TRUE(typeAndApply(dialog, "EIco", QStringLiteral("01234567")).empty());
    EXPECT_EQ(y.ico, QStringLiteral("01234567"));
    EXPECT_TRUE(typeAndApply(dialog, "KodYpx", QStringLiteral("12")).empty());
    EXPECT_EQ(y.kod, 12);
    EXPECT_TRUE(typeAndApply(dialog, "KodYpx", QStringLiteral("5")).empty());
    EXPECT_EQ(y.kod, 5);
    EXPECT_TRUE(typeAndApply(dialog, "RokPlatn", QStringLiteral("2024")).empty());
    EXPECT_EQ(y.rok, 2024);

    // A year far from the file's is applied only when confirmed.
    auto asked = typeAndApply(dialog, "RokPlatn", QStringLiteral("2062"), {mesgo::kNo});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, mesgo::kWarningQuestion);
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("z 2024 na 2062"))) << asked[0].text.toStdString();
    EXPECT_EQ(y.rok, 2024);
    asked = typeAndApply(dialog, "RokPlatn", QStringLiteral("2062"), {mesgo::kYes});
    EXPECT_EQ(y.rok, 2062);
}

// A text longer than the file holds, then one with characters it cannot
// hold, typed into the field: each refused with a message naming it by its
// caption, and the field keeps what the file can hold of it.
void typeTextsTheFileCannotHold(QLineEdit* field, const QString& caption, mesgo::ScriptedDialogs& dialogs)
{
    fixtures::clickAndTypeOver(field, QString(256, u'a'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown().empty(); }));
    EXPECT_EQ(dialogs.shown().back().text,
              QStringLiteral("Do poľa „%1“ sa zmestí najviac 255 znakov – viac ich súbor neuloží. "
                             "Dlhší text pole neprijalo.")
                  .arg(caption));
    EXPECT_EQ(field->text(), QString(255, u'a'));
    const std::size_t before = dialogs.shown().size();
    fixtures::clickAndTypeOver(field, QStringLiteral("Ωmega ø"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() > before; }));
    for (std::size_t i = before; i < dialogs.shown().size(); ++i)
        EXPECT_TRUE(dialogs.shown()[i].text.contains(QStringLiteral("Pole „%1“ ").arg(caption)))
            << dialogs.shown()[i].text.toStdString();
    EXPECT_EQ(field->text(), QStringLiteral("mega "));
}

// A text the data file cannot hold, typed key by key into a text field of
// the settings, is refused as it is typed naming the field by its caption,
// the name the field's kind says; "OK" then stores what the field kept.
TEST_P(SetupTyped, ATextTheFileCannotHoldIsRefusedNamingTheFieldByItsCaption)
{
    struct TextCase {
        const char* field;
        const char* page;
        const char* caption;
        // What takes the field's text: "OK", or "Pridať masku" for a mask,
        // which alone gives "OK" nothing to apply.
        const char* command;
    };
    const TextCase cases[] = {{"EDic", "FrYPXSetup21", "DIČ", "ButtonOK"},
                              {"EMaska", "FrYPXSetup61", "Nová maska", "Button2"},
                              {"DBMeno", "FrYPXSetup61", "Prihlasovacie meno", "ButtonOK"}};
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.field);
        const QString caption = QString::fromUtf8(c.caption);
        TYpxSetup dialog(main);
        dialog.FormShow();
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        child<QStackedWidget>(dialog, "Frames")->setCurrentWidget(child<QWidget>(dialog, c.page));
        auto* field = child<QLineEdit>(dialog, c.field);
        const std::optional<mesgo::FieldKind> kind = mesgo::declaredKind(field);
        ASSERT_TRUE(kind.has_value());
        EXPECT_EQ(kind->name, caption);

        mesgo::ScriptedDialogs dialogs;
        typeTextsTheFileCannotHold(field, caption, dialogs);
        const std::size_t told = dialogs.shown().size();
        fixtures::clickCommand(child<QPushButton>(dialog, c.command));
        EXPECT_EQ(dialogs.shown().size(), told) << dialogs.shown().back().text.toStdString();
        if (QString::fromLatin1(c.field) == QLatin1String("EMaska")) {
            // Added as the field kept it, its space included.
            auto* masks = child<QComboBox>(dialog, "CBMaska");
            EXPECT_EQ(masks->itemText(masks->count() - 1), QStringLiteral("mega "));
        }
    }
    EXPECT_EQ(model->ypx.dic, QStringLiteral("mega "));
    EXPECT_EQ(main.setup().dbMeno, QStringLiteral("mega "));
}

// The address book's fields, shown by "Nová adresa", are named in their
// refusals by the captions beside them, as the other pages' fields are.
TEST_P(SetupTyped, AnAddressTextTheFileCannotHoldIsRefusedNamingTheFieldByItsCaption)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ulica", "Ulica"}, {"mesto", "Mesto"}, {"poznamka", "Iné údaje"}};
    for (const auto& [name, captionText] : cases) {
        SCOPED_TRACE(name);
        const QString caption = QString::fromUtf8(captionText);
        TYpxSetup dialog(main);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.SetFrame(11);
        fixtures::clickCommand(child<QPushButton>(dialog, "btAdd"));
        auto* field = child<QLineEdit>(dialog, name);
        ASSERT_TRUE(field->isVisible());

        mesgo::ScriptedDialogs dialogs;
        typeTextsTheFileCannotHold(field, caption, dialogs);
    }
}

// After a refused year the first click on "Zatvoriť" closes the window:
// the field's message waits until the click is done, and the window it
// would have been shown over is gone by then.
TEST_P(SetupTyped, ZatvoritAfterARefusedYearClosesAtTheFirstClick)
{
    TYpxSetup dialog(main);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    mesgo::ScriptedDialogs dialogs;
    auto* year = child<QLineEdit>(dialog, "RokPlatn");
    fixtures::typeOver(year, QStringLiteral("abc"), Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    ASSERT_TRUE(year->hasFocus());

    auto* close = child<QPushButton>(dialog, "ButtonStorno");
    // "Zatvoriť" over the text typed asks first; the person closes anyway.
    dialogs.answer(mesgo::kYes);
    QTest::mousePress(close, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(year->hasFocus()) << "nothing takes the click's focus back before it ends";
    QTest::mouseRelease(close, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, mesgo::closeOverTypedWorkQuestion());
    EXPECT_EQ(model->ypx.rok, 2023);
}

// An address typed on "Adresár" and not added with "Pridať", then
// "Použiť" clicked from another page (for the login changed there): the
// command adds it first, as "Pridať" would. A postal code typed in part
// stops it, naming the field, on the address book's page; completed, the
// address is added and stored. A correction not updated with
// "Aktualizovať" is stored the same way.
TEST_P(SetupTyped, AnAddressTypedAndNotAddedIsTakenByApply)
{
    TYpxSetup dialog(main);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* frames = child<QStackedWidget>(dialog, "Frames");
    auto* apply = child<QPushButton>(dialog, "ButtonOK");
    auto* postalCode = child<QLineEdit>(dialog, "edPSC");
    const QString partly = QStringLiteral("V poli „PSČ“ nie sú zadané všetky číslice, ktoré pole vyžaduje. Adresa "
                                          "sa do adresára neuloží, kým ich nedoplníte.");
    dialog.SetFrame(6);
    fixtures::clickAndTypeOver(child<QLineEdit>(dialog, "DBMeno"), QStringLiteral("novy-login"));
    dialog.SetFrame(11);
    auto* add = child<QPushButton>(dialog, "btAdd");
    fixtures::clickCommand(add);
    ASSERT_EQ(add->text(), QStringLiteral("Pridať"));
    {
        mesgo::ScriptedDialogs dialogs;
        fixtures::clickAndTypeOver(child<QLineEdit>(dialog, "ulica"), QStringLiteral("Dlhá 5"));
        fixtures::clickAndTypeOver(postalCode, QStringLiteral("934"));
        fixtures::clickAndTypeOver(child<QLineEdit>(dialog, "mesto"), QStringLiteral("Levice"));
        dialog.SetFrame(1);
        fixtures::clickCommand(apply);
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Chyba!"));
        EXPECT_EQ(dialogs.shown().back().text, partly);
        EXPECT_EQ(frames->currentWidget()->objectName(), QStringLiteral("FrYPXSetup0111"));
        EXPECT_TRUE(postalCode->hasFocus());
        EXPECT_EQ(model->ypx.adresy.size(), 1u);
    }
    fixtures::clickAndTypeOver(postalCode, QStringLiteral("93401"));
    dialog.SetFrame(1);
    {
        mesgo::ScriptedDialogs dialogs;
        fixtures::clickCommand(apply);
    }
    ASSERT_EQ(model->ypx.adresy.size(), 2u);
    const TAdresa& added = model->ypx.adresy[1];
    EXPECT_EQ(added.id, 1);
    EXPECT_EQ(added.ulica, QStringLiteral("Dlhá 5"));
    EXPECT_EQ(added.mesto, QStringLiteral("Levice"));
    EXPECT_EQ(added.psc, 93401);
    EXPECT_EQ(added.typ, -1);

    // A correction typed and not updated, "Použiť" clicked on its page.
    dialog.SetFrame(11);
    auto* book = child<QListWidget>(dialog, "adrList");
    QTest::mouseClick(book->viewport(), Qt::LeftButton, {}, book->visualItemRect(book->item(0)).center());
    fixtures::clickCommand(child<QPushButton>(dialog, "btEdit"));
    ASSERT_EQ(child<QPushButton>(dialog, "btEdit")->text(), QStringLiteral("Aktualizovať"));
    fixtures::clickAndTypeOver(child<QLineEdit>(dialog, "mesto"), QStringLiteral("Nitra-Zobor"));
    dialog.SetFrame(6);
    fixtures::clickAndTypeOver(child<QLineEdit>(dialog, "DBMeno"), QStringLiteral("iny-login"));
    {
        mesgo::ScriptedDialogs dialogs;
        fixtures::clickCommand(apply);
    }
    ASSERT_EQ(model->ypx.adresy.size(), 2u);
    EXPECT_EQ(model->ypx.adresy[0].mesto, QStringLiteral("Nitra-Zobor"));
    EXPECT_EQ(model->ypx.adresy[0].psc, 94901);
    EXPECT_EQ(model->ypx.adresy[1].mesto, QStringLiteral("Levice"));
}

// Another address clicked while one is added with typed changes: asked
// first, Enter storing it. "Zrušiť" keeps what was typed, "Nie" shows the
// clicked address over it, "Áno" adds it and shows the clicked one. Fields
// shown by "Nová adresa" and left as they were ask nothing. Esc closes the
// window dropping what was not applied, as "Zatvoriť" does.
TEST_P(SetupTyped, AnotherAddressClickedWhileOneIsTypedAsksFirst)
{
    model->ypx.AddAdresa(TAdresa{1, -1, QStringLiteral("Krátka 3"), QStringLiteral("Šaľa"), 92701, QString()});
    TYpxSetup dialog(main);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.SetFrame(11);
    auto* book = child<QListWidget>(dialog, "adrList");
    auto* add = child<QPushButton>(dialog, "btAdd");
    auto* street = child<QLineEdit>(dialog, "ulica");
    auto* shownStreet = child<QLabel>(dialog, "lUlica");
    const auto clickEntry = [&](int row) {
        QTest::mouseClick(book->viewport(), Qt::LeftButton, {}, book->visualItemRect(book->item(row)).center());
        QCoreApplication::processEvents();
    };
    ASSERT_EQ(book->currentRow(), 0);
    mesgo::ScriptedDialogs dialogs;

    fixtures::clickCommand(add);
    clickEntry(1);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(shownStreet->text(), QStringLiteral("Krátka 3"));

    fixtures::clickCommand(add);
    fixtures::clickAndTypeOver(street, QStringLiteral("Dlhá 5"));
    const auto expectAsked = [&](std::size_t shown) {
        ASSERT_EQ(dialogs.shown().size(), shown);
        EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Nastavenie spoločenstva"));
        EXPECT_EQ(dialogs.shown().back().text,
                  QStringLiteral("Adresa ešte nebola uložená do adresára (Pridať). Uložiť ju pred zobrazením inej "
                                 "adresy?"));
        EXPECT_EQ(dialogs.shown().back().enter, mesgo::DefaultAnswer::Yes);
    };
    dialogs.answer(mesgo::kCancel);
    clickEntry(0);
    ASSERT_NO_FATAL_FAILURE(expectAsked(1));
    EXPECT_EQ(street->text(), QStringLiteral("Dlhá 5"));
    EXPECT_TRUE(street->isVisible());
    EXPECT_EQ(add->text(), QStringLiteral("Pridať"));
    EXPECT_EQ(book->currentRow(), 1);

    dialogs.answer(mesgo::kNo);
    clickEntry(0);
    ASSERT_NO_FATAL_FAILURE(expectAsked(2));
    EXPECT_EQ(book->count(), 2);
    EXPECT_EQ(shownStreet->text(), QStringLiteral("Hlavná 1"));
    EXPECT_EQ(add->text(), QStringLiteral("Nová adresa"));

    fixtures::clickCommand(add);
    fixtures::clickAndTypeOver(street, QStringLiteral("Dlhá 5"));
    dialogs.answer(mesgo::kYes);
    clickEntry(1);
    ASSERT_NO_FATAL_FAILURE(expectAsked(3));
    EXPECT_EQ(book->count(), 3);
    EXPECT_EQ(book->currentRow(), 1);
    EXPECT_EQ(shownStreet->text(), QStringLiteral("Krátka 3"));
    fixtures::clickCommand(child<QPushButton>(dialog, "ButtonOK"));
    ASSERT_EQ(model->ypx.adresy.size(), 3u);
    EXPECT_EQ(model->ypx.adresy[2].ulica, QStringLiteral("Dlhá 5"));
    EXPECT_EQ(model->ypx.adresy[2].mesto, QStringLiteral("Nitra"));

    // Esc over what was typed and not applied asks; closed anyway, what
    // was typed goes with the window.
    fixtures::clickCommand(add);
    fixtures::clickAndTypeOver(street, QStringLiteral("Nová 9"));
    const std::size_t asked = dialogs.shown().size();
    dialogs.answer(mesgo::kYes);
    QTest::keyClick(street, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(dialogs.shown().size(), asked + 1);
    EXPECT_EQ(dialogs.shown().back().text, mesgo::closeOverTypedWorkQuestion());
    EXPECT_EQ(model->ypx.adresy.size(), 3u);
}

// A share typed that is none, then the split of heat for hot water switched
// off with a click: the click is stopped and the text named, so it never
// hides in the greyed field; put right, the share held before stays, shown
// in the greyed field and stored by "Použiť"; never 10 in its place, nor
// the text.
TEST_P(SetupTyped, AShareThatIsNoneStopsTheSwitchOffAndKeepsTheShareHeld)
{
    TYpx& y = model->ypx;
    y.zakon630 = true;
    y.zakladnaZlozka = 25;
    TYpxSetup dialog(main);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* share = child<QLineEdit>(dialog, "TUVBasic");
    auto* split = child<QCheckBox>(dialog, "CBUse");
    auto* apply = child<QPushButton>(dialog, "ButtonOK");
    // The window shows the switch only; enabled here, so that a click on
    // it reaches what the page does when the split is switched off over a
    // text that is no share.
    EXPECT_FALSE(split->isEnabled());
    split->setEnabled(true);
    // A click on the box itself, as a person aims at it.
    const auto clickSplit = [split] {
        QStyleOptionButton option;
        option.initFrom(split);
        const QPoint at = split->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, split).center();
        QTest::mouseClick(split, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    };
    for (const char* typed : {"abc", "2,5x", "-5", "150", ""}) {
        dialog.SetFrame(5);
        ASSERT_TRUE(split->isChecked()) << typed;
        mesgo::ScriptedDialogs dialogs;
        fixtures::clickEmptyAndType(share, QString::fromUtf8(typed));
        // Switching the split off over a text that is no share is stopped
        // with the field's refusal: the text stays in sight to be put right.
        clickSplit();
        EXPECT_TRUE(split->isChecked()) << typed;
        EXPECT_TRUE(share->isEnabled()) << typed;
        EXPECT_EQ(share->text(), QString::fromUtf8(typed)) << typed;
        ASSERT_EQ(dialogs.shown().size(), 1u) << typed;
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba")) << typed;
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("„Základná zložka [%]“")))
            << typed << ": " << dialogs.shown()[0].text.toStdString();
        // "Použiť" stores nothing of it either.
        fixtures::clickCommand(apply);
        EXPECT_EQ(dialogs.shown().size(), 2u) << typed;
        EXPECT_TRUE(y.zakon630) << typed;
        EXPECT_EQ(y.zakladnaZlozka, 25) << typed;
        // Put right, the split switches off and the share held stays.
        fixtures::clickEmptyAndType(share, QStringLiteral("25"));
        clickSplit();
        EXPECT_FALSE(split->isChecked()) << typed;
        fixtures::clickCommand(apply);
        EXPECT_FALSE(y.zakon630) << typed;
        EXPECT_EQ(y.zakladnaZlozka, 25) << typed;
        clickSplit();
        EXPECT_TRUE(share->isEnabled()) << typed;
        EXPECT_EQ(share->text(), QStringLiteral("25")) << typed;
        fixtures::clickCommand(apply);
        EXPECT_TRUE(y.zakon630) << typed;
        EXPECT_EQ(y.zakladnaZlozka, 25) << typed;
    }

    // A share that is one, switched off: stored as typed.
    dialog.SetFrame(5);
    fixtures::clickEmptyAndType(share, QStringLiteral("30"));
    clickSplit();
    EXPECT_EQ(share->text(), QStringLiteral("30"));
    {
        mesgo::ScriptedDialogs dialogs;
        fixtures::clickCommand(apply);
        EXPECT_TRUE(dialogs.shown().empty());
    }
    EXPECT_FALSE(y.zakon630);
    EXPECT_EQ(y.zakladnaZlozka, 30);
}

// A monthly rule's "Deň" typed with letters and left by Tab: "Použiť"
// refuses it naming the field, and no rule is stored with another day
// (a day that is none was once stored as 1).
TEST_P(SetupTyped, ARuleDayThatIsNoDayIsRefusedNamingTheField)
{
    model->omesk->TypVypoctu = 0;
    model->omesk->ClearDefNastavenie();
    TYpxSetup dialog(main);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (const char* typed : {"abc", "1a", "0", "32", "2,5"}) {
        SCOPED_TRACE(typed);
        dialog.FormShow();
        dialog.SetFrame(7);
        auto* on = child<QCheckBox>(dialog, "CB1");
        if (!on->isChecked())
            QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(6, on->height() / 2));
        ASSERT_TRUE(on->isChecked());
        fixtures::typeOver(child<QLineEdit>(dialog, "EHodnota1"), QStringLiteral("0,05"), Qt::Key_Tab);
        QComboBox* day = child<QComboBox>(dialog, "CBDen1");
        QTest::mouseClick(day->lineEdit(), Qt::LeftButton);
        QTest::keyClick(day->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(day->lineEdit(), QString::fromUtf8(typed));
        mesgo::ScriptedDialogs dialogs;
        QTest::keyClick(day->lineEdit(), Qt::Key_Tab);
        QTest::mouseClick(child<QPushButton>(dialog, "ButtonOK"), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("„%1“ v poli „Deň“").arg(QString::fromUtf8(typed))))
            << dialogs.shown().back().text.toStdString();
        EXPECT_EQ(model->omesk->DefCount(), 0);
        EXPECT_EQ(day->currentText(), QString::fromUtf8(typed));
    }
}

YPX_IN_BOTH_LOCALES(SetupTyped);

TEST_F(SetupFixture, PagesAreChosenByTheirButtons)
{
    TYpxSetup dialog(main);
    auto* frames = child<QStackedWidget>(dialog, "Frames");
    EXPECT_EQ(frames->currentWidget()->objectName(), QStringLiteral("FrYPXSetup21"));
    auto* buttons = dialog.findChild<TButtonGroup*>(QStringLiteral("ButtonGroup1"));
    const char* pages[] = {"FrYPXSetup21", "FrYPXSetup11", "FrYPXSetup31", "FrYPXSetup41", "FrYPXSetup51",
                           "FrYPXSetup61", "FrYPXSetup71", "FrYPXSetup91", "FrYPXSetup101", "FrYPXSetup0111"};
    for (int i = 0; i < 10; ++i) {
        Q_EMIT buttons->buttonClicked(i);
        EXPECT_EQ(frames->currentWidget()->objectName(), QString::fromLatin1(pages[i])) << i;
    }
    dialog.SetFrame(8);
    EXPECT_NE(frames->currentWidget()->objectName().left(10), QStringLiteral("FrYPXSetup"));
    dialog.SetFrame(1);
    QMetaObject::invokeMethod(child<QLabel>(dialog, "Label34"), "linkActivated", Q_ARG(QString, QStringLiteral("a")));
    EXPECT_EQ(frames->currentWidget()->objectName(), QStringLiteral("FrYPXSetup0111"));
}

TEST_F(SetupFixture, NoPageCutsItsTextsAtTheSmallestSize)
{
    // Made as small as it goes (as on a small screen, where Qt first shows
    // it at two thirds of the screen), with the normal font and one half as
    // large again: never below its design size, and no text cut off.
    TYpxSetup dialog(main);
    dialog.show();
    auto* buttons = dialog.findChild<TButtonGroup*>(QStringLiteral("ButtonGroup1"));
    const QFont normal = QApplication::font();
    for (double scale : {1.0, 1.5}) {
        QFont larger = normal;
        larger.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(larger);
        for (int i = 0; i < 10; ++i) {
            Q_EMIT buttons->buttonClicked(i);
            QApplication::processEvents();
            dialog.resize(1, 1);
            QApplication::processEvents();
            EXPECT_GE(dialog.width(), 631);
            EXPECT_GE(dialog.height(), 363);
            const QStringList clipped = fixtures::clippedTexts(&dialog);
            EXPECT_TRUE(clipped.isEmpty()) << "page " << i << " scale " << scale << ": "
                                           << clipped.join(QStringLiteral("; ")).toStdString();
        }
    }
    QApplication::setFont(normal);
}

} // namespace

namespace {

class SetupBankLogin : public fixtures::DesktopLocaleTest {
protected:
    std::unique_ptr<YpxModel> model = setuptest::association();
    fixtures::FakeMainForm main{*model};
};

} // namespace

// The bank-service password typed on the "Import" page is held for the run
// and kept in the keyring, as a banking login keeps it; only a change goes
// there, and no other page's change touches it.
TEST_P(SetupBankLogin, ATypedPasswordGoesToTheKeyring)
{
    main.setup().dbMeno = QStringLiteral("svb-login");
    TYpxSetup dialog(main);
    dialog.show();
    dialog.SetFrame(6);
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("DBHeslo"));
    ASSERT_NE(password, nullptr);
    ASSERT_TRUE(password->isVisible());
    password->setFocus();
    fixtures::typeText(password, QStringLiteral("Ťažké heslo 7"));
    mesgo::ScriptedDialogs dialogs;
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(main.setup().dbHeslo, QStringLiteral("Ťažké heslo 7"));
    EXPECT_EQ(main.keptLogins, QStringList{QStringLiteral("svb-login/Ťažké heslo 7")});

    // Another page's change leaves the keyring alone.
    auto* ico = dialog.findChild<QLineEdit*>(QStringLiteral("EIco"));
    ico->clear();
    ico->setFocus();
    fixtures::typeText(ico, QStringLiteral("12345678"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
    EXPECT_EQ(model->ypx.ico, QStringLiteral("12345678"));
    EXPECT_EQ(main.keptLogins.size(), 1);

    // A password emptied is removed from the keyring.
    dialog.SetFrame(6);
    password->setFocus();
    password->selectAll();
    QTest::keyClick(password, Qt::Key_Delete);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
    EXPECT_TRUE(main.setup().dbHeslo.isEmpty());
    EXPECT_EQ(main.keptLogins.value(1), QStringLiteral("svb-login/"));
}

// A password the data file's texts cannot hold is refused at "Použiť",
// naming the field and never what was typed; nothing is stored and the
// keyring is not touched. The field keeps the text to be put right.
TEST_P(SetupBankLogin, APasswordTheFileCannotHoldIsRefusedWithoutShowingIt)
{
    main.setup().dbMeno = QStringLiteral("svb-login");
    main.setup().dbHeslo = QStringLiteral("stare");
    TYpxSetup dialog(main);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.SetFrame(6);
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("DBHeslo"));
    ASSERT_NE(password, nullptr);
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK"));
    {
        mesgo::ScriptedDialogs dialogs;
        fixtures::clickEmptyAndType(password, QStringLiteral("Ωmega ø"));
        fixtures::clickCommand(ok);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        const QString told = dialogs.shown()[0].text;
        EXPECT_TRUE(told.contains(QStringLiteral("„Heslo“"))) << told.toStdString();
        for (const QString& secret : {QStringLiteral("Ω"), QStringLiteral("ø"), QStringLiteral("mega")})
            EXPECT_FALSE(told.contains(secret)) << told.toStdString();
        EXPECT_EQ(main.setup().dbHeslo, QStringLiteral("stare"));
        EXPECT_TRUE(main.keptLogins.isEmpty());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(password->text(), QStringLiteral("Ωmega ø"));
        EXPECT_EQ(dialog.focusWidget(), password);
    }
    mesgo::ScriptedDialogs none;
    fixtures::clickEmptyAndType(password, QStringLiteral("Ťažké heslo 7"));
    fixtures::clickCommand(ok);
    EXPECT_TRUE(none.shown().empty());
    EXPECT_EQ(main.setup().dbHeslo, QStringLiteral("Ťažké heslo 7"));
    EXPECT_EQ(main.keptLogins, QStringList{QStringLiteral("svb-login/Ťažké heslo 7")});
}

// A password the keyring did not take (its prompt cancelled) goes to it
// again at the next "Použiť", typed again or not: the person applies it.
TEST_P(SetupBankLogin, APasswordTheKeyringDidNotTakeGoesToItAgain)
{
    main.setup().dbMeno = QStringLiteral("svb-login");
    main.setup().dbHeslo = QStringLiteral("heslo");
    main.notKeptLogins << QStringLiteral("svb-login");
    TYpxSetup dialog(main);
    dialog.show();
    dialog.SetFrame(2);
    auto* ico = dialog.findChild<QLineEdit*>(QStringLiteral("EIco"));
    ASSERT_NE(ico, nullptr);
    fixtures::typeOver(ico, QStringLiteral("12345678"), Qt::Key_Tab);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
    EXPECT_EQ(model->ypx.ico, QStringLiteral("12345678"));
    EXPECT_EQ(main.keptLogins, QStringList{QStringLiteral("svb-login/heslo")});

    // Kept now: another page's change leaves the keyring alone again.
    main.notKeptLogins.clear();
    fixtures::typeOver(ico, QStringLiteral("87654321"), Qt::Key_Tab);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
    EXPECT_EQ(model->ypx.ico, QStringLiteral("87654321"));
    EXPECT_EQ(main.keptLogins.size(), 1);
}

YPX_IN_BOTH_LOCALES(SetupBankLogin);
