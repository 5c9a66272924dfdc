#include "ypx/owners/paymentdialog.h"
#include "common/text/numberinput.h"
#include "ypx/owners/ownerfigures.h"

#include "ypx/owners/ownerentry.h"
#include "ypx/owners/paymentaccount.h"
#include "ypx/owners/paymentgridrow.h"
#include "ypx/owners/paymentsettlement.h"
#include "ypx/model/ownerpenalties.h"
#include "ypx/app/mainformlink.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/paymentyear.h"
#include "common/model/platba.h"
#include "common/model/tnajomnik.h"
#include "common/platform/fonts.h"
#include "common/text/numberinput.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"
#include "common/ui/elidedlabel.h"
#include "common/ui/ownerdraw.h"
#include "mesgo/commandgate.h"
#include "mesgo/datefield.h"
#include "mesgo/fieldkind.h"
#include "mesgo/filetextfield.h"
#include "mesgo/numberfield.h"
#include "mesgo/mesgo.h"
#include "mesgo/ownchanges.h"
#include "mesgo/settling.h"
#include "oplex/oplex.h"
#include "mesgo/placement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kOwner = QStringLiteral("Platby");
const QString kRecordCaption = QStringLiteral("Zapísanie platby");
const QString kCorrectCaption = QStringLiteral("Oprava platby");

const QColor kRefused(255, 128, 128);
const QColor kStored(193, 209, 238);

void setFieldColour(QWidget* field, const QColor& colour)
{
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, colour);
    field->setPalette(pal);
}

void resetFieldColour(QWidget* field)
{
    field->setPalette(QPalette());
}

QLabel* label(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A payment's amount: cents at most. Only a settlement of the previous
// year's billing may be below 0: an overpayment paid back to the owner, as
// the settlement purpose proposes it (minus the billing's balance). Any
// other payment below 0 took money off the owner's account without a word.
numinput::Limits paymentAmountLimits(const QString& purpose, const TPlText& texts)
{
    return {.decimals = 2, .integerDigits = 9, .negative = IsVyuctText(purpose, texts)};
}

QString amountText(double value)
{
    return numfmt::formatFloat(QStringLiteral("0.00"), value);
}

} // namespace

TPlatby::TPlatby(TMainFormLink& main, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), main_(main), ownerDraw_(std::make_unique<TOwnerDraw>())
{
    setObjectName(kOwner);
    setWindowTitle(kRecordCaption);
    setModal(true);
    buildWindow();
    connectControls();
    clickLog_ = new DbgLoger(this, kOwner);

    // FormCreate: the purposes the file gives before any owner is shown.
    const TPlText& texts = main_.model().plText;
    for (int i : {0, 1, 4, 5, 7, 8})
        Komentar->addItem(texts[i]);
    declareAmountKind();
    main_.splashStepProgress();
}

TPlatby::~TPlatby() = default;

