/*
 * Turns the print dialog's widgets into one choice record and hands that to dispatch() to print or
 * preview. NajMoznostClick is the hub: picking a print-out, switching the scope and opening the
 * window all go through it, and it resets the scope, the date list, the options and the buttons,
 * in that order. The period lives in period_; the two date fields only show it, and their changes
 * come back through setPeriod. run() first has the typed fields read, then takes the choice, so
 * nothing half typed gets into a print-out.
 */
#include "ypx/print/printsetup.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"
#include "mesgo/commandgate.h"
#include "mesgo/datefield.h"
#include "mesgo/numberfield.h"
#include "mesgo/fieldkind.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "mesgo/placement.h"
#include "printout/printframe.h"
#include "ypx/app/mainformlink.h"
#include "ypx/print/printcatalog.h"
#include "ypx/print/printdates.h"
#include "ypx/print/printdispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace printsetup;

namespace {

const QString kOwner = QStringLiteral("PrintSetup");

// Gives the widget back under its own type, so that creating, naming and storing it in a typed
// member stay one expression.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The box is made without a parent and belongs to the dialog only once a layout takes it. Its tick
// is set before buildWidgets connects any signal, so no handler sees it.
QCheckBox* checkBox(const char* name, const QString& text, bool checked)
{
    auto* box = named(new QCheckBox(text), name);
    box->setChecked(checked);
    return box;
}

// A year of 0 or less in the model counts as not set, and the current year stands in for it. It is
// read anew on each call, so a change of the model's year reaches the next day picked.
int dataYearOf(TMainFormLink& main)
{
    const int year = main.model().ypx.rok;
    return year > 0 ? year : tdate::toQDate(ypxclock::today()).year();
}

} // namespace

// The widgets must exist before NajMoznostClick reads them. The new list has no current row, so
// that call hides the options and disables both print buttons until a print-out is picked.
TPrintSetup::TPrintSetup(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(QStringLiteral("PrintSetup"));
    setWindowTitle(QStringLiteral("Možnosti tlače"));
    dbgLog(kOwner, QStringLiteral("create"), "()");
    buildWidgets();
    NajMoznostClick();
    new DbgLoger(this, kOwner);
    main.splashStepProgress();
}

