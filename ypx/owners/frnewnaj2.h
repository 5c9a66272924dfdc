#pragma once
// Page "Spoluvlastník ..." of the owner wizard and of the owner editor: the
// co-owners and co-residents of the flat, kept in a working set until the
// window stores them. The n-th line of the list always stands for the n-th
// co-owner of the working set. The editor's page also replaces the selected
// co-owner ("Aktualizovať").
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TNajomnik;
class TOptionalDate;

class TFrNewNaj2 : public QWidget {
    Q_OBJECT
public:
    enum class Use { Wizard, Editor };
    TFrNewNaj2(Use use, TNajomnik& workingSet, QWidget* parent = nullptr);

    // Fills the list from the working set, selects the first line and shows
    // its co-owner.
    void reload();
    // Empties the list and the fields (the working set stays).
    void clearView();
    // Selects the line of the co-owner at that position and shows it.
    void selectEntry(int position);
    // The caption of the birth date: the change of owner names it shorter.
    void setDateCaption(const QString& caption);

    // "Pridať", "Odstrániť", "Aktualizovať".
    void PridajSpoluB();
    void OdstranSpoluB();
    void AktualizujSpoluB();

    // The fields hold a co-owner typed and neither added with "Pridať" nor
    // changed with "Aktualizovať": other than the co-owner they show, or
    // anything when they show none.
    bool hasTypedEntry() const;
    // Adds the typed co-owner, or changes the one shown with it; false when
    // it was not taken (a date that is no date, no first name).
    bool takeTypedEntry();
    // Drops what was typed: the fields show their co-owner again, or nothing.
    void dropTypedEntry();

    QTreeWidget* NameList;
    QLineEdit* Meno;
    QLineEdit* Priezvisko;
    TOptionalDate* Datum;
    QComboBox* Vztah;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* BtZamen;

Q_SIGNALS:
    // The working set changed.
    void changed();

private:
    QString lineText(int position) const;
    int selectedPosition() const;
    void showSelected();
    void showFields(int position);
    void emptyFields();
    // Selects the line (-1: none) without showing its co-owner.
    void selectLine(int position);

    Use use_;
    TNajomnik& set_;
    QLabel* dateCaption_ = nullptr;
    // The co-owner the fields show; -1 while they show none.
    int shown_ = -1;
};
