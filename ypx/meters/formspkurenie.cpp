/*
 * Runs the heat billing window: it builds the widgets, loads the chosen flat's periods into one
 * grid and writes both grids back to the model. Edits stay in the grids until storeAll() parses
 * them, and the enabled state of ButtonOK tells that something is waiting. ZozNajClick() decides
 * whether the flat can be edited, and storing its periods and filling the price page both depend
 * on that result. Prices belong to the whole association, so storing them also reprices the other
 * flats.
 */
#include "ypx/meters/formspkurenie.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/platform/fonts.h"
#include "common/text/numfmt.h"
#include "common/trace/dbglog.h"
#include "common/ui/buttongroup.h"
#include "common/ui/dbgloger.h"
#include "mesgo/commandgate.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "mesgo/unstorededits.h"
#include "ypx/calc/heatpricing.h"
#include "ypx/calc/itemqueries.h"
#include "ypx/meters/flatlist.h"
#include "ypx/meters/frteplo1.h"
#include "ypx/meters/frteplo2.h"
#include "ypx/meters/heatgriddelegates.h"
#include "ypx/meters/heatperiodrows.h"
#include "ypx/meters/heatpricerows.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/metergriddelegates.h"
#include "ypx/meters/metergridrows.h"
#include "ypx/app/mainformlink.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kOwner = QStringLiteral("FormSpKurenie");

// These values serve both as indexes of the stacked pages and as button indexes in BtSet1, so the
// order of addWidget() and setItems() in buildWindow() must match them.
enum Page { kConsumption = 0, kPrices = 1 };

// Blanks the cells of a row without removing it. The row must already exist in the grid.
void emptyPeriodRow(TMeterGrid& grid, int row)
{
    const HeatPeriodRowText empty = heatperiods::emptyRow();
    grid.setText(row, heatperiods::kOd, empty.od);
    grid.setText(row, heatperiods::kDo, empty.do_);
    grid.setText(row, heatperiods::kSpotreba, empty.spotreba);
    grid.setText(row, heatperiods::kNaklady, empty.naklady);
}

// Blank rows are copied too, so an entry's index is its grid row. Problems and results reported by
// row can then be put back on the right line.
std::vector<HeatPeriodRowText> periodRows(const TMeterGrid& grid)
{
    std::vector<HeatPeriodRowText> rows;
    for (int r = 0; r < grid.rowCount(); ++r)
        rows.push_back({grid.text(r, heatperiods::kOd), grid.text(r, heatperiods::kDo),
                        grid.text(r, heatperiods::kSpotreba), grid.text(r, heatperiods::kNaklady)});
    return rows;
}

// Like periodRows(), keeps one entry per grid row so that a refused price can be marked where it
// stands.
std::vector<HeatPriceRowText> priceRows(const TMeterGrid& grid)
{
    std::vector<HeatPriceRowText> rows;
    for (int r = 0; r < grid.rowCount(); ++r)
        rows.push_back({grid.text(r, heatprices::kOd), grid.text(r, heatprices::kDo), grid.text(r, heatprices::kCena),
                        grid.text(r, heatprices::kFs)});
    return rows;
}
} // namespace

// The widgets must be built before connectHandlers(), which dereferences them. No flat is loaded
// here; that waits for FormShow(), so the data are as fresh as the latest showing. The closing
// showPage() also writes the page title, which buildWindow() leaves empty.
TFormSpKurenie::TFormSpKurenie(TMainFormLink& main, QWidget* parent)
    : QDialog(parent ? parent : main.mainWindow()), main_(main)
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    setObjectName(kOwner);
    setWindowTitle(QStringLiteral("Vyúčtovanie tepla"));
    setModal(true);
    buildWindow();
    connectHandlers();
    new DbgLoger(this, kOwner);
    FrTeplo21->okMode = TFrTeplo2::kAdding;
    // FormCreate
    main_.splashStepProgress();
    BtSet1->setItemIndex(kConsumption);
    showPage(kConsumption);
}

TFormSpKurenie::~TFormSpKurenie() = default;

