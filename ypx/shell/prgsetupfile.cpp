#include "ypx/shell/prgsetupfile.h"

#include "common/io/binarywriter.h"
#include "common/platform/apppaths.h"
#include "common/settings/progsetup.h"
#include "common/text/cp1250.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

namespace prgsetupfile {
namespace {

constexpr double kVersion181 = 1.81;
constexpr double kVersion182 = 1.82;
constexpr double kVersion183 = 1.83;
constexpr int kMaxTextBytes = 255;

// Reads the file's fields and checks every count and length against what
// remains; the first misfit marks the file as damaged and stops reading.
class BoundedReader {
public:
    explicit BoundedReader(const QByteArray& bytes) : data_(bytes) {}

    bool ok() const { return ok_; }

    bool flag()
    {
        const char* p = take(1);
        return p && *p != 0;
    }
    uint8_t byte()
    {
        const char* p = take(1);
        return p ? uint8_t(*p) : 0;
    }
    int32_t int32()
    {
        const char* p = take(4);
        return p ? qFromLittleEndian<int32_t>(p) : 0;
    }
    double float64()
    {
        const char* p = take(8);
        if (!p)
            return 0.0;
        const quint64 bits = qFromLittleEndian<quint64>(p);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    QString text()
    {
        const int32_t n = int32();
        if (!ok_ || n < 0 || n > kMaxTextBytes)
            return fail();
        const char* p = take(n);
        return p ? cp1250::toUnicode(p, n) : QString();
    }
    // One int32 per character, its code page 1250 byte in the low byte.
    QString codeText()
    {
        const int32_t n = int32();
        if (!ok_ || n < 0 || n > kMaxTextBytes || qint64(n) * 4 > remaining())
            return fail();
        QString out;
        for (int32_t i = 0; i < n; ++i)
            out.append(cp1250::toUnicode(uint8_t(int32() & 0xFF)));
        return out;
    }
    // A count of items each at least minSize bytes long.
    int32_t count(int minSize)
    {
        const int32_t n = int32();
        if (!ok_ || n < 0 || qint64(n) * minSize > remaining()) {
            fail();
            return 0;
        }
        return n;
    }

private:
    qint64 remaining() const { return data_.size() - pos_; }
    const char* take(qint64 n)
    {
        if (!ok_ || n > remaining()) {
            fail();
            return nullptr;
        }
        const char* p = data_.constData() + pos_;
        pos_ += n;
        return p;
    }
    QString fail()
    {
        ok_ = false;
        return QString();
    }

    const QByteArray& data_;
    qint64 pos_ = 0;
    bool ok_ = true;
};

void clearLogins(TProgSetup& setup)
{
    setup.dbMeno.clear();
    setup.dbHeslo.clear();
    setup.chranMeno.clear();
    setup.chranHeslo.clear();
}

void setInfoSwitches(TProgSetup& setup)
{
    setup.infoBox = setup.datum = setup.meninyDnes = setup.meninyZajtra = true;
}

bool isDataFile(const QString& path, const FileExists& exists)
{
    return path.endsWith(QStringLiteral(".ypx"), Qt::CaseSensitive) && exists(path);
}

} // namespace

ReadResult read(const QByteArray& bytes, TProgSetup& setup, const FileExists& exists)
{
    ReadResult result;
    setInfoSwitches(setup);
    BoundedReader in(bytes);
    result.version = in.float64();
    if (!in.ok()) {
        result.status = ReadStatus::Damaged;
        setup = TProgSetup();
        return result;
    }
    const double v = result.version;
    if (v != kVersion181 && v != kVersion182 && v != kVersion183) {
        result.status = ReadStatus::UnknownVersion;
        clearLogins(setup);
        return result;
    }

    // Read into a copy so that a damaged file changes nothing half-way.
    TProgSetup s = setup;
    s.infoBox = in.flag();
    s.datum = in.flag();
    s.meninyDnes = in.flag();
    s.meninyZajtra = in.flag();
    if (v == kVersion183) {
        s.autoCloseSave = in.flag();
        s.saveAsk = in.flag();
        s.progEnd = in.flag();
    }
    s.textZoznamu = in.int32();
    s.reserved1 = in.flag();
    for (auto& b : s.reserved2)
        b = in.byte();
    const int32_t recent = in.count(4);
    for (int32_t i = 0; i < recent && in.ok(); ++i) {
        const QString path = in.text();
        if (in.ok() && isDataFile(path, exists))
            s.recentFiles.append(path);
    }
    s.openDir = in.text();
    s.saveDir = in.text();
    s.prechody.dialogNadpis = in.flag();
    s.prechody.dialogPruh = in.flag();
    s.prechody.mainFormNadpis = in.flag();
    s.prechody.mainFormPruh = in.flag();
    s.prechody.prechodMenu = in.flag();
    s.useProxy = in.flag();
    s.proxyAdresa = in.text();
    s.proxyPort = in.int32();
    s.proxyMeno = in.text();
    s.proxyHeslo = in.text();
    if (v == kVersion181) {
        s.dbMeno = in.text();
        s.dbHeslo = in.text();
    }
    if (v == kVersion181 || v == kVersion183) {
        s.chranMeno = in.text();
        s.chranHeslo = in.codeText();
    } else {
        clearLogins(s);
    }

    if (!in.ok()) {
        result.status = ReadStatus::Damaged;
        setup = TProgSetup();
        return result;
    }
    setup = std::move(s);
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
        for (const QString& path : s.recentFiles) {
            const QByteArray encoded = cp1250::fromUnicode(path);
            if (encoded.size() <= kMaxTextBytes)
                recent.append(encoded);
        }
        out.writeInt32(int32_t(recent.size()));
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
    if (!file.open(QIODevice::ReadOnly)) {
        setInfoSwitches(setup);
        clearLogins(setup);
        return {ReadStatus::Missing, 0.0};
    }
    // The file is a few kilobytes; anything near this size is not ours.
    constexpr qint64 kMaxSize = 4 * 1024 * 1024;
    if (file.size() > kMaxSize) {
        setup = TProgSetup();
        return {ReadStatus::Damaged, 0.0};
    }
    return read(file.readAll(), setup, [](const QString& p) { return QFileInfo::exists(p); });
}

bool save(const QString& path, const TProgSetup& setup)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(ownerOnly);
    const QByteArray bytes = write(setup);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    QFile::setPermissions(path, ownerOnly);
    return true;
}

QString damagedMessage(const QString& path)
{
    return QStringLiteral("Súbor s nastavením programu je poškodený:\n%1\n"
                          "Program použije predvolené nastavenie.")
        .arg(path);
}

} // namespace prgsetupfile
