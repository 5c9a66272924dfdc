/*
 * Edits one owner on six pages of a window, working on fields and on copies of his lists until
 * "Použiť" writes them to the model. Each showing runs load, which fills the pages from the owner
 * selected in the main window; later changes raise edited_ and enable the button. Entries typed on
 * the co-owner and room pages but not added are tracked apart, in typedEntries_. Both applyCommand
 * and storeAll settle those first, then call Apply, which makes its checks before it touches the
 * model. Closing asks about unstored work and stores it through storeAll.
 */
#include "ypx/owners/editosudaje.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/typx.h"
#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/buttongroup.h"
#include "common/ui/dbgloger.h"
#include "mesgo/commandgate.h"
#include "mesgo/datefield.h"
#include "mesgo/unstorededits.h"
#include "mesgo/mesgo.h"
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"
#include "common/text/numberinput.h"
#include "ypx/owners/ownerfigures.h"
#include "ypx/owners/pagedfields.h"
#include "ypx/owners/fieldmark.h"
#include "ypx/owners/frnewnaj1.h"
#include "ypx/owners/frnewnaj2.h"
#include "ypx/owners/frnewnaj3edit.h"
#include "ypx/owners/frnewnaj4.h"
#include "ypx/owners/frnewnaj5.h"
#include "ypx/owners/optionaldate.h"
#include "ypx/owners/ownerapply.h"
#include "ypx/owners/ownerid.h"
#include "ypx/owners/ownerwidgets.h"
#include "ypx/owners/typedentries.h"
#include "ypx/app/mainformlink.h"

#include <QLabel>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("EditOsUdaje");
// The ID field's own colour.
constexpr quint32 kIdColour = 14931927;

// The flat number or the entrance: a text that is no such number has
// disabled "Použiť" and coloured the edit red before it could be applied.
std::optional<int32_t> flatOrEntrance(QLineEdit* edit)
{
    const std::optional<double> value = numinput::read(edit->text(), ownerfigures::flatOrEntrance()).value;
    return value ? std::optional<int32_t>(int32_t(*value)) : std::nullopt;
}

// Exactly 1 reads as "Áno"; 0 or another value such as 2 reads as "Nie". Apply compares with the
// same "Áno", so the two texts must stay alike in both places.
QString yesNo(uint8_t flag)
{
    return flag == 1 ? QStringLiteral("Áno") : QStringLiteral("Nie");
}

} // namespace

