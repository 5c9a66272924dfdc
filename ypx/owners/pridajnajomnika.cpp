#include "ypx/owners/pridajnajomnika.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/typx.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/text/numberinput.h"
#include "common/trace/dbglog.h"
#include "common/ui/buttongroup.h"
#include "common/ui/dbgloger.h"
#include "common/ui/plainbutton.h"
#include "mesgo/commandgate.h"
#include "mesgo/datefield.h"
#include "mesgo/fieldkind.h"
#include "mesgo/maskedfield.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"
#include "ypx/calc/listmaintenance.h"
#include "ypx/owners/fieldmark.h"
#include "ypx/owners/frnewnaj1.h"
#include "ypx/owners/frnewnaj2.h"
#include "ypx/owners/frnewnaj3.h"
#include "ypx/owners/frnewnaj4.h"
#include "ypx/owners/frnewnaj5.h"
#include "ypx/owners/frnewnajsprievodca.h"
#include "ypx/owners/newowner.h"
#include "ypx/owners/pagedfields.h"
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"
#include "ypx/owners/optionaldate.h"
#include "ypx/owners/ownerid.h"
#include "ypx/owners/ownerwidgets.h"
#include "ypx/prescriptions/prescriptiontotals.h"
#include "ypx/app/mainformlink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("PridajNajomnika");
const QString kDalej = QStringLiteral("Ďalej");
const QString kDokoncit = QStringLiteral("Dokončiť");
const QString kPokracovat = QStringLiteral("Pokračovať");

// A co-owner or a room typed on its page and not added with its "Pridať",
// then `question`.
QString wizardEntriesQuestion(const QString& question)
{
    return QStringLiteral("Spoluvlastník alebo miestnosť zadané na ich stránke ešte neboli pridané (Pridať). ")
        + question;
}

// The owner typed and not added, with or without a co-owner or a room typed
// on its page, on closing.
QString wizardOwnerQuestion(bool entriesToo)
{
    return entriesToo ? QStringLiteral("Vlastník zadaný v okne ešte nebol pridaný (Pridať), ani spoluvlastník alebo "
                                       "miestnosť zadané na ich stránke. Pridať ho s nimi pred zatvorením okna?")
                      : QStringLiteral("Vlastník zadaný v okne ešte nebol pridaný (Pridať). Pridať ho pred "
                                       "zatvorením okna?");
}

QString stepLine(int step)
{
    return QStringLiteral("krok ") + QString::number(step) + QStringLiteral("/4");
}

} // namespace

