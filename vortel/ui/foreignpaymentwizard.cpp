/*
 * Guides a foreign payment through three steps: the payee, his bank and the amount, then the
 * remarks and the contact, then the bank's summary with the certification. The step widgets share
 * one grid cell, and ShowWizardStep() shows at most one of them. The wizard's position is kept in
 * the caption of btNext_, which BtNextClick() compares with the constants below, and in hold_,
 * which stops that method while it is not 0. checkSteps() judges the typed fields, payment() reads
 * them, and showBankSummary() writes the bank's answer into the last step.
 */
#include "vortel/ui/foreignpaymentwizard.h"

#include "vortel/foreigncodelists.h"
#include "vortel/paymentwire.h"
#include "vortel/ui/certificationfields.h"
#include "vortel/ui/formcontrols.h"
#include "vortel/ui/turnovergrid.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"
#include "common/time/clock.h"
#include "mesgo/datefield.h"
#include "mesgo/mesgo.h"
#include "mesgo/numberfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vortel {

namespace {

// These captions also serve as the wizard's state: BtNextClick() and BtBackClick() compare a
// button's text with them. They must stay distinct, and the buttons must take their captions from
// here, or a click falls through without effect.
const QString kStep2 = QStringLiteral("Krok 2");
const QString kEnter = QStringLiteral("Zadať platbu");
const QString kCertify = QStringLiteral("Certifikovať");
const QString kStep1 = QStringLiteral("Krok 1");

// The bank's summary: labels on a grey column, the values beside them, the
// chosen row framed.
class TSummaryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the whole cell without the base class: the ground, then the frame or separator line,
    // then the grey of the label column, then the text. The order matters, because each part
    // paints over the one before. The painter is used for other cells too, so pen and font changes
    // are enclosed in save() and restore().
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        p->save();
        p->fillRect(r, selected ? wincolor::toQColor(0xDDE9FF) : QColor(Qt::white));
        if (selected) {
            p->setPen(wincolor::toQColor(0x000082));
            // With a one-pixel pen drawRect() covers one pixel more than the width and height
            // given, so both are reduced by one: a cell 150 wide gets a rectangle of 149, and its
            // right edge stays inside the cell.
            p->drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            p->setPen(wincolor::toQColor(0xEEEAEC));
            p->drawLine(r.bottomLeft(), r.bottomRight());
        }
        QFont font = fonts::font(QStringLiteral("Arial CE"), 11, index.column() == 0);
        p->setFont(font);
        // The grey stops one pixel above the bottom so that the line drawn there before remains.
        if (index.column() == 0)
            p->fillRect(r.adjusted(0, 0, 0, -1), wincolor::toQColor(0xE0DADD));
        p->setPen(Qt::black);
        DrawCellText(r.adjusted(2, 0, 0, 0), p, index.data().toString(), 0);
        p->restore();
    }
};

// Giving the step to the constructor installs the grid as its layout. A widget holds one layout,
// so this is called once for a step.
QGridLayout* stepGrid(QWidget* step)
{
    auto* grid = new QGridLayout(step);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return grid;
}

} // namespace

