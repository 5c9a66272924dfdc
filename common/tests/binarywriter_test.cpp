/*
 * Pins down the byte layout BinaryWriter produces, by comparing its output with bytes written out
 * by hand. Values gather in the writer's buffer and reach the device when it fills or on flush(),
 * so the tests flush before they look at the output. The last test uses a device that runs out of
 * room to show that a failure stays.
 */
#include "common/io/binarywriter.h"
#include "common/model/najomnik.h"

#include <QBuffer>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Takes int so that values such as 0xFE can stand in the braces; as char they would be a narrowing
// error where char is signed.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// A device that accepts a fixed number of bytes and then fails, like a full disk.
class FullDisk : public QIODevice {
public:
    // Opened at once, since QIODevice refuses to write to a device that is not open.
    explicit FullDisk(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }
    QByteArray taken;

protected:
    // QIODevice demands this function; -1 reports an error to whoever tries to read.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        // All or nothing: a block larger than the room left is refused whole.
        if (len > room_)
            return -1;
        room_ -= len;
        taken.append(data, len);
        return len;
    }

private:
    qint64 room_;
};

} // namespace

TEST(BinaryWriter, PrimitivesAreLittleEndianWithoutGaps)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    {
        BinaryWriter w(buffer, 256);
        w.writeInt32(-2);
        w.writeUInt32(0x01020304u);
        w.writeByte(0xAB);
        w.writeBool(true);
        w.writeFloat(1.5f);
        w.writeDouble(2.08);
        // The 22 bytes still fit in the 256-byte buffer, so the position counts what was written
        // before any flush.
        EXPECT_EQ(w.position(), 4 + 4 + 1 + 1 + 4 + 8);
        EXPECT_TRUE(w.flush());
    }
    // -2 is FFFFFFFE, 1.5 is 3FC00000 and 2.08 is 4000A3D70A3D70A4, each with its lowest byte
    // first.
    EXPECT_EQ(out, bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xAB, 0x01,
                          0x00, 0x00, 0xC0, 0x3F,
                          0xA4, 0x70, 0x3D, 0x0A, 0xD7, 0xA3, 0x00, 0x40}));
}

TEST(BinaryWriter, TextsAreCountedCodePage1250CutAt255)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    BinaryWriter w(buffer, 256);
    w.writeText(QStringLiteral("Šťa"));
    w.writeText(QString());
    w.writeText(QString(300, u'x'));
    ASSERT_TRUE(w.flush());
    // The count is a 4-byte number of code page bytes: "Šťa" takes 3, where UTF-8 would take 5.
    // The empty text is its count alone, and the text of 300 has the count 255 to match the cut.
    QByteArray expected = bytes({3, 0, 0, 0, 0x8A, 0x9D, 0x61, 0, 0, 0, 0, 255, 0, 0, 0});
    expected += QByteArray(255, 'x');
    EXPECT_EQ(out, expected);
}

TEST(BinaryWriter, ShortStringImageIsZeroFilledTo256Bytes)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    BinaryWriter w(buffer);
    w.writeShortStringImage(QStringLiteral("SLSP"));
    w.writeShortStringImage(QString(400, u'a'));
    ASSERT_TRUE(w.flush());
    ASSERT_EQ(out.size(), 512);
    EXPECT_EQ(out.left(5), QByteArray("\x04SLSP"));
    // One length byte and four letters leave 251 of the 256 bytes to fill.
    EXPECT_EQ(out.mid(5, 251), QByteArray(251, '\0'));
    EXPECT_EQ(uint8_t(out[256]), 255);
    EXPECT_EQ(out.mid(257), QByteArray(255, 'a'));
}

TEST(BinaryWriter, TextListsAreCountedAndBankBlocksTake772Bytes)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    BinaryWriter w(buffer);
    w.writeTexts(std::vector<QString>{QStringLiteral("a"), QString()});
    w.writeTexts(QStringList());
    BankSpojenie bank;
    bank.bankaMeno = QStringLiteral("VÚB");
    bank.bankaIndex = 3;
    bank.cisloUctu = QStringLiteral("123");
    w.writeBankBlock(bank);
    ASSERT_TRUE(w.flush());
    // The count 2, then "a" as 4 + 1 bytes and the empty text as 4, then the count 0 of the empty
    // list: 17 bytes in all.
    EXPECT_EQ(out.left(17), bytes({2, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 0, 0, 0, 0, 0, 0, 0}));
    const QByteArray block = out.mid(17);
    // The block is the bank's name in 256 bytes, its index in 4, the account number in 256 and one
    // more text of 256, left empty here.
    ASSERT_EQ(block.size(), 772);
    EXPECT_EQ(block.left(4), bytes({3, 'V', 0xDA, 'B'}));
    EXPECT_EQ(block.mid(256, 4), bytes({3, 0, 0, 0}));
    // The literal is split because the digits would otherwise be taken into the hexadecimal
    // escape.
    EXPECT_EQ(block.mid(260, 4), QByteArray("\x03" "123"));
    EXPECT_EQ(block.mid(516), QByteArray(256, '\0'));
}

TEST(BinaryWriter, LargeWritesPassThroughASmallBuffer)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    BinaryWriter w(buffer, 256);
    QByteArray payload;
    for (int i = 0; i < 5000; ++i)
        payload.append(char(i * 7));
    // One write many times the size of the buffer, followed by small ones, must keep its order and
    // lose nothing.
    w.writeBytes(payload.constData(), payload.size());
    for (int i = 0; i < 1000; ++i)
        w.writeInt32(i);
    ASSERT_TRUE(w.flush());
    ASSERT_EQ(out.size(), 5000 + 4000);
    EXPECT_EQ(out.left(5000), payload);
    // The last number is 999, or 0x3E7.
    EXPECT_EQ(out.mid(5000 + 4 * 999, 4), bytes({0xE7, 0x03, 0, 0}));
}

TEST(BinaryWriter, AFailedDeviceWriteIsStickyAndReported)
{
    FullDisk disk(300);
    BinaryWriter w(disk, 256);
    for (int i = 0; i < 200; ++i)
        w.writeInt32(i);
    // The first 256 bytes leave room for 44, so the next full buffer is refused.
    EXPECT_FALSE(w.flush());
    EXPECT_FALSE(w.ok());
    // These 4 bytes would fit in the 44 left, yet nothing more may reach the device after a
    // failure, as that would leave a gap in the data.
    w.writeInt32(1);
    EXPECT_FALSE(w.flush());
    EXPECT_EQ(disk.taken.size(), 256); // one full buffer went through, then the disk was full
}
