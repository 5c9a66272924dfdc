/*
 * Runs one dialog in two roles, chosen by tag_: exporting the open data into a file for a new
 * year, or importing billings, prescriptions or water readings from another data file. Each
 * showing resets the window through FormShow; an import then scans the other file once and lists
 * what it found, while an export lists fixed parts. The row number in SelectionExport is the link
 * between the two halves: the export reads rows by the kPart constants, the import turns a row
 * into a date by its place in scan_. Code that changes rows itself raises filling_, so that
 * SelectionExportClick reacts to the user alone. tag_ must be set before the dialog is shown.
 */
#include "ypx/setup/formnewyear.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "common/settings/progsetup.h"
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"
#include "common/ui/filedialogs.h"
#include "mesgo/commandgate.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"
#include "ypx/calc/billingrefresh.h"
#include "ypx/calc/listmaintenance.h"
#include "ypx/model/datafileformat.h"
#include "ypx/setup/newyearexport.h"
#include "ypx/setup/yeartransferentries.h"
#include "ypx/app/boundlibs.h"
#include "ypx/app/mainformlink.h"
#include "ypx/app/savefailure.h"
#include "kasor/serviceresult.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Serves both as the dialog's object name and as the name its trace lines are logged under.
const QString kName = QStringLiteral("FormNewYear");
const QString kInformacia = QStringLiteral("Informácia!");

// The plain text format matters for labels such as Label5, which shows a file path: Qt's automatic
// detection could otherwise take characters in it for markup.
QLabel* plainLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// A year of the data, as every year of the data is typed.
mesgo::TNumberField* yearField(const QString& name, const QString& fieldName, QWidget* parent)
{
    auto* field = new mesgo::TNumberField(parent);
    field->setObjectName(name);
    field->setLimits(fieldName, numinput::dataYear());
    return field;
}

// Waits with the hourglass while the window works.
class BusyCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. Tying the pair
    // to a scope covers the early returns of writeNewYear too; a copy would restore a second time,
    // which is why copying is deleted.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

