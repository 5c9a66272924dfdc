// The change of owner: a flat handed over on a chosen day, with and without a
// prescription in force, and two current owners whose lines read the same.
#include "ownerwindowtest.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/clock.h"
#include "mesgo/questioncancel.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "ypx/owners/adddeluser.h"
#include "ypx/owners/frnewnaj2.h"
#include "ypx/owners/optionaldate.h"
#include "mesgo/datefield.h"
#include "mesgo/numberfield.h"
#include "testsupport/widgets/typetext.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/roads.h"
#include <QTest>

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <QMenu>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

using fixtures::day;

namespace {

class ChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ypxclock::setFixed(QDateTime(QDate(2016, 6, 20), QTime(10, 0)));
        model.ypx.kod = 3;
        model.ypx.rok = 2016;
        Najomnik& o = fixtures::addFlatOwner(model, 50201, 1, 5, 2, 1, QStringLiteral("Ján"),
                                             QStringLiteral("Kováč"), day(2005, 3, 1));
        o.osoby.fill(2);
        o.podielVP = 25.0f;
        o.plochaCP = 60.0f;
        o.adresaId = 4;
        o.reserved1 = 7;
        o.vlastnictvo = 1;
        o.telMobil = QStringLiteral("0905");
        o.setVykur({Miestnost{QStringLiteral("Izba"), 12.0f, 3.0f, 99}});
        o.setSpoluB({SpoluB{QStringLiteral("Eva"), QStringLiteral("Kováčová"), -1.0, QStringLiteral("manželka")}});
    }
    void TearDown() override { ypxclock::reset(); }

    void open()
    {
        main = std::make_unique<fixtures::FakeMainForm>(model);
        main->selectOwner(0);
        window = std::make_unique<TAddDelUser>(*main);
        window->show();
    }

    void typeNewOwner()
    {
        child<QLineEdit>(*window, "EditMeno")->setText(QStringLiteral("Mária"));
        child<QLineEdit>(*window, "EditPriezvisko")->setText(QStringLiteral("Nová"));
        child<QLineEdit>(*window, "EditPocetOsob")->setText(QStringLiteral("3"));
        fixtures::typeOver(child<mesgo::TDateField>(*window, "DateChange"), QStringLiteral("31.5.2016"));
    }

    void addPrescription(double from, double amount)
    {
        auto p = std::make_unique<Predpis>();
        p->id = 50201;
        p->idPor = 1;
        p->datum = from;
        p->skupiny.push_back(fixtures::group(QStringLiteral("Zálohy"),
                                             {fixtures::item(QStringLiteral("Správa"), 0, 0, 1, amount),
                                              fixtures::item(QStringLiteral("Studená voda"), 3, 0, 1, 15.0)}));
        p->skupinyPocet = 1;
        p->poznamky << QStringLiteral("Poznámka");
        p->poznamkyPocet = 1;
        model.PredpisyList.Add(std::move(p));
    }

    YpxModel model;
    std::unique_ptr<fixtures::FakeMainForm> main;
    std::unique_ptr<TAddDelUser> window;
};

