#pragma once
// Settings page "Vyúčtovanie": two tabs, the billing's payment comments and
// the split of heat for hot water, and the order of the billing's four
// tables, changed by the arrows between them.
#include "ypx/setup/setuppage.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
namespace mesgo { class TNumberField; }
class QPushButton;
class QStackedWidget;

class TFrYPXSetup5 : public TSetupPage {
    Q_OBJECT
public:
    explicit TFrYPXSetup5(QWidget* parent = nullptr);

    void load(const TYpxSetupValues& values) override;
    void store(TYpxSetupValues& values) const override;
    QList<mesgo::TTypedField*> typedFields() const override;

    // 1 the comments and heat, 2 the print order; any other value shows neither.
    void SetTab(int tab);
    // Exchanges the tables of slots `upper` and upper + 1 (an arrow).
    void SwapTables(int upper);
    // The tag of the table each slot shows.
    std::array<int32_t, 4> printOrder() const { return tags_; }

private:
    void CBUseClick();
    void showSlot(int slot, int32_t tag);

    QStackedWidget* tabs_;
    std::array<QPushButton*, 2> tabButtons_{};
    QLineEdit* eUnivVText1_;
    std::array<QLineEdit*, 3> eNedopl_{};
    std::array<QLineEdit*, 3> ePrepl_{};
    QCheckBox* cbUse_;
    mesgo::TNumberField* tuvBasic_;
    QLabel* tuvBasicLabel_;
    QLabel* tuvSpotreba_;
    QLabel* tuvSpotrebaLabel_;
    QCheckBox* useKorekciaTUV_;
    std::array<QLabel*, 4> images_{};
    std::array<int32_t, 4> tags_{0, 1, 2, 3};
};