TEditOsUdaje::TEditOsUdaje(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main)
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    dbgLog(kName, QStringLiteral("create"), "()");
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Editácia zadaných údajov"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(ownerui::label(this, QStringLiteral("Identifikačné číslo:")));
    IDcislo = ownerui::edit(this, QStringLiteral("IDcislo"), 13);
    IDcislo->setReadOnly(true);
    IDcislo->setFocusPolicy(Qt::NoFocus);
    // Measured in the field's own font, so that the whole masked number fits, with 16 pixels to
    // spare.
    IDcislo->setMinimumWidth(IDcislo->fontMetrics().horizontalAdvance(QStringLiteral("00-000000-000")) + 16);
    QPalette idPalette = IDcislo->palette();
    idPalette.setColor(QPalette::Base, wincolor::toQColor(kIdColour));
    IDcislo->setPalette(idPalette);
    top->addWidget(IDcislo);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    ButtonGroup1 = ownerui::pageButtons(this, {QStringLiteral("Základné údaje"), QStringLiteral("Spoluvlastník ..."),
                                                QStringLiteral("Miestn. - vykurované"),
                                                QStringLiteral("Miestn. - nevykurované"),
                                                QStringLiteral("Ostatné údaje"), QStringLiteral("Doplnkové údaje")});
    middle->addWidget(ButtonGroup1, 0, Qt::AlignTop);
    auto* pages = new QWidget(this);
    auto* stack = new QGridLayout(pages);
    stack->setContentsMargins(0, 0, 0, 0);
    // The co-owner page works on editSpoluB_ and both room pages on the one editMiestnosti_, where
    // the flag tells heated (true) from unheated. load fills these copies and Apply reads them
    // back, so edits on the pages do not reach the owner's record before that.
    page1_ = new TFrNewNaj1(TFrNewNaj1::Use::Editor, pages);
    page2_ = new TFrNewNaj2(TFrNewNaj2::Use::Editor, editSpoluB_, pages);
    page3_ = new TFrNewNaj3Edit(true, editMiestnosti_, pages);
    page4_ = new TFrNewNaj3Edit(false, editMiestnosti_, pages);
    page5_ = new TFrNewNaj4(TFrNewNaj4::Use::Editor, pages);
    page6_ = new TFrNewNaj5(TFrNewNaj5::Use::Editor, pages);
    // All six pages lie in the same grid cell, one over another; SetFrame leaves at most one of
    // them visible.
    for (QWidget* page : std::initializer_list<QWidget*>{page1_, page2_, page3_, page4_, page5_, page6_})
        stack->addWidget(page, 0, 0);
    middle->addWidget(pages, 1);
    layout->addLayout(middle, 1);

    layout->addLayout(ownerui::closingRow(this, QStringLiteral("Použiť"), ButtonOK, ButtonStorno));
    ownerui::noDefaultButtons(this);

    // Buttons count from 0 and pages from 1: the third button, index 2, shows page 3.
    connect(ButtonGroup1, &TButtonGroup::buttonClicked, this, [this](int index) { SetFrame(index + 1); });
    mesgo::command(this, ButtonOK, [this] { applyCommand(); });
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::reject); // reads nothing typed: cancels
    mesgo::readsNothingTyped(ButtonStorno);

    // The areas and the share are shown in the formats of the record's
    // fields, and a typed figure taken is written back in them.
    page5_->EditCP->setPattern(QStringLiteral("#,###.###;;0"));
    page5_->EditUP->setPattern(QStringLiteral("#,###.###;;0"));
    page5_->EditVlPodiel->setPattern(QStringLiteral("0.000###;;0"));

    TFrNewNaj1& p1 = *page1_;
    // The flat, the entrance and the floor have handlers of their own, since they also change the
    // identification number shown above the pages.
    connect(p1.EditBytu, &QLineEdit::textChanged, this, [this]() { flatOrEntranceChanged(page1_->EditBytu); });
    connect(p1.EditVchod, &QLineEdit::textChanged, this, [this]() { flatOrEntranceChanged(page1_->EditVchod); });
    connect(p1.EditPoschodie, &QLineEdit::textChanged, this, &TEditOsUdaje::floorChanged);
    connect(p1.MonthSelect, &QComboBox::currentIndexChanged, this, &TEditOsUdaje::monthChanged);
    mesgo::command(this, p1.EditTitul, &QLineEdit::returnPressed, [this] { applyCommand(); });
    // Every change offers "Použiť".
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{
             p1.EditTitul, p1.EditMeno, p1.EditPriezvisko, p1.RodneCislo, p1.EditPocetOsob, p1.VS, p1.EInkaso,
             page5_->EditCP, page5_->EditUP, page5_->EditVlPodiel, page6_->ETelDomov, page6_->ETelPraca,
             page6_->ETelMobil, page6_->EPosta, page6_->EeMail, page6_->ECisloUctu})
        connect(e, &QLineEdit::textChanged, this, &TEditOsUdaje::enableApply);
    for (QComboBox* c : {p1.CByt, p1.CVytah, page6_->CBKodBanky})
        connect(c, &QComboBox::currentTextChanged, this, &TEditOsUdaje::enableApply);
    connect(page6_->adrList, &QComboBox::currentIndexChanged, this, &TEditOsUdaje::enableApply);
    connect(page6_, &TFrNewNaj5::bankChanged, this, &TEditOsUdaje::enableApply);
    // textEdited reports typing at once, even while the text is not yet a date, and stays silent
    // when the program sets the text. valueChanged below covers the changes of the value itself.
    connect(p1.DTPrihlasitOd, &QLineEdit::textEdited, this, &TEditOsUdaje::enableApply);
    connect(p1.DTPrihlasitOd, &mesgo::TDateField::valueChanged, this, &TEditOsUdaje::enableApply); // not a derived figure: offers "Použiť"
    connect(p1.DatumNar, &TOptionalDate::edited, this, &TEditOsUdaje::enableApply);
    connect(p1.DatumNar, &TOptionalDate::dateRemoved, this, [this]() { page1_->CByt->setFocus(); });
    // What is typed on pages 2 to 4 and still not in the lists. Each entry carries the way to
    // bring its own page to the front, so a refused figure can be shown where it was typed.
    typedEntries_ = {ownerui::typedCoOwner(page2_, [this] { SetFrame(kSpoluvlastnik); }),
                     ownerui::typedRoom(page3_, [this] { SetFrame(kVykurovane); }),
                     ownerui::typedRoom(page4_, [this] { SetFrame(kNevykurovane); })};
    connect(page2_, &TFrNewNaj2::changed, this, &TEditOsUdaje::enableApply);
    connect(page3_, &TFrNewNaj3Edit::changed, this, &TEditOsUdaje::enableApply);
    connect(page4_, &TFrNewNaj3Edit::changed, this, &TEditOsUdaje::enableApply);
    for (QLineEdit* e : {p1.EditBytu, p1.EditVchod})
        fieldmark::watch(e);

    SetFrame(1);
    // The fields are filled only when the window is shown, so there is nothing to apply yet.
    ButtonOK->setEnabled(false);
    new DbgLoger(this, kName);
    main_.splashStepProgress();
}

