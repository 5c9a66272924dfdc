#include "ravel/savedatafile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace ravel {

namespace {

// The file holds the association's bank-service password in the form the
// format fixes, so a file made anew is readable by its owner only. A file
// saved over keeps the permissions it had.
constexpr QFileDevice::Permissions kNewFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

QString saveDataFile(const QString& fileName, const TDataFile& bundle, const TYpx& ypx,
                     const WriteProgress& progress)
{
    if (fileName.isEmpty())
        return {};
    const QString target = QFileInfo(fileName).absoluteFilePath();
    const bool isNew = !QFileInfo::exists(target);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The temporary file takes the permissions before any byte is written;
    // the rename carries them over to the new file.
    if (isNew && !file.setPermissions(kNewFilePermissions)) {
        file.cancelWriting();
        return {};
    }
    if (!writeDataFile(file, bundle, ypx, progress)) {
        file.cancelWriting();
        return {};
    }
    if (!file.commit())
        return {};
    return target;
}

} // namespace ravel
