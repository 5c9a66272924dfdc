// The owner wizard driven page by page as the administrator uses it: the
// new-file wizard on an empty owner list, then owners added to the lists.
#include "ownerwindowtest.h"

#include "common/model/datafile.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/vodaitems.h"
#include "common/text/shortstringlist.h"
#include "common/time/clock.h"
#include "common/ui/buttongroup.h"
#include "common/time/tdatetime.h"
#include "mesgo/questioncancel.h"
#include "mesgo/scripteddialogs.h"
#include "ravel/datafilewriter.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/modelcompare.h"
#include "testsupport/fixtures/records.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/valuechecker.h"
#include "ypx/owners/fieldmark.h"
#include "ypx/owners/frnewnaj1.h"
#include "ypx/owners/frnewnaj2.h"
#include "ypx/owners/frnewnaj3.h"
#include "ypx/owners/frnewnaj4.h"
#include "ypx/owners/frnewnaj5.h"
#include "ypx/owners/frnewnajsprievodca.h"
#include "ypx/owners/optionaldate.h"
#include "ypx/owners/pridajnajomnika.h"
#include "mesgo/datefield.h"
#include "testsupport/widgets/typetext.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/roads.h"
#include "mesgo/numberfield.h"
#include "common/time/typeddate.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using fixtures::day;

namespace {

class WizardTest : public ::testing::Test {
protected:
    void SetUp() override { ypxclock::setFixed(QDateTime(QDate(2016, 5, 20), QTime(10, 0))); }
    void TearDown() override { ypxclock::reset(); }

    void fillOwner(TPridajNajomnika& w, const QString& meno, int flat, int floor, int entrance)
    {
        TFrNewNaj1& p1 = *w.page1();
        p1.EditMeno->setText(meno);
        p1.EditPriezvisko->setText(QStringLiteral("Kováč"));
        p1.EditBytu->setText(QString::number(flat));
        p1.EditPoschodie->setText(QString::number(floor));
        p1.EditVchod->setText(QString::number(entrance));
        p1.EditPocetOsob->setText(QStringLiteral("2"));
    }

    QString idField(TPridajNajomnika& w) { return child<QLineEdit>(w, "IDcislo")->text(); }
};

// A new file's wizard (the association's year 2016) shown and active on
// its first step, so that clicks and keys reach it as a person gives them.
class NewFileShown : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        model.ypx.rok = 2016;
        main = std::make_unique<fixtures::FakeMainForm>(model);
        w = std::make_unique<TPridajNajomnika>(*main);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // The window goes before the clock and the desktop are set back.
    void TearDown() override
    {
        w.reset();
        main.reset();
        WizardTest::TearDown();
    }

    YpxModel model;
    std::unique_ptr<fixtures::FakeMainForm> main;
    std::unique_ptr<TPridajNajomnika> w;
};

// The new file's year typed key by key and "Dokončiť" clicked with the
// mouse: a text that is no year is refused, naming the field, the wizard
// stays on the year and the association record is not touched; never this
// year in its place.
TEST_F(NewFileShown, ANewFilesYearThatIsNoYearFinishesNothing)
{
    TFrNewNajSprievodca& s = *w->sprievodca();
    auto* next = child<QPushButton>(*w, "BtNext");
    s.ypxName->setText(QStringLiteral("SVB Pod hájom"));
    for (int step = 1; step <= 3; ++step)
        next->click();
    ASSERT_TRUE(s.St4->isVisible());
    for (const char* typed : {"2017x", "2016,5", "1899", "10000", "-2017", "2.017", ""}) {
        mesgo::ScriptedDialogs refusals;
        fixtures::clickEmptyAndType(s.Edit1, QString::fromUtf8(typed));
        fixtures::clickCommand(next);
        ASSERT_FALSE(refusals.shown().empty()) << typed;
        EXPECT_TRUE(refusals.shown()[0].text.contains(QStringLiteral("„Rok platnosti údajov“"))) << typed;
        EXPECT_TRUE(s.Edit1->refused()) << typed;
        EXPECT_TRUE(s.St4->isVisible()) << typed;
        EXPECT_EQ(next->text(), QStringLiteral("Dokončiť")) << typed;
        EXPECT_TRUE(model.ypx.nazov.isEmpty()) << typed;
        EXPECT_EQ(model.ypx.rok, 2016) << typed;
        EXPECT_TRUE(model.ypx.adresy.empty()) << typed;
    }
    fixtures::clickAndTypeOver(s.Edit1, QStringLiteral("2017"));
    fixtures::clickCommand(next);
    EXPECT_TRUE(s.StFinal->isVisible());
    EXPECT_EQ(model.ypx.rok, 2017);
    EXPECT_EQ(main->dataYear, QStringLiteral("2017"));
}

