// The meter register's house meters: the readings of the house's cold- and
// hot-water meters per billing group, and storing them.
#include "ypx/meters/femeracov.h"

#include "common/model/model.h"
#include "common/model/vodaitems.h"
#include "common/trace/dbglog.h"
#include "hydrel/meterlookup.h"
#include "ypx/meters/frfemerac4.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/metergridrows.h"
#include "ypx/meters/meterstore.h"
#include "ypx/meters/waterrecompute.h"
#include "ypx/shell/mainformlink.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
const QString kOwner = QStringLiteral("FEMeracov");
} // namespace

void TFEMeracov::FrFEMerac41fsListClick()
{
    dbgLog(kOwner, QStringLiteral("FrFEMerac41fsListClick"), "()");
    YpxModel& model = main_.model();
    TFrFEMerac4* house = FrFEMerac41;
    BtDomMeracUse->hide();
    BtDomMeracUse->setEnabled(false);
    SBtMoznosti->show();
    for (TMeterGrid* grid : {house->MeracDomSV, house->MeracDomTV}) {
        const QSignalBlocker quiet(grid);
        grid->clearRefused();
        grid->resetToOneRow(4);
    }
    {
        const QSignalBlocker quiet(house->MeracDomKor);
        house->MeracDomKor->setRowCount(1);
        house->MeracDomKor->clearRow(0, 0, 4);
    }
    const int index = house->fsList->currentRow();
    if (index < 0)
        return;
    const int fs = index < int(model.ypx.fs.size()) ? model.ypx.fs[std::size_t(index)] : -1;
    const int houseIndex = getVodaDomIndex(model.VodaList, fs);
    if (houseIndex < 0)
        return;
    VodaItems& item = *model.VodaList.Items(houseIndex);
    item.ZoradVyuct(1);
    gridrows::showReadings(*house->MeracDomSV, readingrows::rowsOf(item, 1, -1, readingrows::kAll));
    gridrows::showReadings(*house->MeracDomTV, readingrows::rowsOf(item, 2, -1, readingrows::kAll));
}

void TFEMeracov::onTabDomShow()
{
    dbgLog(kOwner, QStringLiteral("onTabDomShow"), "()");
    FrFEMerac41fsListClick();
    ButtonOK->hide();
    SBtMoznosti->show();
}

void TFEMeracov::houseGridTyped()
{
    SBtMoznosti->hide();
    BtDomMeracUse->show();
    BtDomMeracUse->setEnabled(true);
}

void TFEMeracov::BtDomMeracUseClick()
{
    dbgLog(kOwner, QStringLiteral("BtDomMeracUseClick"), "()");
    YpxModel& model = main_.model();
    TFrFEMerac4* house = FrFEMerac41;
    const int index = house->fsList->currentRow();
    if (index >= 0) {
        const int fs = index < int(model.ypx.fs.size()) ? model.ypx.fs[std::size_t(index)] : -1;
        house->MeracDomSV->clearRefused();
        house->MeracDomTV->clearRefused();
        // The house meters keep take-off point 1.
        const readingrows::Parsed cold = readingrows::parse(gridrows::readings(*house->MeracDomSV), 1, 1);
        const readingrows::Parsed hot = readingrows::parse(gridrows::readings(*house->MeracDomTV), 2, 1);
        QStringList lines = gridrows::mark(*house->MeracDomSV, cold.problems, QStringLiteral("Stav merača SV domu"),
                                           readingrows::columnTitle);
        lines << gridrows::mark(*house->MeracDomTV, hot.problems, QStringLiteral("Stav merača TÚV domu"),
                                readingrows::columnTitle);
        if (!lines.isEmpty()) {
            refuse(lines);
            return;
        }
        // A group the association does not have gets no house item.
        if (fs >= 0) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            storeHouseReadings(model, fs, cold.stavy, hot.stavy);
            const WaterRecompute result = recomputeHouse(model, fs);
            QApplication::restoreOverrideCursor();
            reportWater(result, false);
        }
        onTabDomShow();
    }
    BtDomMeracUse->hide();
    BtDomMeracUse->setEnabled(false);
    SBtMoznosti->show();
}