TFormNewYear::TFormNewYear(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Exportovanie údajov pre nové obdobia"));

    auto* root = new QVBoxLayout(this);
    Label27 = plainLabel(QStringLiteral("Label27"), this);
    QFont heading = Label27->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    Label27->setFont(heading);
    root->addWidget(Label27);

    Label7 = plainLabel(QStringLiteral("Label7"), this);
    root->addWidget(Label7);
    auto* years = new QHBoxLayout;
    Label2 = plainLabel(QStringLiteral("Label2"), this);
    // Fields of their own in place of spin edits: a spin box puts the last
    // year back over a text it cannot read, without a word, and the new
    // file would be written for another year than the one typed.
    OldYearVal = yearField(QStringLiteral("OldYearVal"), QStringLiteral("Pôvodný rok platnosti údajov"), this);
    // Shown for comparison and never typed into: showExport fills it from the open model, and
    // ButtonOKClick measures the new year against it.
    OldYearVal->setEnabled(false);
    Label3 = plainLabel(QStringLiteral("Label3"), this);
    Label3->setText(QStringLiteral("Nový rok platnosti údajov"));
    NewYearVal = yearField(QStringLiteral("NewYearVal"), QStringLiteral("Nový rok platnosti údajov"), this);
    years->addWidget(Label2);
    years->addWidget(OldYearVal);
    years->addSpacing(12);
    years->addWidget(Label3);
    years->addWidget(NewYearVal);
    years->addStretch(1);
    root->addLayout(years);
    cbDateSel = new QComboBox(this);
    cbDateSel->setObjectName(QStringLiteral("cbDateSel"));
    cbDateSel->addItems({QStringLiteral("vložiť s dátumom 1.1."), QStringLiteral("vložiť s dátumom 31.12.")});
    cbDateSel->setCurrentIndex(0);
    root->addWidget(cbDateSel, 0, Qt::AlignLeft);

    Label8 = plainLabel(QStringLiteral("Label8"), this);
    root->addWidget(Label8);
    auto* file = new QHBoxLayout;
    LFileName = new QLineEdit(this);
    LFileName->setObjectName(QStringLiteral("LFileName"));
    // A file's name, kept nowhere but in this window.
    mesgo::declareText(LFileName, QStringLiteral("Súbor"), 1024);
    LFileName->setMinimumWidth(360);
    Button1 = button(QStringLiteral("Button1"), QStringLiteral("Prehľadávať"), this);
    file->addWidget(LFileName, 1);
    file->addWidget(Button1);
    root->addLayout(file);
    Label5 = plainLabel(QStringLiteral("Label5"), this);
    Label5->setWordWrap(true);
    root->addWidget(Label5);

    Label9 = plainLabel(QStringLiteral("Label9"), this);
    root->addWidget(Label9);
    SelectionExport = new QListWidget(this);
    SelectionExport->setObjectName(QStringLiteral("SelectionExport"));
    SelectionExport->setMinimumHeight(150);
    root->addWidget(SelectionExport, 1);

    infoBox = new QFrame(this);
    infoBox->setObjectName(QStringLiteral("infoBox"));
    infoBox->setFrameShape(QFrame::StyledPanel);
    auto* info = new QVBoxLayout(infoBox);
    textAlert = plainLabel(QStringLiteral("textAlert"), infoBox);
    textAlert->setWordWrap(true);
    info->addWidget(textAlert);
    root->addWidget(infoBox);

    auto* work = new QHBoxLayout;
    workShape = new QFrame(this);
    workShape->setObjectName(QStringLiteral("workShape"));
    workShape->setFrameShape(QFrame::Box);
    workShape->setFixedSize(12, 12);
    workLabel = plainLabel(QStringLiteral("workLabel"), this);
    workLabel->setText(QStringLiteral("Export ..."));
    ExportStav = new QProgressBar(this);
    ExportStav->setObjectName(QStringLiteral("ExportStav"));
    work->addWidget(workShape);
    work->addWidget(workLabel);
    work->addWidget(ExportStav, 1);
    root->addLayout(work);

    auto* buttons = new QHBoxLayout;
    ButtonOK = button(QStringLiteral("ButtonOK"), QStringLiteral("Exportovať"), this);
    BtImport = button(QStringLiteral("BtImport"), QStringLiteral("Importovať"), this);
    ButtonStorno = button(QStringLiteral("ButtonStorno"), QStringLiteral("Zatvoriť"), this);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(BtImport);
    buttons->addWidget(ButtonStorno);
    root->addLayout(buttons);

    // The progress row starts hidden; working() brings it up for a scan, an import or an export,
    // and doneWorking() takes it away again.
    doneWorking();
    mesgo::command(this, ButtonOK, [this] { ButtonOKClick(); });
    connect(Button1, &QPushButton::clicked, this, &TFormNewYear::Button1Click); // reads nothing typed: a file chosen
    mesgo::command(this, BtImport, [this] { BtImportClick(); });
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::reject); // reads nothing typed: cancels
    mesgo::readsNothingTyped(ButtonStorno);
    // Item 1 names the year as it is typed, as it followed the spin edit's
    // every step; a text that is no year leaves it as it was.
    connect(NewYearVal, &QLineEdit::textChanged, this, [this]() {
        if (const std::optional<double> year = NewYearVal->reading())
            NewYearValChange(int(*year));
    });
    // itemChanged fires for changes made by code as well as by the user, for text and flags as
    // well as for check marks. The slot therefore relies on filling_ to tell them apart.
    connect(SelectionExport, &QListWidget::itemChanged, this, &TFormNewYear::SelectionExportClick);

    new DbgLoger(this, kName);
    main_.splashStepProgress();
}

TFormNewYear::~TFormNewYear() = default;