// Builds the widgets with their first values and connects them at the end, so the setup itself
// sets off no handler. Options that come and go with the print-out are all made here once;
// showOptions only shows, hides and ticks them.
void TPrintSetup::buildWidgets()
{
    auto* layout = new QVBoxLayout(this);

    auto* heading = new QHBoxLayout;
    lNaj_ = named(new QLabel(QStringLiteral("meno")), "LNaj");
    QFont bold = lNaj_->font();
    bold.setBold(true);
    lNaj_->setFont(bold);
    numBytu_ = named(new QLabel(QStringLiteral("0")), "NumBytu");
    numBytu_->setFont(bold);
    heading->addWidget(lNaj_, 1);
    heading->addWidget(new QLabel(QStringLiteral("Byt číslo:")));
    heading->addWidget(numBytu_);
    layout->addLayout(heading);

    auto* body = new QHBoxLayout;
    najMoznost_ = named(new QListWidget, "NajMoznost");
    // The row is the print-out's number: currentRow() is later passed on as such. One item per
    // number, in order, is therefore needed, and an unavailable print-out keeps a disabled row,
    // since leaving it out would shift all the rows after it.
    for (int i = 0; i < kPrintoutCount; ++i) {
        auto* item = new QListWidgetItem(printoutName(i), najMoznost_);
        item->setSizeHint(QSize(0, 20));
        if (!isAvailable(i))
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    najMoznost_->setMinimumWidth(260);
    // Twelve rows of the item height 20 set above, plus 6: 246 pixels.
    najMoznost_->setMinimumHeight(12 * 20 + 6);
    body->addWidget(najMoznost_);

    auto* right = new QVBoxLayout;
    najPocet_ = named(new QGroupBox(QStringLiteral("Čo sa bude tlačiť")), "NajPocet");
    auto* scope = new QHBoxLayout(najPocet_);
    oznaceny_ = new QRadioButton(QStringLiteral("Označený"));
    vsetky_ = new QRadioButton(QStringLiteral("Všetky"));
    oznaceny_->setChecked(true);
    scope->addWidget(oznaceny_);
    scope->addWidget(vsetky_);
    right->addWidget(najPocet_);

    auto* stamp = new QHBoxLayout;
    stamp->addWidget(new QLabel(QStringLiteral("Dátum a čas tlače:")));
    prntDateMode_ = named(new QComboBox, "prntDateMode");
    // The position in this list is what run() passes to dispatch as the stamp mode, so the texts
    // must not be reordered on their own.
    prntDateMode_->addItems({QStringLiteral("netlačiť časové informácie"), QStringLiteral("vytlačiť len dátum"),
                             QStringLiteral("vytlačiť len čas"), QStringLiteral("tlačiť dátum aj čas")});
    stamp->addWidget(prntDateMode_, 1);
    right->addLayout(stamp);

    panel7_ = named(new QFrame, "Panel7");
    panel7_->setFrameShape(QFrame::StyledPanel);
    auto* options = new QVBoxLayout(panel7_);

    dateRow_ = new QWidget;
    auto* dateLayout = new QHBoxLayout(dateRow_);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    lDate_ = named(new QLabel, "LDate");
    dateSelect_ = named(new QComboBox, "DateSelect");
    dateSelect_->setMinimumWidth(120);
    dateLayout->addWidget(lDate_);
    dateLayout->addWidget(dateSelect_, 1);
    options->addWidget(dateRow_);

    // Caption and both fields sit in one widget, so the row can be hidden with one call and moved
    // as a whole by placePeriod.
    periodRow_ = new QWidget;
    auto* periodLayout = new QHBoxLayout(periodRow_);
    periodLayout->setContentsMargins(0, 0, 0, 0);
    dtFrom_ = named(new mesgo::TDateField, "DtFrom");
    dtTo_ = named(new mesgo::TDateField, "DtTo");
    for (mesgo::TDateField* edit : {dtFrom_, dtTo_}) {
        // Wide enough for a text one digit longer than a full date, in the font in use; the
        // maximum lets the field grow by 40 pixels at most and the stretch takes the rest.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("30.12.20000")) + 16);
        edit->setMaximumWidth(edit->minimumWidth() + 40);
    }
    periodLayout->addWidget(new QLabel(QStringLiteral("Obdobie výpočtu")));
    periodLayout->addWidget(new QLabel(QStringLiteral("od")));
    periodLayout->addWidget(dtFrom_);
    periodLayout->addWidget(new QLabel(QStringLiteral("do")));
    periodLayout->addWidget(dtTo_);
    periodLayout->addStretch(1);
    options->addWidget(periodRow_);

    cbPopl1_ = checkBox("CBPopl1", QStringLiteral("Tlačiť poplatky z omeškania"), true);
    cbPopl2_ = checkBox("CBPopl2", QStringLiteral("Len celková suma popl. z omeškania"), false);
    cbZhrnutie_ = checkBox("CBZhrnutie", QStringLiteral("Tlač sumár pohybov účtu"), true);
    cbSPVodaStav_ = checkBox("cbSPVodaStav", QStringLiteral("Tlač pre spotrebu vody počiatočný a konečný stav"), true);
    cbDelenie_ = checkBox("CBDelenie", QStringLiteral("Rozdeliť zoznam podľa vchodov"), false);
    cbSpByt_ = checkBox("CBSpByt", QStringLiteral("Tlačiť spotrebu bytov"), true);
    cbSpDom_ = checkBox("CBSpDom", QStringLiteral("Tlačiť celkovú spotrebu domu"), true);
    for (QCheckBox* box : {cbPopl1_, cbPopl2_, cbZhrnutie_, cbSPVodaStav_, cbDelenie_, cbSpByt_, cbSpDom_})
        options->addWidget(box);

    auto* arrears = new QHBoxLayout;
    cbNedoplatok_ = checkBox("CBNedoplatok", QStringLiteral("Len s nedoplatkom"), false);
    label3_ = named(new QLabel(QStringLiteral("Nedoplatok od: ")), "Label3");
    eNedoplatok_ = named(new QLineEdit, "ENedoplatok");
    mesgo::declareKind(eNedoplatok_, mesgo::numberKind(kThresholdField, thresholdLimits()));
    eNedoplatok_->setMaximumWidth(90);
    arrears->addWidget(cbNedoplatok_);
    arrears->addWidget(label3_);
    arrears->addWidget(eNedoplatok_);
    arrears->addStretch(1);
    options->addLayout(arrears);
    cbIncludeVyuct_ = checkBox("CBIncludeVyuct", QStringLiteral("Nedoplatok min. vyúčtovania"), false);
    cbPoplatky_ = checkBox("CBPoplatky", QStringLiteral("Poplatky z omeškania"), true);
    options->addWidget(cbIncludeVyuct_);
    options->addWidget(cbPoplatky_);

    auto* lastTitle = new QHBoxLayout;
    label2_ = named(new QLabel(QStringLiteral("Nadpis posledného stĺpca sumáru")), "Label2");
    lastNadpis_ = named(new QLineEdit, "LastNadpis");
    mesgo::declareText(lastNadpis_, QStringLiteral("Nadpis"), 255);
    lastTitle->addWidget(label2_);
    lastTitle->addWidget(lastNadpis_, 1);
    options->addLayout(lastTitle);
    rDelit_ = checkBox("RDelit", QStringLiteral("Oddeliť každý riadok čiarou"), false);
    options->addWidget(rDelit_);
    auto* rowHeight = new QHBoxLayout;
    label7_ = named(new QLabel(QStringLiteral("Výška riadku [mm]")), "Label7");
    rVyska_ = named(new mesgo::TNumberField, "RVyska");
    rVyska_->setLimits(kRowHeightField, rowHeightLimits());
    rVyska_->setMaximumWidth(90);
    rowHeight->addWidget(label7_);
    rowHeight->addWidget(rVyska_);
    rowHeight->addStretch(1);
    options->addLayout(rowHeight);
    options->addStretch(1);
    right->addWidget(panel7_, 1);
    right->addStretch(0);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttonOK_ = named(new QPushButton(QStringLiteral("Tlačiť")), "ButtonOK");
    buttonOK_->setToolTip(QStringLiteral("Vytlačiť predpis záloh"));
    btPrew_ = named(new QPushButton(QStringLiteral("Náhľad")), "BtPrew");
    btPrew_->setToolTip(QStringLiteral("Ukázať pohľad pred tlačou"));
    buttonStorno_ = named(new QPushButton(QStringLiteral("Zatvoriť")), "ButtonStorno");
    // Enter in a field reads the field; it neither prints nor closes.
    for (QPushButton* button : {buttonOK_, btPrew_, buttonStorno_})
        button->setAutoDefault(false);
    buttons->addWidget(buttonOK_);
    buttons->addWidget(btPrew_);
    buttons->addStretch(1);
    buttons->addWidget(buttonStorno_);
    layout->addLayout(buttons);

    connect(najMoznost_, &QListWidget::currentRowChanged, this, [this]() { NajMoznostClick(); });
    // A change of scope toggles both buttons, one off and one on. Reacting only to the one
    // switched on rebuilds the dialog once per change.
    connect(oznaceny_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            NajMoznostClick();
    });
    connect(vsetky_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            NajMoznostClick();
    });
    // rebuildDateList blocks this signal and NajMoznostClick sets the buttons itself. What arrives
    // here is the user's pick, or -1 when FormShow clears a list with a chosen date.
    connect(dateSelect_, &QComboBox::currentIndexChanged, this, [this](int index) {
        dbgLog(kOwner, QStringLiteral("DateSelectChange"), "()");
        buttonOK_->setEnabled(index >= 0);
        btPrew_->setEnabled(index >= 0);
    });
    mesgo::whenLeft(this, dtFrom_, &mesgo::TDateField::valueChanged, [this](double picked) { DtFromChange(picked); });
    mesgo::whenLeft(this, dtTo_, &mesgo::TDateField::valueChanged, [this](double picked) { DtToChange(picked); });
    connect(cbNedoplatok_, &QCheckBox::toggled, this, [this](bool on) {
        label3_->setVisible(on);
        eNedoplatok_->setVisible(on);
    });
    // The box for the total alone means something only while late fees are printed. Both start in
    // agreement: cbPopl1_ ticked, cbPopl2_ enabled.
    connect(cbPopl1_, &QCheckBox::toggled, cbPopl2_, &QWidget::setEnabled);
    // Exactly one of the two last columns of the payments summary.
    connect(cbIncludeVyuct_, &QCheckBox::toggled, cbPoplatky_, [this](bool on) { cbPoplatky_->setChecked(!on); });
    // The two connections do not loop: ticking cbIncludeVyuct_ unticks cbPoplatky_, which asks for
    // cbIncludeVyuct_ to be ticked; it already is, so no further signal follows. They start
    // opposite, as the rule needs.
    connect(cbPoplatky_, &QCheckBox::toggled, cbIncludeVyuct_, [this](bool on) { cbIncludeVyuct_->setChecked(!on); });
    mesgo::command(this, buttonOK_, [this] { ButtonOKClick(); });
    mesgo::command(this, btPrew_, [this] { BtPrewClick(); });
    connect(buttonStorno_, &QPushButton::clicked, this, &TPrintSetup::ButtonStornoClick); // reads nothing typed: closes
    mesgo::readsNothingTyped(buttonStorno_);
}