TEST_F(WizardTest, NewFileWizardStepByStepThenTheFirstOwner)
{
    YpxModel model;
    model.ypx.psc2 = 1234;
    fixtures::FakeMainForm main(model);
    TPridajNajomnika w(main);
    w.show();
    TFrNewNajSprievodca& s = *w.sprievodca();
    auto* next = child<QPushButton>(w, "BtNext");
    auto* prev = child<QPushButton>(w, "BtPrew");

    EXPECT_EQ(w.frame(), 100);
    EXPECT_TRUE(s.St1->isVisible());
    EXPECT_FALSE(next->isEnabled()) << "no name yet";
    EXPECT_FALSE(prev->isEnabled());
    EXPECT_FALSE(child<QPushButton>(w, "ButtonOK")->isVisible());
    EXPECT_FALSE(child<QCheckBox>(w, "cbAllDel")->isVisible());
    EXPECT_EQ(s.stepText->text(), QStringLiteral("krok 1/4"));
    s.ypxName->setText(QStringLiteral("S"));
    EXPECT_TRUE(next->isEnabled());
    s.ypxName->clear();
    EXPECT_FALSE(next->isEnabled());
    s.ypxName->setText(QStringLiteral("SVB Pod hájom"));

    next->click();
    EXPECT_TRUE(s.St2->isVisible());
    EXPECT_FALSE(s.St1->isVisible());
    EXPECT_TRUE(prev->isEnabled());
    EXPECT_TRUE(s.adrSel->isChecked());
    s.adrSel->setChecked(false);

    next->click();
    EXPECT_TRUE(s.St3->isVisible());
    EXPECT_TRUE(s.adrSpol->isVisible());
    EXPECT_EQ(s.NMEditPSC->text(), QStringLiteral("01234"));
    EXPECT_EQ(s.stepText->text(), QStringLiteral("krok 3/4"));
    s.NEditUlica->setText(QStringLiteral("Hájová 5"));
    s.NEditMesto->setText(QStringLiteral("Žilina"));
    s.NMEditPSC->setText(QStringLiteral("01001"));
    s.SEditUlica->setText(QStringLiteral("Úradná 2"));
    s.SEditMesto->setText(QStringLiteral("Žilina"));
    s.SMEditPSC->setText(QStringLiteral("91101"));

    next->click();
    EXPECT_TRUE(s.St4->isVisible());
    EXPECT_EQ(s.Edit1->text(), QStringLiteral("2016"));
    EXPECT_EQ(next->text(), QStringLiteral("Dokončiť"));
    s.Edit1->setText(QStringLiteral("2017"));

    next->click();
    EXPECT_TRUE(s.StFinal->isVisible());
    EXPECT_EQ(next->text(), QStringLiteral("Pokračovať"));
    EXPECT_EQ(model.ypx.nazov, QStringLiteral("SVB Pod hájom"));
    EXPECT_EQ(model.ypx.nazovPlny, QStringLiteral("SVB Pod hájom"));
    EXPECT_EQ(model.ypx.zhodneAdresy, 0);
    EXPECT_EQ(model.ypx.ulica, QStringLiteral("Úradná 2"));
    EXPECT_EQ(model.ypx.psc, 91101);
    EXPECT_EQ(model.ypx.psc2, 1001);
    EXPECT_EQ(model.ypx.rok, 2017);
    EXPECT_EQ(main.associationName, QStringLiteral("SVB Pod hájom"));
    EXPECT_EQ(main.dataYear, QStringLiteral("2017"));
    ASSERT_EQ(model.ypx.adresy.size(), 2u);

    // Back from the final panel to the year, and finished once more.
    prev->click();
    EXPECT_TRUE(s.St4->isVisible());
    EXPECT_EQ(s.stepText->text(), QStringLiteral("krok 4/4"));
    EXPECT_EQ(next->text(), QStringLiteral("Dokončiť"));
    prev->click();
    EXPECT_TRUE(s.St3->isVisible());
    EXPECT_EQ(next->text(), QStringLiteral("Ďalej"));
    next->click();
    next->click();
    EXPECT_TRUE(s.StFinal->isVisible());
    EXPECT_EQ(model.ypx.adresy.size(), 2u) << "finishing again adds no addresses";

    next->click();
    EXPECT_EQ(w.frame(), 1);
    EXPECT_TRUE(child<QPushButton>(w, "ButtonOK")->isVisible());
    EXPECT_FALSE(next->isVisible());
    EXPECT_FALSE(prev->isVisible());

    fillOwner(w, QStringLiteral("Ján"), 1, 0, 1);
    child<QPushButton>(w, "ButtonOK")->click();
    ASSERT_EQ(model.NajomniciList.Count(), 1);
    EXPECT_EQ(main.ownerList()->count(), 1);
    EXPECT_EQ(model.NajomniciList.Items(0)->id, 10001u);
    ASSERT_TRUE(model.ypx.masky);
    EXPECT_EQ(model.ypx.masky->pocet(), 2);
    EXPECT_EQ(model.NajomniciList.Items(0)->adresaId, model.ypx.adresy[0].id) << "the first address is offered";

    // The new file's association record saves and reads back.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const TDataFile bundle = model.bundle();
    ASSERT_TRUE(ravel::writeDataFile(buffer, bundle, model.ypx));
    YpxModel current;
    RepairLog log;
    ValueChecker checker;
    DataFileReader reader(datafile::kOpen, -1.0, current, log, checker);
    const DataFileReadResult read = reader.read(bytes);
    ASSERT_EQ(read.status, DataFileReadResult::Status::Ok) << read.damage.toStdString();
    fixtures::expectSameAssociation(model.ypx, read.model->ypx);
    ASSERT_EQ(read.model->NajomniciList.Count(), 1);
    fixtures::expectSameOwner(*model.NajomniciList.Items(0), *read.model->NajomniciList.Items(0));
}

// The new file's postcodes typed key by key and "Ďalej" clicked with the
// mouse: a code typed in part ("911", "9110") is told, naming the field, and
// the wizard stays on the addresses; it was once stored as 00000. A whole
// code goes into the association record as typed. On either desktop.
class NewFileTyped : public NewFileShown, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        fixtures::setDesktopLocale(GetParam());
        NewFileShown::SetUp();
    }
    void TearDown() override
    {
        NewFileShown::TearDown();
        fixtures::setDesktopLocale("sk");
    }
};

TEST_P(NewFileTyped, APostcodeTypedInPartIsToldAndNotStored)
{
    TFrNewNajSprievodca& s = *w->sprievodca();
    auto* next = child<QPushButton>(*w, "BtNext");
    fixtures::clickEmptyAndType(s.ypxName, QStringLiteral("SVB Pod hájom"));
    fixtures::clickCommand(next);
    ASSERT_TRUE(s.St2->isVisible());
    QTest::mouseClick(s.adrSel, Qt::LeftButton, {}, QPoint(8, s.adrSel->height() / 2));
    ASSERT_FALSE(s.adrSel->isChecked());
    fixtures::clickCommand(next);
    ASSERT_TRUE(s.St3->isVisible());
    fixtures::clickAndTypeOver(s.NMEditPSC, QStringLiteral("91101"));
    for (QLineEdit* field : {s.NMEditPSC, s.SMEditPSC}) {
        for (const char* typed : {"911", "9110"}) {
            SCOPED_TRACE(field->objectName().toStdString() + " " + typed);
            mesgo::ScriptedDialogs told;
            fixtures::clickAndTypeOver(field, QString::fromUtf8(typed));
            fixtures::clickCommand(next);
            ASSERT_EQ(told.shown().size(), 1u);
            EXPECT_EQ(told.shown()[0].text, QStringLiteral("V poli „PSČ“ nie sú zadané všetky číslice, ktoré pole "
                                                           "vyžaduje. Sprievodca nepokračuje, kým ich nedoplníte."));
            EXPECT_TRUE(s.St3->isVisible());
            EXPECT_EQ(field->text(), QString::fromUtf8(typed)) << "kept to be completed";
            EXPECT_TRUE(model.ypx.adresy.empty());
            EXPECT_EQ(model.ypx.psc, 0);
        }
        fixtures::clickAndTypeOver(field, field == s.NMEditPSC ? QStringLiteral("91101") : QStringLiteral("01001"));
    }
    mesgo::ScriptedDialogs none;
    fixtures::clickCommand(next);
    ASSERT_TRUE(s.St4->isVisible());
    fixtures::clickAndTypeOver(s.Edit1, QStringLiteral("2016"));
    fixtures::clickCommand(next);
    EXPECT_TRUE(none.shown().empty());
    ASSERT_TRUE(s.StFinal->isVisible());
    EXPECT_EQ(model.ypx.psc2, 91101);
    EXPECT_EQ(model.ypx.psc, 1001);
}

// The new file's name typed and the wizard closed before "Dokončiť", by
// its close box or by Esc: asked, and Enter keeps the wizard with what was
// typed; "Áno" closes it, storing nothing.
TEST_P(NewFileTyped, ClosingOverTypedStepsAsksAndEnterKeepsThem)
{
    TFrNewNajSprievodca& s = *w->sprievodca();
    fixtures::clickEmptyAndType(s.ypxName, QStringLiteral("SVB Pod hájom"));
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Esc" : "close box");
        mesgo::ScriptedDialogs asked;
        asked.answerBy([](const mesgo::ShownDialog& d) {
            return d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
        });
        if (byEscape)
            QTest::keyClick(s.ypxName, Qt::Key_Escape);
        else
            w->close();
        ASSERT_EQ(asked.shown().size(), 1u);
        EXPECT_EQ(asked.shown()[0].text, QStringLiteral("Údaje nového súboru ešte neboli dokončené (Dokončiť). "
                                                        "Zatvoriť sprievodcu a zahodiť ich?"));
        EXPECT_EQ(asked.shown()[0].enter, mesgo::DefaultAnswer::No);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(s.ypxName->text(), QStringLiteral("SVB Pod hájom"));
    }
    mesgo::ScriptedDialogs closing;
    closing.answer(mesgo::kYes);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(model.ypx.nazov.isEmpty());
    EXPECT_TRUE(model.ypx.adresy.empty());
}