TPridajNajomnika::TPridajNajomnika(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main)
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Evidenčná karta nájomníka"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(ownerui::label(this, QStringLiteral("Názov spoločenstva")));
    // What the main window shows as the association's name; the name itself
    // is changed in the association settings.
    MenoYPX = ownerui::edit(this, QStringLiteral("MenoYPX"));
    MenoYPX->setReadOnly(true);
    top->addWidget(MenoYPX, 1);
    top->addSpacing(12);
    top->addWidget(ownerui::label(this, QStringLiteral("Identifikačné číslo:")));
    IDcislo = ownerui::edit(this, QStringLiteral("IDcislo"), 13);
    IDcislo->setEnabled(false);
    // Composed by the window, never typed: no field a person types into.
    IDcislo->setReadOnly(true);
    IDcislo->setMinimumWidth(IDcislo->fontMetrics().horizontalAdvance(QStringLiteral("00-000000-000")) + 16);
    top->addWidget(IDcislo);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    ButtonGroup1 = ownerui::pageButtons(this, {QStringLiteral("Základné údaje"), QStringLiteral("Spoluvlastník ..."),
                                                QStringLiteral("Miestnosti"), QStringLiteral("Ostatné údaje"),
                                                QStringLiteral("Doplnkové údaje")});
    middle->addWidget(ButtonGroup1, 0, Qt::AlignTop);
    auto* pages = new QWidget(this);
    auto* stack = new QGridLayout(pages);
    stack->setContentsMargins(0, 0, 0, 0);
    page1_ = new TFrNewNaj1(TFrNewNaj1::Use::Wizard, pages);
    page2_ = new TFrNewNaj2(TFrNewNaj2::Use::Wizard, najomnik_, pages);
    page3_ = new TFrNewNaj3(najomnik_, pages);
    page4_ = new TFrNewNaj4(TFrNewNaj4::Use::Wizard, pages);
    page5_ = new TFrNewNaj5(TFrNewNaj5::Use::Wizard, pages);
    sprievodca_ = new TFrNewNajSprievodca(pages);
    for (QWidget* page : std::initializer_list<QWidget*>{page1_, page2_, page3_, page4_, page5_, sprievodca_})
        stack->addWidget(page, 0, 0);
    middle->addWidget(pages, 1);
    layout->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    cbAllDel = new QCheckBox(QStringLiteral("Vymazať všetky údaje po vložení vlastníka"), this);
    cbAllDel->setObjectName(QStringLiteral("cbAllDel"));
    bottom->addWidget(cbAllDel);
    bottom->addStretch(1);
    ButtonOK = plainButton(this, QStringLiteral("ButtonOK"), QStringLiteral("Pridať"));
    ButtonStorno = plainButton(this, QStringLiteral("ButtonStorno"), QStringLiteral("Zatvoriť"));
    BtPrew = plainButton(this, QStringLiteral("BtPrew"), QStringLiteral("Späť"));
    BtNext = plainButton(this, QStringLiteral("BtNext"), kDalej);
    BtStorno = plainButton(this, QStringLiteral("BtStorno"), QStringLiteral("Zatvoriť"));
    for (QPushButton* b : {ButtonOK, ButtonStorno, BtPrew, BtNext, BtStorno})
        bottom->addWidget(b);
    layout->addLayout(bottom);
    ownerui::noDefaultButtons(this);

    connect(ButtonGroup1, &TButtonGroup::buttonClicked, this, [this](int index) { SetFrame(index + 1); });
    mesgo::command(this, ButtonOK, [this] { Pridat(); });
    // reads nothing typed: closing takes an entry typed only through its own question
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::reject);
    mesgo::readsNothingTyped(ButtonStorno);
    connect(BtStorno, &QPushButton::clicked, this, &QDialog::reject); // reads nothing typed: cancels the new file
    mesgo::readsNothingTyped(BtStorno);
    connect(BtNext, &QPushButton::clicked, this, &TPridajNajomnika::BtNextClick); // reads nothing typed: a page on
    connect(BtPrew, &QPushButton::clicked, this, &TPridajNajomnika::BtPrewClick); // reads nothing typed: a page back
    connect(sprievodca_->ypxName, &QLineEdit::textChanged, this,
            [this](const QString& text) { BtNext->setEnabled(!text.isEmpty()); });
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{sprievodca_->ypxName, sprievodca_->NEditUlica,
                                                          sprievodca_->NMEditPSC, sprievodca_->NEditMesto,
                                                          sprievodca_->SEditUlica, sprievodca_->SMEditPSC,
                                                          sprievodca_->SEditMesto, sprievodca_->Edit1})
        connect(e, &QLineEdit::textEdited, this, [this] { newFileTyped_ = true; });
    connect(sprievodca_->adrSel, &QCheckBox::clicked, this, [this] { newFileTyped_ = true; });

    for (QLineEdit* e : std::initializer_list<QLineEdit*>{page1_->EditBytu, page1_->EditPoschodie, page1_->EditVchod})
        connect(e, &QLineEdit::textChanged, this, &TPridajNajomnika::FormatIDcislo);
    // Enter in these fields adds the owner.
    for (QLineEdit* e :
         std::initializer_list<QLineEdit*>{page1_->EditTitul, page1_->EditMeno, page4_->EditCP, page4_->EditUP})
        mesgo::command(this, e, &QLineEdit::returnPressed, [this] { Pridat(); });
    mesgo::command(this, page1_->DTPrihlasitOd, &QLineEdit::returnPressed, [this] { Pridat(); });
    for (QWidget* w : std::initializer_list<QWidget*>{IDcislo, page1_->EditMeno, page1_->EditPriezvisko,
                                                      page1_->RodneCislo, page1_->EditBytu, page1_->EditPoschodie,
                                                      page1_->EditVchod, page1_->EditPocetOsob})
        fieldmark::watch(w);

    typedEntries_ = {ownerui::typedCoOwner(page2_, [this] { SetFrame(2); }),
                     ownerui::typedRoom(page3_, [this] { SetFrame(3); })};

    page1_->DTPrihlasitOd->setValue(ypxclock::today());
    page1_->DatumNar->setValue(-1.0);
    page2_->Datum->setValue(-1.0);
    // What "Pridať" adds of the owner himself; the ID and the print-address
    // list are filled by the window, not typed.
    typedOwner_ = ownerui::TypedFields(
        {page1_->EditTitul, page1_->EditMeno, page1_->EditPriezvisko, page1_->RodneCislo, page1_->DatumNar->picker(),
         page1_->DTPrihlasitOd, page1_->CByt, page1_->CVytah, page1_->EditBytu, page1_->EditPoschodie,
         page1_->EditVchod, page1_->VS, page1_->EditPocetOsob, page1_->EInkaso, page4_->EditCP, page4_->EditUP,
         page4_->EditVlPodiel, page4_->DTMeracSV, page4_->EditVStudena, page4_->EPociatokSV, page4_->DTMeracTUV,
         page4_->EditVTepla, page4_->EPociatokTUV, page5_->ETelDomov, page5_->ETelPraca, page5_->ETelMobil,
         page5_->EPosta, page5_->EeMail, page5_->CBBankMeno, page5_->ECisloUctu, page5_->CBKodBanky});
    sprievodca_->hide();
    SetFrame(1);
    new DbgLoger(this, kName);
    main_.splashStepProgress();
}

