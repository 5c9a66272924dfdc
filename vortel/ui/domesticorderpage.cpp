/*
 * Holds the form for one domestic payment order and translates between its controls and a
 * TDomesticOrder: order() reads them, showOrder() writes them. A command first calls
 * confirmOrder(), then reads order() and amountCents(), and calls orderTaken() once it has
 * succeeded. Two snapshots of the field texts support this: confirmed_ is what the last successful
 * confirmOrder() saw, given_ is what counts as already dealt with. holdsUngivenChanges() compares
 * the controls with given_, so code here that fills or empties the order's fields ends in
 * fieldsGiven(). Which panels are shown tells a new order from an edit of the offline list.
 */
#include "vortel/ui/domesticorderpage.h"

#include "vortel/ui/certificationfields.h"
#include "vortel/ui/formcontrols.h"

#include "vortel/paymentwire.h"

#include "common/platform/fonts.h"
#include "common/time/clock.h"
#include "mesgo/commandgate.h"
#include "mesgo/datefield.h"
#include "mesgo/fieldkind.h"
#include "mesgo/filetextfield.h"
#include "mesgo/numberfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace vortel {

namespace {

QWidget* framedPanel(QWidget* parent, const char* name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

} // namespace

TFrPlatba::TFrPlatba(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrPlatba1"));
    whiteFace(this);

    auto* title = headingLabel(this, QStringLiteral("Zadanie platobného príkazu"), 15);
    title->setObjectName(QStringLiteral("Label4"));
    // The index of this list is itself the method: order() and certificationMethod() hand it on
    // unchanged and CertifBoxChange() passes it to the certification fields, so the order of
    // certificationMethods() must not change alone.
    certifBox_ = formList(this, "CertifBox", certificationMethods());
    certifBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lFromUcet_ = formLabel(this, QString(), "LFromUcet");
    lFromUcet_->setFont(fonts::font(QStringLiteral("Arial CE"), 13, true));
    cbZrPr_ = formCheck(this, "CBZrPr", QStringLiteral("Zrýchlená platba"));
    cbOdvol_ = formCheck(this, "CBOdvol", QStringLiteral("Odvolateľný príkaz"));

    predcislo_ = formEdit(this, "Predcislo", QStringLiteral("0"));
    predcislo_->setMaximumWidth(70);
    cislo_ = formEdit(this, "Cislo");
    kod_ = new QComboBox(this);
    kod_->setObjectName(QStringLiteral("Kod"));
    kod_->setEditable(true);
    // A bank's code of digits, chosen or typed.
    mesgo::declareKind(kod_, mesgo::textKind(QStringLiteral("Kód banky"), 4));
    kod_->setMinimumContentsLength(4);
    kod_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbBankaVyber_ = formList(this, "CBBankaVyber", domesticBankItems());
    cbKonstS_ = formEdit(this, "CBKonstS");
    cbKonstSvyber_ = formList(this, "CBKonstSvyber", constantSymbolItems());
    variabS_ = formEdit(this, "VariabS");
    specS_ = formEdit(this, "SpecS", QStringLiteral("0"));
    suma_ = formNumber(this, "Suma", QStringLiteral("Suma"), orderAmountLimits());
    suma_->setRefusalNote(amountRefusalNote);
    suma_->setPattern(QStringLiteral("0.00"));
    mena_ = formList(this, "Mena", domesticCurrencies());
    poznamka_ = formEdit(this, "Poznamka");
    // Their captions stand beside them in the grid, no labels of their own:
    // a text refused is refused naming the field by its caption (the
    // account's two parts by their place in it).
    for (const auto& [text, name] :
         {std::pair{predcislo_, QStringLiteral("Predčíslo účtu")}, {cislo_, QStringLiteral("Číslo účtu")},
          {cbKonstS_, QStringLiteral("Konštantný symbol")}, {variabS_, QStringLiteral("Variabilný symbol")},
          {specS_, QStringLiteral("Špecifický symbol")}, {poznamka_, QStringLiteral("Správa pre prijímateľa")}})
        mesgo::declareKind(text, mesgo::textKind(name));
    // What the page holds is also what the offline list keeps.
    for (QLineEdit* text : {predcislo_, cislo_, cbKonstS_, variabS_, specS_, poznamka_})
        mesgo::holdFileText(text);
    mesgo::holdFileText(kod_, 4);
    // The position carries the meaning: 0 is a current order, 1 a future one. TypChange(),
    // confirmOrder(), order() and showOrder() rely on these indexes.
    typ_ = formList(this, "Typ", {QStringLiteral("Aktuálny"), QStringLiteral("Budúci")});
    label13_ = formLabel(this, QStringLiteral("Dátum úhrady:"), "Label13");
    dateValuta_ = formDate(this, "DateValuta");
    cbOpak_ = formCheck(this, "CBOpak", QStringLiteral("Opakovať"));
    label14_ = formLabel(this, QStringLiteral("v prípade nedostatku prostriedkov"), "Label14");
    opakDni_ = formNumber(this, "OpakDni", QStringLiteral("Počet dní opakovania"), repeatDaysLimits());
    opakDni_->setValue(0);
    opakDni_->setMaximumWidth(40);
    label22_ = formLabel(this, QStringLiteral("dní"), "Label22");
    QPushButton* clear = formButton(this, "SpeedButton1", QStringLiteral("Vymazať"));

    auto* form = new QGridLayout;
    form->setHorizontalSpacing(6);
    form->addWidget(formLabel(this, QStringLiteral("Z účtu:"), "Label1"), 0, 0);
    auto* fromRow = new QHBoxLayout;
    fromRow->addWidget(lFromUcet_, 1);
    fromRow->addWidget(cbZrPr_);
    fromRow->addWidget(cbOdvol_);
    form->addLayout(fromRow, 0, 1, 1, 3);
    form->addWidget(headingLabel(this, QStringLiteral("V prospech účtu:")), 1, 0, 1, 2);
    form->addWidget(formLabel(this, QStringLiteral("Ćislo účtu:"), "Label5"), 2, 0);
    auto* accountRow = new QHBoxLayout;
    accountRow->setSpacing(2);
    accountRow->addWidget(predcislo_);
    accountRow->addWidget(formLabel(this, QStringLiteral("-"), "Label3"));
    accountRow->addWidget(cislo_, 2);
    accountRow->addWidget(formLabel(this, QStringLiteral("/"), "Label6"));
    accountRow->addWidget(kod_);
    accountRow->addWidget(cbBankaVyber_, 3);
    form->addLayout(accountRow, 2, 1, 1, 3);
    form->addWidget(formLabel(this, QStringLiteral("Konštantný symbol:"), "Label7"), 3, 0);
    form->addWidget(cbKonstS_, 3, 1);
    form->addWidget(cbKonstSvyber_, 3, 2, 1, 2);
    form->addWidget(formLabel(this, QStringLiteral("Variabilný symbol:"), "Label8"), 4, 0);
    form->addWidget(variabS_, 4, 1);
    form->addWidget(formLabel(this, QStringLiteral("Špecifický symbol:"), "Label9"), 4, 2);
    form->addWidget(specS_, 4, 3);
    form->addWidget(formLabel(this, QStringLiteral("Suma:"), "Label10"), 5, 0);
    auto* amountRow = new QHBoxLayout;
    amountRow->setSpacing(1);
    amountRow->addWidget(suma_, 1);
    amountRow->addWidget(mena_);
    form->addLayout(amountRow, 5, 1);
    form->addWidget(formLabel(this, QStringLiteral("Správa pre prijímateľa:"), "Label11"), 5, 2);
    form->addWidget(poznamka_, 5, 3);
    form->addWidget(formLabel(this, QStringLiteral("Typ úhrady:"), "Label12"), 6, 0);
    form->addWidget(typ_, 6, 1);
    auto* repeatRow = new QHBoxLayout;
    repeatRow->setSpacing(4);
    repeatRow->addWidget(cbOpak_);
    repeatRow->addWidget(label14_);
    repeatRow->addWidget(opakDni_);
    repeatRow->addWidget(label22_);
    repeatRow->addStretch(1);
    form->addLayout(repeatRow, 6, 2, 1, 2);
    form->addWidget(label13_, 7, 0);
    form->addWidget(dateValuta_, 7, 1);
    form->setColumnStretch(1, 2);
    form->setColumnStretch(3, 3);

    // The mass and offline actions (their work belongs to the mass payment
    // and the offline list).
    panel1_ = framedPanel(this, "Panel1");
    btHrAdd_ = formButton(panel1_, "BtHrAdd", QStringLiteral("Pridať ONLINE"));
    btAddOffLine_ = formButton(panel1_, "BtAddOffLine", QStringLiteral("Pridať OFFLINE"));
    btNext_ = formButton(panel1_, "BtNext", QStringLiteral("Potvrdiť zoznam"));
    // Starts hidden and is hidden again by clearPage(); nothing in this class shows it, so that is
    // left to the user of confirmListButton().
    btNext_->hide();
    auto* panel1Layout = new QHBoxLayout(panel1_);
    panel1Layout->setContentsMargins(6, 3, 6, 3);
    panel1Layout->addWidget(formLabel(panel1_, QStringLiteral("Hromadný platobný príkaz"), "Label25"), 1);
    panel1Layout->addWidget(btHrAdd_);
    panel1Layout->addWidget(btAddOffLine_);
    panel1Layout->addWidget(btNext_);
    panel3_ = framedPanel(this, "Panel3");
    speedButton5_ = formButton(panel3_, "SpeedButton5", QStringLiteral("Použiť"));
    speedButton7_ = formButton(panel3_, "SpeedButton7", QStringLiteral("Zrušiť"));
    auto* panel3Layout = new QHBoxLayout(panel3_);
    panel3Layout->setContentsMargins(6, 3, 6, 3);
    panel3Layout->addWidget(formLabel(panel3_, QStringLiteral("Editácia OFFLINE platby"), "Label26"), 1);
    panel3Layout->addWidget(speedButton5_);
    panel3Layout->addWidget(speedButton7_);
    // This is more than looks: editsOfflineOrder() reads the page's mode from the hidden state of
    // this panel, so it must start hidden for a new order.
    panel3_->hide();

    // The single order: sending and its certification.
    box2_ = framedPanel(this, "Box2");
    btObnov_ = formButton(box2_, "BtObnov", QStringLiteral("Zadať platbu"));
    btCertif_ = formButton(box2_, "BtCertif", QStringLiteral("Certifikovať platbu"));
    btCertif_->setEnabled(false);
    idOperacie_ = formLabel(box2_, QString(), "IDOperacie");
    idOperacie_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    certif_ = new TCertifFields(box2_);
    auto* boxHead = new QHBoxLayout;
    boxHead->addWidget(headingLabel(box2_, QStringLiteral("Jednoduchý platobný príkaz")));
    boxHead->addSpacing(12);
    boxHead->addWidget(formLabel(box2_, QStringLiteral("ID:"), "Label15"));
    boxHead->addWidget(idOperacie_, 1);
    boxHead->addWidget(btObnov_);
    auto* boxFoot = new QHBoxLayout;
    boxFoot->addStretch(1);
    boxFoot->addWidget(btCertif_);
    auto* box2Layout = new QVBoxLayout(box2_);
    box2Layout->setContentsMargins(6, 4, 6, 4);
    box2Layout->addLayout(boxHead);
    box2Layout->addWidget(certif_);
    box2Layout->addLayout(boxFoot);

    auto* head = new QHBoxLayout;
    head->addWidget(title, 1);
    head->addWidget(certifBox_);
    auto* actions = new QHBoxLayout;
    actions->addWidget(clear);
    actions->addStretch(1);
    actions->addWidget(panel1_);
    actions->addWidget(panel3_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(head);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(actions);
    layout->addWidget(box2_);

    connect(certifBox_, &QComboBox::currentIndexChanged, this, [this] { CertifBoxChange(); });
    // The activated signal comes when the user picks an item, even the same one again, but not
    // when code sets the index. So clearPage() can put the list at -1 without this handler
    // running. An item's text must begin with the four-character code: "0123 Name" puts 0123 into
    // kod_.
    connect(cbBankaVyber_, &QComboBox::activated, this, [this] {
        kod_->setEditText(cbBankaVyber_->currentText().left(4));
    });
    connect(cbKonstSvyber_, &QComboBox::activated, this, [this] {
        cbKonstS_->setText(cbKonstSvyber_->currentText().left(4));
    });
    connect(typ_, &QComboBox::currentIndexChanged, this, [this] { TypChange(); });
    connect(cbOpak_, &QCheckBox::toggled, this, [this] { CBOpakClick(); });
    // reads nothing typed: empties the page on the person's own word
    connect(clear, &QPushButton::clicked, this, [this] { clearPage(); });
    // reads nothing typed: "Zrušiť" drops the edit of the listed order, as its caption says
    connect(speedButton7_, &QPushButton::clicked, this, [this] { fieldsGiven(); });
    // Cancelling runs fieldsGiven(), which restores no text: it makes the texts as they stand the
    // new baseline, so that holdsUngivenChanges() turns false.
    mesgo::readsNothingTyped(speedButton7_);

    // As the window is created.
    setFieldDate(dateValuta_, ypxclock::now().date());
    mena_->setCurrentIndex(0);
    typ_->setCurrentIndex(0);
    certifBox_->setCurrentIndex(0);
    // Setting an index or a check state that is already there emits no signal, so the three
    // handlers are called directly to hide what the starting choice does not use.
    TypChange();
    CBOpakClick();
    CertifBoxChange();
    // Comes last, so that the starting values do not count as typed changes.
    fieldsGiven();
}

// Reads the controls as they stand and refuses nothing, so a command has to get true from
// confirmOrder() before it uses the result.
TDomesticOrder TFrPlatba::order() const
{
    TDomesticOrder o;
    o.prefix = predcislo_->text();
    o.number = cislo_->text();
    o.bankCode = kod_->currentText();
    o.ks = cbKonstS_->text();
    o.vs = variabS_->text();
    o.ss = specS_->text();
    o.currency = mena_->currentText();
    o.note = poznamka_->text();
    o.future = typ_->currentIndex() > 0;
    // A current order carries the date the field shows, today unless changed.
    const QDate due = fieldDate(dateValuta_);
    // An unreadable date falls back to today; for a future order confirmOrder() has asked for a
    // valid date before this.
    o.dueDate = due.isValid() ? due : ypxclock::now().date();
    o.revocable = cbOdvol_->isChecked();
    o.repeat = cbOpak_->isChecked();
    // The days as the field reads them, not its text as typed: a repeating
    // order's days are confirmed by confirmOrder() before it goes, and a text
    // the field refused, left behind when "Opakovať" was unchecked and the
    // field hidden, never reaches the bank or the list: the days it held
    // last go in its place.
    const std::optional<double> days = opakDni_->reading();
    o.repeatDays = QString::number(qint64(days ? *days : opakDni_->value()));
    o.express = cbZrPr_->isChecked();
    o.certification = certifBox_->currentIndex();
    return o;
}

// Stops at the first field refused, in the order amount, repeat days, due date. The last two are
// asked for just when their controls are in use: otherwise those fields are hidden and could not
// take the focus after a refusal. On false confirmed_ keeps its earlier value.
bool TFrPlatba::confirmOrder()
{
    if (!requiredNumber(suma_, QStringLiteral("Suma")))
        return false;
    if (cbOpak_->isChecked() && !opakDni_->confirm())
        return false;
    if (typ_->currentIndex() == 1 && !requiredDate(dateValuta_, QStringLiteral("Dátum úhrady")))
        return false;
    // What the command read; given only once the command took it
    // (orderTaken()): a command that fails after leaves the fields typed
    // work, which a move over them still asks about.
    confirmed_ = fieldsNow();
    return true;
}

void TFrPlatba::orderTaken()
{
    given_ = confirmed_;
}

// value() is the number the field holds, which need not match a text typed since, so
// confirmOrder() comes first. A value of 12.5 is 1250 cents.
int64_t TFrPlatba::amountCents() const
{
    return amountToCents(suma_->value());
}

QString TFrPlatba::typedAmount() const
{
    return suma_->text();
}

int TFrPlatba::certificationMethod() const
{
    return certifBox_->currentIndex();
}

void TFrPlatba::setFromAccount(const QString& text)
{
    lFromUcet_->setText(text);
}

// The certify button is shown for the first two methods; another index, -1 included, hides it.
// Being shown and being enabled are separate: showCertifData() enables the button even while it is
// hidden.
void TFrPlatba::CertifBoxChange()
{
    certif_->arrange(certifBox_->currentIndex());
    btCertif_->setVisible(certifBox_->currentIndex() == 0 || certifBox_->currentIndex() == 1);
}

// The date is hidden for a current order but not emptied, so order() still reads what the field
// holds.
void TFrPlatba::TypChange()
{
    const bool future = typ_->currentIndex() == 1;
    label13_->setVisible(future);
    dateValuta_->setVisible(future);
}

void TFrPlatba::CBOpakClick()
{
    const bool repeat = cbOpak_->isChecked();
    label14_->setVisible(repeat);
    opakDni_->setVisible(repeat);
    label22_->setVisible(repeat);
}

// Resets the action buttons together with the fields. The closing fieldsGiven() must stay after
// the last reset, or the emptied form itself would be reported as typed work.
void TFrPlatba::clearPage()
{
    btHrAdd_->setEnabled(true);
    btObnov_->setEnabled(true);
    btCertif_->setEnabled(false);
    btObnov_->show();
    btNext_->hide();
    predcislo_->setText(QStringLiteral("0"));
    for (QLineEdit* edit : {cislo_, cbKonstS_, variabS_, specS_, poznamka_})
        edit->clear();
    suma_->clear();
    kod_->setEditText(QString());
    cbBankaVyber_->setCurrentIndex(-1);
    cbKonstSvyber_->setCurrentIndex(-1);
    mena_->setCurrentIndex(0);
    typ_->setCurrentIndex(0);
    TypChange();
    cbOpak_->setChecked(false);
    CBOpakClick();
    cbOdvol_->setChecked(false);
    opakDni_->setValue(0);
    setFieldDate(dateValuta_, ypxclock::now().date());
    certif_->clearFields();
    fieldsGiven();
}

void TFrPlatba::showCertifData(const TCertificationFields& data)
{
    certif_->fill(data);
    // The label is also the store of the ID: operationId() reads it back from here, so it must
    // hold the bare ID and no caption.
    idOperacie_->setText(data.operationId);
    btCertif_->setEnabled(true);
}

QString TFrPlatba::typedCode() const
{
    return certif_->code();
}

QString TFrPlatba::operationId() const
{
    return idOperacie_->text();
}

// Changes visibility alone; the typed texts and given_ stay. Hiding panel3_ also turns
// editsOfflineOrder() false and so changes the question ungivenEdits() asks.
void TFrPlatba::showForNewOrder()
{
    panel1_->show();
    box2_->show();
    panel3_->hide();
}

// Overwrites whatever is typed, so a caller that must not lose it asks through ungivenEdits()
// first. The edit mode is not switched on here; showForOfflineEdit() does that.
void TFrPlatba::showOrder(const TDomesticOrder& order, int64_t cents)
{
    predcislo_->setText(order.prefix);
    cislo_->setText(order.number);
    kod_->setEditText(order.bankCode);
    cbKonstS_->setText(order.ks);
    variabS_->setText(order.vs);
    specS_->setText(order.ss);
    // The division is done in double so that the cents survive: 12345 becomes 123.45, where
    // whole-number division would give 123.
    suma_->setValue(double(cents) / 100.0);
    // findText() returns -1 for a currency not in the list, which leaves the list with nothing
    // chosen.
    mena_->setCurrentIndex(mena_->findText(order.currency));
    poznamka_->setText(order.note);
    typ_->setCurrentIndex(order.future ? 1 : 0);
    TypChange();
    setFieldDate(dateValuta_, order.dueDate);
    cbOdvol_->setChecked(order.revocable);
    cbOpak_->setChecked(order.repeat);
    CBOpakClick();
    cbZrPr_->setChecked(order.express);
    opakDni_->setText(order.repeatDays);
    fieldsGiven();
}

void TFrPlatba::showForOfflineEdit()
{
    panel1_->hide();
    box2_->hide();
    panel3_->show();
}

// isHidden() looks at the panel's own flag, while isVisible() would also be false whenever the
// page or its window is off screen. So the mode can be asked for even while the page is not shown.
bool TFrPlatba::editsOfflineOrder() const
{
    return !panel3_->isHidden();
}

// The lists are compared entry by entry, so the order of the entries is fixed, and a new field of
// the order must be added here or its changes go unnoticed. Check boxes are stored as 0 or 1. The
// certification method and the paying account are left out, so changing them does not count as
// typed work.
QStringList TFrPlatba::fieldsNow() const
{
    // The texts as shown, not as read: a text a field would refuse is
    // typed work too.
    return {predcislo_->text(),
            cislo_->text(),
            kod_->currentText(),
            cbKonstS_->text(),
            variabS_->text(),
            specS_->text(),
            suma_->text(),
            mena_->currentText(),
            poznamka_->text(),
            QString::number(typ_->currentIndex()),
            dateValuta_->text(),
            QString::number(cbOdvol_->isChecked()),
            QString::number(cbOpak_->isChecked()),
            opakDni_->text(),
            QString::number(cbZrPr_->isChecked())};
}

void TFrPlatba::fieldsGiven()
{
    given_ = fieldsNow();
}

// Compares texts, not amounts or dates: 5 against 5.00 counts as a change. Typing a field back to
// its earlier text makes the answer false again.
bool TFrPlatba::holdsUngivenChanges() const
{
    return fieldsNow() != given_;
}

// The question is fixed at the time of the call, from the mode the page is in, while the check for
// changes is a callback that reads the live fields later. That callback holds a pointer to this
// page, so the result must not be used once the page is gone. store is passed on and not called
// here.
mesgo::UnstoredEdits TFrPlatba::ungivenEdits(std::function<bool()> store) const
{
    const QString question =
        editsOfflineOrder()
            ? QStringLiteral("Zmeny platobného príkazu zo zoznamu OFFLINE ešte neboli uložené (Použiť). Uložiť ich "
                             "pred zobrazením iného príkazu?")
            : QStringLiteral("Zadaný platobný príkaz ešte nebol odoslaný ani pridaný do zoznamu (Pridať OFFLINE). "
                             "Pridať ho do zoznamu pred zobrazením iného príkazu?");
    return {QStringLiteral("DATABANKING"), question, [this] { return holdsUngivenChanges(); }, std::move(store)};
}

} // namespace vortel
