/*
 * Edits a journal's opening balances in a working copy and writes them back in one step. Showing
 * the dialog copies the journal's balances into NoveZostatky, and fillAccounts and cbUcetChange
 * bring the selected account into the fields. An account field is stored in the copy when it loses
 * the focus, or by the settle step when a command comes first; the cash and clearing amounts are
 * read only when BtUseClick applies everything. Row i of cbUcet stands for NoveZostatky.ucty[i],
 * so the two must change together. While adding_ is set the fields describe an account not yet in
 * the list, and filling_ mutes the change handlers while code fills the widgets.
 */
#include "kasor/ui/fpociatok.h"

#include "kasor/journalaccounts.h"
#include "kasor/journalinput.h"

#include "common/trace/dbglog.h"
#include "common/ui/plainbutton.h"
#include "mesgo/commandgate.h"
#include "mesgo/filetextfield.h"
#include "mesgo/mesgo.h"
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kOwner = QStringLiteral("FPociatok");
constexpr int kMaxText = 255;

void trace(const char* method)
{
    dbgLog(kOwner, QString::fromLatin1(method), "()");
}

QLineEdit* edit(const QString& name, QWidget* parent, int minimumWidth)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    mesgo::holdFileText(e, kMaxText);
    e->setMinimumWidth(minimumWidth);
    return e;
}

