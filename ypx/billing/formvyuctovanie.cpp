/*
 * Shows one flat's computed billing: its areas, persons, monthly payments, cost rows and balance,
 * with a note that can be edited and buttons to print. The constructor builds the widgets once and
 * gives them object names; FormShow later finds the labels by those names and fills them. setRezim
 * has to come before showing, because key() derives the billing date from it, and that date with
 * the owner selected in the main window picks the billing out of the model. Showing the dialog and
 * stepping to a neighbouring flat both run FormShow, which ends in showEmpty when no billing
 * matches. Of the shown data, only the note goes back into the model, through ButtonOKClick.
 */
#include "ypx/billing/formvyuctovanie.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/buttongroup.h"
#include "common/ui/elidedlabel.h"
#include "common/ui/headerboxtitle.h"
#include "common/ui/dbgloger.h"
#include "folo/tfolo.h"
#include "mesgo/placement.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"
#include "printout/billingstatement.h"
#include "ypx/app/mainformlink.h"
#include "ypx/app/printstamp.h"
#include "ypx/billing/billingresult.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/frvyuctform1.h"
#include "ypx/billing/frvyuctform2.h"
#include "ypx/billing/frvyuctform3.h"
#include "ypx/billing/frvyuctform4.h"
#include "ypx/billing/vyuctgriddelegate.h"
#include "ypx/billing/wizardmode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Serves both as the dialog's object name and as the source name in the trace log, so the two stay
// the same.
const QString kOwner = QStringLiteral("FormVyuctovanie");

// Colours come in Windows order, with red in the lowest byte and blue in the highest: 0x000082 is
// dark red, not dark blue.
void setBackground(QWidget* w, quint32 color)
{
    // Without this a child widget such as shapeVyuct_ would not paint its palette's window colour,
    // and the change of colour would not show.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, wincolor::toQColor(color));
    w->setPalette(pal);
}

// A pixelSize of 0 keeps the default size and changes only the weight.
QLabel* boldLabel(const QString& text, QWidget* parent, int pixelSize = 0)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    label->setFont(f);
    return label;
}

} // namespace

