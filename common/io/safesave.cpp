#include "common/io/safesave.h"

#include "common/trace/dbglog.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace safesave {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

Result failed(const QString& fileName, const QString& why)
{
    dbgLog(QStringLiteral("safesave"), QStringLiteral("save"), "(%s: %s)", qUtf8Printable(fileName),
           qUtf8Printable(why));
    return {false, why};
}

QString systemError(const char* step)
{
    return QString::fromLatin1(step) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// A file system that cannot sync a descriptor says so with EINVAL; that is
// no failure of the save.
bool unsupported(int error) { return error == EINVAL || error == ENOTSUP; }

// The bytes of the temporary file reach the disk before it takes the old
// file's place, so that a crash right after the rename cannot leave a file
// whose content was never written. A full disk or a failing device can show
// only here (delayed allocation, network file systems).
bool syncFile(QSaveFile& file, QString& why)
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

} // namespace

Result save(const QString& fileName, const Writer& write, Access access)
{
    if (fileName.isEmpty())
        return failed(fileName, QStringLiteral("no file name"));
    const bool isNew = !QFileInfo::exists(fileName);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failed(fileName, file.errorString());
    // The temporary file takes the permissions before any byte is written;
    // the rename carries them over to the new file.
    if (access == Access::OwnerOnly || (access == Access::OwnerOnlyWhenNew && isNew)) {
        if (!file.setPermissions(kOwnerOnly)) {
            file.cancelWriting();
            return failed(fileName, file.errorString());
        }
    }
    // An exception leaves through the QSaveFile, which drops the temporary
    // file without touching the old one.
    if (!write(file)) {
        const QString why = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("write failed");
        file.cancelWriting();
        return failed(fileName, why);
    }
    // QSaveFile's commit writes what is still buffered while it closes and
    // renames even when that last write fails: flush first and check.
    if (!file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return failed(fileName, why);
    }
    QString why;
    if (!syncFile(file, why)) {
        file.cancelWriting();
        return failed(fileName, why);
    }
    if (!file.commit())
        return failed(fileName, file.errorString());
    if (!syncFolder(fileName, why))
        return failed(fileName, why);
    return {true, {}};
}

Result save(const QString& fileName, const QByteArray& bytes, Access access)
{
    return save(
        fileName, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, access);
}

} // namespace safesave
