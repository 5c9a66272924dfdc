#pragma once
// The prescription editor over the prescription test association (data
// year 2016, today 7.7.2016), with Novák selected, the table of constants
// and the new-prescription choice handed to the stand-in main window, and
// scripted answers; helpers to reach its controls.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/datefield.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/widgets/typetext.h"
#include "ypx/prescriptions/windows/newpredpismenu.h"
#include "ypx/prescriptions/windows/predpiscreate.h"
#include "ypx/prescriptions/windows/predpistable.h"
#include "ypx/prescriptions/windows/prkonstanty.h"

#include <QComboBox>
#include <QTabBar>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// What the editors say of a figure typed with letters in it.
inline const QString kBadNumber = QStringLiteral("Vyznačená položka obsahuje chybu. Číslo nesmie obsahovať žiadne písmená.");

class Editor : public ::testing::Test {
protected:
    Editor() : model(fixtures::prescriptionAssociation()), main(*model)
    {
        ypxclock::setFixed(QDateTime(QDate(2016, 7, 7), QTime(10, 30)));
        // The advance calculator's coefficient is remembered for the run;
        // each case starts as the program does, with none remembered.
        TPredpisCreate::rememberedKoeficient = 1.0;
        main.selectOwner(0);
        editor = std::make_unique<TPredpisCreate>(main);
        konstanty = std::make_unique<TPrKonstanty>(main);
        newMenu = std::make_unique<TnewPredpisMenu>(main);
        main.windows.insert(QStringLiteral("PrKonstanty"), konstanty.get());
        main.windows.insert(QStringLiteral("newPredpisMenu"), newMenu.get());
        editor->FormShow();
    }
    ~Editor() override { ypxclock::reset(); }

    template <class T>
    T* child(const char* name) const
    {
        T* found = editor->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    TPredpisTable* grid() const { return child<TPredpisTable>("TabPredpis"); }
    QTabBar* tabs() const { return child<QTabBar>("PrSelect"); }
    QComboBox* groups() const { return child<QComboBox>("PonukaSkupin"); }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tabs()->count(); ++i)
            texts << tabs()->tabText(i);
        return texts;
    }
    void showGroup(const QString& name) const { groups()->setCurrentText(name); }
    mesgo::TDateField* platiOd() const { return child<mesgo::TDateField>("PlatiOd"); }
    // The valid-from day the editor holds.
    QDate shownPlatiOd() const { return tdate::toQDate(platiOd()->taken()); }
    // Types over the valid-from date key by key and ends with Enter.
    void typePlatiOd(const QString& text) const { fixtures::typeOver(platiOd(), text); }
    void type(int row, int col, const QString& text) const { grid()->setCellText(row, col, text); }
    std::vector<Predpis*> predpisyOf(int owner) const { return fixtures::prescriptionsOf(*model, owner); }
    const std::array<PlatbaMesiac, 12>& months(int owner) const { return model->PlatbyList.Items(owner)->mesiace; }
    QStringList messages() const
    {
        QStringList texts;
        for (const mesgo::ShownDialog& d : dialogs.shown())
            texts << d.text;
        return texts;
    }

    mesgo::ScriptedDialogs dialogs;
    std::unique_ptr<YpxModel> model;
    fixtures::FakeMainForm main;
    std::unique_ptr<TPredpisCreate> editor;
    std::unique_ptr<TPrKonstanty> konstanty;
    std::unique_ptr<TnewPredpisMenu> newMenu;
};
