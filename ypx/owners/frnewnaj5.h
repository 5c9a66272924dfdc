#pragma once
// Page "Doplnkové údaje" of the owner wizard and of the owner editor:
// telephone numbers, post and e-mail, the bank account and the address of
// the association's address book that prescriptions and billings print.
#include <QWidget>

class QComboBox;
class QLineEdit;
class TYpx;

class TFrNewNaj5 : public QWidget {
    Q_OBJECT
public:
    enum class Use { Wizard, Editor };
    explicit TFrNewNaj5(Use use, QWidget* parent = nullptr);

    // One line per address-book entry: street, city and other data joined
    // by ", ". Nothing is selected.
    void fillAddresses(const TYpx& ypx);
    // The id of the chosen address-book entry; -1 when none is chosen.
    int chosenAddressId(const TYpx& ypx) const;

    QLineEdit* ETelDomov;
    QLineEdit* ETelPraca;
    QLineEdit* ETelMobil;
    QLineEdit* EPosta;
    QLineEdit* EeMail;
    QComboBox* CBBankMeno;
    QLineEdit* ECisloUctu;
    QComboBox* CBKodBanky;
    QComboBox* adrList;

Q_SIGNALS:
    // A bank was chosen or typed; the bank code follows it.
    void bankChanged();
};
