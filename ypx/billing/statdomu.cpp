/*
 * Shows the house's costs and advances in a dialog with two modes sharing one grid: the billings
 * of one date, or the advances summed over a period. prepare() picks the mode by hiding widgets
 * and must run before the window is shown. Either mode computes into work_ and sumy_, which
 * fillGrid and the labels show and BtPrintClick prints. A chosen billing date computes at once; a
 * changed period waits for the StartVypocet timer and computes when a month differs from the last
 * run. The captions are free labels that placeHeaders keeps over the columns.
 */
#include "ypx/billing/statdomu.h"

#include "mesgo/commandgate.h"
#include "mesgo/datefield.h"
#include "mesgo/fieldkind.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"
#include "common/ui/ownerdraw.h"
#include "common/ui/shape.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"
#include "printout/sumarzaloh.h"
#include "printout/vyuctdom.h"
#include "ypx/app/mainformlink.h"
#include "ypx/billing/houseoverviewcalc.h"
#include "ypx/billing/statdomudelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kOwner = QStringLiteral("StatDomu");
// The colour value holds red in its low byte, so 130 is the same rgb(130, 0, 0) that framedBox
// writes into its style sheet.
const QColor kDarkRed = wincolor::toQColor(130);
constexpr int kColumns = 8;
// Widths of the columns; the name column takes what the others leave, the
// unit column what its widest label needs.
int columnWidth(int column)
{
    // The 202 of column 1 is a starting width; placeHeaders replaces it with the room that is
    // left.
    constexpr int kWidths[kColumns] = {26, 202, 58, 50, 60, 85, 85, 70};
    // Measured once, at the first call, so the grid and placeHeaders work with the same unit width
    // for as long as the program runs.
    static const int unitWidth = std::max(kWidths[2], TStatDomuDelegate::unitColumnWidth());
    return column == 2 ? unitWidth : kWidths[column];
}

// Writes the fewest digits that read back as the same double, so 0.1 stays "0.1", with a point as
// the decimal mark whatever the locale.
QString shortest(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QLabel* label(QWidget* parent, const QString& text, const QString& name = QString(), bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    // FormShow and placeHeaders find the captions by these object names, so a renamed label is no
    // longer found there.
    if (!name.isEmpty())
        l->setObjectName(name);
    QFont f = fonts::font(QStringLiteral("Tahoma"), 11, bold);
    l->setFont(f);
    return l;
}

QWidget* panel(QWidget* parent, quint32 colour, int height)
{
    auto* w = new QFrame(parent);
    // Without this a child widget does not paint its palette's window colour and the panel would
    // show the dialog's own.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, wincolor::toQColor(colour));
    w->setPalette(pal);
    w->setMinimumHeight(height);
    return w;
}

// A box framed in dark red; what it holds keeps its own colours.
QFrame* framedBox(QWidget* parent, const QString& name)
{
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    // The rule is tied to the object name because a style sheet without a selector would pass to
    // the child widgets and frame the labels too.
    box->setStyleSheet(QStringLiteral("#%1 { border: 1px solid rgb(130, 0, 0); }").arg(name));
    return box;
}

QString money(double value, const QString& pattern, const TYpx& ypx)
{
    return numfmt::formatFloat(pattern, value) + QLatin1Char(' ') + ypx.getMenaText();
}

} // namespace