// The order counts. All three steps must be built before SpeedButton1Click(), which reaches fields
// in each of them. resetWizard() comes last and hides all steps but the first, sets the caption
// and puts hold_ at 0.
TFrZPlatba::TFrZPlatba(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrZPlatba1"));
    whiteFace(this);
    auto* title = headingLabel(this, QStringLiteral("Zadanie zahraničného platobného príkazu"), 15);
    title->setObjectName(QStringLiteral("Label4"));
    auto* beta = formLabel(this, QStringLiteral("BETA verzia"), "Label6");
    beta->setStyleSheet(QStringLiteral("QLabel { color: #d00000; font-weight: bold; background: #fff4e0;"
                                       " border: 1px solid #e0c8a0; padding: 1px 6px; }"));
    lFromUcet_ = formLabel(this, QString(), "LFromUcet");
    lFromUcet_->setFont(fonts::font(QStringLiteral("Arial CE"), 13, true));
    const char* const labelNames[] = {"Label2", "Label3", "Label5"};
    const char* const labelTexts[] = {"Krok 1", "Krok 2", "Certifikácia"};
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(formLabel(this, QStringLiteral("Z účtu:"), "Label1"));
    stepRow->addWidget(lFromUcet_, 1);
    for (int i = 0; i < 3; ++i) {
        stepLabels_[i] = headingLabel(this, QString::fromUtf8(labelTexts[i]));
        stepLabels_[i]->setObjectName(QLatin1String(labelNames[i]));
        stepRow->addSpacing(10);
        stepRow->addWidget(stepLabels_[i]);
    }

    steps_[0] = buildStep1();
    steps_[1] = buildStep2();
    steps_[2] = buildStep3();
    auto* stepArea = new QGridLayout;
    // The steps lie over one another in cell 0,0, so the one shown takes the place of the one
    // hidden; two shown at once would overlap.
    for (QWidget* step : steps_)
        stepArea->addWidget(step, 0, 0);

    speedButton1_ = formButton(this, "SpeedButton1", QStringLiteral("Vymazať"));
    btBack_ = formButton(this, "BtBack", kStep1);
    btBack_->hide();
    btNext_ = formButton(this, "BtNext", kStep2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(speedButton1_);
    bottom->addStretch(1);
    bottom->addWidget(btBack_);
    bottom->addWidget(btNext_);

    auto* head = new QHBoxLayout;
    head->addWidget(title, 1);
    head->addWidget(beta);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(head);
    layout->addLayout(stepRow);
    layout->addLayout(stepArea, 1);
    layout->addLayout(bottom);

    // reads nothing typed: goes back to the first step, whose fields keep what was typed
    connect(btBack_, &QPushButton::clicked, this, [this] { BtBackClick(); });
    // reads nothing typed: empties the wizard on the person's own word
    connect(speedButton1_, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });

    // As the window is created.
    SpeedButton1Click();
    certifBox_->setCurrentIndex(0);
    cbRealizPl_->setCurrentIndex(0);
    cbPoplatky_->setCurrentIndex(1);
    resetWizard();
}

