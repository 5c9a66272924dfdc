// Takes the pictures of the water meter register the docs show: a house of
// twelve flats drawn offscreen on the cold-water page, the house meters and
// their correction, the flat's water billing and the house consumption.
// Usage: meters_screenshot FOLDER
#include "../meterhouse.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/ui/buttongroup.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/screenshot.h"
#include "ypx/meters/femeracov.h"
#include "ypx/meters/frfemerac4.h"
#include "ypx/meters/frfemeracbyt.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/waterrecompute.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>

namespace {

// One window serves the whole sequence, so each picture starts from the state the previous one
// left and the steps can't be reordered freely. The result is true only if every save succeeded.
bool draw(const QDir& folder)
{
    auto model = meterhouse::build();
    const char* names[][2] = {{"Mária", "Kováčová"}, {"Jozef", "Horváth"}, {"Zuzana", "Šimková"},
                              {"Ľubomír", "Čierny"},  {"Anna", "Ďurišová"}, {"Štefan", "Žiak"},
                              {"Katarína", "Lukáčová"}, {"Pavol", "Tóth"}, {"Helena", "Baláž"}};
    for (int i = 0; i < 9; ++i) {
        // Ids run 30001, 30101 and so on to 30801. The same id goes to the owner, account,
        // prescription and water item, which ties the four records together.
        const uint32_t id = uint32_t(30001 + i * 100);
        Najomnik& owner = fixtures::addOwner(model->NajomniciList, id, 1);
        owner.cisloBytu = 3 + i;
        owner.meno = QString::fromUtf8(names[i][0]);
        owner.priezvisko = QString::fromUtf8(names[i][1]);
        fixtures::addAccount(model->PlatbyList, id);
        fixtures::addPrescription(model->PredpisyList, id, 1, meterhouse::d(2008, 1, 1),
                                  {fixtures::group(QStringLiteral("Voda"),
                                                   {fixtures::item(QStringLiteral("SV"), 3, 4, 1, 1.0),
                                                    fixtures::item(QStringLiteral("TÚV"), 4, 4, 1, 1.0)})});
        VodaItems& water = fixtures::addWater(model->VodaList, id, 1);
        const QString cold = QStringLiteral("SV-%1").arg(4100 + i);
        const QString hot = QStringLiteral("TV-%1").arg(7300 + i);
        // Cold consumption grows with the flat: 10.0 to 52.5 is 42.5 for i = 0, and 18.0 to 76.5
        // is 58.5 for i = 8. Hot consumption is 18.25 in each of these flats.
        water.AddStav(fixtures::reading(meterhouse::d(2008, 1, 1), 1, cold, 1, 10.0 + i, 2));
        water.AddStav(fixtures::reading(meterhouse::d(2008, 12, 31), 1, cold, 1, 52.5 + 3 * i, 2));
        water.AddStav(fixtures::reading(meterhouse::d(2008, 1, 1), 1, hot, 2, 3.0 + i, 2));
        water.AddStav(fixtures::reading(meterhouse::d(2008, 12, 31), 1, hot, 2, 21.25 + i, 2));
    }
    // Flat 1 had its cold-water meter exchanged in September.
    VodaItems& first = *model->VodaList.Items(0);
    // Both meters get a reading on the day of the exchange: A1 closes at 18.0 and A7 opens at 0.0,
    // then reaches 6.5 by the year's end.
    first.AddStav(fixtures::reading(meterhouse::d(2008, 9, 15), 1, QStringLiteral("A1"), 1, 18.0, 3));
    first.AddStav(fixtures::reading(meterhouse::d(2008, 9, 15), 1, QStringLiteral("A7"), 1, 0.0, 1));
    first.AddStav(fixtures::reading(meterhouse::d(2008, 12, 31), 1, QStringLiteral("A7"), 1, 6.5, 2));
    // This rewrites an existing entry in place, so index 2 depends on the order the list has at
    // this point, before ZoradStavy. The new value 16.0 on 1 September stays below A1's closing
    // 18.0.
    first.stavy[2].cislo = QStringLiteral("A1");
    first.stavy[2].datum = meterhouse::d(2008, 9, 1);
    first.stavy[2].stav = 16.0;
    first.ZoradStavy(1);
    // Runs after the last change to the readings, so the windows below open on figures that
    // include the exchange.
    recomputeAll(*model, false);

    fixtures::FakeMainForm main(*model);
    main.selectOwner(0);
    TFEMeracov window(main);
    window.SetMode(TFEMeracov::kDennik);
    window.resize(window.sizeHint().expandedTo(window.minimumSize()));
    window.show();
    QApplication::processEvents();
    window.FrFEMerac11->tab->setCurrentCell(4, 1);
    bool ok = fixtures::saveWindow(window, folder, QStringLiteral("meter-register.png"));

    // The options menu with the pictures of its items.
    window.Moznosti->popup(window.mapToGlobal(QPoint(40, 40)));
    // popup() returns at once, so pending events are handled here before the menu is grabbed.
    QApplication::processEvents();
    // The save stands left of && so that it still runs after an earlier failure.
    ok = window.Moznosti->grab().save(folder.filePath(QStringLiteral("menu-images.png"))) && ok;
    window.Moznosti->hide();

    // The button index and the SBtOnClick argument are numbered differently: 2 goes with 4 here, 1
    // with 6 for BtSet2 below. Change them as a pair.
    window.BtSet1->setItemIndex(2);
    window.SBtOnClick(4);
    ok = fixtures::saveWindow(window, folder, QStringLiteral("meter-register-house.png")) && ok;

    window.FrFEMerac41->TabSh->setCurrentIndex(TFrFEMerac4::kTabKorekcia);
    window.FrFEMerac41Button1Click();
    ok = fixtures::saveWindow(window, folder, QStringLiteral("meter-register-house-correction.png")) && ok;

    window.hide();
    window.SetMode(TFEMeracov::kVyuctovanie);
    // Set after SetMode, so the mode switch can't replace this title.
    window.setWindowTitle(QStringLiteral("Vyúčtovanie spotreby :: Byty/Dom"));
    ok = fixtures::saveWindow(window, folder, QStringLiteral("meter-register-billing.png")) && ok;
    window.BtSet2->setItemIndex(1);
    window.SBtOnClick(6);
    ok = fixtures::saveWindow(window, folder, QStringLiteral("meter-register-house-consumption.png")) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // The time passed in falls on the day of the year's last readings.
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2008, 12, 31), QTime(10, 0)),
                                    [](const QStringList& folders) { return draw(QDir(folders[0])); });
}
