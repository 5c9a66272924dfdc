#pragma once
// A code typed as digits only (IČO, a bank code): leading zeros count, so it
// is kept as text, never read as a number. A text with anything but digits,
// or longer than the code, is refused with a message naming the field, as
// the other typed fields refuse; an empty field is taken.
#include "mesgo/typedfield.h"

namespace mesgo {

class TDigitsField : public TTypedField {
    Q_OBJECT
public:
    explicit TDigitsField(QWidget* parent = nullptr);

    // The field's name in its messages ("IČO") and the most digits it takes.
    void setLimits(const QString& fieldName, int maxDigits);

    // The message that refuses `text` in the field called `fieldName`, or
    // an empty text when the field takes it.
    static QString refusal(const QString& fieldName, const QString& text, int maxDigits);

protected:
    QString take() override;
    bool readable() const override { return refusal(fieldName_, text(), maxDigits_).isEmpty(); }

private:
    QString fieldName_;
    int maxDigits_ = 8;
};

} // namespace mesgo