TEST_F(ChangeTest, HandsTheFlatOverOnTheChosenDay)
{
    open();
    EXPECT_EQ(child<mesgo::TNumberField>(*window, "NumBytu")->text(), QStringLiteral("5"));
    EXPECT_EQ(child<mesgo::TDateField>(*window, "DateChange")->text(), QStringLiteral("31.5.2016"))
        << "the end of last month";
    auto* lines = child<QComboBox>(*window, "OrigNaj");
    ASSERT_EQ(lines->count(), 1);
    EXPECT_EQ(lines->itemText(0), QStringLiteral("03050201001 - Ján Kováč"));
    EXPECT_EQ(child<QLineEdit>(*window, "LIDcislo")->text(), QStringLiteral("03-050201-002"));
    typeNewOwner();
    TFrNewNaj2& coOwners = *window->coOwners();
    coOwners.Meno->setText(QStringLiteral("Igor"));
    coOwners.Button1->click();
    child<QPushButton>(*window, "ButtonOK")->click();

    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    const Najomnik& old = *model.NajomniciList.Items(0);
    const Najomnik& n = *model.NajomniciList.Items(1);
    EXPECT_EQ(old.odhlasenyK, day(2016, 5, 31));
    EXPECT_EQ(n.prihlasenyOd, day(2016, 6, 1));
    EXPECT_EQ(n.odhlasenyK, -1.0);
    EXPECT_EQ(n.id, 50201u);
    EXPECT_EQ(n.idPor, 2u);
    EXPECT_EQ(n.pozicia, 1);
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(old.osoby[std::size_t(m)], m < 5 ? 2 : 0) << m;
        EXPECT_EQ(n.osoby[std::size_t(m)], m < 5 ? 0 : 3) << m;
    }
    EXPECT_EQ(n.cisloBytu, 5);
    EXPECT_EQ(n.vchod, 1);
    EXPECT_EQ(n.vlastnictvo, 1);
    EXPECT_FLOAT_EQ(n.podielVP, 25.0f);
    EXPECT_FLOAT_EQ(n.plochaCP, 60.0f);
    EXPECT_EQ(n.adresaId, 4);
    EXPECT_EQ(n.reserved1, 7);
    ASSERT_EQ(n.pocetVykur, 1);
    EXPECT_EQ(n.vykur[0].vyrobneCislo, 99);
    ASSERT_EQ(n.pocetSpoluB, 1);
    EXPECT_EQ(n.spoluB[0].meno, QStringLiteral("Igor"));
    EXPECT_TRUE(n.telMobil.isEmpty()) << "contacts are the new owner's own";
    EXPECT_EQ(model.PlatbyList.Count(), 2);
    EXPECT_EQ(model.PlatbyList.Items(1)->id, 50201u);
    ASSERT_EQ(model.KurenieList.Count(), 2);
    EXPECT_EQ(model.KurenieList.Items(1)->id, 50201u);
    EXPECT_EQ(model.KurenieList.Items(1)->idPor, 2u) << "his heat items are found by both key parts";
    EXPECT_EQ(model.VodaList.Count(), 0);
    EXPECT_EQ(main->ownerList()->count(), 2);
    EXPECT_TRUE(window->zmenaSpoluB().spoluB.empty());
    EXPECT_TRUE(child<QLineEdit>(*window, "EditMeno")->text().isEmpty());
}

TEST_F(ChangeTest, CopiesThePrescriptionInForceWithConsumptionAtZero)
{
    addPrescription(day(2016, 1, 1), 50.0);
    addPrescription(day(2016, 3, 1), 60.0);
    open();
    typeNewOwner();
    child<QCheckBox>(*window, "CopyPredpis")->setChecked(true);
    child<QPushButton>(*window, "ButtonOK")->click();
    ASSERT_EQ(model.PredpisyList.Count(), 3);
    const Predpis& copy = *model.PredpisyList.Items(2);
    EXPECT_EQ(copy.id, 50201u);
    EXPECT_EQ(copy.idPor, 2u);
    EXPECT_EQ(copy.cislo, 1);
    EXPECT_EQ(copy.datum, day(2016, 6, 1));
    ASSERT_EQ(copy.skupiny.size(), 1u);
    ASSERT_EQ(copy.skupiny[0].polozky.size(), 2u);
    EXPECT_DOUBLE_EQ(copy.skupiny[0].polozky[0].suma, 60.0);
    EXPECT_DOUBLE_EQ(copy.skupiny[0].polozky[1].suma, 0.0) << "cold water starts at nothing";
    EXPECT_EQ(copy.poznamky, QStringList{QStringLiteral("Poznámka")});
    // The new owner's account is prescribed from June on.
    const Platba& account = *model.PlatbyList.Items(1);
    EXPECT_DOUBLE_EQ(account.mesiace[4].predpis, 0.0);
    EXPECT_DOUBLE_EQ(account.mesiace[5].predpis, 60.0);
    EXPECT_DOUBLE_EQ(account.mesiace[11].predpis, 60.0);
}

