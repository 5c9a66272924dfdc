/*
 * Runs a dialog that works out an advance payment from typed figures and hands the result to an
 * editor through the optional callbacks in editor_. mode_ splits the work. In mode 1 the labels
 * preview the advance while the user types, and the OK button writes one row and closes the
 * window. In any other mode the preview stays hidden and the button runs zalohaVsetkym over the
 * model behind a progress bar, leaving the window open. Both paths check the typed figures against
 * one mode-dependent list before computing, and recompute_ lets edits trigger the preview only
 * while the window is shown in mode 1.
 */
#include "ypx/prescriptions/windows/zalohapr.h"

#include "common/model/model.h"
#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"
#include "common/text/numberinput.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/ui/dbgloger.h"
#include "common/ui/ownerdraw.h"
#include "common/ui/titledrag.h"
#include "mesgo/commandgate.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "ypx/app/mainformlink.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("ZalohaPr");
// Background of a number field without focus; eventFilter swaps it for white while the field is
// being edited.
const quint32 kEditColour = 14931927;
constexpr int kDragBand = 32;

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    // Plain text keeps Qt from guessing that a caption is rich text and interpreting characters
    // such as "<" as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// "Zaplatená suma" and "Základ pre výpočet" are sums of money: "1.000" is
// a thousand to a Slovak reader, never read as 1.
constexpr numinput::Limits kSumLimits = [] {
    // Sums may be negative, unlike the units and the coefficient below, whose limits leave that
    // flag unset.
    numinput::Limits limits;
    limits.decimals = 2;
    limits.integerDigits = 9;
    limits.negative = true;
    return limits;
}();

// "Rozpočítať pre obdobie [mesiace]": a whole count of months.
constexpr numinput::Limits kMonthsLimits = numinput::wholeNumber(2);

// "MJ" (the item's units, an area as well) and "Koeficient zvýšenia
// zálohy": figures of 0 or more with decimals.
constexpr numinput::Limits kUnitsLimits = [] {
    numinput::Limits limits;
    limits.decimals = 4;
    limits.integerDigits = 9;
    return limits;
}();
constexpr numinput::Limits kCoefficientLimits = [] {
    numinput::Limits limits;
    limits.decimals = 6;
    limits.integerDigits = 4;
    return limits;
}();

void setBase(QWidget* widget, const QColor& colour)
{
    // Works on a copy of the widget's palette, so only the Base role changes and the text and
    // selection colours stay as they were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

} // namespace

