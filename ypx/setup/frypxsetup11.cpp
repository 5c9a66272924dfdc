/*
 * Keeps a working copy of the address book, book_, and lets the user change it through one set of
 * fields. A click on a line shows its entry in read-only labels; the first press of the add or
 * edit button opens the fields and remembers their content, and the second press writes them to
 * book_, refills the list and emits bookChanged() and changed(). addState_ and editState_ tell
 * which press comes next. What was typed reaches store() only after it is in book_, so
 * takeTypedWork() has to run first if an edit is open.
 */
#include "ypx/setup/frypxsetup11.h"

#include "ypx/setup/addressbook.h"
#include "ypx/setup/setupvalues.h"
#include "ypx/setup/setupwidgets.h"

#include "mesgo/filetextfield.h"
#include "mesgo/maskedfield.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "mesgo/unstorededits.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace setupwidgets;

namespace {

// Shared by the field's mask and by postalCodeTaken(), so that both name the field and explain the
// refusal in the same words.
const QString kPostalCode = QStringLiteral("PSČ");
const QString kPartlyTyped = QStringLiteral("Adresa sa do adresára neuloží, kým ich nedoplníte.");

} // namespace

TFrYPXSetup011::TFrYPXSetup011(QWidget* parent) : TSetupPage(parent)
{
    setObjectName(QStringLiteral("FrYPXSetup0111"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading(QStringLiteral("Adresár"), this));
    adrList_ = new QListWidget(this);
    adrList_->setObjectName(QStringLiteral("adrList"));
    adrList_->setItemDelegate(new TListLineDelegate(adrList_));
    adrList_->setMinimumHeight(90);
    layout->addWidget(adrList_, 1);

    auto* grid = new QGridLayout;
    ulica_ = edit(QStringLiteral("ulica"), this);
    edPSC_ = edit(QStringLiteral("edPSC"), this);
    // Five digits, each one required: a code typed in part is refused
    // (named, the entry not stored) where a code that is no number would be
    // stored as 0; "123" is never kept as another code, 00123.
    edPSC_->setInputMask(QStringLiteral("99999;_"));
    mesgo::holdMask(edPSC_, kPostalCode, kPartlyTyped);
    edPSC_->setMaximumWidth(edPSC_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    mesto_ = edit(QStringLiteral("mesto"), this);
    poznamka_ = edit(QStringLiteral("poznamka"), this);
    for (QLineEdit* text : {ulica_, mesto_, poznamka_})
        mesgo::holdFileText(text);
    const QColor maroon(128, 0, 0);
    auto display = [this, maroon](const char* name) {
        QLabel* label = caption(QString(), this, QString::fromLatin1(name));
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, maroon);
        label->setPalette(pal);
        return label;
    };
    lUlica_ = display("lUlica");
    lPSC_ = display("lPSC");
    lMesto_ = display("lMesto");
    lPoz_ = display("lPoz");
    const std::tuple<const char*, QLineEdit*, QLabel*> rows[] = {
        {"Ulica", ulica_, lUlica_}, {"PSČ:", edPSC_, lPSC_}, {"Mesto:", mesto_, lMesto_}, {"Iné údaje", poznamka_, lPoz_}};
    int r = 0;
    for (const auto& [text, field, shown] : rows) {
        // Its caption names it in its refusals ("Do poľa „Ulica“ …").
        QLabel* named = caption(QString::fromUtf8(text), this);
        named->setBuddy(field);
        grid->addWidget(named, r, 0);
        grid->addWidget(field, r, 1);
        // The label lies in the same grid cell as its field. showEditFields() shows one and hides
        // the other, so the two are never meant to be visible together.
        grid->addWidget(shown, r, 1);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* defaults = new QHBoxLayout;
    defPredp_ = check(QStringLiteral("defPredp"), QStringLiteral("Východzia pre predpis"), this);
    defVyuct_ = check(QStringLiteral("defVyuct"), QStringLiteral("Východzia pre vyúčtovanie"), this);
    defaults->addWidget(defPredp_);
    defaults->addWidget(defVyuct_);
    defaults->addStretch();
    layout->addLayout(defaults);

    auto* buttons = new QHBoxLayout;
    btAdd_ = new QPushButton(this);
    btAdd_->setObjectName(QStringLiteral("btAdd"));
    btEdit_ = new QPushButton(this);
    btEdit_->setObjectName(QStringLiteral("btEdit"));
    btDel_ = new QPushButton(QStringLiteral("Vymazať"), this);
    btDel_->setObjectName(QStringLiteral("btDel"));
    for (QPushButton* b : {btAdd_, btEdit_, btDel_}) {
        // Measured on one fixed caption, as the captions of two of the buttons change with their
        // state; the row of buttons then keeps its widths.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("Aktualizovať")) + 24);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(note(QStringLiteral("Iné údaje - zobrazia sa ak sú zadané v druhom riadku hlavičky tlačených "
                                          "dokumentov. Sem môžete zadať email, kontaktné údaje predsedu a pod."),
                           this));
    layout->addWidget(note(QStringLiteral("Iné údaje - nepoužívajú sa pri adrese predpisu a vyúčtovania"), this));

    // Another entry clicked while one is added or corrected would fill the
    // fields over what was typed: asked first, as closing a window asks.
    connect(adrList_, &QListWidget::itemClicked, this, [this]() {
        if (mayShowClickedEntry())
            adrListClick();
    });
    mesgo::command(this, btAdd_, [this]() { btAddClick(); });
    mesgo::command(this, btEdit_, [this]() { btEditClick(); });
    // reads nothing typed: the address chosen in the list goes
    connect(btDel_, &QPushButton::clicked, this, [this]() { btDelClick(); });
    for (QLineEdit* e : {ulica_, edPSC_, mesto_, poznamka_})
        connect(e, &QLineEdit::textEdited, btAdd_, [this]() { btAdd_->setEnabled(true); });
    // The first two buttons were made without text; setting the states gives them their captions.
    setAddState(NewAddress);
    setEditState(Correct);
}