// Builds the widgets of both modes once. Texts and visibility that depend on the mode are left to
// prepare and FormShow, and no figure is computed here.
TStatDomu::TStatDomu(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main), model_(main.model())
{
    setObjectName(kOwner);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, wincolor::toQColor(0xEEEAEC));
    setPalette(pal);
    draw_ = new TOwnerDraw(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Top: the flats and the choice of billing or period with the house's
    // figures.
    QWidget* top = panel(this, 0xF5F5F5, 46);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(4, 3, 4, 3);
    QFrame* flats = framedBox(top, QStringLiteral("BoxByty"));
    auto* flatsRow = new QHBoxLayout(flats);
    flatsRow->addWidget(label(flats, QStringLiteral("Byty:"), QString(), true));
    lByty_ = label(flats, QString(), QStringLiteral("LByty"));
    flatsRow->addWidget(lByty_);
    topRow->addWidget(flats);
    QFrame* choice = framedBox(top, QStringLiteral("BoxVyber"));
    auto* choiceGrid = new QGridLayout(choice);
    choiceGrid->setContentsMargins(6, 2, 6, 2);
    choiceGrid->setVerticalSpacing(1);
    auto* choiceRow = new QHBoxLayout;
    label1_ = label(choice, QString(), QStringLiteral("Label1"));
    choiceRow->addWidget(label1_);
    dateSelect_ = new QComboBox(choice);
    dateSelect_->setObjectName(QStringLiteral("DateSelect"));
    dateSelect_->setMinimumWidth(150);
    choiceRow->addWidget(dateSelect_);
    datumOd_ = new mesgo::TDateField(choice);
    datumOd_->setObjectName(QStringLiteral("DatumOd"));
    labelDo_ = label(choice, QStringLiteral("Do"));
    datumDo_ = new mesgo::TDateField(choice);
    datumDo_->setObjectName(QStringLiteral("DatumDo"));
    // The period of the overview: closing it over a date typed drops no data.
    mesgo::declareChoosesWhatIsShown(datumOd_);
    mesgo::declareChoosesWhatIsShown(datumDo_);
    // Wide enough for a date, not for the box's whole width.
    for (mesgo::TDateField* picker : {datumOd_, datumDo_}) {
        picker->setFixedWidth(std::max(100, picker->fontMetrics().horizontalAdvance(QStringLiteral("30.12.2010")) + 16));
        picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    choiceRow->addWidget(datumOd_);
    choiceRow->addWidget(labelDo_);
    choiceRow->addWidget(datumDo_);
    choiceRow->addStretch();
    choiceGrid->addLayout(choiceRow, 0, 0);
    auto* figures = new QHBoxLayout;
    lOsm_ = label(choice, QStringLiteral("Osm :"));
    losm_ = label(choice, QString(), QStringLiteral("Losm"), true);
    lUP_ = label(choice, QString(), QStringLiteral("LUP"), true);
    lCP_ = label(choice, QString(), QStringLiteral("LCP"), true);
    figures->addWidget(lOsm_);
    figures->addWidget(losm_);
    figures->addSpacing(12);
    figures->addWidget(label(choice, QStringLiteral("UP  [m²]:")));
    figures->addWidget(lUP_);
    figures->addSpacing(12);
    figures->addWidget(label(choice, QStringLiteral("CP  [m²]:")));
    figures->addWidget(lCP_);
    figures->addStretch();
    choiceGrid->addLayout(figures, 1, 0);
    topRow->addWidget(choice, 1);
    root->addWidget(top);

    // The column captions stand over the grid's columns (placeHeaders).
    headers_ = panel(this, 0xD1D1D1, 35);
    // These labels have no layout: a caption added here also needs a line in placeHeaders, or it
    // stays in the corner of the panel. Those that only billing uses belong in FormShow's list as
    // well.
    for (const auto& [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"LabelPc", "P.č."}, {"LabelNazov", "Názov"}, {"Label10", "MJ"}, {"Label5", "Sk/MJ"},
             {"Label4", "Počet MJ/\nDom"}, {"Label2", "Náklady"}, {"Label8", "Zálohové"}, {"Label9", "Skutočné"},
             {"Label3", "Rozdiel"}}) {
        QLabel* l = label(headers_, QString::fromUtf8(text), QString::fromLatin1(name), true);
        l->setAlignment(Qt::AlignCenter);
    }
    auto* shape5 = new TShape(headers_);
    shape5->setObjectName(QStringLiteral("Shape5"));
    shape5->setBrushColor(kDarkRed);
    shape5->setPenColor(kDarkRed);
    // The shape is created after the labels and would cover them; lowered, it becomes the dark
    // ground behind the white text of Label3.
    shape5->lower();
    QLabel* rozdiel = headers_->findChild<QLabel*>(QStringLiteral("Label3"));
    rozdiel->setWordWrap(true);
    QPalette white = rozdiel->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    rozdiel->setPalette(white);
    root->addWidget(headers_);

    grid_ = new QTableWidget(0, kColumns, this);
    grid_->setObjectName(QStringLiteral("TabVyuct"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setFrameShape(QFrame::NoFrame);
    grid_->setShowGrid(false);
    grid_->setWordWrap(false);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette gridPal = grid_->palette();
    gridPal.setColor(QPalette::Base, wincolor::toQColor(0xF7FDFD));
    grid_->setPalette(gridPal);
    grid_->verticalHeader()->setDefaultSectionSize(TStatDomuDelegate::kRowHeight);
    // The header's default minimum depends on the style and font and could keep rows taller than
    // kRowHeight.
    grid_->verticalHeader()->setMinimumSectionSize(10);
    for (int c = 0; c < kColumns; ++c)
        grid_->setColumnWidth(c, columnWidth(c));
    grid_->setItemDelegate(new TStatDomuDelegate(grid_, grid_));
    grid_->setMinimumHeight(200);
    // The scroll bar is watched as well as the grid, because its coming or going changes the
    // viewport's width and with it the place of the columns.
    grid_->installEventFilter(this);
    grid_->verticalScrollBar()->installEventFilter(this);
    root->addWidget(grid_, 1);

    // Billing mode only: the house's payments and previous results.
    panel2_ = panel(this, 0xEEEAEC, 18);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    auto* payments = new QHBoxLayout(panel2_);
    payments->setContentsMargins(6, 1, 6, 1);
    payments->addWidget(label(panel2_, QStringLiteral("Platby spolu (dom):")));
    label19_ = label(panel2_, QString(), QStringLiteral("Label19"), true);
    label19_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label19_->setMinimumWidth(90);
    payments->addWidget(label19_);
    payments->addSpacing(30);
    payments->addWidget(label(panel2_, QStringLiteral("Výučtovanie rozdiel")));
    label23_ = label(panel2_, QString(), QStringLiteral("Label23"), true);
    label23_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label23_->setMinimumWidth(90);
    payments->addWidget(label23_);
    payments->addStretch();
    root->addWidget(panel2_);

    // Totals.
    QWidget* totals = panel(this, 0xF5F5F5, 45);
    auto* totalsRow = new QHBoxLayout(totals);
    totalsRow->setContentsMargins(6, 4, 6, 4);
    btPrint_ = new QPushButton(QStringLiteral("Tlačiť"), totals);
    btPrint_->setObjectName(QStringLiteral("BtPrint"));
    totalsRow->addWidget(btPrint_);
    totalsRow->addStretch();
    QFrame* overBox = framedBox(totals, QStringLiteral("Shape1"));
    shape1_ = overBox;
    auto* overRow = new QHBoxLayout(overBox);
    overRow->setContentsMargins(4, 2, 4, 2);
    label16_ = label(overBox, QString(), QStringLiteral("Label16"));
    QPalette green = label16_->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    label16_->setPalette(green);
    overRow->addWidget(label16_);
    shape3_ = new TShape(overBox);
    shape3_->setObjectName(QStringLiteral("Shape3"));
    shape3_->setBrushColor(wincolor::toQColor(0xF5F5F5));
    shape3_->setPenColor(wincolor::toQColor(0xF5F5F5));
    auto* overValue = new QHBoxLayout(shape3_);
    overValue->setContentsMargins(4, 1, 4, 1);
    lPreplatky_ = label(shape3_, QString(), QStringLiteral("LPreplatky"), true);
    lPreplatky_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lPreplatky_->setMinimumWidth(110);
    overValue->addWidget(lPreplatky_);
    overRow->addWidget(shape3_);
    totalsRow->addWidget(overBox);
    QFrame* underBox = framedBox(totals, QStringLiteral("Shape2"));
    auto* underRow = new QHBoxLayout(underBox);
    underRow->setContentsMargins(4, 2, 4, 2);
    label15_ = label(underBox, QString(), QStringLiteral("Label15"));
    underRow->addWidget(label15_);
    lNedoplatky_ = label(underBox, QString(), QStringLiteral("LNedoplatky"), true);
    lNedoplatky_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lNedoplatky_->setMinimumWidth(110);
    underRow->addWidget(lNedoplatky_);
    totalsRow->addWidget(underBox);
    root->addWidget(totals);

    // Bottom: the busy display and "Zatvoriť".
    QWidget* bottom = panel(this, 0xD1D1D1, 35);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(6, 4, 6, 4);
    for (int i = 0; i < 3; ++i) {
        auto* square = new TShape(bottom);
        square->setBrushColor(kDarkRed);
        square->setPenColor(kDarkRed);
        square->setFixedSize(6, 6);
        bottomRow->addWidget(square);
    }
    bottomRow->addSpacing(8);
    workShape_ = new TShape(bottom);
    workShape_->setObjectName(QStringLiteral("workShape"));
    workShape_->setBrushColor(wincolor::toQColor(0xCCDDFF));
    workShape_->setPenColor(kDarkRed);
    auto* workRow = new QHBoxLayout(workShape_);
    workRow->setContentsMargins(6, 2, 6, 2);
    workLabel_ = label(workShape_, QStringLiteral("Výpočet ..."), QStringLiteral("workLabel"), true);
    QPalette red = workLabel_->palette();
    red.setColor(QPalette::WindowText, kDarkRed);
    workLabel_->setPalette(red);
    workRow->addWidget(workLabel_);
    stavVyp_ = new QProgressBar(workShape_);
    stavVyp_->setObjectName(QStringLiteral("StavVyp"));
    stavVyp_->setRange(0, 100);
    stavVyp_->setTextVisible(false);
    stavVyp_->setMaximumHeight(14);
    stavVyp_->setMinimumWidth(150);
    workRow->addWidget(stavVyp_);
    bottomRow->addWidget(workShape_);
    bottomRow->addStretch();
    auto* storno = new QPushButton(QStringLiteral("Zatvoriť"), bottom);
    storno->setObjectName(QStringLiteral("ButtonStorno"));
    // Enter in a date field confirms the date; it neither prints nor closes.
    for (QPushButton* button : {btPrint_, storno})
        button->setAutoDefault(false);
    bottomRow->addWidget(storno);
    root->addWidget(bottom);
    showBusy(false);

    // Neither timer is single-shot, so each handler has to stop its own. StartVypocet fires 1000
    // ms after the last change of the period, DelPos empties the progress bar 400 ms after a
    // computation.
    startVypocet_ = new QTimer(this);
    startVypocet_->setObjectName(QStringLiteral("StartVypocet"));
    startVypocet_->setInterval(1000);
    delPos_ = new QTimer(this);
    delPos_->setObjectName(QStringLiteral("DelPos"));
    delPos_->setInterval(400);

    // A combo box that loses its entries reports index -1, for which there is no date to compute.
    connect(dateSelect_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            DateSelectChange();
    });
    mesgo::whenLeft(this, datumOd_, &mesgo::TDateField::valueChanged, [this] { DatumOdChange(); });
    mesgo::whenLeft(this, datumDo_, &mesgo::TDateField::valueChanged, [this] { DatumDoChange(); });
    mesgo::whenLeft(this, startVypocet_, &QTimer::timeout, [this] { StartVypocetTimer(); });
    connect(delPos_, &QTimer::timeout, this, &TStatDomu::DelPosTimer); // not a derived figure: the progress cleared
    connect(grid_, &QTableWidget::currentCellChanged, this, &TStatDomu::currentCellChanged);
    mesgo::command(this, btPrint_, [this] { BtPrintClick(); });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject); // reads nothing typed: closes
    mesgo::readsNothingTyped(storno);

    {
        dbgLog trace(kOwner, QStringLiteral("create"), "()");
    }
    setMinimumWidth(622);
    // The height is seven eighths of the primary screen, 945 of 1080 pixels for example. Without a
    // screen the size is left to Qt.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(622, int(screen->geometry().height() * 0.875));
    logger_ = new DbgLoger(this, kOwner);
    main_.splashStepProgress();
}

