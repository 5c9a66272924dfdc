/*
 * Runs the dialog in which cold- and hot-water readings are typed for a reading day, stored in the
 * model and followed by a recompute. The three lists are row-aligned, and the current row of
 * DatumOdpisu decides which entry both grids show. Typing sets typed_, and while it is set a move
 * to another entry, a change of medium, the menu and closing ask about the unstored readings. A
 * successful store or loading an entry clears it. FormShow must fill the owners before the rows,
 * and fillDates raises filling_ while it rebuilds the lists.
 */
#include "ypx/meters/fvoda.h"

#include "common/model/model.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/buttongroup.h"
#include "common/ui/dbgloger.h"
#include "common/ui/listlinedelegate.h"
#include "mesgo/commandgate.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "mesgo/unstorededits.h"
#include "ypx/meters/bulkreadings.h"
#include "ypx/meters/bulkreadingslink.h"
#include "ypx/meters/cellproblems.h"
#include "ypx/meters/femeracov.h"
#include "ypx/meters/frhrodpis.h"
#include "ypx/meters/meterdates.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/metergridrows.h"
#include "ypx/meters/waterrecompute.h"
#include "ypx/meters/waterreport.h"
#include "ypx/app/mainformlink.h"

#include <QApplication>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const QString kOwner = QStringLiteral("FVoda");

QString gridTitle(int medium) { return medium == 1 ? QStringLiteral("Studená voda") : QStringLiteral("Teplá voda"); }

QString columnTitle(int column)
{
    return column == bulkreadings::kSerial ? QStringLiteral("Výr. číslo") : QStringLiteral("Stav merača");
}
} // namespace

// Gives the register's options menu access to this window's lists and refresh. It reads the
// window's pointers at each call, so it can be created before buildWindow sets them, and the
// window owns it through link_, which keeps w_ valid.
class TFVoda::Link : public TBulkReadingsLink {
public:
    explicit Link(TFVoda& w) : w_(w) {}
    QWidget* window() override { return &w_; }
    QListWidget* datumOdpisu() override { return w_.DatumOdpisu; }
    QListWidget* poznamkaL() override { return w_.PoznamkaL; }
    QListWidget* omList() override { return w_.omList; }
    // Counts from 0, cold 0 and hot 1, while the medium numbers used for the grids and fillDates
    // are 1 and 2.
    int aktVoda() const override { return w_.aktVoda_; }
    void DatumOdpisuClick() override { w_.DatumOdpisuClick(); }

private:
    TFVoda& w_;
};

TFVoda::TFVoda(TMainFormLink& main, QWidget* parent)
    : QDialog(parent ? parent : main.mainWindow()), main_(main), link_(std::make_unique<Link>(*this))
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    setObjectName(kOwner);
    setWindowTitle(QStringLiteral("Stav meračov vody"));
    setModal(true);
    buildWindow();
    new DbgLoger(this, kOwner);
    dbgLog(kOwner, QStringLiteral("create"), "()");
}

// Stands after Link's definition because deleting through unique_ptr needs the complete type.
TFVoda::~TFVoda() = default;

TBulkReadingsLink& TFVoda::link() { return *link_; }

