#include "kasor/recordfile.h"

#include "kasor/journalpath.h"

#include "common/io/fileerror.h"
#include "common/io/wholefile.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace recordfile {

namespace {

// A posting's line takes some 200 bytes, a rounded payment's some 60: ten
// thousand postings or thirty thousand payments, read in well under a
// second.
constexpr qint64 kMaxBytes = 2 * 1024 * 1024;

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

bool fits(const QByteArray& bytes)
{
    return bytes.size() <= kMaxBytes;
}

QString tooLarge()
{
    return QStringLiteral("súbor je väčší, než záznam môže byť");
}

safesave::Result remove(const QString& path)
{
    const QFileInfo info(path);
    // A link that names nothing is there all the same.
    if (!info.exists() && !info.isSymLink())
        return {true, {}, {}};
    QFile file(path);
    if (file.remove())
        return {true, {}, {}};
    if (info.isDir() && !info.isSymLink())
        return {false, QStringLiteral("pod jeho názvom je priečinok"), {}};
    return {false, fileerror::reason(file), {}};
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
        error = tooLarge();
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
