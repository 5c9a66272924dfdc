#include "mesgo/digitsfield.h"

#include "mesgo/fieldkind.h"

namespace mesgo {

TDigitsField::TDigitsField(QWidget* parent) : TTypedField(parent)
{
    // Longer texts are typed whole and refused, not cut without a word.
    setMaxLength(40);
}

void TDigitsField::setLimits(const QString& fieldName, int maxDigits)
{
    fieldName_ = fieldName;
    maxDigits_ = maxDigits;
    // A code of digits is kept as text; the field itself refuses a longer one.
    declareKind(this, textKind(fieldName, maxDigits));
}

QString TDigitsField::refusal(const QString& fieldName, const QString& text, int maxDigits)
{
    const QString typed = text.trimmed();
    bool digits = true;
    for (QChar c : typed)
        digits = digits && c >= u'0' && c <= u'9';
    if (digits && typed.size() <= maxDigits)
        return {};
    return QStringLiteral("„%1“ v poli „%2“ môže obsahovať len číslice, najviac %3.")
        .arg(typed, fieldName)
        .arg(maxDigits);
}

QString TDigitsField::take()
{
    const QString refused = refusal(fieldName_, text(), maxDigits_);
    if (!refused.isEmpty())
        return refused;
    clearMark();
    if (text() != text().trimmed())
        setText(text().trimmed());
    return {};
}

} // namespace mesgo
