#pragma once
// Reads the primitives of the program's binary files (little-endian, no
// alignment, no gaps) from a buffer that holds the whole file. Every value,
// length and count is checked against what remains, so a damaged or short
// file ends the read with BinaryReadError instead of reading past the end,
// allocating wildly or looping on a count that was never written.
#include <QByteArray>
#include <QString>
#include <cstdint>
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

    int32_t readInt32();
    uint32_t readUInt32();
    uint8_t readByte();
    // One byte; anything but 0 is true.
    bool readBool();
    float readFloat();
    double readDouble();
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
    qint64 remaining() const { return qint64(data_.size()) - pos_; }
    bool atEnd() const { return remaining() <= 0; }

    [[noreturn]] void fail(const QString& reason) const;

private:
    const char* take(qsizetype size);

    QByteArray data_;
    qint64 pos_ = 0;
};