// The owner pages' buttons clicked with the mouse while the new file's
// steps show: the steps stay, with what was typed. A page shown there once
// hid the steps with no way back to them, "Ďalej" went on through steps
// nobody saw, and Esc then closed the window without the question that
// keeps the typed steps. Once the new file is finished the buttons show
// the owner pages.
TEST_P(NewFileTyped, ThePageButtonsWaitUntilTheNewFileIsFinished)
{
    TFrNewNajSprievodca& s = *w->sprievodca();
    auto* pages = child<TButtonGroup>(*w, "ButtonGroup1");
    auto* next = child<QPushButton>(*w, "BtNext");
    ASSERT_TRUE(pages && next);
    auto clickPage = [&](int item) { QTest::mouseClick(pages, Qt::LeftButton, {}, pages->itemRect(item).center()); };
    fixtures::clickEmptyAndType(s.ypxName, QStringLiteral("SVB Pod hájom"));
    for (int item = 0; item < 5; ++item) {
        SCOPED_TRACE(item);
        clickPage(item);
        EXPECT_EQ(w->frame(), 100);
        EXPECT_TRUE(s.St1->isVisible());
        EXPECT_FALSE(w->page1()->isVisible());
        EXPECT_EQ(s.ypxName->text(), QStringLiteral("SVB Pod hájom"));
    }
    {
        mesgo::ScriptedDialogs asked;
        answerAsEnter(asked);
        QTest::keyClick(s.ypxName, Qt::Key_Escape);
        ASSERT_EQ(asked.shown().size(), 1u);
        EXPECT_EQ(asked.shown()[0].text, QStringLiteral("Údaje nového súboru ešte neboli dokončené (Dokončiť). "
                                                        "Zatvoriť sprievodcu a zahodiť ich?"));
        EXPECT_TRUE(w->isVisible());
    }
    fixtures::clickCommand(next);
    clickPage(0);
    EXPECT_TRUE(s.St2->isVisible());
    fixtures::clickCommand(next);
    clickPage(3);
    EXPECT_TRUE(s.St3->isVisible());
    fixtures::clickCommand(next);
    ASSERT_TRUE(s.St4->isVisible());
    fixtures::clickCommand(next);
    ASSERT_TRUE(s.StFinal->isVisible());
    EXPECT_EQ(model.ypx.nazov, QStringLiteral("SVB Pod hájom"));
    fixtures::clickCommand(next);
    ASSERT_EQ(w->frame(), 1);
    clickPage(1);
    EXPECT_EQ(w->frame(), 2);
    EXPECT_TRUE(w->page2()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Locales, NewFileTyped, ::testing::Values("sk", "C"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(WizardTest, ClosingTheNewFileWizardStoresNothing)
{
    YpxModel model;
    fixtures::FakeMainForm main(model);
    TPridajNajomnika w(main);
    w.show();
    w.sprievodca()->ypxName->setText(QStringLiteral("Nové"));
    child<QPushButton>(w, "BtNext")->click();
    child<QPushButton>(w, "BtStorno")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(model.ypx.nazov.isEmpty());
    EXPECT_TRUE(model.ypx.adresy.empty());
}

class OwnerPages : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        model.ypx.kod = 1;
        model.ypx.rok = 2016;
        fixtures::addFlatOwner(model, 120302, 1, 12, 3, 2, QStringLiteral("Anna"), QStringLiteral("Nová"),
                               day(2010, 1, 1))
            .podielVP = 40.0f;
        main = std::make_unique<fixtures::FakeMainForm>(model);
        w = std::make_unique<TPridajNajomnika>(*main);
        w->show();
    }

    YpxModel model;
    std::unique_ptr<fixtures::FakeMainForm> main;
    std::unique_ptr<TPridajNajomnika> w;
};

TEST_F(OwnerPages, IdFollowsFlatFloorAndEntranceAndAvoidsTakenIds)
{
    EXPECT_EQ(w->frame(), 1);
    EXPECT_TRUE(child<QCheckBox>(*w, "cbAllDel")->isVisible());
    EXPECT_EQ(idField(*w), QStringLiteral("01-000000-001"));
    w->page1()->EditBytu->setText(QStringLiteral("7"));
    EXPECT_EQ(idField(*w), QStringLiteral("01-070000-001"));
    fillOwner(*w, QStringLiteral("Ján"), 12, 3, 2);
    EXPECT_EQ(idField(*w), QStringLiteral("01-120302-002")) << "flat 12/3/2 already has owner 001";
    EXPECT_EQ(child<QLabel>(*w, "Label5")->text(), QStringLiteral("40,000"));
}

TEST_F(OwnerPages, BirthNumberFillsTheDateOrIsRefused)
{
    mesgo::ScriptedDialogs dialogs;
    TFrNewNaj1& p1 = *w->page1();
    p1.RodneCislo->setText(QStringLiteral("855312"));
    Q_EMIT p1.RodneCislo->editingFinished();
    EXPECT_EQ(p1.DatumNar->value(), day(1985, 3, 12));
    EXPECT_TRUE(p1.DatumNar->pickerShown());
    p1.RodneCislo->setText(QStringLiteral("850431"));
    Q_EMIT p1.RodneCislo->editingFinished();
    EXPECT_EQ(p1.DatumNar->value(), day(1985, 3, 12)) << "a refused number changes nothing";
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Nie je možné dekódovať dátum."));
    p1.DatumNar->removeDate();
    EXPECT_EQ(p1.DatumNar->value(), -1.0);
    EXPECT_FALSE(p1.DatumNar->pickerShown());
}

TEST_F(OwnerPages, EmptyRequiredFieldsTurnRedAndAddNothing)
{
    TFrNewNaj1& p1 = *w->page1();
    fillOwner(*w, QString(), 5, 1, 1);
    p1.EditPoschodie->clear();
    child<QPushButton>(*w, "ButtonOK")->click();
    EXPECT_EQ(model.NajomniciList.Count(), 1);
    EXPECT_TRUE(fieldmark::isRed(p1.EditMeno));
    EXPECT_TRUE(fieldmark::isRed(p1.EditPoschodie));
    EXPECT_FALSE(fieldmark::isRed(p1.EditPriezvisko));
    EXPECT_EQ(main->cardRedraws, 1) << "the main window is shown again all the same";
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(p1.EditMeno, &in);
    EXPECT_FALSE(fieldmark::isRed(p1.EditMeno));

    // One click on the other red field puts the cursor there: what is typed
    // next goes into it, not into the field that had the focus.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    p1.EditMeno->setFocus();
    QTest::mouseClick(p1.EditPoschodie, Qt::LeftButton);
    EXPECT_FALSE(fieldmark::isRed(p1.EditPoschodie));
    EXPECT_TRUE(p1.EditPoschodie->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    EXPECT_EQ(p1.EditPoschodie->text(), QStringLiteral("3"));
    EXPECT_TRUE(p1.EditMeno->text().isEmpty());
}

TEST_F(OwnerPages, EveryPageGoesIntoTheNewOwnerAndHisRecords)
{
    mesgo::ScriptedDialogs dialogs;
    fillOwner(*w, QStringLiteral("Ján"), 12, 3, 2);
    TFrNewNaj1& p1 = *w->page1();
    p1.EditTitul->setText(QStringLiteral("Ing."));
    p1.VS->setText(QStringLiteral("1203"));
    fixtures::typeOver(p1.DTPrihlasitOd, QStringLiteral("1.5.2016"), Qt::Key_Tab);
    p1.CByt->setCurrentText(QStringLiteral("Áno"));
    p1.CVytah->setCurrentText(QStringLiteral("Nie"));

    w->SetFrame(2);
    TFrNewNaj2& p2 = *w->page2();
    EXPECT_TRUE(p2.isVisible());
    EXPECT_FALSE(p2.BtZamen->isVisible());
    p2.Meno->setText(QStringLiteral("Eva"));
    p2.Priezvisko->setText(QStringLiteral("Kováčová"));
    p2.Datum->setValue(day(1980, 2, 3));
    p2.Vztah->setEditText(QStringLiteral("manželka"));
    p2.Button1->click();
    p2.Meno->setText(QStringLiteral("Adam"));
    p2.Button1->click();
    ASSERT_EQ(p2.NameList->topLevelItemCount(), 2);
    EXPECT_EQ(p2.NameList->topLevelItem(0)->text(0), QStringLiteral("Eva"));
    EXPECT_TRUE(p2.Meno->text().isEmpty());
    p2.Button2->click();
    EXPECT_EQ(w->workingSet().spoluB.size(), 2u) << "nothing selected, nothing removed";
    p2.selectEntry(1);
    EXPECT_EQ(p2.Meno->text(), QStringLiteral("Adam"));
    p2.Button2->click();
    ASSERT_EQ(w->workingSet().spoluB.size(), 1u);
    EXPECT_EQ(w->workingSet().spoluB[0].datumNar, day(1980, 2, 3));

    w->SetFrame(3);
    TFrNewNaj3& p3 = *w->page3();
    p3.IdIzba->setEditText(QStringLiteral("Pivnica"));
    p3.PlochaEdit->setText(QStringLiteral("4,5"));
    p3.ButtAdd->click();
    p3.CheckBox1->setChecked(true);
    EXPECT_TRUE(p3.VyrobneCislo->isEnabled());
    p3.IdIzba->setEditText(QStringLiteral("Izba"));
    p3.PlochaEdit->setText(QStringLiteral("18"));
    p3.Korekcia->setText(QStringLiteral("0550"));
    p3.VyrobneCislo->setText(QStringLiteral("A1"));
    p3.ButtAdd->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Výrobné číslo nesmie obsahovať textové znaky."));
    EXPECT_EQ(p3.VyrobneCislo->text(), QStringLiteral("A1")) << "kept to be corrected";
    EXPECT_TRUE(w->workingSet().vykur.empty()) << "a refused serial adds no room, never one of serial 0";
    p3.VyrobneCislo->setText(QStringLiteral("0"));
    p3.ButtAdd->click();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(p3.VyrobneCislo->text(), QStringLiteral("0"));
    ASSERT_EQ(w->workingSet().vykur.size(), 1u);
    EXPECT_EQ(w->workingSet().vykur[0].vyrobneCislo, 0) << "the serial typed";
    EXPECT_FLOAT_EQ(w->workingSet().vykur[0].korekcia, 5.5f);
    EXPECT_EQ(p3.nevykurGroup->childCount(), 1);
    EXPECT_EQ(p3.vykurGroup->childCount(), 1);
    p3.RoomList->setCurrentItem(p3.vykurGroup);
    p3.ButtDelete->click();
    EXPECT_EQ(w->workingSet().vykur.size(), 1u) << "a group line removes nothing";
    p3.RoomList->setCurrentItem(p3.vykurGroup->child(0));
    Q_EMIT p3.RoomList->itemClicked(p3.vykurGroup->child(0), 0);
    EXPECT_EQ(p3.IdIzba->currentText(), QStringLiteral("Izba"));
    EXPECT_EQ(p3.PlochaEdit->text(), QStringLiteral("018,000"));

    w->SetFrame(4);
    TFrNewNaj4& p4 = *w->page4();
    EXPECT_TRUE(p4.GBMerace->isVisible());
    p4.EditCP->setText(QStringLiteral("65,5"));
    p4.EditVlPodiel->setText(QStringLiteral("20"));
    p4.EditVStudena->setText(QStringLiteral("SV-1"));
    p4.EPociatokSV->setText(QStringLiteral("3,5"));
    fixtures::typeOver(p4.DTMeracSV, QStringLiteral("15.1.2016"), Qt::Key_Tab);

    w->SetFrame(5);
    TFrNewNaj5& p5 = *w->page5();
    p5.CBBankMeno->setCurrentIndex(4);
    EXPECT_EQ(p5.CBKodBanky->currentText(), QStringLiteral("1100"));
    p5.ECisloUctu->setText(QStringLiteral("2612345678"));
    p5.ETelMobil->setText(QStringLiteral("0905 111 222"));

    child<QPushButton>(*w, "ButtonOK")->click();
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    const Najomnik& o = *model.NajomniciList.Items(1);
    EXPECT_EQ(o.id, 120302u);
    EXPECT_EQ(o.idPor, 2u);
    EXPECT_EQ(o.titul, QStringLiteral("Ing."));
    EXPECT_EQ(o.vlastnictvo, 1);
    EXPECT_EQ(o.vytah, 0);
    EXPECT_EQ(o.prihlasenyOd, day(2016, 5, 1));
    EXPECT_EQ(o.osoby[3], 0);
    EXPECT_EQ(o.osoby[4], 2);
    EXPECT_EQ(o.pocetSpoluB, 1);
    EXPECT_EQ(o.pocetNevykur, 1);
    EXPECT_EQ(o.pocetVykur, 1);
    EXPECT_FLOAT_EQ(o.plochaCP, 65.5f);
    EXPECT_EQ(o.banka.bankaIndex, 4);
    EXPECT_EQ(o.banka.kodBanky, QStringLiteral("1100"));
    EXPECT_EQ(o.telMobil, QStringLiteral("0905 111 222"));
    EXPECT_EQ(model.PlatbyList.Items(1)->id, 120302u);
    EXPECT_EQ(model.KurenieList.Items(1)->idPor, 2u);
    const VodaItems& water = *model.VodaList.Items(0);
    EXPECT_EQ(water.idPor, 2u);
    ASSERT_EQ(water.stavyPocet, 1);
    EXPECT_EQ(water.stavy[0].cislo, QStringLiteral("SV-1"));
    EXPECT_EQ(water.stavy[0].datum, day(2016, 1, 15));
    EXPECT_EQ(main->ownerList()->count(), 2);

    // Cleared for the next owner; the flat's data stay, and the ID moves on.
    EXPECT_EQ(w->frame(), 1);
    EXPECT_TRUE(p1.EditMeno->text().isEmpty());
    EXPECT_EQ(p1.EditBytu->text(), QStringLiteral("12"));
    EXPECT_EQ(idField(*w), QStringLiteral("01-120302-003"));
    EXPECT_EQ(p2.NameList->topLevelItemCount(), 0);
    EXPECT_EQ(p3.vykurGroup->childCount(), 0);
    EXPECT_EQ(p5.EeMail->text(), QStringLiteral("@"));
    EXPECT_EQ(p4.EditCP->text(), QStringLiteral("65,5"));
    EXPECT_EQ(child<QLabel>(*w, "Label5")->text(), QStringLiteral("60,000"));
    EXPECT_FLOAT_EQ(model.ypx.plochaCP, 65.5f);
}

TEST_F(OwnerPages, ClearAllEmptiesTheFlatAndEnterInMenoAdds)
{
    child<QCheckBox>(*w, "cbAllDel")->setChecked(true);
    fillOwner(*w, QStringLiteral("Ján"), 14, 3, 2);
    w->page4()->EditCP->setText(QStringLiteral("50"));
    Q_EMIT w->page1()->EditMeno->returnPressed();
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    EXPECT_TRUE(w->page1()->EditBytu->text().isEmpty());
    EXPECT_TRUE(w->page4()->EditCP->text().isEmpty());
    EXPECT_EQ(idField(*w), QStringLiteral("01-000000-001"));
}

} // namespace

// The owner's dates typed key by key on a Slovak desktop and on one in the
// C locale.
class OwnerDatesTyped : public OwnerPages, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        fixtures::setDesktopLocale(GetParam());
        OwnerPages::SetUp();
    }
    void TearDown() override { fixtures::setDesktopLocale("sk"); }

    // The owner's required fields on page 1 typed key by key, each reached
    // by a click.
    void typeOwner(const QString& meno, const QString& priezvisko)
    {
        w->SetFrame(1);
        TFrNewNaj1& p1 = *w->page1();
        fixtures::clickEmptyAndType(p1.EditMeno, meno);
        fixtures::clickEmptyAndType(p1.EditPriezvisko, priezvisko);
        fixtures::clickEmptyAndType(p1.EditBytu, QStringLiteral("14"));
        fixtures::clickEmptyAndType(p1.EditPoschodie, QStringLiteral("3"));
        fixtures::clickEmptyAndType(p1.EditVchod, QStringLiteral("2"));
        fixtures::clickEmptyAndType(p1.EditPocetOsob, QStringLiteral("2"));
    }
    bool showActive()
    {
        w->show();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w.get());
    }
    // Shown again: page 1 fresh (no date of birth), and closing by Esc asks
    // nothing more than the `asked` questions so far.
    void reopenFreshAndClose(const mesgo::ScriptedDialogs& dialogs, std::size_t asked)
    {
        ASSERT_TRUE(showActive());
        TFrNewNaj1& p1 = *w->page1();
        EXPECT_TRUE(p1.EditMeno->text().isEmpty());
        EXPECT_EQ(p1.DatumNar->value(), -1.0);
        QTest::keyClick(p1.EditMeno, Qt::Key_Escape);
        EXPECT_EQ(dialogs.shown().size(), asked) << "nothing typed, nothing asked";
        EXPECT_FALSE(w->isVisible());
    }
    const Najomnik* ownerNamed(const QString& meno) const
    {
        for (int i = 0; i < model.NajomniciList.Count(); ++i)
            if (model.NajomniciList.Items(i)->meno == meno)
                return model.NajomniciList.Items(i);
        return nullptr;
    }
};