TStatDomu::~TStatDomu() { work_.Clear(); }

// Sets the mode by showing one group of controls and hiding the other. The mode is not stored
// anywhere else, so code that hides or shows dateSelect_ for another reason would switch it.
void TStatDomu::prepare(Mode mode)
{
    const bool billing = mode == Mode::Billing;
    label1_->setText(billing ? QStringLiteral("Dátum vytvorenia vyúčtovania") : QStringLiteral("Obdobie:   Od"));
    setWindowTitle(billing ? QStringLiteral("Prehľad vyúčtovania domu")
                           : QStringLiteral("Prehľad celkového súčtu záloh položiek predpisu"));
    datumOd_->setVisible(!billing);
    labelDo_->setVisible(!billing);
    datumDo_->setVisible(!billing);
    dateSelect_->setVisible(billing);
    panel2_->setVisible(billing);
}

// Asks isHidden and not isVisible, since a child of a window that is not on screen is never
// visible, while the hidden flag set by prepare can be read at any time.
bool TStatDomu::billingMode() const { return !dateSelect_->isHidden(); }

// Refills the window from the model at each showing. The last call is needed because FormShow
// reaches placeHeaders only through fillGrid, which does not run here in period mode or when there
// is no billing date.
void TStatDomu::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
    placeHeaders();
}