TEditOsUdaje::~TEditOsUdaje() = default;

// Shows one page, counted from 1, and presses its button, counted from 0. A page outside 1 to 6
// presses none and hides all six. The number is kept in frame_, from which selectPending knows the
// list it has to select in.
void TEditOsUdaje::SetFrame(int page)
{
    dbgLog(kName, QStringLiteral("SetFrame"), "(frIndex:%d)", page);
    frame_ = page;
    ButtonGroup1->setItemIndex(page >= 1 && page <= 6 ? page - 1 : -1);
    QWidget* const pages[] = {page1_, page2_, page3_, page4_, page5_, page6_};
    for (int i = 0; i < 6; ++i)
        pages[i]->setVisible(page == i + 1);
}

// Opens the window on a given page, with an entry of its list selected and a field marked red when
// asked for. Both wishes are stored before exec, because the fields are filled in showEvent and a
// selection made earlier would be lost to that. They are forgotten after closing, so that a later
// plain showing does not repeat them.
int TEditOsUdaje::showOwner(int page, int position, const QString& markedField)
{
    SetFrame(page);
    pendingPosition_ = position;
    markedField_ = markedField;
    const int result = exec();
    if (!markedField_.isEmpty())
        if (auto* field = findChild<QWidget*>(markedField_))
            fieldmark::clear(field);
    markedField_.clear();
    pendingPosition_ = -1;
    return result;
}

void TEditOsUdaje::showEvent(QShowEvent* event)
{
    // The order matters: load refills the lists, and only then is there an entry for selectPending
    // to select.
    load();
    selectPending();
    QDialog::showEvent(event);
}

void TEditOsUdaje::hideEvent(QHideEvent* event)
{
    // What was not applied is dropped; the next showing reads the owner again.
    page2_->clearView();
    page3_->clearView();
    page4_->clearView();
    QDialog::hideEvent(event);
}