// Builds the dialog without data; the texts that depend on a billing stay empty until FormShow.
// The order matters towards the end: setTlac switches the print buttons and ShowView moves both
// the pages and the button group, so all of these must exist by then.
TFormVyuctovanie::TFormVyuctovanie(TMainFormLink& main, QWidget* parent)
    : QDialog(parent), main_(main), rezim_(std::make_unique<TSprievodcaRezim>())
{
    dbgLog trace(kOwner, QStringLiteral("FormCreate"), "()");
    setObjectName(kOwner);
    setWindowTitle(QStringLiteral("Vyúčtovanie platieb"));
    setBackground(this, 0xEEEAEC);
    auto* layout = new QVBoxLayout(this);

    auto* namePanel = new QGridLayout;
    // However long the owner's name, it never widens the window: it is
    // shortened with "…" and its tool tip holds it whole.
    auto* meno = new TElidedLabel(this);
    QFont big = meno->font();
    big.setBold(true);
    big.setPixelSize(16);
    meno->setFont(big);
    meno->setObjectName(QStringLiteral("LMeno"));
    meno->setTextFormat(Qt::PlainText);
    namePanel->addWidget(meno, 0, 0, 1, 4);
    namePanel->addWidget(new QLabel(QStringLiteral("Číslo bytu:"), this), 1, 0);
    auto* numByt = boldLabel(QString(), this);
    numByt->setObjectName(QStringLiteral("NumByt"));
    namePanel->addWidget(numByt, 1, 1);
    namePanel->addWidget(new QLabel(QStringLiteral("Obdobie"), this), 1, 2, Qt::AlignRight);
    auto* obdobie = boldLabel(QString(), this);
    obdobie->setObjectName(QStringLiteral("LObdobie"));
    namePanel->addWidget(obdobie, 1, 3);
    rectEdit_ = new QWidget(this);
    rectEdit_->setObjectName(QStringLiteral("shRectEdit"));
    auto* rectLayout = new QHBoxLayout(rectEdit_);
    rectLayout->setContentsMargins(4, 1, 4, 1);
    QLabel* edited = boldLabel(QStringLiteral("Poznámka editovaná"), rectEdit_);
    edited->setObjectName(QStringLiteral("lbRectEdit"));
    edited->setStyleSheet(QStringLiteral("color: #820000"));
    rectLayout->addWidget(edited);
    rectEdit_->hide();
    namePanel->addWidget(rectEdit_, 0, 4, Qt::AlignRight);
    namePanel->setColumnStretch(3, 1);
    layout->addLayout(namePanel);

    auto* viewPanel = new QHBoxLayout;
    views_ = new QStackedWidget(this);
    auto* form1 = new TFrVyuctForm1(views_);
    form2_ = new TFrVyuctForm2(main.model().ypx.getMenaText(), views_);
    auto* form3 = new TFrVyuctForm3(views_);
    auto* form4 = new TFrVyuctForm4(views_);
    // The note editor belongs to the fourth page, but the dialog keeps a pointer to it, since
    // loading, saving, the placeholder and the state of "Použiť" are all handled here.
    poznamka_ = form4->poznamka();
    // The order of adding fixes the page numbers: ShowView(n) shows the page at index n - 1. The
    // captions of the button group below follow the same order, so a new page needs its place in
    // both lists.
    for (QWidget* w : std::initializer_list<QWidget*>{form1, form2_, form3, form4})
        views_->addWidget(w);
    viewPanel->addWidget(views_, 1);
    buttonGroup1_ = new TButtonGroup(this);
    buttonGroup1_->setObjectName(QStringLiteral("ButtonGroup1"));
    buttonGroup1_->setItems({QStringLiteral("Prehľad"), QStringLiteral("Platby"), QStringLiteral("Ostatné"),
                             QStringLiteral("Poznámka")});
    buttonGroup1_->setItemIndex(0);
    // Room for the widest caption plus a margin, and for four buttons one above the other, with 2
    // pixels over for the frame.
    buttonGroup1_->setMinimumSize(buttonGroup1_->fontMetrics().horizontalAdvance(QStringLiteral("Poznámka")) + 40,
                                  4 * buttonGroup1_->itemRect(0).height() + 2);
    viewPanel->addWidget(buttonGroup1_, 0, Qt::AlignTop);
    layout->addLayout(viewPanel);

    tabVyuct_ = new QTableWidget(0, 8, this);
    tabVyuct_->setObjectName(QStringLiteral("TabVyuct"));
    tabVyuct_->setHorizontalHeaderLabels({QStringLiteral("P.č."), QStringLiteral("Názov"), QStringLiteral("MJ"),
                                          QStringLiteral("Sk/MJ"), QStringLiteral("Počet MJ"),
                                          QStringLiteral("Zálohové"), QStringLiteral("Skutočné"),
                                          QStringLiteral("Rozdiel")});
    tabVyuct_->verticalHeader()->hide();
    QFont captions = tabVyuct_->horizontalHeader()->font();
    captions.setBold(true);
    tabVyuct_->horizontalHeader()->setFont(captions);
    // Only the starting height; FormShow sets it again, because the two-currency switch decides
    // how tall a row must be.
    tabVyuct_->verticalHeader()->setDefaultSectionSize(TVyuctGridDelegate::rowHeight(main.model().ypx.dualne));
    tabVyuct_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabVyuct_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabVyuct_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabVyuct_->setShowGrid(false);
    // The delegate gets the model as well as the table, because the cells themselves carry nothing
    // but text.
    tabVyuct_->setItemDelegate(new TVyuctGridDelegate(main.model(), tabVyuct_));
    // One width per column in the order of the captions above. The third, for the unit, is at
    // least 44 but grows to whatever the delegate needs to draw a unit.
    const int widths[8] = {32, 225, std::max(44, TVyuctGridDelegate::unitColumnWidth()), 64, 64, 95, 95, 90};
    // A column is never narrower than its bold caption at the desktop's scale.
    for (int c = 0; c < 8; ++c)
        tabVyuct_->setColumnWidth(c, std::max(widths[c], tabVyuct_->horizontalHeader()->sectionSizeHint(c)));
    // The name column takes the space the others leave, so its 225 above is just a starting value
    // and widening the window benefits the names.
    tabVyuct_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The billing group stands in the box at the right end of an item's name.
    addHeaderBoxTitle(tabVyuct_->horizontalHeader(), 1, 25, QStringLiteral("FS"), QStringLiteral("LabelFS"));
    // Columns 5 and 6, the advance and the actual amounts, share one title above their own
    // captions.
    addHeaderSpanTitle(tabVyuct_->horizontalHeader(), 5, 6, QStringLiteral("Náklady"), QStringLiteral("LabelNaklady"));
    // "Rozdiel" in white on the dark-red block over its column.
    QTableWidgetItem* rozdiel = tabVyuct_->horizontalHeaderItem(7);
    rozdiel->setBackground(wincolor::toQColor(0x000082));
    rozdiel->setForeground(Qt::white);
    tabVyuct_->setMinimumHeight(200);
    layout->addWidget(tabVyuct_, 1);

    auto* resultPanel = new QHBoxLayout;
    btPrint_ = new QPushButton(QStringLiteral("Vytlačiť vyúčtovanie"), this);
    btPrint_->setObjectName(QStringLiteral("BtPrint"));
    btPrew_ = new QPushButton(QStringLiteral("Ukázať len pohľad pred tlačou"), this);
    btPrew_->setObjectName(QStringLiteral("BtPrew"));
    resultPanel->addWidget(btPrint_);
    resultPanel->addWidget(btPrew_);
    resultPanel->addWidget(new QLabel(QStringLiteral("Počet stránok"), this));
    QLabel* pages = boldLabel(QStringLiteral("-"), this, 20);
    pages->setObjectName(QStringLiteral("LPocetPage"));
    resultPanel->addWidget(pages);
    resultPanel->addStretch();
    shapeVyuct_ = new QWidget(this);
    shapeVyuct_->setObjectName(QStringLiteral("ShapeVyuct"));
    auto* shape = new QGridLayout(shapeVyuct_);
    QLabel* caption = boldLabel(QString(), shapeVyuct_);
    caption->setObjectName(QStringLiteral("LPreplNedopl"));
    caption->setAlignment(Qt::AlignCenter);
    shape->addWidget(caption, 0, 0);
    resultPanel->addWidget(shapeVyuct_);
    auto* total = new QVBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Celková suma vyúčtovania"), this));
    QLabel* vyuct2 = boldLabel(QString(), this, 16);
    vyuct2->setObjectName(QStringLiteral("LVyuct2"));
    vyuct2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->addWidget(vyuct2);
    resultPanel->addLayout(total);
    layout->addLayout(resultPanel);

    auto* bottom = new QHBoxLayout;
    selBack_ = new QPushButton(QStringLiteral("<"), this);
    selBack_->setObjectName(QStringLiteral("SelBack"));
    selBack_->setToolTip(QStringLiteral("Predchádzajúci byt"));
    selNext_ = new QPushButton(QStringLiteral(">"), this);
    selNext_->setObjectName(QStringLiteral("SelNext"));
    selNext_->setToolTip(QStringLiteral("Nasledujúci byt"));
    bottom->addWidget(selBack_);
    bottom->addWidget(selNext_);
    bottom->addStretch();
    buttonOK_ = new QPushButton(QStringLiteral("Použiť"), this);
    buttonOK_->setObjectName(QStringLiteral("ButtonOK"));
    // There is nothing to apply until the note changes; the textChanged connection below enables
    // the button.
    buttonOK_->setEnabled(false);
    buttonStorno_ = new QPushButton(QStringLiteral("Zatvoriť"), this);
    buttonStorno_->setObjectName(QStringLiteral("ButtonStorno"));
    bottom->addWidget(buttonOK_);
    bottom->addWidget(buttonStorno_);
    layout->addLayout(bottom);

    // The group counts its buttons from 0, ShowView its pages from 1.
    connect(buttonGroup1_, &TButtonGroup::buttonClicked, this, [this](int i) { ShowView(i + 1); });
    connect(selNext_, &QPushButton::clicked, this, &TFormVyuctovanie::SelNextClick);
    connect(selBack_, &QPushButton::clicked, this, &TFormVyuctovanie::SelBackClick);
    connect(buttonOK_, &QPushButton::clicked, this, &TFormVyuctovanie::ButtonOKClick);
    // Closing does not store the note. Text that was not applied is replaced by the model's at the
    // next FormShow.
    connect(buttonStorno_, &QPushButton::clicked, this, &QDialog::reject);
    connect(poznamka_, &QTextEdit::textChanged, this, [this]() { buttonOK_->setEnabled(true); });
    // The owner and the key are read at the click, not when the connection is made, so the
    // print-out follows the flat then selected. Mode 1 prints, mode 2 of the other button only
    // shows the preview.
    connect(btPrint_, &QPushButton::clicked, this, [this]() {
        if (print_)
            print_(1, main_.selectedOwner(), key());
    });
    connect(btPrew_, &QPushButton::clicked, this, [this]() {
        if (print_)
            print_(2, main_.selectedOwner(), key());
    });
    // Needed for the placeholder: eventFilter sees the editor's focus changes before the editor
    // does.
    poznamka_->installEventFilter(this);
    // Seven eighths of the height left by the task bar: 1040 usable pixels give a window of 910.
    if (QScreen* screen = this->screen())
        resize(760, int(screen->availableGeometry().height() * 0.875));
    // The statement print-out of the flat shown, with the print dialog's
    // choices: the meter readings and the date stamp.
    setTlac(
        [this](int mode, int ownerIndex, double k) {
            // Asked for at each print, so a change made in the print dialog since the last one
            // counts.
            const TPrintChoices choices = printChoices();
            // The chosen stamp mode is written into the model's footer, which the data below
            // points to, so it must be set before printing. It also stays there afterwards. With
            // no mode chosen, or no footer, nothing is changed.
            if (choices.dateMode && main_.model().pata)
                main_.model().pata->dateMode = *choices.dateMode;
            const TStatementData data{main_.model(), main_.model().pata.get(), choices.setup};
            // The owner's index and the one after it limit the run to a single flat: owner 5 is
            // passed as 5 and 6.
            PrintVyuct(main_.mainWindow(), mode, ownerIndex, ownerIndex + 1, k, data, main_.saveStatus());
        },
        [this](int ownerIndex, double k) {
            // The count uses the same meter-readings choice as the print-out, since printing the
            // readings can change the number of pages. The stamp mode is left alone here, so
            // merely showing a flat does not alter the footer.
            const TStatementData data{main_.model(), main_.model().pata.get(), printChoices().setup};
            return PocetPageVyuct(1, ownerIndex, k, data);
        });
    ShowView(1);
    new DbgLoger(this, kOwner);
    main.splashStepProgress();
}