// Prescriptions are stored in the order they were made: one dated before a
// later-dated one but made after it is still the one in force.
TEST_F(ChangeTest, ThePrescriptionInForceIsFoundPastALaterDatedOne)
{
    addPrescription(day(2016, 1, 1), 50.0);
    addPrescription(day(2016, 9, 1), 80.0);
    addPrescription(day(2016, 3, 1), 60.0);
    open();
    typeNewOwner();
    child<QCheckBox>(*window, "CopyPredpis")->setChecked(true);
    child<QPushButton>(*window, "ButtonOK")->click();
    ASSERT_EQ(model.PredpisyList.Count(), 4);
    const Predpis& copy = *model.PredpisyList.Items(3);
    EXPECT_EQ(copy.datum, day(2016, 6, 1));
    ASSERT_EQ(copy.skupiny.size(), 1u);
    EXPECT_DOUBLE_EQ(copy.skupiny[0].polozky[0].suma, 60.0);
}

TEST_F(ChangeTest, TheCoOwnersBirthDateIsCaptionedShort)
{
    open();
    auto* caption = window->coOwners()->findChild<QLabel*>(QStringLiteral("LDatum"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Dátum nar.:"));
}

// "Odstrániť dátum" of a date's menu shows the main window's picture of a
// removal beside it.
TEST_F(ChangeTest, RemovingTheDateIsOfferedWithItsPicture)
{
    open();
    auto* field = child<mesgo::TDateField>(*window, "DatumNar");
    QIcon shown;
    bool seen = false;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (auto* remove = menu->findChild<QAction*>(QStringLiteral("Odstrnidtum1"))) {
            shown = remove->icon();
            seen = true;
        }
        menu->close();
        look.stop();
    });
    look.start();
    Q_EMIT field->customContextMenuRequested(QPoint(2, 2));
    ASSERT_TRUE(seen);
    EXPECT_FALSE(shown.isNull());
}

// A flat number repeats in every entrance: the owner chosen in the main
// window is the one offered, not the first owner of that number.
TEST_F(ChangeTest, TheOwnerChosenInTheMainWindowIsOfferedNotTheFirstOfHisFlatNumber)
{
    Najomnik& other = fixtures::addFlatOwner(model, 50203, 1, 5, 2, 3, QStringLiteral("Peter"),
                                             QStringLiteral("Malý"), day(2010, 3, 1));
    other.odhlasenyK = -1.0;
    main = std::make_unique<fixtures::FakeMainForm>(model);
    main->selectOwner(1);
    window = std::make_unique<TAddDelUser>(*main);
    window->show();
    auto* lines = child<QComboBox>(*window, "OrigNaj");
    ASSERT_EQ(lines->count(), 2);
    EXPECT_EQ(lines->currentIndex(), 1);
    EXPECT_EQ(window->origNajIndex(), 1);
    EXPECT_TRUE(lines->currentText().endsWith(QStringLiteral("Peter Malý"))) << lines->currentText().toStdString();
}

TEST_F(ChangeTest, NoPrescriptionInForceCopiesNothing)
{
    addPrescription(day(2016, 7, 1), 50.0);
    open();
    typeNewOwner();
    child<QCheckBox>(*window, "CopyPredpis")->setChecked(true);
    child<QPushButton>(*window, "ButtonOK")->click();
    EXPECT_EQ(model.NajomniciList.Count(), 2);
    EXPECT_EQ(model.PredpisyList.Count(), 1);
    EXPECT_DOUBLE_EQ(model.PlatbyList.Items(1)->mesiace[11].predpis, 0.0);
}

TEST_F(ChangeTest, TheChosenOfTwoIdenticalLinesMovesOut)
{
    Najomnik& twin = fixtures::addFlatOwner(model, 50201, 2, 5, 2, 1, QStringLiteral("Ján"),
                                            QStringLiteral("Kováč"), day(2005, 3, 1));
    twin.odhlasenyK = day(2016, 6, 20);
    open();
    auto* lines = child<QComboBox>(*window, "OrigNaj");
    ASSERT_EQ(lines->count(), 2) << "an owner moving out today still lives there";
    EXPECT_EQ(lines->itemText(0), lines->itemText(1));
    lines->setCurrentIndex(1);
    EXPECT_EQ(window->origNajIndex(), 1);
    typeNewOwner();
    child<QPushButton>(*window, "ButtonOK")->click();
    EXPECT_EQ(model.NajomniciList.Items(0)->odhlasenyK, -1.0) << "the first line's owner stays";
    EXPECT_EQ(model.NajomniciList.Items(1)->odhlasenyK, day(2016, 5, 31));
    EXPECT_EQ(model.NajomniciList.Items(2)->idPor, 3u);
}

