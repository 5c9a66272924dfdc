/*
 * Builds and fills a modeless window that shows one flat's water meters and consumption beside the
 * meter register. The constructor lays the widgets out once; FormShow then fills them, reached
 * from showEvent, from showOver when the window is already visible, and from step after an arrow
 * click. The chosen flat is not kept here: FormShow reads the current row of the register's ZozNaj
 * and uses it as an index into NajomniciList. The row texts come from waterdetail, and kHeading in
 * column 1 ties spans, delegate and row skipper together.
 */
#include "ypx/meters/vodadetail.h"
#include "ypx/meters/femeracov.h"
#include "ypx/meters/waterprint.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"
#include "ypx/meters/femeracov.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/rowskipper.h"
#include "ypx/meters/waterdetaildelegates.h"
#include "ypx/meters/waterdetailrows.h"
#include "ypx/app/mainformlink.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kOwner = QStringLiteral("VodaDetail");

// Selection goes by whole rows and cells cannot be edited, as the grids show computed texts that
// are written back nowhere.
void readOnly(TMeterGrid* grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}
} // namespace

// Without a parent the dialog hangs on the main window. The widgets must exist before the first
// showEvent, so buildWindow runs here and not on showing.
TVodaDetail::TVodaDetail(TMainFormLink& main, QWidget* parent)
    : QDialog(parent ? parent : main.mainWindow()), main_(main)
{
    setObjectName(kOwner);
    setWindowTitle(QStringLiteral("Voda - podrobnosti"));
    setModal(false);
    buildWindow();
    new DbgLoger(this, kOwner);
    dbgLog(kOwner, QStringLiteral("FormCreate"), "()");
    main_.splashStepProgress();
}

void TVodaDetail::buildWindow()
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    Meno = new QLabel(this);
    Meno->setObjectName(QStringLiteral("Meno"));
    // Owner names are free text; plain format keeps characters such as < from being read as
    // markup.
    Meno->setTextFormat(Qt::PlainText);
    QFont bold = Meno->font();
    bold.setBold(true);
    Meno->setFont(bold);
    v->addWidget(Meno);

    auto* grids = new QHBoxLayout;
    auto* meters = new QGroupBox(QStringLiteral("Prehľad meračov"), this);
    auto* mv = new QVBoxLayout(meters);
    TabMerac = new TMeterGrid({QStringLiteral("Výr. číslo"), QStringLiteral("Typ merača")}, meters);
    TabMerac->setObjectName(QStringLiteral("TabMerac"));
    TabMerac->setItemDelegate(new TMeterListDelegate(TabMerac));
    readOnly(TabMerac);
    TabMerac->setColumnWidths({78, 70});
    TabMerac->horizontalHeader()->setStretchLastSection(true);
    TabMerac->setMinimumWidth(170);
    mv->addWidget(TabMerac);
    grids->addWidget(meters);

    auto* consumption = new QGroupBox(QStringLiteral("Podrobný rozpis spotreby vody"), this);
    auto* cv = new QVBoxLayout(consumption);
    TabVyuct = new TMeterGrid({QStringLiteral("Výr. číslo"), QStringLiteral("Obdobie"), QStringLiteral("Cena (MJ)"),
                               QStringLiteral("Spotreba"), QStringLiteral("Náklady")},
                              consumption);
    TabVyuct->setObjectName(QStringLiteral("TabVyuct"));
    // The currency is passed as a function and not as a text, so the delegate asks the model while
    // painting and a currency changed later shows at the next repaint.
    TabVyuct->setItemDelegate(
        new TConsumptionDelegate([this]() { return main_.model().ypx.getMenaText(); }, TabVyuct));
    readOnly(TabVyuct);
    TabVyuct->setColumnWidths({65, 159, 70, 70, 90});
    // The period column takes the spare width; the other columns keep their set widths.
    TabVyuct->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    TabVyuct->setMinimumWidth(480);
    cv->addWidget(TabVyuct);
    grids->addWidget(consumption, 1);
    v->addLayout(grids, 1);
    TMeterGrid* grid = TabVyuct;
    // A heading row is known by kHeading in column 1, the same test that FormShow uses for its
    // spans and the delegate for its drawing. The lambda captures the grid pointer itself, not the
    // dialog.
    skipper_ = new TMarkerRowSkipper(grid, [grid](int row) { return grid->text(row, 1) == waterdetail::kHeading; });

    auto* footer = new QHBoxLayout;
    BtPrint = new QPushButton(QStringLiteral("Tlačiť"), this);
    BtPrint->setObjectName(QStringLiteral("BtPrint"));
    // The register is looked up at the click, not when the window is built, so a register that is
    // not there simply means that nothing is printed.
    connect(BtPrint, &QPushButton::clicked, this, [this] {
        if (TFEMeracov* meters = meterRegister())
            printSelectedFlatWater(main_, meters->ZozNaj);
    });
    footer->addWidget(BtPrint);
    footer->addStretch(1);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setArrowType(Qt::LeftArrow);
    SpeedButton1->setToolTip(QStringLiteral("Predchádzajúci byt"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setArrowType(Qt::RightArrow);
    SpeedButton2->setToolTip(QStringLiteral("Nasledujúci byt"));
    footer->addWidget(SpeedButton1);
    footer->addWidget(SpeedButton2);
    ButtonStorno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    ButtonStorno->setObjectName(QStringLiteral("ButtonStorno"));
    // Push buttons in a QDialog are auto-default otherwise, and Enter in a grid could then print
    // or close the window.
    for (QPushButton* b : {BtPrint, ButtonStorno})
        b->setAutoDefault(false);
    footer->addWidget(ButtonStorno);
    v->addLayout(footer);
    resize(720, 420);

    connect(SpeedButton1, &QToolButton::clicked, this, [this]() { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this]() { SpeedButton2Click(); });
    connect(ButtonStorno, &QPushButton::clicked, this, [this]() { close(); });
}

void TVodaDetail::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window; they do not refill the grids.
    if (!event->spontaneous())
        FormShow();
}

