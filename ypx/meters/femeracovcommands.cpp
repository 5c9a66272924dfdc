// The meter register's command menus: the reading commands of the meter
// grids (regular reading, meter exchange, new meter, empty row, row
// removal), the reading kind set by the right-click menu, the Insert and
// Delete keys, and the bulk readings window's date commands.
#include "ypx/meters/femeracov.h"
#include "ypx/meters/vodadetail.h"

#include "common/model/model.h"
#include "common/time/clock.h"
#include "common/trace/dbglog.h"
#include "mesgo/mesgo.h"
#include "ypx/meters/bulkreadingslink.h"
#include "ypx/meters/frfemerac4.h"
#include "ypx/meters/frfemeracbyt.h"
#include "ypx/meters/meterdates.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/metergridrows.h"
#include "ypx/meters/previousflatdate.h"
#include "ypx/meters/readingdays.h"
#include "ypx/meters/waterrecompute.h"
#include "ypx/app/mainformlink.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>

namespace {
// Runs the reading commands against whichever grid a context number names. The context is stored
// in each menu action's data, or in the reading-kind menu's "tag" property, and has to be set
// before a command fires; the command then reads it back and gridOfContext turns it into a grid.
// Commands change grid cells with the grid's signals blocked, so they repaint and notify the
// window themselves. The bulk context has no grid: its commands work on the three parallel lists
// of the window kept in bulk_, and deleting a date there also changes the model and recomputes the
// water.
const QString kOwner = QStringLiteral("FEMeracov");
// Rows a grid shows before a command scrolls it: a flat's grids, the house's.
constexpr int kFlatRows = 5;
constexpr int kHouseRows = 7;
} // namespace

// An action whose data was never set gives 0, which gridOfContext answers with null, so a grid
// command started that way does nothing.
int TFEMeracov::actionContext(QAction* action) const { return action->data().toInt(); }

// Every command reads the context from its own action, so all five must be given the same number
// together.
void TFEMeracov::setCommandContext(int context)
{
    for (QAction* a : {Novmera1, Odpisstavuvody1, Vmenameraa1, Przdnyriadok1, Vymazariadok1})
        a->setData(context);
    // Undoes the hiding done by popupMoznostiFor, because the bulk window and the grids share one
    // menu.
    if (context != kCtxBulk)
        for (QAction* a : {Novmera1, Vmenameraa1, Przdnyriadok1})
            a->setVisible(true);
}

// The reading-kind menu keeps its context apart from the command menu's; writeReadingKind reads it
// back, and an unset property counts as 0, meaning no grid.
void TFEMeracov::setSelectTypContext(int context) { SelectTyp->setProperty("tag", context); }

// Null for the bulk context and for unknown numbers; callers take null as nothing to do.
TMeterGrid* TFEMeracov::gridOfContext(int context) const
{
    switch (context) {
    case kCtxSV:
        return FrFEMerac11->tab;
    case kCtxTV:
        return FrFEMerac21->tab;
    case kCtxDomSV:
        return FrFEMerac41->MeracDomSV;
    case kCtxDomTV:
        return FrFEMerac41->MeracDomTV;
    default:
        return nullptr;
    }
}

int TFEMeracov::mediumOfContext(int context) const
{
    return context == kCtxSV || context == kCtxDomSV ? 1 : context == kCtxTV || context == kCtxDomTV ? 2 : -1;
}

// Puts the last rows in view once the grid is longer than it can show. A flat grid of 9 rows with
// offset 5 gets top row 4, so rows 4 to 8 show; with 5 rows or fewer the scroll position is left
// alone. An offset smaller than the rows shown leaves space under the last row.
void TFEMeracov::scrollAfterCommand(TMeterGrid* grid, int context, int flatOffset, int houseOffset)
{
    const bool house = isHouseContext(context);
    const int shown = house ? kHouseRows : kFlatRows;
    if (grid->rowCount() > shown)
        grid->setTopRow(grid->rowCount() - (house ? houseOffset : flatOffset));
}

// Column 2 holds the serial, and its text in the last row decides.
TMeterGrid* TFEMeracov::gridEndingInMeter(int context) const
{
    TMeterGrid* grid = gridOfContext(context);
    return grid && !grid->text(grid->rowCount() - 1, 2).isEmpty() ? grid : nullptr;
}

void TFEMeracov::appendRowsAndScroll(TMeterGrid* grid, int context, const std::vector<QStringList>& rows,
                                     int flatOffset, int houseOffset)
{
    // The handlers listening to the grid must not take rows written by a command for cells typed
    // by the user.
    const QSignalBlocker quiet(grid);
    gridrows::appendRows(*grid, rows);
    scrollAfterCommand(grid, context, flatOffset, houseOffset);
    grid->viewport()->update();
}