void TFormNewYear::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every showing starts afresh; a scan runs once, after the window is up,
    // not again when a message or the reader's log hands the focus back.
    const int showing = ++showing_;
    // The reset runs at once, so the window never appears with the rows of an earlier showing;
    // only the scan is put off until the event loop is reached again.
    FormShow();
    if (tag_ != kTagExport)
        QTimer::singleShot(0, this, [this, showing]() {
            // The number captured at showing time makes a late timer harmless. If the dialog is
            // hidden and shown again before the timer fires, showing is 1 while showing_ is
            // already 2, so the first timer does nothing and the second one scans. scanned_ then
            // marks that showing as done.
            if (scanned_ != showing && showing == showing_ && isVisible()) {
                scanned_ = showing;
                scan();
            }
        });
}

// Clears what the roles share before handing over to the one that tag_ selects. cbDateSel is
// hidden here for all of them, and only the water imports show it again.
void TFormNewYear::FormShow()
{
    dbgLog(kName, QStringLiteral("show"), "(tag:%d)", tag_);
    cbDateSel->hide();
    Label5->clear();
    filling_ = true;
    SelectionExport->clear();
    filling_ = false;
    // Dropped together with the rows, because BtImportClick pairs row numbers with this result;
    // rows of one scan must never meet the dates of another.
    scan_.clear();
    if (tag_ == kTagExport)
        showExport();
    else
        showImport();
}

// Sets up the export role. The same widgets serve the imports, so both showing and hiding are
// spelled out here: an earlier showing with another tag may have left any of them the other way
// round.
void TFormNewYear::showExport()
{
    const QString title = QStringLiteral("Sprievodca exportom údajov pre nové obdobie");
    setWindowTitle(title);
    Label27->setText(title);
    Label7->setText(QStringLiteral("1. Nastavte správne rok pre nové obdobie"));
    Label8->setText(QStringLiteral("2. Zadajte miesto kde sa má súbor pre nové obdobie uložiť"));
    Label9->setText(QStringLiteral("3. Vyberte časti, ktoré požadujete preniesť do nového súboru"));
    Label2->setText(QStringLiteral("Pôvodný rok platnosti údajov"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label7, OldYearVal, NewYearVal, Label5, LFileName,
                                                      Button1, ButtonOK})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{workLabel, workShape, BtImport, infoBox, ExportStav})
        w->hide();

    const TBoundLibraries& libs = main_.libraries();
    // The journal part needs both library functions. If either is not bound, its row is added
    // unchecked and disabled, so the user cannot ask for something that cannot be carried out.
    const bool journal = libs.ShowDennik.bound && libs.exportForNewYear.bound;
    filling_ = true;
    // The order of these rows is fixed by the kPart constants, through which writeNewYear,
    // SelectionExportClick and isJournalChosen look them up; a row inserted or moved here needs
    // those constants changed with it. The first row is half checked and disabled, since it is no
    // choice: no option is read from it.
    addEntry(QStringLiteral("Registračné údaje obyvateľov, posledný odpis vody"), Qt::PartiallyChecked, false);
    // Left without text because the wording contains the new year; NewYearValChange writes it once
    // the year is known.
    addEntry(QString(), Qt::Checked);
    addEntry(QStringLiteral("Posledný platný predpis záloh (ponechať pôvodný dátum platnosti)"), Qt::Unchecked);
    addEntry(QStringLiteral("Posledný platný predpis záloh (dátum platnosti zmeniť na 1.1.)"), Qt::Checked);
    addEntry(QStringLiteral("Tabuľku konštánt do predpisu"), Qt::Checked);
    addEntry(QStringLiteral("Nastavenie päty stránky predpisu a vyúčtovania"), Qt::Checked);
    addEntry(QStringLiteral("Údaje posledného vyúčtovania"), Qt::Unchecked);
    addEntry(QStringLiteral("Údaje peňažného denníka"), journal ? Qt::Checked : Qt::Unchecked, journal);
    filling_ = false;

    const int year = main_.model().ypx.rok;
    OldYearVal->setValue(year);
    NewYearVal->setValue(year + 1);
    // Called directly although NewYearVal is connected to the same method: textChanged is not sent
    // when the text stays the same. On a second showing for the same year the freshly added
    // payments row would otherwise remain blank.
    NewYearValChange(int(NewYearVal->value()));
    // Only a proposal. ButtonOKClick passes the name through freeNewYearName again, since the user
    // may edit it or a file of that name may appear in the meantime.
    LFileName->setText(freeNewYearName(main_.model().fileName));
}

