/*
 * Collects a flat's rooms in two groups of a tree, each line standing at the same index as its
 * room in the heated or the non-heated list of the working set. A room is checked field by field,
 * added to the set and then given a line; choosing a line fills the fields from the set. One
 * integer key names a room in either group. Whether something typed is waiting is decided by
 * comparing the fields' texts with a snapshot taken by markShown(), so that call has to follow the
 * filling or emptying of the fields.
 */
#include "ypx/owners/frnewnaj3.h"

#include "common/model/tnajomnik.h"
#include "common/text/numfmt.h"
#include "common/trace/dbglog.h"
#include "mesgo/fieldkind.h"
#include "mesgo/filetextfield.h"
#include "mesgo/maskedfield.h"
#include "mesgo/settling.h"
#include "ypx/owners/entrychoice.h"
#include "ypx/owners/ownerwidgets.h"
#include "ypx/owners/roomentry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kArea = QStringLiteral("Plocha miestnosti");
const QString kCorrection = QStringLiteral("Korekcia na kúrenie [%]");

// The first five characters of the correction's mask "99,99 %" as a number:
// its blanks are places left untyped, and a mask with no digit typed is no
// correction.
std::optional<float> correctionOf(const QLineEdit* edit)
{
    // displayText() keeps the mask's places, so the first five characters are the figure without "
    // %". "05,00 %" gives "05,00"; a lone 5 in the first place gives "5," and, with the comma cut,
    // "5"; an untouched mask shrinks to an empty text.
    QString text = edit->displayText().left(5);
    text.remove(QLatin1Char(' '));
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return roomCorrection(kCorrection, text);
}

} // namespace

