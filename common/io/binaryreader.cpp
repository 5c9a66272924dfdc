#include "common/io/binaryreader.h"

#include "common/text/cp1250.h"

#include <QtEndian>
#include <cstring>

BinaryReadError::BinaryReadError(const QString& reason, qint64 position)
    : std::runtime_error(reason.toStdString()), reason_(reason), position_(position)
{
}

BinaryReader::BinaryReader(QByteArray data) : data_(std::move(data)) {}

void BinaryReader::fail(const QString& reason) const
{
    throw BinaryReadError(reason, pos_);
}

const char* BinaryReader::take(qsizetype size)
{
    if (size < 0 || size > remaining())
        fail(QStringLiteral("súbor končí predčasne"));
    const char* at = data_.constData() + pos_;
    pos_ += size;
    return at;
}

int32_t BinaryReader::readInt32()
{
    return qFromLittleEndian<qint32>(take(4));
}

uint32_t BinaryReader::readUInt32()
{
    return qFromLittleEndian<quint32>(take(4));
}

uint8_t BinaryReader::readByte()
{
    return uint8_t(*take(1));
}

bool BinaryReader::readBool()
{
    return readByte() != 0;
}

float BinaryReader::readFloat()
{
    const quint32 bits = readUInt32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double BinaryReader::readDouble()
{
    const quint64 bits = qFromLittleEndian<quint64>(take(8));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString BinaryReader::readText()
{
    const qint64 at = pos_;
    const int32_t length = readInt32();
    if (length < 0 || length > kMaxTextBytes) {
        pos_ = at;
        fail(QStringLiteral("dĺžka textu %1 je mimo rozsahu 0 až 255").arg(length));
    }
    return cp1250::toUnicode(take(length), length);
}

QString BinaryReader::readShortStringImage()
{
    const char* image = take(kShortStringBytes);
    const int length = uint8_t(image[0]);
    return cp1250::toUnicode(image + 1, length);
}

QByteArray BinaryReader::readBytes(qsizetype size)
{
    return QByteArray(take(size), size);
}

void BinaryReader::checkCount(int64_t count, qsizetype minElementBytes) const
{
    if (count < 0)
        fail(QStringLiteral("záporný počet položiek %1").arg(count));
    if (minElementBytes > 0 && count > remaining() / minElementBytes)
        fail(QStringLiteral("počet položiek %1 sa nezmestí do zvyšku súboru").arg(count));
}

int32_t BinaryReader::readCount(qsizetype minElementBytes)
{
    const int32_t count = readInt32();
    checkCount(count, minElementBytes);
    return count;
}
