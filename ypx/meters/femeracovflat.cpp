// The meter register's selected flat: loading it into the working copy and
// the pages, the take-off points, and storing it (or the water prices).
#include "ypx/meters/femeracov.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "common/trace/dbglog.h"
#include "hydrel/meterlookup.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "ypx/calc/itemqueries.h"
#include "ypx/meters/flatbillingrows.h"
#include "ypx/meters/frfemerac5.h"
#include "ypx/meters/frfemerac7.h"
#include "ypx/meters/frfemeracbyt.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/metergridrows.h"
#include "ypx/meters/meterstore.h"
#include "ypx/meters/takeoffpoints.h"
#include "ypx/meters/waterrecompute.h"
#include "ypx/app/mainformlink.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
const QString kOwner = QStringLiteral("FEMeracov");

// Anything other than 1 is titled as hot water, the same split that flatPage, takeOffPoints and
// shownPoint make.
QString mediumTitle(int medium) { return medium == 1 ? QStringLiteral("Studená voda") : QStringLiteral("Teplá voda"); }
} // namespace

// Medium 1 is the cold page and any other value falls through to the hot one, so callers working
// from aktMedium_ must first check that it is 1 or 2.
TFrFEMeracByt* TFEMeracov::flatPage(int medium) const { return medium == 1 ? FrFEMerac11 : FrFEMerac21; }

TStavArray& TFEMeracov::takeOffPoints(int medium) { return medium == 1 ? *odberSV_ : *odberTV_; }

// The number of the take-off point whose rows fill the grids, or -1 when the page shows none. It
// is a point number, not an index into the box.
int TFEMeracov::shownPoint(int medium) const { return medium == 1 ? shownPointSV_ : shownPointTV_; }

void TFEMeracov::enableButtonOK()
{
    if (!ButtonOK->isEnabled())
        ButtonOK->setEnabled(true);
}

void TFEMeracov::flatGridTyped() { enableButtonOK(); }

// Reloads the chosen flat from the model into the working copy and both pages. Nothing is
// committed first, so rows typed in the grids and changes held only in vodaEdit_ are replaced.
// Callers that want to keep them must store them before coming here, as ButtonOKClick does.
void TFEMeracov::ZozNajClick()
{
    dbgLog(kOwner, QStringLiteral("ZozNajClick"), "()");
    YpxModel& model = main_.model();
    FrFEMerac11->noMeters->hide();
    FrFEMerac21->noMeters->hide();
    const int selected = ZozNaj->currentRow();
    TFrFEMerac5* billingPage = FrFEMerac51;
    auto showBilling = [billingPage](const std::vector<BillingGridRow>& rows) { billingPage->showRows(rows); };

    if (!model.NajomniciList.isEmpty() && selected >= 0 && selected < model.NajomniciList.Count()) {
        const int waterIndex = RetVodaIndex(selected, model.NajomniciList, model.VodaList);
        // Clearing a combo box and setting its index both emit change signals. loading_ is up
        // during such changes to mark them as made by code and not chosen by the user.
        loading_ = true;
        for (TFrFEMeracByt* frame : {FrFEMerac11, FrFEMerac21}) {
            frame->om->clear();
            frame->om->setCurrentIndex(-1);
            frame->om->setEnabled(false);
            frame->btOdberDel->setEnabled(false);
        }
        loading_ = false;
        // The working copy is blanked before the lookup result is used, so a flat without a water
        // item starts from an empty record and not from the previous flat's readings and
        // corrections.
        vodaEdit_->id = uint32_t(-1);
        vodaEdit_->idPor = uint32_t(-1);
        vodaEdit_->fs = 1;
        vodaEdit_->dom = false;
        vodaEdit_->ClearStavy();
        vodaEdit_->ClearVyuct();
        *odberSV_ = TStavArray();
        *odberTV_ = TStavArray();
        // The filter is remembered as it stood at load time. commitFlatPages hands the same value
        // to readingrows::replace, so the rows are written back under the filter they were shown
        // with, even if CBShow has moved on since.
        shownFilter_ = CBShow->currentIndex();

        if (waterIndex < 0) {
            // A flat without a water item still counts as loaded, so readings typed for it pass
            // through commitFlatPages and can be stored. With hasFlat_ false the commit would
            // return at once and write nothing.
            hasFlat_ = true;
            shownPointSV_ = shownPointTV_ = -1;
            for (TFrFEMeracByt* frame : {FrFEMerac11, FrFEMerac21}) {
                frame->noMeters->setText(QStringLiteral("Neexistuje žiadny záznam o meračoch"));
                frame->noMeters->show();
                // The grid's signals are held back while it is reset, so the refill is not
                // reported as typing.
                const QSignalBlocker quiet(frame->tab);
                frame->tab->resetToOneRow(4);
                frame->tab->clearRefused();
                // The previous flat's corrections must not stay to be
                // stored as this flat's.
                gridrows::showCorrections(*frame->tabDouct, {});
                frame->tabDouct->clearRefused();
            }
            showBilling(flatbilling::noDataRows());
        } else {
            VodaItems& stored = *model.VodaList.Items(waterIndex);
            // This runs on the item in the model itself, before it is copied, so the working copy
            // and both point lists are taken from the item in the same state.
            stored.ZoradVyuct(1);
            *vodaEdit_ = stored;
            hasFlat_ = true;
            *odberSV_ = stored.getOdberMiesta(1, -1);
            *odberTV_ = stored.getOdberMiesta(2, -1);
            // The boxes must be filled before the points are shown, because showTakeOffPoint takes
            // its point from the box's current index.
            fillTakeOffBox(1);
            fillTakeOffBox(2);
            showTakeOffPoint(1);
            showTakeOffPoint(2);
            showBilling(flatbilling::rowsOf(model, selected, stored));
        }
    }
    // Loading ends with nothing left to store, so the button goes off last, after every step above
    // that might have touched it.
    if (ButtonOK->isEnabled())
        ButtonOK->setEnabled(false);
}