// Builds the widgets once and leaves the figures unfilled. Values and row visibility are settled
// in FormShow, because they depend on mode_ and platiOd_. The widgets are owned by this dialog
// through Qt parenting, so nothing here is deleted by hand.
TZalohaPr::TZalohaPr(TMainFormLink& main, TZalohaEditor editor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), main_(main), editor_(std::move(editor))
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Výpočet záloh"));
    ownerDraw_ = new TOwnerDraw(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 12);
    PanelNadpis = new QWidget(this);
    PanelNadpis->setObjectName(QStringLiteral("PanelNadpis"));
    PanelNadpis->setMinimumHeight(kDragBand);
    auto* title = new QHBoxLayout(PanelNadpis);
    title->setContentsMargins(0, 0, 0, 0);
    Label1 = label(PanelNadpis, "Label1", QStringLiteral("Výpočet záloh"));
    Label1->setFont(fonts::font(QStringLiteral("Arial CE"), 16, true));
    title->addWidget(Label1);
    // No title bar: the window is dragged by its title panel.
    (new TTitleDrag(this, PanelNadpis))->watch(Label1);
    layout->addWidget(PanelNadpis);

    auto* grid = new QGridLayout;
    EZaplatene = numberEdit("EZaplatene");
    EMesiace = numberEdit("EMesiace");
    EVyuct = numberEdit("EVyuct");
    EKoef = numberEdit("EKoef");
    EMJ = numberEdit("EMJ");
    // Read as the calculation reads them (figures() below).
    mesgo::declareKind(EZaplatene, mesgo::numberKind(QStringLiteral("Zaplatená suma"), kSumLimits));
    // These names and limits repeat those in figures(). Change both places together, or a field
    // would be declared with one range and computed with another.
    mesgo::declareKind(EMesiace, mesgo::numberKind(QStringLiteral("Rozpočítať pre obdobie [mesiace]"), kMonthsLimits));
    mesgo::declareKind(EVyuct, mesgo::numberKind(QStringLiteral("Základ pre výpočet"), kSumLimits));
    mesgo::declareKind(EKoef, mesgo::numberKind(QStringLiteral("Koeficient zvýšenia zálohy"), kCoefficientLimits));
    mesgo::declareKind(EMJ, mesgo::numberKind(QStringLiteral("MJ"), kUnitsLimits));
    Platnost = label(this, "Platnost", QString());
    LZalohaPrew = label(this, "LZalohaPrew", QString());
    LZalohaPr = label(this, "LZalohaPr", QString());
    LZalohaMJ = label(this, "LZalohaMJ", QString());
    for (QLabel* result : {LZalohaPrew, LZalohaPr, LZalohaMJ}) {
        result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        result->setFont(fonts::font(QStringLiteral("Arial CE"), 13, true));
    }
    auto* l3 = label(this, "Label3", QStringLiteral("Zaplatená suma:"));
    auto* l7 = label(this, "Label7", QStringLiteral("Základ pre výpočet"));
    auto* l10 = label(this, "Label10", QStringLiteral("MJ"));
    auto* l8 = label(this, "Label8", QStringLiteral("Vypočítaná záloha"));
    auto* l6 = label(this, "Label6", QStringLiteral("Záloha (celkom)"));
    auto* l5 = label(this, "Label5", QStringLiteral("Záloha na 1 MJ"));
    // The caption uses row and the field beside it uses row++, so the two share a grid line and
    // the counter moves on only after the pair.
    int row = 0;
    grid->addWidget(label(this, "Label2", QStringLiteral("Platnosť od:")), row, 0);
    grid->addWidget(Platnost, row++, 1);
    grid->addWidget(l3, row, 0);
    grid->addWidget(EZaplatene, row++, 1);
    grid->addWidget(label(this, "Label4", QStringLiteral("Rozpočítať pre obdobie [mesiace]")), row, 0);
    grid->addWidget(EMesiace, row++, 1);
    grid->addWidget(l7, row, 0);
    grid->addWidget(EVyuct, row++, 1);
    grid->addWidget(l10, row, 0);
    grid->addWidget(EMJ, row++, 1);
    grid->addWidget(l8, row, 0);
    grid->addWidget(LZalohaPrew, row++, 1);
    grid->addWidget(l6, row, 0);
    grid->addWidget(LZalohaPr, row++, 1);
    grid->addWidget(l5, row, 0);
    grid->addWidget(LZalohaMJ, row++, 1);
    grid->addWidget(label(this, "Label9", QStringLiteral("Koeficient zvýšenia zálohy")), row, 0);
    grid->addWidget(EKoef, row++, 1);
    layout->addLayout(grid);
    // The months and coefficient fields, with their captions, are left out of both lists because
    // every mode uses them; FormShow shows or hides just what is listed here.
    modeOneInputs_ = {l3, EZaplatene, l7, EVyuct, l10, EMJ};
    resultRows_ = {l8, LZalohaPrew, l6, LZalohaPr, l5, LZalohaMJ};

    Label11 = label(this, "Label11",
                    QStringLiteral("Chyba !!! Nenašlo sa žiadne vyúčtovanie za predchádzajúci rok. Výpočet nemôže "
                                   "pokračovať."));
    Label11->setWordWrap(true);
    Label11->setStyleSheet(QStringLiteral("color: #c00000"));
    // Hidden until setBillingFound(false) reveals it.
    Label11->hide();
    layout->addWidget(Label11);
    auto* busy = new QHBoxLayout;
    workLabel = label(this, "workLabel", QStringLiteral("Výpočet ..."));
    StavVyp = new QProgressBar(this);
    StavVyp->setObjectName(QStringLiteral("StavVyp"));
    busy->addWidget(workLabel);
    busy->addWidget(StavVyp, 1);
    workLabel->hide();
    StavVyp->hide();
    layout->addLayout(busy);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtOk = new QPushButton(QStringLiteral("Vložiť"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setToolTip(QStringLiteral("Zapíše platbu do tabuľky platieb"));
    BtStorno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    BtStorno->setObjectName(QStringLiteral("BtStorno"));
    BtStorno->setToolTip(QStringLiteral("Zatvorí okno"));
    // In a QDialog an auto-default button is pressed by Enter. With this off on both buttons,
    // Enter in a number field neither inserts the advance nor closes the window.
    BtOk->setAutoDefault(false);
    BtStorno->setAutoDefault(false);
    buttons->addWidget(BtOk);
    buttons->addWidget(BtStorno);
    layout->addLayout(buttons);

    // Programmatic setText also emits textChanged, so the handler is gated by recompute_;
    // otherwise filling the defaults would run the calculation on half-filled fields.
    for (QLineEdit* e : {EZaplatene, EMesiace, EVyuct, EKoef, EMJ})
        connect(e, &QLineEdit::textChanged, this, [this]() {
            if (recompute_)
                Prepocitaj();
        });
    mesgo::command(this, BtOk, [this]() { BtOkClick(); });
    connect(BtStorno, &QPushButton::clicked, this, [this]() { close(); }); // reads nothing typed: closes
    mesgo::readsNothingTyped(BtStorno);
    // After the handlers: the logger traces only controls that have one.
    clickLogger_ = new DbgLoger(this, kName);
}

// Creates a field whose text equals its object name. That text marks it as not yet filled, so
// renaming a field must change nothing else here, but its text must keep matching the name until
// FormShow has run.
QLineEdit* TZalohaPr::numberEdit(const char* name)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    // An edit nobody filled still shows its own name (see FormShow).
    e->setText(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignRight);
    setBase(e, wincolor::toQColor(kEditColour));
    // Routes the field's focus events to eventFilter, which changes its background.
    e->installEventFilter(this);
    return e;
}

