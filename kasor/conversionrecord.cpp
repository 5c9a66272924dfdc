#include "kasor/conversionrecord.h"

#include "kasor/journalpath.h"

#include "common/io/fileerror.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cmath>

namespace conversionrecord {

namespace {

// The first line names the file for a person who finds it beside the
// journal; the last one shows that nothing was cut off.
const QByteArray kHeading = QByteArrayLiteral("Ypx Menvor: prepocet penazneho dennika");
const QByteArray kEnd = QByteArrayLiteral("koniec");
const QByteArray kJournal = QByteArrayLiteral("dennik");
const QByteArray kDataFile = QByteArrayLiteral("udaje");
const QByteArray kBefore = QByteArrayLiteral("pred");
const QByteArray kAfter = QByteArrayLiteral("po");
const QByteArray kPaymentSuffix = QByteArrayLiteral("-platba");
const QString kSuffix = QStringLiteral(".prepocet");
constexpr int kShaHexLength = 64;

QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 17);
}

void putConversion(QByteArray& out, const QByteArray& key, const std::optional<TOwedConversion>& owed)
{
    if (!owed)
        return;
    out += key + '=' + QByteArray::number(owed->hlavnaMena) + ' ' + number(owed->kurz) + '\n';
    for (const TFollowedPayment& p : owed->platby)
        out += key + kPaymentSuffix + '=' + QByteArray::number(p.najID) + ' ' + QByteArray::number(p.najIDpor) + ' '
               + number(p.datum) + ' ' + number(p.journalAmount) + ' ' + number(p.amount) + '\n';
}

bool isHash(const QByteArray& text)
{
    if (text.isEmpty())
        return true;
    if (text.size() != kShaHexLength)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

bool readDouble(const QByteArray& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

std::optional<TOwedConversion> conversionOf(const QByteArray& value)
{
    const QList<QByteArray> fields = value.split(' ');
    TOwedConversion owed;
    bool ok = false;
    if (fields.size() != 2)
        return std::nullopt;
    owed.hlavnaMena = fields[0].toInt(&ok);
    if (!ok || (owed.hlavnaMena != 0 && owed.hlavnaMena != 1))
        return std::nullopt;
    if (!readDouble(fields[1], owed.kurz) || !(owed.kurz > 0.0))
        return std::nullopt;
    return owed;
}

std::optional<TFollowedPayment> paymentOf(const QByteArray& value)
{
    const QList<QByteArray> fields = value.split(' ');
    if (fields.size() != 5)
        return std::nullopt;
    TFollowedPayment p;
    bool idOk = false;
    bool porOk = false;
    p.najID = fields[0].toUInt(&idOk);
    p.najIDpor = fields[1].toUInt(&porOk);
    if (!idOk || !porOk || !readDouble(fields[2], p.datum) || !readDouble(fields[3], p.journalAmount)
        || !readDouble(fields[4], p.amount))
        return std::nullopt;
    return p;
}

} // namespace

std::optional<QString> pathFor(const QString& dataFile)
{
    const std::optional<QString> journal = journalpath::forDataFile(dataFile);
    if (!journal)
        return std::nullopt;
    return *journal + kSuffix;
}

FileState stateOf(const QString& path)
{
    FileState state;
    QFile file(path);
    state.exists = file.exists();
    if (!state.exists || !file.open(QIODevice::ReadOnly))
        return state;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (hash.addData(&file) && file.error() == QFileDevice::NoError)
        state.sha256 = hash.result().toHex();
    return state;
}

QByteArray toBytes(const TJournalConversionRecord& record)
{
    QByteArray out = kHeading + '\n';
    out += kJournal + '=' + record.dennik + '\n';
    out += kDataFile + '=' + record.udaje + '\n';
    putConversion(out, kBefore, record.predUlozenim);
    putConversion(out, kAfter, record.poUlozeni);
    out += kEnd + '\n';
    return out;
}

std::optional<TJournalConversionRecord> parse(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // The last line ends with its line feed: an empty piece follows it.
    if (lines.size() < 4 || !lines.last().isEmpty())
        return std::nullopt;
    lines.removeLast();
    if (lines.first() != kHeading || lines.last() != kEnd)
        return std::nullopt;
    TJournalConversionRecord record;
    bool journalSeen = false;
    bool dataSeen = false;
    std::optional<TOwedConversion>* current = nullptr;
    QByteArray currentKey;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            return std::nullopt;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (key == kJournal && !journalSeen && isHash(value)) {
            record.dennik = value;
            journalSeen = true;
        } else if (key == kDataFile && !dataSeen && isHash(value)) {
            record.udaje = value;
            dataSeen = true;
        } else if ((key == kBefore && !record.predUlozenim) || (key == kAfter && !record.poUlozeni)) {
            current = key == kBefore ? &record.predUlozenim : &record.poUlozeni;
            currentKey = key;
            *current = conversionOf(value);
            if (!*current)
                return std::nullopt;
        } else if (current && key == currentKey + kPaymentSuffix) {
            const std::optional<TFollowedPayment> payment = paymentOf(value);
            if (!payment)
                return std::nullopt;
            (*current)->platby.push_back(*payment);
        } else {
            return std::nullopt;
        }
    }
    if (!journalSeen || !dataSeen)
        return std::nullopt;
    return record;
}

ReadResult read(const QString& path)
{
    ReadResult result;
    QFile file(path);
    if (!file.exists())
        return result;
    result.status = ReadResult::Status::Damaged;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = fileerror::reason(file);
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = fileerror::reason(file);
        return result;
    }
    const std::optional<TJournalConversionRecord> record = parse(bytes);
    if (!record) {
        result.error = QStringLiteral("záznam je poškodený");
        return result;
    }
    result.status = ReadResult::Status::Read;
    result.record = *record;
    return result;
}

safesave::Result write(const QString& path, const TJournalConversionRecord& record)
{
    return safesave::save(path, toBytes(record), safesave::Access::OwnerOnly);
}

Standing standing(const TJournalConversionRecord& record, const FileState& dataFile, const FileState& journal)
{
    Standing s;
    // No journal, nothing to follow.
    if (!journal.exists)
        return s;
    if (record.dennik.isEmpty() || journal.sha256.isEmpty() || (dataFile.exists && dataFile.sha256.isEmpty())) {
        s.kind = Standing::Kind::Unknown;
        return s;
    }
    // Only the conversion writes the journal while the record stands.
    if (journal.sha256 != record.dennik)
        return s;
    const bool saved = dataFile.exists && dataFile.sha256 != record.udaje;
    const std::optional<TOwedConversion>& owed = saved ? record.poUlozeni : record.predUlozenim;
    if (owed) {
        s.kind = Standing::Kind::Owes;
        s.owed = *owed;
    }
    return s;
}

Standing standingOf(const QString& dataFile, QString* error)
{
    const std::optional<QString> path = pathFor(dataFile);
    const std::optional<QString> journal = journalpath::forDataFile(dataFile);
    if (!path || !journal)
        return {};
    const ReadResult read = conversionrecord::read(*path);
    if (read.status == ReadResult::Status::Missing)
        return {};
    if (read.status == ReadResult::Status::Damaged) {
        if (error)
            *error = read.error;
        Standing unknown;
        unknown.kind = Standing::Kind::Unknown;
        // A record that cannot be read says nothing; without a journal
        // there is nothing it could have said.
        if (!QFileInfo::exists(*journal))
            unknown.kind = Standing::Kind::InLine;
        return unknown;
    }
    return standing(read.record, stateOf(dataFile), stateOf(*journal));
}

} // namespace conversionrecord