TPridajNajomnika::~TPridajNajomnika() = default;

void TPridajNajomnika::SetFrame(int index)
{
    dbgLog(kName, QStringLiteral("SetFrame"), "(frIndex:%d)", index);
    frame_ = index;
    ButtonGroup1->setItemIndex(index >= 1 && index <= 5 ? index - 1 : -1);
    // The owner pages wait until the new file is finished: a page shown
    // over its steps once hid them with no way back, "Ďalej" went on through
    // steps nobody saw, and closing no longer asked about what they held.
    ButtonGroup1->setEnabled(index != 100);
    QWidget* const pages[] = {page1_, page2_, page3_, page4_, page5_};
    for (int i = 0; i < 5; ++i)
        pages[i]->setVisible(index == i + 1);
    sprievodca_->setVisible(index == 100);
}

void TPridajNajomnika::FormatIDcislo()
{
    const int flat = ownerid::fieldValue(page1_->EditBytu->text());
    const int floor = ownerid::fieldValue(page1_->EditPoschodie->text());
    const int entrance = ownerid::fieldValue(page1_->EditVchod->text());
    const YpxModel& model = main_.model();
    const QString text = ownerid::text(model.ypx.kod, ownerid::block(flat, floor, entrance), 1);
    IDcislo->setText(ownerid::masked(CompareChangeID(text, false, &model.NajomniciList, 0, 0)));
}

void TPridajNajomnika::showOwnerButtons()
{
    ButtonOK->show();
    ButtonStorno->show();
    BtPrew->hide();
    BtNext->hide();
    BtStorno->hide();
}

void TPridajNajomnika::showEvent(QShowEvent* event)
{
    YpxModel& model = main_.model();
    if (main_.ownerList()->count() > 0) {
        SetFrame(1);
        showOwnerButtons();
        cbAllDel->show();
        FormatIDcislo();
        page1_->DatumNar->setValue(-1.0);
        page2_->Datum->setValue(-1.0);
    } else {
        startNewFile();
    }
    MenoYPX->setText(model.ypx.nazov);
    showTotals();
    page5_->fillAddresses(model.ypx);
    if (page5_->adrList->count() > 0)
        page5_->adrList->setCurrentIndex(0);
    QDialog::showEvent(event);
}

void TPridajNajomnika::showTotals()
{
    const YpxModel& model = main_.model();
    page4_->showShares(model.ypx.podielMJ, getSumaVP(&model.NajomniciList));
}