TEST_P(OwnerDatesTyped, ADateThatIsNoDateIsRefusedOnItsPage)
{
    // "Pridať" with a refused move-in date, birth date or fitting date of a
    // meter adds nobody; the page of the field is shown with its message.
    fillOwner(*w, QStringLiteral("Ján"), 14, 3, 2);
    TFrNewNaj1& p1 = *w->page1();
    TFrNewNaj4& p4 = *w->page4();
    struct Case {
        int page;
        mesgo::TDateField* field;
        const char* typed;
    };
    const Case cases[] = {
        {1, p1.DTPrihlasitOd, "31.2.2026"}, {1, p1.DTPrihlasitOd, "abc"},   {1, p1.DTPrihlasitOd, "-5"},
        {1, p1.DatumNar->picker(), "2,50"},   {1, p1.DatumNar->picker(), "99999999999"},
        {4, p4.DTMeracSV, "31.2.2026"},
    };
    const int owners = model.NajomniciList.Count();
    for (const Case& c : cases) {
        mesgo::ScriptedDialogs dialogs;
        const QString before = c.field->text();
        w->SetFrame(c.page);
        fixtures::typeOver(c.field, QString::fromUtf8(c.typed), Qt::Key_Tab);
        w->SetFrame(c.page == 1 ? 4 : 1);
        child<QPushButton>(*w, "ButtonOK")->click();
        QApplication::processEvents();
        ASSERT_GE(dialogs.shown().size(), 1u) << c.typed;
        EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Chyba")) << c.typed;
        EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("„%1“ nie je platný dátum").arg(
            QString::fromUtf8(c.typed))))
            << c.typed << ": " << dialogs.shown().back().text.toStdString();
        EXPECT_EQ(w->frame(), c.page) << c.typed;
        EXPECT_TRUE(c.field->refused()) << c.typed;
        EXPECT_EQ(model.NajomniciList.Count(), owners) << c.typed;
        c.field->setValue(before.isEmpty() ? -1.0 : tdate::readTyped(before, 2016).value_or(-1.0));
    }

    // Typed as a person writes them, the owner is added with those days.
    mesgo::ScriptedDialogs dialogs;
    w->SetFrame(1);
    fixtures::typeOver(p1.DTPrihlasitOd, QStringLiteral("1.5.2016"), Qt::Key_Tab);
    fixtures::typeOver(p1.DatumNar->picker(), QStringLiteral("12.3.1985"), Qt::Key_Tab);
    child<QPushButton>(*w, "ButtonOK")->click();
    ASSERT_EQ(model.NajomniciList.Count(), owners + 1);
    const Najomnik* added = nullptr;
    for (int i = 0; i < model.NajomniciList.Count(); ++i)
        if (model.NajomniciList.Items(i)->meno == QStringLiteral("Ján"))
            added = model.NajomniciList.Items(i);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->prihlasenyOd, day(2016, 5, 1));
    EXPECT_EQ(added->datumNar, day(1985, 3, 12));
}

