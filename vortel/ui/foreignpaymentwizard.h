#pragma once
// The foreign payment page of the banking window ("Zadanie zahraničného
// platobného príkazu"): a wizard of three steps on one page. Step 1 holds
// the beneficiary, the bank, the amount and the payment title; step 2 the
// specification, the notices to the bank, the confirmation, the contact
// person and the way of certification; step 3 the bank's summary of the
// payment and its certification. The window sends; the page holds the
// controls and its step logic.
#include "vortel/certifyrequest.h"
#include "vortel/foreignpayment.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace mesgo {
class TDateField;
class TNumberField;
} // namespace mesgo

namespace vortel {

class TCertifFields;

class TFrZPlatba : public QWidget {
    Q_OBJECT
public:
    explicit TFrZPlatba(QWidget* parent = nullptr);

    TForeignPayment payment() const;
    QString typedAmount() const;
    // Reads what the steps up to `lastStep` (1 or 2) hold before the wizard
    // goes on or the payment goes out: false once the first field the bank
    // would refuse is shown on its step, with the focus and a message.
    bool checkSteps(int lastStep);
    // The amount read last, in whole cents.
    int64_t amountCents() const;
    // Something is typed into the payment (the fields of steps 1 and 2).
    bool holdsTypedPayment() const;
    int certificationMethod() const;
    void setFromAccount(const QString& text);

    // 1, 2 or 3 shows that step; any other value none.
    void ShowWizardStep(int step);
    int visibleStep() const;
    // The page chosen from the menu: step 1, its fields kept.
    void resetWizard();
    // The step logic of the next and back buttons.
    void BtNextClick();
    void BtBackClick();
    // "Vymazať": every field of the three steps emptied; the step stays.
    void SpeedButton1Click();
    // 0 lets the next button advance the wizard, 1 holds it.
    int holdFlag() const { return hold_; }
    void setHoldFlag(int hold) { hold_ = hold; }

    // The bank took the payment: its data to certify and its summary.
    void showBankSummary(const TCertificationFields& data, const QStringList& summary);
    QString typedCode() const;
    QString operationId() const;
    // The notice "Zadáva sa platba. Čakajte ..." on step 2.
    void setSending(bool sending);

    QPushButton* nextButton() const { return btNext_; }
    QPushButton* backButton() const { return btBack_; }

private:
    QWidget* buildStep1();
    QWidget* buildStep2();
    QWidget* buildStep3();
    // Step 1 with its buttons, as "Krok 1" leaves them.
    void backToStep1();
    // Shows the field's step and gives it the focus.
    void showField(int step, QWidget* field);

    int hold_ = 0;
    QLabel* lFromUcet_;
    QLabel* stepLabels_[3];
    QWidget* steps_[3];
    QPushButton* speedButton1_;
    QPushButton* btBack_;
    QPushButton* btNext_;
    // step 1
    QLineEdit *klMeno_, *cisloUct_, *klUlica_, *klMesto_;
    QComboBox* cbKlStat_;
    QLineEdit *bnkNazov_, *bnkBic_, *bnkCc_, *bnkUlica_, *bnkMesto_;
    QComboBox* bnkStat_;
    mesgo::TNumberField* suma_;
    QComboBox* mena_;
    mesgo::TDateField* datumSplatnosti_;
    QLineEdit* plTitul_;
    QComboBox* cbPlTitul_;
    QComboBox* cbRealizPl_;
    QComboBox* cbPoplatky_;
    QCheckBox* zrPr_;
    // step 2
    QLineEdit* specPlatby_[4];
    QLineEdit* oznamBanke_[3];
    QCheckBox* konfirm_;
    QLabel* faxLabel_;
    QLineEdit* fax_;
    QLineEdit *kOsoba_, *telCislo_;
    QWidget* sending_;
    QComboBox* certifBox_;
    // step 3
    QTableWidget* tabUcet1_;
    QLabel* idOperacie_;
    TCertifFields* certif_;
};

} // namespace vortel
