#include "ypx/owners/paymentimportwindow.h"
#include "common/text/numberinput.h"
#include "ypx/owners/ownerfigures.h"

#include "ypx/owners/accountselectframe.h"
#include "ypx/owners/ownerentry.h"
#include "ypx/owners/paymentaccount.h"
#include "ypx/owners/paymentimport.h"
#include "ypx/owners/paymentsettlement.h"
#include "ypx/model/ownerpenalties.h"
#include "ypx/app/boundlibs.h"
#include "ypx/app/mainformlink.h"
#include "ypx/calc/listmaintenance.h"

#include "common/model/duplicatepayment.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/paymentyear.h"
#include "common/model/tgetobratysetup.h"
#include "common/model/timpplatba.h"
#include "common/platform/fonts.h"
#include "common/statement/readrefusal.h"
#include "common/statement/readstatementfile.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"
#include "common/ui/shape.h"
#include "mesgo/commandgate.h"
#include "mesgo/datefield.h"
#include "mesgo/fieldkind.h"
#include "mesgo/filetextfield.h"
#include "mesgo/mesgo.h"
#include "mesgo/ownchanges.h"
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kOwner = QStringLiteral("ImportPenvo");

QLabel* label(QWidget* parent, const QString& text, const QString& name = QString())
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QLabel* valueLabel(QWidget* parent, const QString& name)
{
    QLabel* l = label(parent, QString(), name);
    QFont font = l->font();
    font.setBold(true);
    l->setFont(font);
    l->setMinimumWidth(160);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The 16-pixel globe of the bank service, crossed out in red for a bank
// that has no online service.
QPixmap globe(bool crossed)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 90, 160), 1.2));
    p.setBrush(QColor(170, 210, 245));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 1.5, 6, 13));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    if (crossed) {
        p.setPen(QPen(QColor(220, 0, 0), 2));
        p.drawLine(QPointF(2, 2), QPointF(14, 14));
    }
    return pixmap;
}

struct BankNames {
    bool online;
    const char* service;
    const char* bank;
};

BankNames bankNames(int bankType)
{
    switch (bankType) {
    case 1: return {false, "VUB a.s.", ""};
    case 2: return {true, "DATABANKING", "SLOVENSKÁ SPORITEĽŇA"};
    case 3: return {false, "Tatrabanka a.s.", ""};
    case 4: return {false, "Prima banka a.s.", ""};
    case 5: return {false, "ČSOB a.s.", ""};
    case 6: return {true, "UniCredit Bank", ""};
    default: return {false, "Chyba !!!", ""};
    }
}

} // namespace

TImportPenvo::TImportPenvo(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main)
{
    // Its done() asks nothing before closing (it only lets the reading
    // go): the closing asks about a purpose typed and not added, which the
    // close box once dropped unasked while the window said it guarded it.
    setObjectName(kOwner);
    setWindowTitle(QStringLiteral("Import platieb"));
    setModal(true);
    buildWindow();
    connectControls();
    clickLog_ = new DbgLoger(this, kOwner);

    // FormCreate: the period of the current month up to today.
    const QDate today = tdate::toQDate(ypxclock::today());
    showDate(DateTo, tdate::fromQDate(today));
    showDate(DateFrom, tdate::fromQDate(QDate(today.year(), today.month(), 1)));
    main_.splashStepProgress();
}

TImportPenvo::~TImportPenvo() = default;