TFormVyuctovanie::~TFormVyuctovanie()
{
    dbgLog(kOwner, QStringLiteral("DestroyForm"), "()");
}

// Takes a copy, so the caller's structure may go away. The fields on screen do not follow until
// the next FormShow, whereas printing and "Použiť" use the new key at once; set it before showing
// the dialog.
void TFormVyuctovanie::setRezim(const TSprievodcaRezim& rezim)
{
    *rezim_ = rezim;
}

// Worked out afresh on each call from the current mode, so there is no stored key that could lag
// behind setRezim.
double TFormVyuctovanie::key() const
{
    return convDate(*rezim_);
}

// Replaces both callbacks. An empty print function disables both buttons; an empty page counter
// makes FormShow put "-" for the number of pages. FormShow may later disable printing again for
// want of a printer, but leaves the preview button as it is set here.
void TFormVyuctovanie::setTlac(Tlac print, PocetStran pages)
{
    print_ = std::move(print);
    pages_ = std::move(pages);
    btPrint_->setEnabled(bool(print_));
    btPrew_->setEnabled(bool(print_));
}

// Searches the whole dialog, including the pages of the stack, and gives null for an unknown name.
// Callers use the result unchecked, so renaming a label here or in a page means changing each
// lookup too. "LPreplNedopl" exists twice, on the first page and in the result box, and is
// therefore looked up from its own container instead.
QLabel* TFormVyuctovanie::label(const QString& name) const
{
    return findChild<QLabel*>(name);
}

