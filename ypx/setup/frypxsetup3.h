#pragma once
// Settings page "Texty": the section titles of the billing, the group
// titles and marks, the penalty title and the water table titles.
#include "ypx/setup/setuppage.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

class TFrYPXSetup3 : public TSetupPage {
    Q_OBJECT
public:
    explicit TFrYPXSetup3(QWidget* parent = nullptr);

    void load(const TYpxSetupValues& values) override;
    void store(TYpxSetupValues& values) const override;

private:
    // Print titles 4 to 9: the four sections, the YPX group, the S group.
    std::array<QLineEdit*, 6> titles_{};
    QLineEdit* eTextPenale_;
    QLineEdit* textSV_;
    QLineEdit* textTV_;
    QCheckBox* cbPoradie_;
    QCheckBox* cbSkupina_;
    QComboBox* textList_;
};