void TImportPenvo::buildWindow()
{
    auto* outer = new QVBoxLayout(this);

    auto* period = new QHBoxLayout;
    LNazov = label(this, QStringLiteral("Výpis od"), QStringLiteral("LNazov"));
    DateFrom = new mesgo::TDateField(this);
    DateFrom->setObjectName(QStringLiteral("DateFrom"));
    Label16 = label(this, QStringLiteral("do"), QStringLiteral("Label16"));
    DateTo = new mesgo::TDateField(this);
    DateTo->setObjectName(QStringLiteral("DateTo"));
    for (mesgo::TDateField* field : {DateFrom, DateTo}) {
        field->setMinimumWidth(110);
        // The payment of a date is looked up as the date is typed whole, in
        // sight, before "Pridať" can add one.
        field->setTakenWhenWhole(true);
    }
    ImZemNo = label(this, QString(), QStringLiteral("ImZemNo"));
    ImZemYes = label(this, QString(), QStringLiteral("ImZemYes"));
    for (QLabel* image : {ImZemNo, ImZemYes}) {
        image->setPixmap(globe(image == ImZemNo));
        image->setFixedSize(22, 22);
        image->setAlignment(Qt::AlignCenter);
    }
    LSluzbaName = label(this, QString(), QStringLiteral("LSluzbaName"));
    QFont bold = LSluzbaName->font();
    bold.setBold(true);
    LSluzbaName->setFont(bold);
    LBnkName = label(this, QString(), QStringLiteral("LBnkName"));
    period->addWidget(LNazov);
    period->addWidget(DateFrom);
    period->addWidget(Label16);
    period->addWidget(DateTo);
    period->addSpacing(16);
    period->addWidget(ImZemNo);
    period->addWidget(ImZemYes);
    period->addWidget(LSluzbaName);
    period->addWidget(LBnkName);
    period->addStretch(1);
    outer->addLayout(period);

    FrUcetSelect1 = new TFrUcetSelect(this);
    FrUcetSelect1->hide();
    outer->addWidget(FrUcetSelect1, 1);

    auto* data = new QGroupBox(QStringLiteral("Údaje o platbe"), this);
    paymentBox_ = data;
    auto* grid = new QGridLayout(data);
    const char* const captions[] = {"Číslo účtu:", "Číslo dokladu:", "Dátum:", "Suma:", "Text:",
                                    "Variabilný symbol:", "Konštantný symbol:", "Špecifický symbol:"};
    QLabel** values[] = {&LCisloUctu, &LDoklad, &LDate, &LSuma, &LText, &LVSymbol, &LKSymbol, &LSSymbol};
    const char* const names[] = {"LCisloUctu", "LDoklad", "LDate", "LSuma", "LText", "LVSymbol", "LKSymbol",
                                 "LSSymbol"};
    for (int i = 0; i < 8; ++i) {
        // Account, document, date and amount on the left; text and symbols
        // on the right.
        const int row = i < 4 ? i : i - 4;
        const int column = i < 4 ? 0 : 2;
        grid->addWidget(label(data, QString::fromUtf8(captions[i])), row, column);
        *values[i] = valueLabel(data, QString::fromLatin1(names[i]));
        grid->addWidget(*values[i], row, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    outer->addWidget(data);

    auto* assign = new QGroupBox(QStringLiteral("Platbu priradiť pre "), this);
    auto* a = new QGridLayout(assign);
    a->addWidget(label(assign, QStringLiteral("Byt č.")), 0, 0);
    a->addWidget(label(assign, QStringLiteral("Meno")), 0, 1);
    a->addWidget(label(assign, QStringLiteral("Komentár")), 0, 2);
    ENumBytu = new QLineEdit(assign);
    ENumBytu->setObjectName(QStringLiteral("ENumBytu"));
    ENumBytu->setMaxLength(255);
    ENumBytu->setMinimumWidth(60);
    // Read as the flat looked for when the lookup runs and when "Použiť" takes it.
    mesgo::declareKind(ENumBytu, mesgo::numberKind(QStringLiteral("Byt č."), ownerfigures::flatOrEntrance()));
    // It only chooses whose payment the turnover shown would be: a flat
    // typed and the window closed leaves nothing of the association's data
    // unstored.
    mesgo::declareChoosesWhatIsShown(ENumBytu);
    CBMeno = new QComboBox(assign);
    CBMeno->setObjectName(QStringLiteral("CBMeno"));
    CBMeno->setMinimumWidth(220);
    CBMeno->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Komentar = new QComboBox(assign);
    Komentar->setObjectName(QStringLiteral("Komentar"));
    Komentar->setEditable(true);
    Komentar->setInsertPolicy(QComboBox::NoInsert);
    mesgo::holdFileText(Komentar);
    Komentar->setMinimumWidth(220);
    Komentar->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    a->addWidget(ENumBytu, 1, 0);
    a->addWidget(CBMeno, 1, 1);
    a->addWidget(Komentar, 1, 2);
    a->setColumnStretch(1, 1);
    a->setColumnStretch(2, 1);
    CBPlatby = new QCheckBox(QStringLiteral("Zapísať do prehľadu platieb"), assign);
    CBPlatby->setObjectName(QStringLiteral("CBPlatby"));
    CBPlatby->setChecked(true);
    CBPlatby->setEnabled(false);
    CheckBox1 = new QCheckBox(QStringLiteral("Zapísať do peňažného denníka"), assign);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setEnabled(false);
    CheckBox1->hide();
    // A turnover whose symbol names no owner is said to be one, as the
    // journal's import says it, instead of an empty name and a dead button.
    LBezVlastnika = label(assign, QStringLiteral("Zadajte číslo bytu a vyberte vlastníka: platbe sa podľa symbolu "
                                                 "nenašiel žiadny vlastník."),
                          QStringLiteral("LBezVlastnika"));
    LBezVlastnika->setWordWrap(true);
    LBezVlastnika->setStyleSheet(QStringLiteral("color: #820000"));
    LBezVlastnika->hide();
    a->addWidget(LBezVlastnika, 2, 0, 1, 3);
    a->addWidget(CBPlatby, 3, 0, 1, 3);
    a->addWidget(CheckBox1, 4, 0, 1, 3);
    outer->addWidget(assign);
    assignBox_ = assign;

    auto* bottom = new QHBoxLayout;
    workShape = new TShape(this);
    workShape->setObjectName(QStringLiteral("workShape"));
    workShape->setFixedSize(10, 10);
    workShape->setBrushColor(QColor(130, 0, 0));
    workLabel = label(this, QStringLiteral("Export ..."), QStringLiteral("workLabel"));
    ExportStav = new QProgressBar(this);
    ExportStav->setObjectName(QStringLiteral("ExportStav"));
    ExportStav->setTextVisible(false);
    ExportStav->setMaximumHeight(14);
    SelNext = new QToolButton(this);
    SelNext->setObjectName(QStringLiteral("SelNext"));
    SelNext->setText(QStringLiteral(">>"));
    SelNext->setToolTip(QStringLiteral("Prechod na ďalšiu platbu bez zápisu"));
    BtAdd = new QPushButton(QStringLiteral("Pridať"), this);
    BtAdd->setObjectName(QStringLiteral("BtAdd"));
    ButtonStorno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    ButtonStorno->setObjectName(QStringLiteral("ButtonStorno"));
    for (QPushButton* b : {BtAdd, ButtonStorno}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    bottom->addWidget(workShape);
    bottom->addWidget(workLabel);
    bottom->addWidget(ExportStav, 1);
    bottom->addStretch(1);
    bottom->addWidget(SelNext);
    bottom->addWidget(BtAdd);
    bottom->addWidget(ButtonStorno);
    outer->addLayout(bottom);

    ChangeNaj = new QTimer(this);
    ChangeNaj->setObjectName(QStringLiteral("ChangeNaj"));
    ChangeNaj->setInterval(750);
    ENumBytu->installEventFilter(this);
}

void TImportPenvo::connectControls()
{
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::close); // reads nothing typed: closes
    mesgo::readsNothingTyped(ButtonStorno);
    mesgo::command(this, BtAdd, [this] { BtAddClick(); });
    // reads nothing typed: passes the payment shown over
    connect(SelNext, &QToolButton::clicked, this, &TImportPenvo::SelNextClick);
    mesgo::command(this, FrUcetSelect1->SpeedButton1, [this] { FrUcetSelect1SpeedButton1Click(); });
    connect(CBMeno, &QComboBox::currentTextChanged, this, &TImportPenvo::CBMenoChange);
    // The window sets the decoded flat number through the edit as typing
    // does: either way the owners of that flat are listed after a pause.
    connect(ENumBytu, &QLineEdit::textChanged, this, [this]() { ChangeNaj->start(); });
    // A flat typed offers "Pridať" at once, also where the symbol named no
    // owner: a click before the pause has listed the flat's owners lists
    // them first (settling), where a greyed button once took the click
    // without a word.
    connect(ENumBytu, &QLineEdit::textEdited, this, [this]() {
        if (position_ >= 1 && position_ <= int(turnovers_.size()) && !beyondPeriod_)
            setAddEnabled(true);
    });
    mesgo::whenLeft(this, ChangeNaj, &QTimer::timeout, [this] { ChangeNajTimer(); });
    mesgo::whenLeft(this, DateFrom, &mesgo::TDateField::valueChanged, [this] { DateFromChange(); });
    mesgo::whenLeft(this, DateTo, &mesgo::TDateField::valueChanged, [this] { DateToChange(); });
}

bool TImportPenvo::eventFilter(QObject* watched, QEvent* event)
{
    // A key typed into the flat number drops the entrance the symbol gave.
    if (watched == ENumBytu && event->type() == QEvent::KeyPress && decodedEntrance_ >= 0)
        decodedEntrance_ = -1;
    return QDialog::eventFilter(watched, event);
}

void TImportPenvo::prepareBank(int bankType)
{
    ImZemNo->hide();
    ImZemYes->hide();
    ExportStav->setValue(0);
    bankType_ = bankType;
    const BankNames names = bankNames(bankType);
    (names.online ? ImZemYes : ImZemNo)->show();
    LSluzbaName->setText(QString::fromUtf8(names.service));
    LBnkName->setText(QString::fromUtf8(names.bank));
}

int TImportPenvo::ShowBanka(int bankType)
{
    prepareBank(bankType);
    return exec();
}

void TImportPenvo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The reading starts once the window is up.
    FormActivate();
}

void TImportPenvo::hideProgress()
{
    workLabel->hide();
    workShape->hide();
    ExportStav->hide();
}

void TImportPenvo::ClearPayment()
{
    for (QLabel* l : {LCisloUctu, LDoklad, LDate, LSuma, LText, LVSymbol, LKSymbol, LSSymbol})
        l->clear();
    {
        const QSignalBlocker block(ENumBytu);
        ENumBytu->clear();
    }
    LBezVlastnika->hide();
    hideProgress();
}

void TImportPenvo::badFile(int result, const QString& damage)
{
    // The record the reader refused follows the general words, so that the
    // administrator can find it in the file.
    if (const std::optional<statement::Refusal> refusal = statement::refusalOf(result, damage))
        MyMessage(refusal->caption, refusal->text, mesgo::kNotice);
}

void TImportPenvo::FormActivate()
{
    dbgLog(kOwner, QStringLiteral("FormActivate"), "(typ:%d)", bankType_);
    releaseTurnovers();
    ClearPayment();
    showAccountChoice(false);
    CBMeno->clear();
    setAddEnabled(false);
    // The period is open until a statement's header limits it.
    periodFirst_ = 0.0;
    periodLast_ = 0.0;
    fromMaximum_ = 0.0;
    workLabel->setText(QStringLiteral("Import sa pripravuje ..."));
    workLabel->show();
    ExportStav->show();
    workShape->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    int result = statement::kNotSupported;
    QString damage;
    if (statement::recordTails(bankType_)) {
        statement::ReadingControls controls;
        controls.dialogParent = this;
        controls.status = workLabel;
        controls.reading = &reading_;
        controls.period = [this](double first, double second) { setStatementPeriod(first, second); };
        controls.progress = ExportStav;
        controls.damage = &damage;
        result = statement::ReadStatementFile(turnovers_, bankType_, statement::kCredits,
                                              statement::statementFileDialog(), main_.setup(), controls);
        if (result != statement::kRead)
            fromMaximum_ = 0.0;
    } else if (bankType_ != statement::kSlspOnline) {
        ImZemNo->show();
        ImZemYes->hide();
        LSluzbaName->setText(QStringLiteral("Chyba !!!"));
        LBnkName->clear();
    }
    if (bankType_ == statement::kSlspOnline) {
        showOnlineAccounts();
        return;
    }

    if (result == statement::kRead) {
        position_ = 0;
        lastAdded_ = 0;
        ShowNextPayment();
    } else {
        badFile(result, damage);
        workShape->hide();
        workLabel->hide();
        // Nothing of the file can be imported: the window closes rather than
        // stand empty with commands that do nothing. It is being shown
        // still, so it closes once that is done.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                reject();
        });
    }
    ExportStav->hide();
}