void TFrYPXSetup011::setAddState(AddState state)
{
    addState_ = state;
    btAdd_->setText(state == NewAddress ? QStringLiteral("Nová adresa") : QStringLiteral("Pridať"));
}

void TFrYPXSetup011::setEditState(EditState state)
{
    editState_ = state;
    btEdit_->setText(state == Correct ? QStringLiteral("Opraviť") : QStringLiteral("Aktualizovať"));
}

void TFrYPXSetup011::showEditFields(bool shown)
{
    for (QLineEdit* e : {ulica_, edPSC_, mesto_, poznamka_})
        e->setVisible(shown);
    for (QLabel* l : {lUlica_, lPSC_, lMesto_, lPoz_})
        l->setVisible(!shown);
}

// The list is rebuilt only when refill is set, while the default boxes are brought up to date
// either way. Line i of the list is entry i of book_, which every lookup by row relies on.
// Clearing the list drops its selection, so a caller that needs one sets the row again afterwards.
void TFrYPXSetup011::FillAdrList(bool refill)
{
    if (refill) {
        adrList_->clear();
        for (const TAdresa& a : book_)
            adrList_->addItem(addressbook::listLine(a));
    }
    // A default that an entry holds is offered only for that entry.
    const addressbook::Defaults d = addressbook::defaultsOf(book_);
    defPredp_->setEnabled(!d.prescriptions);
    defVyuct_->setEnabled(!d.billings);
}

// Builds an entry from the fields, cutting each text to 255 characters. It sets no id:
// addTypedEntry() assigns a new one, and updateEditedEntry() leaves the old one in place.
TAdresa TFrYPXSetup011::typedEntry() const
{
    TAdresa a;
    a.ulica = ulica_->text().left(255);
    a.mesto = mesto_->text().left(255);
    a.psc = addressbook::readPostalCode(edPSC_->text());
    a.ine = poznamka_->text().left(255);
    a.typ = addressbook::kindOf(defPredp_->isChecked(), defVyuct_->isChecked());
    return a;
}

