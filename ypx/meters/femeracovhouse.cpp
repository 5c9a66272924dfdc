// The meter register's house meters: the readings of the house's cold- and
// hot-water meters per billing group, and storing them.
#include "ypx/meters/femeracov.h"

#include "common/model/model.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "common/trace/dbglog.h"
#include "ypx/app/logform.h"
#include "common/ui/ownerdraw.h"
#include "common/ui/shape.h"
#include "hydrel/housetotals.h"
#include "hydrel/meterlookup.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "ypx/meters/frfemerac6.h"
#include "ypx/meters/houseconsumptionrows.h"
#include "ypx/meters/housecorrection.h"
#include "ypx/meters/frfemerac4.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/metergridrows.h"
#include "ypx/meters/meterstore.h"
#include "ypx/meters/waterrecompute.h"
#include "ypx/app/mainformlink.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
const QString kOwner = QStringLiteral("FEMeracov");

// The house totals step the window's progress bar once per water item.
class BarProgress : public THydrelProgress {
public:
    // Wraps a bar it does not own, so the bar must outlive it; here it lives on the stack only
    // around a count of the totals.
    explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
    void setMaximum(int maximum) override { bar_->setMaximum(maximum); }
    void setPosition(int position) override { bar_->setValue(position); }

private:
    QProgressBar* bar_;
};
} // namespace

// The list's rows stand in the order of ypx.fs, so the row is an index into it: with groups 1 and
// 4, row 1 gives 4. No selection, or a row beyond the groups, gives -1.
int TFEMeracov::chosenHouseGroup() const
{
    const int index = FrFEMerac41->fsList->currentRow();
    const std::vector<int32_t>& ids = main_.model().ypx.fs;
    return index >= 0 && index < int(ids.size()) ? ids[std::size_t(index)] : -1;
}

void TFEMeracov::setWorking(bool working, int maximum)
{
    for (QWidget* w : {static_cast<QWidget*>(workLabel), static_cast<QWidget*>(workShape),
                       static_cast<QWidget*>(StavVyp)})
        w->setVisible(working);
    if (working) {
        // QProgressBar treats a range of 0 to 0 as a busy indicator, so the maximum is held at 1
        // or more.
        StavVyp->setRange(0, std::max(1, maximum));
        StavVyp->setValue(0);
    }
}

// Fills the three grids of the house page for the chosen billing group. Buttons and grids are
// reset before the first return, so a group without a house item, or no choice at all, leaves
// empty grids and not the previous group's rows.
void TFEMeracov::FrFEMerac41fsListClick()
{
    dbgLog(kOwner, QStringLiteral("FrFEMerac41fsListClick"), "()");
    YpxModel& model = main_.model();
    TFrFEMerac4* house = FrFEMerac41;
    BtDomMeracUse->hide();
    BtDomMeracUse->setEnabled(false);
    // Targets typed in the correction grid go with the grid's refill.
    BtPrepocet->hide();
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
    if (house->fsList->currentRow() < 0)
        return;
    const int fs = chosenHouseGroup();
    const int houseIndex = getVodaDomIndex(model.VodaList, fs);
    if (houseIndex < 0)
        return;
    // This is the model's own item, not a copy, so the sorting below acts on the stored data.
    VodaItems& item = *model.VodaList.Items(houseIndex);
    item.ZoradVyuct(1);
    // House meters are not split by take-off point or filter: -1 and kAll stand where the flat
    // pages pass their point and the choice from CBShow.
    gridrows::showReadings(*house->MeracDomSV, readingrows::rowsOf(item, 1, -1, readingrows::kAll));
    gridrows::showReadings(*house->MeracDomTV, readingrows::rowsOf(item, 2, -1, readingrows::kAll));

    BarProgress progress(StavVyp);
    // The totals are counted anew over the whole water list on each call, so the corrections are
    // compared with the current flats. The item holds what the house meters say, totals what the
    // flats add up to.
    VodaItems totals = VCountSpDomu(model.VodaList, &progress);
    totals.ZoradVyuct(1);
    const std::vector<HouseCorrectionRow> rows = housecorrectionrows::rowsOf(item, totals, fs);
    TMeterGrid* kor = house->MeracDomKor;
    const QSignalBlocker quiet(kor);
    kor->clearRefused();
    // The grid keeps one row even when there is nothing to compare.
    kor->setRowCount(std::max(1, int(rows.size())));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < 8; ++c)
            kor->setText(r, c, rows[std::size_t(r)][std::size_t(c)]);
    kor->viewport()->update();
}

