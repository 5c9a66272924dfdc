#include "common/io/safesave.h"

#include "common/io/fileerror.h"
#include "common/io/recordedwrites.h"
#include "common/trace/dbglog.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace safesave {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// What follows the target's name in the name of its temporary file: the mark
// and six letters or digits (QTemporaryFile's XXXXXX).
const QString kLeftoverMark = QStringLiteral(".ukladanie-");

bool isTemporarySuffix(const QString& rest)
{
    if (rest.size() != 6)
        return false;
    for (const QChar c : rest)
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    return true;
}

// A link is followed link after link, up to as many as the system itself
// follows.
constexpr int kMostLinks = 40;

QString quoted(const QString& name)
{
    return QStringLiteral("„") + QDir::toNativeSeparators(name) + QStringLiteral("“");
}

#if defined(Q_OS_UNIX)
// The link's own text, made absolute against the link's folder.
QString linkTarget(const QString& link)
{
    const QByteArray name = QFile::encodeName(link);
    QByteArray buffer(4096, '\0');
    const ssize_t length = ::readlink(name.constData(), buffer.data(), std::size_t(buffer.size()));
    if (length <= 0 || length >= buffer.size())
        return {};
    const QString linked = QFile::decodeName(buffer.left(length));
    return QDir::cleanPath(QFileInfo(link).absoluteDir().absoluteFilePath(linked));
}
#endif

// The file a save writes. A save replaces a regular file only: a link is
// followed to the file it names (a setup may keep its file elsewhere through
// a link), but whatever else stands under the name or at the link's end (a
// device, a FIFO, a folder) is refused with its name, and never replaced by
// a regular file; a name where nothing stands yet is made. `refusal` says
// why the save must not go on.
struct Target {
    QString path;
    QString refusal;
};

Target finalTarget(const QString& fileName)
{
    Target target{QFileInfo(fileName).absoluteFilePath(), {}};
#if defined(Q_OS_UNIX)
    for (int followed = 0; followed <= kMostLinks; ++followed) {
        struct stat st {};
        // Nothing there, or not to be looked at: the save itself finds out
        // whether the file can be made.
        if (::lstat(QFile::encodeName(target.path).constData(), &st) != 0 || S_ISREG(st.st_mode))
            return target;
        if (!S_ISLNK(st.st_mode)) {
            const QString what =
                fileerror::kindOfMode(st.st_mode) + QStringLiteral(", nie obyčajný súbor; uložením sa nenahradí");
            target.refusal = target.path == QFileInfo(fileName).absoluteFilePath()
                                 ? quoted(target.path) + QStringLiteral(" je ") + what
                                 : quoted(fileName) + QStringLiteral(" je odkaz na ") + quoted(target.path)
                                       + QStringLiteral(", a to je ") + what;
            return target;
        }
        const QString linked = linkTarget(target.path);
        if (linked.isEmpty())
            break;
        target.path = linked;
    }
    target.refusal = quoted(fileName) + QStringLiteral(" je odkaz, ktorý nevedie k obyčajnému súboru");
#else
    const QFileInfo info(fileName);
    if (info.isSymLink() && !info.symLinkTarget().isEmpty())
        target.path = info.symLinkTarget();
    if (QFileInfo(target.path).isDir())
        target.refusal = quoted(target.path) + QStringLiteral(" je priečinok, nie obyčajný súbor; uložením sa nenahradí");
#endif
    return target;
}

QString finalName(const QString& fileName) { return finalTarget(fileName).path; }

Result failed(const QString& fileName, const QString& why)
{
    dbgLog(QStringLiteral("safesave"), QStringLiteral("save"), "(%s: %s)", qUtf8Printable(fileName),
           qUtf8Printable(why));
    Result result;
    result.error = why;
    return result;
}

// The reason of the system call that just failed, in the user's words; the
// trace keeps which step it was.
QString systemError(const char* step)
{
    const int number = errno;
    dbgLog(QStringLiteral("safesave"), QStringLiteral("system"), "(%s: %s)", step, std::strerror(number));
    return fileerror::reason(number);
}

// A write the disk cut short (a full disk, a file grown past what the system
// allows) gives back fewer bytes without an error of the device's own: only
// errno says why.
bool cutShort(int error)
{
    return error == ENOSPC || error == EFBIG || error == EDQUOT || error == EIO;
}

// A file system that cannot sync a descriptor says so with EINVAL; that is
// no failure of the save.
bool unsupported(int error) { return error == EINVAL || error == ENOTSUP; }

// The bytes of the temporary file reach the disk before it takes the old
// file's place, so that a crash right after the rename cannot leave a file
// whose content was never written. A full disk or a failing device can show
// only here (delayed allocation, network file systems).
bool syncFile(QTemporaryFile& file, QString& why)
{
#if defined(Q_OS_UNIX)
    const int fd = file.handle();
    if (fd >= 0 && ::fsync(fd) != 0 && !unsupported(errno)) {
        why = systemError("fsync");
        return false;
    }
#endif
    return true;
}