// A position counts only on the co-owner page and the two room pages, which have lists; elsewhere
// it is ignored, as is a negative one. The marked field is looked up by its object name, and a
// name that is not found marks nothing.
void TEditOsUdaje::selectPending()
{
    if (pendingPosition_ >= 0) {
        if (frame_ == kSpoluvlastnik)
            page2_->selectEntry(pendingPosition_);
        else if (frame_ == kVykurovane)
            page3_->selectEntry(pendingPosition_);
        else if (frame_ == kNevykurovane)
            page4_->selectEntry(pendingPosition_);
    }
    if (!markedField_.isEmpty())
        if (auto* field = findChild<QWidget*>(markedField_))
            fieldmark::markRed(field);
}

// The common answer to a changed field. load sets the same fields and fires the same signals, so
// loading_ keeps it from counting as the person's edit. The button and edited_ are separate on
// purpose: a wrong flat number disables the button while the work still counts as unstored.
void TEditOsUdaje::enableApply()
{
    if (loading_)
        return;
    ButtonOK->setEnabled(true);
    edited_ = true;
}

// Unstored work has two sources: changed fields or lists, noted in edited_, and an entry typed on
// its page but not yet added, which edited_ need not show.
bool TEditOsUdaje::hasUnstoredEdits() const
{
    return edited_ || hasTypedEntry();
}

bool TEditOsUdaje::hasTypedEntry() const
{
    return ownerui::anyTyped(typedEntries_);
}

bool TEditOsUdaje::takeTypedEntries()
{
    // Each is taken as "Pridať" or "Aktualizovať" takes it, on its page,
    // which stays shown when a figure of it is refused.
    return ownerui::takeTyped(typedEntries_);
}

bool TEditOsUdaje::storeAll()
{
    if (!takeTypedEntries())
        return false;
    // Apply returns nothing. When it refuses a field it leaves edited_ as it was, and when it
    // stores it clears it, so the test below tells success from refusal and keeps the window open
    // after a refusal.
    Apply();
    return !hasUnstoredEdits();
}

void TEditOsUdaje::applyCommand()
{
    // "Použiť" once stored the lists without what was typed on their pages
    // and not added, which only closing asked about: a co-owner or a room
    // typed is asked about as closing asks. "Áno" (Enter) takes it and
    // stores, a refused figure keeping its page shown with nothing stored;
    // "Nie" drops it and stores the rest; "Zrušiť" stores nothing.
    if (!ownerui::settleTypedEntries(windowTitle(),
                                     QStringLiteral("Spoluvlastník alebo miestnosť zadané na ich stránke ešte neboli "
                                                    "pridané ani aktualizované. Pridať ich pred uložením?"),
                                     typedEntries_))
        return;
    Apply();
}

void TEditOsUdaje::reject()
{
    // Closing drops what was not applied; typed work is asked about first,
    // as the other windows ask, where it once went without a word.
    if (hasUnstoredEdits()
        && !mesgo::mayDropEdits(windowTitle(),
                                QStringLiteral("Zmeny údajov vlastníka ešte neboli uložené (Použiť). Uložiť ich "
                                               "pred zatvorením okna?"),
                                [this] { return storeAll(); }))
        return;
    // Apply leaves the window open, so this closes it after a successful store as well as after
    // the edits were dropped or when there were none.
    QDialog::reject();
}

