/*
 * Checks that BinaryReader gives back what BinaryWriter wrote, and that damaged input ends in a
 * BinaryReadError. The bytes come mostly from the writer through written(), with some made by hand
 * where they must be too short. The format carries no type marks, so values have to be read in the
 * order they were written.
 */
#include "common/io/binaryreader.h"
#include "common/io/binarywriter.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Returns what the given function writes. There is no flush() here: the inner block destroys the
// writer, which has to hand over its buffered bytes before the array is returned.
QByteArray written(const std::function<void(BinaryWriter&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        BinaryWriter w(buffer);
        write(w);
    }
    return bytes;
}

} // namespace

TEST(BinaryReader, ReadsWhatTheWriterWrote)
{
    const QString longText(255, QChar(0x161)); // š, one byte each in code page 1250
    const QByteArray bytes = written([&](BinaryWriter& w) {
        w.writeInt32(-7);
        w.writeUInt32(4000000000u);
        w.writeByte(200);
        w.writeFloat(2.5f);
        w.writeDouble(2.08);
        w.writeText(QString());
        w.writeText(longText);
        w.writeShortStringImage(QStringLiteral("Banka"));
    });
    BinaryReader r(bytes);
    EXPECT_EQ(r.readInt32(), -7);
    EXPECT_EQ(r.readUInt32(), 4000000000u);
    EXPECT_EQ(r.readByte(), 200);
    EXPECT_EQ(r.readFloat(), 2.5f);
    EXPECT_EQ(r.readDouble(), 2.08);
    EXPECT_EQ(r.readText(), QString());
    EXPECT_EQ(r.readText(), longText);
    EXPECT_EQ(r.readShortStringImage(), QStringLiteral("Banka"));
    // Would fail if a read took fewer bytes than the write had produced.
    EXPECT_TRUE(r.atEnd());
}

TEST(BinaryReader, DamageStopsTheRead)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        std::function<void(BinaryReader&)> read;
    };
    // Each case leaves one reason to fail. The text of 256 has 300 bytes behind it, so only the
    // limit of 255 can stop it; the text of 10 is within the limit but has 3. A count of 1000000
    // items of 4 bytes cannot fit in 40.
    const Case cases[] = {
        {"short int", QByteArray(3, 0), [](BinaryReader& r) { r.readInt32(); }},
        {"short double", QByteArray(7, 0), [](BinaryReader& r) { r.readDouble(); }},
        {"text too long", written([](BinaryWriter& w) { w.writeInt32(256); }) + QByteArray(300, 'a'),
         [](BinaryReader& r) { r.readText(); }},
        {"negative text", written([](BinaryWriter& w) { w.writeInt32(-1); }), [](BinaryReader& r) { r.readText(); }},
        {"text past end", written([](BinaryWriter& w) { w.writeInt32(10); }) + "abc",
         [](BinaryReader& r) { r.readText(); }},
        {"huge count", written([](BinaryWriter& w) { w.writeInt32(1000000); }) + QByteArray(40, 0),
         [](BinaryReader& r) { r.readCount(4); }},
        {"negative count", written([](BinaryWriter& w) { w.writeInt32(-3); }), [](BinaryReader& r) { r.readCount(1); }},
        {"short image", QByteArray(255, 0), [](BinaryReader& r) { r.readShortStringImage(); }},
    };
    for (const Case& c : cases) {
        BinaryReader r(c.bytes);
        EXPECT_THROW(c.read(r), BinaryReadError) << c.name;
    }
}

TEST(BinaryReader, CountThatFitsIsAccepted)
{
    const QByteArray bytes = written([](BinaryWriter& w) {
        w.writeInt32(2);
        w.writeInt32(5);
        w.writeInt32(6);
    });
    BinaryReader r(bytes);
    // The argument is the least size of one item: 2 items of 4 bytes just fill the 8 bytes left,
    // while 2 of 5 would need 10.
    EXPECT_EQ(r.readCount(4), 2);
    // A new reader, because r has already moved past the count.
    EXPECT_THROW(BinaryReader(bytes).readCount(5), BinaryReadError);
}