// Sets up an import before anything has been read: the titles and headings depend on tag_, and the
// note and the rows come from scan() later.
void TFormNewYear::showImport()
{
    QString title;
    switch (tag_) {
    case kTagVyuctovanie:
        title = QStringLiteral("Sprievodca importom vyúčtovaní");
        break;
    case kTagPredpis:
        title = QStringLiteral("Sprievodca importom predpisu záloh");
        break;
    case kTagStudenaVoda:
        title = QStringLiteral("Sprievodca importom spotreby studenej vody");
        break;
    // The hot water import has no case of its own; any tag not named above gets its title.
    default:
        title = QStringLiteral("Sprievodca importom spotreby teplej vody");
        break;
    }
    setWindowTitle(title);
    Label27->setText(title);
    Label8->setText(QStringLiteral("Práve prezeráte súbor:"));
    Label2->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, OldYearVal, NewYearVal, LFileName, Button1, infoBox,
                                                      ButtonOK, workLabel, workShape, ExportStav})
        w->hide();
    Label7->setVisible(tag_ != kTagPredpis);
    BtImport->show();
    // Stays disabled until there is something to import. scan() enables it for billings and
    // prescriptions, SelectionExportClick for water readings.
    BtImport->setEnabled(false);
    if (tag_ == kTagVyuctovanie) {
        Label7->setText(QStringLiteral("Platnosť údajov v prehľadávanom súbore"));
        Label9->setText(QStringLiteral("Označte niektoré dostupné vyúčtovanie"));
    } else if (tag_ == kTagPredpis) {
        Label9->setText(QStringLiteral("3. Vyberte jeden z predpisov záloh"));
    } else {
        Label7->setText(QStringLiteral("1. Vyberte spôsob vloženia nového stavu merača"));
        Label9->setText(QStringLiteral("3. Vyberte jeden z dátumov odpisu stavu merača"));
        cbDateSel->show();
    }
}