void TVodaDetail::showOver(QWidget* owner)
{
    // setParent without flags would turn the dialog into an embedded child widget, so the present
    // flags are passed on. It also hides the window, so after a change of owner the code below
    // takes the show() path and fills the window through showEvent.
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    // show() on a visible window brings no new showEvent, so the refill is called directly here.
    if (isVisible()) {
        FormShow();
        raise();
        activateWindow();
        return;
    }
    show();
}

TFEMeracov* TVodaDetail::meterRegister() const
{
    // Null when no such window is found or when it is of another type; the callers check for it.
    return qobject_cast<TFEMeracov*>(main_.programWindow(QStringLiteral("FEMeracov")));
}

int TVodaDetail::lastForcedRow() const { return skipper_->lastForced(); }

void TVodaDetail::FormShow()
{
    dbgLog(kOwner, QStringLiteral("OnShow"), "()");
    YpxModel& model = main_.model();
    TFEMeracov* meters = meterRegister();
    // The row is -1 without a register or a selection. The range check also covers a list row
    // beyond the owners, and returning here leaves the earlier contents untouched.
    const int owner = meters ? meters->ZozNaj->currentRow() : -1;
    if (model.NajomniciList.isEmpty() || owner < 0 || owner >= model.NajomniciList.Count())
        return;
    const Najomnik& najomnik = *model.NajomniciList.Items(owner);
    Meno->setText(QString::number(najomnik.cisloBytu) + QStringLiteral(" - ") + najomnik.meno + QLatin1Char(' ')
                  + najomnik.priezvisko);

    const std::vector<waterdetail::MeterRow> meterRows = waterdetail::meterRows(model, owner);
    {
        // Filling cell by cell would otherwise send the grid's change signals for half-filled
        // rows.
        const QSignalBlocker quiet(TabMerac);
        TabMerac->setRowCount(int(meterRows.size()));
        for (int r = 0; r < int(meterRows.size()); ++r) {
            TabMerac->setText(r, 0, meterRows[std::size_t(r)].serial);
            TabMerac->setText(r, 1, meterRows[std::size_t(r)].mark);
        }
    }
    const std::vector<waterdetail::DetailRow> rows = waterdetail::consumptionRows(model, owner);
    {
        const QSignalBlocker quiet(TabVyuct);
        // The selection model is an object of its own, so blocking the grid does not silence it.
        // Both blockers hold until the end of this block, past the reset of the cursor.
        const QSignalBlocker quietSelection(TabVyuct->selectionModel());
        // Spans stay with their row numbers. Left from the previous flat, they would merge the
        // cells of an ordinary row wherever a heading stood before.
        TabVyuct->clearSpans();
        TabVyuct->setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r) {
            // Empty texts are written too, so nothing of the previous flat remains in a reused
            // row.
            for (int c = 0; c < 5; ++c)
                TabVyuct->setText(r, c, rows[std::size_t(r)][std::size_t(c)]);
            // A medium's name runs across its heading row.
            if (rows[std::size_t(r)][1] == waterdetail::kHeading)
                TabVyuct->setSpan(r, 0, 1, 5);
        }
        // The new flat starts with no selected row and no current cell; an old cursor position
        // would mean nothing in the new rows.
        TabVyuct->selectionModel()->clearSelection();
        TabVyuct->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    // Listeners did not hear of the changes made under the blockers, so the repaint is requested
    // explicitly.
    TabMerac->viewport()->update();
    TabVyuct->viewport()->update();
}

void TVodaDetail::step(int direction)
{
    TFEMeracov* meters = meterRegister();
    if (!meters || meters->ZozNaj->count() == 0)
        return;
    QListWidget* flats = meters->ZozNaj;
    const int count = flats->count();
    const int current = flats->currentRow();
    // With no flat chosen, back starts at the last flat and forward at the first. Otherwise count
    // is added before the remainder, because -1 % count would stay negative in C++. With 5 flats,
    // going back from 0 gives (0 - 1 + 5) % 5 = 4, and going forward from 4 gives 10 % 5 = 0.
    int next = 0;
    if (current < 0)
        next = direction < 0 ? count - 1 : 0;
    else
        next = (current + direction + count) % count;
    // The register shows the flat as it is chosen there.
    flats->setCurrentRow(next);
    FormShow();
}

void TVodaDetail::SpeedButton1Click() { step(-1); }

void TVodaDetail::SpeedButton2Click() { step(1); }