TEST_F(ChangeTest, FormerOwnersAreNotOfferedAndMissingDataAreRefused)
{
    Najomnik& former = fixtures::addFlatOwner(model, 50201, 2, 5, 2, 1, QStringLiteral("Oto"),
                                              QStringLiteral("Starý"), day(2000, 1, 1));
    former.odhlasenyK = day(2005, 2, 28);
    mesgo::ScriptedDialogs dialogs;
    open();
    ASSERT_EQ(child<QComboBox>(*window, "OrigNaj")->count(), 1);
    child<QLineEdit>(*window, "EditMeno")->setText(QStringLiteral("Mária"));
    child<QPushButton>(*window, "ButtonOK")->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(model.NajomniciList.Count(), 2);
    EXPECT_TRUE(window->isVisible());
    fixtures::typeOver(child<mesgo::TNumberField>(*window, "NumBytu"), QStringLiteral("6"), Qt::Key_Tab);
    EXPECT_EQ(child<QComboBox>(*window, "OrigNaj")->count(), 0);
    EXPECT_EQ(window->origNajIndex(), -1);
}

// The day of the change typed key by key on a Slovak desktop and on one in
// the C locale.
class ChangeDateTyped : public ChangeTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        fixtures::setDesktopLocale(GetParam());
        ChangeTest::SetUp();
    }
    void TearDown() override
    {
        ChangeTest::TearDown();
        fixtures::setDesktopLocale("sk");
    }

    bool showActive()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    // The new owner typed key by key, each field reached by a click.
    void typeNewOwnerByKeys()
    {
        fixtures::clickEmptyAndType(child<QLineEdit>(*window, "EditMeno"), QStringLiteral("Mária"));
        fixtures::clickEmptyAndType(child<QLineEdit>(*window, "EditPriezvisko"), QStringLiteral("Nová"));
        fixtures::clickEmptyAndType(child<QLineEdit>(*window, "EditPocetOsob"), QStringLiteral("3"));
    }
    // A co-owner typed key by key on his page, reached by a click on its tab.
    void typeCoOwner(const QString& meno, const QString& priezvisko, const QString& born)
    {
        QTabBar* tabs = window->findChild<QTabWidget*>()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        TFrNewNaj2& coOwners = *window->coOwners();
        ASSERT_TRUE(coOwners.isVisible());
        fixtures::clickEmptyAndType(coOwners.Meno, meno);
        fixtures::clickEmptyAndType(coOwners.Priezvisko, priezvisko);
        fixtures::clickEmptyAndType(coOwners.Datum->picker(), born);
    }
};

TEST_P(ChangeDateTyped, ADayThatIsNoDateHandsNothingOver)
{
    open();
    typeNewOwner();
    auto* date = child<mesgo::TDateField>(*window, "DateChange");
    for (const char* typed : {"31.2.2026", "abc", "-5", "2,50", "99999999999"}) {
        mesgo::ScriptedDialogs dialogs;
        fixtures::typeOver(date, QString::fromUtf8(typed), Qt::Key_Tab);
        child<QPushButton>(*window, "ButtonOK")->click();
        QApplication::processEvents();
        ASSERT_EQ(dialogs.shown().size(), 1u) << typed;
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba")) << typed;
        EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("„%1“ nie je platný dátum").arg(
            QString::fromUtf8(typed))))
            << typed;
        EXPECT_TRUE(date->refused()) << typed;
        EXPECT_EQ(model.NajomniciList.Count(), 1) << typed;
        EXPECT_TRUE(window->isVisible()) << typed;
    }
    // An emptied day is asked for.
    {
        mesgo::ScriptedDialogs dialogs;
        fixtures::typeOver(date, QString(), Qt::Key_Tab);
        child<QPushButton>(*window, "ButtonOK")->click();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("Odhlásiť ku")));
        EXPECT_EQ(model.NajomniciList.Count(), 1);
    }
    // "31.5" falls in the year of the date shown; the flat is handed over.
    fixtures::typeOver(date, QStringLiteral("31.5.2016"), Qt::Key_Tab);
    child<QPushButton>(*window, "ButtonOK")->click();
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    EXPECT_EQ(model.NajomniciList.Items(0)->odhlasenyK, day(2016, 5, 31));
}