// Adds one entry per point in the order of points.stavy, so an index in the box is also an index
// into that list; showTakeOffPoint and btOdberDelClick rely on this. The first point is chosen.
// With no points the index is -1, and the box and its delete button are disabled.
void TFEMeracov::fillTakeOffBox(int medium)
{
    TFrFEMeracByt* frame = flatPage(medium);
    const TStavArray& points = takeOffPoints(medium);
    loading_ = true;
    frame->om->clear();
    for (const TMeracStav& point : points.stavy)
        frame->om->addItem(takeoffpoints::entryText(point));
    const bool any = frame->om->count() > 0;
    frame->om->setCurrentIndex(any ? 0 : -1);
    frame->om->setEnabled(any);
    frame->btOdberDel->setEnabled(any);
    loading_ = false;
    (medium == 1 ? lastOmSV_ : lastOmTV_) = frame->om->currentIndex();
}

// Empties both grids of the page and then fills them from the working copy for the point chosen in
// the box. Rows typed but not yet committed are lost here, so callers run commitFlatPages first.
void TFEMeracov::showTakeOffPoint(int medium)
{
    if (!hasFlat_)
        return;
    TFrFEMeracByt* frame = flatPage(medium);
    int& shown = medium == 1 ? shownPointSV_ : shownPointTV_;
    frame->tab->clearRefused();
    frame->tabDouct->clearRefused();
    {
        const QSignalBlocker quiet(frame->tab);
        frame->tab->resetToOneRow(4);
        frame->tab->setText(0, 0, QString());
    }
    gridrows::showCorrections(*frame->tabDouct, {});
    const TStavArray& points = takeOffPoints(medium);
    const int index = frame->om->currentIndex();
    // With no valid choice the grids stay empty and the shown point becomes -1.
    if (index < 0 || index >= int(points.stavy.size())) {
        shown = -1;
        return;
    }
    // The box gives a position while the rows are keyed by point number: with points numbered 1
    // and 3, index 1 makes the shown point 3.
    shown = points.stavy[std::size_t(index)].odberMiesto;
    vodaEdit_->ZoradVyuct(1);
    gridrows::showReadings(*frame->tab, readingrows::rowsOf(*vodaEdit_, medium, shown, shownFilter_));
    gridrows::showCorrections(*frame->tabDouct,
                              correctionrows::rowsOf(*vodaEdit_, medium, shown, main_.model().ypx.rok));
}

