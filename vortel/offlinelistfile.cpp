#include "vortel/offlinelistfile.h"

#include "common/io/safesave.h"
#include "common/io/wholefile.h"
#include "common/platform/apppaths.h"
#include "vortel/offlinelistformat.h"
#include "vortel/orderroad.h"
#include "vortel/orderroadformat.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <sys/stat.h>

namespace vortel {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

TListResult failure(const QString& message) { return {false, message}; }

TListResult saveFailure(const QString& path, const QString& reason)
{
    return failure(QStringLiteral("Zoznam príkazov sa nepodarilo uložiť do súboru „%1“ (%2). Súbor zostal bez zmeny.")
                       .arg(shown(path), reason));
}

TListResult notFound()
{
    return failure(QStringLiteral("Platobný príkaz sa v zozname nenašiel. Zoznam sa medzitým zmenil: "
                                  "načítajte ho znova."));
}

// The first line of a marks file, and how large one may be read.
const QByteArray kMarksHeading = "Ypx Menvor: odovzdane prikazy zoznamu 1";
constexpr qint64 kMaxMarksFileBytes = 4 * 1024 * 1024;

// The file's part of a version: its size, inode and the time it was
// written; empty when it cannot be told.
QByteArray fileStamp(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return QByteArray::number(qint64(info.st_size)) + ' ' + QByteArray::number(quint64(info.st_ino)) + ' '
         + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(info.st_mtim.tv_nsec));
}

// The version of the list file its marks hold for: its bytes, and the file
// itself, so that a list written anew with the very same orders (a second
// payment typed where the first was sent from) is never taken for the one
// the marks were written with.
QByteArray listVersionOfHash(const QString& path, const QByteArray& hash)
{
    const QByteArray stamp = fileStamp(path);
    if (stamp.isEmpty())
        return {};
    return hash + ' ' + stamp;
}

// The file's part of a version written by listVersion.
QByteArray stampOfVersion(const QByteArray& version)
{
    const qsizetype space = version.indexOf(' ');
    return space < 0 ? QByteArray() : version.mid(space + 1);
}