// Two decimals, a space and the currency of the open data: 12.5 is shown with 12 and 50 hundredths
// even though it has one decimal of its own.
QString TFormVyuctovanie::amount(double value) const
{
    return numfmt::formatFloat(QStringLiteral("##0.00"), value) + QLatin1Char(' ') + main_.model().ypx.getMenaText();
}

TFormVyuctovanie::TPrintChoices TFormVyuctovanie::printChoices() const
{
    // The print dialog's defaults where it does not exist: the readings
    // printed, the stamp left as the footer has it.
    TPrintChoices choices;
    choices.setup.meterReadings = true;
    // The print dialog is found by name and read through its check box, so no link to its class is
    // needed. If either is missing, the default set above holds.
    if (QWidget* dialog = main_.programWindow(QStringLiteral("PrintSetup"))) {
        if (auto* readings = dialog->findChild<QCheckBox*>(QStringLiteral("cbSPVodaStav")))
            choices.setup.meterReadings = readings->isChecked();
    }
    choices.dateMode = printstamp::chosenMode(main_);
    return choices;
}

// Refilling on every show lets one dialog object serve different owners and dates. The data go in
// first, so the window is already filled when it is centred.
void TFormVyuctovanie::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
    // The window fits the screen it opens on, over the window that opened it.
    mesgo::centreOver(this, parentWidget());
}