// Runs when the box has already moved to the new point. The commit still goes to the old one,
// because shownPoint changes only in showTakeOffPoint, further down. Swapping the two steps would
// lose the old point's typed rows.
void TFEMeracov::takeOffPointChosen(int medium)
{
    TFrFEMeracByt* frame = flatPage(medium);
    int& last = medium == 1 ? lastOmSV_ : lastOmTV_;
    // The grids of the point shown so far go into the working copy first;
    // what does not read keeps the point shown.
    if (!commitFlatPages({medium})) {
        // The refused move is undone in the box under loading_, so going back to the last index
        // does not count as a new choice.
        loading_ = true;
        frame->om->setCurrentIndex(last);
        loading_ = false;
        return;
    }
    last = frame->om->currentIndex();
    showTakeOffPoint(medium);
}

// A new filter goes through the full reload because that is where shownFilter_ is taken from
// CBShow; refilling the grids alone would still use the old filter.
void TFEMeracov::CBShowChange()
{
    dbgLog(kOwner, QStringLiteral("CBShowChange"), "()");
    ZozNajClick();
}

// Only column 1 of the readings grid holds a date to move into the data year; forceCorrectionDates
// handles the two date columns of the corrections.
void TFEMeracov::forceDataYear(TMeterGrid* grid, int row)
{
    gridrows::moveDatesIntoYear(*grid, row, {1}, main_.model().ypx.rok);
}

void TFEMeracov::refuse(const QStringList& lines)
{
    MyMessage(QStringLiteral("Chyba!"), cellproblems::refusal(lines), mesgo::kNotice);
}

// Moves the grids of the given media into the working copy in two passes: the first parses every
// page and collects the problems, the second writes. One bad cell therefore leaves the working
// copy untouched for all the media asked for, and false tells the caller to stop. Without a loaded
// flat there is nothing to write and the answer is true. The model itself is not changed here.
bool TFEMeracov::commitFlatPages(const QList<int>& media)
{
    if (!hasFlat_)
        return true;
    YpxModel& model = main_.model();
    const int selected = ZozNaj->currentRow();
    struct Page {
        int medium;
        int point;
        readingrows::Parsed readings;
        correctionrows::Parsed corrections;
    };
    std::vector<Page> read;
    QStringList lines;
    for (int medium : media) {
        TFrFEMeracByt* frame = flatPage(medium);
        Page page;
        page.medium = medium;
        // A page without a chosen point writes to point 1.
        page.point = shownPoint(medium) >= 0 ? shownPoint(medium) : 1;
        frame->tab->clearRefused();
        frame->tabDouct->clearRefused();
        page.readings = readingrows::parse(gridrows::readings(*frame->tab), medium, page.point);
        lines << gridrows::mark(*frame->tab, page.readings.problems, mediumTitle(medium), readingrows::columnTitle);

        // A correction row needs more than its cells hold, so the flat's ids, its billing group
        // for this medium, the data year and the price list travel along in the target.
        correctionrows::Target target;
        target.medium = medium;
        target.point = page.point;
        target.dataYear = model.ypx.rok;
        // Without a valid row in the flat list the owner's fields of the target keep their
        // defaults; the index must not reach Items unchecked.
        if (selected >= 0 && selected < model.NajomniciList.Count()) {
            const Najomnik& owner = *model.NajomniciList.Items(selected);
            target.idCislo = owner.id;
            target.idPor = owner.idPor;
            target.fs = getPolozkaFS(selected, medium, &model.PredpisyList, &model.NajomniciList);
        }
        target.prices = &model.CenyList;
        page.corrections = correctionrows::parse(gridrows::corrections(*frame->tabDouct), *vodaEdit_, target);
        lines << gridrows::mark(*frame->tabDouct, page.corrections.problems,
                                mediumTitle(medium) + QStringLiteral(" - korekcia spotreby"),
                                correctionrows::columnTitle);
        read.push_back(std::move(page));
    }
    // The refusal comes after the loop, so one message lists the problems of both grids on all the
    // pages, and each bad cell is already marked.
    if (!lines.isEmpty()) {
        refuse(lines);
        return false;
    }
    // Nothing can be refused from here on. Each page replaces only the rows of its own medium and
    // point.
    for (const Page& page : read) {
        readingrows::replace(*vodaEdit_, page.medium, page.point, shownFilter_, page.readings.stavy);
        correctionrows::replace(*vodaEdit_, page.medium, page.point, page.corrections.rows);
    }
    return true;
}