TFrNewNaj3::TFrNewNaj3(TNajomnik& workingSet, QWidget* parent) : QWidget(parent), set_(workingSet)
{
    using namespace ownerui;
    setObjectName(QStringLiteral("FrNewNaj3"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(QStringLiteral("Parametre miestností"), this);
    auto* row = new QHBoxLayout(box);
    RoomList = tree(box, QStringLiteral("RoomList"));
    RoomList->setRootIsDecorated(true);
    nevykurGroup = new QTreeWidgetItem(QStringList{QStringLiteral("Nevykurované miestnosti")});
    nevykurGroup->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    vykurGroup = new QTreeWidgetItem(QStringList{QStringLiteral("Vykurované miestnosti")});
    vykurGroup->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
    // The tree owns both groups, and they stay while rooms come and go. The other methods compare
    // a line's parent with these two pointers to tell which list its room is in.
    RoomList->addTopLevelItem(nevykurGroup);
    RoomList->addTopLevelItem(vykurGroup);
    RoomList->expandAll();
    row->addWidget(RoomList, 1);

    auto* fields = new QVBoxLayout;
    auto* form = new QFormLayout;
    IdIzba = freeCombo(box, QStringLiteral("IdIzba"),
                       {QStringLiteral("Izba"), QStringLiteral("Komora"), QStringLiteral("Kuchyňa"),
                        QStringLiteral("Kúpelňa"), QStringLiteral("Pivnica"), QStringLiteral("Predsieň"),
                        QStringLiteral("Spoločná časť"), QStringLiteral("Šatník "), QStringLiteral("Špajza"),
                        QStringLiteral("WC")});
    holdText(IdIzba, QStringLiteral("Identifikátor"));
    PlochaEdit = edit(box, QStringLiteral("PlochaEdit"));
    declareRoomArea(PlochaEdit, kArea);
    CheckBox1 = new QCheckBox(QStringLiteral("Vykurovaná miestnosť"), box);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Korekcia = edit(box, QStringLiteral("Korekcia"));
    // In a Qt mask each 9 requires a digit, and the blank after the semicolon is what an untyped
    // place shows. correctionOf() relies on both the length and that blank.
    Korekcia->setInputMask(QStringLiteral("99,99 %; "));
    // A figure in the mask's places: what correctionOf reads.
    mesgo::declareKind(Korekcia, mesgo::numberKind(kCorrection, roomCorrectionLimits()));
    mesgo::holdMask(Korekcia, QStringLiteral("Korekcia na kúrenie [%]"),
                    QStringLiteral("Zadajte korekciu v tvare 05,00 pre 5 %."));
    VyrobneCislo = edit(box, QStringLiteral("VyrobneCislo"));
    declareRoomSerial(VyrobneCislo);
    LKorekcia = label(box, QStringLiteral("Korekcia na kúrenie [%]:"));
    LVyrobneCislo = label(box, QStringLiteral("Výrobné číslo merača:"));
    form->addRow(label(box, QStringLiteral("Identifikátor")), IdIzba);
    form->addRow(label(box, QStringLiteral("Plocha miestnosti:")), PlochaEdit);
    form->addRow(CheckBox1);
    form->addRow(LKorekcia, Korekcia);
    form->addRow(LVyrobneCislo, VyrobneCislo);
    fields->addLayout(form);
    auto* buttons = new QHBoxLayout;
    ButtAdd = button(box, QStringLiteral("ButtAdd"), QStringLiteral("Pridať"));
    ButtDelete = button(box, QStringLiteral("ButtDelete"), QStringLiteral("Odstrániť"));
    ButtDelete->setEnabled(false);
    buttons->addWidget(ButtAdd);
    buttons->addWidget(ButtDelete);
    buttons->addStretch(1);
    fields->addLayout(buttons);
    fields->addStretch(1);
    row->addLayout(fields, 2);
    layout->addWidget(box, 1);

    mesgo::command(this, ButtAdd, [this] { PridajPlocha(); });
    mesgo::command(this, ButtDelete, [this] { OdstranPlochu(); });
    connect(CheckBox1, &QCheckBox::toggled, this, &TFrNewNaj3::heatedChanged);
    // The wizard has no "Aktualizovať": what was typed is taken as a room
    // added, as its "Pridať" takes it.
    ownerui::guardEntryChoice(RoomList, {QStringLiteral("Zadaná miestnosť ešte nebola pridaná (Pridať). Pridať ju "
                                                        "pred zobrazením inej miestnosti?"),
                                         [this] { return shown_; }, [this] { return chosenKey(); },
                                         [this](int key) { selectLine(key); }, [this] { return hasTypedRoom(); },
                                         [this] { return takeTypedRoom(); }, [this] { showSelected(); }});
    // Enter in any entry field adds the room.
    for (QLineEdit* e : {PlochaEdit, Korekcia, VyrobneCislo, IdIzba->lineEdit()})
        mesgo::command(this, e, &QLineEdit::returnPressed, [this] { PridajPlocha(); });
    // The box starts unticked, so no toggled signal comes to set this first state; it is set by
    // hand.
    heatedChanged(false);
    VyrobneCislo->setText(QStringLiteral("0"));
    // Taken after the "0" is in place, so the preset serial number belongs to the empty entry and
    // does not count as typed.
    markShown(-1);
}

void TFrNewNaj3::heatedChanged(bool heated)
{
    // The two fields are only disabled, not cleared. Their contents do no harm to a non-heated
    // room, since PridajPlocha() reads them only when the box is ticked.
    for (QWidget* w : std::initializer_list<QWidget*>{Korekcia, VyrobneCislo, LKorekcia, LVyrobneCislo})
        w->setEnabled(heated);
    for (QLineEdit* e : {Korekcia, VyrobneCislo}) {
        QPalette pal = e->palette();
        // The normal colour comes from the application's palette, because the field's own may
        // already hold the grey.
        pal.setColor(QPalette::Base, heated ? QApplication::palette().color(QPalette::Base) : QColor(192, 192, 192));
        e->setPalette(pal);
    }
}

void TFrNewNaj3::emptyEntry()
{
    // The serial number and the heated tick are left as they are, and the snapshot is not renewed.
    // Callers finish with markShown(-1), or the emptied fields would count as typed.
    IdIzba->setCurrentIndex(-1);
    IdIzba->setEditText(QString());
    PlochaEdit->clear();
    Korekcia->clear();
}

void TFrNewNaj3::PridajPlocha()
{
    dbgLog(QStringLiteral("NewNaj"), QStringLiteral("PridajPlocha"), "()");
    // All checks come before the set is touched, so a refusal leaves the set, the tree and the
    // typed texts as they were. A room is added even when the fields show an existing one; that
    // one is not changed.
    const QString name = IdIzba->currentText();
    if (name.isEmpty())
        return;
    // A figure that is no figure of its field is refused, naming the field,
    // and the room is not added: it was once added with 0 in its place.
    const std::optional<float> area = typedRoomFigure(PlochaEdit);
    if (!area)
        return;
    if (CheckBox1->isChecked()) {
        // Digits the mask requires left out ("5" for 05,00) were told as the
        // field was left (or at Enter), and the room was then added with 5 %
        // all the same: it waits until the correction is whole.
        if (mesgo::partlyTyped(Korekcia)) {
            Korekcia->setFocus();
            return;
        }
        const std::optional<float> correction = correctionOf(Korekcia);
        if (!correction) {
            Korekcia->setFocus();
            return;
        }
        const std::optional<int32_t> serial = typedRoomSerial(VyrobneCislo->text());
        if (!serial) {
            VyrobneCislo->setFocus();
            return;
        }
        set_.AddVykur(name, *area, *correction, *serial);
        auto* line = new QTreeWidgetItem(QStringList{name});
        line->setIcon(0, vykurGroup->icon(0));
        // The new line goes to the end of its group, matching the room's index as long as
        // AddVykur() appends.
        const QSignalBlocker quiet(RoomList);
        vykurGroup->addChild(line);
    } else {
        // A non-heated room gets correction 0 and serial number 0, whatever the disabled fields
        // still hold.
        set_.AddNevykur(name, *area, 0.0f, 0);
        auto* line = new QTreeWidgetItem(QStringList{name});
        line->setIcon(0, nevykurGroup->icon(0));
        const QSignalBlocker quiet(RoomList);
        nevykurGroup->addChild(line);
    }
    {
        const QSignalBlocker quiet(RoomList);
        RoomList->expandAll();
        RoomList->clearSelection();
    }
    emptyEntry();
    VyrobneCislo->setText(QStringLiteral("0"));
    markShown(-1);
    ButtDelete->setEnabled(true);
    IdIzba->setFocus();
}

int TFrNewNaj3::keyOf(QTreeWidgetItem* line) const
{
    // A line without a parent is one of the two groups, not a room.
    if (!line || !line->parent())
        return -1;
    const int position = line->parent()->indexOfChild(line);
    if (line->parent() == nevykurGroup && position < int(set_.nevykur.size()))
        return position;
    // The offset keeps the two groups apart in one number: with kHeatedLines at 1048576, the third
    // non-heated room has key 2 and the third heated room 1048578. This holds while there are
    // fewer non-heated rooms than the offset.
    if (line->parent() == vykurGroup && position < int(set_.vykur.size()))
        return kHeatedLines + position;
    return -1;
}

int TFrNewNaj3::chosenKey() const
{
    QTreeWidgetItem* line = RoomList->currentItem();
    // The current line may outlive its selection, for instance after clearSelection() in
    // PridajPlocha(), so a line counts as chosen only while selected.
    return line && line->isSelected() ? keyOf(line) : -1;
}

void TFrNewNaj3::selectLine(int key)
{
    const QSignalBlocker quiet(RoomList);
    // child() returns null for an index outside the group, so a key whose line is gone ends with
    // nothing selected.
    QTreeWidgetItem* line = key < 0 ? nullptr
        : key >= kHeatedLines       ? vykurGroup->child(key - kHeatedLines)
                                    : nevykurGroup->child(key);
    RoomList->clearSelection();
    // NoUpdate moves the current line without touching the selection, which is then set
    // explicitly.
    RoomList->setCurrentItem(line, 0, QItemSelectionModel::NoUpdate);
    if (line)
        line->setSelected(true);
}

QStringList TFrNewNaj3::typedTexts() const
{
    // The heated tick is not among the texts, so changing it alone does not make a typed room.
    return {IdIzba->currentText(), PlochaEdit->text(), Korekcia->text(), VyrobneCislo->text()};
}

void TFrNewNaj3::markShown(int key)
{
    shown_ = key;
    shownTexts_ = typedTexts();
}

bool TFrNewNaj3::hasTypedRoom() const
{
    // Text is compared with text, not with the stored figures, so formatting or rounding done for
    // display is not mistaken for typing.
    return typedTexts() != shownTexts_;
}

bool TFrNewNaj3::takeTypedRoom()
{
    if (!hasTypedRoom())
        return true;
    // PridajPlocha() returns without a word when the name is empty, so the user is told here
    // first.
    if (IdIzba->currentText().isEmpty()) {
        tellRoomHasNoName();
        IdIzba->setFocus();
        return false;
    }
    PridajPlocha();
    // PridajPlocha() renews the snapshot only once the room is added; texts that still differ from
    // it mean a refusal.
    return !hasTypedRoom();
}

void TFrNewNaj3::dropTypedRoom()
{
    if (shown_ >= 0) {
        selectLine(shown_);
        // selectLine() sends no signal, so the room has to be read back from the set by this
        // direct call.
        showSelected();
        return;
    }
    emptyEntry();
    VyrobneCislo->setText(QStringLiteral("0"));
    markShown(-1);
}

void TFrNewNaj3::showSelected()
{
    QTreeWidgetItem* line = RoomList->currentItem();
    // No room line chosen: the fields stand for a room to be added.
    if (keyOf(line) < 0) {
        // The snapshot stays as it was, so a text typed earlier still counts as typed.
        shown_ = -1;
        return;
    }
    const int position = line->parent()->indexOfChild(line);
    if (line->parent() == nevykurGroup && position < int(set_.nevykur.size())) {
        const Miestnost& room = set_.nevykur[std::size_t(position)];
        IdIzba->setEditText(room.nazov);
        PlochaEdit->setText(numfmt::formatFloat(QStringLiteral("0.###"), room.plocha));
    } else if (line->parent() == vykurGroup && position < int(set_.vykur.size())) {
        const Miestnost& room = set_.vykur[std::size_t(position)];
        IdIzba->setEditText(room.nazov);
        PlochaEdit->setText(numfmt::formatFloat(QStringLiteral("000.000"), room.plocha));
        Korekcia->setText(numfmt::formatFloat(QStringLiteral("00.00"), room.korekcia));
        VyrobneCislo->setText(roomSerialText(room.vyrobneCislo));
    }
    // For a non-heated room the correction and serial fields were not filled; what they hold
    // enters the snapshot too and so does not count as typed.
    markShown(keyOf(line));
}

void TFrNewNaj3::OdstranPlochu()
{
    QTreeWidgetItem* line = RoomList->currentItem();
    if (line && line->parent()) {
        // The index is needed for the set and must be read while the line still hangs under its
        // group.
        const int position = line->parent()->indexOfChild(line);
        if (line->parent() == nevykurGroup && position < int(set_.nevykur.size()))
            set_.DelNevykur(position);
        else if (line->parent() == vykurGroup && position < int(set_.vykur.size()))
            set_.DelVykur(position);
        {
            const QSignalBlocker quiet(RoomList);
            // Deleting a QTreeWidgetItem also takes it out of its parent, so the lines after it
            // move up just as their rooms do.
            delete line;
        }
        if (set_.nevykur.empty() && set_.vykur.empty())
            ButtDelete->setEnabled(false);
    }
    emptyEntry();
    // The removed room's key may now belong to the room that moved into its place, so the fields
    // must stop naming it.
    markShown(-1);
}

void TFrNewNaj3::clearRooms()
{
    const QSignalBlocker quiet(RoomList);
    // takeChildren() passes ownership to the caller, hence the deletion. Clearing the whole tree
    // would also destroy the groups, whose pointers are still used.
    qDeleteAll(nevykurGroup->takeChildren());
    qDeleteAll(vykurGroup->takeChildren());
    ButtDelete->setEnabled(false);
    // What the fields hold stays, standing for a room to be added.
    shown_ = -1;
}
