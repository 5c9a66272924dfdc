#include "ypx/owners/adddeluser.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "common/ui/dbgloger.h"
#include "mesgo/commandgate.h"
#include "mesgo/datefield.h"
#include "mesgo/fieldkind.h"
#include "mesgo/filetextfield.h"
#include "mesgo/mesgo.h"
#include "ypx/owners/frnewnaj2.h"
#include "ypx/owners/optionaldate.h"
#include "ypx/owners/ownerid.h"
#include "mesgo/numberfield.h"
#include "mesgo/settling.h"
#include "ypx/owners/ownerfigures.h"
#include "ypx/owners/ownerwidgets.h"
#include "ypx/app/mainformlink.h"

#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kName = QStringLiteral("AddDelUser");
const QString kNoId = QStringLiteral("00000000001");

// A co-owner typed on his page and not added with its "Pridať", then
// `question`.
QString changeCoOwnerQuestion(const QString& question)
{
    return QStringLiteral("Spoluvlastník zadaný na stránke „Spoluvlastník“ ešte nebol pridaný (Pridať). ") + question;
}
// The new owner typed and not handed the flat with "Pridať", with or without
// a co-owner typed on his page, on closing.
QString changeOwnerQuestion(bool coOwnerToo)
{
    return coOwnerToo ? QStringLiteral("Prihlasovaný vlastník zadaný v okne ešte nebol prihlásený (Pridať), ani "
                                       "spoluvlastník zadaný na stránke „Spoluvlastník“. Prihlásiť ho s ním pred "
                                       "zatvorením okna?")
                      : QStringLiteral("Prihlasovaný vlastník zadaný v okne ešte nebol prihlásený (Pridať). Prihlásiť "
                                       "ho pred zatvorením okna?");
}
} // namespace

TAddDelUser::TAddDelUser(TMainFormLink& main, QWidget* parent) : QDialog(parent), main_(main)
{
    // Its reject() or done() asks its own "store before closing?".
    mesgo::guardsItsOwnClosing(this);
    dbgLog(kName, QStringLiteral("create"), "()");
    using namespace ownerui;
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Prihlásenie/Odhlásenie vlastníka bytu"));
    auto* layout = new QVBoxLayout(this);

    auto* header = new QFormLayout;
    // A field of its own in place of a spin edit: a spin box puts the last
    // number back over a text it cannot read, without a word, and "Pridať"
    // would hand over another flat than the one typed.
    NumBytu = ownerfigures::field(this, QStringLiteral("NumBytu"), QStringLiteral("Číslo bytu"),
                                  ownerfigures::changedFlat());
    NumBytu->setValue(1);
    // It only chooses the flat whose owner is moved out, set again at every
    // showing: a flat typed and the window closed leaves nothing unstored
    // (Esc once asked about it, the close box did not).
    mesgo::declareChoosesWhatIsShown(NumBytu);
    // A flat no owner has moves no one out: never the owner shown before.
    mesgo::declareNamesAThing(NumBytu, QStringLiteral("byt"));
    DateChange = new mesgo::TDateField(this);
    DateChange->setObjectName(QStringLiteral("DateChange"));
    OrigNaj = listCombo(this, QStringLiteral("OrigNaj"), {});
    header->addRow(label(this, QStringLiteral("Číslo bytu:")), NumBytu);
    header->addRow(label(this, QStringLiteral("Odhlásiť ku")), DateChange);
    header->addRow(label(this, QStringLiteral("Odhlasovaný vlastník")), OrigNaj);
    layout->addLayout(header);

    pages_ = new QTabWidget(this);
    auto* page1 = new QWidget(pages_);
    auto* form = new QFormLayout(page1);
    EditTitul = edit(page1, QStringLiteral("EditTitul"));
    EditMeno = edit(page1, QStringLiteral("EditMeno"));
    EditPriezvisko = edit(page1, QStringLiteral("EditPriezvisko"));
    holdText(EditTitul, QStringLiteral("Titul"));
    holdText(EditMeno, QStringLiteral("Meno"));
    holdText(EditPriezvisko, QStringLiteral("Priezvisko"));
    DatumNar = new TOptionalDate(QStringLiteral("DatumNar"), QStringLiteral("EDate"), page1);
    // Typed whole and read, never cut at three characters without a word.
    EditPocetOsob = ownerfigures::field(page1, QStringLiteral("EditPocetOsob"), QStringLiteral("Počet osôb v byte"),
                                        ownerfigures::persons());
    LIDcislo = edit(page1, QStringLiteral("LIDcislo"), 13);
    LIDcislo->setReadOnly(true);
    LIDcislo->setFocusPolicy(Qt::NoFocus);
    CopyPredpis = new QCheckBox(QStringLiteral("Prekopírovať posledný predpis záloh odhlasovaného vlastníka"), page1);
    CopyPredpis->setObjectName(QStringLiteral("CopyPredpis"));
    form->addRow(label(page1, QStringLiteral("Titul")), EditTitul);
    form->addRow(label(page1, QStringLiteral("Meno")), EditMeno);
    form->addRow(label(page1, QStringLiteral("Priezvisko")), EditPriezvisko);
    form->addRow(label(page1, QStringLiteral("Dátum narodenia")), DatumNar);
    form->addRow(label(page1, QStringLiteral("Počet osôb v byte")), EditPocetOsob);
    form->addRow(label(page1, QStringLiteral("Nové ID číslo:")), LIDcislo);
    form->addRow(CopyPredpis);
    pages_->addTab(page1, QStringLiteral("Prihlasovaný vlastník"));
    coOwners_ = new TFrNewNaj2(TFrNewNaj2::Use::Wizard, zmenaSpoluB_, pages_);
    coOwners_->setDateCaption(QStringLiteral("Dátum nar.:"));
    pages_->addTab(coOwners_, QStringLiteral("Spoluvlastník"));
    layout->addWidget(pages_, 1);

    layout->addLayout(closingRow(this, QStringLiteral("Pridať"), ButtonOK, ButtonStorno));
    noDefaultButtons(this);

    mesgo::command(this, ButtonOK, [this] { ButtonOKClick(); });
    // reads nothing typed: closing takes a co-owner typed only through its own question
    connect(ButtonStorno, &QPushButton::clicked, this, &QDialog::reject);
    mesgo::readsNothingTyped(ButtonStorno);
    // The owners of the flat follow the number as it is typed, as they
    // followed the spin edit's every step.
    connect(NumBytu, &QLineEdit::textChanged, this, &TAddDelUser::numBytuChange);
    connect(OrigNaj, &QComboBox::currentIndexChanged, this, &TAddDelUser::origNajChange);
    connect(DatumNar, &TOptionalDate::dateRemoved, this, [this]() { EditPocetOsob->setFocus(); });

    typedCoOwner_ = {ownerui::typedCoOwner(coOwners_, [this] { pages_->setCurrentWidget(coOwners_); })};

    LIDcislo->setText(ownerid::masked(kNoId));
    DatumNar->setValue(-1.0);
    // What "Pridať" takes of the new owner as typed; the flat, the day and
    // the outgoing owner are set again at every showing.
    typedOwner_ = ownerui::TypedFields({EditTitul, EditMeno, EditPriezvisko, DatumNar->picker(), EditPocetOsob});
    new DbgLoger(this, kName);
    main_.splashStepProgress();
}

