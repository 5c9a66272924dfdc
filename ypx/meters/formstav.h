#pragma once
// A window laid out for the meter states of one room ("Zapísanie stavu"):
// a list of readings with their dates and notes and the room they belong to.
// The program creates it with the others, but no command shows it and it
// stores nothing.
#include <QDialog>

class QComboBox;
class QPushButton;
class QTableWidget;
class TMainFormLink;

class TFormStav : public QDialog {
    Q_OBJECT
public:
    explicit TFormStav(TMainFormLink& main, QWidget* parent = nullptr);

    QTableWidget* TabStav = nullptr;
    QComboBox* CBVyberMiestnost = nullptr;
    QPushButton* ButtonAddLine = nullptr;
    QPushButton* ButtonDelLine = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonStorno = nullptr;
};
