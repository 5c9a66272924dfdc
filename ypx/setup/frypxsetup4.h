#pragma once
// Settings page "Platby": the payment purposes of advances, of an
// overpayment used as a payment, of a billing remainder and of the 13th
// payment, and whether payments are recorded through the journal only.
#include "ypx/setup/setuppage.h"

class QCheckBox;
class QLineEdit;

class TFrYPXSetup4 : public TSetupPage {
    Q_OBJECT
public:
    explicit TFrYPXSetup4(QWidget* parent = nullptr);

    void load(const TYpxSetupValues& values) override;
    void store(TYpxSetupValues& values) const override;

private:
    QLineEdit* ePlatba1_;
    QLineEdit* ePlatba2_;
    QLineEdit* ePlatba3_;
    QLineEdit* e13Platba_;
    QCheckBox* plSynAdd_;
};
