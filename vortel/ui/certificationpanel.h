#pragma once
// The certification panel of the signing page: the choice of the method
// (`CertifBox`), the operation's ID (`IDOperacie`), the certification
// fields (the values for the EOK calculator and the code `CERTIF`) and the
// button that sends the code (`BtCertif`, disabled until the bank names an
// operation).
#include "vortel/certification.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace vortel {

class TCertifFields;

class TCertificationPanel : public QWidget {
    Q_OBJECT
public:
    // `CertifBox` offers the SMS code and the EOK code.
    explicit TCertificationPanel(QWidget* parent = nullptr);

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
    TCertifFields* fields_;
    QPushButton* btCertif_;
};

} // namespace vortel