TAddDelUser::~TAddDelUser() = default;

int TAddDelUser::origNajIndex() const
{
    const int line = OrigNaj->currentIndex();
    return line >= 0 && line < int(lines_.size()) ? lines_[std::size_t(line)].index : -1;
}

void TAddDelUser::showEvent(QShowEvent* event)
{
    const int selected = main_.selectedOwner();
    dbgLog(kName, QStringLiteral("FormShow"), "()");
    dbgLog(kName, QStringLiteral("index"), "(i:%d)", selected);
    const YpxModel& model = main_.model();
    const bool hasOwner = selected >= 0 && selected < model.NajomniciList.Count();
    if (hasOwner) {
        const QSignalBlocker block(NumBytu);
        NumBytu->setValue(model.NajomniciList.Items(selected)->cisloBytu);
    }
    const QDate today = tdate::toQDate(ypxclock::today());
    DateChange->setValue(tdate::fromQDate(QDate(today.year(), today.month(), 1).addDays(-1)));
    numBytuChange();
    // The owner chosen in the main window is offered when he lives in that
    // flat, not the first line: a flat number repeats in every entrance, so
    // the first line may be another entrance's owner, and "Pridať" would
    // move out someone the person never chose.
    if (hasOwner)
        for (std::size_t line = 0; line < lines_.size(); ++line)
            if (lines_[line].index == selected)
                OrigNaj->setCurrentIndex(int(line));
    DatumNar->setValue(-1.0);
    coOwners_->Datum->setValue(-1.0);
    QDialog::showEvent(event);
}

void TAddDelUser::numBytuChange()
{
    // A text that is no flat number leaves the owners offered as they were;
    // "Pridať" refuses it, naming the field.
    const std::optional<double> flat = NumBytu->reading();
    if (!flat)
        return;
    lines_ = outgoingOwners(main_.model(), int(*flat), ypxclock::today());
    {
        const QSignalBlocker block(OrigNaj);
        OrigNaj->clear();
        for (const OutgoingOwner& line : lines_)
            OrigNaj->addItem(line.line);
        OrigNaj->setCurrentIndex(lines_.empty() ? -1 : 0);
    }
    origNajChange();
}

