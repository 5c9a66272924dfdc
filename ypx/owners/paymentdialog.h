#pragma once
// The payment dialog: records a payment of the owner selected in the main
// window, or corrects one of his payments (correction mode, raised by the
// main window's "Opraviť platbu"). It changes the main window's working set
// of the owner's rows and puts the rebuilt payment account in the owner's
// place. Created once at start; the main window shows it modally.
#include "ypx/owners/paymentproposal.h"
#include "common/text/numberinput.h"

#include <QDialog>
#include <QPoint>
#include <memory>

class DbgLoger;
class QCheckBox;
class QComboBox;
namespace mesgo { class TDateField; class TNumberField; }
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QWidget;
class TMainFormLink;
class TOwnerDraw;
struct PlatbaLine;

class TPlatby : public QDialog {
    Q_OBJECT
public:
    explicit TPlatby(TMainFormLink& main, QWidget* parent = nullptr);
    ~TPlatby() override;

    // The 13th-payment row being corrected; -1 for none.
    void setTrEditRec(int editRec);
    int trEditRec() const { return editRec_; }

    // The date picker `Date` as a day count; 0 is no date, for which the
    // show step proposes one.
    void setDateValue(double value);
    double dateValue() const;

    // Correction mode as the main window opens it for a payment row: the
    // row's number in the grid, its date, amount and purpose; the controls
    // of a new payment disabled; the caption "Oprava platby". The caller
    // raises the shared correction flag and sets the 13th-payment row.
    void prepareCorrection(int gridRow, const PlatbaLine& row);

    // The handlers, as the window's controls run them.
    void FormShow();
    void BtOkClick();
    void BtStornoClick();
    void BtPrehladClick();
    void SelNextClick();
    void CBOpakDateClick();
    void KomentarChange();
    void DateChange();
    void ENumBytuChange();
    void ChangeNajTimer();
    void CBMenoChange();

    // Escape and the close box leave correction mode as "Zatvoriť" does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void connectControls();
    // The owner the dialog works on: the one selected in the main window,
    // whose rows the working set must hold.
    int selectedOwner();
    void syncWorkingSet(int owner);
    void showPaymentNumber();
    void fillOwnerChoice(int flat, int selectOwner);
    void fillPurposes(int owner);
    void fillAmounts(int owner);
    // Reads the amount and the date; marks and reports what is wrong.
    bool readPayment(PlatbaLine& row);
    void numberNewGridRow();
    bool correctRow(const PlatbaLine& row);
    void sortRowsIntoArrays();
    void storeBankData(int owner);
    void leaveCorrectionMode();
    void refuse(QWidget* field, const QString& text);
    // The purpose's amount for the date shown; over an amount the person
    // typed or chose only when `overChosen`.
    void proposeAmount(bool overChosen);
    // What "Suma" takes for the purpose shown, declared on the field.
    numinput::Limits amountLimits() const;
    void declareAmountKind();
    bool correcting() const;
    // The flat typed in "Byt č." names the owner selected; else the field
    // is refused, named, and nothing is recorded.
    bool typedFlatNamesOwner(int owner);

    TMainFormLink& main_;
    std::unique_ptr<TOwnerDraw> ownerDraw_;
    DbgLoger* clickLog_ = nullptr;

    QWidget* PanelNadpis = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* Meno = nullptr;
    // The flat whose owner the payment is for: a whole number, or empty for
    // the owner selected.
    mesgo::TNumberField* ENumBytu = nullptr;
    QComboBox* CBMeno = nullptr;
    QLineEdit* ECU = nullptr;
    QLineEdit* EKodBank = nullptr;
    QLabel* pCislo = nullptr;
    mesgo::TDateField* Date = nullptr;
    QComboBox* Suma = nullptr;
    QComboBox* Komentar = nullptr;
    QCheckBox* CBOpakDate = nullptr;
    QCheckBox* CBClose = nullptr;
    QToolButton* SelNext = nullptr;
    QPushButton* BtPrehlad = nullptr;
    QPushButton* BtStorno = nullptr;
    QPushButton* BtOk = nullptr;
    QTimer* ChangeNaj = nullptr;

    int editRec_ = -1;
    bool thirteenth_ = false;
    paymentproposal::DateMemory dateMemory_;
    int showCounter_ = 0;
    int okCounter_ = 0;
    // The amount shown was typed or chosen by the person since the window
    // last proposed one.
    bool amountChosen_ = false;
    bool recording_ = false;
    bool dragging_ = false;
    QPoint dragFrom_;
};