void TImportPenvo::showAccountChoice(bool shown)
{
    FrUcetSelect1->setVisible(shown);
    paymentBox_->setVisible(!shown);
    assignBox_->setVisible(!shown);
}

void TImportPenvo::showOnlineAccounts()
{
    const TBoundLibraries& libs = main_.libraries();
    if (!libs.AktualStavUctu.bound || !libs.GetObratList.bound) {
        hideProgress();
        MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Modul Databanking nie je k dispozícii."), mesgo::kNotice);
        return;
    }
    showAccountChoice(true);
    FrUcetSelect1->SpeedButton1->setEnabled(false);
    FrUcetSelect1->Label11->setText(QStringLiteral("Čakajte, preberám zoznam účtov ..."));
    statement::ReadOnlineAccounts(bankType_, main_.setup(), workLabel, ExportStav, FrUcetSelect1->CBAccount,
                                  libs.AktualStavUctu.fn);
    // The library's own messages come as one entry headed "Databanking":
    // shown, but no account to download.
    QListWidget* accounts = FrUcetSelect1->CBAccount;
    const bool listed = accounts->count() > 0
                        && !accounts->item(0)->text().startsWith(QStringLiteral("Databanking#"));
    FrUcetSelect1->SpeedButton1->setEnabled(listed);
    if (listed)
        accounts->setCurrentRow(0);
    FrUcetSelect1->Label11->setText(QStringLiteral("Vyberte si účet a stlačte tlačidlo pokračovať ..."));
    hideProgress();
}

