// Takes the pictures of the water windows the docs show, drawn offscreen
// over the small house with a cold-water meter exchanged: the water price
// page with its entry panel, the bulk readings and the water detail of a
// flat. Usage: water_screenshot FOLDER [SCALE]
#include "../meterhouse.h"

#include "common/model/vodaitems.h"
#include "common/ui/buttongroup.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/screenshot.h"
#include "ypx/meters/femeracov.h"
#include "ypx/meters/frfemerac7.h"
#include "ypx/meters/frhrodpis.h"
#include "ypx/meters/fvoda.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/vodadetail.h"
#include "ypx/meters/waterrecompute.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>

namespace {

bool draw(const QDir& folder)
{
    auto model = meterhouse::build();
    meterhouse::exchangeColdMeter(*model);
    recomputeAll(*model, false);
    fixtures::FakeMainForm main(*model);
    main.selectOwner(0);
    TFEMeracov meters(main);
    main.windows.insert(meters.objectName(), &meters);
    meters.SetMode(TFEMeracov::kVyuctovanie);
    meters.show();
    meters.SBtOnClick(7);
    meters.BtSet2->setItemIndex(2);
    TFrFEMerac7* prices = meters.FrFEMerac71;
    prices->TabCena->selectRow(0);
    prices->Button1Click();
    prices->ObdobieDo->setCurrentIndex(prices->ObdobieDo->findText(QStringLiteral("30.06.2008")));
    prices->Suma->setText(QStringLiteral("abc"));
    prices->BtOkClick();
    QApplication::processEvents();
    meters.resize(meters.size().expandedTo(meters.minimumSizeHint()));
    bool ok = meters.grab().save(folder.filePath(QStringLiteral("water-prices.png")));

    TFVoda bulk(main);
    bulk.show();
    bulk.FrHrOdpisSV1->tab->setCurrentCell(0, 3);
    QApplication::processEvents();
    ok = bulk.grab().save(folder.filePath(QStringLiteral("bulk-readings.png"))) && ok;

    meters.SBtOnClick(5);
    TVodaDetail detail(main);
    detail.show();
    QApplication::processEvents();
    ok = detail.grab().save(folder.filePath(QStringLiteral("water-detail.png"))) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2008, 12, 31), QTime(10, 0)),
                                    [](const QStringList& arguments) { return draw(QDir(arguments[0])); });
}