QByteArray listVersion(const QString& path, const QByteArray& bytes)
{
    return listVersionOfHash(path, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

struct TStoredMarks {
    QByteArray version;
    QList<std::pair<int, THandOverMark>> placed;  // list index, mark
    std::vector<THandOverMark> lost;
};

// One line: "<index> <order> <record>" for a placed mark, "- <order>
// <record>" for a lost one. A line that is neither is left out.
void readMarkLine(const QString& line, TStoredMarks& marks)
{
    const QStringList parts = line.split(QLatin1Char(' '));
    if (parts.size() != 3)
        return;
    bool ok = false;
    const int order = parts[1].toInt(&ok); // outside the reader: a field of the offline order file
    if (!ok || order < 0 || parts[2].isEmpty())
        return;
    const THandOverMark mark{parts[2], order};
    if (parts[0] == QLatin1String("-")) {
        marks.lost.push_back(mark);
        return;
    }
    const int index = parts[0].toInt(&ok); // outside the reader: a field of the offline order file
    if (ok && index >= 0)
        marks.placed.append({index, mark});
}

TStoredMarks readMarks(const QString& path)
{
    TStoredMarks marks;
    const BoundedRead read = readRegularFile(path, kMaxMarksFileBytes);
    if (read.state != BoundedRead::State::Read)
        return marks;
    const QList<QByteArray> lines = read.bytes.split('\n');
    if (lines.size() < 2 || lines[0] != kMarksHeading)
        return marks;
    marks.version = lines[1];
    for (qsizetype i = 2; i < lines.size(); ++i)
        readMarkLine(QString::fromUtf8(lines[i]), marks);
    return marks;
}

QByteArray marksBytes(const TOfflineList& list, const QByteArray& version)
{
    QByteArray out = kMarksHeading + '\n' + version + '\n';
    // Most marks name the same file: its name is encoded once.
    QString record;
    QByteArray recordBytes;
    for (int i = 0; i < list.count(); ++i)
        if (const std::optional<THandOverMark> mark = list.markOf(i)) {
            if (mark->record != record) {
                record = mark->record;
                recordBytes = record.toUtf8();
            }
            out += QByteArray::number(i) + ' ' + QByteArray::number(mark->order) + ' ' + recordBytes + '\n';
        }
    for (const THandOverMark& mark : list.lostMarks())
        out += "- " + QByteArray::number(mark.order) + ' ' + mark.record.toUtf8() + '\n';
    return out;
}

// The marks read beside a list: on the entries of the version they were
// written for, else all lost.
void applyMarks(TOfflineList& list, const TStoredMarks& marks, const QByteArray& version)
{
    std::vector<THandOverMark> lost = marks.lost;
    const bool holds = !marks.version.isEmpty() && marks.version == version;
    for (const auto& [index, mark] : marks.placed) {
        if (holds && list.isIndex(index))
            list.mark(index, mark);
        else
            lost.push_back(mark);
    }
    list.setLostMarks(std::move(lost));
}

bool hasMarks(const TOfflineList& list) { return list.markedCount() > 0 || !list.lostMarks().empty(); }

// The marks of `list`, written for the list file's `version` (the file
// goes when there are none).
TListResult writeMarks(const QString& path, const TOfflineList& list, const QByteArray& version)
{
    if (!hasMarks(list)) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            return failure(QStringLiteral("Súbor „%1“ sa nepodarilo odstrániť.").arg(shown(path)));
        return {true, QString()};
    }
    if (const safesave::Result saved = safesave::save(path, marksBytes(list, version)); !saved)
        return failure(QStringLiteral("Súbor „%1“ sa nepodarilo zapísať (%2).").arg(shown(path), saved.error));
    return {true, QString()};
}

bool renameOver(const QString& from, const QString& to)
{
    // One rename that replaces the target: the former target stays whole
    // until the new one takes its name.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

TListLoad readListFile(const QString& path, QByteArray* bytes)
{
    TListLoad result;
    const BoundedRead read = readRegularFile(path, kMaxListFileBytes);
    switch (read.state) {
    case BoundedRead::State::Read:
        if (bytes)
            *bytes = read.bytes;
        return listFromFileBytes(read.bytes, path);
    case BoundedRead::State::Absent:
        result.state = TListLoad::State::Absent;
        return result;
    case BoundedRead::State::NotRegular:
        result.state = TListLoad::State::Unreadable;
        result.message = QStringLiteral("„%1“ nie je obyčajný súbor, zoznam platobných príkazov v ňom nie je. Súbor "
                                        "zostáva bez zmeny.")
                             .arg(shown(path));
        return result;
    case BoundedRead::State::TooLarge:
        result.state = TListLoad::State::Unreadable;
        result.message = QStringLiteral("Súbor „%1“ je príliš veľký na zoznam platobných príkazov.").arg(shown(path));
        return result;
    case BoundedRead::State::Failed:
        break;
    }
    result.state = TListLoad::State::Unreadable;
    result.message = QStringLiteral("Súbor s príkazmi „%1“ sa nedá prečítať (%2).").arg(shown(path), read.reason);
    return result;
}

TListResult writeListBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const safesave::Result saved = safesave::save(path, bytes); !saved)
        return saveFailure(path, saved.error);
    return {true, QString()};
}

} // namespace

TListLoad loadListFile(const QString& path)
{
    return readListFile(path, nullptr);
}