// Plain text is forced because QLabel otherwise guesses the format, and a currency text from the
// caller that looks like markup would be rendered instead of shown.
QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// An opening balance: its field reads it as typed and writes it back as
// "0.00".
mesgo::TNumberField* amountField(const QString& name, const QString& fieldName, const numinput::Limits& limits,
                                 QWidget* parent)
{
    auto* e = new mesgo::TNumberField(parent);
    e->setObjectName(name);
    e->setLimits(fieldName, limits);
    e->setPattern(QStringLiteral("0.00"));
    e->setMinimumWidth(110);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

TFPociatok::TFPociatok(QWidget* parent, const QString& mena) : QDialog(parent)
{
    setObjectName(kOwner);
    setWindowTitle(QStringLiteral("Začiatočné zostatky"));
    auto* layout = new QVBoxLayout(this);

    auto* banky = new QGroupBox(QStringLiteral("Bankové účty"), this);
    auto* bl = new QGridLayout(banky);
    cbUcet = new QComboBox(banky);
    cbUcet->setObjectName(QStringLiteral("cbUcet"));
    cbUcet->setMinimumContentsLength(36);
    // Rebuilding the list moves the current index several times; filling_ keeps those moves from
    // loading half-built rows into the fields.
    connect(cbUcet, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            cbUcetChange();
    });
    btDel = new QPushButton(QStringLiteral("Zmazať účet"), banky);
    btDel->setObjectName(QStringLiteral("btDel"));
    btDel->setEnabled(false);
    connect(btDel, &QPushButton::clicked, this, &TFPociatok::btDelClick); // reads nothing typed: the account goes
    btNewUcet = new QPushButton(QStringLiteral("Pridať nový účet"), banky);
    btNewUcet->setObjectName(QStringLiteral("btNewUcet"));
    connect(btNewUcet, &QPushButton::clicked, this, &TFPociatok::btNewUcetClick); // reads nothing typed: empties
    bl->addWidget(cbUcet, 0, 0, 1, 4);
    bl->addWidget(btDel, 0, 4);
    bl->addWidget(btNewUcet, 0, 5);

    edPredC = edit(QStringLiteral("edPredC"), banky, 60);
    edNumUcet = edit(QStringLiteral("edNumUcet"), banky, 130);
    edKodBanky = edit(QStringLiteral("edKodBanky"), banky, 60);
    edUcetMeno = edit(QStringLiteral("edUcetMeno"), banky, 200);
    Edit1 = amountField(QStringLiteral("Edit1"), QStringLiteral("Suma účtu"), journalinput::accountBalance(), banky);
    bl->addWidget(label(QStringLiteral("Číslo účtu"), banky), 1, 0);
    auto* cislo = new QHBoxLayout;
    cislo->addWidget(edPredC);
    cislo->addWidget(label(QStringLiteral("-"), banky));
    cislo->addWidget(edNumUcet, 1);
    bl->addLayout(cislo, 1, 1, 1, 3);
    bl->addWidget(label(QStringLiteral("Kód banky"), banky), 1, 4);
    bl->addWidget(edKodBanky, 1, 5);
    bl->addWidget(label(QStringLiteral("Meno účtu"), banky), 2, 0);
    bl->addWidget(edUcetMeno, 2, 1, 1, 3);
    bl->addWidget(label(QStringLiteral("Suma"), banky), 3, 0);
    bl->addWidget(Edit1, 3, 1);
    bl->addWidget(label(mena, banky), 3, 2);
    btAdd = new QPushButton(QStringLiteral("Pridať účet"), banky);
    btAdd->setObjectName(QStringLiteral("btAdd"));
    mesgo::command(this, btAdd, [this] { btAddClick(); });
    Button4 = new QPushButton(QStringLiteral("Zrušiť"), banky);
    Button4->setObjectName(QStringLiteral("Button4"));
    connect(Button4, &QPushButton::clicked, this, &TFPociatok::Button4Click); // reads nothing typed: cancels
    mesgo::readsNothingTyped(Button4);
    bl->addWidget(btAdd, 3, 4);
    bl->addWidget(Button4, 3, 5);
    // An account edit still holding the focus when a command is given has
    // not been stored yet (leaving it stores it: eventFilter).
    mesgo::addSettleStep(this, [this] {
        if (auto* focused = qobject_cast<QLineEdit*>(focusWidget()); focused && accountEdits().contains(focused))
            storeField(focused);
        // The step returns true even when storeField left an unreadable balance out; turning a bad
        // amount down is left to the confirm() calls in btAddClick and BtUseClick.
        return true;
    });
    for (QLineEdit* e : accountEdits()) {
        e->installEventFilter(this);
        // textEdited fires for the user's typing only, so the setText and clear calls in this
        // class do not pass for edits. When adding, typing enables btAdd; otherwise the first
        // keystroke after a field gains the focus enables BtUse and clears editStarted_, and
        // further keystrokes find nothing to do.
        connect(e, &QLineEdit::textEdited, this, [this] {
            trace("edPredCChange");
            if (adding_) {
                btAdd->setEnabled(true);
            } else if (editStarted_) {
                BtUse->setEnabled(true);
                editStarted_ = false;
            }
        });
    }
    layout->addWidget(banky);

    // Builds one amount box and sets the member passed as e. The outer lambda may hold layout and
    // mena by reference or pointer because it runs only inside the constructor; the connected one
    // outlives it and captures only this.
    const auto place = [this, layout, &mena](const QString& title, mesgo::TNumberField*& e, const QString& name,
                                             const numinput::Limits& limits) {
        auto* box = new QGroupBox(title, this);
        auto* row = new QHBoxLayout(box);
        e = amountField(name, QStringLiteral("Suma – ") + title, limits, box);
        row->addWidget(label(QStringLiteral("Suma"), box));
        row->addWidget(e);
        row->addWidget(label(mena, box));
        row->addStretch(1);
        layout->addWidget(box);
        // Unlike textEdited, textChanged also fires when code sets the value, hence the filling_
        // test. BtUse is created further down, so nothing may change these texts before the
        // constructor gets there.
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!filling_)
                BtUse->setEnabled(true);
        });
    };
    place(QStringLiteral("Korunová pokladnica"), EKorunova, QStringLiteral("EKorunova"), journalinput::cashBalance());
    place(QStringLiteral("Priebežná položka"), EPriebezna, QStringLiteral("EPriebezna"),
          journalinput::accountBalance());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtClose = new QPushButton(QStringLiteral("Zatvoriť"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    BtClose->setAutoDefault(false);
    connect(BtClose, &QPushButton::clicked, this, [this] { // reads nothing typed: closes
        trace("btCloseClick");
        reject();
    });
    mesgo::readsNothingTyped(BtClose);
    BtUse = new QPushButton(QStringLiteral("Použiť"), this);
    BtUse->setObjectName(QStringLiteral("BtUse"));
    BtUse->setAutoDefault(false);
    mesgo::command(this, BtUse, [this] { BtUseClick(); });
    buttons->addWidget(BtClose);
    buttons->addWidget(BtUse);
    layout->addLayout(buttons);
    setAdding(false);
    BtUse->setEnabled(false);
    // Enter in a field reads the field and presses no button: not "Zmazať
    // účet", nor one that empties the fields for a new account.
    plainButtons(this);
}

// The one list of account fields, used for the event filter, the settle step and the clearing for
// a new account. A field added here also needs its branch in storeField and its line in
// cbUcetChange and btAddClick.
QList<QLineEdit*> TFPociatok::accountEdits() const
{
    return {edPredC, edNumUcet, edKodBanky, edUcetMeno, Edit1};
}

// Keeps the pointer only; the copy is taken in showEvent. BtUseClick writes through the pointer,
// so the balances must live as long as the dialog can be used.
void TFPociatok::setPocZostatky(TPocZostatky* zostatky)
{
    trace("setPocZostatky");
    zostatkyDennika_ = zostatky;
}

void TFPociatok::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!zostatkyDennika_)
        return;
    trace("show");
    filling_ = true;
    NoveZostatky = *zostatkyDennika_;
    static const TDennikList none;
    // Fixes the starting point for new ids before any account can be deleted from the copy. With
    // no entries set, an empty list takes their place.
    highWater_ = journalaccounts::newAccountId(NoveZostatky, zaznamy_ ? *zaznamy_ : none, 0);
    EKorunova->setValue(NoveZostatky.pokladnica);
    EPriebezna->setValue(NoveZostatky.priebezna);
    filling_ = false;
    fillAccounts(0);
    // The button may still be enabled from an earlier showing that was closed without applying.
    BtUse->setEnabled(false);
}