// The house page yields a context on its cold- and hot-water tabs only; its other tabs give 0, as
// do pages without a meter grid.
int TFEMeracov::shownGridContext() const
{
    QWidget* shown = pages->currentWidget();
    if (shown == FrFEMerac11)
        return kCtxSV;
    if (shown == FrFEMerac21)
        return kCtxTV;
    if (shown == FrFEMerac41) {
        const int tab = FrFEMerac41->TabSh->currentIndex();
        return tab == TFrFEMerac4::kTabSV ? kCtxDomSV : tab == TFrFEMerac4::kTabTV ? kCtxDomTV : 0;
    }
    return 0;
}

void TFEMeracov::MoznostiPopup()
{
    // All five actions carry the same context, so any of them could be asked. For a house or bulk
    // context grid stays null and the command stays enabled; Vmenameraa1Click then checks the last
    // row itself.
    const int context = actionContext(Vmenameraa1);
    TMeterGrid* grid = context == kCtxSV ? FrFEMerac11->tab : context == kCtxTV ? FrFEMerac21->tab : nullptr;
    // A flat without a meter has nothing to exchange.
    const bool nothing = grid && grid->rowCount() == 1 && grid->text(0, 2).isEmpty();
    Vmenameraa1->setEnabled(!nothing);
}

// Starts a regular reading, kind "2", in the row startNextReading returns; a negative row means
// none was started. The cursor lands on the date in column 1, or on column 3 when the date has
// already been filled in.
void TFEMeracov::Odpisstavuvody1Click()
{
    const int context = actionContext(Odpisstavuvody1);
    if (context == kCtxBulk) {
        bulkNewDate();
        return;
    }
    TMeterGrid* grid = gridOfContext(context);
    if (!grid)
        return;
    const QSignalBlocker quiet(grid);
    const int last = gridrows::startNextReading(*grid, QStringLiteral("2"));
    if (last < 0)
        return;
    int targetColumn = 1;
    if (!isHouseContext(context)) {
        // The flat contexts 1 and 2 equal the medium numbers, so the context can be passed as the
        // medium here and to previousFlatDate. Renumbering the enum would break both calls.
        if (!flatPage(context)->repeatDate->isChecked()) {
            grid->setText(last, 1, QString());
        } else {
            // Looks for the date to repeat by the flat's row in the list, the medium and the new
            // row. A result that is neither Empty nor Date leaves column 1 as startNextReading
            // left it.
            const RepeatedDate repeated = previousFlatDate(main_.model(), ZozNaj->currentRow(), context, last);
            if (repeated.kind == RepeatedDate::Empty) {
                grid->setText(last, 1, QString());
            } else if (repeated.kind == RepeatedDate::Date) {
                grid->setText(last, 1, meterdates::gridText(repeated.datum));
                targetColumn = 3;
            }
        }
    } else {
        grid->setText(last, 1, QString());
    }
    grid->setCurrentCell(last, targetColumn);
    // Comes after the cell is made current, since that may scroll the grid by itself and this
    // position should win.
    scrollAfterCommand(grid, context, kFlatRows, kHouseRows);
    grid->setFocus();
    grid->viewport()->update();
}

void TFEMeracov::Vmenameraa1Click()
{
    const int context = actionContext(Vmenameraa1);
    TMeterGrid* grid = gridEndingInMeter(context);
    if (!grid)
        return;
    // The old meter's end reading, then the new meter's start reading.
    appendRowsAndScroll(grid, context,
                        {{QString(), grid->text(grid->rowCount() - 1, 2), QStringLiteral("0"), QStringLiteral("3")},
                         {QString(), QString(), QStringLiteral("0"), QStringLiteral("1")}},
                        4, 6);
}

// Unlike the exchange, this doesn't ask for a serial in the last row; startNextReading decides
// whether a row can start. The new row gets kind "1", a start reading, and an empty date.
void TFEMeracov::Novmera1Click()
{
    const int context = actionContext(Novmera1);
    TMeterGrid* grid = gridOfContext(context);
    if (!grid)
        return;
    const QSignalBlocker quiet(grid);
    const int last = gridrows::startNextReading(*grid, QStringLiteral("1"));
    if (last < 0)
        return;
    grid->setText(last, 1, QString());
    scrollAfterCommand(grid, context, kFlatRows, kHouseRows);
    grid->viewport()->update();
}

void TFEMeracov::Przdnyriadok1Click()
{
    const int context = actionContext(Przdnyriadok1);
    // A grid never ends in two rows without a serial this way.
    if (TMeterGrid* grid = gridEndingInMeter(context))
        appendRowsAndScroll(grid, context, {{QString(), QString(), QStringLiteral("0"), QStringLiteral("-1")}},
                            kFlatRows, kHouseRows);
}

