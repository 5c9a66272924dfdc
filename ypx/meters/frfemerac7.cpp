/*
 * Edits price rows through a panel below a grid. Button2Click empties the panel for a new row, and
 * Button1Click runs the same reset and then loads the selected row; the mode is kept in a property
 * of BtOk. The choices depend on each other in a chain: the medium decides the from days, and the
 * from day decides the to days, so they are filled in that order. BtOkClick checks the fields,
 * writes the row into the grid and emits changed.
 */
#include "ypx/meters/frfemerac7.h"

#include "common/model/model.h"
#include "common/trace/dbglog.h"
#include "mesgo/mesgo.h"
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"
#include "ypx/meters/metergrid.h"
#include "ypx/meters/metergridrows.h"
#include "ypx/meters/meterdates.h"
#include "ypx/meters/pricegriddelegate.h"
#include "ypx/meters/priceentry.h"
#include "ypx/meters/shownfigure.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kOwner = QStringLiteral("FEMeracov");

} // namespace

TFrFEMerac7::TFrFEMerac7(std::function<YpxModel&()> model, QWidget* parent) : QWidget(parent), model_(std::move(model))
{
    setObjectName(QStringLiteral("FrFEMerac71"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    TabCena = new TMeterGrid({QStringLiteral("P.č."), QStringLiteral("Od"), QStringLiteral("Do"), QStringLiteral("Typ"),
                              QStringLiteral("Sk/m3"), QStringLiteral("Náklady"), QStringLiteral("Množstvo"),
                              QStringLiteral("FS")},
                             this);
    TabCena->setObjectName(QStringLiteral("TabCena"));
    TabCena->setItemDelegate(new TPriceGridDelegate(TabCena));
    TabCena->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabCena->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabCena->setColumnWidths({30, 80, 80, 40, 70, 80, 70, 35});
    TabCena->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(TabCena, 1);

    auto* buttons = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("Pridať cenu"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Opraviť"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    BtSet3 = new QPushButton(QStringLiteral("Vymazať"), this);
    BtSet3->setObjectName(QStringLiteral("BtSet3"));
    for (QPushButton* b : {Button2, Button1, BtSet3}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    v->addLayout(buttons);

    // Has to run before the connections below, which use Typ, ObdobieOd, BtOk and BtStorno created
    // in it.
    buildPanel();
    v->addWidget(PForm);

    mesgo::command(this, Button2, [this]() { Button2Click(); });
    mesgo::command(this, Button1, [this]() { Button1Click(); });
    mesgo::command(this, TabCena, &QTableWidget::cellDoubleClicked, [this]() { Button1Click(); });
    mesgo::command(this, BtSet3, [this]() { BtSet3Click(); });
    // The activated signal comes from a choice by the user and not from setCurrentIndex. Code that
    // sets Typ or ObdobieOd therefore calls the dependent refills itself, as Button1Click does.
    connect(Typ, &QComboBox::activated, this, [this]() { TypClick(); });
    connect(ObdobieOd, &QComboBox::activated, this, [this]() { ObdobieOdChange(); });
    mesgo::command(this, BtOk, [this]() { BtOkClick(); });
    connect(BtStorno, &QPushButton::clicked, this, [this]() { BtStornoClick(); }); // reads nothing typed: drops the line
}

// Creates the entry panel once and leaves it hidden; opening it later resets these same widgets.
void TFrFEMerac7::buildPanel()
{
    PForm = new QWidget(this);
    PForm->setObjectName(QStringLiteral("PForm"));
    auto* g = new QGridLayout(PForm);
    g->setContentsMargins(0, 4, 0, 0);
    auto label = [this](const QString& text, const QString& name) {
        auto* l = new QLabel(text, PForm);
        if (!name.isEmpty())
            l->setObjectName(name);
        return l;
    };
    ObdobieOd = new QComboBox(PForm);
    ObdobieOd->setObjectName(QStringLiteral("ObdobieOd"));
    ObdobieDo = new QComboBox(PForm);
    ObdobieDo->setObjectName(QStringLiteral("ObdobieDo"));
    Label22 = label(QStringLiteral("Platnost Do"), QStringLiteral("Label22"));
    Typ = new QComboBox(PForm);
    Typ->setObjectName(QStringLiteral("Typ"));
    // The order matters: medium() turns index 0 into 1 (SV) and the other one into 2 (TÚV).
    Typ->addItems({QStringLiteral("SV"), QStringLiteral("TÚV")});
    Label24 = label(QStringLiteral("Náklady"), QStringLiteral("Label24"));
    Suma = new mesgo::TNumberField(PForm);
    Suma->setObjectName(QStringLiteral("Suma"));
    Suma->setLimits(QStringLiteral("Náklady"), priceentry::amountLimits());
    LMnozstvo = label(QStringLiteral("Množstvo"), QStringLiteral("LMnozstvo"));
    Mnozstvo = new mesgo::TNumberField(PForm);
    Mnozstvo->setObjectName(QStringLiteral("Mnozstvo"));
    Mnozstvo->setLimits(QStringLiteral("Množstvo"), priceentry::quantityLimits());
    CBfs = new QComboBox(PForm);
    CBfs->setObjectName(QStringLiteral("CBfs"));
    BtOk = new QPushButton(QStringLiteral("OK"), PForm);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    // The tag holds a PanelMode, which BtOkClick reads to tell a correction from a new row.
    BtOk->setProperty("tag", int(kAdd));
    BtStorno = new QPushButton(QStringLiteral("Storno"), PForm);
    BtStorno->setObjectName(QStringLiteral("BtStorno"));
    for (QPushButton* b : {BtOk, BtStorno})
        b->setAutoDefault(false);
    // Room for a whole date beside the arrow.
    const int dateWidth = ObdobieOd->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 36;
    for (QComboBox* box : {ObdobieOd, ObdobieDo})
        box->setMinimumWidth(dateWidth);
    Suma->setMinimumWidth(70);
    Mnozstvo->setMinimumWidth(70);

    // Two lines: the period, medium and group; then the amounts and the
    // buttons.
    g->addWidget(label(QStringLiteral("Platnost Od"), QString()), 0, 0);
    g->addWidget(Label22, 0, 1);
    g->addWidget(label(QStringLiteral("Typ"), QString()), 0, 2);
    g->addWidget(label(QStringLiteral("FS"), QString()), 0, 3);
    g->addWidget(ObdobieOd, 1, 0);
    g->addWidget(ObdobieDo, 1, 1);
    g->addWidget(Typ, 1, 2);
    g->addWidget(CBfs, 1, 3);
    g->addWidget(Label24, 2, 0);
    g->addWidget(LMnozstvo, 2, 1);
    g->addWidget(Suma, 3, 0);
    g->addWidget(Mnozstvo, 3, 1);
    g->addWidget(BtOk, 3, 2);
    g->addWidget(BtStorno, 3, 3);
    // The empty column 4 takes the spare width, so the fields stay together on the left.
    g->setColumnStretch(4, 1);
    // Enter in the amount or the quantity confirms the panel (and not the
    // window's default button).
    Suma->installEventFilter(this);
    Mnozstvo->installEventFilter(this);
    PForm->hide();
}

// Returning true consumes the key, so the Enter that confirmed the panel goes no further. Other
// events pass to the base class.
bool TFrFEMerac7::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Suma || watched == Mnozstvo) && event->type() == QEvent::KeyPress) {
        // Enter in the amount or the quantity gives "OK", settled first.
        if (mesgo::commandOnEnter(this, *static_cast<QKeyEvent*>(event), [this]() { BtOkClick(); }))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

int TFrFEMerac7::dataYear() const { return model_().ypx.rok; }

// An empty choice (index -1) also counts as 2, since only index 0 is tested.
int TFrFEMerac7::medium() const { return Typ->currentIndex() == 0 ? 1 : 2; }

// Fits the panel to the data year. For 2006 the quantity is hidden and the amount field is at
// least 140 wide, the room of two fields; for 2007 both are shown with 70 each. The label and the
// limits get the same name, so a refusal speaks of the field as the panel does.
void TFrFEMerac7::applyYearLayout()
{
    const bool costs = dataYear() >= priceentry::kCostsFrom;
    LMnozstvo->setVisible(costs);
    Mnozstvo->setVisible(costs);
    Label24->setText(priceentry::amountName(dataYear()));
    Suma->setLimits(priceentry::amountName(dataYear()), priceentry::amountLimits());
    Suma->setMinimumWidth(costs ? 70 : 140);
}

// Sets both colour roles because a line edit is filled with Base, while a combo box may be drawn
// with Button. Calling it with false paints the field white again, which removes an earlier mark;
// the property keeps the state readable.
void TFrFEMerac7::markWrong(QWidget* field, bool wrong)
{
    QPalette palette = field->palette();
    const QColor colour = wrong ? QColor(255, 233, 221) : QColor(Qt::white);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    field->setPalette(palette);
    field->setProperty("wrong", wrong);
}

// Brings the panel to its empty state and into add mode; Button1Click relies on this reset too.
// The medium is set before NastavDatumOD, which lists the days of the chosen one.
void TFrFEMerac7::Button2Click()
{
    Typ->setCurrentIndex(0);
    PForm->show();
    ObdobieOd->setCurrentIndex(-1);
    ObdobieDo->setCurrentIndex(-1);
    CBfs->setCurrentIndex(-1);
    Suma->clear();
    Mnozstvo->clear();
    BtOk->setProperty("tag", int(kAdd));
    NastavDatumOD();
    applyYearLayout();
}

// Starts from the empty panel and then overwrites it with the selected row. With no row selected
// it stops after the reset, so the panel stays open for a new price.
void TFrFEMerac7::Button1Click()
{
    applyYearLayout();
    Button2Click();
    const int r = TabCena->selectedRow();
    if (r < 0)
        return;
    ObdobieDo->setEnabled(true);
    Label22->setEnabled(true);
    // Must follow Button2Click, which sets the tag to kAdd.
    BtOk->setProperty("tag", int(kCorrect));
    const PriceRowText row = gridrows::prices(*TabCena)[std::size_t(r)];
    Typ->setCurrentIndex(row.typ == QLatin1String("SV") ? 0 : 1);
    // The from days depend on the medium just chosen.
    NastavDatumOD();
    const int from = ObdobieOd->findText(row.od);
    // A day missing from the offer falls back to the last one: with 5 days the index is 4. An
    // empty list gives -1, no choice.
    ObdobieOd->setCurrentIndex(from >= 0 ? from : ObdobieOd->count() - 1);
    // Refills the to days for this from day, so it has to come before the search for the row's own
    // to day.
    ObdobieOdChange();
    const int to = ObdobieDo->findText(row.do_);
    ObdobieDo->setCurrentIndex(to >= 0 ? to : ObdobieDo->count() - 1);
    showFigure(*Suma, priceentry::amountOf(row, dataYear()));
    if (dataYear() >= priceentry::kCostsFrom)
        showFigure(*Mnozstvo, row.mnozstvo);
    // An unknown group gives -1 from findText and leaves the box without a choice.
    CBfs->setCurrentIndex(CBfs->findText(row.fs));
}

// Without a selected row nothing happens and changed is not emitted. The columns passed, 1 and 7,
// are the first and last after the row number in column 0.
void TFrFEMerac7::BtSet3Click()
{
    const int r = TabCena->selectedRow();
    if (r < 0)
        return;
    gridrows::deleteRowShifted(*TabCena, r, 1, 7);
    Q_EMIT changed();
}

// Restarts the choice of days: the to day is disabled until a from day is chosen, and the from
// days are listed anew for the medium and year. With an empty NajomniciList it returns before
// touching the boxes.
void TFrFEMerac7::NastavDatumOD()
{
    dbgLog(kOwner, QStringLiteral("NastavDatumOD"), "()");
    YpxModel& model = model_();
    if (model.NajomniciList.isEmpty())
        return;
    ObdobieDo->setEnabled(false);
    Label22->setEnabled(false);
    ObdobieOd->clear();
    ObdobieOd->addItems(priceentry::fromDays(model.VodaList, medium(), model.ypx.rok));
    // Filling an empty combo box makes its first item current, so the choice is taken back here.
    ObdobieOd->setCurrentIndex(-1);
}

// Empties the to days and offers those that fit the from day. The box is enabled when the medium
// has readings, even if no from day can be parsed; in that case its list stays empty. The user has
// to pick a to day afterwards.
void TFrFEMerac7::ObdobieOdChange()
{
    dbgLog(kOwner, QStringLiteral("ObdobieOdChange"), "()");
    YpxModel& model = model_();
    ObdobieDo->clear();
    if (priceentry::hasReadings(model.VodaList, medium())) {
        ObdobieDo->setEnabled(true);
        Label22->setEnabled(true);
    }
    const auto from = meterdates::parse(ObdobieOd->currentText());
    if (from)
        ObdobieDo->addItems(priceentry::toDays(model.VodaList, medium(), model.ypx.rok, *from));
    ObdobieDo->setCurrentIndex(-1);
}

void TFrFEMerac7::TypClick()
{
    // Emitted before the refill, so directly connected slots run while the old days are still
    // listed.
    Q_EMIT mediumChosen();
    NastavDatumOD();
}

// Confirms the amount first and, from 2007 on, the quantity; a refused amount ends this step, so
// the quantity is not confirmed in the same pass. The checks then run in either case, so the marks
// cover the other fields as well. Nothing reaches the grid unless both the figures and the checks
// pass.
void TFrFEMerac7::BtOkClick()
{
    const int year = dataYear();
    // A refused amount or quantity is also told, naming its field, where
    // the tint alone would leave the person guessing what is wrong; costs or
    // a quantity below 0, or a quantity of 0 (a price of costs ÷ 0 written
    // as 0), are never taken.
    const bool figuresTaken = Suma->confirm() && (year < priceentry::kCostsFrom || Mnozstvo->confirm());
    priceentry::Fields fields;
    fields.od = ObdobieOd->currentText();
    // NastavDatumOD disables this box without emptying it, so a text left in a disabled box is not
    // taken.
    fields.do_ = ObdobieDo->isEnabled() ? ObdobieDo->currentText() : QString();
    fields.typ = Typ->currentText();
    fields.suma = Suma->text();
    fields.mnozstvo = Mnozstvo->text();
    fields.fs = CBfs->currentIndex() >= 0 ? CBfs->currentText() : QString();
    const priceentry::Checked checked = priceentry::check(fields, year);
    // Set on each pass, right or wrong, so a field that was put right loses its tint.
    markWrong(ObdobieOd, checked.odWrong);
    markWrong(ObdobieDo, checked.doWrong);
    markWrong(CBfs, checked.fsWrong);
    markWrong(Suma, checked.sumaWrong);
    markWrong(Mnozstvo, checked.mnozstvoWrong);
    // The panel stays open with its entries, and the grid is unchanged.
    if (!figuresTaken || !checked.ok())
        return;
    PForm->hide();

    // A value of -1 means a new row. A correction whose row is no longer selected keeps -1 and is
    // written as a new one.
    int target = -1;
    if (BtOk->property("tag").toInt() == kCorrect) {
        target = TabCena->selectedRow();
    }
    // With 3 rows and a price in the last, the grid grows to 4 and the target is 3. If that price
    // is empty or "0", the count stays 3 and the target is 2.
    if (target < 0) {
        // A grid whose last row has no price yet takes the new period there.
        const int last = TabCena->rowCount() - 1;
        const QString price = TabCena->text(last, 4).trimmed();
        if (!price.isEmpty() && price != QLatin1String("0"))
            TabCena->setRowCount(TabCena->rowCount() + 1);
        target = TabCena->rowCount() - 1;
    }
    // Read after the grid may have grown, so that an entry for the target row exists.
    const PriceRowText present = gridrows::prices(*TabCena)[std::size_t(target)];
    gridrows::showPrice(*TabCena, target, priceentry::row(fields, year, present));
    TabCena->viewport()->update();
    Q_EMIT changed();
}

// Hiding is enough to drop the entry: the grid is written only in BtOkClick, and the next opening
// clears the fields.
void TFrFEMerac7::BtStornoClick() { PForm->hide(); }