void TFVoda::buildWindow()
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);

    PanelMenu = new QWidget(this);
    PanelMenu->setObjectName(QStringLiteral("PanelMenu"));
    auto* top = new QHBoxLayout(PanelMenu);
    top->setContentsMargins(0, 0, 0, 0);
    ButtonGroup1 = new TButtonGroup(PanelMenu);
    ButtonGroup1->setObjectName(QStringLiteral("ButtonGroup1"));
    ButtonGroup1->setItems({QStringLiteral("Studená voda"), QStringLiteral("Teplá voda")});
    ButtonGroup1->setHorizontal(100);
    ButtonGroup1->setItemIndex(0);
    BtMoznosti = new QPushButton(QStringLiteral("Možnosti"), PanelMenu);
    BtMoznosti->setObjectName(QStringLiteral("BtMoznosti"));
    BtMoznosti->setAutoDefault(false);
    top->addWidget(ButtonGroup1);
    top->addStretch(1);
    top->addWidget(BtMoznosti);
    v->addWidget(PanelMenu);

    auto* middle = new QHBoxLayout;
    pages = new QStackedWidget(this);
    FrHrOdpisSV1 = new TFrHrOdpis(1, pages);
    FrHrOdpisTV1 = new TFrHrOdpis(2, pages);
    pages->addWidget(FrHrOdpisSV1);
    pages->addWidget(FrHrOdpisTV1);
    pages->setMinimumWidth(380);
    middle->addWidget(pages, 1);

    auto* dates = new QGridLayout;
    LZoznam = new QLabel(QStringLiteral("Zoznam odpisov"), this);
    LZoznam->setObjectName(QStringLiteral("LZoznam"));
    dates->addWidget(LZoznam, 0, 0, 1, 3);
    DatumOdpisu = new QListWidget(this);
    DatumOdpisu->setObjectName(QStringLiteral("DatumOdpisu"));
    omList = new QListWidget(this);
    omList->setObjectName(QStringLiteral("omList"));
    PoznamkaL = new QListWidget(this);
    PoznamkaL->setObjectName(QStringLiteral("PoznamkaL"));
    int column = 0;
    for (QListWidget* list : {DatumOdpisu, omList, PoznamkaL}) {
        list->setItemDelegate(new TListLineDelegate(list, 11, 20));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        dates->addWidget(list, 1, column++);
        // itemClicked is raised by the mouse and not by setCurrentRow, so the code that aligns the
        // lists does not come back here.
        if (list != DatumOdpisu)
            connect(list, &QListWidget::itemClicked, this, [this, list]() { listClicked(list); });
    }
    // The entry shown is the date list's current one, however it moves (a
    // click, a key, a command of the menu): a move over readings typed and
    // not stored asks first, as the heat window does for another flat.
    mesgo::guardRowMoves(DatumOdpisu, unstoredReadings(), [this] { return filling_; },
                         [this] { DatumOdpisuClick(); });
    // The two lists beside it follow it, also when a move is taken back.
    connect(DatumOdpisu->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                // During a refill the lists can differ in length, so a row the other list lacks is
                // passed over. Row -1 passes the test and clears the mark there too.
                for (QListWidget* other : {omList, PoznamkaL}) {
                    const QSignalBlocker quiet(other);
                    if (now.row() < other->count())
                        other->setCurrentRow(now.row());
                }
            });
    DatumOdpisu->setMinimumWidth(85);
    omList->setMaximumWidth(40);
    PoznamkaL->setMinimumWidth(90);
    middle->addLayout(dates);
    v->addLayout(middle, 1);

    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("Použiť"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setEnabled(false);
    ButtonStorno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    ButtonStorno->setObjectName(QStringLiteral("ButtonStorno"));
    for (QPushButton* b : {ButtonOK, ButtonStorno}) {
        b->setAutoDefault(false);
        footer->addWidget(b);
    }
    v->addLayout(footer);
    resize(640, 480);

    connect(ButtonGroup1, &TButtonGroup::buttonClicked, this, [this](int index) {
        // The other medium's date list shows its first entry in both grids:
        // readings typed and not stored are asked about first.
        const int shown = aktVoda_;
        // The first callback sets the group back to the medium shown, the second to the one
        // clicked. On false the shown page does not change.
        if (!mesgo::mayMoveFrom(unstoredReadings(), [this, shown] { ButtonGroup1->setItemIndex(shown); },
                                [this, index] { ButtonGroup1->setItemIndex(index); }))
            return;
        if (index == 0)
            ButtonGroup1Items0Click();
        else
            ButtonGroup1Items1Click();
    });
    for (TFrHrOdpis* page : {FrHrOdpisSV1, FrHrOdpisTV1})
        connect(page->tab, &TMeterGrid::keyTyped, this, [this]() {
            ButtonOK->setEnabled(true);
            typed_ = true;
        });
    // reads nothing typed: opens the menu, whose commands settle
    connect(BtMoznosti, &QPushButton::clicked, this, [this]() { BtMoznostiClick(); });
    // The grids' cells are read as the commands find them: a cell still
    // being typed into is taken first.
    mesgo::addSettleStep(this, mesgo::commitOpenCell(this));
    mesgo::command(this, ButtonOK, [this]() { ButtonOKClick(); });
    // reads nothing typed: closes, asking over work not applied
    connect(ButtonStorno, &QPushButton::clicked, this, [this]() { close(); });
    mesgo::readsNothingTyped(ButtonStorno);
}

// Bundles a title, a question, a test for unstored typing and a store action for the mesgo guards.
// The two functions read typed_ when they are called, so the bundle handed over in buildWindow
// stays current.
mesgo::UnstoredEdits TFVoda::unstoredReadings()
{
    return {QStringLiteral("Ypx Menvor"),
            QStringLiteral("Zapísané stavy meračov ešte neboli uložené (Použiť). Uložiť ich pred zobrazením iného "
                           "odpisu?"),
            [this] { return typed_; },
            [this] {
                // Stored as "Použiť" stores them, for the entry they were typed for.
                ButtonOKClick();
                // ButtonOKClick returns nothing; typed_ still set means storeReadings refused, for
                // example because of a bad cell, and the move must not go on.
                return !typed_;
            }};
}