// Fills all pages from the selected owner and ends with nothing counted as edited. Lists are
// filled before their pages are reloaded, and the button and edited_ are reset last. With no valid
// owner selected the contact fields and the lists stay empty.
void TEditOsUdaje::load()
{
    dbgLog(kName, QStringLiteral("Show"), "()");
    // Held until the pages are reloaded: the setters below fire the change signals, which would
    // otherwise enable "Použiť" and recompose the number from half-filled fields.
    loading_ = true;
    const YpxModel& model = main_.model();
    TFrNewNaj1& p1 = *page1_;
    TFrNewNaj5& p6 = *page6_;
    for (QLineEdit* e : {p6.ETelDomov, p6.ETelPraca, p6.ETelMobil, p6.EPosta, p6.EeMail, p6.ECisloUctu})
        e->clear();
    p6.CBBankMeno->setCurrentIndex(-1);
    p6.CBBankMeno->setEditText(QString());
    p6.CBKodBanky->setEditText(QString());
    // The owner's co-owners and rooms are added one by one further down, so the copies must be
    // empty first, or entries of the previous showing would remain among them.
    editSpoluB_.ClearSpoluB();
    editMiestnosti_.ClearNevykur();
    editMiestnosti_.ClearVykur();

    const int i = main_.selectedOwner();
    if (i >= 0 && i < model.NajomniciList.Count()) {
        const Najomnik& o = *model.NajomniciList.Items(i);
        p1.EditBytu->setText(QString::number(o.cisloBytu));
        p1.EditPoschodie->setValue(o.podlazie);
        p1.EditVchod->setText(QString::number(o.vchod));
        IDcislo->setText(ownerid::masked(ownerid::text(model.ypx.kod, o.id, o.idPor)));
        p1.EditTitul->setText(o.titul);
        p1.EditMeno->setText(o.meno);
        p1.EditPriezvisko->setText(o.priezvisko);
        p1.VS->setText(o.vs);
        p1.EInkaso->setText(o.inkaso);
        // Always shown empty: it is not filled from the record, and Apply does not store it. What
        // is stored is the date of birth beside it.
        p1.RodneCislo->clear();
        // A value that falls on day -1 means no date; it is set as exactly -1.0, whatever fraction
        // it carries.
        p1.DatumNar->setValue(tdate::wholeDay(o.datumNar) == -1 ? -1.0 : o.datumNar);
        p1.DTPrihlasitOd->setValue(o.prihlasenyOd);
        p1.CByt->setCurrentText(yesNo(o.vlastnictvo));
        p1.CVytah->setCurrentText(yesNo(o.vytah));
        p1.MonthSelect->setCurrentIndex(tdate::monthOf(ypxclock::today()) - 1);
        monthChanged();
        p6.ETelDomov->setText(o.telDomov);
        p6.ETelPraca->setText(o.telPraca);
        p6.ETelMobil->setText(o.telMobil);
        p6.EPosta->setText(o.posta);
        p6.EeMail->setText(o.email);
        // The index comes first, since choosing a line also replaces the text. The stored name is
        // set after it and therefore wins where it differs from the line's own.
        if (o.banka.bankaIndex >= 0 && o.banka.bankaIndex < p6.CBBankMeno->count())
            p6.CBBankMeno->setCurrentIndex(o.banka.bankaIndex);
        p6.CBBankMeno->setEditText(o.banka.bankaMeno);
        p6.ECisloUctu->setText(o.banka.cisloUctu);
        p6.CBKodBanky->setEditText(o.banka.kodBanky);
        p6.fillAddresses(model.ypx);
        // The lines must exist before one is chosen. An address that is not among them leaves the
        // choice as fillAddresses made it.
        const int address = model.ypx.getAdresaIndex(o.adresaId);
        if (address >= 0 && address < p6.adrList->count())
            p6.adrList->setCurrentIndex(address);
        // Apply writes these three back as floats, and the float nearest to 54.3 is about
        // 54.2999992; passing them through shortestDecimal is meant for showing the short figure
        // rather than that tail.
        page5_->EditCP->setValue(numfmt::shortestDecimal(o.plochaCP));
        page5_->EditUP->setValue(numfmt::shortestDecimal(o.plochaUP));
        page5_->EditVlPodiel->setValue(numfmt::shortestDecimal(o.podielVP));
        for (const SpoluB& s : o.spoluB)
            editSpoluB_.AddSpoluB(s.meno, s.priezvisko, s.datumNar, s.vztah);
        for (const Miestnost& r : o.nevykur)
            editMiestnosti_.AddNevykur(r.nazov, r.plocha, r.korekcia, r.vyrobneCislo);
        for (const Miestnost& r : o.vykur)
            editMiestnosti_.AddVykur(r.nazov, r.plocha, r.korekcia, r.vyrobneCislo);
    }
    // A red mark may remain from a wrong number dropped at the last closing. Setting the text
    // above does not remove it, because flatOrEntranceChanged returns at once during loading.
    fieldmark::clear(p1.EditBytu);
    fieldmark::clear(p1.EditVchod);
    page2_->reload();
    page3_->reload();
    page4_->reload();
    page5_->showShares(model.ypx.podielMJ, getSumaVP(&model.NajomniciList));
    // Lowered only after the reloads, whose change signals must not count as edits either.
    loading_ = false;
    ButtonOK->setEnabled(false);
    edited_ = false;
}

