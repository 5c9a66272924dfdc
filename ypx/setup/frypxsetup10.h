#pragma once
// Settings page "SKK/EUR": the main and the second currency, the rate, the
// dual display of prices, and whether the stored amounts are converted to a
// new main currency.
#include "ypx/setup/setuppage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
namespace mesgo { class TNumberField; }

class TFrYPXSetup10 : public TSetupPage {
    Q_OBJECT
public:
    explicit TFrYPXSetup10(QWidget* parent = nullptr);

    void load(const TYpxSetupValues& values) override;
    void store(TYpxSetupValues& values) const override;
    QList<mesgo::TTypedField*> typedFields() const override;

    void mainMChange();
    void dualMChange();

private:
    // The conversion is offered only while the chosen main currency differs
    // from the one the amounts are in.
    void offerConversion();

    QComboBox* mainM_;
    QComboBox* dualM_;
    mesgo::TNumberField* kurz_;
    QCheckBox* useDual_;
    QCheckBox* cbKonverzia_;
    int storedMain_ = 0;
};
