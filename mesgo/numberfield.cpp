/*
 * Typed text passes through readText(), which gives a value or a problem; take() then returns the
 * refusal message or hands the value to accept(), which setValue() uses too. A refused text leaves
 * value_ and written_ as they were. readNumber() does the same reading for callers without a field
 * and shows the refusal itself.
 */
#include "mesgo/numberfield.h"

#include "common/text/numfmt.h"
#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"

namespace mesgo {

TNumberField::TNumberField(QWidget* parent) : TTypedField(parent)
{
    setMaxLength(40);
}

void TNumberField::setLimits(const QString& fieldName, const numinput::Limits& limits)
{
    fieldName_ = fieldName;
    limits_ = limits;
    declareKind(this, numberKind(fieldName, limits));
}

void TNumberField::setValue(double value)
{
    accept(value, pattern_.isEmpty() ? numfmt::floatToStr(value) : numfmt::formatFloat(pattern_, value));
}

numinput::Reading TNumberField::readText() const
{
    // Without hasWritten_ a new field's empty text would equal the empty written_ and read as 0,
    // whatever the limits say of empty texts.
    if (hasWritten_ && text() == written_)
        return {value_, numinput::Problem::None};
    return numinput::read(text(), limits_);
}

std::optional<double> TNumberField::reading() const
{
    return readText().value;
}

QString TNumberField::take()
{
    const numinput::Reading reading = readText();
    if (!reading.ok())
        return numinput::refusal(fieldName_, text(), limits_, reading.problem)
             + (note_ ? note_(reading.problem) : QString());
    // An empty text the field allows stays empty, and without a pattern
    // the text stays as typed.
    const bool keepText = pattern_.isEmpty() || text().trimmed().isEmpty();
    accept(*reading.value, keepText ? text() : numfmt::formatFloat(pattern_, *reading.value));
    return {};
}

void TNumberField::accept(double value, const QString& written)
{
    clearMark();
    // Compared before value_ is overwritten, and signalled last, so that a slot finds value and
    // text already matching. A new field's setValue(0) signals nothing, as value_ starts at 0.
    const bool changed = value != value_;
    value_ = value;
    if (text() != written)
        setText(written);
    written_ = written;
    hasWritten_ = true;
    if (changed)
        Q_EMIT valueChanged(value_);
}

std::optional<double> readNumber(const QString& fieldName, const QString& text, const numinput::Limits& limits)
{
    const numinput::Reading reading = numinput::read(text, limits);
    if (!reading.ok())
        MyMessage(QStringLiteral("Chyba"), numinput::refusal(fieldName, text, limits, reading.problem), kNotice);
    return reading.value;
}

} // namespace mesgo
