// The link commands of the consumption step as the administrator chooses
// them from "Možnosti": each does what its mark shows, also where the mark
// (the last flat's link) and the other flats' cells differ; removing a link
// leaves a note typed on the last page as it was.
#include "testsupport/fixtures/wizardassociation.h"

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
#include <QApplication>
#include <QImage>
#include <QStyleOptionMenuItem>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace wizardfixture {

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

// "Možnosti" is drawn in the program's look: the icon strip plain grey or a
// gradient as the settings say at the moment it is drawn, a linked item
// marked by the main window's check picture, the items on the program's
// menu colour; the first link, the import and its file command measure 40
// pixels more than their text, the other items as they are.
TEST_P(LinkCommands, TheOptionsMenuIsDrawnInTheProgramsLook)
{
    ASSERT_NO_FATAL_FAILURE(start());
    stepTo(4);
    ASSERT_NO_FATAL_FAILURE(show(kHeating));
    QAction* heat = command(kHeatCommand);
    choose(heat);
    ASSERT_TRUE(heat->isChecked());
    QMenu* menu = page()->optionsMenu();
    QAction* cold = command("PrepojiSVstabukouspotrebyvody1");
    const auto drawn = [&](bool gradient) {
        main.setup().prechody.prechodMenu = gradient;
        QTest::mouseClick(page()->findChild<QPushButton*>(QStringLiteral("BtMoznosti")), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QImage image = menu->grab().toImage();
        menu->hide();
        return image;
    };
    const QColor strip(209, 209, 209);
    const QRect coldAt = menu->actionGeometry(cold);
    const QRect heatAt = menu->actionGeometry(heat);
    {
        const QImage plain = drawn(false);
        EXPECT_EQ(plain.pixelColor(5, coldAt.center().y()), strip);
        EXPECT_EQ(plain.pixelColor(coldAt.right() - 4, coldAt.center().y()), QColor(242, 242, 255));
        int marked = 0;
        for (int x = heatAt.left() + 2; x < heatAt.left() + 18; ++x)
            for (int y = heatAt.top() + 2; y < std::min(heatAt.top() + 18, heatAt.bottom()); ++y)
                marked += plain.pixelColor(x, y) != strip;
        EXPECT_GT(marked, 8);
    }
    {
        const QImage gradient = drawn(true);
        EXPECT_LT(gradient.pixelColor(1, coldAt.center().y()).lightness(),
                  gradient.pixelColor(22, coldAt.center().y()).lightness());
    }

    QAction* import = nullptr;
    for (QAction* action : menu->actions())
        if (action->menu())
            import = action;
    ASSERT_NE(import, nullptr);
    const auto widening = [](QMenu* in, QAction* item) {
        QStyleOptionMenuItem option;
        option.text = item->text();
        option.menuItemType = item->menu() ? QStyleOptionMenuItem::SubMenu : QStyleOptionMenuItem::Normal;
        option.fontMetrics = in->fontMetrics();
        const QSize size(120, 20);
        return in->style()->sizeFromContents(QStyle::CT_MenuItem, &option, size, in).width()
               - QApplication::style()->sizeFromContents(QStyle::CT_MenuItem, &option, size, in).width();
    };
    for (QAction* item : menu->actions())
        if (!item->isSeparator()) {
            EXPECT_EQ(widening(menu, item), item == menu->actions().at(0) || item == import ? 40 : 0)
                << item->text().toStdString();
        }
    QAction* file = import->menu()->actions().value(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->objectName(), QStringLiteral("Vloidajenkladovzavykurovanie1"));
    EXPECT_EQ(widening(import->menu(), file), 40);
    // The file command in the default look: the gradient, whatever the
    // settings say.
    main.setup().prechody.prechodMenu = false;
    import->menu()->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(import->menu()));
    const QImage fileDrawn = import->menu()->grab().toImage();
    import->menu()->hide();
    const int y = import->menu()->actionGeometry(file).center().y();
    EXPECT_LT(fileDrawn.pixelColor(1, y).lightness(), fileDrawn.pixelColor(22, y).lightness());
}

YPX_IN_BOTH_LOCALES(LinkCommands);

} // namespace wizardfixture