void TPrintSetup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored.
    // Running FormShow then would put the opening period over the one the user picked. Centring
    // comes last because FormShow can change the size.
    if (!event->spontaneous()) {
        FormShow();
        mesgo::centreOver(this, parentWidget());
    }
}

void TPrintSetup::keepCentred(const QSize& before)
{
    // A hidden dialog is left alone; showEvent centres it when it opens.
    if (!isVisible())
        return;
    // Showing or hiding widgets only posts a request for a new layout. Without doing it now,
    // size() would still be the old one and the comparison would find no change.
    layout()->activate();
    if (size() != before)
        mesgo::centreOver(this, parentWidget());
}

void TPrintSetup::FormShow()
{
    dbgLog(kOwner, QStringLiteral("show"), "()");
    // Emptied before NajMoznostClick so that rebuildDateList finds no earlier choice to keep: each
    // opening starts from the default date, not from the one of the last time.
    dateSelect_->clear();
    const YpxModel& model = main_.model();
    const int owner = main_.selectedOwner();
    if (model.NajomniciList.Count() > 0 && owner >= 0 && owner < model.NajomniciList.Count()) {
        const Najomnik& n = *model.NajomniciList[owner];
        lNaj_->setText(n.meno + QLatin1Char(' ') + n.priezvisko);
        numBytu_->setText(QString::number(n.cisloBytu));
    }
    const int dataYear = dataYearOf(main_);
    // A day and month typed alone fall in the data year.
    dtFrom_->setDefaultYear(dataYear);
    dtTo_->setDefaultYear(dataYear);
    // Runs from 1 January of the data year to today, or to 31 December when the data year is
    // another one: opened on 20.5.2010, the year 2010 gives 1.1. to 20.5.2010, and 2009 gives 1.1.
    // to 31.12.2009.
    setPeriod(openingPeriod(dataYear, tdate::toQDate(ypxclock::today())));
    NajMoznostClick();
}