void TAddDelUser::origNajChange()
{
    dbgLog(kName, QStringLiteral("OrigNChange"), "()");
    const int line = OrigNaj->currentIndex();
    if (line >= 0 && line < int(lines_.size()))
        LIDcislo->setText(ownerid::masked(lines_[std::size_t(line)].newIdText));
}

void TAddDelUser::ButtonOKClick()
{
    makeChange(ownerui::TypedEntriesStep::Ask);
}

bool TAddDelUser::makeChange(ownerui::TypedEntriesStep coOwner)
{
    if (EditMeno->text().isEmpty() || EditPriezvisko->text().isEmpty() || EditPocetOsob->text().isEmpty()) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Nezadali ste všetky potrebné údaje. Musia byť zadané minimálne: Meno, Priezvisko "
                                 "a počet osôb v byte"),
                  mesgo::kNotice);
        return false;
    }
    // The flat, the dates and the persons as typed: a text that is no flat
    // number, no date, or no whole number of persons ("dva", "2,5"), is
    // refused by its field, never taken as another flat or as 1 person.
    if (!NumBytu->confirm() || !DateChange->confirm() || !DatumNar->confirm())
        return false;
    if (!EditPocetOsob->confirm()) {
        pages_->setCurrentIndex(0);
        EditPocetOsob->setFocus();
        return false;
    }
    const double leaves = DateChange->value().value_or(tdate::kNoDate);
    if (leaves < 1.0) {
        MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Zadajte dátum, ku ktorému sa vlastník odhlasuje (Odhlásiť ku)."),
                  mesgo::kNotice);
        DateChange->setFocus();
        return false;
    }
    OwnerChange change;
    change.outgoing = origNajIndex();
    if (change.outgoing < 0) {
        // Nothing to hand over; closing's "Áno" shows where the flat is
        // chosen rather than doing nothing where the person looks.
        if (coOwner == ownerui::TypedEntriesStep::Take)
            NumBytu->setFocus();
        return false;
    }
    // The change once took the co-owners added and left one typed and not
    // added, whose fields the change then emptied without a word. Asked as
    // the owner editor's "Použiť" asks: "Áno" (Enter) adds him to the new
    // owner; "Nie" makes the change without him; "Zrušiť", or a co-owner
    // refused on his page, changes nothing and shows that page.
    if (!ownerui::settleOrTake(coOwner, windowTitle(),
                               changeCoOwnerQuestion(QStringLiteral("Pridať ho k novému vlastníkovi?")),
                               typedCoOwner_))
        return false;
    change.datumZmeny = leaves;
    change.titul = EditTitul->text();
    change.meno = EditMeno->text();
    change.priezvisko = EditPriezvisko->text();
    change.datumNar = DatumNar->value();
    change.pocetOsob = int32_t(EditPocetOsob->value());
    change.spoluB = zmenaSpoluB_.spoluB;
    change.copyPredpis = CopyPredpis->isChecked();
    if (zmenaVlastnika(main_.model(), change) < 0)
        return false;
    zmenaSpoluB_.ClearSpoluB();
    reset();
    main_.ZoznamNajClick();
    main_.ZoradByt(true);
    accept();
    return true;
}

void TAddDelUser::reject()
{
    // Closing keeps the co-owners added, and the new owner's texts, for the
    // next showing; but a co-owner typed and not added was once left unasked
    // in the fields, and the new owner's date of birth typed was lost at the
    // next showing (which sets it to no date). Asked first, in one question:
    // "Áno" (Enter) hands the flat over as "Pridať" does, with the co-owner
    // typed (a missing or refused field keeps the window open showing it),
    // or, with no new owner typed, adds the co-owner to those kept; "Nie"
    // drops what was typed, the new owner's fields emptied (where they once
    // kept any text for the next showing: kept, they would be asked about at
    // every closing); "Zrušiť" stays.
    const bool owner = typedOwner_.typed();
    const QString question = owner ? changeOwnerQuestion(ownerui::anyTyped(typedCoOwner_))
                                   : changeCoOwnerQuestion(QStringLiteral("Pridať ho pred zatvorením okna?"));
    std::vector<ownerui::TypedEntry> typed = {
        ownerui::typedRecord(typedOwner_, [this] { return makeChange(ownerui::TypedEntriesStep::Take); })};
    typed.insert(typed.end(), typedCoOwner_.begin(), typedCoOwner_.end());
    if (!ownerui::settleTypedEntries(windowTitle(), question, typed))
        return;
    // "Áno" handed the flat over, and the change closed the window itself.
    if (isVisible())
        QDialog::reject();
}

void TAddDelUser::reset()
{
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{EditTitul, EditMeno, EditPriezvisko, EditPocetOsob})
        e->clear();
    coOwners_->clearView();
    LIDcislo->setText(ownerid::masked(kNoId));
    DatumNar->setValue(-1.0);
    pages_->setCurrentIndex(0);
    typedOwner_.settle();
}
