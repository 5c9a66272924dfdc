#pragma once
// Page "Miestnosti" of the owner wizard: the flat's rooms in one tree under
// the groups "Nevykurované miestnosti" and "Vykurované miestnosti", kept in
// the wizard's working set. The lines under each group stand in the order of
// the rooms in the working set.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TNajomnik;

class TFrNewNaj3 : public QWidget {
    Q_OBJECT
public:
    TFrNewNaj3(TNajomnik& workingSet, QWidget* parent = nullptr);

    // "Pridať", "Odstrániť".
    void PridajPlocha();
    void OdstranPlochu();
    // Removes the room lines under both groups (the working set stays).
    void clearRooms();

    // The fields hold a room typed and not added: other than the room they
    // show, or than the empty entry when they show none.
    bool hasTypedRoom() const;
    // Adds the typed room as "Pridať" does; false when it was not added (no
    // name, a figure refused).
    bool takeTypedRoom();
    // Drops what was typed: the fields show their room again, or stand
    // empty for a new one.
    void dropTypedRoom();

    QTreeWidget* RoomList;
    QTreeWidgetItem* nevykurGroup;
    QTreeWidgetItem* vykurGroup;
    QComboBox* IdIzba;
    QLineEdit* PlochaEdit;
    QCheckBox* CheckBox1;
    QLabel* LKorekcia;
    QLineEdit* Korekcia;
    QLabel* LVyrobneCislo;
    QLineEdit* VyrobneCislo;
    QPushButton* ButtAdd;
    QPushButton* ButtDelete;

private:
    void heatedChanged(bool heated);
    void showSelected();
    void emptyEntry();
    // A room line's place: a non-heated room's index, a heated room's index
    // plus kHeatedLines; -1 for a group line or none.
    int keyOf(QTreeWidgetItem* line) const;
    int chosenKey() const;
    // Selects the room's line (-1: none) without showing the room.
    void selectLine(int key);
    QStringList typedTexts() const;
    // What the fields show now is what typing is measured against.
    void markShown(int key);

    static constexpr int kHeatedLines = 1 << 20;

    TNajomnik& set_;
    // The room the fields show (its key), -1 for none, and their texts then.
    int shown_ = -1;
    QStringList shownTexts_;
};
