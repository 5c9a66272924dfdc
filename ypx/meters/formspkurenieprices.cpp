// The heat price page of the heat billing window.
#include "ypx/meters/formspkurenie.h"

#include "common/model/model.h"
#include "common/trace/dbglog.h"
#include "mesgo/numberfield.h"
#include "ypx/meters/frteplo2.h"
#include "ypx/meters/heatpricedays.h"
#include "ypx/meters/heatpricerows.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/metergridrows.h"
#include "ypx/meters/shownfigure.h"
#include "ypx/app/mainformlink.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
const QString kOwner = QStringLiteral("FormSpKurenie");
// The price text of a blank row. FrTeplo21BtOkClick() recognises a reusable last row by it.
const QString kZero = QStringLiteral("0");

// Writes the texts as given, without parsing them; storeAll() does the checking. The row must
// already exist.
void showPriceRow(TMeterGrid& grid, int row, const HeatPriceRowText& text)
{
    grid.setText(row, heatprices::kOd, text.od);
    grid.setText(row, heatprices::kDo, text.do_);
    grid.setText(row, heatprices::kCena, text.cena);
    grid.setText(row, heatprices::kFs, text.fs);
}

// The row at the top of the selection; the first when none is selected.
int selectedRow(const TMeterGrid& grid) { return std::max(0, grid.currentRow()); }
} // namespace

// Switches the three buttons that start a change of the price list. They are locked while a new
// price is being entered, so that the grid does not change under the open panel.
void TFormSpKurenie::setPriceButtons(bool enabled)
{
    for (QPushButton* b : {FrTeplo21->BtAdd, FrTeplo21->BtDel, FrTeplo21->BtOprav})
        b->setEnabled(enabled);
}

// Requires ZozNajClick() to have run, since it relies on flatEditable_. It reloads the stored
// prices and clears both price flags, so it would discard unsaved price edits if called at another
// time than the showing.
void TFormSpKurenie::fillPricePage()
{
    TFrTeplo2* page = FrTeplo21;
    TMeterGrid* grid = page->TabCena;
    YpxModel& model = main_.model();
    {
        const QSignalBlocker quiet(grid);
        grid->clearRefused();
        for (int r = 0; r < grid->rowCount(); ++r)
            showPriceRow(*grid, r, {QString(), QString(), kZero, QString()});
        pricesLoaded_ = false;
        pricesEdited_ = false;
        // The prices are global; they are shown and edited only beside a
        // flat whose periods they price, and never stored unseen.
        if (selectedFlat() >= 0 && flatEditable_) {
            const std::vector<HeatPriceRowText> rows = heatprices::rowsOf(model.CenyList);
            if (!model.CenyList.isEmpty()) {
                grid->setRowCount(int(rows.size()));
                for (int r = 0; r < int(rows.size()); ++r)
                    showPriceRow(*grid, r, rows[std::size_t(r)]);
            }
            // Set even when the stored list is empty; otherwise the first price could never be
            // entered and stored.
            pricesLoaded_ = true;
        }
    }
    setPriceButtons(pricesLoaded_);
    grid->viewport()->update();
    page->CBfs->clear();
    for (int fs : model.ypx.fs)
        page->CBfs->addItem(QString::number(fs));
    page->CBfs->setCurrentIndex(page->CBfs->count() > 0 ? 0 : -1);
    page->hidePanel();
}

// Refills the start days and leaves none chosen. The end day stays locked because its choices
// depend on the start day.
void TFormSpKurenie::AktualObdobieOdCB()
{
    dbgLog(kOwner, QStringLiteral("AktualObdobieOdCB"), "()");
    TFrTeplo2* page = FrTeplo21;
    YpxModel& model = main_.model();
    page->ObdobieDo->setEnabled(false);
    page->LabelDo->setEnabled(false);
    page->ObdobieOd->clear();
    page->ObdobieOd->addItems(heatpricedays::startDays(&model.KurenieList, model.ypx.rok));
    page->ObdobieOd->setCurrentIndex(-1);
}

// Offers the end days that fit the chosen start day. The number of days found has the last word on
// whether the end box is enabled, so an empty list leaves it locked.
void TFormSpKurenie::FrTeplo21ObdobieOdClick()
{
    TFrTeplo2* page = FrTeplo21;
    YpxModel& model = main_.model();
    const heatpricedays::EndDays ends =
        heatpricedays::endDays(&model.KurenieList, model.ypx.rok, page->ObdobieOd->currentText());
    page->ObdobieDo->clear();
    page->ObdobieDo->setEnabled(!ends.noHeatRows);
    page->LabelOd->setEnabled(!ends.noHeatRows);
    page->ObdobieDo->addItems(ends.days);
    page->ObdobieDo->setCurrentIndex(-1);
    const bool any = page->ObdobieDo->count() > 0;
    page->ObdobieDo->setEnabled(any);
    page->LabelDo->setEnabled(any);
}