void TFEMeracov::Vymazariadok1Click()
{
    const int context = actionContext(Vymazariadok1);
    if (context == kCtxBulk) {
        bulkDeleteDate();
    } else if (TMeterGrid* grid = gridOfContext(context)) {
        // From the menu as from the Delete key: a row is deleted only when
        // the administrator says so.
        if (MyMessage(QStringLiteral("Pozor"), QStringLiteral("Naozaj vymazať označený riadok?"), mesgo::kQuestion,
                      mesgo::DefaultAnswer::No)
            != mesgo::kYes)
            return;
        const int row = grid->selectedRow();
        const QSignalBlocker quiet(grid);
        // The last remaining row is emptied instead of removed, so the grid keeps one row to type
        // into. MoznostiPopup recognises a flat without a meter by exactly that single row with no
        // serial.
        if (grid->rowCount() > 1)
            gridrows::deleteRowShifted(*grid, row, 1, 4);
        else
            grid->clearRow(0, 1, 4);
        grid->viewport()->update();
        // The house meters are stored by their own button.
        if (isHouseContext(context))
            houseGridTyped();
    }
    enableButtonOK();
}

// Writes the kind code into column 4 of the current row. The codes match those the row commands
// use: 1 start reading, 2 regular reading, 3 end reading.
void TFEMeracov::writeReadingKind(const QString& code)
{
    const int context = SelectTyp->property("tag").toInt();
    if (TMeterGrid* grid = gridOfContext(context)) {
        const int row = grid->currentRow();
        if (row >= 0) {
            const QSignalBlocker quiet(grid);
            grid->setText(row, 4, code);
            grid->viewport()->update();
        }
        if (isHouseContext(context))
            houseGridTyped();
    }
    enableButtonOK();
}

void TFEMeracov::VmenameraaVchodzstav1Click() { writeReadingKind(QStringLiteral("1")); }
void TFEMeracov::VmenameraaKonenstav1Click() { writeReadingKind(QStringLiteral("3")); }
void TFEMeracov::Odpisspotrebyvody1Click() { writeReadingKind(QStringLiteral("2")); }

void TFEMeracov::AddRowExecute()
{
    dbgLog(kOwner, QStringLiteral("AddRowExecute"), "()");
    const int context = shownGridContext();
    if (context == 0)
        return;
    // Points the whole menu at the shown grid, so the Insert key takes the same path as the menu
    // command.
    setCommandContext(context);
    Odpisstavuvody1Click();
}

void TFEMeracov::DelRowExecute()
{
    dbgLog(kOwner, QStringLiteral("DelRowExecute"), "()");
    QWidget* shown = pages->currentWidget();
    TFrFEMerac4* house = FrFEMerac41;
    TMeterGrid* editing = nullptr;
    // An open editor counts as the target only if its page is the one shown. On the house page the
    // visible tab picks the grid, whichever of the two is being edited.
    if (FrFEMerac11->tab->editing() && shown == FrFEMerac11)
        editing = FrFEMerac11->tab;
    else if (FrFEMerac21->tab->editing() && shown == FrFEMerac21)
        editing = FrFEMerac21->tab;
    else if ((house->MeracDomSV->editing() || house->MeracDomTV->editing()) && shown == house) {
        const int tab = house->TabSh->currentIndex();
        editing = tab == TFrFEMerac4::kTabSV ? house->MeracDomSV : tab == TFrFEMerac4::kTabTV ? house->MeracDomTV
                                                                                              : nullptr;
    }
    // An editor open on a hidden page still stops the row deletion; editing is then null and the
    // key has no effect.
    const bool anyEditing = FrFEMerac11->tab->editing() || FrFEMerac21->tab->editing()
                            || house->MeracDomSV->editing() || house->MeracDomTV->editing();
    if (anyEditing) {
        // The key empties the cell being edited instead of a row.
        if (editing) {
            // The selected range comes first and the current cell is the fallback. An open line
            // editor is cleared directly, because its text is not yet in the cell; otherwise the
            // cell's own text is emptied.
            const QList<QTableWidgetSelectionRange> ranges = editing->selectedRanges();
            const int row = ranges.isEmpty() ? editing->currentRow() : ranges.first().topRow();
            const int column = ranges.isEmpty() ? editing->currentColumn() : ranges.first().leftColumn();
            if (auto* editor = qobject_cast<QLineEdit*>(editing->indexWidget(editing->model()->index(row, column))))
                editor->clear();
            else
                editing->setText(row, column, QString());
        }
        return;
    }
    // The deletion asks its question itself.
    const int context = shownGridContext();
    if (context == 0)
        return;
    setCommandContext(context);
    Vymazariadok1Click();
}

