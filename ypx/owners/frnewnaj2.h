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
    void emptyFields();

    Use use_;
    TNajomnik& set_;
    QLabel* dateCaption_ = nullptr;
};
