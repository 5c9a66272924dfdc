#include "ypx/owners/roomentry.h"

#include "common/text/numfmt.h"
#include "mesgo/mesgo.h"

std::optional<float> roomNumber(const QString& text)
{
    const std::optional<double> value = numfmt::parse(text);
    if (!value)
        return std::nullopt;
    return float(*value);
}

std::optional<int32_t> roomSerial(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return int32_t(value);
}

QString roomSerialText(int32_t serial)
{
    return QString::number(uint32_t(serial));
}

void reportBadSerial()
{
    MyMessage(QStringLiteral("Chyba!"), kZlyVyrobneCislo, mesgo::kNotice);
}