// Looks the field up by object name among the dialog's children and returns null when no line edit
// has that name.
QLineEdit* TZalohaPr::edit(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

void TZalohaPr::setTitle(const QString& text)
{
    Label1->setText(text);
}

// Showing the error and disabling the insert button go together, so a missing billing cannot lead
// to an inserted advance from this button.
void TZalohaPr::setBillingFound(bool found)
{
    Label11->setVisible(!found);
    BtOk->setEnabled(found);
}

QString TZalohaPr::amount(double value) const
{
    // The space that separates the number from the currency text comes from the end of the format
    // string.
    return numfmt::formatFloat(QStringLiteral("0.00 "), value) + main_.model().ypx.getMenaText();
}

void TZalohaPr::showEvent(QShowEvent* event)
{
    // FormShow runs on every show event, not just the first, so it has to leave figures that are
    // already filled untouched.
    QDialog::showEvent(event);
    FormShow();
}

void TZalohaPr::hideEvent(QHideEvent* event)
{
    FormHide();
    QDialog::hideEvent(event);
}

void TZalohaPr::FormHide()
{
    // Changes made to the fields while the window is hidden no longer recompute; FormShow
    // calculates once and turns this on again in mode 1.
    recompute_ = false;
}

void TZalohaPr::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    TOwnerDraw::DrawFrame(&painter, width(), height());
}

bool TZalohaPr::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* e = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::FocusIn)
            setBase(e, Qt::white);
        else if (event->type() == QEvent::FocusOut) // not a derived figure: the field's colour
            setBase(e, wincolor::toQColor(kEditColour));
    }
    // The event is passed on after the recolouring, so the field still handles its own focus
    // change.
    return QDialog::eventFilter(watched, event);
}

