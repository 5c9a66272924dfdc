/*
 * Reads fixed-width statement fields one after another from an open device. Each reader consumes
 * its field's length, so the calls must follow the order of the fields in the record. Numbers and
 * dates are decoded from CP1250 before parsing, while text is returned as raw bytes. A field cut
 * off by the end of the file gives an empty or zero result.
 */
#include "common/statement/fieldreaders.h"

#include "common/statement/numbertext.h"
#include "common/text/cp1250.h"
#include "common/time/tdatetime.h"

#include <QDate>
#include <QIODevice>
#include <QString>

namespace statement {

namespace {

// The field's bytes; nullopt when the file ended inside it.
std::optional<QByteArray> readField(QIODevice& file, unsigned length)
{
    QByteArray bytes = file.read(qint64(length));
    if (bytes.size() < qsizetype(length))
        return std::nullopt;
    return bytes;
}

QString fieldText(const QByteArray& bytes)
{
    return cp1250::toUnicode(bytes);
}

int partOrZero(const QString& text, qsizetype from, qsizetype count)
{
    return parseInteger(QStringView(text).mid(from, count).toString()).value_or(0);
}

} // namespace

QByteArray FRText(QIODevice& file, unsigned length)
{
    const auto bytes = readField(file, length);
    if (!bytes)
        return {};
    // Text ends at the first zero byte; the rest of the field has been consumed all the same.
    const qsizetype zero = bytes->indexOf('\0');
    return zero < 0 ? *bytes : bytes->left(zero);
}

double FRFloat(QIODevice& file, unsigned length)
{
    const auto bytes = readField(file, length);
    if (!bytes)
        return 0.0;
    return parseDecimal(fieldText(*bytes)).value_or(0.0);
}

int32_t FRInt(QIODevice& file, unsigned length)
{
    const auto bytes = readField(file, length);
    if (!bytes)
        return 0;
    return parseInteger(fieldText(*bytes)).value_or(0);
}

double FRDate(QIODevice& file, unsigned length)
{
    const auto bytes = readField(file, length);
    if (!bytes)
        return 0.0;
    const QString text = fieldText(*bytes);
    // The field is read as DDMMYY: "150324" gives day 15, month 3 and year 24.
    const int yy = partOrZero(text, 4, 2);
    const int month = partOrZero(text, 2, 2);
    const int day = partOrZero(text, 0, 2);
    // A day or month that is zero or cannot be parsed means no date, not an error.
    if (day == 0 || month == 0)
        return 0.0;
    // 91 to 99 become 1991 to 1999, and 0 to 90 become 2000 to 2090.
    const int year = yy > 90 ? 1900 + yy : 2000 + yy;
    const QDate date(year, month, day);
    // Non-zero parts that form no real day, such as "310224", throw.
    if (!date.isValid())
        throw DateConversionError(
            QStringLiteral("Neplatný dátum: %1.%2.%3").arg(day).arg(month).arg(year).toStdString());
    return tdate::fromQDate(date);
}

} // namespace statement