bool TPridajNajomnika::confirmTyped()
{
    // A date that is no date, or a figure that is no number of its field's
    // kind, is refused on the page that shows it: never stored as 0. An
    // empty required field is left to the red marks of adding.
    std::vector<ownerui::PagedField> typed = {{1, page1_->DatumNar->picker()}, {1, page1_->DTPrihlasitOd},
                                              {4, page4_->DTMeracSV}, {4, page4_->DTMeracTUV}};
    for (mesgo::TNumberField* figure : {page1_->EditPoschodie, page1_->EditPocetOsob})
        if (!figure->text().trimmed().isEmpty())
            typed.push_back({1, figure});
    for (mesgo::TNumberField* figure :
         {page4_->EditCP, page4_->EditUP, page4_->EditVlPodiel, page4_->EPociatokSV, page4_->EPociatokTUV})
        typed.push_back({4, figure});
    if (!ownerui::confirmOnPages(typed, [this](int page) { SetFrame(page); }))
        return false;
    // The flat's and the entrance's numbers are plain lines read by their
    // declared kind: refused here too, on page 1. Unread, they once became
    // 0 without a word when the closing's question added the owner.
    for (QLineEdit* figure : {page1_->EditBytu, page1_->EditVchod}) {
        const std::optional<mesgo::FieldKind> kind = mesgo::declaredKind(figure);
        if (!kind || figure->text().trimmed().isEmpty())
            continue;
        if (numinput::read(figure->text(), kind->limits).ok())
            continue;
        SetFrame(1);
        (void)mesgo::readNumber(kind->name, figure->text(), kind->limits);
        figure->setFocus();
        figure->selectAll();
        return false;
    }
    auto required = [this](int page, mesgo::TDateField* field, const QString& text) {
        if (field->value().value_or(tdate::kNoDate) >= 1.0)
            return true;
        SetFrame(page);
        MyMessage(QStringLiteral("Chyba!"), text, mesgo::kNotice);
        field->setFocus();
        return false;
    };
    if (!required(1, page1_->DTPrihlasitOd,
                  QStringLiteral("Zadajte dátum, od ktorého vlastník byt používa (Prihlásiť od).")))
        return false;
    if (!page4_->EditVStudena->text().isEmpty()
        && !required(4, page4_->DTMeracSV, QStringLiteral("Zadajte dátum montáže merača studenej vody.")))
        return false;
    if (!page4_->EditVTepla->text().isEmpty()
        && !required(4, page4_->DTMeracTUV, QStringLiteral("Zadajte dátum montáže merača teplej vody.")))
        return false;
    return true;
}

void TPridajNajomnika::Pridat()
{
    addOwner(ownerui::TypedEntriesStep::Ask);
}