// Reads the price grid and writes the water prices straight into the model's CenyList, with no
// working copy between. If any cell is refused, the list stays as it was and false is returned.
bool TFEMeracov::commitPrices()
{
    TMeterGrid& grid = *FrFEMerac71->TabCena;
    grid.clearRefused();
    const pricerows::Parsed parsed = pricerows::parse(gridrows::prices(grid));
    const QStringList lines =
        gridrows::mark(grid, parsed.problems, QStringLiteral("Cena vody"), pricerows::columnTitle);
    if (!lines.isEmpty()) {
        refuse(lines);
        return false;
    }
    pricerows::replaceWaterPrices(main_.model().CenyList, parsed.lines);
    // The accepted prices are written back into their rows as parsed; shownRows and shown run in
    // parallel, one grid row for each price. Signals are blocked so this does not look like
    // typing.
    const QSignalBlocker quiet(&grid);
    for (std::size_t i = 0; i < parsed.shownRows.size(); ++i)
        gridrows::showPrice(grid, parsed.shownRows[i], parsed.shown[i]);
    return true;
}

// Stores what the current mode edits and recomputes the water. In the billing mode that is the
// price list, followed by a recompute of everything; otherwise it is the selected flat, followed
// by a recompute of that flat alone. Each refusal returns before anything is stored and leaves the
// typed cells in place for correction.
void TFEMeracov::ButtonOKClick()
{
    dbgLog(kOwner, QStringLiteral("ButtonOKClick"), "()");
    YpxModel& model = main_.model();
    if (mode_ == kVyuctovanie) {
        // This mode stores the water prices alone: the flat's readings are
        // neither shown nor stored in it, so they are not checked for a
        // negative state here. Such a state (read from a file) would refuse
        // the prices with nothing on the pages to correct; the meter journal
        // refuses it where it is typed and can be corrected.
        // The price grid is read only once it has been filled from the
        // price lines: an unfilled grid would remove every water price.
        if (pricesShown_ && !commitPrices())
            return;
        // The override cursor is a stack in Qt, so each set needs its restore. It is taken off
        // before reportWater, so that the report does not appear under a wait cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const WaterRecompute result = recomputeAll(model, true);
        QApplication::restoreOverrideCursor();
        reportWater(result, true);
        // The house consumption page shows totals, so it has to be filled again from the
        // recomputed data.
        if (page_ == 6) {
            spotrebaDomuShow();
            ZozNajClick();
            return;
        }
    } else {
        // Negative states are looked for in the grids before the commit, so a refusal leaves the
        // working copy unchanged. With both media negative the text reads "pre SV, TV !!!", with
        // only hot water "pre TV !!!".
        const bool coldNegative = readingrows::hasNegativeState(gridrows::readings(*FrFEMerac11->tab));
        const bool hotNegative = readingrows::hasNegativeState(gridrows::readings(*FrFEMerac21->tab));
        if (coldNegative || hotNegative) {
            QString text = QStringLiteral("Zadaná záporná spotreba pre");
            if (coldNegative)
                text += QStringLiteral(" SV");
            if (coldNegative && hotNegative)
                text += QStringLiteral(",");
            if (hotNegative)
                text += QStringLiteral(" TV");
            text += QStringLiteral(" !!!");
            MyMessage(QStringLiteral("Chyba !!!"), text, mesgo::kNotice);
            return;
        }
        if (!commitFlatPages({1, 2}))
            return;
        const int selected = ZozNaj->currentRow();
        if (!model.NajomniciList.isEmpty() && selected >= 0 && selected < model.NajomniciList.Count()) {
            // A false result only brings up the message; the recompute and its report follow in
            // either case.
            if (!storeFlatWater(model, selected, *vodaEdit_))
                MyMessage(QStringLiteral("Chyba!"),
                          QStringLiteral("Zadaná spotreba vody je menšia ako predchádzajúca. Aby bolo možné "
                                         "vypočítať vyúčtovanie spotreby je potrebné túto hodnotu opraviť!"),
                          mesgo::kNotice);
            const WaterRecompute result = recomputeFlat(model, selected);
            reportWater(result, true);
        }
    }
    // The reload takes the flat back from the model, so the pages show what was really stored and
    // not what was typed.
    ButtonOK->setEnabled(false);
    ZozNajClick();
}

