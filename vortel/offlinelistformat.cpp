/*
 * Turns the bytes of an offline order list into orders and back, without touching a file itself.
 * read takes the version from the header, and that version decides for every following order
 * whether an express flag byte is expected; toBytes makes the same choice when writing. Orders
 * carry no tags or total length, so readOrder and writeOrder must name the same fields in the same
 * sequence. Failures inside the readers travel as BinaryReadError up to read, which turns them
 * into a Damaged result.
 */
#include "vortel/offlinelistformat.h"

#include "common/io/binaryreader.h"
#include "common/io/binarywriter.h"
#include "common/text/cp1250.h"
#include "common/text/statedversion.h"

#include <QBuffer>

namespace vortel::offlinelistformat {

namespace {

// A text: its int32 length is checked against 255 and what the file still
// holds; like a short string, it ends at its first zero byte.
QString readText(BinaryReader& in)
{
    // Taken before the length is read, so that the error points at the length field and not past
    // it.
    const qint64 at = in.position();
    const int32_t length = in.readInt32();
    if (length < 0 || length > BinaryReader::kMaxTextBytes)
        throw BinaryReadError(QStringLiteral("dĺžka textu %1 je mimo rozsahu 0 až 255").arg(length), at);
    QByteArray bytes = in.readBytes(length);
    // All length bytes are consumed before the cut: a length of 5 holding "AB", a zero and "CD"
    // gives "AB", and the next field still starts after "CD".
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return cp1250::toUnicode(bytes);
}

TPlatbaData readOrder(BinaryReader& in, bool withExpressFlag)
{
    TPlatbaData order;
    order.Klient = readText(in);
    order.Suma = in.readFloat();
    order.Mena = readText(in);
    order.Predcislo = readText(in);
    order.Cislo = readText(in);
    order.KodBanky = readText(in);
    order.KS = readText(in);
    order.VS = readText(in);
    order.SS = readText(in);
    order.Poznamka = readText(in);
    order.Doklad = readText(in);
    order.Typ = in.readInt32();
    order.DatumValuty = readText(in);
    order.Odvol = in.readByte();
    order.Opak = in.readByte();
    // An old order has no byte here; reading one would shift OpakDni and every order after it.
    order.ZrPr = withExpressFlag ? in.readByte() : uint8_t(0);
    order.OpakDni = in.readInt32();
    return order;
}

void writeOrder(BinaryWriter& out, const TPlatbaData& order, bool withExpressFlag)
{
    out.writeText(order.Klient);
    out.writeFloat(order.Suma);
    for (const QString* text : {&order.Mena, &order.Predcislo, &order.Cislo, &order.KodBanky, &order.KS,
                                &order.VS, &order.SS, &order.Poznamka, &order.Doklad})
        out.writeText(*text);
    out.writeInt32(order.Typ);
    out.writeText(order.DatumValuty);
    out.writeByte(order.Odvol);
    out.writeByte(order.Opak);
    if (withExpressFlag)
        out.writeByte(order.ZrPr);
    out.writeInt32(order.OpakDni);
}

} // namespace

ReadResult read(const QByteArray& bytes)
{
    ReadResult result;
    try {
        BinaryReader in(bytes);
        result.version = in.readDouble();
        // Exact comparison works because the eight bytes written from kVersion read back as the
        // same double.
        const bool current = result.version == kVersion;
        if (!current && result.version != kOldVersion) {
            result.state = ReadResult::State::OtherVersion;
            const std::optional<QString> stated = statedversion::text(result.version);
            result.reason =
                stated ? QStringLiteral("neznáma verzia súboru %1").arg(*stated) : statedversion::notAVersion();
            return result;
        }
        // The minimum is 11 text lengths of 4 bytes, 12 for Suma, Typ and OpakDni, and 3 single
        // bytes: 59, or 58 without the flag.
        const int32_t count = in.readCount(current ? kMinOrderBytes : kMinOldOrderBytes);
        TOfflineList list;
        // The count is checked against the bytes left: no room is kept for
        // more orders than the file can hold.
        list.reserve(count);
        for (int32_t i = 0; i < count; ++i)
            list.add(readOrder(in, current));
        if (!in.atEnd())
            in.fail(QStringLiteral("za posledným príkazom zostalo %1 B").arg(in.remaining()));
        // Moved only after the last check, so a damaged file never yields part of its orders.
        result.list = std::move(list);
        result.state = ReadResult::State::Read;
    } catch (const BinaryReadError& error) {
        result.state = ReadResult::State::Damaged;
        result.reason = QStringLiteral("%1 (na pozícii %2)").arg(error.reason()).arg(error.position());
    }
    return result;
}

QByteArray toBytes(const TOfflineList& list, double version)
{
    // Any version but the old one gets the flag.
    const bool withExpressFlag = version != kOldVersion;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        BinaryWriter out(buffer);
        out.writeDouble(version);
        out.writeCount(list.count());
        for (int i = 0; i < list.count(); ++i)
            writeOrder(out, list.at(i), withExpressFlag);
        out.flush();
    }
    return bytes;
}

} // namespace vortel::offlinelistformat