// Pages run from 1 to 4; another number hides the stack and leaves the button group where it was.
// Setting the group here keeps it in step when the page is changed by code and not by a click.
void TFormVyuctovanie::ShowView(int view)
{
    if (view < 1 || view > 4) {
        views_->hide();
        return;
    }
    views_->show();
    views_->setCurrentIndex(view - 1);
    buttonGroup1_->setItemIndex(view - 1);
}

// Used when the selected owner has no billing for the key. The owner's own fields, such as name
// and areas, have been filled by FormShow before and stay.
void TFormVyuctovanie::showEmpty()
{
    label(QStringLiteral("LObdobie"))->setText(QStringLiteral("Vyúčtovanie sa nenašlo"));
    for (const char* name : {"LLastVyuct", "LPlLastVyuct", "LPredPl", "LZalPl", "LZaloha", "LNaklady", "LVyuct",
                             "LPenale", "LVyuct2"})
        label(QString::fromLatin1(name))->setText(amount(0.0));
    for (int m = 1; m <= 12; ++m)
        label(QStringLiteral("NOsob") + QString::number(m))->setText(QStringLiteral("-"));
    label(QStringLiteral("OsmByt"))->setText(QStringLiteral("-"));
    label(QStringLiteral("LOsmDomu"))->setText(QStringLiteral("-"));
    setBackground(shapeVyuct_, 0xF7E6DD);
    shapeVyuct_->findChild<QLabel*>(QStringLiteral("LPreplNedopl"))->setText(QStringLiteral("Vyúčtovanie:"));
    QTableWidget* months = form2_->tabPrehlad();
    for (int m = 0; m < 12; ++m) {
        // Months run down four rows and then on to the next block of three columns. With m counted
        // from 0, June is 5: row 1, columns 4 and 5. The first column of each block is not
        // written. The table owns its items and deletes the one a new item replaces.
        months->setItem(m % 4, 3 * (m / 4) + 1, new QTableWidgetItem(QStringLiteral("0")));
        months->setItem(m % 4, 3 * (m / 4) + 2, new QTableWidgetItem(QStringLiteral("0")));
    }
    // One row of empty cells clears what the previous flat left in the table.
    tabVyuct_->setRowCount(1);
    for (int c = 0; c < 8; ++c)
        tabVyuct_->setItem(0, c, new QTableWidgetItem);
}