// Takes the house meter's own value as the target in each row. The grid's signals are blocked
// during the copying, so houseCorrectionTyped is called once by hand to bring up the recompute
// button.
void TFEMeracov::FrFEMerac41Button1Click()
{
    TMeterGrid* kor = FrFEMerac41->MeracDomKor;
    {
        const QSignalBlocker quiet(kor);
        for (int r = 0; r < kor->rowCount(); ++r)
            kor->setText(r, housecorrectionrows::kKorigovat, kor->text(r, housecorrectionrows::kDom));
        kor->viewport()->update();
    }
    houseCorrectionTyped();
}

// While typed targets wait, the recompute button takes the place of the store button and the
// options menu. BtPrepocetClick brings the menu back, and choosing a group drops the targets.
void TFEMeracov::houseCorrectionTyped()
{
    ButtonOK->hide();
    SBtMoznosti->hide();
    BtPrepocet->show();
    BtPrepocet->setEnabled(true);
}

// Makes the same swap as houseCorrectionTyped but leaves the enabled state of BtPrepocet as it is.
void TFEMeracov::CenaTVChange()
{
    ButtonOK->hide();
    SBtMoznosti->hide();
    BtPrepocet->show();
}

// Spreads the typed house corrections over the flats, then recomputes the houses and shows one
// combined report. The steps run in a fixed order: read and check the grid, lock the buttons, ask,
// distribute, refill the pages, recompute, unlock.
void TFEMeracov::BtPrepocetClick()
{
    dbgLog(kOwner, QStringLiteral("BtPrepocetClick"), "()");
    YpxModel& model = main_.model();
    TMeterGrid* kor = FrFEMerac41->MeracDomKor;
    const int fs = chosenHouseGroup();
    std::vector<HouseCorrectionRow> rows;
    // The rows are copied out of the grid first, because onTabDomShow refills it from the model
    // further down. The eight columns are those FrFEMerac41fsListClick writes.
    for (int r = 0; r < kor->rowCount(); ++r) {
        HouseCorrectionRow row;
        for (int c = 0; c < 8; ++c)
            row[std::size_t(c)] = kor->text(r, c);
        rows.push_back(row);
    }
    // A target that is no number refuses the whole command.
    kor->clearRefused();
    const QStringList refused = gridrows::mark(*kor, housecorrectionrows::check(rows), QStringLiteral("Korekcia merača domu"),
                                               [](int) { return QStringLiteral("Korigovať na"); });
    // The refusal comes before any button is disabled, so returning here leaves nothing to undo.
    if (!refused.isEmpty()) {
        refuse(refused);
        return;
    }

    BtPrepocet->setEnabled(false);
    BtPrint->setEnabled(false);
    SBtMoznosti->setEnabled(false);
    setWorking(true, kor->rowCount() + 1);
    // Lets the progress display paint before the long work blocks the event loop. User input is
    // excluded, so a click cannot start another command in the middle.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    housecorrection::Result result;
    // Without rows or a chosen group nothing is distributed, but the refresh and the house
    // recompute below still run.
    bool distribute = !rows.empty() && fs != -1;
    std::vector<KorDomuLine> lines;
    if (distribute) {
        for (const HouseCorrectionRow& row : rows)
            lines.push_back(housecorrectionrows::read(row));
        // An empty question means there is nothing to ask. Any answer but yes skips only the
        // distribution, and result then stays empty.
        const QString question = housecorrection::missingBillingQuestion(model, lines);
        if (!question.isEmpty()
            && MyMessage(QStringLiteral("Chyba"), question, mesgo::kQuestion, mesgo::DefaultAnswer::Yes) != mesgo::kYes)
            distribute = false;
    }
    if (distribute)
        result = housecorrection::distribute(model, fs, lines, [this]() { StavVyp->setValue(StavVyp->value() + 1); });
    // One message appears for each pair of flats found sharing a serial number; the pair holds the
    // owner first, while the text takes the other one first.
    for (const auto& [owner, other] : result.shared)
        MyMessage(duplicateSerialCaption(), duplicateSerialText(model, other, owner), mesgo::kNotice);

    onTabDomShow();
    ZozNajClick();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    StavVyp->setValue(StavVyp->value() + 1);
    WaterRecompute houses;
    // All groups are recomputed, not just the chosen one, and their problems are gathered into one
    // list for the report.
    for (int group : model.ypx.fs) {
        const WaterRecompute house = recomputeHouse(model, group);
        houses.problems.insert(houses.problems.end(), house.problems.begin(), house.problems.end());
    }

    QStringList report = result.log;
    report << problemLines(model, result.problems) << problemLines(model, houses.problems);
    // qobject_cast gives null both for no form and for a form of another class; the report is then
    // skipped.
    if (auto* log = qobject_cast<TLogForm*>(main_.logForm()); log && !report.isEmpty()) {
        log->setHeading(QStringLiteral("Chyby, Informácie ..."));
        log->setLines(report);
        log->showIfAny();
    }
    // Undoes the locking from the start of the command, with the recompute button hidden again
    // until the next target is typed.
    ButtonOK->hide();
    SBtMoznosti->show();
    SBtMoznosti->setEnabled(true);
    BtPrepocet->hide();
    BtPrepocet->setEnabled(true);
    BtPrint->setEnabled(true);
    setWorking(false);
}

