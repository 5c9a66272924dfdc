#include "kasor/carryrecord.h"

namespace carryrecord {

namespace {

const QByteArray kHeading = QByteArrayLiteral("Ypx Menvor: penazny dennik, ktory sa k suboru spolocenstva nekopiroval");
const QByteArray kJournal = QByteArrayLiteral("dennik=");
const QByteArray kData = QByteArrayLiteral("udaje=");
const QString kSuffix = QStringLiteral(".kopia");

QByteArray text(const QString& value)
{
    // Percent-encoded, so that no line feed of a name can break its line.
    return value.toUtf8().toPercentEncoding();
}

// The text of a line that starts with the key; false when it does not or
// holds what this program would not write.
bool readLine(const QByteArray& line, const QByteArray& key, QString& value)
{
    if (!line.startsWith(key))
        return false;
    const QByteArray field = line.mid(key.size());
    value = QString::fromUtf8(QByteArray::fromPercentEncoding(field));
    return !value.isEmpty() && text(value) == field;
}

} // namespace

std::optional<QString> pathFor(const QString& dataFile)
{
    return recordfile::besideJournal(dataFile, kSuffix);
}

QByteArray toBytes(const TJournalCarry& carry)
{
    return recordfile::framed(kHeading, kJournal + text(carry.dennik) + '\n' + kData + text(carry.udaje) + '\n');
}

std::optional<TJournalCarry> parse(const QByteArray& bytes)
{
    const std::optional<QList<QByteArray>> lines = recordfile::body(bytes, kHeading);
    TJournalCarry carry;
    if (!lines || lines->size() != 2 || !readLine((*lines)[0], kJournal, carry.dennik)
        || !readLine((*lines)[1], kData, carry.udaje))
        return std::nullopt;
    return carry;
}

ReadResult read(const QString& path)
{
    ReadResult result;
    result.status = recordfile::read(
        path,
        [&result](const QByteArray& bytes) {
            const std::optional<TJournalCarry> carry = parse(bytes);
            if (carry)
                result.carry = *carry;
            return carry.has_value();
        },
        result.error);
    return result;
}

safesave::Result write(const QString& path, const TJournalCarry& carry)
{
    return safesave::save(path, toBytes(carry), safesave::Access::OwnerOnly);
}

} // namespace carryrecord