void TPlatby::buildWindow()
{
    auto* outer = new QVBoxLayout(this);
    // Room for the frame the window paints itself.
    outer->setContentsMargins(3, 3, 3, 3);
    outer->setSpacing(0);

    PanelNadpis = new QWidget(this);
    PanelNadpis->setObjectName(QStringLiteral("PanelNadpis"));
    PanelNadpis->setAutoFillBackground(true);
    {
        QPalette pal = PanelNadpis->palette();
        pal.setColor(QPalette::Window, QColor(209, 209, 209));
        PanelNadpis->setPalette(pal);
    }
    auto* title = new QVBoxLayout(PanelNadpis);
    title->setContentsMargins(10, 6, 10, 6);
    title->setSpacing(2);
    caption_ = label(PanelNadpis, kRecordCaption);
    caption_->setFont(fonts::font(QStringLiteral("Arial CE"), 15, true));
    // However long the owner's name, the window keeps its width: the name is
    // shortened with its whole text as the tool tip, as in the main window.
    Meno = new TElidedLabel(PanelNadpis);
    Meno->setTextFormat(Qt::PlainText);
    Meno->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Meno->setObjectName(QStringLiteral("Meno"));
    Meno->setFont(fonts::font(QStringLiteral("Arial CE"), 13, true));
    title->addWidget(caption_);
    title->addWidget(Meno);
    PanelNadpis->setMinimumHeight(32);
    outer->addWidget(PanelNadpis);

    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(12, 10, 12, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    // A flat number; empty stands for the owner selected in the main window.
    numinput::Limits flatLimits = ownerfigures::flatOrEntrance();
    flatLimits.empty = 0.0;
    ENumBytu = ownerfigures::field(body, QStringLiteral("ENumBytu"), QStringLiteral("Byt č."), flatLimits, 255);
    ENumBytu->setMinimumWidth(70);
    // It only chooses whose payment the window shows: a flat typed and the
    // window closed leaves nothing of the association's data unstored.
    mesgo::declareChoosesWhatIsShown(ENumBytu);
    mesgo::declareNamesAThing(ENumBytu, QStringLiteral("byt"));
    CBMeno = new QComboBox(body);
    CBMeno->setObjectName(QStringLiteral("CBMeno"));
    CBMeno->setMinimumWidth(240);
    CBMeno->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    grid->addWidget(label(body, QStringLiteral("Byt č.")), 0, 0);
    grid->addWidget(label(body, QStringLiteral("Meno")), 0, 1, 1, 3);
    grid->addWidget(ENumBytu, 1, 0);
    grid->addWidget(CBMeno, 1, 1, 1, 3);

    ECU = new QLineEdit(body);
    ECU->setObjectName(QStringLiteral("ECU"));
    ECU->setMaxLength(255);
    EKodBank = new QLineEdit(body);
    EKodBank->setObjectName(QStringLiteral("EKodBank"));
    EKodBank->setMaxLength(255);
    EKodBank->setMinimumWidth(70);
    grid->addWidget(label(body, QStringLiteral("Číslo účtu")), 2, 1, 1, 2);
    grid->addWidget(label(body, QStringLiteral("Kód banky")), 2, 3);
    grid->addWidget(ECU, 3, 1, 1, 2);
    grid->addWidget(EKodBank, 3, 3);

    pCislo = label(body, QStringLiteral("0"));
    pCislo->setObjectName(QStringLiteral("pCislo"));
    pCislo->setAlignment(Qt::AlignCenter);
    Date = new mesgo::TDateField(body);
    Date->setObjectName(QStringLiteral("Date"));
    // The amount of the date's month is proposed as the date is typed, in
    // sight, as a date picker proposes it when a day is chosen.
    Date->setTakenWhenWhole(true);
    Date->setMinimumWidth(110);
    Suma = new QComboBox(body);
    Suma->setObjectName(QStringLiteral("Suma"));
    Suma->setEditable(true);
    Suma->setInsertPolicy(QComboBox::NoInsert);
    Suma->setMinimumWidth(110);
    grid->addWidget(label(body, QStringLiteral("P.č.")), 4, 0);
    grid->addWidget(label(body, QStringLiteral("Dátum:")), 4, 1);
    grid->addWidget(label(body, QStringLiteral("Suma:")), 4, 2, 1, 2);
    grid->addWidget(pCislo, 5, 0);
    grid->addWidget(Date, 5, 1);
    grid->addWidget(Suma, 5, 2, 1, 2);

    Komentar = new QComboBox(body);
    Komentar->setObjectName(QStringLiteral("Komentar"));
    Komentar->setEditable(true);
    Komentar->setInsertPolicy(QComboBox::NoInsert);
    Komentar->setMinimumWidth(320);
    Komentar->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The owner's bank data and the purpose go into the data file.
    mesgo::declareKind(ECU, mesgo::textKind(QStringLiteral("Číslo účtu")));
    mesgo::declareKind(EKodBank, mesgo::textKind(QStringLiteral("Kód banky")));
    mesgo::declareKind(Komentar, mesgo::textKind(QStringLiteral("Účel platby")));
    mesgo::holdFileText(ECU);
    mesgo::holdFileText(EKodBank);
    mesgo::holdFileText(Komentar);
    grid->addWidget(label(body, QStringLiteral("Účel platby")), 6, 0, 1, 4);
    grid->addWidget(Komentar, 7, 0, 1, 4);

    CBOpakDate = new QCheckBox(QStringLiteral("Opakovať dátum, posúvať mesiac "), body);
    CBOpakDate->setObjectName(QStringLiteral("CBOpakDate"));
    CBOpakDate->setChecked(true);
    SelNext = new QToolButton(body);
    SelNext->setObjectName(QStringLiteral("SelNext"));
    SelNext->setText(QStringLiteral(">>"));
    SelNext->setToolTip(QStringLiteral("Opakuje ďalší dátum v poradí"));
    SelNext->setAutoRaise(true);
    CBClose = new QCheckBox(QStringLiteral("Zatvárať okno"), body);
    CBClose->setObjectName(QStringLiteral("CBClose"));
    CBClose->setChecked(true);
    auto* repeat = new QHBoxLayout;
    repeat->addWidget(CBOpakDate);
    repeat->addWidget(SelNext);
    repeat->addStretch(1);
    repeat->addWidget(CBClose);
    grid->addLayout(repeat, 8, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    outer->addWidget(body);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 4, 12, 10);
    BtPrehlad = new QPushButton(QStringLiteral("Prehľad"), this);
    BtPrehlad->setObjectName(QStringLiteral("BtPrehlad"));
    BtStorno = new QPushButton(QStringLiteral("Zatvoriť"), this);
    BtStorno->setObjectName(QStringLiteral("BtStorno"));
    BtStorno->setToolTip(QStringLiteral("Zatvorí okno"));
    BtOk = new QPushButton(QStringLiteral("Použiť"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setToolTip(QStringLiteral("Zapíše platbu do tabuľky platieb"));
    // Enter records the payment from the input fields themselves; no button
    // takes it as the default.
    for (QPushButton* b : {BtPrehlad, BtStorno, BtOk}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(90);
    }
    buttons->addWidget(BtPrehlad);
    buttons->addStretch(1);
    buttons->addWidget(BtStorno);
    buttons->addSpacing(6);
    buttons->addWidget(BtOk);
    outer->addLayout(buttons);

    ChangeNaj = new QTimer(this);
    ChangeNaj->setObjectName(QStringLiteral("ChangeNaj"));
    ChangeNaj->setInterval(750);
    ChangeNaj->setSingleShot(false);

    for (QWidget* w : std::initializer_list<QWidget*>{Suma, Suma->lineEdit(), Komentar, Komentar->lineEdit(), Date,
                                                      ECU, EKodBank, ENumBytu})
        w->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{PanelNadpis, caption_, Meno})
        w->installEventFilter(this);
}

void TPlatby::connectControls()
{
    mesgo::command(this, BtOk, [this] { BtOkClick(); });
    connect(BtStorno, &QPushButton::clicked, this, &TPlatby::BtStornoClick); // reads nothing typed: cancels
    mesgo::readsNothingTyped(BtStorno);
    // reads nothing typed: the main window's overview of the owner selected there
    connect(BtPrehlad, &QPushButton::clicked, this, &TPlatby::BtPrehladClick);
    connect(SelNext, &QToolButton::clicked, this, &TPlatby::SelNextClick); // reads nothing typed: shows the form anew
    // Neither records what was typed: a purpose typed before them is still
    // to be recorded, and closing over it afterwards asks (they once counted
    // as the command that took it, and the close box dropped it unasked).
    mesgo::readsNothingTyped(BtPrehlad);
    mesgo::readsNothingTyped(SelNext);
    connect(CBOpakDate, &QCheckBox::toggled, this, &TPlatby::CBOpakDateClick);
    connect(CBClose, &QCheckBox::toggled, this, &TPlatby::CBOpakDateClick);
    connect(Komentar, &QComboBox::currentTextChanged, this, &TPlatby::KomentarChange);
    mesgo::whenLeft(this, ChangeNaj, &QTimer::timeout, [this] { ChangeNajTimer(); });
    mesgo::whenLeft(this, Date, &mesgo::TDateField::valueChanged, [this] { DateChange(); });
    connect(CBMeno, &QComboBox::activated, this, &TPlatby::CBMenoChange);
    // Only typing chooses an owner: the flat number the window fills in
    // itself must not switch to another owner of the same flat.
    connect(ENumBytu, &QLineEdit::textEdited, this, &TPlatby::ENumBytuChange);
    auto typed = [this]() {
        resetFieldColour(ECU);
        resetFieldColour(EKodBank);
    };
    connect(ECU, &QLineEdit::textEdited, this, typed);
    connect(EKodBank, &QLineEdit::textEdited, this, typed);
    connect(Suma->lineEdit(), &QLineEdit::textEdited, this, [this, typed]() {
        typed();
        resetFieldColour(Suma);
        amountChosen_ = true;
    });
    connect(Suma, &QComboBox::activated, this, [this]() { amountChosen_ = true; });
    // not a derived figure: the mark of a refused date goes
    connect(Date, &mesgo::TDateField::valueChanged, this, [this]() { resetFieldColour(Date); });
}

void TPlatby::setTrEditRec(int editRec)
{
    dbgLog(kOwner, QStringLiteral("setTrEditRec"), "(editRec:%d)", editRec);
    editRec_ = editRec;
}

void TPlatby::setDateValue(double value)
{
    Date->setValue(tdate::wholeDay(value) > 0 ? value : 0.0);
}

double TPlatby::dateValue() const
{
    // A text that is no date counts as none until it is refused.
    const double date = Date->value().value_or(0.0);
    return date > 0 ? date : 0.0;
}

bool TPlatby::correcting() const
{
    return main_.opravaPlatby();
}

int TPlatby::selectedOwner()
{
    return main_.selectedOwner();
}

void TPlatby::syncWorkingSet(int owner)
{
    YpxModel& model = main_.model();
    TNajomnik& working = model.najomnik;
    // The main window loads the working set when it shows an owner; an owner
    // chosen here is loaded the same way before anything is written for him.
    if (working.index != owner && paymentaccount::hasAccount(model, owner))
        paymentaccount::loadWorkingSet(working, *model.PlatbyList.Items(owner), owner);
}

void TPlatby::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
    // The borderless window opens over the main window every time, not
    // where the platform last put it, and is placed with the size the
    // owner's texts give it, inside the screen.
    if (!event->spontaneous()) {
        if (layout())
            layout()->activate();
        mesgo::centreOver(this, parentWidget());
    }
}

void TPlatby::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The borderless window shows its caption in its title panel.
    if (event->type() == QEvent::WindowTitleChange && caption_)
        caption_->setText(windowTitle());
}