// The one place that changes period_, so the fields and the period printed cannot drift apart.
// Both fields are rewritten even when one day was picked, since that pick may move the other end.
void TPrintSetup::setPeriod(const TPeriod& period)
{
    period_ = period;
    // While this is set, DtFromChange and DtToChange return at once. A change reported because of
    // setValue would otherwise count as a pick and be rounded to whole months, turning an opening
    // end of 20.5. into 31.5.
    settingPeriod_ = true;
    for (auto [field, day] : {std::pair{dtFrom_, period.from}, std::pair{dtTo_, period.to}}) {
        const double shown = field->taken();
        field->setValue(tdate::fromQDate(day));
        // A typed day made the first or last of its month, or the other end
        // moved: a print given by the click that left the field must not
        // cover a period nobody saw.
        if (!tdate::sameDay(shown, field->taken()))
            mesgo::changedOnItsOwn(field);
    }
    settingPeriod_ = false;
}

// The picked day becomes the first of its month in the data year: 15.3.2011 with data of 2008
// gives 1.3.2008. A start past the end falls back to the end's month: 20.6.2008 with the end
// 31.3.2008 gives 1.3.2008.
void TPrintSetup::DtFromChange(double picked)
{
    if (settingPeriod_)
        return;
    dbgLog(kOwner, QStringLiteral("DtFromChange"), "()");
    // A period always has its two days: an emptied field shows its day again.
    setPeriod(picked < 1.0 ? period_ : pickFrom(period_, tdate::toQDate(picked), dataYearOf(main_)));
}

