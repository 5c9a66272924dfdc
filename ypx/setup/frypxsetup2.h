#pragma once
// Settings page "Základné nastavenia": the penalty switch, the full name,
// the association's own address chosen from the address book, the code, the
// data year, the floor areas, IČO, DIČ and the unit of the ownership share.
#include "ypx/setup/setuppage.h"

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
struct TAdresa;
namespace mesgo {
class TDigitsField;
class TNumberField;
} // namespace mesgo

class TFrYPXSetup2 : public TSetupPage {
    Q_OBJECT
public:
    explicit TFrYPXSetup2(QWidget* parent = nullptr);

    void load(const TYpxSetupValues& values) override;
    void store(TYpxSetupValues& values) const override;
    QList<mesgo::TTypedField*> typedFields() const override;

    // The address choice follows the address book being edited; the entry
    // chosen stays chosen while it exists.
    void setAddressChoices(const std::vector<TAdresa>& book);
    int32_t chosenAddressId() const;

Q_SIGNALS:
    void penaltiesSwitched(bool on);
    void addressBookWanted();

private:
    QCheckBox* cbPoplatk_;
    QCheckBox* cbAutoAktual_;
    QLineEdit* editMenoYpx_;
    QCheckBox* checkBoxAdr_;
    QComboBox* adrList_;
    mesgo::TDigitsField* kodYpx_;
    mesgo::TNumberField* rokPlatn_;
    mesgo::TNumberField* edomCP_;
    mesgo::TNumberField* edomUP_;
    mesgo::TDigitsField* eIco_;
    QLineEdit* eDic_;
    QComboBox* cbPodielMJ_;
    std::vector<int32_t> addressIds_;
};