// The flat typed key by key and "Pridať" clicked with the mouse: a text that
// is no flat number of 1 to 9999 is refused, naming the field, and nothing
// is handed over; never the number shown before in its place.
TEST_P(ChangeDateTyped, AFlatNumberThatIsNoFlatHandsNothingOver)
{
    Najomnik& next = fixtures::addFlatOwner(model, 50207, 1, 7, 2, 1, QStringLiteral("Peter"),
                                            QStringLiteral("Malý"), day(2010, 3, 1));
    next.odhlasenyK = -1.0;
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    typeNewOwner();
    auto* flat = child<mesgo::TNumberField>(*window, "NumBytu");
    auto* add = child<QPushButton>(*window, "ButtonOK");
    for (const char* typed : {"7x", "2,5", "0", "-7", "10000", "1.250", ""}) {
        mesgo::ScriptedDialogs dialogs;
        fixtures::clickEmptyAndType(flat, QString::fromUtf8(typed));
        fixtures::clickCommand(add);
        ASSERT_FALSE(dialogs.shown().empty()) << typed;
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("„Číslo bytu“"))) << typed;
        EXPECT_TRUE(flat->refused()) << typed;
        EXPECT_EQ(model.NajomniciList.Count(), 2) << typed;
        EXPECT_EQ(model.NajomniciList.Items(0)->odhlasenyK, -1.0) << typed;
        EXPECT_TRUE(window->isVisible()) << typed;
    }
    // The flat typed is the one handed over: its owner moves out.
    fixtures::clickAndTypeOver(flat, QStringLiteral("7"));
    fixtures::clickCommand(add);
    ASSERT_EQ(model.NajomniciList.Count(), 3);
    EXPECT_EQ(model.NajomniciList.Items(0)->odhlasenyK, -1.0) << "the flat shown first stays";
    EXPECT_EQ(model.NajomniciList.Items(1)->odhlasenyK, day(2016, 5, 31));
    EXPECT_EQ(model.NajomniciList.Items(2)->cisloBytu, 7);
}

// A co-owner typed on his page and not added, then "Pridať" clicked with
// the mouse: asked as the owner editor's "Použiť" asks. "Zrušiť" hands
// nothing over and keeps what was typed; Enter's answer adds him to the
// new owner with the change.
TEST_P(ChangeDateTyped, HandingOverWithACoOwnerTypedAndNotAddedAsksAndEnterStoresHim)
{
    open();
    ASSERT_TRUE(showActive());
    mesgo::ScriptedDialogs dialogs;
    auto* add = child<QPushButton>(*window, "ButtonOK");
    typeNewOwnerByKeys();
    typeCoOwner(QStringLiteral("Igor"), QStringLiteral("Nový"), QStringLiteral("7.8.2001"));

    dialogs.answer(mesgo::kCancel);
    fixtures::clickCommand(add);
    ASSERT_EQ(dialogs.shown().size(), 1u) << "Pridať asked nothing";
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Prihlásenie/Odhlásenie vlastníka bytu"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Spoluvlastník zadaný na stránke „Spoluvlastník“ ešte nebol pridaný (Pridať). Pridať "
                             "ho k novému vlastníkovi?"));
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(model.NajomniciList.Count(), 1);
    EXPECT_EQ(model.NajomniciList.Items(0)->odhlasenyK, -1.0);
    EXPECT_EQ(window->coOwners()->Meno->text(), QStringLiteral("Igor"));

    answerAsEnter(dialogs);
    fixtures::clickCommand(add);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    EXPECT_EQ(model.NajomniciList.Items(0)->odhlasenyK, day(2016, 5, 31));
    const Najomnik& n = *model.NajomniciList.Items(1);
    EXPECT_EQ(n.meno, QStringLiteral("Mária"));
    ASSERT_EQ(n.pocetSpoluB, 1);
    ASSERT_EQ(n.spoluB.size(), 1u);
    EXPECT_EQ(n.spoluB[0].meno, QStringLiteral("Igor"));
    EXPECT_EQ(n.spoluB[0].priezvisko, QStringLiteral("Nový"));
    EXPECT_EQ(n.spoluB[0].datumNar, day(2001, 8, 7));
    EXPECT_TRUE(window->zmenaSpoluB().spoluB.empty());
}