void TPlatby::prepareCorrection(int gridRow, const PlatbaLine& row)
{
    pCislo->setText(QString::number(gridRow));
    setDateValue(row.datum);
    Suma->setEditText(amountText(row.suma));
    Komentar->setEditText(row.popis);
    for (QWidget* w : std::initializer_list<QWidget*>{CBOpakDate, CBClose, SelNext, ENumBytu, CBMeno})
        w->setEnabled(false);
    setWindowTitle(kCorrectCaption);
}

void TPlatby::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    TOwnerDraw::DrawFrame(&painter, width(), height());
}

bool TPlatby::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Enter in any field gives "OK", settled first as its click is.
        return mesgo::commandOnEnter(this, *static_cast<QKeyEvent*>(event), [this] { BtOkClick(); });
    }
    if (watched == PanelNadpis || watched == caption_ || watched == Meno) {
        // The borderless window is moved by dragging its title panel.
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            dragging_ = mouse->button() == Qt::LeftButton;
            dragFrom_ = mouse->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->globalPosition().toPoint();
            if (dragging_ && (mouse->buttons() & Qt::LeftButton) && mapFromGlobal(at).y() < 32)
                move(pos() + at - dragFrom_);
            dragFrom_ = at;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            dragging_ = false;
        }
    }
    return false;
}