// A room's area typed key by key on page 3 and "Pridať" clicked with the
// mouse: a text that is no area is refused, naming the field, and no room is
// added; never 0 in its place. A heated room's correction in its mask and
// its serial as typed.
TEST_P(OwnerDatesTyped, ARoomAreaThatIsNoAreaAddsNoRoom)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->SetFrame(3);
    TFrNewNaj3& p3 = *w->page3();
    p3.CheckBox1->setChecked(true);
    for (const char* typed : {"12,5x", "-3", "1.250", "", "78,6 m"}) {
        mesgo::ScriptedDialogs dialogs;
        fixtures::clickEmptyAndType(p3.IdIzba->lineEdit(), QStringLiteral("Izba"));
        fixtures::clickEmptyAndType(p3.PlochaEdit, QString::fromUtf8(typed));
        fixtures::clickCommand(p3.ButtAdd);
        ASSERT_FALSE(dialogs.shown().empty()) << typed;
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("„Plocha miestnosti“"))) << typed;
        EXPECT_EQ(p3.PlochaEdit->text(), QString::fromUtf8(typed)) << "kept as typed, to be corrected";
        EXPECT_TRUE(w->workingSet().vykur.empty()) << typed;
        EXPECT_EQ(p3.IdIzba->currentText(), QStringLiteral("Izba")) << "kept to be corrected";
    }
    mesgo::ScriptedDialogs none;
    fixtures::clickEmptyAndType(p3.PlochaEdit, QStringLiteral("12,75 m2"));
    fixtures::clickAndTypeOver(p3.Korekcia, QStringLiteral("0550"));
    fixtures::clickEmptyAndType(p3.VyrobneCislo, QStringLiteral("4294967295"));
    fixtures::clickCommand(p3.ButtAdd);
    EXPECT_TRUE(none.shown().empty());
    ASSERT_EQ(w->workingSet().vykur.size(), 1u);
    EXPECT_FLOAT_EQ(w->workingSet().vykur[0].plocha, 12.75f);
    EXPECT_FLOAT_EQ(w->workingSet().vykur[0].korekcia, 5.5f);
    EXPECT_EQ(uint32_t(w->workingSet().vykur[0].vyrobneCislo), 4294967295u);
}

