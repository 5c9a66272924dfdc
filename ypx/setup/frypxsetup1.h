#pragma once
// Settings page "Výstupné zostavy": the titles of the prescription and the
// billing print-outs and how their items are printed.
#include "ypx/setup/setuppage.h"

#include <array>

class QLineEdit;
class TRadioGroup;

class TFrYPXSetup1 : public TSetupPage {
    Q_OBJECT
public:
    explicit TFrYPXSetup1(QWidget* parent = nullptr);

    void load(const TYpxSetupValues& values) override;
    void store(TYpxSetupValues& values) const override;

private:
    std::array<QLineEdit*, 3> titles_{};
    TRadioGroup* setPodr_;
    TRadioGroup* ostatnePolSetup_;
};