void TFrYPXSetup011::adrListClick()
{
    // Switched off first, so that the early return for an empty list or no selection leaves
    // nothing to delete or correct. Both come back on once an entry is shown.
    btDel_->setEnabled(false);
    btEdit_->setEnabled(false);
    const int row = adrList_->currentRow();
    if (row < 0 || row >= int(book_.size()))
        return;
    const TAdresa& a = book_[std::size_t(row)];
    ulica_->setText(a.ulica);
    mesto_->setText(a.mesto);
    poznamka_->setText(a.ine);
    edPSC_->setText(addressbook::postalCode(a.psc));
    defPredp_->setChecked(addressbook::isPrescriptionDefault(a.typ));
    defVyuct_->setChecked(addressbook::isBillingDefault(a.typ));
    btDel_->setEnabled(true);
    // Correcting had enabled both default boxes; this puts them back under the rule of
    // FillAdrList(). It must stand before the state returns to Correct, or the test would fail.
    // The list is not refilled, and book_ is not touched, so the reference a stays valid.
    if (editState_ == Update)
        FillAdrList(false);
    setEditState(Correct);
    btEdit_->setEnabled(true);
    setAddState(NewAddress);
    btAdd_->setEnabled(true);
    showEditFields(false);
    lUlica_->setText(a.ulica);
    lPSC_->setText(addressbook::postalCode(a.psc));
    lMesto_->setText(a.mesto);
    lPoz_->setText(a.ine.isEmpty() ? QString() : addressbook::shortened(a.ine));
}

void TFrYPXSetup011::btAddClick()
{
    // The first press only opens the fields, still filled with the texts of the selected entry.
    // The default boxes are cleared before keepStartOfEdit(), so that clearing them does not count
    // as typed work.
    if (addState_ == NewAddress) {
        setAddState(AddAddress);
        defPredp_->setChecked(false);
        defVyuct_->setChecked(false);
        showEditFields(true);
        btEdit_->setEnabled(false);
        keepStartOfEdit();
        return;
    }
    addTypedEntry();
}

bool TFrYPXSetup011::addTypedEntry()
{
    if (!postalCodeTaken())
        return false;
    TAdresa a = typedEntry();
    // The id is worked out from the book before the new entry joins it.
    a.id = addressbook::nextId(book_);
    book_.push_back(a);
    FillAdrList(true);
    showEditFields(false);
    btEdit_->setEnabled(true);
    // The new entry was appended, so it is the last line. adrListClick() then shows it and returns
    // the add button to its first state.
    adrList_->setCurrentRow(adrList_->count() - 1);
    adrListClick();
    Q_EMIT bookChanged();
    Q_EMIT changed();
    return true;
}

void TFrYPXSetup011::btEditClick()
{
    if (editState_ == Correct) {
        setEditState(Update);
        // FillAdrList() disables a box once some entry holds that default. While correcting, both
        // must be open, or the entry that holds a default could not give it up.
        defPredp_->setEnabled(true);
        defVyuct_->setEnabled(true);
        showEditFields(true);
        btAdd_->setEnabled(false);
        // Two copies of the row are kept: editedIndex_ is reset when the correction is written,
        // while rememberedRow_ is still needed afterwards to select the line again.
        if (adrList_->currentRow() >= 0)
            editedIndex_ = rememberedRow_ = adrList_->currentRow();
        keepStartOfEdit();
        return;
    }
    updateEditedEntry();
}

bool TFrYPXSetup011::updateEditedEntry()
{
    // With no entry under correction there is nothing to write, which counts as success and does
    // not hold up takeTypedWork().
    if (editedIndex_ < 0 || editedIndex_ >= int(book_.size()))
        return true;
    if (!postalCodeTaken())
        return false;
    // Copied field by field so that the entry keeps its id; the page with the association's
    // address finds its chosen address by that id, not by its row.
    TAdresa& a = book_[std::size_t(editedIndex_)];
    const TAdresa typed = typedEntry();
    a.ulica = typed.ulica;
    a.mesto = typed.mesto;
    a.psc = typed.psc;
    a.ine = typed.ine;
    a.typ = typed.typ;
    editedIndex_ = -1;
    showEditFields(false);
    FillAdrList(true);
    btAdd_->setEnabled(true);
    // The refill dropped the selection. Selecting the corrected line and showing it also takes the
    // edit button back to its first state.
    if (rememberedRow_ >= 0 && rememberedRow_ < adrList_->count()) {
        adrList_->setCurrentRow(rememberedRow_);
        adrListClick();
    }
    Q_EMIT bookChanged();
    Q_EMIT changed();
    return true;
}