void TPlatby::showPaymentNumber()
{
    const int rows = main_.paymentsGrid() ? main_.paymentsGrid()->rowCount() : 0;
    pCislo->setText(QString::number(rows == 2 && showCounter_ != 1 ? rows - 1 : rows));
    showCounter_ = rows - 1;
}

void TPlatby::fillOwnerChoice(int flat, int selectOwner)
{
    const YpxModel& model = main_.model();
    CBMeno->clear();
    for (int i = 0; i < model.NajomniciList.Count(); ++i) {
        const Najomnik& o = *model.NajomniciList.Items(i);
        if (o.cisloBytu != flat)
            continue;
        CBMeno->addItem(ownerEntryText(model.ypx, o));
        if (i == selectOwner)
            CBMeno->setCurrentIndex(CBMeno->count() - 1);
    }
}

void TPlatby::fillPurposes(int owner)
{
    const YpxModel& model = main_.model();
    QStringList items = paymentsettlement::purposesFor(model, owner);
    items << model.plText[10];
    const QString text = Komentar->currentText();
    const QSignalBlocker block(Komentar);
    Komentar->clear();
    Komentar->addItems(items);
    Komentar->setEditText(text);
}

void TPlatby::fillAmounts(int owner)
{
    const YpxModel& model = main_.model();
    const QString text = Suma->currentText();
    Suma->clear();
    if (paymentaccount::hasAccount(model, owner)) {
        const std::vector<PlatbaLine>& rows = model.PlatbyList.Items(owner)->platby;
        QStringList seen;
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            const QString amount = amountText(it->suma);
            if (!seen.contains(amount)) {
                seen << amount;
                Suma->addItem(amount);
            }
        }
    }
    Suma->setEditText(text);
}

