#pragma once
// Settings page "Fakturačné skupiny": the billing groups that prescription
// items are assigned to, entered by hand or one per entrance. A deleted
// group names the group its items move to.
#include "ypx/setup/billinggroups.h"
#include "ypx/setup/setuppage.h"

#include "common/model/modellists.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFrYPXSetup9 : public TSetupPage {
    Q_OBJECT
public:
    explicit TFrYPXSetup9(QWidget* parent = nullptr);

    void load(const TYpxSetupValues& values) override;
    void store(TYpxSetupValues& values) const override;
    bool takeTypedWork() override;
    void setOwners(const NajomnikList* owners) { owners_ = owners; }

    void fsSelectionClick();
    void fsListClick();
    void BtAddClick();
    // First click: asks for the group that takes the deleted group's
    // items; second click, with one chosen: deletes the group.
    void BtDelClick();

private:
    // The group typed in "fsEdit" added to the list; false when its text is
    // no group number (refused with a message, the field focused).
    bool addTypedGroup();
    void offerReplacements();
    int32_t selectedGroup() const;

    const NajomnikList* owners_ = nullptr;
    QListWidget* fsSelection_;
    QListWidget* fsList_;
    QWidget* fsPanel3_;
    QLineEdit* fsEdit_;
    QPushButton* btAdd_;
    QPushButton* btDel_;
    QLabel* replaceLabel_;
    QComboBox* fsSel_;
    std::vector<billinggroups::Replacement> replacements_;
};
