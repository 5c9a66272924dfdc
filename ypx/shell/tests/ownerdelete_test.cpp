// Deleting an owner with all that belongs to him, registering the flat's
// earlier owner again, and the commands that do it from the main window.
#include "startedprogram.h"

#include "ypx/shell/ownerdelete.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "common/model/penaltyrecords.h"
#include "testsupport/fixtures/records.h"

#include <QAction>
#include <QListWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using fixtures::day;

// Two entrances whose flats are both numbered 3: in entrance 1 the
// registered owner A and the earlier owner B (moved out); in entrance 2 the
// registered owner D and its earlier owner C, who moved in after B.
struct TwoEntrances {
    YpxModel model;
    TwoEntrances()
    {
        add(1, 3, "Adamec", day(2010, 1, 1), -1.0);
        add(1, 3, "Bartoš", day(2005, 1, 1), day(2009, 12, 31));
        add(2, 3, "Cibuľa", day(2008, 1, 1), day(2012, 12, 31));
        add(2, 3, "Dvorská", day(2013, 1, 1), -1.0);
        add(1, 4, "Egri", day(2001, 1, 1), -1.0);
        model.ypx.rok = 2016;
        model.omeskList = std::make_shared<TOmeskList>();
    }
    void add(int vchod, int byt, const char* priezvisko, double from, double to)
    {
        const int i = model.NajomniciList.Count();
        Najomnik& o = fixtures::addOwner(model.NajomniciList, uint32_t(100 + i), 1);
        o.vchod = vchod;
        o.cisloBytu = byt;
        o.priezvisko = QString::fromUtf8(priezvisko);
        o.prihlasenyOd = from;
        o.odhlasenyK = to;
        o.plochaCP = 50.0f + float(i);
        o.plochaUP = 40.0f + float(i);
        o.pozicia = i;
        fixtures::addAccount(model.PlatbyList, o.id);
        model.KurenieList.Add(std::make_unique<Kurenie>());
        auto predpis = std::make_unique<Predpis>();
        predpis->id = o.id;
        predpis->idPor = o.idPor;
        model.PredpisyList.Add(std::move(predpis));
    }
    QStringList surnames() const
    {
        QStringList names;
        for (int i = 0; i < model.NajomniciList.Count(); ++i)
            names << model.NajomniciList.Items(i)->priezvisko;
        return names;
    }
    const Najomnik& owner(const char* priezvisko) const
    {
        for (int i = 0; i < model.NajomniciList.Count(); ++i)
            if (model.NajomniciList.Items(i)->priezvisko == QString::fromUtf8(priezvisko))
                return *model.NajomniciList.Items(i);
        throw std::runtime_error("no such owner");
    }
};

} // namespace

TEST(OwnerDeletion, TheEarlierOwnerOfTheSameEntranceAndFlatIsRegisteredAgain)
{
    TwoEntrances t;
    t.model.omeskList->Add(TEvPoplOmesk{100, 1});
    t.model.omeskList->Add(TEvPoplOmesk{104, 1});
    const OwnerDeletion deleted = deleteOwner(t.model, 0);
    ASSERT_TRUE(deleted.removed);
    // Bartoš of entrance 1, not Cibuľa of entrance 2 who moved in later.
    ASSERT_EQ(deleted.reRegistered, 0);
    EXPECT_EQ(t.model.NajomniciList.Items(0)->priezvisko, QStringLiteral("Bartoš"));
    EXPECT_EQ(t.owner("Bartoš").odhlasenyK, -1.0);
    EXPECT_NE(t.owner("Cibuľa").odhlasenyK, -1.0);
    EXPECT_EQ(t.surnames(), (QStringList{"Bartoš", "Cibuľa", "Dvorská", "Egri"}));
    // The lists stay parallel and the positions follow the indexes.
    EXPECT_EQ(t.model.PlatbyList.Count(), 4);
    EXPECT_EQ(t.model.KurenieList.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.model.NajomniciList.Items(i)->pozicia, i);
        EXPECT_EQ(t.model.PlatbyList.Items(i)->id, t.model.NajomniciList.Items(i)->id);
    }
    // His prescriptions and penalty cases went with him, nobody else's.
    EXPECT_EQ(t.model.PredpisyList.Count(), 4);
    for (int i = 0; i < t.model.PredpisyList.Count(); ++i)
        EXPECT_NE(t.model.PredpisyList.Items(i)->id, 100u);
    ASSERT_EQ(t.model.omeskList->Count(), 1);
    EXPECT_EQ(t.model.omeskList->Items(0).IDcislo, 104);
}