void TStatDomu::hideEvent(QHideEvent* event)
{
    dbgLog trace(kOwner, QStringLiteral("hide"), "()");
    // A computation still waiting must not fire into the closed window; the next FormShow starts a
    // new wait in period mode.
    startVypocet_->stop();
    clearGrid();
    QDialog::hideEvent(event);
}

// Moves the date into the data year and keeps its day and month: with rok 2011, 15 March 2010
// becomes 15 March 2011. A field with no date or a negative one is left alone. Callers block the
// field's signals first, because setValue would otherwise count as a change of the period and
// start the wait again.
void TStatDomu::snapToDataYear(mesgo::TDateField* picker)
{
    // A day and month typed alone fall in the data year.
    picker->setDefaultYear(model_.ypx.rok);
    const std::optional<double> date = picker->value();
    if (!date || *date < 0.0)
        return;
    const QDate d = tdate::toQDate(*date);
    if (d.year() == model_.ypx.rok)
        return;
    const QDate moved(model_.ypx.rok, d.month(), d.day());
    // 29 February of a year without it stays on the 28th.
    picker->setValue(tdate::fromQDate(moved.isValid() ? moved : QDate(model_.ypx.rok, d.month(), 28)));
}

// Gives both ends or nothing: one missing or negative date makes the whole period absent, and
// StartVypocetTimer then leaves the rows as they are.
std::optional<std::pair<double, double>> TStatDomu::period() const
{
    const std::optional<double> from = datumOd_->value();
    const std::optional<double> to = datumDo_->value();
    if (!from || !to || *from < 0.0 || *to < 0.0)
        return std::nullopt;
    return std::pair{*from, *to};
}

