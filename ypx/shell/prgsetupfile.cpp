/*
 * Turns the settings record into the bytes of the settings file and back, and moves those bytes
 * from and to disk. On the way in, load opens the file, bounds its size and hands the content to
 * read; on the way out, save passes what write built to safesave. The format carries no field
 * tags, so read and write must go through the same fields in the same order. Fields that differ
 * between versions are chosen by the version number at the very start.
 */
#include "ypx/shell/prgsetupfile.h"

#include "common/io/binaryreader.h"
#include "common/io/binarywriter.h"
#include "common/io/safesave.h"
#include "common/platform/apppaths.h"
#include "common/settings/progsetup.h"
#include "common/text/cp1250.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace prgsetupfile {
namespace {

// Versions are compared with ==, which holds because the file stores the double itself and not a
// computed value.
constexpr double kVersion181 = 1.81;
constexpr double kVersion182 = 1.82;
constexpr double kVersion183 = 1.83;
constexpr int kMaxTextBytes = 255;

// One int32 per character, its code page 1250 byte in the low byte.
QString readCodeText(BinaryReader& in)
{
    const int32_t n = in.readCount(4);
    if (n > kMaxTextBytes)
        in.fail(QStringLiteral("dĺžka textu %1 je mimo rozsahu 0 až 255").arg(n));
    QString out;
    // The mask undoes the sign extension done by write: byte 0xE1 is stored as -31, which is
    // 0xFFFFFFE1, and the low byte gives 0xE1 again.
    for (int32_t i = 0; i < n; ++i)
        out.append(cp1250::toUnicode(uint8_t(in.readInt32() & 0xFF)));
    return out;
}

// Empties the bank and the protected-functions logins; the proxy's name and password are left
// alone.
void clearLogins(TProgSetup& setup)
{
    setup.dbMeno.clear();
    setup.dbHeslo.clear();
    setup.chranMeno.clear();
    setup.chranHeslo.clear();
}

// Runs before the first byte is read, so a file that is missing, of an unknown version or damaged
// at its start leaves all four switches on.
void setInfoSwitches(TProgSetup& setup)
{
    setup.infoBox = setup.datum = setup.meninyDnes = setup.meninyZajtra = true;
}

bool isDataFile(const QString& path, const FileExists& exists)
{
    // The ending is tested first, so the disk is not asked about other paths; "dom.YPX" is dropped
    // because case counts.
    return path.endsWith(QStringLiteral(".ypx"), Qt::CaseSensitive) && exists(path);
}

} // namespace

// Every count and length is checked against what remains; the first misfit
// marks the file as damaged and stops reading. What was read before it stays
// (the recent files, the folders, the switches), and every field not yet read
// keeps the value it had: a file damaged near its end loses only its end.
ReadResult read(const QByteArray& bytes, TProgSetup& setup, const FileExists& exists)
{
    ReadResult result;
    setInfoSwitches(setup);
    BinaryReader in(bytes);
    try {
        result.version = in.readDouble();
        const double v = result.version;
        if (v != kVersion181 && v != kVersion182 && v != kVersion183) {
            result.status = ReadStatus::UnknownVersion;
            // The layout of such a file is not known, so reading stops here with only the four
            // switches and the logins changed.
            clearLogins(setup);
            return result;
        }

        // Each field goes into the settings once it is read whole.
        TProgSetup& s = setup;
        s.infoBox = in.readBool();
        s.datum = in.readBool();
        s.meninyDnes = in.readBool();
        s.meninyZajtra = in.readBool();
        // Files of 1.81 and 1.82 do not have these three switches; reading them there would shift
        // every later field. The record then keeps its own values.
        if (v == kVersion183) {
            s.autoCloseSave = in.readBool();
            s.saveAsk = in.readBool();
            s.progEnd = in.readBool();
        }
        s.textZoznamu = in.readInt32();
        s.reserved1 = in.readBool();
        for (auto& b : s.reserved2)
            b = in.readByte();
        // Paths are appended to the list the record already has, so a caller that wants only the
        // file's entries empties it first, as OpenPrgSetup does.
        const int32_t recent = in.readCount(4);
        for (int32_t i = 0; i < recent; ++i) {
            const QString path = in.readText();
            if (isDataFile(path, exists))
                s.recentFiles.append(path);
        }
        s.openDir = in.readText();
        s.saveDir = in.readText();
        s.prechody.dialogNadpis = in.readBool();
        s.prechody.dialogPruh = in.readBool();
        s.prechody.mainFormNadpis = in.readBool();
        s.prechody.mainFormPruh = in.readBool();
        s.prechody.prechodMenu = in.readBool();
        s.useProxy = in.readBool();
        s.proxyAdresa = in.readText();
        s.proxyPort = in.readInt32();
        s.proxyMeno = in.readText();
        s.proxyHeslo = in.readText();
        // Only 1.81 carries the bank login. For 1.83 the record's own bank login stays untouched,
        // while 1.82 empties it below together with the protected one.
        if (v == kVersion181) {
            s.dbMeno = in.readText();
            s.dbHeslo = in.readText();
        }
        if (v == kVersion181 || v == kVersion183) {
            s.chranMeno = in.readText();
            s.chranHeslo = readCodeText(in);
        } else {
            clearLogins(s);
        }
    } catch (const BinaryReadError&) {
        result.status = ReadStatus::Damaged;
    }
    return result;
}

