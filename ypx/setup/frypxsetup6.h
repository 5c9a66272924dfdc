#pragma once
// Settings page "Import": which payment symbol matches a payment to an
// owner, the masks that read it, and the login of the bank service.
#include "ypx/setup/setuppage.h"

class QComboBox;
class QLineEdit;
class QPushButton;
namespace mesgo { class TSecretField; }

class TFrYPXSetup6 : public TSetupPage {
    Q_OBJECT
public:
    explicit TFrYPXSetup6(QWidget* parent = nullptr);

    void load(const TYpxSetupValues& values) override;
    void store(TYpxSetupValues& values) const override;
    bool takeTypedWork() override;
    QList<mesgo::TTypedField*> typedFields() const override;

    // "Pridať masku": a new mask, neither empty nor listed already.
    void Button2Click();
    // "Vymazať masku": the mask chosen in the list.
    void Button1Click();

private:
    void updateButtons();

    QComboBox* cbPrirad_;
    QComboBox* cbMaska_;
    QLineEdit* eMaska_;
    QPushButton* button2_;
    QPushButton* button1_;
    QLineEdit* dbMeno_;
    mesgo::TSecretField* dbHeslo_;
};