// Counts the house totals and lists them on the consumption page. The bar's real range comes from
// the count itself, through BarProgress, so setWorking needs no maximum here.
void TFEMeracov::spotrebaDomuShow()
{
    dbgLog(kOwner, QStringLiteral("spotrebaDomuShow"), "()");
    YpxModel& model = main_.model();
    CBShow->hide();
    ButtonOK->setText(QStringLiteral("Aktualizovať"));
    ButtonOK->show();
    // The update is a command of its own here, not a change to store.
    ButtonOK->setEnabled(true);
    SBtMoznosti->hide();
    setWorking(true);
    BarProgress progress(StavVyp);
    VodaItems totals = VCountSpDomu(model.VodaList, &progress);
    totals.ZoradVyuct(1);
    const std::vector<HouseConsumptionRow> rows = houseconsumption::rowsOf(totals, model.ypx);
    TMeterGrid* grid = FrFEMerac61->TabSpDomu;
    {
        const QSignalBlocker quiet(grid);
        grid->setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < 4; ++c)
                grid->setText(r, c, rows[std::size_t(r)][std::size_t(c)]);
        // Clears the current cell, so the refilled grid does not start with a selection left from
        // the old rows.
        grid->setCurrentCell(-1, -1);
        grid->viewport()->update();
    }
    setWorking(false);
}

// Keeps the selection off heading rows, which are recognised by the marker in column 1. If no row
// can be found to move on to, the selection returns to the previous row, or is cleared when there
// was none.
void TFEMeracov::spotrebaDomuSelect(int row, int previousRow)
{
    TMeterGrid* grid = FrFEMerac61->TabSpDomu;
    if (row < 0 || grid->text(row, 1) != houseconsumption::kHeading)
        return;
    const int target = houseconsumption::redirectFromHeading(row, grid->rowCount(), lastMovedSpDomu_);
    // The move made here must not be reported as another selection, or the handler could be
    // entered again from within itself.
    const QSignalBlocker quiet(grid);
    if (target >= 0)
        grid->setCurrentCell(target, grid->currentColumn() < 0 ? 0 : grid->currentColumn());
    else if (previousRow >= 0)
        grid->setCurrentCell(previousRow, 0);
    else
        grid->clearSelection();
    grid->viewport()->update();
}

// Builds the menu for removing corrections: first the manual ones by value, then the automatic
// ones by medium and billing group.
void TFEMeracov::SBtMoznostiClick()
{
    const housecorrection::CorrectionMenu menu = housecorrection::correctionMenu(main_.model().VodaList);
    // The values are kept in a member because popup returns at once and the click comes later. An
    // item passes its index into this list, so DelKorekcia gets the exact value and not the
    // formatted caption.
    korHodnoty_ = menu.values;
    Odstrnikorekciu1->clear();
    for (int i = 0; i < int(menu.values.size()); ++i) {
        QAction* item = Odstrnikorekciu1->addAction(numfmt::formatFloat(QStringLiteral("0.000"), menu.values[std::size_t(i)]));
        item->setData(i);
        mesgo::command(this, item, &QAction::triggered, [this, i]() { DelKorekcia(-1, i); });
    }
    if (menu.anyAutomatic())
        Odstrnikorekciu1->addSeparator()->setData(-1000);
    // The number beside each list is the medium handed to DelKorekcia, 1 for cold and 2 for hot;
    // manual items pass -1 in its place.
    for (auto [groups, k, caption] : {std::tuple{&menu.fsSV, 1, "Auto korekcia SV - FS: "},
                                      std::tuple{&menu.fsTV, 2, "Auto korekcia TÚV - FS: "}}) {
        for (int fs : *groups) {
            QAction* item = Odstrnikorekciu1->addAction(QString::fromUtf8(caption) + QString::number(fs));
            item->setData(fs);
            // Written as k = k because C++17 does not allow a structured binding to be captured
            // directly.
            mesgo::command(this, item, &QAction::triggered, [this, k = k, fs]() { DelKorekcia(k, fs); });
        }
    }
    Odstrnikorekciu1->setEnabled(!Odstrnikorekciu1->isEmpty());
    Moznosti3->popup(SBtMoznosti->mapToGlobal(QPoint(8, SBtMoznosti->height())));
}