// Reads the other data file and turns the result into rows. The mode tells readOtherDataFile what
// to look for, and -1.0 takes the place of a date because none has been chosen yet.
void TFormNewYear::scan()
{
    dbgLog(kName, QStringLiteral("activate"), "(tag:%d)", tag_);
    int32_t mode = datafile::kScanVyuct;
    if (tag_ == kTagPredpis)
        mode = datafile::kScanPredpis;
    else if (tag_ == kTagStudenaVoda)
        mode = datafile::kScanSV;
    else if (tag_ == kTagTeplaVoda)
        mode = datafile::kScanTV;
    working(QStringLiteral("Prehľadávam ..."));
    // Emptied first, so that Label5 does not name the file of an earlier scan if this one fills in
    // none. The same choice_ is handed on to the import calls afterwards.
    choice_.file.clear();
    scan_ = main_.readOtherDataFile(mode, -1.0, choice_, ExportStav);
    doneWorking();
    Label5->setText(choice_.file);

    const int openYear = main_.model().ypx.rok;
    const QStringList entries = importEntries(tag_, scan_);
    infoBox->show();
    filling_ = true;
    switch (tag_) {
    case kTagVyuctovanie:
        Label2->setText(QStringLiteral("Rok platnosti údajov v súbore je ") + QString::number(scannedYear(scan_)));
        // A billing can serve as the reference only if it comes from the year just before the open
        // one: with 2024 open, a file of 2023 is offered and a file of 2022 or 2024 is not. In the
        // refused case no rows are added, the button stays disabled and the note names the year
        // that was expected.
        if (openYear == scannedYear(scan_) + 1) {
            textAlert->setText(QStringLiteral("Vyznačte jedno vyúčtovanie zo zoznamu, ktoré sa použije ako "
                                              "referenčné pre výpočet vyúčtovania  pre túto databázu"));
            for (const QString& entry : entries)
                addEntry(entry, Qt::Unchecked);
            BtImport->setEnabled(!entries.isEmpty());
        } else {
            textAlert->setText(QStringLiteral("Súbor neobsahuje žiadne vyúčtovania za rok ")
                               + QString::number(openYear - 1));
        }
        break;
    case kTagPredpis:
        textAlert->setText(QStringLiteral("Vyznačte dátum predpisu, ktorý sa má importovať. V prípade ak predpis "
                                          "so zadaným dátumom už existuje bude pri importe vynechaný !!!"));
        for (const QString& entry : entries)
            addEntry(entry, Qt::Unchecked);
        // The last row is the undated "last valid prescription", so a single row means that no
        // dated prescription was found. Two rows, one dated and one undated, are the least that
        // enables the button.
        BtImport->setEnabled(entries.size() > 1);
        break;
    default:
        textAlert->setText(
            QStringLiteral("Vyznačte dátum odpisu stavu vody (%1), ktorý sa má importovať.(do importu sa zahrnie len "
                           "odpis stavu merača vody, nie počiatočný alebo koncový stav pri výmene merača)")
                .arg(tag_ == kTagStudenaVoda ? QStringLiteral("SV") : QStringLiteral("TUV")));
        // The button is left disabled here on purpose: SelectionExportClick enables it as soon as
        // exactly one reading is checked.
        for (const QString& entry : entries)
            addEntry(entry, Qt::Unchecked);
        break;
    }
    filling_ = false;
    // The list shows its first entry whole, however it was scrolled before.
    SelectionExport->scrollToTop();
}

// The item joins the list in its constructor, so setting its flags and check state already sends
// itemChanged; callers must have filling_ raised. Without the enabled flag the user cannot toggle
// the row, but code still can.
void TFormNewYear::addEntry(const QString& text, Qt::CheckState state, bool enabled)
{
    auto* item = new QListWidgetItem(text, SelectionExport);
    Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
    if (enabled)
        flags |= Qt::ItemIsEnabled;
    item->setFlags(flags);
    item->setCheckState(state);
}

// Returns the row numbers from top to bottom, which is also the order of import. A half checked
// row does not count as checked.
std::vector<int> TFormNewYear::checkedEntries() const
{
    std::vector<int> checked;
    for (int i = 0; i < SelectionExport->count(); ++i)
        if (SelectionExport->item(i)->checkState() == Qt::Checked)
            checked.push_back(i);
    return checked;
}

void TFormNewYear::NewYearValChange(int year)
{
    // The year field can change while the list is still empty or holds import rows, hence both
    // tests before the payments row is touched.
    if (tag_ == kTagExport && SelectionExport->count() > kPartPayments) {
        filling_ = true;
        SelectionExport->item(kPartPayments)->setText(QStringLiteral("Platby patriace na rok ") + QString::number(year));
        filling_ = false;
    }
}