// Rebuilds the combo box from the working copy and selects a row, forcing select into range: with
// three accounts 5 becomes 2 and -1 becomes 0, while an empty list gives -1. The closing call to
// cbUcetChange loads the fields once, even if the index ends up where it was.
void TFPociatok::fillAccounts(int select)
{
    filling_ = true;
    cbUcet->clear();
    for (const TPocUcet& u : NoveZostatky.ucty)
        cbUcet->addItem(u.text());
    cbUcet->setEnabled(cbUcet->count() > 0);
    cbUcet->setCurrentIndex(cbUcet->count() > 0 ? std::min(std::max(select, 0), cbUcet->count() - 1) : -1);
    filling_ = false;
    cbUcetChange();
}

// Loads the selected account into the fields. With no valid selection it only disables btDel and
// leaves the texts alone.
void TFPociatok::cbUcetChange()
{
    trace("cbUcetChange");
    const int i = cbUcet->currentIndex();
    if (i < 0 || i >= NoveZostatky.uctyCount()) {
        btDel->setEnabled(false);
        return;
    }
    const TPocUcet& u = NoveZostatky.ucty[std::size_t(i)];
    edPredC->setText(u.predcislie);
    edNumUcet->setText(u.cisloUctu);
    edKodBanky->setText(u.kodBanky);
    edUcetMeno->setText(u.nazov);
    Edit1->setValue(u.zostatok);
    btDel->setEnabled(true);
}

bool TFPociatok::eventFilter(QObject* watched, QEvent* event)
{
    auto* e = qobject_cast<QLineEdit*>(watched);
    if (e && accountEdits().contains(e)) {
        // Only marks that a visit to the field began; the textEdited handler needs the mark to
        // enable BtUse at the first keystroke.
        if (event->type() == QEvent::FocusIn && !adding_)
            editStarted_ = true;
        // not a derived figure: the text kept in the working copy; a command's settling stores the focused one
        else if (event->type() == QEvent::FocusOut)
            storeField(e);
    }
    return QDialog::eventFilter(watched, event);
}

// Copies one field into the selected account of the working copy. The combo box keeps its old
// caption until fillAccounts runs again.
void TFPociatok::storeField(QLineEdit* e)
{
    // During adding the combo box still points at an existing account, and storing here would
    // overwrite it with the new account's text. btAddClick reads the fields itself.
    if (adding_) {
        editStarted_ = false;
        return;
    }
    const int i = cbUcet->currentIndex();
    if (i < 0 || i >= NoveZostatky.uctyCount())
        return;
    TPocUcet& u = NoveZostatky.ucty[std::size_t(i)];
    if (e == edPredC)
        u.predcislie = e->text();
    else if (e == edNumUcet)
        u.cisloUctu = e->text();
    else if (e == edKodBanky)
        u.kodBanky = e->text();
    else if (e == edUcetMeno)
        u.nazov = e->text();
    else if (e == Edit1) {
        // A text that is no balance is refused by the field itself, which
        // keeps the focus; the account keeps its balance.
        const std::optional<double> zostatok = Edit1->reading();
        // Leaving here also skips enabling BtUse, as nothing was stored.
        if (!zostatok)
            return;
        u.zostatok = *zostatok;
    }
    BtUse->setEnabled(true);
}