// The start days are renewed at each opening, as the heat periods they are taken from may have
// changed. okMode tells FrTeplo21BtOkClick() to append instead of overwrite.
void TFormSpKurenie::FrTeplo21BtAddClick()
{
    AktualObdobieOdCB();
    FrTeplo21->BtAddClick();
    FrTeplo21->okMode = TFrTeplo2::kAdding;
    setPriceButtons(false);
}

// Also reached by double-clicking the grid, which setPriceButtons() does not block, so it checks
// for itself that prices are loaded. The start day has to be selected before the end days are
// computed from it, and only then can the row's end day be looked up.
void TFormSpKurenie::FrTeplo21BtOpravClick()
{
    TFrTeplo2* page = FrTeplo21;
    TMeterGrid* grid = page->TabCena;
    if (grid->rowCount() == 0 || !pricesLoaded_)
        return;
    const int row = selectedRow(*grid);
    page->BtOpravClick();
    AktualObdobieOdCB();
    page->ObdobieDo->setEnabled(true);
    page->LabelDo->setEnabled(true);
    page->okMode = TFrTeplo2::kEditing;

    auto selectText = [](QComboBox* box, const QString& text) {
        const int at = box->findText(text, Qt::MatchExactly);
        // A day that is not on offer falls back to the last entry: with five entries that is index
        // 4. In an empty box the result is -1, no selection.
        box->setCurrentIndex(at >= 0 ? at : box->count() - 1);
    };
    selectText(page->ObdobieOd, grid->text(row, heatprices::kOd));
    FrTeplo21ObdobieOdClick();
    selectText(page->ObdobieDo, grid->text(row, heatprices::kDo));
    // FrTeplo21ObdobieOdClick() may have locked the box again when it found no end days; a
    // correction keeps it open.
    page->ObdobieDo->setEnabled(true);
    showFigure(*page->Suma, grid->text(row, heatprices::kCena));
    // An unknown billing group gives -1, no choice, and FrTeplo21BtOkClick() then keeps the group
    // the row already has.
    page->CBfs->setCurrentIndex(page->CBfs->findText(grid->text(row, heatprices::kFs), Qt::MatchExactly));
}

// Moves the panel's values into the grid, over the selected row when editing or into a free or new
// last row when adding. The model changes only when storeAll() runs.
void TFormSpKurenie::FrTeplo21BtOkClick()
{
    TFrTeplo2* page = FrTeplo21;
    TMeterGrid* grid = page->TabCena;
    // The price is read where it is typed: a text that is no price, or a
    // price below 0, is refused naming the field and the panel stays open
    // with it, rather than waiting in the grid for "Použiť".
    if (!page->Suma->confirm())
        return;
    page->BtOkClick();
    int target = -1;
    if (page->okMode == TFrTeplo2::kEditing && grid->rowCount() > 0) {
        target = selectedRow(*grid);
    } else {
        const int rows = grid->rowCount();
        // With three rows and a last price of "12", a fourth row is added and filled; with "0" or
        // an empty price, the third is reused. An empty grid gets a non-empty substitute text
        // here, so its first row is always added.
        const QString lastPrice = rows > 0 ? grid->text(rows - 1, heatprices::kCena) : QStringLiteral("Cena za MJ");
        if (!lastPrice.isEmpty() && lastPrice != kZero)
            grid->setRowCount(rows + 1);
        target = grid->rowCount() - 1;
    }
    QString fs = page->CBfs->currentText();
    if (page->CBfs->currentIndex() < 0) {
        // No billing group chosen: a corrected row keeps its own, a new one
        // takes the first billing group.
        const QString kept = grid->text(target, heatprices::kFs);
        fs = page->okMode == TFrTeplo2::kEditing && !kept.isEmpty() ? kept : QStringLiteral("1");
    }
    {
        const QSignalBlocker quiet(grid);
        showPriceRow(*grid, target, {page->ObdobieOd->currentText(), page->ObdobieDo->currentText(),
                                     page->Suma->text(), fs});
    }
    grid->setCurrentCell(target, heatprices::kOd);
    grid->viewport()->update();
    setPriceButtons(true);
    ButtonOK->setEnabled(true);
    pricesEdited_ = true;
}

void TFormSpKurenie::FrTeplo21BtStornoClick()
{
    FrTeplo21->hidePanel();
    FrTeplo21->BtAdd->setEnabled(true);
    FrTeplo21->BtDel->setEnabled(true);
}

// A sole row is reset to the price "0" instead of removed, which makes it the row that the next
// added price fills. As with the periods, the stored list stays unchanged until "Použiť".
void TFormSpKurenie::FrTeplo21BtDelClick()
{
    TMeterGrid* grid = FrTeplo21->TabCena;
    if (grid->rowCount() == 0)
        return;
    const int row = selectedRow(*grid);
    {
        const QSignalBlocker quiet(grid);
        if (grid->rowCount() == 1) {
            grid->setText(0, heatprices::kOd, QString());
            grid->setText(0, heatprices::kDo, QString());
            grid->setText(0, heatprices::kCena, kZero);
        } else {
            gridrows::deleteRowShifted(*grid, row, heatprices::kOd, heatprices::kFs);
        }
    }
    grid->viewport()->update();
    ButtonOK->setEnabled(true);
    pricesEdited_ = true;
}
