#pragma once
// The paste-selection dialog "Vložiť inak ...": which groups of the copied
// owner's data a pasted owner receives, and whether "Vložiť" of the main
// window asks every time. Its choice and ticks last for the whole run.
#include "ypx/calc/ownercopy.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TMainFormLink;

class TCopyForm : public QDialog {
    Q_OBJECT
public:
    // The choices of "Vyberte si čo sa má prekopírovať do nového záznamu".
    enum Choice { kVsetko = 0, kVybrate = 1, kVzdyVsetko = 2, kVzdyVybrate = 3 };

    explicit TCopyForm(TMainFormLink& main, QWidget* parent = nullptr);

    int choice() const;
    void setChoice(int choice);
    // The eight ticks in the list's order.
    CopyGroups groups() const;
    // "Vždy kopírovať ...": the main window's "Vložiť" pastes without asking.
    bool pastesWithoutAsking() const;

    // Pastes the clipboard's owner with the current ticks as a new owner and
    // shows him in the owner list; false when nothing was copied.
    bool paste();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void choiceClicked();

    TMainFormLink& main_;
    QLabel* Label2 = nullptr;
    QRadioButton* choices_[4] = {};
    QListWidget* ChSelect = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonStorno = nullptr;
};