void TPlatby::FormShow()
{
    dbgLog(kOwner, QStringLiteral("FormShow"), "()");
    YpxModel& model = main_.model();
    const int owner = selectedOwner();
    const bool correction = correcting();
    // A day and month typed alone fall in the data year.
    Date->setDefaultYear(model.ypx.rok);
    // A corrected payment keeps the number of its grid row.
    if (!correction)
        showPaymentNumber();
    if (owner >= 0) {
        syncWorkingSet(owner);
        const Najomnik& o = *model.NajomniciList.Items(owner);
        Meno->setText(QString::number(o.cisloBytu) + QStringLiteral(" - ") + o.meno + QLatin1Char(' ') + o.priezvisko);
        {
            const QSignalBlocker block(ENumBytu);
            ENumBytu->setText(QString::number(o.cisloBytu));
        }
        if (correction) {
            CBMeno->clear();
            CBMeno->addItem(ownerEntryText(model.ypx, o));
            CBMeno->setCurrentIndex(0);
        } else {
            fillOwnerChoice(o.cisloBytu, owner);
        }
        if (ENumBytu->isEnabled()) {
            ENumBytu->setFocus();
            ENumBytu->selectAll();
        } else {
            Suma->setFocus();
            Suma->lineEdit()->selectAll();
        }
        ECU->setText(o.banka.cisloUctu);
        EKodBank->setText(o.banka.kodBanky);
        fillPurposes(owner);
        if (correction)
            thirteenth_ = Komentar->currentText() == model.plText[10];
        if (Komentar->findText(Komentar->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            setFieldColour(Komentar, kRefused);
        if (!correction) {
            setDateValue(paymentproposal::repeatSearch(model, owner, dateValue(), CBOpakDate->isChecked()));
            fillAmounts(owner);
        }
    }
    if (!correction) {
        setDateValue(paymentproposal::proposeDate(dateMemory_, dateValue(), ypxclock::today(), model.ypx.rok,
                                                  CBOpakDate->isChecked()));
        KomentarChange();
        dateMemory_.firstShow = false;
    }
}

numinput::Limits TPlatby::amountLimits() const
{
    return paymentAmountLimits(Komentar->currentText(), main_.model().plText);
}

void TPlatby::declareAmountKind()
{
    mesgo::declareKind(Suma, mesgo::numberKind(QStringLiteral("Suma"), amountLimits()));
}

void TPlatby::KomentarChange()
{
    // What the amount may be follows the purpose.
    declareAmountKind();
    proposeAmount(true);
}

void TPlatby::DateChange()
{
    // A date proposes its month's amount only over an amount the window
    // proposed itself: typing the amount and then correcting the proposed
    // date to the bank's is the ordinary order of work, and the amount typed
    // (or chosen from the list) is what the person means to record.
    proposeAmount(!amountChosen_);
}

void TPlatby::proposeAmount(bool overChosen)
{
    const int owner = selectedOwner();
    if (owner >= 0 && !correcting() && overChosen) {
        const QString amount = amountText(
            paymentproposal::proposedAmount(main_.model(), owner, Komentar->currentText(), dateValue()));
        if (Suma->currentText() != amount) {
            Suma->setEditText(amount);
            mesgo::changedOnItsOwn(Suma);
        }
        amountChosen_ = false;
        resetFieldColour(Suma);
    }
    resetFieldColour(ECU);
    resetFieldColour(EKodBank);
    if (Komentar->findText(Komentar->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        resetFieldColour(Komentar);
    // The purpose itself is not traced: the trace goes out with error reports.
    dbgLog(kOwner, QStringLiteral("KomentarChange"), "()");
}

void TPlatby::refuse(QWidget* field, const QString& text)
{
    setFieldColour(field, kRefused);
    field->setFocus();
    MyMessage(QStringLiteral("Chyba"), text, mesgo::kNotice);
}

bool TPlatby::readPayment(PlatbaLine& row)
{
    const QString typed = Suma->currentText();
    const numinput::Limits limits = amountLimits();
    const numinput::Reading amount = numinput::read(typed, limits);
    if (!amount.ok()) {
        QString why = amount.problem == numinput::Problem::NotANumber || amount.problem == numinput::Problem::Empty
                          ? QStringLiteral("Suma platby nie je číslo.")
                          : numinput::refusal(QStringLiteral("Suma"), typed, limits, amount.problem);
        if (amount.problem == numinput::Problem::Negative)
            why += QStringLiteral(" Zápornú sumu (vrátený preplatok) možno zapísať len s účelom „%1“.")
                       .arg(main_.model().plText[3]);
        refuse(Suma, why + QStringLiteral(" Platba sa nezapísala."));
        return false;
    }
    // A change of the purpose proposes its own amount, 0 when the purpose has
    // none, over what was typed: a payment of nothing is never recorded.
    if (paymentaccount::roundToCents(*amount.value) == 0.0) {
        refuse(Suma, QStringLiteral("Suma platby je 0,00. Zadajte sumu platby. Platba sa nezapísala."));
        return false;
    }
    // The typed date was read by the command's first step.
    const double date = dateValue();
    if (tdate::wholeDay(date) <= 0) {
        refuse(Date, QStringLiteral("Dátum platby nie je zadaný. Platba sa nezapísala."));
        return false;
    }
    // The row keeps only the date's month, counted in that month of the data
    // year: a payment of another year is never put there without a word.
    const int rok = main_.model().ypx.rok;
    switch (paymentyear::fit(date, rok)) {
    case paymentyear::Fit::DataYear:
        break;
    case paymentyear::Fit::NextYear:
        if (MyMessage(QStringLiteral("Upozornenie!"), paymentyear::nextYearQuestion(date, rok), mesgo::kQuestion,
                      mesgo::DefaultAnswer::No)
            != mesgo::kYes) {
            Date->setFocus();
            return false;
        }
        break;
    case paymentyear::Fit::OtherYear:
        refuse(Date, paymentyear::notInDataYear(date, rok)
                           + QStringLiteral(" Zapíšte ju do údajov jej roka alebo opravte dátum. Platba sa nezapísala."));
        return false;
    }
    row.mesiac = tdate::monthOf(date);
    row.datum = date;
    row.suma = paymentaccount::roundToCents(*amount.value);
    row.popis = Komentar->currentText();
    return true;
}

void TPlatby::numberNewGridRow()
{
    QTableWidget* grid = main_.paymentsGrid();
    if (!grid)
        return;
    if (grid->rowCount() != 2 || okCounter_ == 1)
        grid->setRowCount(grid->rowCount() + 1);
    okCounter_ = grid->rowCount() - 1;
    QTableWidgetItem* item = grid->item(okCounter_, 0);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(okCounter_, 0, item);
    }
    item->setText(QString::number(okCounter_));
}

bool TPlatby::correctRow(const PlatbaLine& row)
{
    TNajomnik& working = main_.model().najomnik;
    if (!thirteenth_) {
        const auto selected = selectedPaymentRow(main_);
        const int i = selected ? paymentaccount::findMatchingRow(working.platby, selected->key) : -1;
        if (i < 0)
            return false;
        working.platby[std::size_t(i)] = row;
        return true;
    }
    if (editRec_ < 0 || editRec_ >= int(working.platby13.size()))
        return false;
    working.platby13[std::size_t(editRec_)] = row;
    return true;
}

void TPlatby::sortRowsIntoArrays()
{
    TNajomnik& working = main_.model().najomnik;
    const QString& thirteenth = main_.model().plText[10];
    std::vector<PlatbaLine> ordinary;
    for (const PlatbaLine& r : working.platby) {
        if (r.popis == thirteenth)
            working.platby13.push_back(r);
        else
            ordinary.push_back(r);
    }
    std::vector<PlatbaLine> kept13;
    for (const PlatbaLine& r : working.platby13) {
        if (r.popis == thirteenth)
            kept13.push_back(r);
        else
            ordinary.push_back(r);
    }
    working.ClearPlatby();
    working.Clear13Platby();
    for (const PlatbaLine& r : ordinary)
        working.AddPlatba(r);
    for (const PlatbaLine& r : kept13)
        working.Add13Platba(r);
}

void TPlatby::storeBankData(int owner)
{
    YpxModel& model = main_.model();
    if (model.NajomniciList.Count() == 0 || owner < 0)
        return;
    Najomnik& o = *model.NajomniciList.Items(owner);
    o.banka.cisloUctu = ECU->text();
    o.banka.kodBanky = EKodBank->text();
    // Only when the association charges penalties are the cases touched.
    recomputeOwnerPenalties(model, owner);
    main_.ZoznamNajClick();
}

void TPlatby::BtOkClick()
{
    if (recording_)
        return;
    recording_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{recording_};

    // What was on the screen is recorded: the owner lookup still waiting
    // after a typed flat number and the typed date are taken first, and
    // when that changes what the window shows (another owner, the amount
    // a date proposes) nothing is recorded and the change is shown.
    if (!mesgo::settle(this, [this] { return Date->confirm(); }))
        return;

    YpxModel& model = main_.model();
    TNajomnik& working = model.najomnik;
    const int owner = selectedOwner();
    if (owner >= 0)
        syncWorkingSet(owner);
    if (owner < 0 || working.index != owner || !paymentaccount::hasAccount(model, owner)) {
        MyMessage(QStringLiteral("Chyba"), QStringLiteral("Vlastník nemá účet platieb. Platba sa nezapísala."),
                  mesgo::kNotice);
        return;
    }
    if (!typedFlatNamesOwner(owner))
        return;
    PlatbaLine row;
    if (!readPayment(row))
        return;

    const QString& thirteenthText = model.plText[10];
    if (correcting() && thirteenth_ && row.popis != thirteenthText) {
        // A 13th payment given another purpose becomes a new payment.
        if (editRec_ >= 0 && editRec_ < int(working.platby13.size()))
            working.Del13Platba(editRec_);
        thirteenth_ = false;
        main_.opravaPlatby() = false;
    }

    if (!correcting()) {
        dateMemory_.month = tdate::monthOf(row.datum);
        dateMemory_.day = tdate::dayOf(row.datum);
        numberNewGridRow();
        const double arrear = owner >= 0 ? paymentsettlement::arrearFor(model, owner, row.popis) : 0.0;
        if (row.popis == thirteenthText) {
            working.Add13Platba(row);
        } else {
            for (const PlatbaLine& r : paymentsettlement::splitSettlement(row, arrear, model.plText))
                working.AddPlatba(r);
        }
    } else if (!correctRow(row)) {
        MyMessage(QStringLiteral("Informácia"),
                  QStringLiteral("Opravovaná platba sa medzi platbami vlastníka už nenachádza. Nič sa nezmenilo."),
                  mesgo::kNotice);
        BtStornoClick();
        return;
    }

    if (QListWidget* months = main_.monthList())
        months->setCurrentRow(row.mesiac - 1);
    working.ZoradPlatby(1);
    sortRowsIntoArrays();
    paymentaccount::rebuildFromWorkingSet(model.PlatbyList, working);
    main_.MesiacChange();
    leaveCorrectionMode();
    storeBankData(owner);

    if (CBClose->isChecked())
        BtStornoClick();
    else
        FormShow();
    setFieldColour(ECU, kStored);
    setFieldColour(EKodBank, kStored);
    ENumBytu->clear();
}

bool TPlatby::typedFlatNamesOwner(int owner)
{
    // An unreadable flat once found nobody, left the owner selected before
    // in place, and the payment went to him.
    if (correcting() || ENumBytu->text().trimmed().isEmpty())
        return true;
    if (!ENumBytu->confirm())
        return false;
    const std::optional<double> typed = ENumBytu->reading();
    const int flat = int(typed.value_or(-1.0));
    const YpxModel& model = main_.model();
    if (model.NajomniciList.Items(owner)->cisloBytu == flat)
        return true;
    bool owned = false;
    for (int i = 0; i < model.NajomniciList.Count() && !owned; ++i)
        owned = model.NajomniciList.Items(i)->cisloBytu == flat;
    const QString number = ENumBytu->text().trimmed();
    refuse(ENumBytu, owned ? QStringLiteral("V poli „Byt č.“ je byt %1, ale vybratý je vlastník iného bytu. Vyberte "
                                            "vlastníka bytu %1 v poli „Meno“. Platba sa nezapísala.")
                                 .arg(number)
                           : QStringLiteral("Byt %1 z poľa „Byt č.“ nemá vlastníka. Platba sa nezapísala.").arg(number));
    return false;
}

void TPlatby::leaveCorrectionMode()
{
    main_.opravaPlatby() = false;
    for (QWidget* w : std::initializer_list<QWidget*>{CBOpakDate, CBClose, ENumBytu, CBMeno})
        w->setEnabled(true);
    SelNext->setEnabled(CBOpakDate->isChecked());
    setWindowTitle(kRecordCaption);
}

void TPlatby::BtStornoClick()
{
    reject();
}

void TPlatby::reject()
{
    if (correcting())
        leaveCorrectionMode();
    ChangeNaj->stop();
    QDialog::reject();
}

void TPlatby::BtPrehladClick()
{
    main_.ToolButton15Click();
}

void TPlatby::SelNextClick()
{
    FormShow();
}

void TPlatby::CBOpakDateClick()
{
    SelNext->setEnabled(CBOpakDate->isChecked() && CBOpakDate->isEnabled());
}

void TPlatby::ENumBytuChange()
{
    if (!correcting())
        ChangeNaj->start();
    resetFieldColour(ECU);
    resetFieldColour(EKodBank);
}

void TPlatby::ChangeNajTimer()
{
    if (!ENumBytu->text().isEmpty()) {
        // A flat number is whole; any other text finds no flat.
        const int flat = int(ENumBytu->reading().value_or(-1.0));
        dbgLog(kOwner, QStringLiteral("ChangeNajTimer"), "(byt:%d)", flat);
        fillOwnerChoice(flat, -1);
        if (CBMeno->count() > 0) {
            CBMeno->setCurrentIndex(0);
            CBMenoChange();
        }
    }
    ChangeNaj->stop();
}

void TPlatby::CBMenoChange()
{
    dbgLog(kOwner, QStringLiteral("menoChange"), "()");
    if (ENumBytu->text().isEmpty())
        return;
    const YpxModel& model = main_.model();
    const std::optional<double> typedFlat = ENumBytu->reading();
    const bool isNumber = typedFlat.has_value();
    const int flat = int(typedFlat.value_or(-1.0));
    const int first = ownerByEntryText(model.ypx, model.NajomniciList, CBMeno->currentText());
    if (first < 0 || !isNumber)
        return;
    int chosen = -1;
    for (int i = first; i < model.NajomniciList.Count(); ++i)
        if (model.NajomniciList.Items(i)->cisloBytu == flat) {
            chosen = i;
            break;
        }
    // The flat typed since the list was made has no owner from there on:
    // no owner is chosen rather than an unrelated one.
    if (chosen < 0)
        return;
    QListWidget* owners = main_.ownerList();
    if (!owners || chosen >= owners->count())
        return;
    if (chosen != selectedOwner())
        mesgo::changedOnItsOwn(CBMeno);
    owners->setCurrentRow(chosen);
    main_.ZobrazRec();
    FormShow();
}
