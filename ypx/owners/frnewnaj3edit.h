#pragma once
// The owner editor's room pages: "Miestn. - vykurované" (heated rooms, with
// the heating correction and the heat meter's serial) and "Miestn. -
// nevykurované". Each edits its rooms in the editor's working set; the n-th
// line of the list always stands for the n-th room of that kind.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TNajomnik;

class TFrNewNaj3Edit : public QWidget {
    Q_OBJECT
public:
    TFrNewNaj3Edit(bool heated, TNajomnik& workingSet, QWidget* parent = nullptr);

    // Fills the list from the working set and shows the first room.
    void reload();
    void clearView();
    // Selects the line of the room at that position and shows the room.
    void selectEntry(int position);

    // "Pridať", "Aktualizovať", "Odobrať".
    void pridaj();
    void aktualizuj();
    void odober();

    bool heated() const { return heated_; }

    // The fields hold a room typed and neither added with "Pridať" nor
    // changed with "Aktualizovať": other than the room they show, or
    // anything when they show none.
    bool hasTypedRoom() const;
    // Adds the typed room, or changes the room shown with it, as the page's
    // buttons do; false when a figure of it was refused.
    bool takeTypedRoom();
    // Drops what was typed: the fields show their room again, or nothing.
    void dropTypedRoom();

    QTreeWidget* RoomList;
    QComboBox* IDIzba;
    QLineEdit* Plocha;
    // Heated rooms only; null on the other page.
    QLineEdit* Korekcia = nullptr;
    QLineEdit* VyrobneCislo = nullptr;
    QPushButton* BtPridaj;
    QPushButton* BtDelete;
    QPushButton* BtZamen;

Q_SIGNALS:
    // The working set changed.
    void changed();

private:
    int count() const;
    int selectedPosition() const;
    void showSelected();
    // The texts of the fields (name, area, correction, serial) for the room
    // at the position; empty texts for none.
    QStringList fieldTexts(int position) const;
    QStringList typedTexts() const;
    void emptyFields();
    // The room of the fields; false once a figure was refused (its field
    // marked, named in a message and given the focus).
    bool readRoom(QString& name, float& area, float& correction, int32_t& serial);

    void showFields(int position);
    // Selects the line (-1: none) without showing its room.
    void selectLine(int position);

    bool heated_;
    TNajomnik& set_;
    // The room the fields show; -1 while they show none (a room typed new).
    int shown_ = -1;
};