TListLoad listFromFileBytes(const QByteArray& bytes, const QString& path)
{
    TListLoad result;
    offlinelistformat::ReadResult read = offlinelistformat::read(bytes);
    switch (read.state) {
    case offlinelistformat::ReadResult::State::Read:
        result.state = TListLoad::State::Read;
        result.list = std::move(read.list);
        break;
    case offlinelistformat::ReadResult::State::OtherVersion:
        result.state = TListLoad::State::OtherVersion;
        result.message = QStringLiteral("Súbor „%1“ nie je zoznam platobných príkazov, ktorý program pozná (%2). "
                                        "Súbor zostáva bez zmeny.")
                             .arg(shown(path), read.reason);
        break;
    case offlinelistformat::ReadResult::State::Damaged:
        result.state = TListLoad::State::Damaged;
        result.message = QStringLiteral("Súbor s príkazmi „%1“ je poškodený: %2. Súbor zostáva bez zmeny.")
                             .arg(shown(path), read.reason);
        break;
    }
    return result;
}

TListResult saveListFile(const QString& path, const TOfflineList& list)
{
    return writeListBytes(path, offlinelistformat::toBytes(list));
}

TOffLineFile::TOffLineFile() : folder_(apppaths::userDataDir()) {}

TOffLineFile::TOffLineFile(const QString& folder) : folder_(folder) {}

QString TOffLineFile::filePath() const { return QDir(folder_).filePath(listFileName()); }

QString TOffLineFile::oldFilePath() const { return QDir(folder_).filePath(oldListFileName()); }

QString TOffLineFile::marksPath() const { return QDir(folder_).filePath(marksFileName()); }

TListLoad TOffLineFile::load() const
{
    QByteArray bytes;
    TListLoad loaded = readListFile(filePath(), &bytes);
    if (loaded.state != TListLoad::State::Read)
        return loaded;
    const TStoredMarks stored = readMarks(marksPath());
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    loaded.hash = QString::fromLatin1(hash);
    const QByteArray version = listVersionOfHash(filePath(), hash);
    loaded.version = version;
    applyMarks(loaded.list, stored, version);
    // The marks file that holds for the list is its marks (it follows the
    // list between its writes: an order about to be sent, one refused).
    // Where it does not, the orders' road names every entry the list was
    // written with: where it holds this very list, the marks are rebuilt
    // from it, so that a run that ended between the list and its marks file
    // (or a marks file lost since) costs no order its road. Not where the
    // marks were written for these very bytes in another file: the same
    // orders written anew by another hand, which may be new orders equal to
    // the old.
    if (!stored.version.isEmpty()
        && (stored.version == version || stored.version.split(' ').value(0) == version.split(' ').value(0)))
        return loaded;
    const std::optional<QList<orderroadformat::Frame>> road = roadFramesAsTheyAre(folder_);
    if (!road)
        return loaded;
    if (const auto marks = orderroadformat::marksOnRoad(*road, bytes)) {
        for (const auto& [index, mark] : *marks)
            loaded.list.mark(index, {mark.first, mark.second});
        loaded.list.setLostMarks(stored.lost);
    }
    return loaded;
}

TListResult TOffLineFile::save(const TOfflineList& list, QByteArray* version) const
{
    return save(list, offlinelistformat::toBytes(list), QString(), version);
}

TListResult TOffLineFile::save(const TOfflineList& list, const QByteArray& bytes, const QString& hash,
                               QByteArray* version) const
{
    if (version)
        version->clear();
    if (TListResult written = writeListBytes(filePath(), bytes); !written)
        return written;
    const QByteArray written = !hasMarks(list) && !version ? QByteArray()
                             : hash.isEmpty()              ? listVersion(filePath(), bytes)
                                                           : listVersionOfHash(filePath(), hash.toLatin1());
    if (version)
        *version = written;
    // The list is written: marks that cannot follow it are lost marks at
    // its next reading, which is the safe side.
    if (!hasMarks(list))
        QFile::remove(marksPath());
    else
        safesave::save(marksPath(), marksBytes(list, written));
    return {true, QString()};
}

bool TOffLineFile::isVersion(const QByteArray& version) const
{
    const QByteArray stamp = stampOfVersion(version);
    return !stamp.isEmpty() && stamp == fileStamp(filePath());
}