// A co-owner typed and not added, then the window closed by Esc or
// "Zatvoriť" clicked with the mouse: asked first. "Zrušiť" keeps it open
// with what was typed; Enter's answer adds him to the co-owners kept for
// the next showing, and the change made then gives him to the new owner.
TEST_P(ChangeDateTyped, ClosingOverACoOwnerTypedAndNotAddedAsksAndEnterKeepsHim)
{
    open();
    ASSERT_TRUE(showActive());
    mesgo::ScriptedDialogs dialogs;
    typeCoOwner(QStringLiteral("Igor"), QStringLiteral("Nový"), QStringLiteral("7.8.2001"));

    dialogs.answer(mesgo::kCancel);
    QTest::keyClick(window->coOwners()->Priezvisko, Qt::Key_Escape);
    ASSERT_EQ(dialogs.shown().size(), 1u) << "closing asked nothing";
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Spoluvlastník zadaný na stránke „Spoluvlastník“ ešte nebol pridaný (Pridať). Pridať "
                             "ho pred zatvorením okna?"));
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->coOwners()->Meno->text(), QStringLiteral("Igor"));

    answerAsEnter(dialogs);
    fixtures::clickCommand(child<QPushButton>(*window, "ButtonStorno"));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(model.NajomniciList.Count(), 1) << "closing hands nothing over";

    // Shown again and the flat handed over: the co-owner kept is the new
    // owner's.
    ASSERT_TRUE(showActive());
    typeNewOwnerByKeys();
    fixtures::clickCommand(child<QPushButton>(*window, "ButtonOK"));
    EXPECT_EQ(dialogs.shown().size(), 2u) << "nothing typed, nothing asked";
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    const Najomnik& n = *model.NajomniciList.Items(1);
    ASSERT_EQ(n.spoluB.size(), 1u);
    EXPECT_EQ(n.spoluB[0].meno, QStringLiteral("Igor"));
    EXPECT_EQ(n.spoluB[0].datumNar, day(2001, 8, 7));
}

// The new owner typed key by key (his date of birth too) with a co-owner
// typed on his page, the flat not handed over, then the window closed by
// Esc: one question for both. "Zrušiť" keeps the window with what was
// typed; closed again by a click on "Zatvoriť", Enter's answer hands the
// flat over as "Pridať" would, with the co-owner, and the next showing
// (which sets the date of birth to none) asks nothing.
TEST_P(ChangeDateTyped, ClosingOverANewOwnerTypedAsksOnceAndEnterHandsTheFlatOver)
{
    open();
    ASSERT_TRUE(showActive());
    mesgo::ScriptedDialogs dialogs;
    typeNewOwnerByKeys();
    auto* born = child<mesgo::TDateField>(*window, "DatumNar");
    fixtures::clickEmptyAndType(born, QStringLiteral("7.8.1975"));
    typeCoOwner(QStringLiteral("Igor"), QStringLiteral("Nový"), QStringLiteral("7.8.2001"));

    dialogs.answer(mesgo::kCancel);
    QTest::keyClick(window->coOwners()->Priezvisko, Qt::Key_Escape);
    ASSERT_EQ(dialogs.shown().size(), 1u) << "closing asked nothing";
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Prihlásenie/Odhlásenie vlastníka bytu"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Prihlasovaný vlastník zadaný v okne ešte nebol prihlásený (Pridať), ani spoluvlastník "
                             "zadaný na stránke „Spoluvlastník“. Prihlásiť ho s ním pred zatvorením okna?"));
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(model.NajomniciList.Count(), 1);
    EXPECT_EQ(model.NajomniciList.Items(0)->odhlasenyK, -1.0);
    EXPECT_EQ(child<QLineEdit>(*window, "EditMeno")->text(), QStringLiteral("Mária"));
    EXPECT_EQ(born->text(), QStringLiteral("7.8.1975"));

    answerAsEnter(dialogs);
    fixtures::clickCommand(child<QPushButton>(*window, "ButtonStorno"));
    ASSERT_EQ(dialogs.shown().size(), 2u) << "one question, not two in a row";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted) << "the change closed the window";
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    EXPECT_EQ(model.NajomniciList.Items(0)->odhlasenyK, day(2016, 5, 31));
    const Najomnik& n = *model.NajomniciList.Items(1);
    EXPECT_EQ(n.meno, QStringLiteral("Mária"));
    EXPECT_EQ(n.priezvisko, QStringLiteral("Nová"));
    EXPECT_EQ(n.datumNar, day(1975, 8, 7));
    EXPECT_EQ(n.prihlasenyOd, day(2016, 6, 1));
    EXPECT_EQ(n.osoby[5], 3);
    ASSERT_EQ(n.spoluB.size(), 1u);
    EXPECT_EQ(n.spoluB[0].meno, QStringLiteral("Igor"));
    EXPECT_EQ(n.spoluB[0].datumNar, day(2001, 8, 7));
    EXPECT_EQ(model.PlatbyList.Count(), 2);

    ASSERT_TRUE(showActive());
    EXPECT_TRUE(child<QLineEdit>(*window, "EditMeno")->text().isEmpty());
    EXPECT_TRUE(born->text().isEmpty());
    QTest::keyClick(child<QLineEdit>(*window, "EditTitul"), Qt::Key_Escape);
    EXPECT_EQ(dialogs.shown().size(), 2u) << "nothing typed, nothing asked";
    EXPECT_FALSE(window->isVisible());
}