bool TPridajNajomnika::addOwner(ownerui::TypedEntriesStep entries)
{
    if (!confirmTyped())
        return false;
    YpxModel& model = main_.model();
    ensurePaymentMasks(model.ypx);

    NewOwnerInput in;
    in.idText = ownerid::digits(IDcislo->text());
    in.titul = page1_->EditTitul->text();
    in.meno = page1_->EditMeno->text();
    in.priezvisko = page1_->EditPriezvisko->text();
    in.vs = page1_->VS->text();
    in.inkaso = page1_->EInkaso->text();
    in.datumNar = page1_->DatumNar->value();
    in.prihlasenyOd = page1_->DTPrihlasitOd->value().value_or(tdate::kNoDate);
    in.vlastnictvo = page1_->CByt->currentText();
    in.vytah = page1_->CVytah->currentText();
    in.cisloBytu = page1_->EditBytu->text();
    in.podlazie = page1_->EditPoschodie->text();
    in.vchod = page1_->EditVchod->text();
    in.pocetOsob = page1_->EditPocetOsob->text();
    in.plochaCP = page4_->EditCP->text();
    in.plochaUP = page4_->EditUP->text();
    in.podielVP = page4_->EditVlPodiel->text();
    in.telDomov = page5_->ETelDomov->text();
    in.telPraca = page5_->ETelPraca->text();
    in.telMobil = page5_->ETelMobil->text();
    in.posta = page5_->EPosta->text();
    in.email = page5_->EeMail->text();
    in.bankaMeno = page5_->CBBankMeno->currentText();
    const int bankIndex = page5_->CBBankMeno->currentIndex();
    in.bankaIndex = bankIndex >= 0 && page5_->CBBankMeno->itemText(bankIndex) == in.bankaMeno ? bankIndex : -1;
    in.cisloUctu = page5_->ECisloUctu->text();
    in.kodBanky = page5_->CBKodBanky->currentText();
    in.adresaId = page5_->chosenAddressId(model.ypx);
    in.studena = {page4_->DTMeracSV->value().value_or(tdate::kNoDate), page4_->EditVStudena->text(),
                  page4_->EPociatokSV->text()};
    in.tepla = {page4_->DTMeracTUV->value().value_or(tdate::kNoDate), page4_->EditVTepla->text(),
                page4_->EPociatokTUV->text()};

    // The owner was once added without a co-owner or a room typed on its
    // page and not added, and clearing for the next owner then emptied the
    // co-owner's fields without a word. Asked as the owner editor's
    // "Použiť" asks, once the owner will be added (an empty required field
    // only marks red, dropping nothing): "Áno" (Enter) adds them to him;
    // "Nie" adds him without them and empties their fields (the room's,
    // once kept for the next owner, too: a room declined is not offered to
    // him again); "Zrušiť", or an entry refused on its page, adds nothing
    // and leaves that page shown, where the rest of this command (the house
    // areas, page 1, the main window's list) would once run all the same:
    // nothing in the lists changed.
    if (newOwnerMissingFields(in).isEmpty()
        && !ownerui::settleOrTake(entries, windowTitle(),
                                  wizardEntriesQuestion(QStringLiteral("Pridať ich k novému vlastníkovi?")),
                                  typedEntries_))
        return false;
    const AddedOwner added = PridajDoZoznamu(model, in, najomnik_);
    for (const QString& name : added.missing)
        if (auto* field = findChild<QWidget*>(name))
            fieldmark::markRed(field);
    if (added.index >= 0) {
        for (const QString& name : added.zeroed)
            if (auto* field = findChild<QLineEdit*>(name))
                field->setText(QStringLiteral("0"));
        clearForNextOwner();
        // Another owner's share changes what a share-based item costs the
        // others.
        if (!model.PredpisyList.isEmpty())
            SumaCelk2Vsetci(model);
        // What stays for the next owner (the flat's data, unless cleared)
        // was added with this one: nothing typed yet.
        typedOwner_.settle();
    }

    const auto [plochaCP, plochaUP] = CountPlochaDomu(&model.NajomniciList, model.ypx.rok);
    model.ypx.plochaCP = plochaCP;
    model.ypx.plochaUP = plochaUP;
    SetFrame(1);
    page1_->EditMeno->setFocus();
    main_.ZoradByt(main_.zoradVzostupne());
    main_.ZobrazRec();
    return added.index >= 0;
}

void TPridajNajomnika::reject()
{
    // Closing without adding keeps the working set's co-owners and rooms,
    // and the pages' texts, for the next opening; but a co-owner or a room
    // typed and not added was once left unasked in the fields, and the
    // owner typed and not added lost his date of birth at the next opening
    // (which sets it to no date), or all of him to a later "Nie". Asked
    // first, in one question: "Áno" (Enter) adds the owner as "Pridať" does
    // with what his pages hold typed (an empty required field or a refused
    // figure keeps the window open showing it), or, with no owner typed,
    // adds the co-owner or room to the working set; "Nie" drops what was
    // typed, the owner's fields going back to what they held after the last
    // owner was added (where the fields once kept any text for the next
    // opening: kept, it would be asked about at every closing); "Zrušiť"
    // stays. The new-file wizard's steps show no page: nothing is asked there.
    // The new file's steps typed and not finished were once dropped by
    // the close box or Esc without a word: asked, Enter keeping them.
    if (frame_ == 100 && newFileTyped_
        && MyMessage(windowTitle(),
                     QStringLiteral("Údaje nového súboru ešte neboli dokončené (Dokončiť). Zatvoriť sprievodcu a "
                                    "zahodiť ich?"),
                     mesgo::kQuestion, mesgo::DefaultAnswer::No)
               != mesgo::kYes)
        return;
    if (frame_ != 100) {
        const bool owner = typedOwner_.typed();
        const QString question = owner ? wizardOwnerQuestion(ownerui::anyTyped(typedEntries_))
                                       : wizardEntriesQuestion(QStringLiteral("Pridať ich pred zatvorením okna?"));
        std::vector<ownerui::TypedEntry> typed = {ownerui::typedRecord(
            typedOwner_, [this] { return addOwner(ownerui::TypedEntriesStep::Take); })};
        typed.insert(typed.end(), typedEntries_.begin(), typedEntries_.end());
        if (!ownerui::settleTypedEntries(windowTitle(), question, typed))
            return;
    }
    QDialog::reject();
}

