#pragma once
// A number typed into a field, read against what the field holds (whole or
// decimal, sign, digits, bounds: numinput::Limits) when the field is left,
// when Enter is pressed in it or when its window confirms it. A text the
// field cannot hold is marked and refused with a message naming the field,
// the field keeps the focus, and the value taken last stays.
#include "common/text/numberinput.h"
#include "mesgo/typedfield.h"

#include <functional>
#include <optional>

namespace mesgo {

class TNumberField : public TTypedField {
    Q_OBJECT
public:
    explicit TNumberField(QWidget* parent = nullptr);

    // The field's name in its messages ("Suma") and what it takes.
    void setLimits(const QString& fieldName, const numinput::Limits& limits);
    const numinput::Limits& limits() const { return limits_; }
    // Added to the field's refusal of a text, for the problems where the
    // field's own words are not enough (an example of how to write it).
    void setRefusalNote(std::function<QString(numinput::Problem)> note) { note_ = std::move(note); }
    // The pattern a taken value is written back with ("0.00"); without one
    // the text stays as typed.
    void setPattern(const QString& pattern) { pattern_ = pattern; }

    // Shows a value (with the pattern) and takes it.
    void setValue(double value);
    // The value taken last: set, or read from a confirmed text.
    double value() const { return value_; }
    // What the text reads as now; nullopt when the field would refuse it.
    std::optional<double> reading() const;

Q_SIGNALS:
    // A different value was taken.
    void valueChanged(double value);

protected:
    QString take() override;
    bool readable() const override { return reading().has_value(); }

private:
    // The text read against the limits, or the field's own text of its value.
    numinput::Reading readText() const;
    // Takes the value and shows it as `written`.
    void accept(double value, const QString& written);

    QString fieldName_;
    numinput::Limits limits_;
    QString pattern_;
    std::function<QString(numinput::Problem)> note_;
    double value_ = 0.0;
    // The text the field wrote for value_: read back as that value, so that
    // a figure the program shows ("1.250" on a desktop with a decimal
    // point, "1,250.5" with its groups) is never refused or read anew.
    QString written_;
    bool hasWritten_ = false;
};

// For a number typed where no field of its own holds it (a grid's cell):
// the value, or nullopt after the message that refuses the text and names
// the field.
std::optional<double> readNumber(const QString& fieldName, const QString& text, const numinput::Limits& limits);

} // namespace mesgo