// Fills the dialog in stages: what depends on the data year and currency, then on the owner, then
// on the billing. Each stage needs the one before, and the method returns early when no valid
// owner is selected or no billing is found. It can be called again at any time while the dialog is
// open, as the two arrow buttons do.
void TFormVyuctovanie::FormShow()
{
    dbgLog trace(kOwner, QStringLiteral("FormShow"), "()");
    YpxModel& model = main_.model();
    AktualizujPrepoj(&model.NajomniciList, &model.PredpisyList, model.konstanty.get(), model.ypx);
    // The previous year's captions are relative to the year of the open data, not to today: data
    // of 2012 give "Rok 2011:".
    const int y = model.ypx.rok - 1;
    label(QStringLiteral("LRokLast"))->setText(QStringLiteral("Rok ") + QString::number(y) + QStringLiteral(":"));
    label(QStringLiteral("LVRokLast"))
        ->setText(QStringLiteral("Vyúčtovanie roku ") + QString::number(y) + QStringLiteral(":"));
    form2_->setMena(model.ypx.getMenaText());
    // The currency and the two-currency switch may have changed since the
    // last showing (another file, the association's settings).
    tabVyuct_->horizontalHeaderItem(3)->setText(model.ypx.getMenaText() + QStringLiteral("/MJ"));
    tabVyuct_->verticalHeader()->setDefaultSectionSize(TVyuctGridDelegate::rowHeight(model.ypx.dualne));
    const int i = main_.selectedOwner();
    dbgLog(kOwner, QStringLiteral("Fs"), "(i:%d)", i);
    if (i < 0 || i >= model.NajomniciList.Count())
        return;
    const Najomnik& owner = *model.NajomniciList.Items(i);
    const QString name = owner.meno + QLatin1Char(' ') + owner.priezvisko;
    setWindowTitle(QStringLiteral("Vyúčtovanie nákladov - ") + name);
    label(QStringLiteral("LMeno"))->setText(name);
    label(QStringLiteral("NumByt"))->setText(QString::number(owner.cisloBytu));
    label(QStringLiteral("NumRadiator"))->setText(QString::number(owner.pocetVykur));
    // The three sections are for positive, negative and zero values: 54.5 gets two decimals, while
    // an area of zero is a plain "0" instead of ".00".
    const QString areas = QStringLiteral("###.00;;0");
    label(QStringLiteral("CP"))->setText(numfmt::formatFloat(areas, numfmt::shortestDecimal(owner.plochaCP)));
    label(QStringLiteral("UP"))->setText(numfmt::formatFloat(areas, numfmt::shortestDecimal(owner.plochaUP)));
    label(QStringLiteral("PlochaVykur"))->setText(numfmt::formatFloat(areas, owner.SumaVykurPlochy()));
    label(QStringLiteral("PlochaNevyk"))->setText(numfmt::formatFloat(areas, owner.SumaNevykurPlochy()));
    label(QStringLiteral("LUPdomu"))->setText(numfmt::formatFloat(areas, numfmt::shortestDecimal(model.ypx.plochaUP)));
    label(QStringLiteral("LCPdomu"))->setText(numfmt::formatFloat(areas, numfmt::shortestDecimal(model.ypx.plochaCP)));

    const double k = key();
    // An entry for a whole earlier year is recognised by the word "Rok" in the text of its date,
    // so changing that wording changes what can be printed here.
    const bool previousYearEntry = rezim_->datumText.contains(QStringLiteral("Rok")) && !rezim_->novy();
    // Outside the mode for a new billing, printing needs a printer and must not be an earlier
    // year's entry. For a new billing the button keeps its state.
    if (print_ && !rezim_->novy()) {
        btPrint_->setEnabled(!previousYearEntry && main_.pocetTlaciarni() > 0);
    }
    const int index = RetVyuctIndex(i, k, &model.NajomniciList, &model.VyuctovaniaList);
    if (index < 0) {
        showEmpty();
        return;
    }
    Predpis& billing = *model.VyuctovaniaList.Items(index);
    // The heated and unheated areas of the house come from the billing itself, unlike the two
    // house areas above, which come from the current settings.
    label(QStringLiteral("PlochaVykurDom"))->setText(numfmt::formatFloat(areas, billing.sumaA));
    label(QStringLiteral("PlochaNevykDom"))->setText(numfmt::formatFloat(areas, billing.sumaB));
    // Last year's result and its settlement. They are used twice: for the two labels below, where
    // pomlcka asks for a dash instead of an amount, and later for the balance.
    const billingresult::TMinule minule = billingresult::minule(billing, i, k, model);
    label(QStringLiteral("LLastVyuct"))->setText(minule.pomlcka ? QStringLiteral("-") : amount(minule.vysledok));
    label(QStringLiteral("LPlLastVyuct"))->setText(minule.pomlcka ? QStringLiteral("-") : amount(minule.vyrovnanie));
    // Labels are numbered from 1, the array from 0, hence m - 1. A negative key shows dashes
    // instead of the owner's persons per month.
    for (int m = 1; m <= 12; ++m)
        label(QStringLiteral("NOsob") + QString::number(m))
            ->setText(k < 0.0 ? QStringLiteral("-") : QString::number(owner.osoby[std::size_t(m - 1)]));
    label(QStringLiteral("OsmByt"))->setText(QString::number(billing.pocetMes));
    label(QStringLiteral("LOsmDomu"))->setText(QString::number(OsmDom(k, &model.NajomniciList, &model.VyuctovaniaList)));
    label(QStringLiteral("LObdobie"))
        ->setText(tdate::format(billing.obdobieOd) + QStringLiteral(" - ") + tdate::format(billing.obdobieDo));

    QTableWidget* months = form2_->tabPrehlad();
    // A negative date means the limit is not set, and the year's first or last month stands in for
    // it. A billing from April to September gives 4 and 9.
    const int first = billing.obdobieOd >= 0.0 ? tdate::monthOf(billing.obdobieOd) : 1;
    const int last = billing.obdobieDo >= 0.0 ? tdate::monthOf(billing.obdobieDo) : 12;
    double prescribed = 0.0;
    for (int m = 1; m <= 12; ++m) {
        const PredpisMesiac& month = billing.mesiace[std::size_t(m - 1)];
        // The block and row of the month, counted here from 1: July gives b = 1 and row 2, so its
        // values go to columns 4 and 5. showEmpty uses the same layout, and the two must change
        // together.
        const int b = (m - 1) / 4;
        const int row = (m - 1) % 4;
        months->setItem(row, 3 * b + 1, new QTableWidgetItem(numfmt::floatToStr(month.a)));
        // The second value is left blank when it is zero or when its month lies outside the billed
        // period, so that a blank is told apart from a paid zero in the column before it.
        const bool shown = m >= first && m <= last && month.b != 0.0;
        months->setItem(row, 3 * b + 2, new QTableWidgetItem(shown ? numfmt::floatToStr(month.b) : QString()));
        prescribed += month.b;
    }
    label(QStringLiteral("LPredPl"))->setText(amount(prescribed));
    label(QStringLiteral("LZalPl"))->setText(amount(billing.zaplatene));
    label(QStringLiteral("LZaloha"))->setText(amount(billing.celkom));
    label(QStringLiteral("LNaklady"))->setText(amount(billing.naklady));

    {
        // Loading a note is not an edit, so textChanged must not reach the connection that enables
        // "Použiť".
        const QSignalBlocker block(poznamka_);
        poznamka_->setPlainText(billing.poznamky.isEmpty() ? notePlaceholder() : billing.poznamky.join(QLatin1Char('\n')));
    }
    // Nonzero once ButtonOKClick has stored a note for this billing.
    rectEdit_->setVisible(billing.priznak != 0);
    buttonOK_->setEnabled(false);

    dbgLog(kOwner, QStringLiteral("MeCh-ShowVyuct"), "()");
    fillGrid(i, k);

    // Positive means the owner gets money back, negative that the owner still owes. The labels,
    // the colour and the captions below all depend on this one value.
    const double balance = billingresult::zostatok(billing, minule);
    label(QStringLiteral("LVyuct"))->setText(amount(balance));
    const QString mena = model.ypx.getMenaText();
    QLabel* vyuct2 = label(QStringLiteral("LVyuct2"));
    QString total = numfmt::formatFloat(QStringLiteral("0.00 "), balance) + mena;
    // The rate is crowns per euro, and the second line shows the other currency: at a rate of 30,
    // 10 € adds 300 Sk and 300 Sk adds 10 €. Requiring a rate above zero also keeps the division
    // from failing.
    if (model.ypx.dualne && model.ypx.kurz > 0.0) {
        const bool euro = mena == QStringLiteral("€");
        total += QLatin1Char('\n')
                 + numfmt::formatFloat(QStringLiteral("0.00 "), euro ? balance * model.ypx.kurz : balance / model.ypx.kurz)
                 + (euro ? QStringLiteral("Sk") : QStringLiteral("€"));
    }
    vyuct2->setText(total);
    label(QStringLiteral("LPenale"))->setText(amount(billing.odpocet));
    QLabel* caption = shapeVyuct_->findChild<QLabel*>(QStringLiteral("LPreplNedopl"));
    if (balance > 0.0) {
        setBackground(shapeVyuct_, 0xDFFFDF);
        caption->setText(QStringLiteral("Preplatok"));
    } else if (balance < 0.0) {
        setBackground(shapeVyuct_, 0xBBC8FD);
        caption->setText(QStringLiteral("Nedoplatok"));
    } else {
        setBackground(shapeVyuct_, 0xF7E6DD);
        caption->setText(QStringLiteral("Presné"));
    }
    // Starts the search at the first page, because the result box has a label of the same name
    // that was set just above.
    views_->widget(0)->findChild<QLabel*>(QStringLiteral("LPreplNedopl"))
        ->setText(balance > 0.0   ? QStringLiteral("Celkové vyúčtovanie bytu (Preplatok):")
                  : balance < 0.0 ? QStringLiteral("Celkové vyúčtovanie bytu (Nedoplatok):")
                                  : QStringLiteral("Vyúčtovanie:"));
    // The pages are counted only when there is a counter and at least one printer; otherwise a
    // dash is shown.
    label(QStringLiteral("LPocetPage"))
        ->setText(pages_ && main_.pocetTlaciarni() > 0 ? QString::number(pages_(i, k)) : QStringLiteral("-"));
}