// Rebuilds the number shown from the flat, floor and entrance as they stand in the fields, not as
// the record holds them. An empty result leaves the previous number in place.
void TEditOsUdaje::composeId()
{
    dbgLog(kName, QStringLiteral("formatIDcislo"), "(IDcislo:%d, IDpor:%d)", 1, 1);
    const int i = main_.selectedOwner();
    if (i < 0)
        return;
    const QString text = editedIdText(main_.model(), i, ownerid::fieldValue(page1_->EditBytu->text()),
                                      ownerid::fieldValue(page1_->EditPoschodie->text()),
                                      ownerid::fieldValue(page1_->EditVchod->text()));
    if (!text.isEmpty())
        IDcislo->setText(ownerid::masked(text));
}

void TEditOsUdaje::flatOrEntranceChanged(QLineEdit* edit)
{
    if (loading_)
        return;
    // Set before the number is tested, so that closing asks about the change even when the text is
    // not a valid number.
    edited_ = true;
    if (!flatOrEntrance(edit)) {
        ButtonOK->setEnabled(false);
        fieldmark::markRed(edit);
        return;
    }
    // Only the field just changed was tested here. The other one may still be wrong, which is why
    // Apply reads both again before storing.
    composeId();
    ButtonOK->setEnabled(true);
    fieldmark::clear(edit);
}

// The floor is not tested while it is typed; confirmFigures refuses a wrong one when the edits are
// applied.
void TEditOsUdaje::floorChanged()
{
    if (loading_)
        return;
    composeId();
    ButtonOK->setEnabled(true);
    edited_ = true;
}

// Shows the number of persons of the chosen month, one of twelve counts in the owner's record.
// shownMonth_ remembers which month the count in the field belongs to, since the combo has already
// moved on when this runs.
void TEditOsUdaje::monthChanged()
{
    dbgLog(kName, QStringLiteral("FrNewNaj1EditMonthSelectChange"), "()");
    const int i = main_.selectedOwner();
    const int month = page1_->MonthSelect->currentIndex();
    const YpxModel& model = main_.model();
    const bool owner = i >= 0 && i < model.NajomniciList.Count();
    // Another month shows its own count over the one typed: a count typed
    // and not applied is asked about first, as closing asks elsewhere:
    // showing the month's count over it without a word would lose it.
    if (!loading_ && owner && shownMonth_ >= 0 && shownMonth_ < 12 && month != shownMonth_
        && page1_->EditPocetOsob->reading()
               != std::optional<double>(model.NajomniciList.Items(i)->osoby[std::size_t(shownMonth_)])) {
        const int from = shownMonth_;
        // Moves the combo with its signal blocked; otherwise setting the index would call this
        // method again and could ask the same question twice.
        auto quietly = [this](int index) {
            const QSignalBlocker quiet(page1_->MonthSelect);
            page1_->MonthSelect->setCurrentIndex(index);
        };
        // The condition above has already found a count that differs from the stored one, so the
        // edits are declared unstored without a second test.
        const mesgo::UnstoredEdits typed{windowTitle(),
                                         QStringLiteral("Zmeny údajov vlastníka ešte neboli uložené (Použiť). Uložiť "
                                                        "ich pred výberom iného mesiaca?"),
                                         [] { return true; },
                                         [this] { return storeAll(); }};
        // Say 3 persons are stored for June, 4 are typed and August is chosen: from is 5 and month
        // is 7. Apply takes the month from the combo, so the 4 goes to June only if the combo is
        // back on 5 while storing. If the move is refused, the return leaves shownMonth_ on June,
        // in step with the field.
        if (!mesgo::mayMoveFrom(typed, [&] { quietly(from); }, [&] { quietly(month); }))
            return;
    }
    shownMonth_ = month;
    if (owner && month >= 0 && month < 12)
        page1_->EditPocetOsob->setValue(model.NajomniciList.Items(i)->osoby[std::size_t(month)]);
    // The chosen month is itself part of what Apply stores, so choosing another offers "Použiť"
    // even after the earlier edits were stored.
    enableApply();
}