// A new owner typed without his persons, then closed: Enter's answer hands
// nothing over and keeps the window open with the change's own message and
// what was typed (his date of birth too); "Nie" closes and empties his
// fields, so the next showing's fresh date of birth loses nothing that was
// not declined.
TEST_P(ChangeDateTyped, ClosingOverANewOwnerWithoutHisPersonsKeepsTheWindowShowingIt)
{
    open();
    ASSERT_TRUE(showActive());
    mesgo::ScriptedDialogs dialogs;
    auto* meno = child<QLineEdit>(*window, "EditMeno");
    auto* born = child<mesgo::TDateField>(*window, "DatumNar");
    fixtures::clickEmptyAndType(meno, QStringLiteral("Mária"));
    fixtures::clickEmptyAndType(born, QStringLiteral("7.8.1975"));

    answerAsEnter(dialogs);
    QTest::keyClick(meno, Qt::Key_Escape);
    ASSERT_EQ(dialogs.shown().size(), 2u) << "the question, then the missing data";
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Prihlasovaný vlastník zadaný v okne ešte nebol prihlásený (Pridať). Prihlásiť ho pred "
                             "zatvorením okna?"));
    EXPECT_EQ(dialogs.shown()[1].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(QStringLiteral("Nezadali ste všetky potrebné údaje.")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(model.NajomniciList.Count(), 1);
    EXPECT_EQ(model.NajomniciList.Items(0)->odhlasenyK, -1.0);
    EXPECT_EQ(meno->text(), QStringLiteral("Mária"));
    EXPECT_EQ(born->text(), QStringLiteral("7.8.1975"));

    dialogs.answer(mesgo::kNo);
    fixtures::clickCommand(child<QPushButton>(*window, "ButtonStorno"));
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(model.NajomniciList.Count(), 1);

    ASSERT_TRUE(showActive());
    EXPECT_TRUE(meno->text().isEmpty());
    EXPECT_TRUE(born->text().isEmpty());
    QTest::keyClick(meno, Qt::Key_Escape);
    EXPECT_EQ(dialogs.shown().size(), 3u) << "nothing typed, nothing asked";
    EXPECT_FALSE(window->isVisible());
}

// The flat number only chooses the flat whose owner is moved out (it is set
// again at every showing): a flat typed and the window closed by Esc or its
// close box asks nothing and hands nothing over.
TEST_P(ChangeDateTyped, ClosingOverATypedFlatNumberAsksNothing)
{
    for (const char* closing : {"Esc", "close box"}) {
        SCOPED_TRACE(closing);
        open();
        ASSERT_TRUE(showActive());
        mesgo::ScriptedDialogs dialogs;
        fixtures::clickAndTypeOver(child<QLineEdit>(*window, "NumBytu"), QStringLiteral("12"));
        if (std::string(closing) == "Esc")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            window->close();
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text.toStdString();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(model.NajomniciList.Count(), 1);
        EXPECT_EQ(model.NajomniciList.Items(0)->odhlasenyK, -1.0);
    }
}

YPX_IN_BOTH_LOCALES(ChangeDateTyped);

} // namespace