// Creates the widgets only and connects nothing. Each gets a Qt parent that deletes it, so the
// plain member pointers own nothing.
void TFormSpKurenie::buildWindow()
{
    setStyleSheet(QStringLiteral("TFormSpKurenie { background: rgb(245, 245, 245); }"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 0);
    v->setSpacing(4);

    auto* middle = new QHBoxLayout;
    ZozNaj = new QListWidget(this);
    ZozNaj->setObjectName(QStringLiteral("ZozNaj"));
    ZozNaj->setItemDelegate(new TFlatListDelegate(ZozNaj));
    ZozNaj->setFont(fonts::font(QStringLiteral("Arial"), 12, true));
    ZozNaj->setMinimumWidth(185);
    ZozNaj->setMaximumWidth(200);
    middle->addWidget(ZozNaj);

    auto* right = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fonts::font(QStringLiteral("Arial CE"), 14, true));
    Label1->setStyleSheet(QStringLiteral("color: rgb(46, 46, 46);"));
    BtSet1 = new TButtonGroup(this);
    BtSet1->setObjectName(QStringLiteral("BtSet1"));
    BtSet1->setItems({QStringLiteral("Vyúčtovanie"), QStringLiteral("Cena")});
    BtSet1->setHorizontal(90);
    top->addWidget(Label1, 1);
    top->addWidget(BtSet1);
    right->addLayout(top);

    pages = new QStackedWidget(this);
    FrTeplo11 = new TFrTeplo1(pages);
    FrTeplo21 = new TFrTeplo2(pages);
    pages->addWidget(FrTeplo11);
    pages->addWidget(FrTeplo21);
    right->addWidget(pages, 1);
    middle->addLayout(right, 1);
    v->addLayout(middle, 1);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    QPalette grey = Panel2->palette();
    grey.setColor(QPalette::Window, QColor(209, 209, 209));
    Panel2->setPalette(grey);
    Panel2->setMinimumHeight(35);
    auto* footer = new QHBoxLayout(Panel2);
    footer->setContentsMargins(4, 4, 4, 4);
    footer->addStretch(1);
    ButtonStorno = new QPushButton(QStringLiteral("Zatvoriť"), Panel2);
    ButtonStorno->setObjectName(QStringLiteral("ButtonStorno"));
    ButtonOK = new QPushButton(QStringLiteral("Použiť"), Panel2);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    // Enabled means there are edits to store. reject() relies on this state to decide whether to
    // ask, so a handler that changes a grid has to enable the button.
    ButtonOK->setEnabled(false);
    for (QPushButton* b : {ButtonStorno, ButtonOK}) {
        // Push buttons in a QDialog are auto-default, so Enter pressed elsewhere in the window
        // could trigger one. This turns that off for both.
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
        footer->addWidget(b);
    }
    v->addWidget(Panel2);
    setMinimumSize(594, 504);
}