// The rename is an entry in the folder: until the folder is synced, a crash
// can bring back the old name's old file, or no file at all.
bool syncFolder(const QString& fileName, QString& why)
{
#if defined(Q_OS_UNIX)
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder we may write but not read cannot be synced; the rename stands.
    if (fd < 0)
        return true;
    const bool synced = ::fsync(fd) == 0 || unsupported(errno);
    if (!synced)
        why = systemError("fsync of the folder");
    ::close(fd);
    return synced;
#else
    return true;
#endif
}

std::function<void(Moment, const QString&)>& momentObserver()
{
    static std::function<void(Moment, const QString&)> observer;
    return observer;
}

void reach(Moment moment, const QString& fileName)
{
    if (momentObserver())
        momentObserver()(moment, fileName);
}

#if defined(Q_OS_UNIX)
// Writes the bytes at `offset` and puts them on the disk; why not, or empty.
QString writeAndSync(int fd, const QByteArray& bytes, off_t offset)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0 ? fileerror::writeFailed() : systemError("pwrite");
        done += qsizetype(n);
    }
    if (::fsync(fd) != 0 && !unsupported(errno))
        return systemError("fsync after pwrite");
    return {};
}
#endif

// Puts the temporary file in the target's place in one step.
bool replace(const QString& temporary, const QString& target, QString& why)
{
#if defined(Q_OS_UNIX)
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        why = systemError("rename");
        return false;
    }
    return true;
#else
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) {
        why = fileerror::reason(0);
        return false;
    }
    return true;
#endif
}

} // namespace

QString readOnlyReason()
{
    return QStringLiteral("súbor je len na čítanie, jeho vlastník doň nemôže zapisovať");
}

Result save(const QString& fileName, const Writer& write, Access access)
{
    return save(fileName, write, Check(), access);
}

Result save(const QString& fileName, const Writer& write, const Check& check, Access access)
{
    if (fileName.isEmpty())
        return failed(fileName, QStringLiteral("nie je zadaný názov súboru"));
    // A link is saved through: the regular file it names takes the new
    // content.
    const Target resolved = finalTarget(fileName);
    if (!resolved.refusal.isEmpty())
        return failed(fileName, resolved.refusal);
    const QString target = resolved.path;
    const bool isNew = !QFileInfo::exists(target);
    // The rename would replace a file its owner made read-only as easily as
    // any other; the owner's mark is respected instead.
    if (!isNew && !(QFile::permissions(target) & QFileDevice::WriteOwner))
        return failed(fileName, readOnlyReason());
    removeLeftovers(target);
    QTemporaryFile file(target + kLeftoverMark + QStringLiteral("XXXXXX"));
    // The system's error of a failed step is taken at once: Qt words some
    // of them, a write cut short by a full disk among them, only as
    // "Unknown error".
    errno = 0;
    if (!file.open())
        return failed(fileName, fileerror::reason(file, errno));
    // The name is asked for at once: the rename below needs a named file.
    // Where the system makes the file without a name first, asking for it
    // links it into the folder, which a full disk can refuse: the reason is
    // that refusal, not the missing file a rename of no name would report.
    errno = 0;
    const QString temporary = file.fileName();
    if (temporary.isEmpty())
        return failed(fileName, errno != 0 ? systemError("link") : fileerror::writeFailed());
    // The temporary file takes the permissions before any byte is written;
    // the rename carries them over to the new file.
    const QFileDevice::Permissions permissions =
        access == Access::OwnerOnly || isNew ? kOwnerOnly : QFile::permissions(target);
    if (!file.setPermissions(permissions))
        return failed(fileName, fileerror::reason(file));
    // An exception leaves through the QTemporaryFile, which removes itself
    // without touching the old file. The writer writes through a device that
    // takes the system's reason where a write fails: a writer that does more
    // between that write and its return (a download reads the network) would
    // leave errno to whatever it did last. A write that failed fails the
    // save even when the writer did not look.
    RecordedWrites writes(file);
    const bool written = write(writes);
    if (!written || writes.failed()) {
        const int number = writes.systemError();
        QString why = fileerror::writeFailed();
        if (file.error() != QFileDevice::NoError)
            why = fileerror::reason(file, number);
        else if (cutShort(number))
            why = fileerror::reason(number);
        return failed(fileName, why);
    }
    // What is still buffered is written now, and checked.
    errno = 0;
    if (!file.flush())
        return failed(fileName, fileerror::reason(file, errno));
    QString why;
    if (!syncFile(file, why))
        return failed(fileName, why);
    if (check) {
        why = check(temporary);
        if (!why.isEmpty())
            return failed(fileName, why);
    }
    reach(Moment::Written, target);
    if (!replace(temporary, target, why))
        return failed(fileName, why);
    // The temporary name is gone with the rename; nothing is left to remove.
    file.setAutoRemove(false);
    file.close();
    // The new file is in place now, whatever the folder's sync says: the
    // save is not told as failed (and the old file as kept) from here on.
    Result done{true, {}, {}};
    if (!syncFolder(target, why)) {
        dbgLog(QStringLiteral("safesave"), QStringLiteral("unsynced"), "(%s: %s)", qUtf8Printable(fileName),
               qUtf8Printable(why));
        done.unsynced = why;
    }
    reach(Moment::Replaced, target);
    return done;
}