// The caller must already have found a billing for this owner and key, since the index is used
// here without a check. FormShow calls it only after its own lookup has succeeded.
void TFormVyuctovanie::fillGrid(int ownerIndex, double key)
{
    YpxModel& model = main_.model();
    const int index = RetVyuctIndex(ownerIndex, key, &model.NajomniciList, &model.VyuctovaniaList);
    // Each row arrives as eight finished texts, one per column, so column order and formatting are
    // decided in billingresult and not here.
    const std::vector<billingresult::TRiadok> rows =
        billingresult::riadky(*model.VyuctovaniaList.Items(index), key, model);
    tabVyuct_->setRowCount(std::max<int>(1, int(rows.size())));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < 8; ++c)
            tabVyuct_->setItem(r, c, new QTableWidgetItem(rows[std::size_t(r)].cells[std::size_t(c)]));
}

// Moves the selection in the main window's own list, so that window and this dialog stay on the
// same flat. The row must change before FormShow, which asks the main window for the selected
// owner.
void TFormVyuctovanie::SelNextClick()
{
    QListWidget* list = main_.ownerList();
    if (!list || list->count() == 0)
        return;
    const int i = list->currentRow();
    list->clearSelection();
    // After the last flat comes the first: of 12 flats, row 11 leads to row 0. With no current
    // row, i is -1 and the first flat is taken as well.
    list->setCurrentRow(i + 1 < list->count() ? i + 1 : 0);
    FormShow();
    form2_->tabPrehlad()->viewport()->update();
}