void TStatDomu::clearGrid()
{
    grid_->clearContents();
    // One blank row stays, and a row count of 1 is what StartVypocetTimer takes for an empty
    // result. With lastTop_ at 0 the first move to a lower row counts as a move down.
    grid_->setRowCount(1);
    lastTop_ = 0;
}

// Resets the window for the mode that prepare chose. Billing mode has its rows by the time this
// returns; period mode only starts the wait, so the window appears first and is filled about a
// second later.
void TStatDomu::FormShow()
{
    dbgLog trace(kOwner, QStringLiteral("show"), "()");
    const TYpx& ypx = model_.ypx;
    {
        // Blocked so that filling in the dates does not start the timer; the period branch at the
        // end starts it once.
        const QSignalBlocker od(datumOd_), to(datumDo_);
        // The first showing offers the whole data year.
        if (!datumOd_->value() || *datumOd_->value() < 0.0)
            datumOd_->setValue(tdate::encode(ypx.rok, 1, 1));
        if (!datumDo_->value() || *datumDo_->value() < 0.0)
            datumDo_->setValue(tdate::encode(ypx.rok, 12, 31));
        // Repeated at each showing, as the dates kept from the last one may lie outside the
        // current rok.
        snapToDataYear(datumOd_);
        snapToDataYear(datumDo_);
    }
    {
        // Emptied in both modes. In period mode the list stays empty, and the print button's test
        // below relies on that count of 0.
        const QSignalBlocker block(dateSelect_);
        dateSelect_->clear();
        dateSelect_->setCurrentIndex(-1);
    }
    lByty_->setText(RetMinMaxBytText(&model_.NajomniciList));
    lCP_->setText(numfmt::formatFloat(QStringLiteral("##0.00;;0"), double(ypx.plochaCP)));
    lUP_->setText(numfmt::formatFloat(QStringLiteral("##0.00;;0"), double(ypx.plochaUP)));
    lNedoplatky_->setText(money(0, QStringLiteral("##0.00"), ypx));
    lPreplatky_->setText(money(0, QStringLiteral("##0.00"), ypx));
    clearGrid();
    // With dualne the rows are 9 pixels taller. The delegate gets the same flag just below, so
    // height and drawing have to be changed together.
    grid_->verticalHeader()->setDefaultSectionSize(TStatDomuDelegate::kRowHeight + (ypx.dualne ? 9 : 0));
    // The cast holds because the constructor installs this very delegate type; another type set on
    // the grid would make it undefined behaviour.
    auto* delegate = static_cast<TStatDomuDelegate*>(grid_->itemDelegate());
    delegate->setCurrency({ypx.getMenaText(), ypx.dualne, ypx.hlavnaMena == 1, ypx.kurz});
    // The unit price in the association's own currency.
    headers_->findChild<QLabel*>(QStringLiteral("Label5"))->setText(ypx.getMenaText() + QStringLiteral("/MJ"));

    const bool billing = billingMode();
    // Columns 3 to 6 stay empty in period mode, so the captions above them are hidden.
    for (const char* name : {"Label10", "Label5", "Label4", "Label2", "Label8", "Label9"})
        headers_->findChild<QLabel*>(QString::fromLatin1(name))->setVisible(billing);
    lOsm_->setVisible(billing);
    losm_->setVisible(billing);
    // The same window can be shown again in the other mode, so what one branch renames, recolours
    // or hides the other has to set back: shape1_ is shown here and hidden in the period branch,
    // and Label3, label15_ and label16_ get their texts in both.
    if (billing) {
        headers_->findChild<QLabel*>(QStringLiteral("Label3"))->setText(QStringLiteral("Rozdiel"));
        label15_->setText(QStringLiteral("Nedoplatky spolu"));
        QPalette pal = label15_->palette();
        pal.setColor(QPalette::WindowText, wincolor::toQColor(472297));
        label15_->setPalette(pal);
        label16_->setText(QStringLiteral("Preplatky spolu"));
        shape1_->show();
        label19_->clear();
        label23_->clear();
        const QSignalBlocker block(dateSelect_);
        QStringList dates;
        // Many billings can share a day, so each day is offered once, in the order of its first
        // billing. Cutting to the whole day makes billings of 9:00 and 15:00 one entry; a datum of
        // 0 or less is not offered.
        for (const auto& b : model_.VyuctovaniaList)
            if (b->datum > 0) {
                const QString text = tdate::format(double(tdate::wholeDay(b->datum)));
                if (!dates.contains(text))
                    dates << text;
            }
        dateSelect_->addItems(dates);
    }
    // In period mode the list is empty, so printing is off until StartVypocetTimer has produced
    // rows. In billing mode one date and one printer are enough; without a printer the button
    // keeps its state.
    if (dateSelect_->count() == 0)
        btPrint_->setEnabled(false);
    else if (main_.pocetTlaciarni() > 0)
        btPrint_->setEnabled(true);
    // The first date is selected silently and DateSelectChange is called by hand, so the
    // computation runs exactly once whether or not the index really changed.
    if (billing && dateSelect_->count() > 0) {
        const QSignalBlocker block(dateSelect_);
        dateSelect_->setCurrentIndex(0);
    }
    if (billing && dateSelect_->count() > 0)
        DateSelectChange();

    if (!billing) {
        AktualizujPrepoj(&model_.NajomniciList, &model_.PredpisyList, model_.konstanty.get(), model_.ypx);
        headers_->findChild<QLabel*>(QStringLiteral("Label3"))->setText(QStringLiteral("Záloha položky"));
        label15_->setText(QStringLiteral("Zálohy spolu"));
        QPalette pal = label15_->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        label15_->setPalette(pal);
        label16_->clear();
        shape1_->hide();
        // No month is 0, so the first timer run after each showing counts as changed and computes
        // even when the dates are those of last time.
        monthOd_ = 0;
        monthDo_ = 0;
        DatumDoChange();
    }
}