void TFVoda::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as when a minimised window is
    // restored; refilling then would discard typed readings.
    if (!event->spontaneous())
        FormShow();
}

// The fill order matters. Owners come first, as showRows does nothing on a page without them. The
// present meters are put in before the last TSVodaShow: if there is a cold-water entry, that call
// overwrites both grids with it, and if there is none, they stay.
void TFVoda::FormShow()
{
    dbgLog(kOwner, QStringLiteral("FormShow"), "()");
    typed_ = false;
    const YpxModel& model = main_.model();
    for (TFrHrOdpis* page : {FrHrOdpisSV1, FrHrOdpisTV1})
        page->showOwners(model);
    DatumOdpisu->clear();
    PoznamkaL->clear();
    omList->clear();
    ButtonGroup1Items0Click();
    ButtonGroup1->setItemIndex(0);
    // Until a day is chosen each row offers the flat's present meter.
    FrHrOdpisSV1->showRows(bulkreadings::latestRows(model, 1));
    FrHrOdpisTV1->showRows(bulkreadings::latestRows(model, 2));
    TSVodaShow();
}

void TFVoda::ButtonGroup1Items0Click()
{
    pages->setCurrentWidget(FrHrOdpisSV1);
    aktVoda_ = 0;
    TSVodaShow();
}

void TFVoda::ButtonGroup1Items1Click()
{
    pages->setCurrentWidget(FrHrOdpisTV1);
    aktVoda_ = 1;
    TTVodaShow();
}

void TFVoda::TSVodaShow()
{
    dbgLog(kOwner, QStringLiteral("TSVodaShow"), "()");
    fillDates(1);
}

void TFVoda::TTVodaShow()
{
    dbgLog(kOwner, QStringLiteral("TTVodaShow"), "()");
    fillDates(2);
}

// Rebuilds the three lists for one medium, one row per entry in the same order, and shows the
// first entry. With no entry the grids are not touched, which FormShow relies on to keep the
// present meters on view.
void TFVoda::fillDates(int medium)
{
    // Handed to the row-move guard, so that clearing and selecting here do not count as moves by
    // the user. The entry is loaded once, after the flag is down.
    filling_ = true;
    DatumOdpisu->clear();
    omList->clear();
    PoznamkaL->clear();
    for (const TVodaDate& entry : bulkreadings::entries(main_.model().VodaList, medium)) {
        DatumOdpisu->addItem(tdate::format(entry.datum));
        omList->addItem(QString::number(entry.odberMiesto));
        PoznamkaL->addItem(QStringLiteral("Odpis vody"));
    }
    if (DatumOdpisu->count() > 0)
        for (QListWidget* list : {DatumOdpisu, omList, PoznamkaL})
            list->setCurrentRow(0);
    filling_ = false;
    if (DatumOdpisu->count() > 0)
        DatumOdpisuClick();
}

// Suppose the dates stand on row 2 and row 5 is clicked here: if the move is refused, the dates
// stay on 2 and the last line sets this list back to 2. If it goes through, that line leaves it on
// 5.
void TFVoda::listClicked(QListWidget* list)
{
    // The date list moves (and asks over typed readings); the clicked list
    // then shows the entry the date list stays on.
    const int row = list->currentRow();
    if (row >= 0)
        DatumOdpisu->setCurrentRow(row);
    const QSignalBlocker quiet(list);
    list->setCurrentRow(DatumOdpisu->currentRow());
}

void TFVoda::DatumOdpisuClick()
{
    dbgLog(kOwner, QStringLiteral("datumOdpisuClick"), "()");
    // Both grids show the entry's readings afresh: nothing typed stands there.
    typed_ = false;
    const YpxModel& model = main_.model();
    const int row = DatumOdpisu->currentRow();
    if (row < 0) {
        for (QListWidget* list : {omList, PoznamkaL})
            list->setCurrentRow(-1);
        // One blank pair for each owner: rows given this way show an empty value, where an empty
        // vector would make showRows write 0.
        std::vector<bulkreadings::Row> empty(std::size_t(model.NajomniciList.Count()), {QString(), QString()});
        FrHrOdpisSV1->showRows(empty);
        FrHrOdpisTV1->showRows(empty);
        return;
    }
    for (QListWidget* list : {omList, PoznamkaL})
        list->setCurrentRow(row);
    // The day is read back from the list text, so what fillDates writes with tdate::format must
    // stay readable to meterdates::parse. storeReadings depends on the same pair.
    const std::optional<double> day = meterdates::parse(DatumOdpisu->item(row)->text());
    std::optional<int> point;
    if (QListWidgetItem* item = omList->item(row)) {
        bool read = false;
        // outside the reader: the program's own list of consumption points
        const int value = item->text().trimmed().toInt(&read);
        if (read)
            point = value;
    }
    FrHrOdpisSV1->showRows(bulkreadings::entryRows(model, 1, day, point));
    FrHrOdpisTV1->showRows(bulkreadings::entryRows(model, 2, day, point));
}