// The typed rows are committed first because showing the new point refills the grids.
void TFEMeracov::btOdberAddClick(int medium)
{
    if (!hasFlat_ || !commitFlatPages({medium}))
        return;
    TFrFEMeracByt* frame = flatPage(medium);
    TStavArray& points = takeOffPoints(medium);
    // A negative result means that an empty point already exists. It must be used before another
    // can be added, and the box is left as it was.
    if (takeoffpoints::add(*vodaEdit_, points, medium) < 0) {
        MyMessage(QStringLiteral("Chyba !!!"), QStringLiteral("Prázdne odberné miesto už bolo vytvorené!"),
                  mesgo::kNotice);
        return;
    }
    // The new point is the last in the list, so its entry goes to the end of the box and the
    // indexes of both still match.
    loading_ = true;
    frame->om->addItem(takeoffpoints::entryText(points.stavy.back()));
    frame->om->setCurrentIndex(frame->om->count() - 1);
    loading_ = false;
    (medium == 1 ? lastOmSV_ : lastOmTV_) = frame->om->currentIndex();
    frame->om->setEnabled(true);
    frame->btOdberDel->setEnabled(true);
    showTakeOffPoint(medium);
}

// Removes the chosen take-off point with its meter, readings and billings from the working copy.
// The model follows only when ButtonOKClick stores the flat.
void TFEMeracov::btOdberDelClick()
{
    const int medium = aktMedium_;
    if (medium != 1 && medium != 2)
        return;
    TFrFEMeracByt* frame = flatPage(medium);
    TStavArray& points = takeOffPoints(medium);
    const int index = frame->om->currentIndex();
    // Without a chosen point there is nothing to remove.
    if (index < 0 || index >= int(points.stavy.size()))
        return;
    // The commit comes before the question, so rows that do not read stop the command early, and
    // rows typed for the point are in the working copy whatever the answer.
    if (!commitFlatPages({medium}))
        return;
    // This reference points into the list that remove changes below, so it must not be used after
    // that call.
    const TMeracStav& point = points.stavy[std::size_t(index)];
    const QString question = QStringLiteral("Odstrániť odberné miesto číslo") + QString::number(point.odberMiesto)
                             + QStringLiteral(" (merač ") + point.cislo
                             + QStringLiteral(")?\n\r\n\rOdstránenie odberného miesta spôsobí vymazanie priradeného "
                                              "merača a jeho zapísaných stavov a vyúčtovaní.");
    if (MyMessage(QStringLiteral("Potvrdenie odstránenia odberného miesta"), question, mesgo::kQuestion,
                  mesgo::DefaultAnswer::No)
        != mesgo::kYes)
        return;
    takeoffpoints::remove(*vodaEdit_, points, medium, index);
    loading_ = true;
    frame->om->clear();
    for (const TMeracStav& entry : points.stavy)
        frame->om->addItem(takeoffpoints::entryText(entry));
    // The entry before the removed one is chosen: removing index 2 of three selects 1, removing
    // index 0 selects the new 0. After the last point is gone the box stays at -1.
    if (frame->om->count() > 0 && frame->om->count() > index - 1)
        frame->om->setCurrentIndex(index > 0 ? index - 1 : 0);
    loading_ = false;
    (medium == 1 ? lastOmSV_ : lastOmTV_) = frame->om->currentIndex();
    showTakeOffPoint(medium);
    if (points.stavy.empty()) {
        frame->btOdberDel->setEnabled(false);
        frame->om->setEnabled(false);
    }
    enableButtonOK();
}

