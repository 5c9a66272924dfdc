/*
 * Edits the rooms of one kind as a list beside entry fields, and writes additions, changes and
 * removals straight into the working set's vector that heated_ selects. List lines and vector
 * elements are tied by index alone, so an operation has to change both. shown_ links the fields to
 * a stored room; unsaved typing is found by comparing the field texts with that room's formatted
 * texts, not through a flag. The buttons and the guard on the list both end in pridaj() or
 * aktualizuj(), which read the fields through readRoom(). The constructor leaves the list empty,
 * so reload() has to run once the working set is filled, and again whenever it is replaced.
 */
#include "ypx/owners/frnewnaj3edit.h"

#include "common/model/tnajomnik.h"
#include "common/text/numfmt.h"
#include "common/trace/dbglog.h"
#include "mesgo/filetextfield.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"
#include "ypx/owners/entrychoice.h"
#include "ypx/owners/ownerwidgets.h"
#include "ypx/owners/roomentry.h"

#include <QLabel>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kTrace = QStringLiteral("EditOsUdaje");

} // namespace

TFrNewNaj3Edit::TFrNewNaj3Edit(bool heated, TNajomnik& workingSet, QWidget* parent)
    : QWidget(parent), heated_(heated), set_(workingSet)
{
    using namespace ownerui;
    // Ends the object names of the buttons, giving BtPridajV on the heated page and BtPridajN on
    // the other, so the two pages' buttons can be told apart by name.
    const QString suffix = heated ? QStringLiteral("V") : QStringLiteral("N");
    setObjectName(heated ? QStringLiteral("FrNewNaj3Edit21") : QStringLiteral("FrNewNaj3Edit11"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(heated ? QStringLiteral("Vykurované miestnosti")
                                     : QStringLiteral("Nevykurované miestnosti"),
                              this);
    auto* row = new QHBoxLayout(box);
    RoomList = tree(box, heated ? QStringLiteral("RoomList2") : QStringLiteral("RoomList"));
    row->addWidget(RoomList, 1);

    auto* fields = new QVBoxLayout;
    auto* form = new QFormLayout;
    const QStringList names = heated
        ? QStringList{QStringLiteral("Izba"), QStringLiteral("Komora"), QStringLiteral("Kuchyňa"),
                      QStringLiteral("Kúpelňa"), QStringLiteral("Pivnica"), QStringLiteral("Predsieň"),
                      QStringLiteral("Spoločná časť"), QStringLiteral("Šatník "), QStringLiteral("Špajza"),
                      QStringLiteral("WC")}
        : QStringList{QStringLiteral("Izba"), QStringLiteral("Komora"), QStringLiteral("Kuchyňa"),
                      QStringLiteral("Pivnica"), QStringLiteral("Predsieň"), QStringLiteral("Šatník "),
                      QStringLiteral("Špajza")};
    IDIzba = freeCombo(box, heated ? QStringLiteral("IDIzbaV") : QStringLiteral("IDIzba"), names);
    holdText(IDIzba, QStringLiteral("Názov"));
    Plocha = edit(box, heated ? QStringLiteral("Plocha2") : QStringLiteral("Plocha"));
    declareRoomArea(Plocha, QStringLiteral("Plocha"));
    form->addRow(label(box, QStringLiteral("Názov:")), IDIzba);
    form->addRow(label(box, QStringLiteral("Plocha:")), Plocha);
    if (heated) {
        Korekcia = edit(box, QStringLiteral("Korekcia"));
        declareRoomCorrection(Korekcia, QStringLiteral("Korekcia (%)"));
        VyrobneCislo = edit(box, QStringLiteral("VyrobneCislo"));
        declareRoomSerial(VyrobneCislo);
        form->addRow(label(box, QStringLiteral("Korekcia (%):")), Korekcia);
        form->addRow(label(box, QStringLiteral("Výrobné číslo merača:")), VyrobneCislo);
    }
    fields->addLayout(form);
    auto* buttons = new QHBoxLayout;
    BtPridaj = button(box, QStringLiteral("BtPridaj") + suffix, QStringLiteral("Pridať"));
    BtZamen = button(box, QStringLiteral("BtZamen") + suffix, QStringLiteral("Aktualizovať"));
    BtZamen->setEnabled(false);
    BtDelete = button(box, QStringLiteral("BtDelete") + suffix, QStringLiteral("Odobrať"));
    buttons->addWidget(BtPridaj);
    buttons->addWidget(BtZamen);
    buttons->addWidget(BtDelete);
    buttons->addStretch(1);
    fields->addLayout(buttons);
    fields->addStretch(1);
    row->addLayout(fields, 2);
    layout->addWidget(box, 1);

    mesgo::command(this, BtPridaj, [this] { pridaj(); });
    mesgo::command(this, BtZamen, [this] { aktualizuj(); });
    mesgo::command(this, BtDelete, [this] { odober(); });
    // The guard gets lambdas rather than values, so the shown room, the selected line and the
    // typed state are read afresh each time it asks. shown_ and selectedPosition() can differ
    // while a choice is in progress: the first is the room still in the fields, the second the
    // line just picked.
    ownerui::guardEntryChoice(
        RoomList, {heated ? QStringLiteral("Zmeny vykurovanej miestnosti ešte neboli pridané ani aktualizované. "
                                           "Uložiť ich pred zobrazením inej miestnosti?")
                          : QStringLiteral("Zmeny nevykurovanej miestnosti ešte neboli pridané ani aktualizované. "
                                           "Uložiť ich pred zobrazením inej miestnosti?"),
                   [this] { return shown_; }, [this] { return selectedPosition(); },
                   [this](int position) { selectLine(position); },
                   [this] { return hasTypedRoom(); }, [this] { return takeTypedRoom(); },
                   [this] { showSelected(); }});
    // Any text change enables the update button, including changes made by this class with
    // setText(). Code that fills or empties the fields must therefore disable BtZamen afterwards,
    // not before.
    auto offerUpdate = [this]() { BtZamen->setEnabled(true); };
    connect(IDIzba, &QComboBox::currentTextChanged, this, offerUpdate);
    // Korekcia and VyrobneCislo are null on the unheated page, so the loop has to test each
    // pointer before connecting it.
    for (QLineEdit* e : {Plocha, Korekcia, VyrobneCislo})
        if (e)
            connect(e, &QLineEdit::textChanged, this, offerUpdate);
}

int TFrNewNaj3Edit::count() const
{
    return int(heated_ ? set_.vykur.size() : set_.nevykur.size());
}

// The current item is not enough: clearSelection() in pridaj() removes the selection but leaves
// the current item in place, and that line must not be taken for a chosen room. The check against
// count() gives -1 for a line with no room behind it, so callers may index the vector with any
// result from 0 up.
int TFrNewNaj3Edit::selectedPosition() const
{
    QTreeWidgetItem* item = RoomList->currentItem();
    if (!item || !item->isSelected())
        return -1;
    const int position = RoomList->indexOfTopLevelItem(item);
    return position < count() ? position : -1;
}

// Forgets the shown room as well as the texts, so hasTypedRoom() afterwards compares with empty
// texts. Clearing the fields can enable BtZamen through offerUpdate, which is why reload(),
// pridaj() and odober() disable it as a later step.
void TFrNewNaj3Edit::emptyFields()
{
    shown_ = -1;
    IDIzba->setCurrentIndex(-1);
    IDIzba->setEditText(QString());
    Plocha->clear();
    if (heated_) {
        Korekcia->clear();
        VyrobneCislo->clear();
    }
}

// Returns four texts in the same order as typedTexts(), even for no room, because hasTypedRoom()
// compares the two lists index by index. Only negative positions are caught here; a position past
// the end would read outside the vector, so shown_ has to be reset whenever rooms disappear.
QStringList TFrNewNaj3Edit::fieldTexts(int position) const
{
    if (position < 0)
        return {QString(), QString(), QString(), QString()};
    const Miestnost& room = heated_ ? set_.vykur[std::size_t(position)] : set_.nevykur[std::size_t(position)];
    return {room.nazov, numfmt::formatFloat(QStringLiteral("#,###.###"), room.plocha),
            heated_ ? numfmt::formatFloat(QStringLiteral("#,###.###;; "), room.korekcia) : QString(),
            heated_ ? roomSerialText(room.vyrobneCislo) : QString()};
}

QStringList TFrNewNaj3Edit::typedTexts() const
{
    return {IDIzba->currentText(), Plocha->text(), heated_ ? Korekcia->text() : QString(),
            heated_ ? VyrobneCislo->text() : QString()};
}

// With no line selected the field texts are left as they are, but shown_ becomes -1, so whatever
// remains in them counts as a new room that was typed.
void TFrNewNaj3Edit::showSelected()
{
    const int position = selectedPosition();
    dbgLog(kTrace, heated_ ? QStringLiteral("ZobrazVykur") : QStringLiteral("ZobrazNevyk"), "(j:%d)", position);
    // No line chosen: the fields stand for a room to be added.
    if (position >= 0)
        showFields(position);
    else
        shown_ = -1;
}

void TFrNewNaj3Edit::showFields(int position)
{
    const QStringList texts = fieldTexts(position);
    IDIzba->setEditText(texts[0]);
    Plocha->setText(texts[1]);
    if (heated_) {
        Korekcia->setText(texts[2]);
        VyrobneCislo->setText(texts[3]);
    }
    // Set after the texts, so shown_ names the new room only once the fields hold it. Disabling
    // BtZamen comes last because the setText() calls above have just enabled it.
    shown_ = position;
    BtZamen->setEnabled(false);
}

// Texts are compared, not numbers, so the same area written in another way than fieldTexts()
// formats it counts as typed. Blanks at either end are ignored, which keeps names such as "Šatník
// " from differing by their trailing space alone.
bool TFrNewNaj3Edit::hasTypedRoom() const
{
    const QStringList typed = typedTexts();
    const QStringList shown = fieldTexts(shown_);
    for (int i = 0; i < typed.size(); ++i)
        if (typed[i].trimmed() != shown[i].trimmed())
            return true;
    return false;
}

bool TFrNewNaj3Edit::takeTypedRoom()
{
    if (!hasTypedRoom())
        return true;
    if (shown_ >= 0) {
        // The room the fields show is the one the typing changes.
        selectLine(shown_);
        aktualizuj();
    } else if (IDIzba->currentText().trimmed().isEmpty()) {
        tellRoomHasNoName();
        IDIzba->setFocus();
        return false;
    } else {
        pridaj();
    }
    // Success is judged by the fields: pridaj() empties them and aktualizuj() rewrites them from
    // the stored room, so nothing typed is left. After a refused figure the typing is still there
    // and the result is false.
    return !hasTypedRoom();
}

void TFrNewNaj3Edit::dropTypedRoom()
{
    if (shown_ >= 0)
        showFields(shown_);
    else
        emptyFields();
}

// Signals of the list are blocked while its lines are replaced, because shown_ still refers to the
// old contents until emptyFields() resets it. The first room still reaches the fields, as
// selectEntry() calls showSelected() directly and does not wait for a signal.
void TFrNewNaj3Edit::reload()
{
    const QSignalBlocker quiet(RoomList);
    RoomList->clear();
    const std::vector<Miestnost>& rooms = heated_ ? set_.vykur : set_.nevykur;
    const QIcon icon = style()->standardIcon(heated_ ? QStyle::SP_DirOpenIcon : QStyle::SP_DirIcon);
    for (const Miestnost& room : rooms) {
        auto* line = new QTreeWidgetItem(QStringList{room.nazov});
        line->setIcon(0, icon);
        RoomList->addTopLevelItem(line);
    }
    emptyFields();
    BtDelete->setEnabled(!rooms.empty());
    if (!rooms.empty())
        selectEntry(0);
    BtZamen->setEnabled(false);
}

// Only the view is emptied; the rooms stay in the working set. Until the next reload() the list
// has no lines, so selectedPosition() gives -1 whatever count() says.
void TFrNewNaj3Edit::clearView()
{
    const QSignalBlocker quiet(RoomList);
    RoomList->clear();
    emptyFields();
}

// A position outside the list is ignored, leaving selection and fields untouched. Otherwise the
// fields are overwritten without asking, so typing worth keeping must be taken first.
void TFrNewNaj3Edit::selectEntry(int position)
{
    if (position < 0 || position >= RoomList->topLevelItemCount())
        return;
    selectLine(position);
    showSelected();
}

void TFrNewNaj3Edit::selectLine(int position)
{
    ownerui::selectLineQuietly(RoomList, position);
}

bool TFrNewNaj3Edit::readRoom(QString& name, float& area, float& correction, int32_t& serial)
{
    // A figure that is no figure of its field is refused, naming the field,
    // and the room is neither added nor changed: it once counted as 0.
    name = IDIzba->currentText();
    const std::optional<float> typedArea = typedRoomFigure(Plocha);
    if (!typedArea)
        return false;
    area = *typedArea;
    // The unheated page has no such fields, so both values stay 0, and aktualizuj() stores those
    // zeros in the room.
    correction = 0.0f;
    serial = 0;
    if (heated_) {
        const std::optional<float> typedCorrection = typedRoomFigure(Korekcia);
        if (!typedCorrection)
            return false;
        correction = *typedCorrection;
        const std::optional<int32_t> parsed = typedRoomSerial(VyrobneCislo->text());
        if (!parsed) {
            VyrobneCislo->setFocus();
            return false;
        }
        serial = *parsed;
    }
    return true;
}

// An empty name adds nothing, and a refused figure leaves the typed texts in place for correction.
// The new line goes to the end of the list, which relies on AddVykur() and AddNevykur() putting
// the room last too. Afterwards nothing is selected and the fields are empty, ready for another
// new room. changed() is emitted on every path, even when no room was added.
void TFrNewNaj3Edit::pridaj()
{
    if (!IDIzba->currentText().isEmpty()) {
        QString name;
        float area = 0;
        float correction = 0;
        int32_t serial = 0;
        if (!readRoom(name, area, correction, serial)) {
            Q_EMIT changed();
            return;
        }
        if (heated_)
            set_.AddVykur(name, area, correction, serial);
        else
            set_.AddNevykur(name, area, 0.0f, 0);
        auto* line = new QTreeWidgetItem(QStringList{name});
        line->setIcon(0, style()->standardIcon(heated_ ? QStyle::SP_DirOpenIcon : QStyle::SP_DirIcon));
        const QSignalBlocker quiet(RoomList);
        RoomList->addTopLevelItem(line);
        RoomList->clearSelection();
        emptyFields();
        BtDelete->setEnabled(true);
    }
    BtZamen->setEnabled(false);
    Q_EMIT changed();
}

// Works on the selected line, not on shown_, so a caller that means the shown room has to select
// it first, as takeTypedRoom() does. The list keeps its own copy of the name, hence the separate
// setText() on the line.
void TFrNewNaj3Edit::aktualizuj()
{
    const int position = selectedPosition();
    if (position >= 0) {
        QString name;
        float area = 0;
        float correction = 0;
        int32_t serial = 0;
        if (!readRoom(name, area, correction, serial)) {
            Q_EMIT changed();
            return;
        }
        Miestnost& room = heated_ ? set_.vykur[std::size_t(position)] : set_.nevykur[std::size_t(position)];
        room.nazov = name;
        room.plocha = area;
        room.korekcia = correction;
        room.vyrobneCislo = serial;
        RoomList->topLevelItem(position)->setText(0, name);
        // The room as stored, as the figures of the other fields are
        // written back once taken.
        showFields(position);
    }
    BtZamen->setEnabled(false);
    Q_EMIT changed();
}

void TFrNewNaj3Edit::odober()
{
    const int position = selectedPosition();
    if (position >= 0) {
        if (heated_)
            set_.DelVykur(position);
        else
            set_.DelNevykur(position);
        {
            // Taking out the current line makes Qt move to a neighbour. The signals are blocked
            // because shown_ still holds the old index, which may already lie past the end of the
            // shortened vector. takeTopLevelItem() hands the item over to the caller, so it is
            // deleted here.
            const QSignalBlocker quiet(RoomList);
            delete RoomList->takeTopLevelItem(position);
        }
        if (RoomList->topLevelItemCount() > 0) {
            // The room that moves up into the gap is shown, or the new last one if the end was
            // removed. With three rooms, removing position 0 selects min(0, 1) = 0, and removing
            // position 2 selects min(2, 1) = 1. This overwrites the fields, so unsaved typing is
            // dropped.
            selectEntry(std::min(position, RoomList->topLevelItemCount() - 1));
        } else {
            BtDelete->setEnabled(false);
            emptyFields();
        }
    }
    BtZamen->setEnabled(false);
    Q_EMIT changed();
}