// The object names given here have a use in the code: checkSteps() finds a refused field by the
// name in problem->control, so a control renamed here must be renamed where
// foreignPaymentProblem() names it.
QWidget* TFrZPlatba::buildStep1()
{
    auto* step = new QWidget(this);
    step->setObjectName(QStringLiteral("FrKrok11"));
    klMeno_ = requiredEdit(step, "KlMeno");
    cisloUct_ = requiredEdit(step, "CisloUct");
    klUlica_ = formEdit(step, "KlUlica");
    klMesto_ = formEdit(step, "KlMesto");
    cbKlStat_ = formList(step, "CBKlStat", countryItems());
    bnkNazov_ = requiredEdit(step, "BnkNazov");
    bnkBic_ = requiredEdit(step, "BnkBIC");
    bnkCc_ = formEdit(step, "BnkCC");
    bnkUlica_ = formEdit(step, "BnkUlica");
    bnkMesto_ = requiredEdit(step, "BnkMesto");
    bnkStat_ = formList(step, "BnkStat", countryItems());
    suma_ = formNumber(step, "Suma", QStringLiteral("Suma"), orderAmountLimits());
    suma_->setRefusalNote(amountRefusalNote);
    suma_->setPattern(QStringLiteral("0.00"));
    markRequired(suma_);
    mena_ = formList(step, "Mena", foreignCurrencies());
    datumSplatnosti_ = formDate(step, "DatumSplatnosti");
    markRequired(datumSplatnosti_);
    plTitul_ = requiredEdit(step, "PlTitul");
    plTitul_->setMaximumWidth(60);
    cbPlTitul_ = formList(step, "CBPlTitul", paymentTitleItems());
    cbRealizPl_ = formList(step, "CBRealizPl", realizationItems());
    cbPoplatky_ = formList(step, "CBPoplatky", feeItems());
    zrPr_ = formCheck(step, "ZrPr", QStringLiteral("Zrýchlená platba"));
    zrPr_->setLayoutDirection(Qt::RightToLeft);

    QGridLayout* g = stepGrid(step);
    // The caption goes to column c and the field to c + 1, so c is 0 for the left half of the form
    // and 2 for the right.
    auto row = [&](int r, int c, const QString& caption, QWidget* field) {
        g->addWidget(formLabel(step, caption), r, c);
        g->addWidget(field, r, c + 1);
    };
    g->addWidget(headingLabel(step, QStringLiteral("V prospech príjemcu:")), 0, 0, 1, 2);
    row(1, 0, QStringLiteral("Meno:"), klMeno_);
    row(2, 0, QStringLiteral("Ćislo účtu/IBAN:"), cisloUct_);
    row(3, 0, QStringLiteral("Ulica:"), klUlica_);
    row(4, 0, QStringLiteral("Mesto:"), klMesto_);
    row(5, 0, QStringLiteral("Štát:"), cbKlStat_);
    g->addWidget(headingLabel(step, QStringLiteral("Banka príjemcu:")), 0, 2, 1, 2);
    row(1, 2, QStringLiteral("Názov:"), bnkNazov_);
    auto* codes = new QHBoxLayout;
    codes->addWidget(bnkBic_, 1);
    codes->addWidget(formLabel(step, QStringLiteral("CC kód:")));
    codes->addWidget(bnkCc_, 1);
    g->addWidget(formLabel(step, QStringLiteral("BIC kód:")), 2, 2);
    g->addLayout(codes, 2, 3);
    row(3, 2, QStringLiteral("Ulica:"), bnkUlica_);
    row(4, 2, QStringLiteral("Mesto:"), bnkMesto_);
    row(5, 2, QStringLiteral("Štát:"), bnkStat_);
    auto* amount = new QHBoxLayout;
    amount->setSpacing(1);
    amount->addWidget(suma_, 1);
    amount->addWidget(mena_);
    g->addWidget(formLabel(step, QStringLiteral("Suma:")), 6, 0);
    g->addLayout(amount, 6, 1);
    row(6, 2, QStringLiteral("Dátum úhrady:"), datumSplatnosti_);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(1);
    titleRow->addWidget(plTitul_);
    titleRow->addWidget(cbPlTitul_, 1);
    g->addWidget(formLabel(step, QStringLiteral("Platobný titul:")), 7, 0);
    g->addLayout(titleRow, 7, 1, 1, 3);
    row(8, 0, QStringLiteral("Spôsob realizácie platby:"), cbRealizPl_);
    g->addWidget(zrPr_, 8, 2, 1, 2, Qt::AlignLeft);
    g->addWidget(formLabel(step, QStringLiteral("Poplatky znáša:")), 9, 0);
    g->addWidget(cbPoplatky_, 9, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(10, 1);

    // Follows a change of the index made by the user or by code. An item's text must begin with
    // the three-character title code: "123 Name" puts 123 into plTitul_. Index -1, which
    // SpeedButton1Click() sets, copies nothing.
    connect(cbPlTitul_, &QComboBox::currentIndexChanged, this, [this] {
        if (cbPlTitul_->currentIndex() >= 0)
            plTitul_->setText(cbPlTitul_->currentText().left(3));
    });
    return step;
}

QWidget* TFrZPlatba::buildStep2()
{
    auto* step = new QWidget(this);
    step->setObjectName(QStringLiteral("FrKrok21"));
    QGridLayout* g = stepGrid(step);
    g->addWidget(headingLabel(step, QStringLiteral("Špecifikácia platby")), 0, 0);
    g->addWidget(headingLabel(step, QStringLiteral("Oznamy banke")), 0, 1);
    // The lines go to the bank as typed, with no length of their own: a
    // field cut at 35 characters cut a pasted line without a word.
    for (int i = 0; i < 4; ++i) {
        // Names count from 1 and i from 0: i = 0 gives SpecPlatby1, placed in row 1 below the
        // heading.
        const QByteArray name = "SpecPlatby" + QByteArray::number(i + 1);
        specPlatby_[i] = formEdit(step, name.constData());
        g->addWidget(specPlatby_[i], 1 + i, 0);
    }
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "OznamBanke" + QByteArray::number(i + 1);
        oznamBanke_[i] = formEdit(step, name.constData());
        g->addWidget(oznamBanke_[i], 1 + i, 1);
    }
    konfirm_ = formCheck(step, "Konfirm", QStringLiteral("Konfirmácia pre príjemcu"));
    faxLabel_ = formLabel(step, QStringLiteral("Fax:"), "Label2");
    fax_ = formEdit(step, "Fax");
    auto* faxRow = new QHBoxLayout;
    faxRow->addWidget(faxLabel_);
    faxRow->addWidget(fax_, 1);
    g->addWidget(konfirm_, 5, 0, Qt::AlignLeft);
    g->addLayout(faxRow, 5, 1);
    g->addWidget(headingLabel(step, QStringLiteral("Kontaktná osoba:")), 6, 0);
    kOsoba_ = requiredEdit(step, "KOsoba");
    telCislo_ = requiredEdit(step, "TelCislo");
    g->addWidget(formLabel(step, QStringLiteral("Kontaktná osoba")), 7, 0);
    g->addWidget(formLabel(step, QStringLiteral("Telefónne číslo (medzinárodné)")), 7, 1);
    g->addWidget(kOsoba_, 8, 0);
    g->addWidget(telCislo_, 8, 1);
    g->setRowStretch(9, 1);

    sending_ = formLabel(step, QStringLiteral("Zadáva sa platba. Čakajte ..."), "Label8");
    sending_->setStyleSheet(QStringLiteral("QLabel { background: #fff8d0; border: 1px solid #c8b060; padding: 3px 8px; }"));
    sending_->hide();
    certifBox_ = formList(step, "CertifBox", certificationMethods(false));
    certifBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* bar = new QHBoxLayout;
    bar->addWidget(sending_);
    bar->addStretch(1);
    bar->addWidget(certifBox_);
    g->addLayout(bar, 10, 0, 1, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);

    connect(konfirm_, &QCheckBox::toggled, this, [this](bool on) {
        fax_->setVisible(on);
        faxLabel_->setVisible(on);
    });
    // certif_ is created later, in buildStep3(), so nothing may change this list's index before
    // all steps are built. Index 0 gives arrangement 0 and another index 1, the same rule as in
    // certificationMethod(); the two must change together.
    connect(certifBox_, &QComboBox::currentIndexChanged, this,
            [this] { certif_->arrange(certifBox_->currentIndex() == 0 ? 0 : 1); });
    return step;
}