// Commands that read the grids go through mesgo::command, after the settle step for an open cell
// has been registered. The two cancelling buttons are connected directly.
void TFormSpKurenie::connectHandlers()
{
    // Another flat loads its periods over what was typed: the periods not
    // yet stored are asked about first, as closing asks: dropping them
    // without a word would lose a typed consumption nobody meant to give up.
    mesgo::guardRowMoves(ZozNaj,
                         {QStringLiteral("Ypx Menvor"),
                          QStringLiteral("Zmeny spotreby tepla bytu ešte neboli uložené (Použiť). Uložiť ich pred "
                                         "výberom iného bytu?"),
                          [this] { return periodsEdited_; }, [this] { return storeAll(); }},
                         [this] { return filling_; }, [this] { ZozNajClick(); });
    connect(BtSet1, &TButtonGroup::buttonClicked, this, [this](int index) {
        if (index == kConsumption)
            BtSet1Items1Click();
        else
            BtSet1Items2Click();
    });
    // The grids' cells are read as the commands find them: a cell still
    // being typed into is taken first.
    mesgo::addSettleStep(this, mesgo::commitOpenCell(this));
    mesgo::command(this, ButtonOK, [this]() { ButtonOKClick(); });
    // reads nothing typed: closes, asking over work not applied
    connect(ButtonStorno, &QPushButton::clicked, this, [this]() { ButtonStornoClick(); });
    mesgo::readsNothingTyped(ButtonStorno);

    TFrTeplo1* periods = FrTeplo11;
    mesgo::command(this, periods->BtAdd, [this]() { FrTeplo11BtAddClick(); });
    mesgo::command(this, periods->BtDel, [this]() { FrTeplo11BtDelClick(); });
    connect(periods->TabTeplo, &TMeterGrid::rowEntered, this, [this](int row) { FrTeplo11TabTeploSelectCell(row); });
    connect(periods->TabTeplo, &TMeterGrid::keyTyped, this, [this]() { FrTeplo11TabTeploKeyPress(); });

    TFrTeplo2* prices = FrTeplo21;
    mesgo::command(this, prices->BtAdd, [this]() { FrTeplo21BtAddClick(); });
    mesgo::command(this, prices->BtOprav, [this]() { FrTeplo21BtOpravClick(); });
    mesgo::command(this, prices->TabCena, &QTableWidget::cellDoubleClicked, [this]() { FrTeplo21BtOpravClick(); });
    mesgo::command(this, prices->BtDel, [this]() { FrTeplo21BtDelClick(); });
    mesgo::command(this, prices->BtOk, [this]() { FrTeplo21BtOkClick(); });
    // reads nothing typed: drops the price being edited
    connect(prices->BtStorno, &QToolButton::clicked, this, [this]() { FrTeplo21BtStornoClick(); });
    // activated() is sent only when the user picks an entry, not when code sets the index. Code
    // that selects a start day must therefore call the handler itself, as FrTeplo21BtOpravClick()
    // does.
    connect(prices->ObdobieOd, &QComboBox::activated, this, [this]() { FrTeplo21ObdobieOdClick(); });
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. Reloading on those would overwrite edits not yet stored, so only a showing by the
// program loads the data.
void TFormSpKurenie::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormSpKurenie::showPage(int page)
{
    pages->setCurrentIndex(page);
    Label1->setText(page == kConsumption ? QStringLiteral("Spotreba bytu") : QStringLiteral("Cena tepla"));
}

void TFormSpKurenie::BtSet1Items1Click() { showPage(kConsumption); }

void TFormSpKurenie::BtSet1Items2Click() { showPage(kPrices); }

// The list row equals the owner's index in the model; it is -1 when nothing is selected, so
// callers check the range.
int TFormSpKurenie::selectedFlat() const { return ZozNaj->currentRow(); }

// The order matters. filling_ is raised while the list is filled so that the row guard can tell
// this from a move by the user. The fill reports no selection change, so ZozNajClick() is called
// by hand. fillPricePage() comes last because it reads the flatEditable_ that ZozNajClick() sets.
void TFormSpKurenie::FormShow()
{
    dbgLog(kOwner, QStringLiteral("Show"), "()");
    ukMJ_ = -1;
    YpxModel& model = main_.model();
    filling_ = true;
    fillFlatList(*ZozNaj, model.NajomniciList, main_.selectedOwner());
    filling_ = false;
    const QString currency = model.ypx.getMenaText();
    FrTeplo11->look->currency = currency;
    FrTeplo21->look->currency = currency;
    ZozNajClick();
    fillPricePage();
}

// Loads the selected flat in two steps: first the old rows are blanked and the state is reset to
// not editable, then the rows are filled if the flat qualifies. A flat that does not qualify thus
// leaves blank rows and disabled buttons, never the previous flat's figures.
void TFormSpKurenie::ZozNajClick()
{
    dbgLog(kOwner, QStringLiteral("ZozNajClick"), "()");
    TMeterGrid* grid = FrTeplo11->TabTeplo;
    // Resizing and filling the grid must not reach the handlers for entered rows and typed keys,
    // which would treat the loading as work by the user.
    const QSignalBlocker quiet(grid);
    grid->clearRefused();
    for (int r = 0; r < grid->rowCount(); ++r)
        emptyPeriodRow(*grid, r);
    flatEditable_ = false;
    periodsEdited_ = false;
    // Price edits do not belong to a flat and survive the change of flat, so the button stays
    // enabled for them.
    ButtonOK->setEnabled(pricesEdited_);
    YpxModel& model = main_.model();
    const int flat = selectedFlat();
    if (flat >= 0 && flat < model.NajomniciList.Count()) {
        ukMJ_ = getUkMJ(flat, &model.NajomniciList, &model.PredpisyList);
        // Editing needs an admissible heating unit and a heat item at the same index as the owner;
        // without the second check, Items(flat) below could run past the list.
        flatEditable_ = heatperiods::isAdmissibleUnit(ukMJ_) && flat < model.KurenieList.Count();
    }
    FrTeplo11->look->ukMJ = ukMJ_;
    FrTeplo11->BtAdd->setEnabled(flatEditable_);
    FrTeplo11->BtDel->setEnabled(flatEditable_);
    // The periods of a flat that cannot be edited stay unseen and untouched.
    grid->setEditTriggers(flatEditable_ ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                              | QAbstractItemView::AnyKeyPressed
                                        : QAbstractItemView::NoEditTriggers);
    if (flatEditable_) {
        Kurenie& item = *model.KurenieList.Items(flat);
        // The item is a reference into the model, so this call works on the stored periods
        // themselves, before rowsOf() reads them for the grid.
        item.ZoradVyuct(1);
        const std::vector<HeatPeriodRowText> rows = heatperiods::rowsOf(item);
        grid->setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r) {
            const HeatPeriodRowText& row = rows[std::size_t(r)];
            grid->setText(r, heatperiods::kOd, row.od);
            grid->setText(r, heatperiods::kDo, row.do_);
            grid->setText(r, heatperiods::kSpotreba, row.spotreba);
            grid->setText(r, heatperiods::kNaklady, row.naklady);
        }
    }
    grid->viewport()->update();
}

