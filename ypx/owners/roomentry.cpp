#include "ypx/owners/roomentry.h"
#include "common/text/numberinput.h"

#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/numberfield.h"

#include <QLineEdit>

namespace {

std::optional<float> readRoomFigure(const QString& fieldName, const QString& text, const numinput::Limits& limits)
{
    const std::optional<double> value = mesgo::readNumber(fieldName, text, limits);
    return value ? std::optional<float>(float(*value)) : std::nullopt;
}

} // namespace

numinput::Limits roomAreaLimits()
{
    numinput::Limits area;
    area.decimals = 3;
    area.integerDigits = 6;
    area.unit = numinput::Unit::SquareMetres;
    return area;
}

numinput::Limits roomCorrectionLimits()
{
    numinput::Limits correction;
    correction.decimals = 3;
    correction.integerDigits = 4;
    correction.negative = true;
    correction.empty = 0.0;
    return correction;
}

numinput::Limits roomSerialLimits()
{
    // An unsigned 32-bit serial, kept in the record's signed field.
    numinput::Limits serial = numinput::wholeNumber(10);
    serial.maximum = 4294967295.0;
    return serial;
}

std::optional<float> roomArea(const QString& fieldName, const QString& text)
{
    return readRoomFigure(fieldName, text, roomAreaLimits());
}

std::optional<float> roomCorrection(const QString& fieldName, const QString& text)
{
    return readRoomFigure(fieldName, text, roomCorrectionLimits());
}

std::optional<int32_t> roomSerial(const QString& text)
{
    const std::optional<double> value = numinput::read(text, roomSerialLimits()).value;
    if (!value)
        return std::nullopt;
    return int32_t(uint32_t(*value));
}

QString roomSerialText(int32_t serial)
{
    return QString::number(uint32_t(serial));
}

std::optional<int32_t> typedRoomSerial(const QString& text)
{
    const std::optional<int32_t> serial = roomSerial(text);
    if (serial)
        return serial;
    MyMessage(QStringLiteral("Chyba!"), kZlyVyrobneCislo, mesgo::kNotice);
    // An empty serial is no typed figure turned into another: a heated room
    // may have no meter of its own, and it is stored with 0 after the
    // message, so that such a room can be added at all. Letters are refused.
    if (text.trimmed().isEmpty())
        return 0;
    return std::nullopt;
}

void declareRoomArea(QLineEdit* field, const QString& fieldName)
{
    mesgo::declareKind(field, mesgo::numberKind(fieldName, roomAreaLimits()));
}

void declareRoomCorrection(QLineEdit* field, const QString& fieldName)
{
    mesgo::declareKind(field, mesgo::numberKind(fieldName, roomCorrectionLimits()));
}

void declareRoomSerial(QLineEdit* field)
{
    mesgo::declareKind(field, mesgo::textKind(QStringLiteral("Výrobné číslo"), roomSerialLimits().integerDigits));
}

std::optional<float> typedRoomFigure(QLineEdit* field)
{
    const std::optional<mesgo::FieldKind> kind = mesgo::declaredKind(field);
    if (!kind || kind->type != mesgo::FieldKind::Type::Number)
        return std::nullopt;
    const std::optional<float> figure = readRoomFigure(kind->name, field->text(), kind->limits);
    if (!figure) {
        field->setFocus();
        field->selectAll();
    }
    return figure;
}

void tellRoomHasNoName()
{
    // Its figures are not dropped for that without a word.
    MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Miestnosť nemá názov. Zadajte jej názov alebo vymažte jej údaje."),
              mesgo::kNotice);
}