// A heated room's correction typed in part into its mask "99,99 %" ("5"
// for 05,00) and "Pridať" clicked with the mouse: told as the field is left,
// naming it, and no room is added; it once went in with 5 %.
TEST_P(OwnerDatesTyped, ACorrectionTypedInPartAddsNoRoom)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->SetFrame(3);
    TFrNewNaj3& p3 = *w->page3();
    p3.CheckBox1->setChecked(true);
    for (const char* typed : {"5", "055"}) {
        SCOPED_TRACE(typed);
        mesgo::ScriptedDialogs dialogs;
        fixtures::clickEmptyAndType(p3.IdIzba->lineEdit(), QStringLiteral("Izba"));
        fixtures::clickEmptyAndType(p3.PlochaEdit, QStringLiteral("12,5"));
        fixtures::clickAndTypeOver(p3.Korekcia, QString::fromUtf8(typed));
        fixtures::clickCommand(p3.ButtAdd);
        // Told as the field is left for "Pridať" (and, the second time, as
        // the refused text was left for the next room's name).
        ASSERT_FALSE(dialogs.shown().empty());
        for (const mesgo::ShownDialog& d : dialogs.shown())
            EXPECT_TRUE(d.text.contains(QStringLiteral("„Korekcia na kúrenie [%]“"))) << d.text.toStdString();
        EXPECT_TRUE(w->workingSet().vykur.empty());
        EXPECT_EQ(p3.IdIzba->currentText(), QStringLiteral("Izba")) << "kept to be corrected";
    }
    mesgo::ScriptedDialogs none;
    fixtures::clickAndTypeOver(p3.Korekcia, QStringLiteral("0500"));
    fixtures::clickCommand(p3.ButtAdd);
    EXPECT_TRUE(none.shown().empty());
    ASSERT_EQ(w->workingSet().vykur.size(), 1u);
    EXPECT_FLOAT_EQ(w->workingSet().vykur[0].korekcia, 5.0f);
}

// A room typed on page 3 and not added, then a room line clicked with the
// mouse: asked before the line's room is shown over it. "Zrušiť" keeps what
// was typed; Enter's answer adds it, as "Pridať" does, and shows the room
// clicked.
TEST_P(OwnerDatesTyped, ARoomTypedThenAnotherClickedIsAskedAndEnterAddsIt)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->SetFrame(3);
    TFrNewNaj3& p3 = *w->page3();
    mesgo::ScriptedDialogs dialogs;
    fixtures::clickEmptyAndType(p3.IdIzba->lineEdit(), QStringLiteral("Izba"));
    fixtures::clickEmptyAndType(p3.PlochaEdit, QStringLiteral("12"));
    fixtures::clickCommand(p3.ButtAdd);
    ASSERT_EQ(w->workingSet().nevykur.size(), 1u);
    const auto clickFirstRoom = [&p3] {
        QTest::mouseClick(p3.RoomList->viewport(), Qt::LeftButton, {},
                          p3.RoomList->visualItemRect(p3.nevykurGroup->child(0)).center());
    };

    fixtures::clickEmptyAndType(p3.IdIzba->lineEdit(), QStringLiteral("Komora"));
    fixtures::clickEmptyAndType(p3.PlochaEdit, QStringLiteral("3,5"));
    dialogs.answer(mesgo::kCancel);
    clickFirstRoom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() == 1; }, 2000));
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    QTest::qWait(0);
    EXPECT_EQ(p3.IdIzba->currentText(), QStringLiteral("Komora"));
    EXPECT_EQ(p3.PlochaEdit->text(), QStringLiteral("3,5"));
    EXPECT_FALSE(p3.nevykurGroup->child(0)->isSelected());

    dialogs.answerBy([](const mesgo::ShownDialog& d) {
        return d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    });
    clickFirstRoom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p3.IdIzba->currentText() == QStringLiteral("Izba"); }, 2000));
    EXPECT_EQ(dialogs.shown().size(), 2u);
    ASSERT_EQ(w->workingSet().nevykur.size(), 2u);
    EXPECT_EQ(w->workingSet().nevykur[1].nazov, QStringLiteral("Komora"));
    EXPECT_FLOAT_EQ(w->workingSet().nevykur[1].plocha, 3.5f);
    EXPECT_TRUE(p3.nevykurGroup->child(0)->isSelected());
}