// Switches between editing the selected account and typing a new one. btAdd starts disabled in
// both cases and waits for the first typed character.
void TFPociatok::setAdding(bool adding)
{
    adding_ = adding;
    btAdd->setVisible(adding);
    btAdd->setEnabled(false);
    Button4->setVisible(adding);
    btNewUcet->setEnabled(!adding);
}

void TFPociatok::btNewUcetClick()
{
    trace("btNewUcetClick");
    // Must precede the clearing and setFocus: a field losing the focus would otherwise store its
    // emptied text in the selected account.
    setAdding(true);
    for (QLineEdit* e : accountEdits())
        e->clear();
    edUcetMeno->setFocus();
}

void TFPociatok::Button4Click()
{
    trace("Button4Clic");
    setAdding(false);
    cbUcetChange();
}

void TFPociatok::btAddClick()
{
    trace("btAddClick");
    // A refused balance leaves the dialog in adding mode with everything typed still in place.
    if (!Edit1->confirm())
        return;
    static const TDennikList none;
    TPocUcet u;
    u.id = journalaccounts::newAccountId(NoveZostatky, zaznamy_ ? *zaznamy_ : none, highWater_);
    // Moves past the id just given, so that it is not offered again after a deletion: if the
    // account got 7, the next call passes 8 even when 7 has been removed meanwhile.
    highWater_ = u.id + 1;
    u.zostatok = Edit1->value();
    u.predcislie = edPredC->text();
    u.cisloUctu = edNumUcet->text();
    u.kodBanky = edKodBanky->text();
    u.nazov = edUcetMeno->text();
    NoveZostatky.AddUcet(u);
    setAdding(false);
    fillAccounts(0);
    BtUse->setEnabled(true);
}

void TFPociatok::btDelClick()
{
    trace("btDelClick");
    const int i = cbUcet->currentIndex();
    if (i < 0 || i >= NoveZostatky.uctyCount())
        return;
    const TPocUcet& u = NoveZostatky.ucty[std::size_t(i)];
    // Without a list of entries the count is 0 and the account is deleted without a question.
    const int used = zaznamy_ ? journalaccounts::entriesUsing(*zaznamy_, u.id) : 0;
    if (used > 0
        && MyMessage(QStringLiteral("Upozornenie!"),
                     QStringLiteral("Účet %1 je použitý v %2 záznamoch peňažného denníka. Po jeho zmazaní budú tieto "
                                    "záznamy podfarbené červenou farbou, kým ich nepriradíte inému účtu.\n\nNaozaj "
                                    "chcete účet zmazať?")
                         .arg(u.text())
                         .arg(used),
                     mesgo::kQuestion, mesgo::DefaultAnswer::No)
               != mesgo::kYes)
        return;
    // u refers into ucty and must not be read from here on.
    NoveZostatky.DelUcet(i);
    filling_ = true;
    cbUcet->removeItem(i);
    cbUcet->setEnabled(cbUcet->count() > 0);
    filling_ = false;
    if (cbUcet->currentIndex() < 0)
        btDel->setEnabled(false);
    BtUse->setEnabled(true);
}

void TFPociatok::BtUseClick()
{
    trace("BtUseClick");
    if (!zostatkyDennika_)
        return;
    // Every balance is read first: one that is refused applies nothing.
    const bool accountShown = !adding_ && cbUcet->currentIndex() >= 0;
    // Edit1 is checked only when it shows an existing account; during adding its amount is not
    // part of what is applied.
    if (!EKorunova->confirm() || !EPriebezna->confirm() || (accountShown && !Edit1->confirm()))
        return;
    BtUse->setEnabled(false);
    // These two amounts enter the working copy only now, after all the checks have passed.
    NoveZostatky.pokladnica = EKorunova->value();
    NoveZostatky.priebezna = EPriebezna->value();
    zostatkyDennika_->pokladnica = NoveZostatky.pokladnica;
    zostatkyDennika_->priebezna = NoveZostatky.priebezna;
    // The accounts are rebuilt from the copy, so additions, edits and deletions all reach the
    // journal the same way.
    zostatkyDennika_->Clear();
    for (const TPocUcet& u : NoveZostatky.ucty)
        zostatkyDennika_->AddUcet(u);
    // Renews the captions, which edits to number or name have left behind, and keeps the same row
    // selected.
    fillAccounts(cbUcet->currentIndex());
}
