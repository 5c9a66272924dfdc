#include "kasor/recordfile.h"

#include "kasor/journalpath.h"

#include "common/io/wholefile.h"

#include <cmath>

namespace recordfile {

namespace {

// Far more than any record holds (a line per payment or posting).
constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

const QByteArray kEnd = QByteArrayLiteral("koniec");

} // namespace

std::optional<QString> besideJournal(const QString& dataFile, const QString& suffix)
{
    const std::optional<QString> journal = journalpath::forDataFile(dataFile);
    if (!journal)
        return std::nullopt;
    return *journal + suffix;
}

QByteArray framed(const QByteArray& heading, const QByteArray& body)
{
    return heading + '\n' + body + kEnd + '\n';
}

std::optional<QList<QByteArray>> body(const QByteArray& bytes, const QByteArray& heading)
{
    QList<QByteArray> lines = bytes.split('\n');
    // The last line ends with its line feed: an empty piece follows it.
    if (lines.size() < 3 || !lines.last().isEmpty())
        return std::nullopt;
    lines.removeLast();
    if (lines.first() != heading || lines.last() != kEnd)
        return std::nullopt;
    lines.removeFirst();
    lines.removeLast();
    return lines;
}

QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 17);
}

bool readNumber(const QByteArray& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok); // outside the reader: a field of the journal's file
    return ok && std::isfinite(value);
}

Status read(const QString& path, const std::function<bool(const QByteArray& bytes)>& take, QString& error)
{
    const BoundedRead file = readRegularFile(path, kMaxBytes);
    switch (file.state) {
    case BoundedRead::State::Absent:
        return Status::Missing;
    case BoundedRead::State::NotRegular:
        error = QStringLiteral("pod jeho názvom nie je obyčajný súbor");
        return Status::Damaged;
    case BoundedRead::State::TooLarge:
        error = QStringLiteral("súbor je väčší, než záznam môže byť");
        return Status::Damaged;
    case BoundedRead::State::Failed:
        error = file.reason;
        return Status::Damaged;
    case BoundedRead::State::Read:
        break;
    }
    if (!take(file.bytes)) {
        error = QStringLiteral("záznam je poškodený");
        return Status::Damaged;
    }
    return Status::Read;
}

} // namespace recordfile