// A room typed on page 3 and not added, then the owner added by "Pridať"
// clicked with the mouse or by Enter in "Meno": asked as the owner editor's
// "Použiť" asks. "Zrušiť" adds nobody and keeps what was typed; Enter's
// answer adds the room to the new owner, or adds nobody and shows page 3
// when its area is refused; "Nie" adds the owner without the room typed.
TEST_P(OwnerDatesTyped, AddingOverARoomTypedAndNotAddedAsksAndEnterAddsItToTheOwner)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const QString question = QStringLiteral("Spoluvlastník alebo miestnosť zadané na ich stránke ešte neboli pridané "
                                            "(Pridať). Pridať ich k novému vlastníkovi?");
    mesgo::ScriptedDialogs dialogs;
    auto* add = child<QPushButton>(*w, "ButtonOK");
    TFrNewNaj1& p1 = *w->page1();
    TFrNewNaj3& p3 = *w->page3();
    typeOwner(QStringLiteral("Ján"), QStringLiteral("Kováč"));
    w->SetFrame(3);
    fixtures::clickEmptyAndType(p3.IdIzba->lineEdit(), QStringLiteral("Pivnica"));
    fixtures::clickEmptyAndType(p3.PlochaEdit, QStringLiteral("3,5x"));
    w->SetFrame(1);

    dialogs.answer(mesgo::kCancel);
    fixtures::clickCommand(add);
    ASSERT_EQ(dialogs.shown().size(), 1u) << "Pridať asked nothing";
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Evidenčná karta nájomníka"));
    EXPECT_EQ(dialogs.shown()[0].text, question);
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    EXPECT_EQ(model.NajomniciList.Count(), 1);
    EXPECT_EQ(w->frame(), 1);
    EXPECT_EQ(p3.IdIzba->currentText(), QStringLiteral("Pivnica"));
    EXPECT_EQ(p3.PlochaEdit->text(), QStringLiteral("3,5x"));

    answerAsEnter(dialogs);
    fixtures::clickCommand(add);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[1].text, question);
    EXPECT_TRUE(dialogs.shown()[2].text.contains(QStringLiteral("„Plocha miestnosti“")))
        << dialogs.shown()[2].text.toStdString();
    EXPECT_EQ(w->frame(), 3) << "the refused area is shown on its page";
    EXPECT_EQ(model.NajomniciList.Count(), 1);
    EXPECT_TRUE(w->workingSet().nevykur.empty());

    // Enter in "Meno" adds the owner as "Pridať" does: Enter's answer adds
    // the room typed to him.
    fixtures::clickEmptyAndType(p3.PlochaEdit, QStringLiteral("3,5"));
    w->SetFrame(1);
    fixtures::clickAndTypeOver(p1.EditMeno, QStringLiteral("Ján"));
    QTest::keyClick(p1.EditMeno, Qt::Key_Return);
    ASSERT_EQ(dialogs.shown().size(), 4u);
    EXPECT_EQ(dialogs.shown()[3].text, question);
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    const Najomnik* jan = ownerNamed(QStringLiteral("Ján"));
    ASSERT_NE(jan, nullptr);
    ASSERT_EQ(jan->pocetNevykur, 1);
    ASSERT_EQ(jan->nevykur.size(), 1u);
    EXPECT_EQ(jan->nevykur[0].nazov, QStringLiteral("Pivnica"));
    EXPECT_FLOAT_EQ(jan->nevykur[0].plocha, 3.5f);
    EXPECT_EQ(jan->pocetVykur, 0);
    EXPECT_TRUE(w->workingSet().nevykur.empty());
    EXPECT_EQ(w->frame(), 1);

    // "Nie": the next owner is added without the room typed, which goes.
    typeOwner(QStringLiteral("Peter"), QStringLiteral("Malý"));
    w->SetFrame(3);
    fixtures::clickEmptyAndType(p3.IdIzba->lineEdit(), QStringLiteral("Komora"));
    fixtures::clickEmptyAndType(p3.PlochaEdit, QStringLiteral("2"));
    w->SetFrame(1);
    dialogs.answer(mesgo::kNo);
    fixtures::clickCommand(add);
    ASSERT_EQ(dialogs.shown().size(), 5u);
    ASSERT_EQ(model.NajomniciList.Count(), 3);
    const Najomnik* peter = ownerNamed(QStringLiteral("Peter"));
    ASSERT_NE(peter, nullptr);
    EXPECT_EQ(peter->pocetNevykur, 0);
    EXPECT_TRUE(peter->nevykur.empty());
    EXPECT_TRUE(p3.IdIzba->currentText().isEmpty());
    EXPECT_TRUE(p3.PlochaEdit->text().isEmpty());
}

// A co-owner typed on page 2 and not added, then the wizard closed by Esc
// or "Zatvoriť" clicked with the mouse: asked first. "Zrušiť" keeps the
// window open with what was typed; Enter's answer adds him to the co-owners
// kept for the next opening, and the owner added then has him; "Nie" drops
// what was typed.
TEST_P(OwnerDatesTyped, ClosingOverACoOwnerTypedAndNotAddedAsksAndEnterKeepsHim)
{
    const QString question = QStringLiteral("Spoluvlastník alebo miestnosť zadané na ich stránke ešte neboli pridané "
                                            "(Pridať). Pridať ich pred zatvorením okna?");
    ASSERT_TRUE(showActive());
    mesgo::ScriptedDialogs dialogs;
    auto* close = child<QPushButton>(*w, "ButtonStorno");
    TFrNewNaj2& p2 = *w->page2();
    w->SetFrame(2);
    fixtures::clickEmptyAndType(p2.Meno, QStringLiteral("Eva"));
    fixtures::clickEmptyAndType(p2.Priezvisko, QStringLiteral("Kováčová"));
    fixtures::clickEmptyAndType(p2.Vztah->lineEdit(), QStringLiteral("manželka"));
    fixtures::clickEmptyAndType(p2.Datum->picker(), QStringLiteral("5.3.1990"));

    dialogs.answer(mesgo::kCancel);
    QTest::keyClick(p2.Priezvisko, Qt::Key_Escape);
    ASSERT_EQ(dialogs.shown().size(), 1u) << "closing asked nothing";
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].text, question);
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(p2.Meno->text(), QStringLiteral("Eva"));
    EXPECT_TRUE(w->workingSet().spoluB.empty());

    answerAsEnter(dialogs);
    fixtures::clickCommand(close);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(p2.Meno->text().isEmpty());

    // "Nie" drops what was typed; the co-owner added stays.
    ASSERT_TRUE(showActive());
    w->SetFrame(2);
    EXPECT_EQ(p2.NameList->topLevelItemCount(), 1);
    fixtures::clickEmptyAndType(p2.Meno, QStringLiteral("Igor"));
    dialogs.answer(mesgo::kNo);
    fixtures::clickCommand(close);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(p2.Meno->text().isEmpty());

    // Shown again and the owner added: the co-owner kept is his.
    ASSERT_TRUE(showActive());
    typeOwner(QStringLiteral("Ján"), QStringLiteral("Kováč"));
    fixtures::clickCommand(child<QPushButton>(*w, "ButtonOK"));
    EXPECT_EQ(dialogs.shown().size(), 3u) << "nothing typed, nothing asked";
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    const Najomnik* jan = ownerNamed(QStringLiteral("Ján"));
    ASSERT_NE(jan, nullptr);
    ASSERT_EQ(jan->pocetSpoluB, 1);
    ASSERT_EQ(jan->spoluB.size(), 1u);
    EXPECT_EQ(jan->spoluB[0].meno, QStringLiteral("Eva"));
    EXPECT_EQ(jan->spoluB[0].priezvisko, QStringLiteral("Kováčová"));
    EXPECT_EQ(jan->spoluB[0].vztah, QStringLiteral("manželka"));
    EXPECT_EQ(jan->spoluB[0].datumNar, day(1990, 3, 5));
}