// Draws work_ as one row per group followed by its items: two groups of 3 and 2 items make 7 rows.
// An empty work_ still leaves one blank row. The computation has to fill work_ before this is
// called.
void TStatDomu::fillGrid(bool billing, double date)
{
    int rows = 0;
    for (const Group& g : work_.skupiny)
        rows += 1 + int(g.polozky.size());
    grid_->clearContents();
    grid_->setRowCount(std::max(rows, 1));
    const auto set = [this](int row, int column, const QString& text) {
        grid_->setItem(row, column, new QTableWidgetItem(text));
    };
    int row = 0;
    // The numbering runs on across the groups: after a group of 3 items the next one begins with
    // 4.
    int number = 0;
    for (const Group& g : work_.skupiny) {
        set(row, 0, TStatDomuDelegate::groupMarker());
        set(row, 1, g.nazov);
        ++row;
        for (const PolozkaPredpisu& p : g.polozky) {
            set(row, 0, QString::number(++number));
            set(row, 1, p.nazov);
            set(row, 2, QString::number(p.mj));
            // Column 7 depends on the mode. In billing mode it is advances less cost, so 120
            // against 150 gives -30; in period mode it holds the advances alone, and columns 3 to
            // 6 get no cells.
            if (billing) {
                set(row, 3, shortest(p.unitPrice()));
                // Only the last two digits of mj choose the case: 103 counts as 3 and gets its
                // quantity, 108 counts as 8, lies outside 1 to 7 and keeps the text "-1".
                const int unit = p.mj % 100;
                QString quantity = QStringLiteral("-1");
                // A person-month item shows what its flats were billed for,
                // as the printed summary does. The person-months of every
                // owner whose billing lists the item would also count flats
                // its cost never reached: a lift item where no flat has the
                // lift showed the whole house's person-months on screen and
                // 0 on paper.
                if (unit >= 1 && unit <= 7)
                    quantity = shortest(p.quantity());
                set(row, 4, quantity);
                set(row, 5, shortest(p.advances()));
                set(row, 6, shortest(p.cost()));
                set(row, 7, shortest(p.advances() - p.cost()));
            } else {
                set(row, 7, shortest(p.advances()));
            }
            ++row;
        }
    }
    grid_->clearSelection();
    // A new row count can bring or remove the scroll bar, which moves the columns under their
    // captions.
    placeHeaders();
}

void TStatDomu::DateSelectChange()
{
    dbgLog trace(kOwner, QStringLiteral("dateSelectChange"), "()");
    // The date is read back from the entry's text, so the format FormShow writes must stay one
    // that tdate::parse accepts; a text it refuses leaves the last figures standing.
    const std::optional<double> parsed = tdate::parse(dateSelect_->currentText());
    if (!parsed)
        return;
    const double date = *parsed;
    losm_->setText(QString::number(OsmDom(date, &model_.NajomniciList, &model_.VyuctovaniaList)));
    // Comes before fillGrid, which draws the work_ that this call fills.
    const THouseBillingTotals totals = CalcStatDomu(date, model_, work_);
    const TYpx& ypx = model_.ypx;
    // The arrears are turned positive for the label and again for suma2, so screen and print
    // agree: a nedoplatky of -250 appears as 250.
    lNedoplatky_->setText(money(-totals.nedoplatky, QStringLiteral("##0.00"), ypx));
    lPreplatky_->setText(money(totals.preplatky, QStringLiteral("##0.00"), ypx));
    sumy_.suma1 = totals.preplatky;
    sumy_.suma2 = -totals.nedoplatky;
    fillGrid(true, date);
    label19_->setText(numfmt::formatFloat(QStringLiteral("#,###,##0.00"), totals.platby));
    label23_->setText(numfmt::formatFloat(QStringLiteral("#,###,##0.00"), totals.minule));
}