// Fills defaults only where a field still shows its own name, so a value set before the window
// opens, or typed during an earlier showing, survives.
void TZalohaPr::FormShow()
{
    const int month = platiOd_ > 0 ? tdate::monthOf(platiOd_) : 1;
    auto unfilled = [](QLineEdit* e) { return e->text() == e->objectName(); };
    if (unfilled(EKoef))
        EKoef->setText(QStringLiteral("1"));
    // Counts the months from the start month to December inclusive: a start in May gives 13 - 5 =
    // 8, one in January gives 12. Without a start date the month is taken as 1, which also gives
    // 12.
    if (unfilled(EMesiace))
        EMesiace->setText(QString::number(13 - month));
    if (mode_ == 1) {
        if (unfilled(EMJ))
            EMJ->setText(QStringLiteral("1"));
        if (unfilled(EVyuct))
            EVyuct->setText(QStringLiteral("0"));
        if (unfilled(EZaplatene))
            EZaplatene->setText(QStringLiteral("0"));
    }
    Platnost->setText(platiOd_ > 0 ? tdate::format(platiOd_, QStringLiteral("dd.MM.yyyy")) : QString());
    if (mode_ == 1) {
        for (QWidget* w : modeOneInputs_ + resultRows_)
            w->show();
        workLabel->hide();
        StavVyp->hide();
        // Calculates once by hand before recompute_ is set, since the setText calls above ran with
        // it off.
        Prepocitaj();
        recompute_ = true;
    } else {
        for (QWidget* w : modeOneInputs_ + resultRows_)
            w->hide();
        // Outside mode 1 there is no preview to refresh; Prepocitaj would only clear the hidden
        // labels.
        recompute_ = false;
    }
}

// Lists the fields the current mode computes from, with the caption and limits used to read them.
// The order matters: refuseFigures reports the first unreadable entry, so it decides which field
// gets the focus.
std::vector<TZalohaPr::Figure> TZalohaPr::figures() const
{
    std::vector<Figure> all;
    if (mode_ == 1) {
        all.push_back({EZaplatene, QStringLiteral("Zaplatená suma"), kSumLimits});
        all.push_back({EMesiace, QStringLiteral("Rozpočítať pre obdobie [mesiace]"), kMonthsLimits});
        all.push_back({EVyuct, QStringLiteral("Základ pre výpočet"), kSumLimits});
        all.push_back({EMJ, QStringLiteral("MJ"), kUnitsLimits});
    } else {
        all.push_back({EMesiace, QStringLiteral("Rozpočítať pre obdobie [mesiace]"), kMonthsLimits});
    }
    all.push_back({EKoef, QStringLiteral("Koeficient zvýšenia zálohy"), kCoefficientLimits});
    return all;
}

// Gives no value when the text does not read, and also when the field is not in the current mode's
// list. Outside mode 1 the paid sum, the base and the units are therefore empty here whatever
// their text.
std::optional<double> TZalohaPr::figure(const QLineEdit* edit) const
{
    for (const Figure& f : figures())
        if (f.edit == edit)
            return numinput::read(edit->text(), f.limits).value;
    return std::nullopt;
}

std::optional<double> TZalohaPr::coefficient() const
{
    return numinput::read(EKoef->text(), kCoefficientLimits).value;
}

// Fills the three result labels and returns the total advance, before any division by units. The
// 0.0 returned for unreadable figures cannot be told from a real zero, so a caller that stores the
// result must run refuseFigures first, as BtOkClick does.
double TZalohaPr::Prepocitaj()
{
    // The preview shows no advance while a figure it needs does not read:
    // never one computed from a figure nobody typed.
    const std::optional<double> months = figure(EMesiace);
    const std::optional<double> paid = figure(EZaplatene);
    const std::optional<double> base = figure(EVyuct);
    const std::optional<double> koeficient = figure(EKoef);
    const std::optional<double> units = figure(EMJ);
    if (!months || !paid || !base || !koeficient || !units) {
        for (QLabel* result : {LZalohaPrew, LZalohaPr, LZalohaMJ})
            result->clear();
        return 0.0;
    }
    TZalohaData data;
    data.mesiace = *months;
    data.zaplatene = *paid;
    data.zaklad = *base;
    // NewZaloha runs twice on the same data: first with a coefficient of 1 for the advance before
    // the increase, then with the typed coefficient for the total.
    data.koeficient = 1.0;
    LZalohaPrew->setText(amount(NewZaloha(data)));
    data.koeficient = *koeficient;
    const double zaloha = NewZaloha(data);
    // No units: the advance is not divided.
    LZalohaMJ->setText(amount(*units != 0.0 ? zaloha / *units : zaloha));
    LZalohaPr->setText(amount(zaloha));
    return zaloha;
}