QWidget* TFrZPlatba::buildStep3()
{
    auto* step = new QWidget(this);
    step->setObjectName(QStringLiteral("FrKrok31"));
    tabUcet1_ = new QTableWidget(22, 2, step);
    tabUcet1_->setObjectName(QStringLiteral("TabUcet1"));
    tabUcet1_->horizontalHeader()->hide();
    tabUcet1_->verticalHeader()->hide();
    tabUcet1_->verticalHeader()->setDefaultSectionSize(25);
    tabUcet1_->setShowGrid(false);
    tabUcet1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabUcet1_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabUcet1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabUcet1_->setColumnWidth(0, 150);
    tabUcet1_->horizontalHeader()->setStretchLastSection(true);
    // A table does not take ownership of its delegate, so the table is made the delegate's parent,
    // which deletes it along with the table.
    tabUcet1_->setItemDelegate(new TSummaryDelegate(tabUcet1_));
    const QStringList labels = foreignSummaryLabels();
    // Both cells of a row are created now, the value still empty, because showBankSummary() writes
    // through item(r, 1), which is null for a cell that was never set.
    for (int r = 0; r < labels.size(); ++r) {
        tabUcet1_->setItem(r, 0, new QTableWidgetItem(labels[r]));
        tabUcet1_->setItem(r, 1, new QTableWidgetItem(QString()));
    }
    auto* heading = headingLabel(step, QStringLiteral(" Údaje o platbe "));
    heading->setObjectName(QStringLiteral("Label2"));
    auto* hint = formLabel(step,
                           QStringLiteral("Skontrolujte správnosť zadaných údajov platby. Po vložení "
                                          "certifikačného kódu z kalulátora EOK potvrďte zadanie platby "
                                          "tlačidlom CERTIFIKÁCIA"),
                           "Label1");
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto* side = new QVBoxLayout;
    side->addWidget(heading, 0, Qt::AlignRight);
    side->addWidget(hint);
    side->addStretch(1);

    auto* box2 = new QFrame(step);
    box2->setObjectName(QStringLiteral("Box2"));
    box2->setFrameShape(QFrame::StyledPanel);
    idOperacie_ = formLabel(box2, QString(), "IDOperacie");
    idOperacie_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    certif_ = new TCertifFields(box2);
    auto* boxHead = new QHBoxLayout;
    boxHead->addWidget(headingLabel(box2, QStringLiteral("Certifikácia príkazu")));
    boxHead->addSpacing(12);
    boxHead->addWidget(formLabel(box2, QStringLiteral("ID:"), "Label15"));
    boxHead->addWidget(idOperacie_, 1);
    auto* boxLayout = new QVBoxLayout(box2);
    boxLayout->setContentsMargins(6, 4, 6, 4);
    boxLayout->addLayout(boxHead);
    boxLayout->addWidget(certif_);

    auto* top = new QHBoxLayout;
    top->addWidget(tabUcet1_, 3);
    top->addLayout(side, 1);
    auto* layout = new QVBoxLayout(step);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addLayout(top, 1);
    layout->addWidget(box2);
    return step;
}

