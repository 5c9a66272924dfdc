/*
 * Keeps a list of co-owners and four entry fields in step with the working set handed in from
 * outside. Adding, removing and replacing write to the set first and then adjust the matching
 * line, because the line's text is read back from the set. shown_ remembers whose data the fields
 * hold, and comparing the fields with that co-owner tells whether something typed is still
 * waiting. Moving to another line goes through a guard that can take the waiting entry first.
 * NameList is changed with its signals blocked, so the fields are refilled by direct calls
 * instead.
 */
#include "ypx/owners/frnewnaj2.h"

#include "common/model/tnajomnik.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"
#include "mesgo/datefield.h"
#include "mesgo/filetextfield.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "ypx/owners/entrychoice.h"
#include "ypx/owners/optionaldate.h"
#include "ypx/owners/ownerwidgets.h"

#include <QLabel>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

// The set is held by reference: it must outlive the page, and the caller sees each stored change
// at once.
TFrNewNaj2::TFrNewNaj2(Use use, TNajomnik& workingSet, QWidget* parent)
    : QWidget(parent), use_(use), set_(workingSet)
{
    using namespace ownerui;
    setObjectName(use == Use::Editor ? QStringLiteral("FrNewNaj21") : QStringLiteral("FrNewNaj2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(QStringLiteral("Spoluvlastník/spolubývajúci"), this);
    auto* row = new QHBoxLayout(box);
    NameList = tree(box, QStringLiteral("NameList"));
    row->addWidget(NameList, 1);

    auto* fields = new QVBoxLayout;
    auto* form = new QFormLayout;
    Meno = edit(box, QStringLiteral("Meno"));
    Priezvisko = edit(box, QStringLiteral("Priezvisko"));
    Datum = new TOptionalDate(QStringLiteral("Datum"), QStringLiteral("EDate1"), box);
    Vztah = freeCombo(box, QStringLiteral("Vztah"),
                      {QStringLiteral("syn"), QStringLiteral("dcéra"), QStringLiteral("manželka"),
                       QStringLiteral("manžel"), QStringLiteral("brat"), QStringLiteral("sestra"),
                       QStringLiteral("iný")});
    holdText(Meno, QStringLiteral("Meno"));
    holdText(Priezvisko, QStringLiteral("Priezvisko"));
    holdText(Vztah, QStringLiteral("Vzťah"));
    form->addRow(label(box, QStringLiteral("Meno :")), Meno);
    form->addRow(label(box, QStringLiteral("Priezvisko :")), Priezvisko);
    dateCaption_ = label(box, QStringLiteral("Dátum narodenia :"));
    dateCaption_->setObjectName(QStringLiteral("LDatum"));
    form->addRow(dateCaption_, Datum);
    form->addRow(label(box, QStringLiteral("Vzťah :")), Vztah);
    fields->addLayout(form);
    auto* buttons = new QHBoxLayout;
    Button1 = button(box, QStringLiteral("Button1"), QStringLiteral("Pridať"));
    Button2 = button(box, QStringLiteral("Button2"), QStringLiteral("Odstrániť"));
    Button2->setEnabled(false);
    BtZamen = button(box, QStringLiteral("BtZamen"), QStringLiteral("Aktualizovať"));
    BtZamen->setEnabled(false);
    // The wizard has the button too, only hidden, so the other methods can enable and disable it
    // without asking which use the page has.
    BtZamen->setVisible(use == Use::Editor);
    buttons->addWidget(Button1);
    buttons->addWidget(BtZamen);
    buttons->addWidget(Button2);
    buttons->addStretch(1);
    fields->addLayout(buttons);
    fields->addStretch(1);
    row->addLayout(fields, 2);
    layout->addWidget(box, 1);

    mesgo::command(this, Button1, [this] { PridajSpoluB(); });
    mesgo::command(this, Button2, [this] { OdstranSpoluB(); });
    mesgo::command(this, BtZamen, [this] { AktualizujSpoluB(); });
    // The guard works through these callbacks alone. No other connection here reacts to a choice
    // in NameList, so a line the user picks reaches showSelected() by this way.
    ownerui::guardEntryChoice(
        NameList, {QStringLiteral("Zmeny spoluvlastníka ešte neboli pridané ani aktualizované. Uložiť ich pred "
                                  "zobrazením iného spoluvlastníka?"),
                   [this] { return shown_; }, [this] { return selectedPosition(); },
                   [this](int position) { selectLine(position); }, [this] { return hasTypedEntry(); },
                   [this] { return takeTypedEntry(); }, [this] { showSelected(); }});
    // Enter in any of the four fields adds the co-owner.
    for (QLineEdit* e : {Meno, Priezvisko, Vztah->lineEdit()})
        mesgo::command(this, e, &QLineEdit::returnPressed, [this] { PridajSpoluB(); });
    mesgo::command(this, Datum, &TOptionalDate::returnPressed, [this] { PridajSpoluB(); });
    connect(Datum, &TOptionalDate::dateRemoved, this, [this]() { Vztah->setFocus(); });
    // A change of a field offers to replace the selected co-owner.
    auto offerUpdate = [this]() { BtZamen->setEnabled(true); };
    // These signals also fire when the program fills the fields, not just on typing. Code that
    // fills or empties them therefore has to disable BtZamen afterwards.
    connect(Meno, &QLineEdit::textChanged, this, offerUpdate);
    connect(Priezvisko, &QLineEdit::textChanged, this, offerUpdate);
    connect(Vztah, &QComboBox::currentTextChanged, this, offerUpdate);
    connect(Datum, &TOptionalDate::edited, this, offerUpdate);
}

QString TFrNewNaj2::lineText(int position) const
{
    // The position is not checked here; the co-owner must already be in the set when his line is
    // written.
    const SpoluB& s = set_.spoluB[std::size_t(position)];
    // The wizard lists first names; the editor first name and surname.
    return use_ == Use::Wizard ? s.meno : s.meno + QLatin1Char(' ') + s.priezvisko;
}

int TFrNewNaj2::selectedPosition() const
{
    QTreeWidgetItem* item = NameList->currentItem();
    // In Qt the current item can remain current after its selection was cleared, so both are
    // asked. Without the second test a deselected co-owner could still be changed or removed.
    if (!item || !item->isSelected())
        return -1;
    const int position = NameList->indexOfTopLevelItem(item);
    return position < int(set_.spoluB.size()) ? position : -1;
}

void TFrNewNaj2::emptyFields()
{
    shown_ = -1;
    Meno->clear();
    Priezvisko->clear();
    Vztah->setCurrentIndex(-1);
    Vztah->setEditText(QString());
    Datum->setValue(-1.0);
}

void TFrNewNaj2::showSelected()
{
    dbgLog(QStringLiteral("EditOsUdaje"), QStringLiteral("ZobrazDalsi"), "()");
    const int position = selectedPosition();
    // shown_ is reset only after hasTypedEntry() has run, since that compares the fields with the
    // co-owner shown until now.
    if (position < 0) {
        // The fields stand for a co-owner to be added; a date typed for him
        // stays.
        if (!hasTypedEntry())
            Datum->setValue(-1.0);
        shown_ = -1;
        BtZamen->setEnabled(false);
        return;
    }
    showFields(position);
}

void TFrNewNaj2::showFields(int position)
{
    const SpoluB& s = set_.spoluB[std::size_t(position)];
    Meno->setText(s.meno);
    Priezvisko->setText(s.priezvisko);
    Datum->setValue(s.datumNar);
    Vztah->setEditText(s.vztah);
    shown_ = position;
    // Comes last, because filling the fields above has just enabled the button through their
    // change signals.
    BtZamen->setEnabled(false);
}

bool TFrNewNaj2::hasTypedEntry() const
{
    // A date typed and not yet read counts as typed: it is no date yet.
    const std::optional<double> date = Datum->picker()->value();
    if (!date)
        return true;
    // Values below 1 count as no date: 0.0 and 0.5 both become -1.0, the same value an empty date
    // is given in emptyFields().
    const double day = *date >= 1.0 ? double(tdate::wholeDay(*date)) : -1.0;
    if (shown_ < 0)
        return !Meno->text().isEmpty() || !Priezvisko->text().isEmpty() || !Vztah->currentText().isEmpty()
            || day != -1.0;
    // shown_ is used as an index without a check, so code that shortens or refills the set must
    // renew it. OdstranSpoluB() does so through selectEntry() or emptyFields(), reload() through
    // emptyFields().
    const SpoluB& s = set_.spoluB[std::size_t(shown_)];
    const double stored = tdate::wholeDay(s.datumNar) == -1 ? -1.0 : double(tdate::wholeDay(s.datumNar));
    return Meno->text() != s.meno || Priezvisko->text() != s.priezvisko || Vztah->currentText() != s.vztah
        || day != stored;
}

bool TFrNewNaj2::takeTypedEntry()
{
    if (!hasTypedEntry())
        return true;
    if (shown_ >= 0) {
        // The co-owner the fields show is the one the typing changes.
        selectLine(shown_);
        // The update writes to the selected line, not to shown_, which is why that line is
        // selected first. In the wizard, where the button is hidden, this is how a listed co-owner
        // gets changed.
        AktualizujSpoluB();
    } else if (Meno->text().isEmpty()) {
        // "Pridať" adds no co-owner without a first name; what was typed is
        // not dropped for that without a word.
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Spoluvlastník nemá meno. Zadajte jeho meno alebo vymažte jeho údaje."),
                  mesgo::kNotice);
        Meno->setFocus();
        return false;
    } else {
        PridajSpoluB();
    }
    // Neither command returns a result, so success is read from the fields: after an add they are
    // empty, after an update they equal the stored co-owner. A refused date leaves them as typed
    // and gives false.
    return !hasTypedEntry();
}

void TFrNewNaj2::dropTypedEntry()
{
    if (shown_ >= 0)
        showFields(shown_);
    else
        emptyFields();
}

void TFrNewNaj2::reload()
{
    // Blocks until the end of the method, so clearing, filling and selecting send no signal of
    // NameList; the calls at the end fill the fields instead.
    const QSignalBlocker quiet(NameList);
    NameList->clear();
    for (int i = 0; i < int(set_.spoluB.size()); ++i)
        NameList->addTopLevelItem(new QTreeWidgetItem(QStringList{lineText(i)}));
    Button2->setEnabled(!set_.spoluB.empty());
    // Must precede showSelected(): with an emptied set, an old shown_ would make hasTypedEntry()
    // read past its end.
    emptyFields();
    if (NameList->topLevelItemCount() > 0)
        selectEntry(0);
    else
        showSelected();
}

void TFrNewNaj2::clearView()
{
    const QSignalBlocker quiet(NameList);
    NameList->clear();
    emptyFields();
    Button2->setEnabled(false);
    BtZamen->setEnabled(false);
}

void TFrNewNaj2::selectEntry(int position)
{
    // Positions outside the list, -1 included, are ignored. For a valid one the fields are
    // overwritten without a question, so a caller who wants to keep typed data calls
    // takeTypedEntry() first.
    if (position < 0 || position >= NameList->topLevelItemCount())
        return;
    selectLine(position);
    showSelected();
}

void TFrNewNaj2::selectLine(int position)
{
    ownerui::selectLineQuietly(NameList, position);
}

void TFrNewNaj2::PridajSpoluB()
{
    dbgLog(QStringLiteral("NewNaj"), QStringLiteral("PridajSpoluB"), "()");
    // A birth date that is no date is refused by its field.
    if (!Datum->confirm())
        return;
    if (!Meno->text().isEmpty()) {
        set_.AddSpoluB(Meno->text(), Priezvisko->text(), Datum->value(), Vztah->currentText());
        const QSignalBlocker quiet(NameList);
        // Relies on AddSpoluB() appending: with the third co-owner just added, size() is 3 and the
        // new line takes its text from position 2.
        NameList->addTopLevelItem(new QTreeWidgetItem(QStringList{lineText(int(set_.spoluB.size()) - 1)}));
        NameList->clearSelection();
        // With neither a selection nor a current line, selectedPosition() gives -1 and the emptied
        // fields stand for the next co-owner.
        NameList->setCurrentItem(nullptr);
        emptyFields();
        Button2->setEnabled(true);
        Q_EMIT changed();
    } else if (use_ == Use::Editor) {
        Datum->setValue(-1.0);
        Q_EMIT changed();
    }
    BtZamen->setEnabled(false);
}

void TFrNewNaj2::OdstranSpoluB()
{
    const int position = selectedPosition();
    if (position >= 0) {
        set_.DelSpoluB(position);
        {
            // Taking out the current line makes Qt move to another one; unblocked, that would be
            // signalled before the fields are renewed.
            const QSignalBlocker quiet(NameList);
            // takeTopLevelItem() hands the item over to the caller, so it has to be deleted here.
            delete NameList->takeTopLevelItem(position);
        }
        if (NameList->topLevelItemCount() > 0) {
            // The line that moved up is selected, or the new last one: removing position 2 of
            // three leaves two lines, and min(2, 1) selects position 1.
            selectEntry(std::min(position, NameList->topLevelItemCount() - 1));
        } else {
            Button2->setEnabled(false);
            emptyFields();
        }
    }
    BtZamen->setEnabled(false);
    if (position >= 0 || use_ == Use::Editor)
        Q_EMIT changed();
}

void TFrNewNaj2::AktualizujSpoluB()
{
    // Asked before anything is written, so a refused date leaves the stored co-owner wholly
    // unchanged.
    if (!Datum->confirm())
        return;
    const int position = selectedPosition();
    if (position >= 0) {
        SpoluB& s = set_.spoluB[std::size_t(position)];
        s.meno = Meno->text();
        s.priezvisko = Priezvisko->text();
        s.datumNar = Datum->value();
        s.vztah = Vztah->currentText();
        NameList->topLevelItem(position)->setText(0, lineText(position));
        // The co-owner as stored (the date in the program's form), so that
        // the fields no longer count as typed.
        showFields(position);
    }
    BtZamen->setEnabled(false);
    Q_EMIT changed();
}

void TFrNewNaj2::setDateCaption(const QString& caption) { dateCaption_->setText(caption); }
