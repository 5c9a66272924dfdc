// The link commands of the consumption step as the administrator chooses
// them from "Možnosti": each does what its mark shows, also where the mark
// (the last flat's link) and the other flats' cells differ; removing a link
// leaves a note typed on the last page as it was.
#include "wizardassociation.h"

#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/frostatne.h"
#include "ypx/billing/ownergrid.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace wizardfixture;

namespace {

const QString kHeating = QStringLiteral("Kúrenie");
const QString kHotWater = QStringLiteral("Teplá voda");

class LinkCommands : public fixtures::DesktopLocaleTest, public Association {
protected:
    LinkCommands() : main(model), wizard(main) { wizard.resize(1024, 768); }

    void start(int operation = 1, const QString& date = QString())
    {
        main.selectOwner(0);
        wizard.start({operation, date});
        wizard.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
        if (wizard.testPending())
            wizard.TestPrTimer();
    }
    void next() { QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton); }
    void back() { QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("ButtonSpat")), Qt::LeftButton); }
    void stepTo(int step)
    {
        while (wizard.iKrok() < step)
            next();
        while (wizard.iKrok() > step)
            back();
    }

    TFrOstatne* page() { return wizard.consumptionPage(); }
    // Shows the item as a click on its entry does.
    void show(const QString& name)
    {
        const auto found = page()->items()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        page()->items()->setCurrentItem(found.front());
    }
    QAction* command(const char* name)
    {
        auto* action = page()->optionsMenu()->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // Chooses the command as the menu does: the mark is turned, then the
    // command runs.
    static void choose(QAction* action) { action->trigger(); }

    // The flats' stored quantities of the item.
    std::vector<double> stored(const QString& name)
    {
        std::vector<double> out;
        for (const Predpis* billing : wizard.session()->wizardBillings())
            for (const Group& g : billing->skupiny)
                for (const PolozkaPredpisu& p : g.polozky)
                    if (p.nazov == name)
                        out.push_back(p.zaloha);
        return out;
    }

    fixtures::FakeMainForm main;
    TFormSprievodca wizard;
};

constexpr const char* kHeatCommand = "PrepojiSVstabukouspotrebyvody2";
constexpr const char* kHotWaterCommand = "Prepojistabukouspotrebyvody1";

} // namespace

// Flat 1's heating is linked to its heat rows; the last flat's is not, so
// the heat command shows no mark although flat 1 reads "AUTO ÚK".
TEST_P(LinkCommands, AnUnmarkedCommandSetsTheLinkForEveryFlatAndAMarkedOneRemovesIt)
{
    ASSERT_NO_FATAL_FAILURE(start());
    stepTo(4);
    ASSERT_NO_FATAL_FAILURE(show(kHeating));
    QAction* heat = command(kHeatCommand);
    ASSERT_EQ(stored(kHeating), (std::vector<double>{-50.0, 40.0, 50.0}));
    ASSERT_FALSE(heat->isChecked());
    ASSERT_TRUE(heat->isEnabled());

    choose(heat);
    EXPECT_EQ(stored(kHeating), (std::vector<double>{-50.0, -50.0, -50.0}));
    EXPECT_TRUE(heat->isChecked());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(page()->gridA()->column()[std::size_t(row)], QStringLiteral("-50")) << row;

    // Marked now: the link goes, and heating billed per m2-UP takes each
    // flat's usable area.
    choose(heat);
    EXPECT_EQ(stored(kHeating), (std::vector<double>{60.0, 40.0, 50.0}));
    EXPECT_FALSE(heat->isChecked());
}

// Flat 3 alone is linked to its hot water, typed by hand; flat 2 has 7 m3:
// shown again, the command is marked (the last flat is linked) and removes
// the link, leaving the typed quantity.
TEST_P(LinkCommands, AMarkedWaterCommandRemovesOnlyTheLinks)
{
    ASSERT_NO_FATAL_FAILURE(start());
    stepTo(4);
    ASSERT_NO_FATAL_FAILURE(show(kHotWater));
    ASSERT_TRUE(fixtures::typeInCell(page()->gridA(), 1, 2, QStringLiteral("7")));
    ASSERT_TRUE(fixtures::typeInCell(page()->gridA(), 2, 2, QStringLiteral("-40")));
    ASSERT_EQ(stored(kHotWater), (std::vector<double>{0.0, 7.0, -40.0}));
    ASSERT_NO_FATAL_FAILURE(show(kHeating));
    ASSERT_NO_FATAL_FAILURE(show(kHotWater));
    QAction* hotWater = command(kHotWaterCommand);
    ASSERT_TRUE(hotWater->isChecked());

    dbgtrace::clear();
    choose(hotWater);
    EXPECT_EQ(stored(kHotWater), (std::vector<double>{0.0, 7.0, 0.0}));
    EXPECT_FALSE(hotWater->isChecked());
    // The water marks are taken from the column again once the link is gone.
    EXPECT_TRUE(dbgtrace::lines().filter(QStringLiteral("FrOstatneAShow()")).size() >= 1);
}

TEST_P(LinkCommands, RemovingALinkWhileEditingKeepsTheNoteTypedOnTheLastPage)
{
    {
        TBillingSession made(model, {1, QString()});
        made.prepare(0);
        TBehVolby all;
        all.byty.resize(3);
        ASSERT_FALSE(made.run(all).odmietnuty);
    }
    mesgo::ScriptedDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(start(4, tdate::format(d(2011, 1, 20))));
    stepTo(8);
    QTextEdit* note = wizard.findChild<QTextEdit*>(QStringLiteral("Poznamka"));
    ASSERT_NE(note, nullptr);
    note->setFocus();
    note->selectAll();
    QTest::keyClicks(note, QStringLiteral("Platba do 31.3."));
    ASSERT_EQ(note->toPlainText(), QStringLiteral("Platba do 31.3."));

    stepTo(4);
    ASSERT_NO_FATAL_FAILURE(show(kHeating));
    QAction* heat = command(kHeatCommand);
    choose(heat);
    ASSERT_TRUE(heat->isChecked());
    choose(heat);
    EXPECT_FALSE(heat->isChecked());
    EXPECT_EQ(stored(kHeating), (std::vector<double>{60.0, 40.0, 50.0}));

    stepTo(8);
    EXPECT_EQ(note->toPlainText(), QStringLiteral("Platba do 31.3."));
}

YPX_IN_BOTH_LOCALES(LinkCommands);