// Copies the fields without judging them: texts may be empty and dueDate invalid, and it is
// checkSteps() that decides. The amount is not in the result and has to be taken from
// amountCents().
TForeignPayment TFrZPlatba::payment() const
{
    TForeignPayment p;
    p.name = klMeno_->text();
    p.account = cisloUct_->text();
    p.street = klUlica_->text();
    p.town = klMesto_->text();
    p.country = cbKlStat_->currentText();
    p.bankName = bnkNazov_->text();
    p.bic = bnkBic_->text();
    p.cc = bnkCc_->text();
    p.bankStreet = bnkUlica_->text();
    p.bankTown = bnkMesto_->text();
    p.bankCountry = bnkStat_->currentText();
    for (int i = 0; i < 4; ++i)
        p.specification[i] = specPlatby_[i]->text();
    for (int i = 0; i < 3; ++i)
        p.notices[i] = oznamBanke_[i]->text();
    p.confirm = konfirm_->isChecked();
    p.fax = fax_->text();
    p.currency = mena_->currentText();
    p.dueDate = fieldDate(datumSplatnosti_);
    p.title = plTitul_->text();
    // A list with nothing chosen has index -1; here and for the fees that becomes 0, the first
    // item.
    p.realization = std::max(0, cbRealizPl_->currentIndex());
    p.fees = std::max(0, cbPoplatky_->currentIndex());
    p.contact = kOsoba_->text();
    p.phone = telCislo_->text();
    p.express = zrPr_->isChecked();
    p.certification = certificationMethod();
    return p;
}

QString TFrZPlatba::typedAmount() const
{
    return suma_->text();
}

// value() is the number the field holds, so checkSteps(), which confirms the field, has to succeed
// first. A value of 12.5 is 1250 cents.
int64_t TFrZPlatba::amountCents() const
{
    return amountToCents(suma_->value());
}