// Rebuilds the submenu of take-off points each time, since points may have been added or removed
// in between. The page check must stand before takeOffPoints, which would answer with the hot
// water list for any other page.
void TFEMeracov::SelectTypPopup()
{
    const bool flatPageShown = aktMedium_ == 1 || aktMedium_ == 2;
    if (main_.model().NajomniciList.isEmpty() || !flatPageShown || takeOffPoints(aktMedium_).stavy.empty()) {
        Nastaviodbernmiesto1->setEnabled(false);
        return;
    }
    vodaEdit_->ZoradVyuct(1);
    Nastaviodbernmiesto1->clear();
    for (const TMeracStav& point : takeOffPoints(aktMedium_).stavy) {
        const int number = point.odberMiesto;
        QAction* item = Nastaviodbernmiesto1->addAction(QString::number(number));
        item->setData(number);
        // The number is captured by value, because the loop's reference into the point list would
        // not be good by the time the item is clicked.
        mesgo::command(this, item, &QAction::triggered, [this, number]() { fsActionClick(number); });
    }
    Nastaviodbernmiesto1->setEnabled(true);
}

// Assigns the meter of the selected readings row to the given point.
void TFEMeracov::fsActionClick(int point)
{
    const int medium = aktMedium_;
    if (medium != 1 && medium != 2)
        return;
    TMeterGrid* grid = flatPage(medium)->tab;
    // The serial number is read from column 2 before the grids are refilled below; with no row
    // selected it stays empty.
    const int row = grid->selectedRow();
    const QString serial = row >= 0 ? grid->text(row, 2).trimmed() : QString();
    // A meter typed just now must be in the working copy before assignMeter looks at it there.
    if (!commitFlatPages({medium}))
        return;
    if (takeoffpoints::assignMeter(*vodaEdit_, medium, serial, point) == takeoffpoints::Assigned::PointTaken)
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Pre odberné miesto číslo ") + QString::number(point)
                      + QStringLiteral(", už existuje priradený merač. Nie je možné priradiť dva merače na jedno "
                                       "odberné miesto.")
                      + QStringLiteral("\n\r\n\rNové odberné miesto pridáte kliknutím na tlačidlo pridať."),
                  mesgo::kNotice);
    showTakeOffPoint(medium);
    enableButtonOK();
}

// Both ends of a correction's period are moved into the data year, but only from kPeriodYear on;
// for earlier years the dates stay as typed.
void TFEMeracov::forceCorrectionDates(TMeterGrid* grid, int row)
{
    const int year = main_.model().ypx.rok;
    if (year < correctionrows::kPeriodYear)
        return;
    gridrows::moveDatesIntoYear(*grid, row, {correctionrows::kOd, correctionrows::kDo}, year, true);
}

// Appends an empty correction row, but only when the last one has both its consumption and its
// price, so unfinished rows do not pile up. With three rows, last is 2, the count becomes 4 and
// row 3 is cleared. An empty row is nothing to store, so the OK button is left alone.
void TFEMeracov::correctionAddClick(int medium)
{
    TMeterGrid* grid = flatPage(medium)->tabDouct;
    const int last = grid->rowCount() - 1;
    if (grid->text(last, correctionrows::kSpotreba).isEmpty() || grid->text(last, correctionrows::kCena).isEmpty())
        return;
    const QSignalBlocker quiet(grid);
    grid->setRowCount(last + 2);
    grid->clearRow(last + 1, 0, 4);
    grid->setFocus();
    grid->viewport()->update();
}

// The grid keeps at least one row to type in, so a sole row is cleared and not removed. The
// working copy learns of the deletion at the next commit.
void TFEMeracov::correctionDelClick(int medium)
{
    TMeterGrid* grid = flatPage(medium)->tabDouct;
    const int row = grid->selectedRow();
    {
        const QSignalBlocker quiet(grid);
        if (grid->rowCount() == 1)
            grid->clearRow(0, 0, 4);
        else
            gridrows::deleteRowShifted(*grid, row, 0, 4);
        grid->viewport()->update();
    }
    enableButtonOK();
}
