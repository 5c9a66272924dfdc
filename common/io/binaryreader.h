#pragma once
// Reads the primitives of the program's binary files (little-endian, no
// alignment, no gaps) from a buffer that holds the whole file. Every value,
// length and count is checked against what remains, so a damaged or short
// file ends the read with BinaryReadError instead of reading past the end,
// allocating wildly or looping on a count that was never written.
#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

class BinaryReadError : public std::runtime_error {
public:
    BinaryReadError(const QString& reason, qint64 position);

    const QString& reason() const { return reason_; }
    // The byte offset at which the damage was found.
    qint64 position() const { return position_; }

private:
    QString reason_;
    qint64 position_;
};

class BinaryReader {
public:
    static constexpr int kMaxTextBytes = 255;
    // A short string in memory: one length byte and 255 character bytes.
    static constexpr int kShortStringBytes = 256;

    explicit BinaryReader(QByteArray data);

    // The primitives are read inline: a file is mostly made of them.
    int32_t readInt32() { return qFromLittleEndian<qint32>(take(4)); }
    uint32_t readUInt32() { return qFromLittleEndian<quint32>(take(4)); }
    uint8_t readByte() { return uint8_t(*take(1)); }
    // One byte; anything but 0 is true.
    bool readBool() { return readByte() != 0; }
    float readFloat()
    {
        const quint32 bits = readUInt32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    double readDouble()
    {
        const quint64 bits = qFromLittleEndian<quint64>(take(8));
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // An int32 length (0 to 255) followed by that many code page 1250 bytes.
    QString readText();
    // The 256-byte memory image of a short string; the bytes past its
    // length are skipped.
    QString readShortStringImage();
    QByteArray readBytes(qsizetype size);

    // An int32 count of elements that each take at least `minElementBytes`
    // bytes: a negative count, or one the rest of the file cannot hold,
    // is damage.
    int32_t readCount(qsizetype minElementBytes);
    // The same check for a count read some other way.
    void checkCount(int64_t count, qsizetype minElementBytes) const;

    qint64 position() const { return pos_; }
    qint64 remaining() const { return size_ - pos_; }
    bool atEnd() const { return remaining() <= 0; }

    [[noreturn]] void fail(const QString& reason) const;

private:
    const char* take(qsizetype size)
    {
        if (size < 0 || size > remaining()) [[unlikely]]
            failShort();
        const char* at = begin_ + pos_;
        pos_ += size;
        return at;
    }
    [[noreturn]] void failShort() const;
    QString decode(const char* bytes, int length);

    QByteArray data_;
    // data_'s bytes and size; data_ is never changed.
    const char* begin_;
    qint64 size_;
    qint64 pos_ = 0;
    // The short texts decoded last, by a hash of their bytes: a text the
    // file repeats (payment purposes, room, group and item names) shares one
    // string instead of being built anew each time. The bytes are kept in
    // the slot: comparing them there stays in the cache.
    static constexpr int kRecentBytes = 46;
    struct RecentText {
        int length = -1;
        char bytes[kRecentBytes];
        QString text;
    };
    std::array<RecentText, 256> recent_;
};