QStringList TFrYPXSetup011::shownEntry() const
{
    return {ulica_->text(),
            edPSC_->text(),
            mesto_->text(),
            poznamka_->text(),
            defPredp_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
            defVyuct_->isChecked() ? QStringLiteral("1") : QStringLiteral("0")};
}

void TFrYPXSetup011::keepStartOfEdit()
{
    rowAtStartOfEdit_ = adrList_->currentRow();
    startOfEdit_ = shownEntry();
}

bool TFrYPXSetup011::holdsTypedWork() const
{
    const bool editing = addState_ == AddAddress || editState_ == Update;
    // Compares content, not keystrokes: a town changed from "Nitra" to "Nitra 1" and back again is
    // no typed work. A changed default box counts as well as a changed text.
    return editing && shownEntry() != startOfEdit_;
}

bool TFrYPXSetup011::postalCodeTaken()
{
    if (!mesgo::partlyTyped(edPSC_))
        return true;
    edPSC_->setFocus();
    MyMessage(QStringLiteral("Chyba!"), mesgo::partlyTypedMessage(kPostalCode, kPartlyTyped), mesgo::kNotice);
    return false;
}

// An address typed and not added (or a correction not updated) is typed
// work: "Použiť" takes it first, as "Pridať" ("Aktualizovať") does, and a
// postal code typed in part stops it. Unchanged fields add nothing: the
// fields "Nová adresa" shows hold the selected entry, not a new one.
bool TFrYPXSetup011::takeTypedWork()
{
    if (!holdsTypedWork())
        return true;
    // holdsTypedWork() was true, so if no entry is being added, one is being corrected. The result
    // is false when the postal code was refused.
    return addState_ == AddAddress ? addTypedEntry() : updateEditedEntry();
}

bool TFrYPXSetup011::mayShowClickedEntry()
{
    // By the time of the click the list has already moved to the clicked line. The row is kept
    // here because storing the edit refills the list and selects the stored entry. For example,
    // with an addition begun on row 1 and a click on row 3, the way back is row 1 and the way on
    // is row 3.
    const int clicked = adrList_->currentRow();
    auto quietly = [this](int row) {
        const QSignalBlocker blocker(adrList_);
        adrList_->setCurrentRow(row);
    };
    const QString button = addState_ == AddAddress ? btAdd_->text() : btEdit_->text();
    const mesgo::UnstoredEdits edits{
        QStringLiteral("Nastavenie spoločenstva"),
        QStringLiteral("Adresa ešte nebola uložená do adresára (%1). Uložiť ju pred zobrazením inej adresy?").arg(button),
        [this] { return holdsTypedWork(); }, [this] { return takeTypedWork(); }};
    // Read before anything is stored, since updateEditedEntry() sets editedIndex_ to -1.
    const int from = addState_ == AddAddress ? rowAtStartOfEdit_ : editedIndex_;
    return mesgo::mayMoveFrom(edits, [&] { quietly(from); }, [&] { quietly(clicked); });
}

void TFrYPXSetup011::btDelClick()
{
    const int row = adrList_->currentRow();
    if (row < 0 || row >= int(book_.size()))
        return;
    // Later entries move up one row but keep their ids, so a reference by id to another entry
    // still holds.
    book_.erase(book_.begin() + row);
    FillAdrList(true);
    Q_EMIT bookChanged();
    Q_EMIT changed();
}

void TFrYPXSetup011::load(const TYpxSetupValues& v)
{
    book_ = v.adresy;
    editedIndex_ = -1;
    FillAdrList(true);
    if (adrList_->count() > 0)
        adrList_->setCurrentRow(0);
    // For an empty book this returns early and leaves the states alone, which is why the edit
    // state and the add button are set again below.
    adrListClick();
    setEditState(Correct);
    btAdd_->setEnabled(true);
    // An empty book has no entry to show, so the page opens ready for adding, and the next press
    // of the add button stores. The starting content is remembered so that untouched fields are
    // not taken for a new address.
    if (book_.empty()) {
        showEditFields(true);
        setAddState(AddAddress);
        keepStartOfEdit();
    } else {
        showEditFields(false);
    }
}

// Hands over the whole book, replacing the list in v, so deletions are carried over too.
void TFrYPXSetup011::store(TYpxSetupValues& v) const { v.adresy = book_; }
