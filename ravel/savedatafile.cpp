#include "ravel/savedatafile.h"

#include "common/io/safesave.h"

#include <QFileInfo>

namespace ravel {

QString saveDataFile(const QString& fileName, const TDataFile& bundle, const TYpx& ypx,
                     const WriteProgress& progress, QString* why)
{
    if (fileName.isEmpty())
        return {};
    const QString target = QFileInfo(fileName).absoluteFilePath();
    // The file holds the association's bank-service password in the form the
    // format fixes, so a file made anew is readable by its owner only. A file
    // saved over keeps the permissions it had.
    const safesave::Result saved = safesave::save(
        target, [&](QIODevice& device) { return writeDataFile(device, bundle, ypx, progress); },
        safesave::Access::OwnerOnlyWhenNew);
    if (!saved && why)
        *why = saved.error;
    return saved ? target : QString();
}

} // namespace ravel
