/*
 * Keeps a small text record beside a journal from which it can be told whether the journal still
 * owes a currency conversion. The record holds the hashes of the journal and the data file, and up
 * to two conversions: one that applies while the data file is unchanged and one for when it has
 * been saved. toBytes and parse are exact counterparts, and write and read put them on disk.
 * standingOf reads the record, hashes both files as they are now and lets standing choose between
 * the two conversions.
 */
#include "kasor/conversionrecord.h"

#include "kasor/journalpath.h"
#include "kasor/recordfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace conversionrecord {

namespace {

const QByteArray kHeading = QByteArrayLiteral("Ypx Menvor: prepocet penazneho dennika");
const QByteArray kJournal = QByteArrayLiteral("dennik");
const QByteArray kDataFile = QByteArrayLiteral("udaje");
const QByteArray kBefore = QByteArrayLiteral("pred");
const QByteArray kAfter = QByteArrayLiteral("po");
const QByteArray kPaymentSuffix = QByteArrayLiteral("-platba");
const QString kSuffix = QStringLiteral(".prepocet");
// A SHA-256 hash has 32 bytes, written as two hex digits each.
constexpr int kShaHexLength = 64;

// Writes the conversion line first and its payments after it, the order parse depends on. A
// conversion that is not there writes no line, which parse reads back as none.
void putConversion(QByteArray& out, const QByteArray& key, const std::optional<TOwedConversion>& owed)
{
    if (!owed)
        return;
    out += key + '=' + QByteArray::number(owed->hlavnaMena) + ' ' + recordfile::number(owed->kurz) + '\n';
    for (const TFollowedPayment& p : owed->platby)
        out += key + kPaymentSuffix + '=' + QByteArray::number(p.najID) + ' ' + QByteArray::number(p.najIDpor) + ' '
               + recordfile::number(p.datum) + ' ' + recordfile::number(p.journalAmount) + ' '
               + recordfile::number(p.amount) + '\n';
}

// An empty text is accepted because stateOf leaves the hash empty for a file it could not read.
// Only lower-case digits pass, as toHex writes them, since hashes are later compared byte by byte.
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

std::optional<TOwedConversion> conversionOf(const QByteArray& value)
{
    const QList<QByteArray> fields = value.split(' ');
    TOwedConversion owed;
    bool ok = false;
    if (fields.size() != 2)
        return std::nullopt;
    owed.hlavnaMena = fields[0].toInt(&ok); // outside the reader: a field of the journal's file
    if (!ok || (owed.hlavnaMena != 0 && owed.hlavnaMena != 1))
        return std::nullopt;
    // Written as a negated comparison so that a rate that is not a number is refused along with
    // zero and negative ones.
    if (!recordfile::readNumber(fields[1], owed.kurz) || !(owed.kurz > 0.0))
        return std::nullopt;
    return owed;
}

// The five fields come in the order putConversion writes them: the two ids, the date, the journal
// amount and the amount. One field more or less refuses the whole record.
std::optional<TFollowedPayment> paymentOf(const QByteArray& value)
{
    const QList<QByteArray> fields = value.split(' ');
    if (fields.size() != 5)
        return std::nullopt;
    TFollowedPayment p;
    bool idOk = false;
    bool porOk = false;
    p.najID = fields[0].toUInt(&idOk); // outside the reader: a field of the journal's file
    p.najIDpor = fields[1].toUInt(&porOk); // outside the reader: a field of the journal's file
    if (!idOk || !porOk || !recordfile::readNumber(fields[2], p.datum) || !recordfile::readNumber(fields[3], p.journalAmount)
        || !recordfile::readNumber(fields[4], p.amount))
        return std::nullopt;
    return p;
}

} // namespace

std::optional<QString> pathFor(const QString& dataFile)
{
    return recordfile::besideJournal(dataFile, kSuffix);
}

// Three outcomes matter to standing: no file, a file with its hash, and a file that exists with an
// empty hash because it could not be opened or read to the end.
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
    QByteArray out = kJournal + '=' + record.dennik + '\n';
    out += kDataFile + '=' + record.udaje + '\n';
    putConversion(out, kBefore, record.predUlozenim);
    putConversion(out, kAfter, record.poUlozeni);
    return recordfile::framed(kHeading, out);
}

// Takes a record whole or not at all: an unknown key, a repeated one or a bad value gives none, so
// a conversion is never followed from half a record.
std::optional<TJournalConversionRecord> parse(const QByteArray& bytes)
{
    const std::optional<QList<QByteArray>> lines = recordfile::body(bytes, kHeading);
    if (!lines)
        return std::nullopt;
    TJournalConversionRecord record;
    // An empty hash is a valid value, so these flags, not the fields, tell whether a line has
    // already come.
    bool journalSeen = false;
    bool dataSeen = false;
    // Points at the conversion whose payments are being read. A payment line before any conversion
    // is refused, and so is a pred-platba line after the po line, because its key no longer fits
    // currentKey.
    std::optional<TOwedConversion>* current = nullptr;
    QByteArray currentKey;
    for (const QByteArray& line : *lines) {
        // Refuses a line without an equals sign (-1) and one with an empty key (0).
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
    result.status = recordfile::read(
        path,
        [&result](const QByteArray& bytes) {
            // The result is filled only when the parse succeeds, so a damaged record leaves its
            // default contents there.
            std::optional<TJournalConversionRecord> read = parse(bytes);
            if (read)
                result.record = std::move(*read);
            return read.has_value();
        },
        result.error);
    return result;
}

safesave::Result write(const QString& path, const TJournalConversionRecord& record)
{
    const QByteArray bytes = toBytes(record);
    // A record that is too large is refused before the save begins, so whatever stands at the path
    // stays as it was.
    if (!recordfile::fits(bytes))
        return {false, recordfile::tooLarge(), {}};
    return safesave::save(path, bytes, safesave::Access::OwnerOnly);
}

Standing standing(const TJournalConversionRecord& record, const FileState& dataFile, const FileState& journal)
{
    Standing s;
    // No journal, nothing to follow.
    if (!journal.exists)
        return s;
    // An empty hash must be caught before the comparisons below: two empty hashes would count as
    // equal, and an unreadable data file would pass for a saved one.
    if (record.dennik.isEmpty() || journal.sha256.isEmpty() || (dataFile.exists && dataFile.sha256.isEmpty())) {
        s.kind = Standing::Kind::Unknown;
        return s;
    }
    // Only the conversion writes the journal while the record stands.
    if (journal.sha256 != record.dennik)
        return s;
    // A data file that no longer has the recorded hash has been saved since. With the same hash,
    // or with no data file, predUlozenim applies; with another hash, poUlozeni. If the chosen one
    // is empty, nothing is owed.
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
    // The namespace is spelled out because the new variable read already hides the function of
    // that name here.
    const ReadResult read = conversionrecord::read(*path);
    if (read.status == ReadResult::Status::Missing)
        return {};
    if (read.status == ReadResult::Status::Damaged) {
        // The caller may pass null when it does not need the reason.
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
    // Both files are hashed in full, so this happens only once a readable record is there to
    // compare them with.
    return standing(read.record, stateOf(dataFile), stateOf(*journal));
}

} // namespace conversionrecord