void TPridajNajomnika::clearForNextOwner()
{
    for (QLineEdit* e : {page1_->EditTitul, page1_->EditMeno, page1_->EditPriezvisko, page1_->VS,
                         page1_->EInkaso, page1_->RodneCislo})
        e->clear();
    page1_->DatumNar->setValue(-1.0);
    page2_->clearView();
    for (QLineEdit* e : {page5_->ETelDomov, page5_->ETelPraca, page5_->ETelMobil, page5_->EPosta,
                         page5_->ECisloUctu})
        e->clear();
    page5_->EeMail->setText(QStringLiteral("@"));
    page5_->CBBankMeno->setCurrentIndex(-1);
    page5_->CBBankMeno->setEditText(QString());
    page5_->CBKodBanky->setEditText(QString());
    if (cbAllDel->isChecked()) {
        for (QLineEdit* e : std::initializer_list<QLineEdit*>{page1_->EditBytu, page1_->EditPoschodie, page1_->EditVchod,
                                                              page1_->EditPocetOsob, page4_->EditCP, page4_->EditUP,
                                                              page4_->EditVlPodiel})
            e->clear();
    }
    page3_->clearRooms();
    // The next owner of the same flat is offered the next free ID.
    FormatIDcislo();
    showTotals();
}

void TPridajNajomnika::startNewFile()
{
    SetFrame(100);
    ButtonOK->hide();
    ButtonStorno->hide();
    BtPrew->show();
    BtNext->show();
    BtStorno->show();
    BtNext->setEnabled(false);
    BtNext->setText(kDalej);
    cbAllDel->hide();
    cbAllDel->setChecked(false);
    TFrNewNajSprievodca& w = *sprievodca_;
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{w.ypxName, w.NEditUlica, w.NEditMesto, w.SEditUlica, w.SEditMesto, w.NMEditPSC,
                         w.SMEditPSC, w.Edit1})
        e->clear();
    w.adrSel->setChecked(true);
    addedAddresses_ = NewFileAddresses{};
    krok_ = 1;
    BtNextClick();
    newFileTyped_ = false;
}

void TPridajNajomnika::BtNextClick()
{
    TFrNewNajSprievodca& w = *sprievodca_;
    const TYpx& ypx = main_.model().ypx;
    // The year as typed, before the step leaves it: a text that is no year
    // is refused by its field and the wizard stays on the year, where it
    // once became this year without a word.
    if (BtNext->text() == kDokoncit && !w.Edit1->confirm())
        return;
    // A postcode typed in part ("911") was once stored as 00000: the
    // address step is not left, nor the file finished, until it is whole
    // or empty, as the settings' address book does.
    const bool leavingAddresses = krok_ == 4 && BtNext->text() == kDalej;
    if ((leavingAddresses || BtNext->text() == kDokoncit) && !postalCodesWhole())
        return;
    w.hideSteps();
    BtPrew->setEnabled(true);
    w.stepText->clear();
    if (BtNext->text() == kDokoncit) {
        finishNewFile();
        return;
    }
    if (BtNext->text() == kPokracovat) {
        BtNext->setText(kDalej);
        SetFrame(1);
        showOwnerButtons();
        FormatIDcislo();
        return;
    }
    switch (krok_) {
    case 1:
        w.showStep(1);
        BtPrew->setEnabled(false);
        if (w.ypxName->text().isEmpty())
            w.ypxName->setText(ypx.nazov);
        BtNext->setEnabled(!w.ypxName->text().isEmpty());
        break;
    case 2:
        w.showStep(2);
        w.adrSel->setChecked(ypx.zhodneAdresy != 0);
        break;
    case 3:
        w.showStep(3);
        if (w.NEditUlica->text().isEmpty())
            w.NEditUlica->setText(ypx.ulica2);
        if (w.NEditMesto->text().isEmpty())
            w.NEditMesto->setText(ypx.mesto2);
        if (w.NMEditPSC->text().isEmpty())
            w.NMEditPSC->setText(pscText(ypx.psc2));
        w.adrSpol->setVisible(!w.adrSel->isChecked());
        if (!w.adrSel->isChecked()) {
            if (w.SEditUlica->text().isEmpty())
                w.SEditUlica->setText(ypx.ulica);
            if (w.SEditMesto->text().isEmpty())
                w.SEditMesto->setText(ypx.mesto);
            w.SMEditPSC->setText(pscText(ypx.psc));
        }
        break;
    case 4:
        w.showStep(4);
        w.Edit1->setValue(ypx.rok);
        BtNext->setText(kDokoncit);
        break;
    default:
        break;
    }
    w.stepText->setText(stepLine(krok_));
    ++krok_;
}