// Returns true when the row must not be written, after telling the user. With no row selected or
// no rowLinked callback there is nothing to check and it returns false.
bool TZalohaPr::refuseLinked(int row)
{
    if (row < 0 || !editor_.rowLinked || !editor_.rowLinked(row))
        return false;
    MyMessage(QStringLiteral("Chyba!"),
              QStringLiteral("Položka je prepojená s tabuľkou konštánt a jej cena sa preberá z konštanty. Vypočítanú "
                             "zálohu nie je možné vložiť."),
              mesgo::kNotice);
    return true;
}

bool TZalohaPr::refuseFigures()
{
    // A figure that does not read is refused where it was typed; the advance
    // is never computed from 0 or 1 in its place.
    for (const Figure& f : figures()) {
        const numinput::Reading reading = numinput::read(f.edit->text(), f.limits);
        if (reading.ok())
            continue;
        MyMessage(QStringLiteral("Chyba!"), numinput::refusal(f.name, f.edit->text(), f.limits, reading.problem),
                  mesgo::kNotice);
        // Focusing and selecting the text after the message lets the next keystroke replace the
        // bad figure. Only the first one is reported per click.
        f.edit->setFocus();
        f.edit->selectAll();
        return true;
    }
    return false;
}

void TZalohaPr::BtOkClick()
{
    // A missing callback counts as no selected row. Mode 1 then stops, while the other mode still
    // runs and merely skips writing a row.
    const int row = editor_.currentRow ? editor_.currentRow() : -1;
    if (mode_ == 1) {
        // The order matters: refuseFigures must pass before the units are dereferenced below, and
        // it comes after the linked-row check so that nobody corrects figures for a row that would
        // be refused anyway.
        if (row < 0 || refuseLinked(row) || refuseFigures())
            return;
        const double units = *figure(EMJ);
        const double zaloha = Prepocitaj();
        // Same division as in the preview: a total of 30 for 4 units gives a price of 7.5, and 0
        // units leaves the price at 30. writeRow takes the price first, then the total, both
        // without the currency.
        const double price = units != 0.0 ? zaloha / units : zaloha;
        if (editor_.writeRow)
            editor_.writeRow(row, numfmt::formatFloat(QStringLiteral("0.00"), price),
                             numfmt::formatFloat(QStringLiteral("0.00"), zaloha));
        close();
        return;
    }
    // A linked selected row stops the whole run here, not just the writing of that row.
    if (refuseLinked(row) || refuseFigures())
        return;
    YpxModel& model = main_.model();
    // The callback receives a zero-based owner index and shows index + 1, so with 40 owners the
    // last one, index 39, fills the bar.
    StavVyp->setRange(0, model.NajomniciList.Count());
    StavVyp->setValue(0);
    workLabel->show();
    StavVyp->show();
    // Lets the label and the bar appear before the calculation occupies this thread.
    QCoreApplication::processEvents();
    const double koeficient = *figure(EKoef);
    const double mesiace = *figure(EMesiace);
    const int selected = main_.selectedOwner();
    const ZalohaVsetkymResult result = zalohaVsetkym(model, ciel_, mesiace, koeficient, selected,
                                                     [this](int owner) { StavVyp->setValue(owner + 1); });
    // A negative result for the selected owner is not written, while zero is. The same text goes
    // in as price and as total, with no division by units in this mode.
    if (selected >= 0 && row >= 0 && result.zalohaVybraneho >= 0.0 && editor_.writeRow) {
        const QString text = numfmt::formatFloat(QStringLiteral("0.00"), result.zalohaVybraneho);
        editor_.writeRow(row, text, text);
    }
    workLabel->hide();
    StavVyp->hide();
    // Runs even when no row was written above, and after writeRow when one was.
    if (editor_.reload)
        editor_.reload();
}