TEST(OwnerDeletion, NobodyIsRegisteredAgainWhileTheFlatHasARegisteredOwner)
{
    struct Case {
        const char* deleted;
        int reRegistered;  // index after the removal, -1 none
    };
    const Case cases[] = {
        {"Bartoš", -1},   // an earlier owner: the flat keeps Adamec
        {"Cibuľa", -1},   // the same in entrance 2
        {"Dvorská", 1},   // Cibuľa, the earlier owner of entrance 2
        {"Egri", -1},     // the only owner of entrance 1, flat 4
    };
    for (const Case& c : cases) {
        TwoEntrances t;
        int index = 0;
        while (t.model.NajomniciList.Items(index)->priezvisko != QString::fromUtf8(c.deleted))
            ++index;
        const OwnerDeletion deleted = deleteOwner(t.model, index);
        EXPECT_TRUE(deleted.removed) << c.deleted;
        if (c.reRegistered < 0) {
            EXPECT_EQ(deleted.reRegistered, -1) << c.deleted;
        } else {
            ASSERT_GE(deleted.reRegistered, 0) << c.deleted;
            EXPECT_EQ(t.model.NajomniciList.Items(deleted.reRegistered)->priezvisko, QStringLiteral("Cibuľa"));
        }
        EXPECT_EQ(t.model.NajomniciList.Count(), 4) << c.deleted;
    }
}

TEST(OwnerDeletion, AMismatchedPositionOrABadIndexDeletesNothing)
{
    TwoEntrances t;
    t.model.NajomniciList.Items(2)->pozicia = 3;
    EXPECT_FALSE(deleteOwner(t.model, 2).removed);
    EXPECT_FALSE(deleteOwner(t.model, 9).removed);
    EXPECT_FALSE(deleteOwner(t.model, -1).removed);
    EXPECT_EQ(t.model.NajomniciList.Count(), 5);
    // The guard is tested before anything of the owner is deleted.
    EXPECT_EQ(t.model.PredpisyList.Count(), 5);
}

TEST(OwnerDeletion, TheHouseAreasCountTheOwnersLeft)
{
    TwoEntrances t;
    deleteOwner(t.model, 4);  // Egri
    const float cp = t.model.ypx.plochaCP;
    EXPECT_GT(cp, 0.0f);
    deleteOwner(t.model, 0);  // Adamec (CP 50) leaves, Bartoš (CP 51) lives there again
    EXPECT_EQ(t.model.ypx.plochaCP, cp - 50.0f + 51.0f);
}

TEST(OwnerReRegistration, RefusedWhileTheOwnerIDHasARegisteredOwner)
{
    TwoEntrances t;
    // Owners of one flat share the first part of the owner ID.
    t.model.NajomniciList.Items(1)->id = t.model.NajomniciList.Items(0)->id;
    EXPECT_EQ(reRegisterOwner(t.model, 1), ReRegistration::Refused);
    EXPECT_EQ(reRegisterOwner(t.model, 0), ReRegistration::Refused);  // registered himself
    EXPECT_NE(t.model.NajomniciList.Items(1)->odhlasenyK, -1.0);
    EXPECT_EQ(reRegisterOwner(t.model, 2), ReRegistration::Done);
    EXPECT_EQ(t.model.NajomniciList.Items(2)->odhlasenyK, -1.0);
    EXPECT_EQ(reRegisterOwner(t.model, 7), ReRegistration::NoOwner);
}

