#pragma once
// The journal print dialog ("Peňažný denník", "Nastavenie možností tlače"):
// the journal in its three parts, the cash book or the book of one bank
// account, with the print date and a page range, printed or previewed. It
// prints the journal the library holds; printing leaves it open.
#include "kasor/journalprintrecords.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace mesgo {
class TNumberField;
}
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

class TuctPrintSetup : public QDialog {
    Q_OBJECT
public:
    explicit TuctPrintSetup(QWidget* owner = nullptr);

    // The journal window that opened the dialog: the print-outs' owner.
    QWidget* dennikForm = nullptr;

    // The options a print would be given now.
    TPrintDennikSetup makeSetup() const;

    void printMoznostClick();
    void lbFromExit();
    void ButtonOKClick() { print(1); }
    void BtPrewClick() { print(2); }

private:
    void print(int mode);

    QListWidget* printMoznost_;
    QCheckBox* pd1diel_;
    QCheckBox* pd2diel_;
    QCheckBox* pd3diel_;
    QFrame* partsLine_;
    QCheckBox* printDate_;
    QLabel* cbUcetText_;
    QComboBox* cbUcet_;
    QRadioButton* sel1_;
    QRadioButton* sel2_;
    mesgo::TNumberField* lbFrom_;
    mesgo::TNumberField* lbTo_;
    QToolButton* BtPrew_;
    QPushButton* ButtonOK_;
    QPushButton* ButtonStorno_;
};
