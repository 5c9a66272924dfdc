#pragma once
// Writes the primitives of the program's binary files (little-endian, no
// alignment, no gaps) through a buffer, so that a file of many small fields
// costs a few large writes. The first failed write of the device makes the
// writer stop writing and report failure from then on. A counting writer
// writes nothing and only counts the bytes, so that a file can be sized
// before it is written.
#include <QtEndian>
#include <QtGlobal>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

class QByteArray;
class QIODevice;
class QString;
struct BankSpojenie;

class BinaryWriter {
public:
    // A short string in memory: one length byte and 255 character bytes.
    static constexpr int kShortStringBytes = 256;
    static constexpr int kMaxTextBytes = 255;

    explicit BinaryWriter(QIODevice& device, qsizetype bufferSize = 64 * 1024);
    struct CountOnly {};
    explicit BinaryWriter(CountOnly);
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;
    // Flushes what is still buffered; call flush() to learn whether it worked.
    ~BinaryWriter();

    // A file is millions of these: inline, so that each is a store into the
    // buffer rather than two calls.
    void writeInt32(int32_t value) { putLittleEndian(value); }
    void writeUInt32(uint32_t value) { putLittleEndian(value); }
    void writeByte(uint8_t value) { put(&value, 1); }
    // A flag as one byte, 0 or 1.
    void writeBool(bool value) { writeByte(value ? 1 : 0); }
    void writeFloat(float value)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        putLittleEndian(bits);
    }
    void writeDouble(double value)
    {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        putLittleEndian(bits);
    }
    // An int32 length followed by the code page 1250 bytes of the text, cut
    // to 255 bytes.
    void writeText(const QString& text);
    // The same for bytes that are already code page 1250.
    void writeTextBytes(const QByteArray& bytes);
    // The 256-byte memory image of a short string: length byte, the text's
    // bytes (at most 255), zeros up to the full width.
    void writeShortStringImage(const QString& text);
    // The int32 count of the elements that follow.
    void writeCount(qsizetype count) { writeInt32(int32_t(count)); }
    // A count and that many texts.
    template <typename Texts>
    void writeTexts(const Texts& texts)
    {
        writeCount(qsizetype(std::size(texts)));
        for (const QString& text : texts)
            writeText(text);
    }
    // The 772-byte memory image of an owner's bank data: the bank's name,
    // its int32 index, the account number and the bank code, each text a
    // short-string image with zeros past its length.
    void writeBankBlock(const BankSpojenie& bank);
    void writeBytes(const char* data, qsizetype size);

    // Hands the buffer to the device; false once any write has failed.
    bool flush();
    bool ok() const { return ok_; }
    // Bytes accepted (or counted) so far, buffered ones included.
    qint64 position() const { return written_ + qint64(used_); }

private:
    template <typename T>
    void putLittleEndian(T value)
    {
        const T le = qToLittleEndian(value);
        put(&le, sizeof le);
    }
    void put(const void* data, std::size_t size)
    {
        if (!device_) {
            written_ += qint64(size);
        } else if (size <= capacity_ - used_) {
            std::memcpy(buffer_.get() + used_, data, size);
            used_ += size;
        } else {
            putThroughFlush(data, size);
        }
    }
    // The part of put that hands full buffers to the device.
    void putThroughFlush(const void* data, std::size_t size);
    // The code page 1250 bytes of the first `length` characters of the text.
    void putCp1250(const QString& text, qsizetype length);

    QIODevice* device_ = nullptr; // none when counting
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    qint64 written_ = 0;
    bool ok_ = true;
};
