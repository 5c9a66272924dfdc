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
    : device_(device), buffer_(std::size_t(std::max<qsizetype>(bufferSize, 256)))
{
}

BinaryWriter::~BinaryWriter() { flush(); }

void BinaryWriter::put(const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        if (used_ == buffer_.size() && !flush())
            return;
        const std::size_t chunk = std::min(size, buffer_.size() - used_);
        std::memcpy(buffer_.data() + used_, bytes, chunk);
        used_ += chunk;
        bytes += chunk;
        size -= chunk;
    }
}

bool BinaryWriter::flush()
{
    if (!ok_) {
        used_ = 0;
        return false;
    }
    std::size_t done = 0;
    while (done < used_) {
        const qint64 n = device_.write(buffer_.data() + done, qint64(used_ - done));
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

void BinaryWriter::writeText(const QString& text)
{
    // A short string never holds more than 255 characters, and code page
    // 1250 has one byte per character: cut before converting.
    writeTextBytes(cp1250::fromUnicode(text.left(kMaxTextBytes)));
}

void BinaryWriter::writeShortStringImage(const QString& text)
{
    char image[kShortStringBytes] = {};
    const QByteArray bytes = cp1250::fromUnicode(text.left(kMaxTextBytes));
    image[0] = char(uint8_t(bytes.size()));
    std::memcpy(image + 1, bytes.constData(), std::size_t(bytes.size()));
    put(image, sizeof image);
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