// Null when programWindow gives no TFEMeracov, so callers must test the result.
TFEMeracov* TFVoda::meterRegister() const
{
    return qobject_cast<TFEMeracov*>(main_.programWindow(QStringLiteral("FEMeracov")));
}

void TFVoda::BtMoznostiClick()
{
    // Its commands add or delete a reading day and show the grids afresh:
    // readings typed and not stored are asked about before the menu opens.
    if (!mesgo::mayMoveFrom(unstoredReadings(), [] {}, [] {}))
        return;
    // typed_ still set at this point means the readings were dropped, not stored: the entry is
    // loaded again so that the menu's commands do not find them in the grids.
    if (typed_)
        DatumOdpisuClick();
    // The menu belongs to the register window; without that window the button opens nothing.
    if (TFEMeracov* meters = meterRegister())
        meters->popupMoznostiFor(*link_, BtMoznosti->mapToGlobal(QPoint(8, BtMoznosti->height())));
}

// Checks the day, then hands both grids to bulkreadings::store in one call. Each refusal shows a
// message and returns false with typed_ still set, so the window goes on asking about the
// readings.
bool TFVoda::storeReadings()
{
    const int row = DatumOdpisu->currentRow();
    if (row < 0) {
        // Readings need a day: nothing is stored without one.
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Nie je vybraný dátum odpisu. Vyberte ho v zozname odpisov alebo pridajte nový "
                                 "cez Možnosti > Odpis stavu vody. Stavy neboli uložené."),
                  mesgo::kNotice);
        return false;
    }
    const QString dayText = DatumOdpisu->item(row)->text();
    const std::optional<double> day = meterdates::parse(dayText);
    if (!day) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Dátum odpisu „%1“ nie je platný dátum. Stavy neboli uložené.").arg(dayText),
                  mesgo::kNotice);
        return false;
    }
    int point = 1;
    if (QListWidgetItem* item = omList->item(row)) {
        bool read = false;
        // outside the reader: the program's own list of consumption points
        const int value = item->text().trimmed().toInt(&read);
        if (read)
            point = value;
    }
    for (TFrHrOdpis* page : {FrHrOdpisSV1, FrHrOdpisTV1})
        page->tab->clearRefused();
    YpxModel& model = main_.model();
    const bulkreadings::Stored stored =
        bulkreadings::store(model, *day, point, FrHrOdpisSV1->rows(), FrHrOdpisTV1->rows());
    if (!stored.ok()) {
        // Problems of both grids are marked and gathered into one message, as a refused cell may
        // be on the page not shown.
        QStringList lines;
        lines << gridrows::mark(*FrHrOdpisSV1->tab, stored.coldProblems, gridTitle(1), columnTitle);
        lines << gridrows::mark(*FrHrOdpisTV1->tab, stored.hotProblems, gridTitle(2), columnTitle);
        MyMessage(QStringLiteral("Chyba!"), cellproblems::refusal(lines), mesgo::kNotice);
        return false;
    }
    typed_ = false;
    return true;
}

// Recomputes only after a store that succeeded. The questions asked before moving or closing store
// through here too, so they also bring the recompute and its report.
void TFVoda::ButtonOKClick()
{
    dbgLog(kOwner, QStringLiteral("ButtonOKClick"), "()");
    if (!storeReadings())
        return;
    YpxModel& model = main_.model();
    // Override cursors stack, so this call and the restore must stay paired, with no return
    // between them.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WaterRecompute result = recomputeAll(model, true);
    QApplication::restoreOverrideCursor();
    // With sharedAt at 0 or more the button stays enabled, so the recompute can be started again
    // without new typing; the report is shown either way.
    if (result.sharedAt < 0)
        ButtonOK->setEnabled(false);
    showWaterReport(main_.logForm(), model, result, true);
}

// Escape and close() both arrive here, as QDialog's close handling calls reject() on a visible
// dialog. Returning without the base call keeps the window open.
void TFVoda::reject()
{
    if (typed_
        && !mesgo::mayDropEdits(QStringLiteral("Ypx Menvor"),
                                QStringLiteral("Zapísané stavy meračov ešte neboli uložené (Použiť). Uložiť ich pred "
                                               "zatvorením okna?"),
                                [this] {
                                    ButtonOKClick();
                                    return !typed_;
                                }))
        return;
    QDialog::reject();
}