void TImportPenvo::FrUcetSelect1SpeedButton1Click()
{
    const int account = FrUcetSelect1->CBAccount->currentRow();
    if (account < 0 || !FrUcetSelect1->SpeedButton1->isEnabled())
        return;
    const TBoundLibraries& libs = main_.libraries();
    TGetObratySetup filter;
    if (!DateFrom->confirm() || !DateTo->confirm())
        return;
    filter.datumOd = fromDate();
    filter.datumDo = toDate();
    filter.volby[TGetObratySetup::Fees] = 0;
    filter.volby[TGetObratySetup::Debits] = 0;
    filter.mena = main_.model().ypx.hlavnaMena == 0 ? QStringLiteral("SKK") : QStringLiteral("EUR");

    FrUcetSelect1->Label11->setText(QStringLiteral("Preberám obraty ..."));
    ExportStav->setRange(0, 100);
    ExportStav->setValue(0);
    ExportStav->show();
    workShape->show();
    workLabel->show();
    FrUcetSelect1->SpeedButton1->setEnabled(false);
    int status = 1;
    const QList<TImpPlatba> downloaded = libs.GetObratList.fn(&main_.setup(), &filter, account, ExportStav, &status);

    for (const TImpPlatba& t : downloaded)
        if (t.typ == statement::kCredits)
            turnovers_.push_back(std::make_unique<TImpPlatba>(t));
    showAccountChoice(false);
    hideProgress();
    if (downloaded.isEmpty() && status != 2) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Nepodarilo sa prevziať žiadne obraty. Skontrolujte či je správne nastavené obdobie."),
                  mesgo::kNotice);
        return;
    }
    // A list the bank broke off may lack payments: the administrator must know.
    if (status != 0)
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Zoznam obratov z banky nie je úplný, niektoré platby môžu chýbať. "
                                 "Skúste ich prevziať znovu."),
                  mesgo::kNotice);
    if (turnovers_.empty())
        return;
    ExportStav->setRange(0, int(turnovers_.size()));
    ExportStav->setValue(0);
    position_ = 0;
    lastAdded_ = 0;
    workShape->show();
    workLabel->show();
    ShowNextPayment();
}