void setMomentObserver(std::function<void(Moment moment, const QString& fileName)> observer)
{
    momentObserver() = std::move(observer);
}

Result append(const QString& fileName, const QByteArray& bytes, qint64 validLength)
{
#if defined(Q_OS_UNIX)
    const QByteArray path = QFile::encodeName(fileName);
    struct stat before = {};
    const bool existed = ::lstat(path.constData(), &before) == 0;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return failed(fileName, systemError("open for append"));
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed(fileName, QStringLiteral("nie je to obyčajný súbor"));
    }
    off_t size = st.st_size;
    if (validLength >= 0 && size > validLength) {
        if (::ftruncate(fd, off_t(validLength)) != 0) {
            const QString why = systemError("ftruncate of a torn tail");
            ::close(fd);
            return failed(fileName, why);
        }
        size = off_t(validLength);
    }
    reach(Moment::Written, fileName);
    const QString why = writeAndSync(fd, bytes, size);
    if (!why.isEmpty()) {
        // Nothing of a failed append may stay for a later one to follow.
        if (::ftruncate(fd, size) == 0)
            ::fsync(fd);
        ::close(fd);
        return failed(fileName, why);
    }
    ::close(fd);
    Result result;
    result.ok = true;
    if (!existed && !syncFolder(fileName, result.unsynced))
        dbgLog(QStringLiteral("safesave"), QStringLiteral("append"), "(%s: folder not synced)", qUtf8Printable(fileName));
    reach(Moment::Replaced, fileName);
    return result;
#else
    Q_UNUSED(validLength);
    QFile file(fileName);
    if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush())
        return failed(fileName, fileerror::reason(file));
    Result result;
    result.ok = true;
    return result;
#endif
}

Result overwriteInPlace(const QString& fileName, qint64 offset, const QByteArray& bytes)
{
#if defined(Q_OS_UNIX)
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return failed(fileName, systemError("open for an overwrite"));
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || offset < 0 || st.st_size < offset + bytes.size()) {
        ::close(fd);
        return failed(fileName, QStringLiteral("nie je to obyčajný súbor s miestom na zápis"));
    }
    reach(Moment::Written, fileName);
    const QString why = writeAndSync(fd, bytes, off_t(offset));
    ::close(fd);
    if (!why.isEmpty())
        return failed(fileName, why);
    Result result;
    result.ok = true;
    reach(Moment::Replaced, fileName);
    return result;
#else
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite) || file.size() < offset + bytes.size() || !file.seek(offset)
        || file.write(bytes) != bytes.size() || !file.flush())
        return failed(fileName, fileerror::reason(file));
    Result result;
    result.ok = true;
    return result;
#endif
}

QStringList leftovers(const QString& fileName)
{
    QStringList found;
    if (fileName.isEmpty())
        return found;
    const QFileInfo info(finalName(fileName));
    const QString prefix = info.fileName() + kLeftoverMark;
    QDir folder = info.absoluteDir();
    // Only regular files named exactly as a save names its temporary file.
    const QFileInfoList candidates =
        folder.entryInfoList({prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        // The filter reads brackets and question marks in the name as
        // patterns: the name itself must begin the candidate's.
        const QString name = candidate.fileName();
        if (name.startsWith(prefix) && isTemporarySuffix(name.mid(prefix.size())))
            found << candidate.absoluteFilePath();
    }
    return found;
}

int removeLeftovers(const QString& fileName)
{
    int removed = 0;
    for (const QString& leftover : leftovers(fileName)) {
        if (QFile::remove(leftover)) {
            dbgLog(QStringLiteral("safesave"), QStringLiteral("leftover"), "(%s)", qUtf8Printable(leftover));
            ++removed;
        }
    }
    return removed;
}

bool isTemporaryName(const QString& name)
{
    const qsizetype mark = name.size() - 6 - kLeftoverMark.size();
    return mark >= 0 && name.mid(mark, kLeftoverMark.size()) == kLeftoverMark && isTemporarySuffix(name.right(6));
}

Result save(const QString& fileName, const QByteArray& bytes, Access access)
{
    return save(
        fileName, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, access);
}

} // namespace safesave
