#pragma once
// The opening balances "Začiatočné zostatky": the cash box, the bank
// accounts and the clearing item. The dialog edits a working copy; the
// journal's balances change only with "Použiť", and "Zatvoriť" (or the
// close box) drops what was not applied. A new account never takes the id
// of an account that entries still name, and deleting an account that
// entries use asks first. An amount that is no amount the field takes is
// refused where it is typed and nothing is stored or applied in its place.
#include "kasor/journalrecords.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace mesgo {
class TNumberField;
}

class TFPociatok : public QDialog {
    Q_OBJECT
public:
    // `mena` is the association's currency, shown beside every amount.
    TFPociatok(QWidget* parent, const QString& mena);

    // The journal's opening balances; must be set before the dialog is shown.
    void setPocZostatky(TPocZostatky* zostatky);
    // The journal's entries, which name the accounts.
    void setZaznamy(const TDennikList* zaznamy) { zaznamy_ = zaznamy; }

    const TPocZostatky& noveZostatky() const { return NoveZostatky; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillAccounts(int select);
    void cbUcetChange();
    void storeField(QLineEdit* edit);
    void btNewUcetClick();
    void Button4Click();
    void btAddClick();
    void btDelClick();
    void BtUseClick();
    void setAdding(bool adding);
    QList<QLineEdit*> accountEdits() const;

    TPocZostatky* zostatkyDennika_ = nullptr;
    const TDennikList* zaznamy_ = nullptr;
    TPocZostatky NoveZostatky;
    int32_t highWater_ = 0;
    bool editStarted_ = false;
    bool adding_ = false;
    bool filling_ = false;

    QComboBox* cbUcet = nullptr;
    QPushButton* btDel = nullptr;
    QPushButton* btNewUcet = nullptr;
    QLineEdit* edPredC = nullptr;
    QLineEdit* edNumUcet = nullptr;
    QLineEdit* edKodBanky = nullptr;
    QLineEdit* edUcetMeno = nullptr;
    mesgo::TNumberField* Edit1 = nullptr;
    QPushButton* btAdd = nullptr;
    QPushButton* Button4 = nullptr;
    mesgo::TNumberField* EKorunova = nullptr;
    mesgo::TNumberField* EPriebezna = nullptr;
    QPushButton* BtUse = nullptr;
    QPushButton* BtClose = nullptr;
};