// Searches the line edits below this widget, nested ones included, and stops at the first that
// holds more than spaces. The due date is left out because SpeedButton1Click() fills it with
// today, which would make an emptied wizard look used.
bool TFrZPlatba::holdsTypedPayment() const
{
    for (const QLineEdit* edit : findChildren<QLineEdit*>()) {
        // The certification's fields hold what the bank sent.
        if (!steps_[2]->isAncestorOf(edit) && !edit->text().trimmed().isEmpty()
            && edit != datumSplatnosti_)
            return true;
    }
    return false;
}

// A field on a hidden step cannot take the focus, so for step 1 the step is brought back first.
// That goes through backToStep1() and not ShowWizardStep(1), so that the caption, the back button
// and hold_ follow.
void TFrZPlatba::showField(int step, QWidget* field)
{
    if (step == 1 && visibleStep() != 1)
        backToStep1();
    field->setFocus();
}

// Stops at the first problem: the fields of step 1 that foreignPaymentProblem() judges, then the
// amount and the date, then step 2 if lastStep is 2 or more. So checkSteps(1) says nothing of what
// is wrong in step 2. True means that nothing was refused.
bool TFrZPlatba::checkSteps(int lastStep)
{
    const TForeignPayment typed = payment();
    std::optional<TForeignFieldProblem> problem = foreignPaymentProblem(typed, 1);
    if (!problem) {
        // The amount and the date are read by their own fields, which say
        // themselves what they refuse.
        if (!suma_->reading() || suma_->text().trimmed().isEmpty()) {
            // Step 1 is brought up before requiredNumber() refuses, so that the refused field is
            // in sight. The test around it lets a readable amount pass without moving the user off
            // step 2.
            showField(1, suma_);
            if (!requiredNumber(suma_, QStringLiteral("Suma")))
                return false;
        }
        if (!fieldDate(datumSplatnosti_).isValid()) {
            showField(1, datumSplatnosti_);
            if (!requiredDate(datumSplatnosti_, QStringLiteral("Dátum úhrady")))
                return false;
        }
        // The amount is confirmed first; if it is refused, the date is not asked.
        if (!suma_->confirm() || !datumSplatnosti_->confirm())
            return false;
        if (lastStep >= 2)
            problem = foreignPaymentProblem(typed, 2);
    }
    if (!problem)
        return true;
    QWidget* field = findChild<QWidget*>(problem->control);
    showField(problem->step, field);
    MyMessage(QStringLiteral("Chyba!"), problem->message, mesgo::kNotice);
    if (field)
        field->setFocus();
    return false;
}

// The first item gives 0 and anything else 1, so a list with nothing chosen (-1) also counts as 1.
int TFrZPlatba::certificationMethod() const
{
    return certifBox_->currentIndex() == 0 ? 0 : 1;
}

void TFrZPlatba::setFromAccount(const QString& text)
{
    lFromUcet_->setText(text);
}

// Hides all steps before it shows one, so two are never shown together. A number outside 1 to 3
// leaves the steps hidden and their labels grey. The captions, btBack_ and hold_ are left to the
// caller.
void TFrZPlatba::ShowWizardStep(int step)
{
    for (QWidget* w : steps_)
        w->hide();
    speedButton1_->show();
    for (QLabel* label : stepLabels_)
        label->setStyleSheet(QStringLiteral("color: #7d7d7d;"));
    if (step < 1 || step > 3)
        return;
    steps_[step - 1]->show();
    stepLabels_[step - 1]->setStyleSheet(QStringLiteral("color: black;"));
    // The last step offers no clearing, since SpeedButton1Click() would empty the fields behind
    // the summary being certified.
    if (step == 3)
        speedButton1_->hide();
}

// Derives the step from the widgets' own flags, so there is no second record to keep in line.
// isHidden() stays right while the whole wizard is off screen, when isVisible() would be false for
// each step. With no step shown the result is 0.
int TFrZPlatba::visibleStep() const
{
    for (int i = 0; i < 3; ++i)
        if (!steps_[i]->isHidden())
            return i + 1;
    return 0;
}