// Reuses a last row whose start date is blank instead of adding another. With three rows and the
// third blank, the cursor goes to index 2 and the count stays at three. The button then stays
// disabled until a key is typed in the grid, so repeated clicks cannot pile up blank rows.
void TFormSpKurenie::FrTeplo11BtAddClick()
{
    TMeterGrid* grid = FrTeplo11->TabTeplo;
    const int rows = grid->rowCount();
    if (rows == 0 || !grid->text(rows - 1, heatperiods::kOd).trimmed().isEmpty()) {
        const QSignalBlocker quiet(grid);
        grid->setRowCount(rows + 1);
        emptyPeriodRow(*grid, rows);
    }
    grid->setCurrentCell(grid->rowCount() - 1, heatperiods::kOd);
    FrTeplo11->BtAdd->setEnabled(false);
}

// Changes the grid only; the model keeps the period until the next storing. A sole row is blanked
// instead of removed, so the grid still has a line to type into.
void TFormSpKurenie::FrTeplo11BtDelClick()
{
    TMeterGrid* grid = FrTeplo11->TabTeplo;
    if (grid->rowCount() == 0)
        return;
    // currentRow() is -1 when no cell is current; the first row is then taken.
    const int row = std::max(0, grid->currentRow());
    {
        const QSignalBlocker quiet(grid);
        if (grid->rowCount() == 1)
            emptyPeriodRow(*grid, 0);
        else
            gridrows::deleteRowShifted(*grid, row, heatperiods::kOd, heatperiods::kNaklady);
    }
    grid->viewport()->update();
    ButtonOK->setEnabled(true);
    periodsEdited_ = true;
}

// Handles both date cells of the entered row together. The range check keeps out a row such as -1,
// which would address no cell.
void TFormSpKurenie::FrTeplo11TabTeploSelectCell(int row)
{
    TMeterGrid* grid = FrTeplo11->TabTeplo;
    if (row < 0 || row >= grid->rowCount())
        return;
    gridrows::moveDatesIntoYear(*grid, row, {heatperiods::kOd, heatperiods::kDo}, main_.model().ypx.rok);
}

// Typing is what marks the periods as edited and allows another row to be added. Keys pressed over
// a flat that cannot be edited are ignored, or they would offer to store rows that were never
// loaded.
void TFormSpKurenie::FrTeplo11TabTeploKeyPress()
{
    if (!flatEditable_)
        return;
    FrTeplo11->BtAdd->setEnabled(true);
    ButtonOK->setEnabled(true);
    periodsEdited_ = true;
}

// After a refusal the button stays enabled. reject() reads that as a failed storing and keeps the
// window open.
void TFormSpKurenie::ButtonOKClick()
{
    if (storeAll())
        ButtonOK->setEnabled(false);
}