// Both ends share one wait, so changing first one and then the other within a second leads to a
// single computation.
void TStatDomu::DatumOdChange()
{
    dbgLog trace(kOwner, QStringLiteral("dateOdChange"), "()");
    DatumDoChange();
}

void TStatDomu::DatumDoChange()
{
    dbgLog trace(kOwner, QStringLiteral("dateDoChange"), "()");
    // Quick changes (an up-down button held) end in one computation.
    startVypocet_->stop();
    startVypocet_->start();
}

void TStatDomu::showBusy(bool shown)
{
    stavVyp_->setVisible(shown);
    workLabel_->setVisible(shown);
    workShape_->setVisible(shown);
}

// Computes the period's advances once the dates have rested. The months decide: going from 3 to 17
// January changes neither the rows nor computedPeriod_, going to 3 February computes anew.
void TStatDomu::StartVypocetTimer()
{
    dbgLog trace(kOwner, QStringLiteral("StartVypocetTimer"), "()");
    showBusy(true);
    // Stopped before events are processed, since this repeating timer could otherwise fire again
    // while the computation is still running.
    startVypocet_->stop();
    stavVyp_->setValue(0);
    // Lets the busy display paint before the long work. Waiting input can run here too, which is
    // why the dates are read only afterwards.
    QCoreApplication::processEvents();
    {
        // Snapping sets the fields, and with their signals on that would start the wait again from
        // inside its own handler.
        const QSignalBlocker od(datumOd_), to(datumDo_);
        snapToDataYear(datumOd_);
        snapToDataYear(datumDo_);
    }
    // A field that holds no date (emptied, or a text it refused) computes
    // nothing: the last result stays.
    const std::optional<std::pair<double, double>> days = period();
    if (days) {
        bool changed = false;
        const QDate from = tdate::toQDate(days->first);
        const QDate to = tdate::toQDate(days->second);
        if (from.month() != monthOd_) {
            monthOd_ = from.month();
            changed = true;
        }
        if (to.month() != monthDo_) {
            monthDo_ = to.month();
            changed = true;
        }
        // FormShow's zeroed months make the first run pass this test. Snapping has brought both
        // dates into rok, so a period does not span two years here.
        if (from.year() == to.year() && changed && !model_.PredpisyList.isEmpty()) {
            // The calculation reports increments, not totals, so each is added to the bar's value;
            // QProgressBar ignores a value beyond its range of 0 to 100.
            const double total = CalcSumarZaloh(days->first, days->second, model_, work_,
                                                [this](int step) { stavVyp_->setValue(stavVyp_->value() + step); });
            lNedoplatky_->setText(money(total, QStringLiteral("#,###,###,##0.00"), model_.ypx));
            // Period mode sets only suma2, here the total of the advances; suma1 belongs to the
            // billing mode.
            sumy_.suma2 = total;
            computedPeriod_ = tdate::format(days->first) + QStringLiteral(" - ") + tdate::format(days->second);
            fillGrid(false, 0.0);
            // Computed as "Tlač" is given: that print waits for the rows.
            mesgo::changedOnItsOwn(grid_);
            delPos_->start();
            // A single row is the blank one that fillGrid leaves for an empty result, so there is
            // nothing to print.
            if (grid_->rowCount() > 1)
                btPrint_->setEnabled(true);
        }
    }
    // Reached also when nothing was computed; the busy display is then hidden again at once.
    stavVyp_->setValue(100);
    showBusy(false);
}

void TStatDomu::DelPosTimer()
{
    dbgLog trace(kOwner, QStringLiteral("delPosTimer"), "()");
    stavVyp_->setValue(0);
    delPos_->stop();
    showBusy(false);
}

