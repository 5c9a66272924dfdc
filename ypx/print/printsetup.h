#pragma once
// "Možnosti tlače": the one place every owner document and every list of
// the association is printed or previewed from. The window lives as long
// as the program, so its choices stay from one opening to the next; each
// opening recomputes the marked owner, the period and the date list.
#include "ypx/print/printchoice.h"
#include "ypx/print/printdates.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
class TMainFormLink;

namespace mesgo {
class TDateField;
class TNumberField;
}

class TPrintSetup : public QDialog {
    Q_OBJECT
public:
    explicit TPrintSetup(TMainFormLink& main, QWidget* parent = nullptr);

    // The dialog's choices as the dispatch reads them.
    printsetup::TPrintChoice choice() const;

    void FormShow();
    void NajMoznostClick();
    void ButtonOKClick();
    void BtPrewClick();
    void ButtonStornoClick();

protected:
    void showEvent(QShowEvent* event) override;


private:
    void buildWidgets();
    void setScopeItems(bool perOwner);
    void rebuildDateList();
    void showOptions(int printout);
    void placePeriod(bool belowAccountOptions);
    void DtFromChange(double picked);
    void DtToChange(double picked);
    void setPeriod(const printsetup::TPeriod& period);
    // The period fields read what they hold; false when one refused it.
    bool confirmPeriod();
    // "Výška riadku [mm]" reads what it holds; false when it refused it.
    bool confirmRowHeight();
    // A dialog grown by the options of a print-out (its size was `before`)
    // is centred again over the main window, on its screen.
    void keepCentred(const QSize& before);
    void run(int mode);

    TMainFormLink& main_;
    bool settingPeriod_ = false;
    printsetup::TPeriod period_;
    bool previewing_ = false;
    bool perOwnerScope_ = true; // "Označený" / "Všetky", else "Dom" alone

    QListWidget* najMoznost_ = nullptr;
    QGroupBox* najPocet_ = nullptr;
    QRadioButton* oznaceny_ = nullptr;
    QRadioButton* vsetky_ = nullptr;
    QLabel* lNaj_ = nullptr;
    QLabel* numBytu_ = nullptr;
    QComboBox* prntDateMode_ = nullptr;
    QFrame* panel7_ = nullptr;
    QWidget* dateRow_ = nullptr;
    QLabel* lDate_ = nullptr;
    QComboBox* dateSelect_ = nullptr;
    QWidget* periodRow_ = nullptr;
    mesgo::TDateField* dtFrom_ = nullptr;
    mesgo::TDateField* dtTo_ = nullptr;
    QCheckBox* cbPopl1_ = nullptr;
    QCheckBox* cbPopl2_ = nullptr;
    QCheckBox* cbZhrnutie_ = nullptr;
    QCheckBox* cbSPVodaStav_ = nullptr;
    QCheckBox* cbDelenie_ = nullptr;
    QCheckBox* cbSpByt_ = nullptr;
    QCheckBox* cbSpDom_ = nullptr;
    QCheckBox* cbNedoplatok_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* eNedoplatok_ = nullptr;
    QCheckBox* cbIncludeVyuct_ = nullptr;
    QCheckBox* cbPoplatky_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* lastNadpis_ = nullptr;
    QCheckBox* rDelit_ = nullptr;
    QLabel* label7_ = nullptr;
    mesgo::TNumberField* rVyska_ = nullptr;
    QPushButton* buttonOK_ = nullptr;
    QPushButton* btPrew_ = nullptr;
    QPushButton* buttonStorno_ = nullptr;
};
