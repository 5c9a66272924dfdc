#pragma once
// The domestic payment page of the banking window ("Zadanie platobného
// príkazu"): one order typed from the chosen account to a counter-account,
// the choice of its certification, and the box in which the bank's data to
// certify and the code are shown. The page only holds the controls; the
// window sends what they hold.
#include "vortel/certifyrequest.h"
#include "vortel/domesticorder.h"

#include "mesgo/unstorededits.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mesgo {
class TDateField;
class TNumberField;
} // namespace mesgo

namespace vortel {

class TCertifFields;

class TFrPlatba : public QWidget {
    Q_OBJECT
public:
    explicit TFrPlatba(QWidget* parent = nullptr);

    // The order as the controls hold it (the amount apart).
    TDomesticOrder order() const;
    // Reads what the order needs typed (the amount, the repeat days, the
    // date of a future order): false once the field that cannot be read is
    // refused and has the focus.
    bool confirmOrder();
    // The amount confirmed last, in whole cents, and as the field shows it.
    int64_t amountCents() const;
    QString typedAmount() const;
    int certificationMethod() const;

    void setFromAccount(const QString& text);
    // "Vymazať": every field back to its empty state.
    void clearPage();
    // The bank's data to certify, with the certify button enabled.
    void showCertifData(const TCertificationFields& data);
    QString typedCode() const;
    QString operationId() const;
    // Panel of the mass and offline actions and the single order's box shown,
    // the offline edit panel hidden (as the page is chosen from the menu).
    void showForNewOrder();
    // An order of the offline list written into the controls (the choice
    // lists and the certification left as they are), and the page switched
    // to editing it: "Použiť" and "Zrušiť" in place of the other actions.
    void showOrder(const TDomesticOrder& order, int64_t cents);
    void showForOfflineEdit();
    bool editsOfflineOrder() const;

    // Typed changes not yet given: the fields differ from what the page
    // showed last (as created, cleared, an order of the list written into
    // them, an edit dropped by "Zrušiť") and from what a command took from
    // them last (confirmOrder(): sending, adding to a list, storing an edit).
    bool holdsUngivenChanges() const;
    // The order the last confirmOrder() read was taken by its command: sent,
    // in the batch or the list, or the bank may have it.
    void orderTaken();
    // What a move that writes over the fields asks about such changes, in
    // the words of the page's mode; `store` keeps them by that mode's
    // command ("Použiť" for an order of the list, "Pridať OFFLINE" for a
    // new one) and is true when it took them.
    mesgo::UnstoredEdits ungivenEdits(std::function<bool()> store) const;

    QPushButton* sendButton() const { return btObnov_; }
    QPushButton* certifyButton() const { return btCertif_; }
    QPushButton* addOnlineButton() const { return btHrAdd_; }
    QPushButton* addOfflineButton() const { return btAddOffLine_; }
    QPushButton* confirmListButton() const { return btNext_; }
    QPushButton* applyOfflineButton() const { return speedButton5_; }
    QPushButton* cancelOfflineButton() const { return speedButton7_; }

private:
    QStringList fieldsNow() const;
    void fieldsGiven();
    void CertifBoxChange();
    void TypChange();
    void CBOpakClick();

    QLabel* lFromUcet_;
    QCheckBox* cbZrPr_;
    QCheckBox* cbOdvol_;
    QLineEdit* predcislo_;
    QLineEdit* cislo_;
    QComboBox* kod_;
    QComboBox* cbBankaVyber_;
    QLineEdit* cbKonstS_;
    QComboBox* cbKonstSvyber_;
    QLineEdit* variabS_;
    QLineEdit* specS_;
    mesgo::TNumberField* suma_;
    QComboBox* mena_;
    QLineEdit* poznamka_;
    QComboBox* typ_;
    QLabel* label13_;
    mesgo::TDateField* dateValuta_;
    QCheckBox* cbOpak_;
    QLabel* label14_;
    mesgo::TNumberField* opakDni_;
    QLabel* label22_;
    QComboBox* certifBox_;
    QWidget* panel1_;
    QWidget* panel3_;
    QWidget* box2_;
    QPushButton* btHrAdd_;
    QPushButton* btAddOffLine_;
    QPushButton* btNext_;
    QPushButton* speedButton5_;
    QPushButton* speedButton7_;
    QPushButton* btObnov_;
    QPushButton* btCertif_;
    QLabel* idOperacie_;
    TCertifFields* certif_;
    QStringList given_;
    QStringList confirmed_;
};

} // namespace vortel