// Keeps the selection off group rows by passing on to an item in the direction of travel, told by
// lastTop_, the last row accepted. With groups in rows 0 and 4, going down from 3 to 4 lands on 5,
// and going up from 5 to 4 lands on 3.
void TStatDomu::currentCellChanged(int row, int, int previousRow, int)
{
    // setCurrentCell and selectRow below raise this signal again; moving_ keeps that from being
    // taken for a new move by the user. A negative row means that there is no current cell.
    if (moving_ || row < 0)
        return;
    const auto isGroup = [this](int r) {
        const QTableWidgetItem* item = grid_->item(r, 0);
        return item && item->text() == TStatDomuDelegate::groupMarker();
    };
    int target = row;
    if (isGroup(row)) {
        if (row + 1 >= grid_->rowCount()) {
            // The last row is a group: the move is refused.
            target = previousRow >= 0 && !isGroup(previousRow) ? previousRow : -1;
        } else if (lastTop_ < row) {
            // Coming from above, so the first item under the group is taken.
            target = row + 1;
        } else if (row <= 1) {
            // Nothing but the top group lies above, so an upward move ends on row 1.
            target = 1;
        } else {
            target = row - 1;
        }
        // The neighbour is itself a group when a group has no items: with groups in rows 4 and 5,
        // going down from 3 gives 5 first and then 6. Past the end of the grid the move is
        // refused.
        if (target >= 0 && isGroup(target))
            target = target + 1 < grid_->rowCount() ? target + 1 : -1;
    }
    // A refused move clears the selection and leaves lastTop_ alone, so the direction of the next
    // move is still judged from the last item.
    if (target < 0) {
        moving_ = true;
        grid_->clearSelection();
        moving_ = false;
        return;
    }
    if (target != row) {
        moving_ = true;
        grid_->setCurrentCell(target, 0);
        grid_->selectRow(target);
        moving_ = false;
    }
    // Recorded only after an accepted move, and with the final row, not the group row that was
    // first hit.
    lastTop_ = target;
}

void TStatDomu::BtPrintClick()
{
    // A period typed and not yet computed (the computation waits a moment
    // after typing) is computed first; rows so changed are shown, and
    // nothing is printed until they have been seen.
    if (!mesgo::settle(this, [this] { return billingMode() || (datumOd_->confirm() && datumDo_->confirm()); }))
        return;
    const TYpx& ypx = model_.ypx;
    // Both prints take work_ and sumy_ as the last computation left them and compute nothing
    // themselves, so the paper matches the grid.
    if (billingMode()) {
        PrintVyuctDom(dateSelect_->currentText(), &work_, ypx, &model_.NajomniciList, &model_.VyuctovaniaList, sumy_,
                      this);
    } else {
        // The period the rows were computed for, whatever is typed since.
        PrintSumarZaloh(computedPeriod_, &work_, ypx, &model_.NajomniciList, sumy_, this);
    }
}

bool TStatDomu::eventFilter(QObject* watched, QEvent* event)
{
    // The placing is put off to the next pass of the event loop, because while the event is being
    // delivered the viewport may still have its old width. The event itself goes on to the base
    // class.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Hide)
        QTimer::singleShot(0, this, &TStatDomu::placeHeaders);
    return QDialog::eventFilter(watched, event);
}

// Sizes the name column first and then lays the captions over the columns, so their positions
// already include the new width. It has to run after whatever changes the grid's width, its
// columns or its scroll bar.
void TStatDomu::placeHeaders()
{
    // The name column takes the room the others and a scroll bar leave.
    int others = 0;
    for (int c = 0; c < kColumns; ++c)
        if (c != 1)
            others += columnWidth(c);
    // With a unit column of 58 the others take 434, so a viewport of 620 leaves 186 for the names.
    // Below 554 the minimum of 120 holds.
    grid_->setColumnWidth(1, std::max(120, grid_->viewport()->width() - others));

    // Column positions count from the viewport; its offset turns them into positions in the grid.
    // They fit headers_ too, because both widgets fill the same layout without margins and start
    // at the same left edge.
    const auto x = [this](int column) { return grid_->columnViewportPosition(column) + grid_->viewport()->x(); };
    const auto w = [this](int column) { return grid_->columnWidth(column); };
    const int h = headers_->height();
    const auto place = [&](const char* name, int left, int width, int top, int height) {
        if (QLabel* l = headers_->findChild<QLabel*>(QString::fromLatin1(name)))
            l->setGeometry(left, top, width, height);
    };
    place("LabelPc", x(0), w(0) + 4, 0, h);
    place("LabelNazov", x(1), w(1), 0, h);
    place("Label10", x(2), w(2), 0, h);
    place("Label5", x(3), w(3), 0, h);
    place("Label4", x(4), w(4), 0, h);
    // One caption spans both cost columns in the upper half, with Label8 and Label9 beneath it.
    // For a height of 35 the halves are 17 and 18, as h - h / 2 gives the odd pixel to the lower
    // one.
    place("Label2", x(5), w(5) + w(6), 0, h / 2);
    place("Label8", x(5), w(5), h / 2, h - h / 2);
    place("Label9", x(6), w(6), h / 2, h - h / 2);
    // Runs to the panel's right edge and not just over column 7, so the coloured ground also
    // covers the strip above a vertical scroll bar. Shape5 gets the same rectangle.
    place("Label3", x(7), headers_->width() - x(7), 0, h);
    if (auto* shape = headers_->findChild<TShape*>(QStringLiteral("Shape5")))
        shape->setGeometry(x(7), 0, headers_->width() - x(7), h);
}