// Recomputes all the water and reloads the flat from the result. The wait cursor and the busy
// display are both gone before the report appears.
void TFEMeracov::Prepotavetko1Click()
{
    dbgLog(kOwner, QStringLiteral("Prepotavetko1Click"), "()");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    showBusy();
    const WaterRecompute result = recomputeAll(main_.model(), true);
    ZozNajClick();
    QApplication::restoreOverrideCursor();
    hideBusy();
    reportWater(result, true);
}

// The sign of k decides what key means. Below zero it is an index into korHodnoty_, as filled when
// the menu was opened; otherwise k is the medium and key a billing group. A key that fits neither
// list ends the command with no recompute.
void TFEMeracov::DelKorekcia(int k, int key)
{
    YpxModel& model = main_.model();
    if (k < 0) {
        if (key < 0 || key >= int(korHodnoty_.size()))
            return;
        housecorrection::removeManualCorrections(model.VodaList, korHodnoty_[std::size_t(key)]);
    } else {
        const std::vector<int32_t>& ids = model.ypx.fs;
        if (std::find(ids.begin(), ids.end(), key) == ids.end())
            return;
        housecorrection::removeAutoCorrections(model.VodaList, k, key);
    }
    // The corrections are only taken out above, so the billing has to be recomputed before the
    // pages are filled again.
    Prepotavetko1Click();
    onTabDomShow();
    ZozNajClick();
}

// ButtonOK is hidden because the house page stores through BtDomMeracUse and BtPrepocet.
void TFEMeracov::onTabDomShow()
{
    dbgLog(kOwner, QStringLiteral("onTabDomShow"), "()");
    FrFEMerac41fsListClick();
    ButtonOK->hide();
    SBtMoznosti->show();
}

// Typed readings must be stored before the options can be used again, so the menu gives way to the
// store button until BtDomMeracUseClick or a new choice of group.
void TFEMeracov::houseGridTyped()
{
    SBtMoznosti->hide();
    BtDomMeracUse->show();
    BtDomMeracUse->setEnabled(true);
}

// Checks both house grids and stores them together, straight into the model and without a working
// copy.
void TFEMeracov::BtDomMeracUseClick()
{
    dbgLog(kOwner, QStringLiteral("BtDomMeracUseClick"), "()");
    YpxModel& model = main_.model();
    TFrFEMerac4* house = FrFEMerac41;
    if (house->fsList->currentRow() >= 0) {
        const int fs = chosenHouseGroup();
        house->MeracDomSV->clearRefused();
        house->MeracDomTV->clearRefused();
        // The house meters keep take-off point 1.
        const readingrows::Parsed cold = readingrows::parse(gridrows::readings(*house->MeracDomSV), 1, 1);
        const readingrows::Parsed hot = readingrows::parse(gridrows::readings(*house->MeracDomTV), 2, 1);
        QStringList lines = gridrows::mark(*house->MeracDomSV, cold.problems, QStringLiteral("Stav merača SV domu"),
                                           readingrows::columnTitle);
        lines << gridrows::mark(*house->MeracDomTV, hot.problems, QStringLiteral("Stav merača TÚV domu"),
                                readingrows::columnTitle);
        // Both grids are parsed before either is stored, so a bad cell in one keeps the other out
        // too. The store button stays visible for another try after the correction.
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
    // The refill has done this already when a group is chosen; these lines also cover a click with
    // none chosen.
    BtDomMeracUse->hide();
    BtDomMeracUse->setEnabled(false);
    SBtMoznosti->show();
}