void TImportPenvo::setAddEnabled(bool enabled)
{
    BtAdd->setEnabled(enabled);
}

void TImportPenvo::fillOwners(const std::vector<int>& owners, int select)
{
    const YpxModel& model = main_.model();
    const QSignalBlocker block(CBMeno);
    CBMeno->clear();
    for (int i : owners)
        CBMeno->addItem(ownerEntryText(model.ypx, *model.NajomniciList.Items(i)));
    if (CBMeno->count() > 0)
        CBMeno->setCurrentIndex(std::max(0, select));
    LBezVlastnika->setVisible(CBMeno->count() == 0);
}

void TImportPenvo::showTurnover(const TImpPlatba& t)
{
    const YpxModel& model = main_.model();
    LCisloUctu->setText(t.protiucet);
    LDoklad->setText(t.doklad);
    LDate->setText(tdate::format(t.datum, QStringLiteral("dd.MM.yyyy")));
    LSuma->setText(numfmt::formatFloat(QStringLiteral("0.00 "), t.amount()) + model.ypx.getMenaText());
    LText->setText(t.text);
    LVSymbol->setText(t.vs);
    LKSymbol->setText(t.ks);
    LSSymbol->setText(t.ss);
}

void TImportPenvo::ShowNextPayment()
{
    if (position_ < 0 || position_ >= int(turnovers_.size()))
        return;
    const TImpPlatba& t = *turnovers_[std::size_t(position_)];
    workLabel->setText(QStringLiteral("Platba ... (%1/%2)").arg(position_ + 1).arg(turnovers_.size()));
    ExportStav->setValue(position_ + 1);
    if (t.typ == statement::kCredits) {
        showTurnover(t);
        const TBoundLibraries& libs = main_.libraries();
        // The file library's decoder when it is bound; the program's own,
        // which follows the same rules, when it is not.
        const paymentimport::Decoder decode = libs.IDPlDecode.bound
                                                  ? paymentimport::Decoder(libs.IDPlDecode.fn)
                                                  : paymentimport::Decoder(&statement::IDPlDecode);
        const TVchodByt where = paymentimport::decodeTurnover(main_.model().ypx, t, decode);
        ENumBytu->setText(QString::number(where.byt));
        decodedEntrance_ = where.vchod;
        fillOwners(paymentimport::ownersOfFlat(main_.model().NajomniciList, where.byt, where.vchod), 0);
        if (CBMeno->count() > 0)
            CBMenoChange();
        showPeriodLimit(t);
    }
    ++position_;
}

