/*
 * Turns the bytes of a file held in memory into texts, byte blocks and checked counts, moving one
 * position forward. Text bytes are first bounded by take and then converted by decode, which keeps
 * short results in a table of recent texts. A hash only picks the slot there; a comparison of the
 * bytes decides, so a collision costs a new conversion and never gives a wrong text. Damage leaves
 * as an exception that carries the current position.
 */
#include "common/io/binaryreader.h"

#include "common/text/cp1250.h"

#include <QtEndian>
#include <cstring>

BinaryReadError::BinaryReadError(const QString& reason, qint64 position)
    : std::runtime_error(reason.toStdString()), reason_(reason), position_(position)
{
}

namespace {

// A quick hash of a text's bytes: its length and its first and last eight
// bytes. Texts that differ elsewhere only share a slot.
std::size_t slotOf(const char* bytes, int length)
{
    uint64_t head = 0, tail = 0;
    if (length >= 8) {
        std::memcpy(&head, bytes, 8);
        std::memcpy(&tail, bytes + length - 8, 8);
    } else {
        std::memcpy(&head, bytes, std::size_t(length));
    }
    uint64_t h = (head ^ (tail * 0x9E3779B97F4A7C15ull) ^ uint64_t(length)) * 0xBF58476D1CE4E5B9ull;
    // The top eight bits give 0 to 255, exactly the slots of recent_; the table's size and this
    // shift must change together.
    return std::size_t(h >> 56);
}

// Texts are short: eight bytes at a time, without a library call.
bool sameBytes(const char* a, const char* b, int length)
{
    int i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            return false;
    }
    for (; i < length; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

BinaryReader::BinaryReader(QByteArray data)
    : data_(std::move(data)), begin_(data_.constData()), size_(qint64(data_.size()))
{
}

void BinaryReader::fail(const QString& reason) const
{
    throw BinaryReadError(reason, pos_);
}

void BinaryReader::failShort() const
{
    fail(QStringLiteral("súbor končí predčasne"));
}

QString BinaryReader::readText()
{
    const qint64 at = pos_;
    const int32_t length = readInt32();
    if (length < 0 || length > kMaxTextBytes) {
        // Steps back so that the error points at the length field itself, not past it.
        pos_ = at;
        fail(QStringLiteral("dĺžka textu %1 je mimo rozsahu 0 až 255").arg(length));
    }
    return decode(take(length), length);
}

QString BinaryReader::readShortStringImage()
{
    // All 256 bytes are taken whatever the length byte says, so the next field is found at a fixed
    // distance.
    const char* image = take(kShortStringBytes);
    const int length = uint8_t(image[0]);
    return decode(image + 1, length);
}

QString BinaryReader::decode(const char* bytes, int length)
{
    if (length <= 0)
        return QString();
    if (length > kRecentBytes)
        return cp1250::toUnicode(bytes, length);
    // An unused slot has length -1 and cannot match, since length is at least 1 here.
    RecentText& slot = recent_[slotOf(bytes, length)];
    if (slot.length == length && sameBytes(slot.bytes, bytes, length))
        return slot.text;
    std::memcpy(slot.bytes, bytes, std::size_t(length));
    slot.length = length;
    slot.text = cp1250::toUnicode(bytes, length);
    return slot.text;
}

QByteArray BinaryReader::readBytes(qsizetype size)
{
    // The bytes are copied, so the result may outlive the reader.
    return QByteArray(take(size), size);
}

void BinaryReader::checkCount(int64_t count, qsizetype minElementBytes) const
{
    if (count < 0)
        fail(QStringLiteral("záporný počet položiek %1").arg(count));
    // Dividing avoids a product that could overflow: with 100 bytes left and 12 per element, 8
    // passes and 9 fails. A minimum of 0 switches this check off.
    if (minElementBytes > 0 && count > remaining() / minElementBytes)
        fail(QStringLiteral("počet položiek %1 sa nezmestí do zvyšku súboru").arg(count));
}

int32_t BinaryReader::readCount(qsizetype minElementBytes)
{
    const int32_t count = readInt32();
    checkCount(count, minElementBytes);
    return count;
}
