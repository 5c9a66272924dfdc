/*
 * Sets what the owner windows' number fields accept and builds fields that carry those limits. The
 * same limits serve for reading the text again when an owner is added, so a change here affects
 * both the field and the stored figure.
 */
#include "ypx/owners/ownerfigures.h"

#include "mesgo/numberfield.h"

namespace ownerfigures {

numinput::Limits persons()
{
    return numinput::wholeNumber(3);
}

numinput::Limits flatOrEntrance()
{
    return numinput::wholeNumber(3);
}

numinput::Limits changedFlat()
{
    numinput::Limits limits = numinput::wholeNumber(4);
    // The range is 1 to 9999, so 0 is no flat number here, whatever the digit count allows.
    limits.minimum = 1.0;
    limits.maximum = 9999.0;
    return limits;
}

numinput::Limits floor()
{
    numinput::Limits limits = numinput::wholeNumber(2, true);
    limits.empty = 0.0;
    return limits;
}

numinput::Limits area()
{
    numinput::Limits limits;
    // The longest figure is six digits, the decimal mark and three decimals, as in 123456,789.
    limits.decimals = 3;
    limits.integerDigits = 6;
    limits.empty = 0.0;
    limits.unit = numinput::Unit::SquareMetres;
    return limits;
}

numinput::Limits share()
{
    numinput::Limits limits;
    limits.decimals = 6;
    limits.integerDigits = 9;
    limits.empty = 0.0;
    return limits;
}

numinput::Limits meterStart()
{
    // As the meter register's grids take a state.
    numinput::Limits limits;
    limits.decimals = 4;
    limits.integerDigits = 8;
    limits.empty = 0.0;
    limits.why = "a start reading is made only for a meter whose serial is typed, and a meter fitted new starts at 0";
    return limits;
}

mesgo::TNumberField* field(QWidget* parent, const QString& objectName, const QString& fieldName,
                           const numinput::Limits& limits, int maxLength)
{
    auto* f = new mesgo::TNumberField(parent);
    f->setObjectName(objectName);
    f->setLimits(fieldName, limits);
    // The length counts characters and is set apart from the limits, so the caller has to leave
    // room for the decimal mark: a full area needs 10.
    f->setMaxLength(maxLength);
    return f;
}

} // namespace ownerfigures
