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

    TNajomnik& set_;
};