void TFEMeracov::popupMoznostiFor(TBulkReadingsLink& bulk, const QPoint& globalPos)
{
    // Only borrowed: popup returns at once and the commands use this pointer later, so the bulk
    // window must still exist when one is chosen.
    bulk_ = &bulk;
    setCommandContext(kCtxBulk);
    for (QAction* a : {Novmera1, Vmenameraa1, Przdnyriadok1})
        a->setVisible(false);
    Moznosti->popup(globalPos);
}

void TFEMeracov::bulkNewDate()
{
    if (!bulk_)
        return;
    const TDateMemo answer = DateMemoDlg(QStringLiteral("Nastavte dátum vykonania odpisu"), QStringLiteral("Poznámka:"),
                                         QStringLiteral("Odpis vody"), false, ypxclock::today());
    // A cancelled dialog is reported through the memo text, not through the date.
    if (answer.memo == mesgo::kStorno)
        return;
    // Date, note and take-off point share one index across the three lists, so an entry is added
    // to all of them; the point starts as 1.
    const QString texts[] = {meterdates::gridText(answer.datum), answer.memo, QStringLiteral("1")};
    QListWidget* lists[] = {bulk_->datumOdpisu(), bulk_->poznamkaL(), bulk_->omList()};
    for (int i = 0; i < 3; ++i) {
        lists[i]->addItem(texts[i]);
        lists[i]->setCurrentRow(lists[i]->count() - 1);
    }
    // Called once all three lists have the new row selected, so the handler finds them in step.
    bulk_->DatumOdpisuClick();
}

void TFEMeracov::bulkDeleteDate()
{
    if (!bulk_)
        return;
    QListWidget* dates = bulk_->datumOdpisu();
    QListWidget* notes = bulk_->poznamkaL();
    QListWidget* points = bulk_->omList();
    const int index = dates->currentRow();
    if (index < 0 || !dates->item(index)) {
        bulk_->window()->unsetCursor();
        return;
    }
    const QString dateText = dates->item(index)->text();
    // Without a selected point the text stays empty, the number below fails to read and the
    // deletion is refused.
    const QString pointText = points->currentItem() ? points->currentItem()->text() : QString();
    // An unreadable entry would stand for the readings without a date of
    // every flat: nothing is deleted for it.
    const auto day = meterdates::parse(dateText);
    bool pointRead = false;
    // outside the reader: the program's own list of consumption points
    const int point = pointText.trimmed().toInt(&pointRead);
    if (!day) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Dátum odpisu „%1“ nie je platný dátum. Odpis nebol vymazaný.").arg(dateText),
                  mesgo::kNotice);
        return;
    }
    if (!pointRead) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Odberné miesto „%1“ nie je číslo. Odpis nebol vymazaný.").arg(pointText),
                  mesgo::kNotice);
        return;
    }
    // aktVoda counts from 0 and the model's media from 1, so 0 becomes 1, cold water.
    const int medium = bulk_->aktVoda() + 1;
    const QString question = QStringLiteral("Naozaj vymazať odpis stavu %1 vody zo dňa %2 (odberné miesto %3) vo "
                                            "všetkých bytoch?")
                                 .arg(medium == 1 ? QStringLiteral("studenej") : QStringLiteral("teplej"),
                                      meterdates::gridText(*day))
                                 .arg(point);
    if (MyMessage(QStringLiteral("Pozor"), question, mesgo::kQuestion, mesgo::DefaultAnswer::No) != mesgo::kYes)
        return;
    bulk_->window()->setCursor(Qt::WaitCursor);
    YpxModel& model = main_.model();
    // Removes the readings of this day, medium and point from the model before the list entries
    // go, using the parsed values the question showed.
    deleteRegularReadings(model.VodaList, *day, medium, point);
    for (QListWidget* list : {dates, notes, points}) {
        const int at = list->currentRow();
        // takeItem hands the item over to the caller, who must delete it.
        if (at >= 0)
            delete list->takeItem(at);
    }
    // Selects the entry before the deleted one: deleting index 2 selects 1. Deleting index 0 gives
    // -1, which leaves no current row.
    for (QListWidget* list : {dates, notes, points})
        list->setCurrentRow(list->count() > 0 ? index - 1 : -1);
    bulk_->DatumOdpisuClick();
    // The deleted readings fed the water figures, so everything is recomputed before the result is
    // reported.
    const WaterRecompute result = recomputeAll(model, true);
    reportWater(result, true);
    bulk_->window()->unsetCursor();
}

void TFEMeracov::Podrobnosti1Click()
{
    // The cast gives null when no such window is found or it has another type, and the command
    // then does nothing.
    if (auto* detail = qobject_cast<TVodaDetail*>(main_.programWindow(QStringLiteral("VodaDetail"))))
        detail->showOver(this);
}