void TFormVyuctovanie::SelBackClick()
{
    QListWidget* list = main_.ownerList();
    if (!list || list->count() == 0)
        return;
    int i = list->currentRow();
    // Covers both the first row and no row at all (-1): i becomes the count, so that i - 1 below
    // is the last flat.
    if (i < 1)
        i = list->count();
    list->clearSelection();
    list->setCurrentRow(i - 1);
    FormShow();
    form2_->tabPrehlad()->viewport()->update();
}

// The placeholder is real text in the editor, so it has to be removed when the user enters the
// note and put back when an empty note is left. The event still goes on to the base class, and the
// editor handles its focus as usual.
bool TFormVyuctovanie::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == poznamka_) {
        if (event->type() == QEvent::FocusIn) {
            if (poznamka_->toPlainText().section(QLatin1Char('\n'), 0, 0) == notePlaceholder()) {
                // Taking the placeholder away is not an edit, so it must not enable "Použiť".
                const QSignalBlocker block(poznamka_);
                // Only the first line is dropped; lines after the placeholder are kept.
                const QStringList lines = poznamka_->toPlainText().split(QLatin1Char('\n'));
                poznamka_->setPlainText(lines.mid(1).join(QLatin1Char('\n')));
            }
            // not a derived figure: the note's placeholder
        } else if (event->type() == QEvent::FocusOut && poznamka_->toPlainText().isEmpty()) {
            poznamka_->setPlainText(notePlaceholder());
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Looks the billing up again by owner and key instead of keeping a pointer from FormShow, and does
// nothing if either is gone. The note is written to the model in memory only; this method saves no
// file.
void TFormVyuctovanie::ButtonOKClick()
{
    YpxModel& model = main_.model();
    const int i = main_.selectedOwner();
    if (i < 0 || i >= model.NajomniciList.Count())
        return;
    const int index = RetVyuctIndex(i, key(), &model.NajomniciList, &model.VyuctovaniaList);
    if (index < 0)
        return;
    Predpis& billing = *model.VyuctovaniaList.Items(index);
    QStringList lines;
    // Splitting an empty text would give one empty line, so the check is what makes an empty note
    // a list of no lines. Longer lines are cut to 255 characters: of 300 typed, the last 45 are
    // not stored.
    if (!poznamka_->toPlainText().isEmpty())
        for (const QString& line : poznamka_->toPlainText().split(QLatin1Char('\n')))
            lines << line.left(255);
    billing.poznamky = lines;
    // The separate count must match the list, so the two are always set together.
    billing.poznamkyPocet = int32_t(lines.size());
    if (lines.isEmpty())
        return;
    // Marks the note as edited. FormShow reads the mark to show the "Poznámka editovaná" label
    // again the next time this billing is opened.
    billing.priznak = 1;
    buttonOK_->setEnabled(false);
    rectEdit_->show();
}
