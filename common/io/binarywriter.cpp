/*
 * Gathers encoded fields in one fixed buffer and hands it to the device when it is full, on flush
 * and at destruction. Without a device the same calls only advance a byte total. After a failed
 * write ok_ stays false and later flushes drop the buffered bytes, so callers may go on writing
 * and check the result once at the end.
 */
#include "common/io/binarywriter.h"

#include "common/model/najomnik.h"
#include "common/text/cp1250.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <algorithm>
#include <cstring>

// The minimum of 256 keeps the buffer larger than the longest text, 255 bytes, which putCp1250
// relies on.
BinaryWriter::BinaryWriter(QIODevice& device, qsizetype bufferSize)
    : device_(&device), capacity_(std::size_t(std::max<qsizetype>(bufferSize, 256)))
{
    // Not zeroed: every byte handed to the device was written first.
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
}

BinaryWriter::BinaryWriter(CountOnly) {}

// The result is lost here, and the device must still exist at this point.
BinaryWriter::~BinaryWriter() { flush(); }

void BinaryWriter::putThroughFlush(const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // Flushes only a full buffer: with capacity 256 and 250 used, 20 bytes go in as 6, a
        // flush, then 14. If the flush fails, the rest is dropped.
        if (used_ == capacity_ && !flush())
            return;
        const std::size_t chunk = std::min(size, capacity_ - used_);
        std::memcpy(buffer_.get() + used_, bytes, chunk);
        used_ += chunk;
        bytes += chunk;
        size -= chunk;
    }
}

bool BinaryWriter::flush()
{
    if (!device_)
        return true;
    if (!ok_) {
        used_ = 0;
        return false;
    }
    // The device may take less than it is offered, so the remainder is offered again; taking
    // nothing counts as failure.
    std::size_t done = 0;
    while (done < used_) {
        const qint64 n = device_->write(buffer_.get() + done, qint64(used_ - done));
        if (n <= 0) {
            ok_ = false;
            used_ = 0;
            return false;
        }
        done += std::size_t(n);
    }
    // Added only once the whole buffer has been accepted, so position() does not count a buffer
    // that failed.
    written_ += qint64(used_);
    used_ = 0;
    return true;
}

void BinaryWriter::writeTextBytes(const QByteArray& bytes)
{
    const int32_t length = int32_t(std::min<qsizetype>(bytes.size(), kMaxTextBytes));
    writeInt32(length);
    put(bytes.constData(), std::size_t(length));
}

void BinaryWriter::putCp1250(const QString& text, qsizetype length)
{
    // There is no buffer when counting; one byte per character makes the length enough.
    if (!device_) {
        written_ += length;
        return;
    }
    // The buffer holds at least a whole text: converted straight into it,
    // the letters of the first half of the code page as they are.
    if (std::size_t(length) > capacity_ - used_ && !flush())
        return;
    char* out = buffer_.get() + used_;
    const QChar* chars = text.constData();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = chars[i].unicode();
        out[i] = c < 0x80 ? char(c) : cp1250::fromUnicode(QChar(c));
    }
    used_ += std::size_t(length);
}

void BinaryWriter::writeText(const QString& text)
{
    // A short string never holds more than 255 characters, and code page
    // 1250 has one byte per character: cut before converting.
    const qsizetype length = std::min<qsizetype>(text.size(), kMaxTextBytes);
    writeInt32(int32_t(length));
    putCp1250(text, length);
}

void BinaryWriter::writeShortStringImage(const QString& text)
{
    const qsizetype length = std::min<qsizetype>(text.size(), kMaxTextBytes);
    writeByte(uint8_t(length));
    putCp1250(text, length);
    static constexpr char zeros[kShortStringBytes] = {};
    // Pads to the full width: a text of 5 characters takes 1 + 5 + 250 = 256 bytes.
    put(zeros, std::size_t(kMaxTextBytes - length));
}

void BinaryWriter::writeBankBlock(const BankSpojenie& bank)
{
    writeShortStringImage(bank.bankaMeno);
    writeInt32(bank.bankaIndex);
    writeShortStringImage(bank.cisloUctu);
    writeShortStringImage(bank.kodBanky);
}

void BinaryWriter::writeBytes(const char* data, qsizetype size)
{
    // A negative size would become a huge unsigned one in the cast.
    if (size > 0)
        put(data, std::size_t(size));
}