// Resets the position and enables btNext_, but leaves the typed fields; SpeedButton1Click()
// empties those.
void TFrZPlatba::resetWizard()
{
    ShowWizardStep(1);
    btNext_->setText(kStep2);
    btNext_->setEnabled(true);
    btBack_->hide();
    hold_ = 0;
}

// One button does the work of three, told apart by its caption: "Krok 2" checks step 1 and opens
// step 2, "Zadať platbu" opens step 3, and "Certifikovať" stays there. A move to a new step also
// sets the caption that decides the next call.
void TFrZPlatba::BtNextClick()
{
    if (hold_ != 0)
        return;
    const QString caption = btNext_->text();
    if (caption == kCertify) {
        ShowWizardStep(3);
    } else if (caption == kEnter) {
        ShowWizardStep(3);
        btNext_->setText(kCertify);
        btBack_->hide();
    } else if (caption == kStep2) {
        // After a refusal the captions and hold_ are unchanged, so the same click can be repeated
        // once the field is corrected.
        if (!checkSteps(1))
            return;
        ShowWizardStep(2);
        btNext_->setText(kEnter);
        btBack_->setText(kStep1);
        btBack_->show();
        // From here calls return at the first check until hold_ is 0 again, as backToStep1() and
        // resetWizard() set it.
        hold_ = 1;
    }
}

void TFrZPlatba::BtBackClick()
{
    if (btBack_->text() != kStep1)
        return;
    backToStep1();
}

// Clears nothing, so the texts of steps 1 and 2 are still there when the user goes on again. The
// step, the caption and hold_ must change together, or BtNextClick() would act for the wrong step.
void TFrZPlatba::backToStep1()
{
    ShowWizardStep(1);
    btNext_->setText(kStep2);
    btBack_->hide();
    hold_ = 0;
}

// Empties the fields in all steps but leaves the step shown, the captions, hold_ and the
// certification method alone; resetWizard() looks after the position. The fee list goes back to
// its second item, index 1, not to the first.
void TFrZPlatba::SpeedButton1Click()
{
    for (QLineEdit* edit : {klMeno_, cisloUct_, klUlica_, klMesto_, bnkNazov_, bnkBic_, bnkCc_, bnkUlica_,
                            bnkMesto_, plTitul_, fax_, kOsoba_, telCislo_})
        edit->clear();
    suma_->clear();
    for (QLineEdit* edit : specPlatby_)
        edit->clear();
    for (QLineEdit* edit : oznamBanke_)
        edit->clear();
    certif_->clearFields();
    for (QComboBox* list : {cbKlStat_, bnkStat_, mena_, cbPlTitul_})
        list->setCurrentIndex(-1);
    cbRealizPl_->setCurrentIndex(0);
    cbPoplatky_->setCurrentIndex(1);
    zrPr_->setChecked(false);
    konfirm_->setChecked(false);
    // Hidden by hand, because setChecked(false) on a box already unchecked emits no toggled
    // signal.
    fax_->hide();
    faxLabel_->hide();
    setFieldDate(datumSplatnosti_, ypxclock::now().date());
}

void TFrZPlatba::showBankSummary(const TCertificationFields& data, const QStringList& summary)
{
    certif_->fill(data);
    idOperacie_->setText(data.operationId);
    // Stops at the end of the summary or of the table, whichever comes first. Value r stands
    // beside label r of foreignSummaryLabels(), so both lists must keep one order, and the summary
    // must not have more entries than there are labels, as just those rows have cells.
    for (int r = 0; r < summary.size() && r < tabUcet1_->rowCount(); ++r)
        tabUcet1_->item(r, 1)->setText(summary[r]);
}

QString TFrZPlatba::typedCode() const
{
    return certif_->code();
}

QString TFrZPlatba::operationId() const
{
    return idOperacie_->text();
}

// Switches the label alone and blocks no button. The label lies in step 2, so it is seen only
// while that step is shown.
void TFrZPlatba::setSending(bool sending)
{
    sending_->setVisible(sending);
}

} // namespace vortel