QString TOffLineFile::versionHash(const QByteArray& version)
{
    return QString::fromLatin1(version.left(version.indexOf(' ')));
}

TListResult TOffLineFile::saveMarks(const TOfflineList& list, const QByteArray& version) const
{
    return isVersion(version) ? writeMarks(marksPath(), list, version) : saveMarks(list);
}

TListResult TOffLineFile::saveMarks(const TOfflineList& list) const
{
    QByteArray bytes;
    const TListLoad now = readListFile(filePath(), &bytes);
    if (now.state != TListLoad::State::Read || !now.list.sameOrders(list))
        return failure(QStringLiteral("Zoznam príkazov „%1“ sa medzitým zmenil alebo sa nedá prečítať; načítajte ho "
                                      "znova.")
                           .arg(shown(filePath())));
    return writeMarks(marksPath(), list, listVersion(filePath(), bytes));
}

void TOffLineFile::dropMarks() const
{
    QFile::remove(marksPath());
}

void TOffLineFile::removeLeftovers() const
{
    for (const QString& path : {filePath(), oldFilePath(), marksPath()})
        safesave::removeLeftovers(path);
}

TListResult TOffLineFile::add(const TPlatbaData& order) const
{
    TListLoad loaded = load();
    if (!loaded.ok())
        return failure(loaded.message);
    loaded.list.add(order);
    return save(loaded.list);
}

TListResult TOffLineFile::replace(int index, const TPlatbaData& order) const
{
    TListLoad loaded = load();
    if (!loaded.ok())
        return failure(loaded.message);
    if (!loaded.list.replace(index, order))
        return notFound();
    return save(loaded.list);
}

TListResult TOffLineFile::remove(int index) const
{
    if (index == -1)
        return {false, QString()};
    TListLoad loaded = load();
    if (!loaded.ok())
        return failure(loaded.message);
    if (!loaded.list.remove(index))
        return notFound();
    return save(loaded.list);
}

TListResult TOffLineFile::moveToOld() const
{
    if (!QFileInfo::exists(filePath()))
        return failure(QStringLiteral("Súbor s príkazmi nebol nájdený."));
    // The rename would replace a file its owner made read-only, which every
    // save refuses to do.
    if (QFileInfo::exists(oldFilePath()) && !(QFile::permissions(oldFilePath()) & QFileDevice::WriteOwner))
        return failure(QStringLiteral("Súbor „%1“ nemožno nahradiť (%2). Zoznam zostal bez zmeny.")
                           .arg(shown(oldFilePath()), safesave::readOnlyReason()));
    if (!renameOver(filePath(), oldFilePath()))
        return failure(QStringLiteral("Súbor s príkazmi „%1“ sa nepodarilo presunúť na „%2“. Zoznam zostal bez zmeny.")
                           .arg(shown(filePath()), shown(oldFilePath())));
    dropMarks();
    return {true, QString()};
}

TListResult TOffLineFile::handOverMarked(const TOfflineList& list) const
{
    if (list.markedCount() == 0)
        return {true, QString()};
    const TListLoad loaded = load();
    if (!loaded.ok())
        return failure(loaded.message);
    if (loaded.list.sameOrders(list.unmarked()))
        return {true, QString()}; // handed over already
    if (!loaded.list.sameOrders(list))
        return failure(QStringLiteral("Zoznam príkazov sa počas odosielania zmenil. Odoslané príkazy "
                                      "neboli zo zoznamu odobraté; skontrolujte zoznam pred ďalším odoslaním."));
    if (list.markedCount() == list.count())
        return moveToOld();
    if (TListResult saved = save(list.unmarked()); !saved)
        return saved;
    if (!saveListFile(oldFilePath(), list.marked()))
        return failure(QStringLiteral("Neodoslané príkazy zostali v zozname, odoslané sa však nepodarilo uložiť "
                                      "do súboru „%1“.")
                           .arg(shown(oldFilePath())));
    return {true, QString()};
}

} // namespace vortel