// For an export keeps the two prescription rows exclusive; for water readings enables the import
// while exactly one row is checked. Billings and prescriptions need nothing here, as their button
// is set by scan().
void TFormNewYear::SelectionExportClick(QListWidgetItem*)
{
    if (filling_)
        return;
    if (tag_ == kTagExport) {
        QListWidgetItem* keep = SelectionExport->item(kPartKeepDate);
        QListWidgetItem* january = SelectionExport->item(kPartJanuary);
        if (!keep || !january)
            return;
        // The two prescription dates exclude each other; both may be off.
        filling_ = true;
        // clearedPart_ remembers which of the two rows gave way last, and so which one is new when
        // both are checked. With January checked and clearedPart_ at kPartKeepDate, checking the
        // other row unchecks January and moves clearedPart_ to kPartJanuary; checking January
        // again then takes the second branch. Unchecking a row matches neither branch in a way
        // that would check the other, so both can be off.
        if (keep->checkState() == Qt::Checked && clearedPart_ == kPartKeepDate) {
            january->setCheckState(Qt::Unchecked);
            clearedPart_ = kPartJanuary;
        } else if (january->checkState() == Qt::Checked && clearedPart_ == kPartJanuary) {
            keep->setCheckState(Qt::Unchecked);
            clearedPart_ = kPartKeepDate;
        }
        filling_ = false;
    } else if (tag_ == kTagStudenaVoda || tag_ == kTagTeplaVoda) {
        BtImport->setEnabled(checkedEntries().size() == 1);
    }
}

void TFormNewYear::Button1Click()
{
    filedialogs::Request request;
    request.title = QStringLiteral("Uložiť ako ...");
    request.dir = QFileInfo(LFileName->text()).absolutePath();
    request.filter = QStringLiteral("Všetky súbory|*.*|Súbory spoločenstva|*.ypx");
    request.filterIndex = 2;
    request.defaultSuffix = QStringLiteral("ypx");
    request.suffixRequired = true;
    // An existing file is never written over, so the dialog asks nothing
    // about it: a chosen existing name becomes the next free one.
    request.confirmOverwrite = false;
    const QString chosen = filedialogs::saveFileName(this, request);
    // A cancelled dialog leaves no name.
    LFileName->setText(freeNewYearName(chosen));
}

// The bar is put back to 0 before it is shown, so it does not flash the end state of the previous
// run.
void TFormNewYear::working(const QString& text)
{
    workLabel->setText(text);
    workLabel->show();
    workShape->show();
    ExportStav->setValue(0);
    ExportStav->show();
}

void TFormNewYear::doneWorking()
{
    workLabel->hide();
    workShape->hide();
    ExportStav->hide();
}