bool TPridajNajomnika::postalCodesWhole()
{
    TFrNewNajSprievodca& w = *sprievodca_;
    for (QLineEdit* psc : {w.NMEditPSC, w.SMEditPSC}) {
        if (psc == w.SMEditPSC && w.adrSel->isChecked())
            continue;  // one address for both: the association's is not read
        if (!mesgo::partlyTyped(psc))
            continue;
        // On the address step the field told it as it was left (the click
        // on "Ďalej" leaves it): the wizard stays there, on the field.
        if (krok_ != 4) {
            // Past the addresses: shown again where they are typed, and told.
            w.hideSteps();
            w.showStep(3);
            w.adrSpol->setVisible(!w.adrSel->isChecked());
            krok_ = 4;
            BtNext->setText(kDalej);
            w.stepText->setText(stepLine(3));
            MyMessage(QStringLiteral("Chyba!"), mesgo::partlyTypedMessage(QStringLiteral("PSČ"), kPartlyTypedPsc),
                      mesgo::kNotice);
        }
        psc->setFocus();
        return false;
    }
    return true;
}

void TPridajNajomnika::finishNewFile()
{
    TFrNewNajSprievodca& w = *sprievodca_;
    YpxModel& model = main_.model();
    BtNext->setText(kPokracovat);
    NewFileInput in;
    in.nazov = w.ypxName->text();
    in.zhodneAdresy = w.adrSel->isChecked();
    in.ulica = w.SEditUlica->text();
    in.mesto = w.SEditMesto->text();
    in.psc = w.SMEditPSC->text();
    in.ulica2 = w.NEditUlica->text();
    in.mesto2 = w.NEditMesto->text();
    in.psc2 = w.NMEditPSC->text();
    in.rok = int(w.Edit1->value());
    applyNewFile(model.ypx, in, addedAddresses_);
    newFileTyped_ = false;
    main_.showAssociationName(model.ypx.nazov);
    MenoYPX->setText(model.ypx.nazov);
    w.showStep(5);
    main_.showDataYear(QString::number(model.ypx.rok));
    // "Späť" from the final panel goes back to the year.
    krok_ = 6;
    // The address book now holds the new entries.
    page5_->fillAddresses(model.ypx);
    if (page5_->adrList->count() > 0)
        page5_->adrList->setCurrentIndex(0);
}

void TPridajNajomnika::BtPrewClick()
{
    TFrNewNajSprievodca& w = *sprievodca_;
    w.hideSteps();
    BtNext->setText(kDalej);
    --krok_;
    switch (krok_) {
    case 2:
        w.showStep(1);
        BtPrew->setEnabled(false);
        break;
    case 3:
        w.showStep(2);
        break;
    case 4:
        w.showStep(3);
        w.adrSpol->setVisible(!w.adrSel->isChecked());
        break;
    case 5:
        w.showStep(4);
        BtNext->setText(kDokoncit);
        break;
    default:
        break;
    }
    w.stepText->setText(stepLine(krok_ - 1));
}
