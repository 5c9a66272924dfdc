#include "ypx/owners/roomentry.h"
#include "common/text/numberinput.h"

#include "mesgo/mesgo.h"

std::optional<float> roomNumber(const QString& text)
{
    // An area or a correction of one: any decimals, either sign, "m2" after
    // it; "1.250" may group thousands and reads as no number.
    numinput::Limits limits = numinput::anyAmount();
    limits.unit = numinput::Unit::SquareMetres;
    const std::optional<double> value = numinput::read(text, limits).value;
    if (!value)
        return std::nullopt;
    return float(*value);
}

std::optional<int32_t> roomSerial(const QString& text)
{
    // An unsigned 32-bit serial, kept in the record's signed field.
    numinput::Limits serial = numinput::wholeNumber(10);
    serial.maximum = 4294967295.0;
    const std::optional<double> value = numinput::read(text, serial).value;
    if (!value)
        return std::nullopt;
    return int32_t(uint32_t(*value));
}

QString roomSerialText(int32_t serial)
{
    return QString::number(uint32_t(serial));
}

void reportBadSerial()
{
    MyMessage(QStringLiteral("Chyba!"), kZlyVyrobneCislo, mesgo::kNotice);
}