void TImportPenvo::showPeriodLimit(const TImpPlatba& turnover)
{
    // A turnover after the period's end is not added.
    beyondPeriod_ = tdate::wholeDay(turnover.datum) > tdate::wholeDay(toDate());
    setAddEnabled(CBMeno->count() > 0 && !beyondPeriod_);
}

void TImportPenvo::ChangeNajTimer()
{
    ChangeNaj->stop();
    if (ENumBytu->text().isEmpty())
        return;
    const QString before = CBMeno->currentText();
    // A flat number is whole; any other text finds no flat.
    const int flat = int(numinput::read(ENumBytu->text(), ownerfigures::flatOrEntrance()).value.value_or(-1.0));
    const NajomnikList& owners = main_.model().NajomniciList;
    const std::vector<int> found = paymentimport::ownersOfFlat(owners, flat);
    int select = -1;
    for (std::size_t k = 0; k < found.size(); ++k)
        if (owners.Items(found[k])->vchod == decodedEntrance_)
            select = int(k);
    fillOwners(found, select);
    if (CBMeno->count() > 0) {
        // The owner shown stays with his purposes and the one chosen of
        // them; another owner gets his own (a change the person must see
        // before "Pridať" adds anything).
        if (CBMeno->currentText() != before) {
            mesgo::changedOnItsOwn(CBMeno);
            CBMenoChange();
        }
        setAddEnabled(!beyondPeriod_);
    } else {
        if (!before.isEmpty())
            mesgo::changedOnItsOwn(CBMeno);
        setAddEnabled(false);
    }
}

void TImportPenvo::CBMenoChange()
{
    const YpxModel& model = main_.model();
    const int owner = ownerByEntryText(model.ypx, model.NajomniciList, CBMeno->currentText());
    if (owner < 0)
        return;
    const QStringList purposes = paymentsettlement::purposesFor(model, owner);
    const QString text = Komentar->currentText();
    Komentar->clear();
    Komentar->addItems(purposes);
    if (!purposes.contains(text))
        Komentar->setEditText(QString());
    Komentar->setCurrentIndex(0);
}