QByteArray write(const TProgSetup& s)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        BinaryWriter out(buffer);
        out.writeDouble(kVersion183);
        for (bool b : {s.infoBox, s.datum, s.meninyDnes, s.meninyZajtra, s.autoCloseSave, s.saveAsk, s.progEnd})
            out.writeBool(b);
        out.writeInt32(s.textZoznamu);
        out.writeBool(s.reserved1);
        for (uint8_t b : s.reserved2)
            out.writeByte(b);
        // A path longer than a text can hold would come back cut and useless.
        QList<QByteArray> recent;
        // The paths are filtered before the count is written, since the count must equal the
        // number of paths that follow. Length is measured on the encoded bytes, as the file stores
        // those.
        for (const QString& path : s.recentFiles) {
            const QByteArray encoded = cp1250::fromUnicode(path);
            if (encoded.size() <= kMaxTextBytes)
                recent.append(encoded);
        }
        out.writeCount(recent.size());
        for (const QByteArray& path : recent)
            out.writeTextBytes(path);
        out.writeText(s.openDir);
        out.writeText(s.saveDir);
        for (bool b : {s.prechody.dialogNadpis, s.prechody.dialogPruh, s.prechody.mainFormNadpis,
                       s.prechody.mainFormPruh, s.prechody.prechodMenu})
            out.writeBool(b);
        out.writeBool(s.useProxy);
        out.writeText(s.proxyAdresa);
        out.writeInt32(s.proxyPort);
        out.writeText(s.proxyMeno);
        out.writeText(s.proxyHeslo);
        out.writeText(s.chranMeno);
        const QByteArray code = cp1250::fromUnicode(s.chranHeslo).left(kMaxTextBytes);
        out.writeInt32(int32_t(code.size()));
        // The cast to signed char gives the same number on platforms where plain char is unsigned:
        // 0xE1 becomes -31 everywhere, not 225 on some.
        for (char c : code)
            out.writeInt32(int32_t(static_cast<signed char>(c)));
        out.flush();
    }
    return bytes;
}

QString defaultPath()
{
    return apppaths::userFile(QStringLiteral("setypx.sda"));
}

ReadResult load(const QString& path, TProgSetup& setup)
{
    QFile file(path);
    // A file that exists but cannot be opened is reported as Missing too.
    if (!file.open(QIODevice::ReadOnly)) {
        setInfoSwitches(setup);
        clearLogins(setup);
        return {ReadStatus::Missing, 0.0};
    }
    // The file is a few kilobytes; anything near this size is not ours.
    constexpr qint64 kMaxSize = 4 * 1024 * 1024;
    if (file.size() > kMaxSize) {
        // Nothing was read here, so the whole record, recent files included, goes back to its
        // defaults; damage found by read keeps the fields instead.
        setup = TProgSetup();
        return {ReadStatus::Damaged, 0.0};
    }
    return read(file.readAll(), setup, [](const QString& p) { return QFileInfo::exists(p); });
}

safesave::Result save(const QString& path, const TProgSetup& setup)
{
    // The file holds the proxy and protection passwords.
    return safesave::save(path, write(setup), safesave::Access::OwnerOnly);
}

QString damagedMessage(const QString& path)
{
    return QStringLiteral("Súbor s nastavením programu je poškodený:\n%1\n"
                          "Program použije nastavenie prečítané pred poškodeným miestom, ostatné nastavenie "
                          "bude predvolené.")
        .arg(path);
}

QString saveFailedMessage(const QString& path, const QString& reason)
{
    // Both values go in with one arg call, so a "%2" that happens to stand in the path is not
    // replaced by the reason.
    return QStringLiteral("Nastavenie programu sa nepodarilo uložiť do súboru\n%1\n(%2)")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace prgsetupfile