// The picked day becomes the last of its month, 10.2.2008 giving 29.2.2008. Unlike a late start,
// an early end is kept and the start gives way: 10.5.2008 with the start 1.9.2008 gives 1.5. to
// 31.5.2008.
void TPrintSetup::DtToChange(double picked)
{
    if (settingPeriod_)
        return;
    dbgLog(kOwner, QStringLiteral("DtToChange"), "()");
    setPeriod(picked < 1.0 ? period_ : pickTo(period_, tdate::toQDate(picked), dataYearOf(main_)));
}

bool TPrintSetup::confirmPeriod()
{
    // isVisibleTo asks whether the row would show within the dialog, whether or not the dialog is
    // on screen, and a hidden panel7_ counts as hidden too. A period the print-out does not use
    // cannot stop it.
    if (!periodRow_->isVisibleTo(this))
        return true;
    return dtFrom_->confirm() && dtTo_->confirm();
}

bool TPrintSetup::confirmRowHeight()
{
    // A text left in the hidden field from an earlier print-out is not read, so it cannot hold up
    // one that takes no row height.
    return !rVyska_->isVisibleTo(this) || rVyska_->confirm();
}

// perOwnerScope_ starts true to match the texts buildWidgets gives the buttons. When the kind of
// scope does change, the first button is ticked again: "Všetky" chosen for an owner document is
// gone after a visit to a house list.
void TPrintSetup::setScopeItems(bool perOwner)
{
    // With the two items already there the user's choice stays.
    if (perOwner == perOwnerScope_)
        return;
    perOwnerScope_ = perOwner;
    // NajMoznostClick is the caller; without the blockers setChecked would toggle the buttons and
    // run it again from inside itself.
    const QSignalBlocker a(oznaceny_), b(vsetky_);
    oznaceny_->setText(perOwner ? QStringLiteral("Označený") : QStringLiteral("Dom"));
    vsetky_->setVisible(perOwner);
    oznaceny_->setChecked(true);
}

void TPrintSetup::placePeriod(bool belowAccountOptions)
{
    auto* options = static_cast<QVBoxLayout*>(panel7_->layout());
    // Taken out before the positions are looked up, as its own place counts in them. With the row
    // second, cbZhrnutie_ is at 4 before the removal and at 3 after; inserting at 5 instead of 4
    // would put the row below cbSPVodaStav_.
    options->removeWidget(periodRow_);
    options->insertWidget(belowAccountOptions ? options->indexOf(cbZhrnutie_) + 1 : options->indexOf(dateRow_) + 1,
                          periodRow_);
}