// Builds the new year's model from the checked parts, has the library write it, then adds the
// journal. The result tells whether the data file exists, not whether everything succeeded: a
// failed journal is reported but still returns true, so the dialog closes, whereas false keeps it
// open for another try.
bool TFormNewYear::writeNewYear(const QString& fileName)
{
    YpxModel& open = main_.model();
    const auto isChecked = [this](int part) {
        QListWidgetItem* item = SelectionExport->item(part);
        return item && item->checkState() == Qt::Checked;
    };
    TNewYearOptions options;
    options.newYear = int(NewYearVal->value());
    options.payments = isChecked(kPartPayments);
    options.prescriptionFromJanuary = isChecked(kPartJanuary);
    options.constants = isChecked(kPartConstants);
    options.footer = isChecked(kPartFooter);
    options.lastBilling = isChecked(kPartBilling);

    BusyCursor busy;
    working(QStringLiteral("Export ..."));
    // At least 1, because a Qt progress bar with the range 0 to 0 turns into a busy indicator
    // without an end.
    ExportStav->setRange(0, std::max(newYearStepCount(open), 1));
    std::unique_ptr<YpxModel> year = buildNewYearModel(open, options, [this]() {
        // Held at the maximum, since QProgressBar ignores a value outside its range and the
        // callback may come more often than was counted.
        ExportStav->setValue(std::min(ExportStav->value() + 1, ExportStav->maximum()));
    });
    TDataFile bundle = year->bundle();
    bundle.nazovYpx = open.ypx.nazov;
    bundle.rezim = 2;
    bundle.priecinok.clear();
    bundle.login = main_.setup().dbMeno;

    TBoundLibraries& libs = main_.libraries();
    // Asked before writing, because afterwards a file left behind by a failed attempt could not be
    // told from one that had been there already.
    const bool existed = QFileInfo::exists(fileName);
    QString written;
    // Without a bound writer the name stays empty, which leads into the same error message as a
    // write that failed. From here on the name returned in written is used, not the one asked for.
    if (libs.UlozitAko.bound)
        written = libs.UlozitAko.fn(fileName, bundle, year->ypx, main_.mainWindow()->findChild<QStatusBar*>(),
                                    ExportStav);
    if (written.isEmpty()) {
        doneWorking();
        MyMessage(QStringLiteral("Chyba!"),
                  savefailure::message(savefailure::detail(fileName, savefailure::writerReason(libs), existed)),
                  mesgo::kNotice);
        return false;
    }
    const QString shownName = QDir::toNativeSeparators(written);
    bool journal = isJournalChosen();
    // The open file may have no journal to carry over: then none is written
    // and none is claimed.
    bool noJournal = false;
    if (journal) {
        // Starts as a failure, so a call that leaves the result untouched is not taken for
        // success, which is 0.
        int result = -1;
        libs.exportForNewYear.fn(result, open.fileName, written, year->ypx, ExportStav);
        if (result == kasorresult::kBezDennika) {
            journal = false;
            noJournal = true;
        } else if (result != 0) {
            doneWorking();
            MyMessage(QStringLiteral("Chyba!"),
                      QStringLiteral("Súbor nového obdobia je uložený, ale peňažný denník sa do neho nepodarilo "
                                     "preniesť (chyba %1).")
                          .arg(result)
                          + QStringLiteral("\n\nSúbor nového obdobia: ") + shownName,
                      mesgo::kNotice);
            return true;
        }
    }
    doneWorking();
    // The administrator opens the new year's file next: where it is, is
    // said once it is there.
    MyMessage(kInformacia,
              QStringLiteral("Údaje pre rok %1 boli uložené do súboru:\n").arg(options.newYear) + shownName
                  + (journal ? QStringLiteral("\nPeňažný denník nového obdobia je uložený vedľa neho.") : QString())
                  + (noJournal ? QStringLiteral("\nOtvorený súbor nemá peňažný denník, preto sa žiadny nepreniesol.")
                               : QString()),
              mesgo::kNotice);
    return true;
}

// Tests the bindings again besides the check mark, since writeNewYear calls exportForNewYear.fn on
// the strength of this answer alone.
bool TFormNewYear::isJournalChosen() const
{
    const QListWidgetItem* item = SelectionExport->item(kPartJournal);
    const TBoundLibraries& libs = main_.libraries();
    return item && item->checkState() == Qt::Checked && libs.ShowDennik.bound && libs.exportForNewYear.bound;
}

// Every check and question comes before writeNewYear, so whichever one stops the export, no file
// has been created yet and the dialog stays open with what was typed.
void TFormNewYear::ButtonOKClick()
{
    // The year as typed: a text that is no year is refused by its field,
    // and nothing is written.
    if (!NewYearVal->confirm())
        return;
    // A typed name goes the way of a chosen one: a file or a journal that
    // is there already is never written over, the next free name is taken
    // and the closing message names it.
    const QString fileName = freeNewYearName(LFileName->text().trimmed());
    const QFileInfo target(fileName);
    // A new file needs an existing folder; the journal follows only a file
    // that was written.
    if (fileName.isEmpty() || !target.absoluteDir().exists()) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Priečinok pre súbor nového obdobia neexistuje: ")
                      + (fileName.isEmpty() ? QStringLiteral("(nezadaný)") : target.absolutePath()),
                  mesgo::kNotice);
        return;
    }
    // Puts the name actually used into the field before the remaining questions, so the user sees
    // it even if the export stops at one of them.
    LFileName->setText(fileName);
    // The journal still in the old currency must not start the new year's.
    if (isJournalChosen() && !main_.journalReady())
        return;
    // A new year that does not follow the open file's year is most likely a
    // slip; it is written only when the administrator says so.
    const int newYear = int(NewYearVal->value());
    const int oldYear = int(OldYearVal->value());
    // With 2024 open, 2024 and 2023 bring up the question, while 2025 or any later year goes
    // through without one. The answer offered by default is No.
    if (newYear <= oldYear
        && MyMessage(QStringLiteral("Upozornenie"),
                     QStringLiteral("Rok nového obdobia (%1) nie je neskorší ako rok platnosti údajov otvoreného súboru "
                                    "(%2). Naozaj exportovať údaje pre rok %1?")
                         .arg(newYear)
                         .arg(oldYear),
                     mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
               != mesgo::kYes)
        return;
    if (writeNewYear(fileName))
        accept();
}