void TImportPenvo::BtAddClick()
{
    // The payment and the owner on the screen are what is added: the owners
    // of a flat number typed are listed first, and the typed dates taken;
    // when that shows another owner or payment, nothing is added.
    if (!mesgo::settle(this, [this] { return DateFrom->confirm() && DateTo->confirm(); }))
        return;
    // A payment not added is shown until the person adds it or passes it
    // over: never skipped without a word.
    if (AddPayment() != AddOutcome::Stays)
        ShowNextPayment();
}

void TImportPenvo::SelNextClick()
{
    ShowNextPayment();
}

TImportPenvo::AddOutcome TImportPenvo::AddPayment()
{
    const int count = int(turnovers_.size());
    if (position_ > count || position_ == -1 || position_ == lastAdded_) {
        if (position_ == lastAdded_)
            MyMessage(QStringLiteral("Informácia"), QStringLiteral("Koniec výpisu platieb."), mesgo::kNotice);
        return AddOutcome::LeftOut;
    }
    if (position_ < 1)
        return AddOutcome::LeftOut;
    const TImpPlatba& turnover = *turnovers_[std::size_t(position_ - 1)];
    YpxModel& model = main_.model();
    // A flat number typed that is no flat number is refused, naming it; an
    // empty field finds no flat.
    int flat = -1;
    if (!ENumBytu->text().isEmpty()) {
        const std::optional<double> typed =
            mesgo::readNumber(QStringLiteral("Byt č."), ENumBytu->text(), ownerfigures::flatOrEntrance());
        if (!typed) {
            ENumBytu->setFocus();
            return AddOutcome::Stays;
        }
        flat = int(*typed);
    }
    int owner = -1;
    for (int i = 0; i < model.NajomniciList.Count() && owner < 0; ++i) {
        const Najomnik& o = *model.NajomniciList.Items(i);
        if (o.cisloBytu == flat && ownerEntryText(model.ypx, o) == CBMeno->currentText())
            owner = i;
    }
    // "Byt č." and "Meno" name no one owner (the flat emptied, or typed
    // since the owners were listed): the payment stays, and the person is
    // told what to choose.
    if (owner < 0) {
        MyMessage(QStringLiteral("Chyba"),
                  QStringLiteral("Zadajte číslo bytu a vyberte vlastníka tohto bytu. Platba sa nepridala."),
                  mesgo::kNotice);
        ENumBytu->setFocus();
        return AddOutcome::Stays;
    }
    lastAdded_ = position_;
    // The row keeps only the date's month, counted in that month of the data
    // year: a turnover of another year is never put there without a word.
    switch (paymentyear::fit(turnover.datum, model.ypx.rok)) {
    case paymentyear::Fit::DataYear:
        break;
    case paymentyear::Fit::NextYear:
        if (MyMessage(QStringLiteral("Upozornenie!"), paymentyear::nextYearQuestion(turnover.datum, model.ypx.rok),
                      mesgo::kQuestion, mesgo::DefaultAnswer::No)
            != mesgo::kYes)
            return AddOutcome::LeftOut;
        break;
    case paymentyear::Fit::OtherYear:
        MyMessage(QStringLiteral("Chyba"),
                  paymentyear::notInDataYear(turnover.datum, model.ypx.rok)
                      + QStringLiteral(" Pridajte ju v údajoch jej roka. Platba sa nepridala."),
                  mesgo::kNotice);
        return AddOutcome::LeftOut;
    }
    if (ExistPlatba(owner, turnover.datum, turnover.amount(), &model.PlatbyList)
        && MyMessage(duplicatepayment::caption(), duplicatepayment::question(), mesgo::kExistsQuestion,
                     mesgo::DefaultAnswer::No)
               != mesgo::kYes)
        return AddOutcome::LeftOut;
    if (!paymentimport::addTurnover(model, owner, turnover, Komentar->currentText())) {
        MyMessage(QStringLiteral("Chyba"), QStringLiteral("Vlastník nemá účet platieb. Platba sa nezapísala."),
                  mesgo::kNotice);
        return AddOutcome::LeftOut;
    }
    dbgLog(kOwner, QStringLiteral("AddPayment"), "(i:%d)", owner);
    recomputeOwnerPenalties(model, owner);
    if (QListWidget* list = main_.ownerList())
        list->setCurrentRow(owner);
    main_.ZoznamNajClick();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (QListWidget* months = main_.monthList())
        months->setCurrentRow(tdate::monthOf(turnover.datum) - 1);
    main_.MesiacChange();
    return AddOutcome::Added;
}