// The owner typed key by key (his date of birth and total area too) with a
// co-owner typed on page 2, none of them added, then the window closed by
// Esc: one question for both. "Zrušiť" keeps the window with all that was
// typed; closed again by a click on "Zatvoriť", Enter's answer adds the
// owner with the co-owner, as "Pridať" would, and the next opening (which
// sets the date of birth to none) shows a fresh page and asks nothing.
TEST_P(OwnerDatesTyped, ClosingOverAnOwnerTypedAndNotAddedAsksOnceAndEnterAddsHim)
{
    ASSERT_TRUE(showActive());
    mesgo::ScriptedDialogs dialogs;
    TFrNewNaj1& p1 = *w->page1();
    typeOwner(QStringLiteral("Ján"), QStringLiteral("Kováč"));
    fixtures::clickEmptyAndType(p1.DatumNar->picker(), QStringLiteral("5.3.1980"));
    w->SetFrame(4);
    fixtures::clickEmptyAndType(w->page4()->EditCP, QStringLiteral("66"));
    TFrNewNaj2& p2 = *w->page2();
    w->SetFrame(2);
    fixtures::clickEmptyAndType(p2.Meno, QStringLiteral("Eva"));
    fixtures::clickEmptyAndType(p2.Priezvisko, QStringLiteral("Kováčová"));

    dialogs.answer(mesgo::kCancel);
    QTest::keyClick(p2.Priezvisko, Qt::Key_Escape);
    ASSERT_EQ(dialogs.shown().size(), 1u) << "closing asked nothing";
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Evidenčná karta nájomníka"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Vlastník zadaný v okne ešte nebol pridaný (Pridať), ani spoluvlastník alebo miestnosť "
                             "zadané na ich stránke. Pridať ho s nimi pred zatvorením okna?"));
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(model.NajomniciList.Count(), 1);
    EXPECT_EQ(p1.EditMeno->text(), QStringLiteral("Ján"));
    EXPECT_EQ(p1.DatumNar->value(), day(1980, 3, 5));
    EXPECT_EQ(p2.Meno->text(), QStringLiteral("Eva"));

    answerAsEnter(dialogs);
    fixtures::clickCommand(child<QPushButton>(*w, "ButtonStorno"));
    ASSERT_EQ(dialogs.shown().size(), 2u) << "one question, not two in a row";
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    const Najomnik* jan = ownerNamed(QStringLiteral("Ján"));
    ASSERT_NE(jan, nullptr);
    EXPECT_EQ(jan->priezvisko, QStringLiteral("Kováč"));
    EXPECT_EQ(jan->datumNar, day(1980, 3, 5));
    EXPECT_EQ(jan->cisloBytu, 14);
    EXPECT_EQ(jan->podlazie, 3);
    EXPECT_EQ(jan->vchod, 2);
    EXPECT_EQ(jan->osoby[11], 2);
    EXPECT_FLOAT_EQ(jan->plochaCP, 66.0f);
    ASSERT_EQ(jan->spoluB.size(), 1u);
    EXPECT_EQ(jan->spoluB[0].meno, QStringLiteral("Eva"));
    EXPECT_EQ(jan->spoluB[0].priezvisko, QStringLiteral("Kováčová"));
    EXPECT_EQ(model.PlatbyList.Count(), 2);

    reopenFreshAndClose(dialogs, 2u);
    EXPECT_EQ(model.NajomniciList.Count(), 2);
}

// An owner typed without his surname or flat, then closed: Enter's answer
// adds nobody and keeps the window open on page 1 with the missing fields
// red and what was typed (his date of birth too); "Nie" closes and drops
// him, so the next opening's fresh date of birth loses nothing that was
// not declined.
TEST_P(OwnerDatesTyped, ClosingOverAnOwnerMissingARequiredFieldKeepsTheWindowShowingIt)
{
    ASSERT_TRUE(showActive());
    mesgo::ScriptedDialogs dialogs;
    TFrNewNaj1& p1 = *w->page1();
    fixtures::clickEmptyAndType(p1.EditMeno, QStringLiteral("Ján"));
    fixtures::clickEmptyAndType(p1.DatumNar->picker(), QStringLiteral("5.3.1980"));
    w->SetFrame(5);

    answerAsEnter(dialogs);
    QTest::keyClick(w->page5()->ETelDomov, Qt::Key_Escape);
    ASSERT_EQ(dialogs.shown().size(), 1u) << "closing asked nothing";
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Vlastník zadaný v okne ešte nebol pridaný (Pridať). Pridať ho pred zatvorením okna?"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->frame(), 1);
    EXPECT_TRUE(fieldmark::isRed(p1.EditPriezvisko));
    EXPECT_TRUE(fieldmark::isRed(p1.EditBytu));
    EXPECT_EQ(model.NajomniciList.Count(), 1);
    EXPECT_EQ(p1.EditMeno->text(), QStringLiteral("Ján"));
    EXPECT_EQ(p1.DatumNar->value(), day(1980, 3, 5));

    dialogs.answer(mesgo::kNo);
    fixtures::clickCommand(child<QPushButton>(*w, "ButtonStorno"));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(model.NajomniciList.Count(), 1);

    reopenFreshAndClose(dialogs, 2u);
}

// A flat or entrance number typed that is no such number, then the window
// closed (Esc, the close box, "Zatvoriť") and its question answered by
// Enter ("Áno" adds the owner): refused on page 1, naming the field, the
// window stays with the text and no owner is added. The owner was once
// added with the flat 0, the field rewritten to "0".
TEST_P(OwnerDatesTyped, ClosingOverAFlatNumberThatIsNoNumberAddsNoOwner)
{
    const struct {
        const char* field;
        const char* name;
        const char* typed;
    } cases[] = {{"EditBytu", "Číslo bytu", "1.250"},
                 {"EditBytu", "Číslo bytu", "6,5"},
                 {"EditVchod", "Číslo vchodu", "2,5x"}};
    enum class Way { Esc, CloseBox, Zatvorit };
    for (const auto& c : cases)
        for (const Way way : {Way::Esc, Way::CloseBox, Way::Zatvorit}) {
            SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(int(way)));
            ASSERT_TRUE(showActive());
            mesgo::ScriptedDialogs dialogs;
            answerAsEnter(dialogs);
            typeOwner(QStringLiteral("Ján"), QStringLiteral("Kováč"));
            auto* field = child<QLineEdit>(*w, c.field);
            fixtures::clickAndTypeOver(field, QString::fromUtf8(c.typed));
            w->SetFrame(5);
            if (way == Way::Esc)
                QTest::keyClick(w->page5()->ETelDomov, Qt::Key_Escape);
            else if (way == Way::CloseBox)
                w->close();
            else
                fixtures::clickCommand(child<QPushButton>(*w, "ButtonStorno"));
            ASSERT_GE(dialogs.shown().size(), 2u);
            EXPECT_EQ(dialogs.shown()[0].text,
                      QStringLiteral("Vlastník zadaný v okne ešte nebol pridaný (Pridať). Pridať ho pred zatvorením "
                                     "okna?"));
            EXPECT_TRUE(dialogs.shown()[1].text.contains(QStringLiteral("„%1“").arg(QString::fromUtf8(c.name))))
                << dialogs.shown()[1].text.toStdString();
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->frame(), 1);
            EXPECT_EQ(field->text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(model.NajomniciList.Count(), 1);
            EXPECT_EQ(ownerNamed(QStringLiteral("Ján")), nullptr);
            // "Nie" drops it, and the window closes.
            dialogs.answer(mesgo::kNo);
            fixtures::clickCommand(child<QPushButton>(*w, "ButtonStorno"));
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(model.NajomniciList.Count(), 1);
        }
}

YPX_IN_BOTH_LOCALES(OwnerDatesTyped);