void TPrintSetup::rebuildDateList()
{
    const int printout = najMoznost_->currentRow();
    // Clearing and filling the box changes its current index on the way; the handler must not
    // switch the buttons on those passing values.
    const QSignalBlocker block(dateSelect_);
    // A date chosen stays chosen while the list made anew still has it (the
    // billing's date when "Všetky" is clicked).
    const QString before = dateSelect_->currentIndex() >= 0 ? dateSelect_->currentText() : QString();
    dateSelect_->clear();
    // The same test of scope as in choice(), so the dates offered are those of the owners that
    // will be printed. It needs setScopeItems to have run for this print-out.
    const QStringList entries =
        dateEntries(printout, perOwnerScope_ && vsetky_->isChecked(), main_.selectedOwner(), main_.model());
    dateSelect_->addItems(entries);
    // Filling an empty box makes its first entry current, so the index is set afterwards, also
    // when it is -1. Billings of 15.3.2009, 20.1.2011 and 2.2.2010 open on 20.1.2011;
    // prescriptions of 1.1. and 1.7.2008 open with none, and the user has to pick.
    dateSelect_->setCurrentIndex(chosenEntry(printout, entries, before));
    lDate_->setText(dateCaption(printout));
}

// Hidden boxes keep their ticks and choice() reads them all the same, which is why some are set
// here and not just hidden. This also runs on each opening and change of scope, so the ticks it
// sets replace the user's.
void TPrintSetup::showOptions(int p)
{
    // Relies on the numbering: every print-out from kSumarPredpisov on counts as a list and starts
    // divided by entrance. A new number has to go on the right side of it.
    const bool list = p >= kSumarPredpisov;
    const bool rows = takesRowHeight(p);
    const bool lastTitle = p == kSumarPredpisov || p == kSumarVyuctovani || p == kZoznamVlastnikov;
    dateRow_->setVisible(hasDateList(p));
    periodRow_->setVisible(p == kPlatby || p == kSumarPlatieb);
    placePeriod(p == kPlatby);
    for (QCheckBox* box : {cbPopl1_, cbPopl2_, cbZhrnutie_})
        box->setVisible(p == kPlatby);
    cbSPVodaStav_->setVisible(p == kVyuctovanie);
    cbDelenie_->setVisible(rows);
    if (list)
        cbDelenie_->setChecked(true);
    else if (p == kVyuctovanieVody || p == kPlatby)
        cbDelenie_->setChecked(false);
    cbSpByt_->setVisible(p == kSumarVyuctovaniVody);
    cbSpDom_->setVisible(p == kSumarVyuctovaniVody);
    // Both go on for the water summary and off for the payments summary, where they are not shown;
    // other print-outs leave them as they are.
    if (p == kSumarVyuctovaniVody || p == kSumarPlatieb) {
        cbSpByt_->setChecked(p == kSumarVyuctovaniVody);
        cbSpDom_->setChecked(p == kSumarVyuctovaniVody);
    }
    cbNedoplatok_->setChecked(p == kSumarPlatieb);
    cbNedoplatok_->setVisible(p == kSumarPlatieb);
    // The toggled handler sets these two as well, but it stays silent when the tick does not
    // change, as at the first choice of a print-out without them. Hence the explicit calls.
    label3_->setVisible(p == kSumarPlatieb);
    eNedoplatok_->setVisible(p == kSumarPlatieb);
    cbIncludeVyuct_->setVisible(p == kSumarPlatieb);
    cbPoplatky_->setVisible(p == kSumarPlatieb);
    label2_->setVisible(lastTitle);
    lastNadpis_->setVisible(lastTitle);
    rDelit_->setVisible(rows);
    label7_->setVisible(rows);
    rVyska_->setVisible(rows);
    panel7_->setVisible(p != kVyuctovanieVody && p != kPrehladPlatieb);
}