TEST(OwnerDeletion, TheCommandAsksDeletesAndShowsAValidOwner)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    YpxModel& m = p.program->model();
    auto* list = p.find<QListWidget>("ZoznamNaj");
    QToolButton* button = p.find<QToolButton>("ToolButton14");
    ASSERT_TRUE(button->isEnabled());
    list->setCurrentRow(5);
    const QString last = m.NajomniciList.Items(5)->priezvisko;
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kNo);
        button->click();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, "Výstraha !");
        EXPECT_EQ(dialogs.shown()[0].text, "Naozaj si želáte vymazať vlastníka: \r\n- " + m.NajomniciList.Items(5)->meno
                                               + " " + last + " \r\n\r\nÚdaje budú nenávratne stratené!!!");
        EXPECT_EQ(m.NajomniciList.Count(), 6);
    }
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kYes);
        button->click();
        EXPECT_EQ(m.NajomniciList.Count(), 5);
        EXPECT_EQ(list->count(), 5);
        // The last line went: the new last owner is selected and shown.
        EXPECT_EQ(list->currentRow(), 4);
        EXPECT_EQ(m.najomnik.index, 4);
        const Najomnik& shown = *m.NajomniciList.Items(4);
        EXPECT_EQ(p.text("MenoNaj"), shown.meno + " " + shown.priezvisko);
    }
    // Deleting every owner leaves the program without a file.
    while (m.NajomniciList.Count() > 0) {
        mesgo::ScriptedDialogs dialogs;
        for (int i = 0; i < 3; ++i)
            dialogs.answer(mesgo::kYes);
        list->setCurrentRow(0);
        button->click();
    }
    EXPECT_TRUE(p.find<QWidget>("startPanel")->isVisible());
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(button->isEnabled());
}

TEST(OwnerDeletion, DeletingTheRegisteredOwnerNamesTheOneRegisteredAgain)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    YpxModel& m = p.program->model();
    // The fixture's flat 1 of entrance 1 has a new owner and the old one
    // who moved out.
    int newOwner = -1;
    QString oldSurname;
    for (int i = 0; i < m.NajomniciList.Count(); ++i) {
        const Najomnik& o = *m.NajomniciList.Items(i);
        if (o.vchod == 1 && o.cisloBytu == 1) {
            if (o.odhlasenyK == -1.0)
                newOwner = i;
            else
                oldSurname = o.priezvisko;
        }
    }
    ASSERT_GE(newOwner, 0);
    p.find<QListWidget>("ZoznamNaj")->setCurrentRow(newOwner);
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(mesgo::kYes);
    p.find<QAction>("Zmazakartuvlastnka1")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].caption, "Informácia !");
    EXPECT_EQ(dialogs.shown()[1].text, "Zmazali ste prihláseného vlastníka. Daný byt obsahoval aj neprihlásených "
                                       "vlastníkov, preto vlastník " + oldSurname + " bol znovu prihlásený.");

}

TEST(OwnerReRegistration, TheCommandRefusesWhileTheFlatHasARegisteredOwner)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    YpxModel& m = p.program->model();
    int newOwner = -1, oldOwner = -1;
    for (int i = 0; i < m.NajomniciList.Count(); ++i) {
        const Najomnik& o = *m.NajomniciList.Items(i);
        if (o.vchod == 1 && o.cisloBytu == 1)
            (o.odhlasenyK == -1.0 ? newOwner : oldOwner) = i;
    }
    ASSERT_GE(oldOwner, 0);
    // Owners of one flat share the first part of the owner ID.
    m.NajomniciList.Items(oldOwner)->id = m.NajomniciList.Items(newOwner)->id;
    p.find<QListWidget>("ZoznamNaj")->setCurrentRow(oldOwner);
    QAction* command = p.find<QAction>("Znovuprihls1");
    ASSERT_TRUE(command->isEnabled());  // he does not live there
    {
        mesgo::ScriptedDialogs refused;
        command->trigger();
        ASSERT_EQ(refused.shown().size(), 1u);
        EXPECT_EQ(refused.shown()[0].caption, "Chyba!");
        EXPECT_EQ(refused.shown()[0].text, "Vlastníka nie je možné znovu prihlásiť. Pravdepodobne už existuje pre "
                                           "tento byt prihlásený iný vlastník.");
        EXPECT_NE(m.NajomniciList.Items(oldOwner)->odhlasenyK, -1.0);
    }
    // Once the new owner is gone from the ID, the old one is registered and
    // his card shows it.
    m.NajomniciList.Items(newOwner)->id += 1000;
    mesgo::ScriptedDialogs none;
    command->trigger();
    EXPECT_TRUE(none.shown().empty());
    EXPECT_EQ(m.NajomniciList.Items(oldOwner)->odhlasenyK, -1.0);
    EXPECT_TRUE(p.text("LDateStav").contains("používa byt od"));
    EXPECT_FALSE(command->isEnabled());
}
