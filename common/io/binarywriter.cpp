#include "common/io/binarywriter.h"

#include "common/model/najomnik.h"
#include "common/text/cp1250.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cstring>

BinaryWriter::BinaryWriter(QIODevice& device, qsizetype bufferSize)
    : device_(&device), capacity_(std::size_t(std::max<qsizetype>(bufferSize, 256)))
{
    // Not zeroed: every byte handed to the device was written first.
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
}

BinaryWriter::BinaryWriter(CountOnly) {}

BinaryWriter::~BinaryWriter() { flush(); }

void BinaryWriter::put(const void* data, std::size_t size)
{
    if (!device_) {
        written_ += qint64(size);
        return;
    }
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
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
    written_ += qint64(used_);
    used_ = 0;
    return true;
}

void BinaryWriter::writeInt32(int32_t value)
{
    const int32_t le = qToLittleEndian(value);
    put(&le, sizeof le);
}

void BinaryWriter::writeUInt32(uint32_t value)
{
    const uint32_t le = qToLittleEndian(value);
    put(&le, sizeof le);
}

void BinaryWriter::writeByte(uint8_t value) { put(&value, 1); }

void BinaryWriter::writeBool(bool value) { writeByte(value ? 1 : 0); }

void BinaryWriter::writeFloat(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeUInt32(bits);
}

void BinaryWriter::writeDouble(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const uint64_t le = qToLittleEndian(bits);
    put(&le, sizeof le);
}

void BinaryWriter::writeTextBytes(const QByteArray& bytes)
{
    const int32_t length = int32_t(std::min<qsizetype>(bytes.size(), kMaxTextBytes));
    writeInt32(length);
    put(bytes.constData(), std::size_t(length));
}

void BinaryWriter::putCp1250(const QString& text, qsizetype length)
{
    if (!device_) {
        written_ += length;
        return;
    }
    char bytes[kMaxTextBytes];
    const QChar* chars = text.constData();
    for (qsizetype i = 0; i < length; ++i)
        bytes[i] = cp1250::fromUnicode(chars[i]);
    put(bytes, std::size_t(length));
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
    if (size > 0)
        put(data, std::size_t(size));
}