// The steps depend on each other: the scope decides which dates are listed, and the date chosen
// decides whether the buttons are enabled. With no row chosen the panel stays hidden and nothing
// can be printed.
void TPrintSetup::NajMoznostClick()
{
    const int printout = najMoznost_->currentRow();
    dbgLog(kOwner, QStringLiteral("NajMoznostClick"), "(NajMoznost-Index:%d)", printout);
    // Taken before anything is hidden or shown, so that keepCentred can tell whether the new
    // options changed the size.
    const QSize before = size();
    panel7_->hide();
    if (printout < 0 || printout >= kPrintoutCount) {
        buttonOK_->setEnabled(false);
        btPrew_->setEnabled(false);
        return;
    }
    setScopeItems(takesOwnerScope(printout));
    rebuildDateList();
    showOptions(printout);
    // A print-out without dates is ready at once, one with dates only when an entry is chosen. It
    // is worked out here because rebuildDateList kept the box's signal back.
    const bool ready = isAvailable(printout) && (!hasDateList(printout) || dateSelect_->currentIndex() >= 0);
    buttonOK_->setEnabled(ready);
    btPrew_->setEnabled(ready);
    keepCentred(before);
}

// A copy of the state at this moment, options hidden for the print-out included. The marked owner
// is asked for again, not remembered from FormShow.
TPrintChoice TPrintSetup::choice() const
{
    TPrintChoice c;
    c.printout = najMoznost_->currentRow();
    c.allOwners = perOwnerScope_ && vsetky_->isChecked();
    c.selectedOwner = main_.selectedOwner();
    c.dateText = dateSelect_->currentIndex() >= 0 ? dateSelect_->currentText() : QString();
    // From period_ and not from the fields, which may hold a day still being typed.
    c.from = period_.from;
    c.to = period_.to;
    c.byEntrance = cbDelenie_->isChecked();
    c.rowLines = rDelit_->isChecked();
    // Passed on as typed, like the arrears threshold below; turning the text into a number or
    // refusing it is left to the dispatch side.
    c.rowHeightText = rVyska_->text();
    c.lastColumnTitle = lastNadpis_->text();
    c.lateFees = cbPopl1_->isChecked();
    c.lateFeesTotalOnly = cbPopl2_->isChecked();
    c.accountSummary = cbZhrnutie_->isChecked();
    c.waterReadings = cbSPVodaStav_->isChecked();
    c.flatConsumption = cbSpByt_->isChecked();
    c.houseConsumption = cbSpDom_->isChecked();
    c.onlyArrears = cbNedoplatok_->isChecked();
    c.thresholdText = eNedoplatok_->text();
    c.billingArrears = cbIncludeVyuct_->isChecked();
    c.listLateFees = cbPoplatky_->isChecked();
    return c;
}

void TPrintSetup::run(int mode)
{
    // A day typed in the period and not yet read is read first; one that is
    // no date stops the print-out with its message, and one that moves the
    // period stops it too, the period shown as it will be printed.
    if (!mesgo::settle(this, [this] { return confirmPeriod() && confirmRowHeight(); }))
        return;
    const TPrintChoice c = choice();
    if (c.printout < 0)
        najMoznost_->setCurrentRow(-1);
    // Called even with nothing chosen, since the stamp mode is set there first. The callback runs
    // only when a print-out is really called, so a refused one leaves the dialog open, and so does
    // a preview.
    dispatch(mode, prntDateMode_->currentIndex(), c, TPrintTarget{main_.model(), main_.mainWindow(), main_.saveStatus()},
             [this, mode]() {
                 if (mode == printframe::kPrint)
                     accept();
             });
}

void TPrintSetup::ButtonOKClick() { run(previewing_ ? printframe::kPreview : printframe::kPrint); }

// Takes the same way as printing, with previewing_ telling ButtonOKClick the mode. The flag is
// cleared right after, or the next click on "Tlačiť" would preview too.
void TPrintSetup::BtPrewClick()
{
    previewing_ = true;
    ButtonOKClick();
    previewing_ = false;
}

// Closes first, so the options are not seen vanishing. Dropping the row then runs NajMoznostClick,
// which disables the buttons, and the next opening starts with no print-out chosen; after
// printing, the row stays.
void TPrintSetup::ButtonStornoClick()
{
    reject();
    najMoznost_->setCurrentRow(-1);
}