double TImportPenvo::fromDate() const
{
    return shownFrom_;
}

double TImportPenvo::toDate() const
{
    return shownTo_;
}

void TImportPenvo::setStatementPeriod(double first, double second)
{
    // The header's period: both fields show it, and the dates typed later
    // must lie in it.
    periodFirst_ = std::min(first, second);
    periodLast_ = std::max(first, second);
    fromMaximum_ = periodLast_;
    showDate(DateFrom, first);
    showDate(DateTo, second);
}

void TImportPenvo::showDate(mesgo::TDateField* field, double date)
{
    const QSignalBlocker block(field);
    field->setValue(date);
    (field == DateFrom ? shownFrom_ : shownTo_) = date;
}

bool TImportPenvo::takeTypedDate(mesgo::TDateField* field)
{
    double& shown = field == DateFrom ? shownFrom_ : shownTo_;
    const double typed = field->value().value_or(tdate::kNoDate);
    QString refusal;
    if (typed < 1.0)
        refusal = QStringLiteral("Zadajte dátum v tvare deň.mesiac.rok, napríklad 15.3.2026.");
    else if (periodFirst_ >= 1.0 && periodLast_ >= 1.0
             && (tdate::wholeDay(typed) < tdate::wholeDay(periodFirst_)
                 || tdate::wholeDay(typed) > tdate::wholeDay(periodLast_)))
        refusal = QStringLiteral("Dátum %1 je mimo obdobia výpisu %2 - %3.")
                      .arg(tdate::format(typed), tdate::format(periodFirst_), tdate::format(periodLast_));
    else if (field == DateFrom && shownTo_ >= 1.0 && tdate::wholeDay(typed) > tdate::wholeDay(shownTo_))
        refusal = QStringLiteral("Dátum „od“ %1 je neskôr ako dátum „do“ %2.")
                      .arg(tdate::format(typed), tdate::format(shownTo_));
    if (refusal.isEmpty()) {
        shown = typed;
        return true;
    }
    // The field gives back the date it showed; the message waits until the
    // typing that led to it is over.
    showDate(field, shown);
    QTimer::singleShot(0, this, [field, refusal]() {
        MyMessage(QStringLiteral("Chyba"), refusal, mesgo::kNotice);
        field->setFocus();
        field->selectAll();
    });
    return false;
}

void TImportPenvo::DateFromChange()
{
    if (reading_ || !takeTypedDate(DateFrom))
        return;
    searchFromDate();
}

void TImportPenvo::searchFromDate()
{
    const paymentimport::DateSearch found = paymentimport::searchFromDate(turnovers_, fromDate(), fromMaximum_);
    if (!tdate::sameDay(found.fromDate, fromDate()))
        showDate(DateFrom, found.fromDate);
    // The payment shown already stays as the person set it (owner, comment).
    if (found.position == position_ - 1 && found.position < int(turnovers_.size())) {
        showPeriodLimit(*turnovers_[std::size_t(found.position)]);
        return;
    }
    position_ = found.position;
    if (position_ < int(turnovers_.size()))
        mesgo::changedOnItsOwn(CBMeno);
    ShowNextPayment();
}

void TImportPenvo::DateToChange()
{
    if (!takeTypedDate(DateTo))
        return;
    // The search for a day runs no further than the end of the period.
    fromMaximum_ = toDate();
    if (reading_)
        return;
    searchFromDate();
}

void TImportPenvo::releaseTurnovers()
{
    turnovers_.clear();
    position_ = 0;
}

void TImportPenvo::done(int result)
{
    // FormClose, however the window closes: the progress line goes, and
    // with it the reading's turnovers.
    ChangeNaj->stop();
    hideProgress();
    releaseTurnovers();
    QDialog::done(result);
}