void TFormNewYear::importEntry(int32_t mode, double date)
{
    main_.readOtherDataFile(mode, date, choice_, ExportStav);
}

// Imports the checked rows with the choice_ left by the scan. Each kind of import ends with
// accept(), which closes the dialog.
void TFormNewYear::BtImportClick()
{
    const std::vector<int32_t> values = scannedValues(scan_);
    const std::vector<int> checked = checkedEntries();
    auto dateOf = [&values](int entry) {
        // The rows follow the order of the scanned values, so the row number is the index. A row
        // beyond them has no date and gives -1.0: with three values, rows 0 to 2 give their dates
        // and row 3 gives -1.0.
        return entry < int(values.size()) ? double(values[std::size_t(entry)]) : -1.0;
    };
    if (tag_ == kTagVyuctovanie) {
        // The rows are independent check boxes and the button does not watch their number for
        // billings, so none or several can be checked on arrival here.
        if (checked.size() != 1) {
            MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Musí byť označené len jedno vyúčtovanie"),
                      mesgo::kNotice);
            return;
        }
        working(QStringLiteral("Importujem ..."));
        importEntry(datafile::kImportVyuct, dateOf(checked.front()));
        doneWorking();
        main_.showStatus(2, QStringLiteral("Aktualizácia dát ..."));
        // The totals of all billings are computed again after the import because the imported one
        // is their reference. The result -1 asks the user to delete and import the previous year's
        // billing anew; the import itself is not undone, and the dialog closes either way.
        if (AktualAllVyuct(main_.model()) == -1)
            MyMessage(kInformacia,
                      QStringLiteral("POZOR !!! Aby bola suma vyúčtovania správne zobrazená, vymažte a znovu "
                                     "importujte vyúčtovanie predchádzajúceho roku."),
                      mesgo::kNotice);
        else
            MyMessage(kInformacia, QStringLiteral("Celková suma všetkých vyúčtovaní bola úspešne prepočítaná."),
                      mesgo::kNotice);
        main_.showStatus(2, QString());
        accept();
        return;
    }
    if (tag_ == kTagPredpis) {
        working(QStringLiteral("Importujem ..."));
        // The last entry, "Posledný platný predpis", stands for no date.
        for (int entry : checked)
            importEntry(datafile::kImportPredpis, dateOf(entry));
        doneWorking();
        accept();
        return;
    }
    if (SelectionExport->count() == 0)
        return;
    // Must be set before the loop, as the date travels to readOtherDataFile inside choice_. Index
    // 1 is the entry for 31.12.; anything else means 1.1.
    choice_.readingDate = cbDateSel->currentIndex() == 1 ? ReadingDate::LastOfYear : ReadingDate::FirstOfYear;
    working(QStringLiteral("Importujem ..."));
    for (int entry : checked)
        importEntry(tag_ == kTagStudenaVoda ? datafile::kImportSV : datafile::kImportTV, dateOf(entry));
    doneWorking();
    accept();
}