// Works in two phases: both grids are parsed and their problems collected, and only then is the
// model changed. A refused cell on either page therefore leaves prices and periods alike
// untouched. Returns true when nothing was refused, even if there was nothing to store.
bool TFormSpKurenie::storeAll()
{
    YpxModel& model = main_.model();
    TMeterGrid* periodGrid = FrTeplo11->TabTeplo;
    TMeterGrid* priceGrid = FrTeplo21->TabCena;
    periodGrid->clearRefused();
    priceGrid->clearRefused();

    // Replacing prices needs both flags, as an unloaded grid is blank and would wipe the stored
    // price list.
    const bool storePrices = pricesLoaded_ && pricesEdited_;
    const int flat = selectedFlat();
    // The periods are stored without regard to periodsEdited_, so after a change of prices alone
    // the shown flat's periods are still priced anew and its cost cells refreshed.
    const bool storePeriods = flatEditable_ && flat >= 0 && flat < model.KurenieList.Count();

    heatprices::Parsed prices;
    if (storePrices)
        prices = heatprices::parse(priceRows(*priceGrid));
    heatperiods::Parsed periods;
    if (storePeriods)
        periods = heatperiods::parse(periodRows(*periodGrid),
                                     getPolozkaFS(flat, kPolozkaUK, &model.PredpisyList, &model.NajomniciList));

    QStringList lines;
    // Both grids are marked before the test below, so that one message names the refused cells of
    // both pages.
    lines << gridrows::mark(*priceGrid, prices.problems, QStringLiteral("Cena tepla"), heatprices::columnTitle);
    lines << gridrows::mark(*periodGrid, periods.problems, QStringLiteral("Spotreba bytu"), heatperiods::columnTitle);
    if (!lines.isEmpty()) {
        MyMessage(QStringLiteral("Chyba!"), cellproblems::refusal(lines), mesgo::kNotice);
        return false;
    }

    // Must be taken before either replace() call. Later the shown flat would already carry its new
    // costs, and the comparison in repriceAll() would miss its change.
    const heatpricing::Costs costsBefore = heatpricing::costsOf(model.KurenieList);
    // Prices go in before the periods, because heatperiods::replace() is handed the price list to
    // work with.
    if (storePrices) {
        heatprices::replace(model.CenyList, prices.lines);
        pricesEdited_ = false;
    }
    if (storePeriods) {
        heatperiods::replace(*model.KurenieList.Items(flat), periods.periods, &model.CenyList);
        periodsEdited_ = false;
        const QSignalBlocker quiet(periodGrid);
        // A period's position in the parsed list need not be its grid row, so gridRows gives the
        // line on which each new cost is shown.
        for (std::size_t i = 0; i < periods.periods.size(); ++i)
            periodGrid->setText(periods.gridRows[i], heatperiods::kNaklady,
                                numfmt::floatToStr(periods.periods[i].naklady));
        periodGrid->viewport()->update();
    }
    // The price periods are global: every flat's rows follow them, not only
    // the flat shown, and the person learns which flats changed.
    if (storePrices) {
        const heatpricing::Result repriced =
            heatpricing::repriceAll(model.KurenieList, model.CenyList, &costsBefore);
        // The message appears only when the notice has text, so a repricing with nothing to tell
        // stays silent.
        if (const QString told = heatpricing::notice(repriced, model.NajomniciList); !told.isEmpty())
            MyMessage(QStringLiteral("Informácia"), told, mesgo::kNotice);
    }
    return true;
}

void TFormSpKurenie::ButtonStornoClick() { reject(); }

// With ButtonOK disabled nothing waits to be stored and the window closes without a question.
// Otherwise mayDropEdits() decides, and a false answer leaves the window open with the edits in
// place.
void TFormSpKurenie::reject()
{
    if (ButtonOK->isEnabled()
        && !mesgo::mayDropEdits(QStringLiteral("Ypx Menvor"),
                                QStringLiteral("Zmeny spotreby alebo ceny tepla ešte neboli uložené (Použiť). "
                                               "Uložiť ich pred zatvorením okna?"),
                                [this] {
                                    // Stored as "Použiť" stores them.
                                    ButtonOKClick();
                                    // The button is disabled only after a successful storeAll(),
                                    // so its state serves as the result of the storing.
                                    return !ButtonOK->isEnabled();
                                }))
        return;
    QDialog::reject();
}
