#pragma once
// The certification box of the pages that send orders to be certified: the
// choice of the method (`CertifBox`), the operation's fields the bank sent
// for the EOK calculator (`ZUCTU`, `NAUCET`, `SPECSYM`, `CIASTKA`,
// `KODOPER`), the operation's ID (`IDOperacie`), the code the client
// types (`CERTIF`, always in capitals) and the button that sends it
// (`BtCertif`, disabled until the bank names an operation).
#include "vortel/certification.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortel {

class TCertificationPanel : public QWidget {
    Q_OBJECT
public:
    // The items of `CertifBox`: by SMS and with the EOK code, and on pages
    // that offer it "Pripraviť na podpis".
    explicit TCertificationPanel(QWidget* parent = nullptr, bool withPrepareForSigning = false);

    // The chosen item (TCertifItem), -1 for none.
    int certifItem() const;
    void setCertifItem(int item);
    // Shows the controls the chosen method needs (and only those).
    void CertifBoxChange();

    // The bank's operation: the fields, the ID; the code emptied.
    void showFields(const TCertificationFields& fields);
    // The fields and the code emptied.
    void clearFields();
    QString code() const;
    QPushButton* certifyButton() const { return btCertif_; }
    QComboBox* methodBox() const { return certifBox_; }

Q_SIGNALS:
    void certifyClicked();

private:
    QComboBox* certifBox_;
    QLabel* idOperacie_;
    QList<QLineEdit*> fields_;  // ZUCTU, NAUCET, SPECSYM, CIASTKA, KODOPER
    QList<QLabel*> captions_;   // Label16 .. Label20
    QLabel* prompt_;            // Label21
    QLineEdit* certif_;
    QPushButton* btCertif_;
};

} // namespace vortel
