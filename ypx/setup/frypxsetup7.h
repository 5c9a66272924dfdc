#pragma once
// Settings page "Poplatky z omeškania": the rule for the advances and the
// rule for last year's billing, each with its day, value, unit and the
// payment kinds it counts. Disabled while penalties are not computed.
#include "ypx/setup/penaltyrules.h"
#include "ypx/setup/setuppage.h"

#include "common/model/typx.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
namespace mesgo { class TNumberField; }

class TFrYPXSetup7 : public TSetupPage {
    Q_OBJECT
public:
    explicit TFrYPXSetup7(QWidget* parent = nullptr);

    void load(const TYpxSetupValues& values) override;
    void store(TYpxSetupValues& values) const override;
    QList<mesgo::TTypedField*> typedFields() const override;

    // The penalty switch of the first page: enabled, or disabled with the note.
    void setPenaltiesOn(bool on);
    // The currency of the unit labels.
    void setAssociation(const TYpx& ypx) { ypx_ = ypx; }

private:
    struct RuleControls {
        QCheckBox* on = nullptr;
        QComboBox* intensity = nullptr;
        QComboBox* day = nullptr;
        QLabel* dayLabel = nullptr;
        mesgo::TNumberField* value = nullptr;
        QLabel* unit = nullptr;
        QComboBox* kind = nullptr;
    };
    RuleControls makeRow(const QString& suffix, const QString& caption, const QString& unitName);
    void ruleClicked(RuleControls& rule, bool kindEditable);
    void CB3Click();
    void loadRow(RuleControls& rule, const penaltyrules::Row& row, const QString& kind);
    penaltyrules::Row rowOf(const RuleControls& rule) const;

    TYpx ypx_;
    QWidget* body_;
    QLabel* blocked_;
    QComboBox* cbTypVypoctu_;
    QComboBox* pocitajOd_;
    RuleControls advances_;
    RuleControls billing_;
    QCheckBox* cb3_;
    QComboBox* plTyp3_;
};
