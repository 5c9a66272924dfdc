// The recent data files: five at most, vanished ones dropped, long paths
// shortened, change dates, and opening one from the menus or the start
// panel.
#include "startedprogram.h"

#include "ypx/shell/recentfiles.h"
#include "ypx/shell/startpanel.h"

#include "common/model/model.h"
#include "common/settings/progsetup.h"
#include "common/time/tdatetime.h"
#include "mesgo/scripteddialogs.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(RecentFiles, FiveNewestThatStillExist)
{
    QStringList list{"/a", "/b", "/c", "/d", "/e", "/f", "/g"};
    const QSet<QString> gone{"/e"};
    const QStringList shown = recentfiles::refresh(list, [&gone](const QString& f) { return !gone.contains(f); });
    // Only the five newest stay in the list itself; the vanished one goes.
    EXPECT_EQ(list, (QStringList{"/c", "/d", "/f", "/g"}));
    EXPECT_EQ(shown, (QStringList{"/g", "/f", "/d", "/c"}));
}

TEST(RecentFiles, LongPathsKeepTheirEnd)
{
    const QString p45 = "/" + QString(40, 'a') + ".ypx";
    ASSERT_EQ(p45.size(), 45);
    EXPECT_EQ(recentfiles::shorten(p45, 45), p45);
    const QString p46 = "/b" + p45.mid(1);
    EXPECT_EQ(recentfiles::shorten(p46, 45), "/..." + p46.right(42));
    EXPECT_EQ(recentfiles::fileNameOf("/data/pod hajom.ypx"), "pod hajom.ypx");
}

TEST(RecentFiles, ChangeDatesOfTheFileAndItsJournal)
{
    auto changed = [](const QString& f) { return f.endsWith(".acc") ? tdate::encode(2010, 3, 5) : tdate::encode(2011, 12, 24); };
    auto withJournal = [](const QString&) { return true; };
    auto without = [](const QString&) { return false; };
    EXPECT_EQ(recentfiles::changeText("/d/dom.ypx", changed, without), "Posledná zmena: 24.12.2011");
    EXPECT_EQ(recentfiles::changeText("/d/dom.ypx", changed, withJournal),
              "Posledná zmena: 24.12.2011   Posledná zmena v PD: 05.03.2010");
    // Without the library's date function no dates at all.
    EXPECT_EQ(recentfiles::changeText("/d/dom.ypx", {}, withJournal), "");
    EXPECT_EQ(recentfiles::changeText("/d/dom.ypx", [](const QString&) { return 0.0; }, without), "");
}

namespace {

// Data files written by the program, remembered oldest first.
struct RecentFixture {
    QTemporaryDir data;
    StartedProgram p{StartedProgram::Real{}};
    QStringList files;

    explicit RecentFixture(int count)
    {
        fillFixtureAssociation(p.program->model(), 3);
        for (int i = 1; i <= count; ++i) {
            const QString name = data.filePath(QStringLiteral("dom%1.ypx").arg(i));
            EXPECT_EQ(p.main()->SaveAsF1(name, 1), name);
            files << name;
        }
        p.main()->setup().autoCloseSave = false;
        p.main()->setup().recentFiles = files;
        p.main()->AddFListM();
    }
    QAction* slot(const char* name) const { return p.find<QAction>(QString::fromLatin1(name)); }
    QString panel(const char* name) const { return p.text(QString::fromLatin1(name)); }
};

} // namespace

TEST(RecentFiles, MenusAndStartPanelShowTheNewestFirst)
{
    RecentFixture r(6);
    // Six remembered: the oldest is dropped.
    EXPECT_EQ(r.p.main()->setup().recentFiles, r.files.mid(1));
    EXPECT_EQ(r.slot("Zoznamjeprzdny1")->text(), recentfiles::shorten(r.files[5], 45));
    EXPECT_EQ(r.slot("N51")->text(), recentfiles::shorten(r.files[1], 45));
    EXPECT_EQ(r.slot("MenuItem12")->text(), recentfiles::shorten(r.files[3], 45));
    EXPECT_TRUE(r.slot("N51")->isVisible());
    EXPECT_TRUE(r.slot("N51")->isEnabled());
    EXPECT_EQ(r.panel("FileName1"), "dom6.ypx");
    EXPECT_EQ(r.panel("FileList1"), recentfiles::shorten(r.files[5], 90));
    EXPECT_TRUE(r.panel("FileMemo1").startsWith("Posledná zmena: "));

    // A vanished file in the middle: the slots close up.
    QFile::remove(r.files[3]);
    r.p.main()->AddFListM();
    EXPECT_EQ(r.p.main()->setup().recentFiles.size(), 4);
    EXPECT_EQ(r.slot("N31")->text(), recentfiles::shorten(r.files[2], 45));
    EXPECT_FALSE(r.slot("N51")->isVisible());
    EXPECT_EQ(r.panel("FileName5"), "");

    // Nothing remembered: the first slot says so and does nothing.
    r.p.main()->setup().recentFiles.clear();
    r.p.main()->AddFListM();
    EXPECT_EQ(r.slot("Zoznamjeprzdny1")->text(), "Zoznam je prázdny");
    EXPECT_FALSE(r.slot("Zoznamjeprzdny1")->isEnabled());
    EXPECT_FALSE(r.slot("N21")->isVisible());
    EXPECT_EQ(r.panel("FileName1"), "Zoznam je prázdny");
}

TEST(RecentFiles, OpeningFromASlotMakesItTheNewest)
{
    RecentFixture r(3);
    r.p.main()->OpenNew();
    // Slot 3 is the oldest file.
    r.slot("N31")->trigger();
    EXPECT_EQ(r.p.program->model().fileName, r.files[0]);
    EXPECT_EQ(r.p.find<QListWidget>("ZoznamNaj")->count(), 3);
    EXPECT_EQ(r.p.main()->setup().recentFiles, (QStringList{r.files[1], r.files[2], r.files[0]}));
    EXPECT_EQ(r.panel("FileName1"), "dom1.ypx");

    // The start panel's rows open their files too.
    r.p.main()->OpenNew();
    auto* panel = r.p.find<TStartPanel>("startPanel");
    ASSERT_TRUE(panel->isVisible());
    Q_EMIT panel->rowClicked(2);
    EXPECT_EQ(r.p.program->model().fileName, r.files[2]);

    // A slot whose file vanished only drops it.
    QFile::remove(r.files[1]);
    r.p.main()->OpenNew();
    r.slot("N31")->trigger();
    EXPECT_EQ(r.p.program->model().NajomniciList.Count(), 0);
    EXPECT_FALSE(r.p.main()->setup().recentFiles.contains(r.files[1]));
}

TEST(RecentFiles, AFileThatFailsToOpenStaysAsTheNewest)
{
    RecentFixture r(2);
    {
        QFile broken(r.files[1]);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("poškodený");
    }
    // The newer file is the damaged one; the older one is opened first, so
    // the damaged one has to come back to the top.
    r.slot("N21")->trigger();
    ASSERT_EQ(r.p.main()->setup().recentFiles, (QStringList{r.files[1], r.files[0]}));
    r.slot("N21")->trigger();
    EXPECT_EQ(r.p.main()->setup().recentFiles, (QStringList{r.files[0], r.files[1]}));
    EXPECT_EQ(r.slot("Zoznamjeprzdny1")->text(), recentfiles::shorten(r.files[1], 45));
    r.p.program->window("LogForm")->close();
}