// Lets each number field of pages 1 and 5 confirm what was typed, and shows the page of a refused
// one. The flat and the entrance are missing here because they are plain text fields, which Apply
// reads itself.
bool TEditOsUdaje::confirmFigures()
{
    TFrNewNaj1& p1 = *page1_;
    return ownerui::confirmOnPages({{1, p1.EditPoschodie}, {1, p1.EditPocetOsob}, {5, page5_->EditCP},
                                    {5, page5_->EditUP}, {5, page5_->EditVlPodiel}},
                                   [this](int page) { SetFrame(page); });
}

// Checks the dates, then the figures, then the flat and the entrance, and only then gathers the
// edits and writes them in one call. A refusal returns before the record is touched and leaves
// edited_ set, on which storeAll relies. Entries typed but not added are not looked at; callers
// settle them first.
void TEditOsUdaje::Apply()
{
    YpxModel& model = main_.model();
    const int i = main_.selectedOwner();
    if (i < 0 || i >= model.NajomniciList.Count())
        return;
    TFrNewNaj1& p1 = *page1_;
    // The dates as typed, on the page that shows them: a text that is no
    // date is refused by its field, and the move-in date is required.
    for (mesgo::TTypedField* date : {static_cast<mesgo::TTypedField*>(p1.DatumNar->picker()),
                                     static_cast<mesgo::TTypedField*>(p1.DTPrihlasitOd)}) {
        if (date->holdsValue())
            continue;
        // The page comes first, so that the field is visible when it refuses its text.
        SetFrame(1);
        date->confirm();
        return;
    }
    p1.DatumNar->confirm();
    p1.DTPrihlasitOd->confirm();
    // A missing date becomes kNoDate and is refused with every day below 1. The date of birth has
    // no such test, because an owner may be stored without one.
    if (p1.DTPrihlasitOd->value().value_or(tdate::kNoDate) < 1.0) {
        SetFrame(1);
        MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Zadajte dátum, od ktorého vlastník byt používa (Prihlásiť od)."),
                  mesgo::kNotice);
        p1.DTPrihlasitOd->setFocus();
        return;
    }
    if (!confirmFigures())
        return;
    // Enter in the title applies while "Použiť" is disabled for a flat
    // number or an entrance that is none: it is named, not stored as 0.
    const std::optional<double> flat =
        mesgo::readNumber(QStringLiteral("Číslo bytu"), p1.EditBytu->text(), ownerfigures::flatOrEntrance());
    // Read only when the flat was accepted, so one wrong number is reported at a time and the
    // focus below goes to that one.
    const std::optional<double> entrance =
        flat ? mesgo::readNumber(QStringLiteral("Číslo vchodu"), p1.EditVchod->text(), ownerfigures::flatOrEntrance())
             : std::nullopt;
    if (!flat || !entrance) {
        SetFrame(1);
        (flat ? p1.EditVchod : p1.EditBytu)->setFocus();
        return;
    }
    // Composed once more from the accepted fields, because the number stored is taken from the
    // text shown in IDcislo.
    composeId();
    TFrNewNaj5& p6 = *page6_;
    OwnerEdits e;
    e.idText = ownerid::digits(IDcislo->text());
    e.titul = p1.EditTitul->text();
    e.meno = p1.EditMeno->text();
    e.priezvisko = p1.EditPriezvisko->text();
    e.vs = p1.VS->text();
    e.inkaso = p1.EInkaso->text();
    e.prihlasenyOd = p1.DTPrihlasitOd->value().value_or(tdate::kNoDate);
    e.datumNar = p1.DatumNar->value();
    // A typed figure that is no number of its field's kind was refused
    // above, never stored as 0 in its place: the area shares the heating,
    // and a flat billed on 0 m² without a word is a fault, not a choice.
    e.cisloBytu = int32_t(*flat);
    e.vlastnictvo = p1.CByt->currentText() == QStringLiteral("Áno");
    e.vytah = p1.CVytah->currentText() == QStringLiteral("Áno");
    e.osobyOd = p1.MonthSelect->currentIndex();
    e.osoby = int32_t(p1.EditPocetOsob->value());
    e.podlazie = int32_t(p1.EditPoschodie->value());
    e.vchod = int32_t(*entrance);
    e.telDomov = p6.ETelDomov->text();
    e.telPraca = p6.ETelPraca->text();
    e.telMobil = p6.ETelMobil->text();
    e.posta = p6.EPosta->text();
    e.email = p6.EeMail->text();
    e.banka.bankaMeno = p6.CBBankMeno->currentText();
    const int bank = p6.CBBankMeno->currentIndex();
    // The name can be typed freely while the combo still points at the line chosen before. The
    // index is kept only if that line's text equals the name; otherwise -1 is stored with the
    // typed name, so the two cannot name different banks.
    e.banka.bankaIndex = bank >= 0 && p6.CBBankMeno->itemText(bank) == e.banka.bankaMeno ? bank : -1;
    e.banka.cisloUctu = p6.ECisloUctu->text();
    e.banka.kodBanky = p6.CBKodBanky->currentText();
    e.adresaId = p6.chosenAddressId(model.ypx);
    // Only a notice: the owner is stored without an address all the same. It appears when at least
    // one of the addresses 0 and 1 is not defined; with both defined nothing is said.
    if (e.adresaId == -1 && (!model.ypx.isDefAdresa(0) || !model.ypx.isDefAdresa(1)))
        MyMessage(QStringLiteral("Informácia!"),
                  QStringLiteral("Pozor, nie je zadaná žiadna adresa pre tlač predpisov alebo vyúčtovaní."),
                  mesgo::kNotice);
    e.plochaCP = float(page5_->EditCP->value());
    e.plochaUP = float(page5_->EditUP->value());
    e.podielVP = float(page5_->EditVlPodiel->value());
    // The lists are handed over whole, as the pages left them, so an entry removed on its page is
    // missing here too.
    e.spoluB = editSpoluB_.spoluB;
    e.nevykur = editMiestnosti_.nevykur;
    e.vykur = editMiestnosti_.vykur;

    // The owner is remembered by pointer because sorting below can change his place: i is valid
    // for applyOwnerEdits but may point at another owner afterwards.
    const Najomnik* edited = model.NajomniciList.Items(i);
    applyOwnerEdits(model, i, e);

    main_.ZoznamNajClick();
    main_.ZoradByt(main_.zoradVzostupne());
    // The sort may move him; the editor stays on the owner it edits.
    const int moved = model.NajomniciList.IndexOf(edited);
    if (moved >= 0 && moved != main_.selectedOwner())
        main_.ownerList()->setCurrentRow(moved);
    main_.ZobrazRec();
    // The sum runs over all owners, so a changed share of this one needs it shown anew.
    page5_->showShares(model.ypx.podielMJ, getSumaVP(&model.NajomniciList));
    ButtonOK->setEnabled(false);
    // Reached only when the edits were stored; the early returns above skip it.
    edited_ = false;
}
