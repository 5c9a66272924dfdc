// What a new user meets first: the name dialog cancelled, the links, the
// hints, the fonts, the data year, the information window, the recent files
// and texts that must not be cut off.
#include "fixtureassociation.h"
#include "startedprogram.h"

#include "ypx/shell/shellwidgets.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/platform/wincolor.h"
#include "common/settings/progsetup.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/clippedtext.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The fixture association shown as a new association that has no file yet.
void showUnsaved(StartedProgram& p)
{
    fillFixtureAssociation(p.program->model(), 6);
    p.program->model().fileName.clear();
    p.main()->showLoadedModel();
    p.main()->setup().autoCloseSave = true;
    p.main()->setup().saveAsk = false;
}

} // namespace

TEST(FirstUse, CancellingTheNameDialogCancelsTheCommandWithoutAMessage)
{
    FixedToday today;
    for (const char* command : {"close", "Nov1", "Otvori1"}) {
        StartedProgram p{StartedProgram::Real{}};
        showUnsaved(p);
        p.main()->setup().progEnd = false;
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.cancel();
        if (QLatin1String(command) == QLatin1String("close"))
            EXPECT_FALSE(p.main()->close());
        else
            p.find<QAction>(QString::fromLatin1(command))->trigger();
        // Only the name was asked for: no failed save, no open dialog.
        ASSERT_EQ(files.requests().size(), 1u) << command;
        EXPECT_TRUE(files.requests()[0].save) << command;
        EXPECT_TRUE(dialogs.shown().empty()) << command;
        EXPECT_EQ(p.program->model().NajomniciList.Count(), 6) << command;
        EXPECT_TRUE(p.main()->isVisible()) << command;
    }
}

TEST(FirstUse, ADisabledLinkKeepsItsColourUnderTheMouse)
{
    TLinkLabel link(QStringLiteral("Podrobnosti"));
    const QColor normal = wincolor::toQColor(7697781);
    const QColor hover = wincolor::toQColor(130);
    auto colourAfterEnter = [&link]() {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&link, &enter);
        const QColor c = link.palette().color(QPalette::WindowText);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&link, &leave);
        return c;
    };
    EXPECT_EQ(colourAfterEnter(), hover);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), normal);
    link.setEnabled(false);
    EXPECT_EQ(colourAfterEnter(), normal);
    link.setEnabled(true);
    link.setProperty("tag", 1);  // switched off as "Podrobnosti" is without a file
    EXPECT_EQ(colourAfterEnter(), normal);
}

TEST(FirstUse, HintsFontsAndTheDataYear)
{
    FixedToday today;
    StartedProgram p;
    // The window's hint stands in the status bar; the panels stay.
    QStatusTipEvent tip(p.main()->statusTip());
    QApplication::sendEvent(p.find<QListWidget>("ZoznamNaj"), &tip);
    EXPECT_EQ(p.main()->statusTip(), "Program pre správu spoločenstva");
    EXPECT_EQ(p.text("StatusPanel2"), "Program pre správu spoločenstva");
    EXPECT_TRUE(p.find<QLabel>("StatusPanel0")->isVisible());
    EXPECT_EQ(p.find<QToolButton>("ToolButton17")->statusTip(), "Otvoriť súbor (Ctrl + O)");

    EXPECT_EQ(p.find<QListWidget>("Mesiac")->font(), p.find<QListWidget>("ZoznamNaj")->font());

    // An association without owners still shows its data year.
    p.owners = 0;
    ASSERT_TRUE(p.main()->openDataFile("/data/prazdny.ypx"));
    EXPECT_EQ(p.text("LRokPlatn"), "2016");
}

TEST(FirstUse, TheRepairLogIsModalAndAFailedOpeningIsNotRemembered)
{
    FixedToday today;
    QTemporaryDir data;
    StartedProgram p{StartedProgram::Real{}};
    const QString missing = data.filePath("neexistuje.ypx");
    EXPECT_FALSE(p.main()->openDataFile(missing));
    auto* log = qobject_cast<QDialog*>(p.program->window("LogForm"));
    ASSERT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(log->findChild<QLabel*>("LTextInfo")->text(), "Súbor neexistuje");
    log->close();
    EXPECT_FALSE(p.main()->setup().recentFiles.contains(missing));
}

// Long names, account numbers and e-mail addresses fit at 1024 x 768; the
// window cannot be made smaller than its controls need.
TEST(FirstUse, LongTextsAreNotCutOffAndTheWindowKeepsItsMinimum)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    Najomnik& o = *p.program->model().NajomniciList.Items(0);
    o.titul = QStringLiteral("Ing.");
    o.meno = QStringLiteral("Mária Magdaléna");
    o.priezvisko = QStringLiteral("Kováčová-Horváthová");
    o.email = QStringLiteral("maria.kovacova-horvathova@bytove-druzstvo-trencin.sk");
    o.banka.cisloUctu = QStringLiteral("000019-1234567890");
    o.banka.kodBanky = QStringLiteral("1100");
    o.posta = QStringLiteral("Nové Mesto nad Váhom");
    o.telPraca = QStringLiteral("+421 32 123 45 67");
    o.telDomov = QStringLiteral("+421 32 765 43 21");
    p.find<QListWidget>("ZoznamNaj")->setCurrentRow(0);
    p.main()->ZobrazRec();
    p.main()->resize(1024, 768);
    QApplication::processEvents();
    EXPECT_TRUE(fixtures::clippedTexts(p.main()).isEmpty()) << fixtures::clippedTexts(p.main()).join('\n').toStdString();

    p.main()->resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(p.main()->width(), p.main()->minimumWidth());
    EXPECT_GE(p.main()->minimumWidth(), 229 + 562);
    EXPECT_TRUE(fixtures::clippedTexts(p.main()).isEmpty()) << fixtures::clippedTexts(p.main()).join('\n').toStdString();
}
