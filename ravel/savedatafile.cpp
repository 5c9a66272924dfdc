#include "ravel/savedatafile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace ravel {

QString saveDataFile(const QString& fileName, const TDataFile& bundle, const TYpx& ypx,
                     const WriteProgress& progress)
{
    if (fileName.isEmpty())
        return {};
    const QString target = QFileInfo(fileName).absoluteFilePath();
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    if (!writeDataFile(file, bundle, ypx, progress)) {
        file.cancelWriting();
        return {};
    }
    if (!file.commit())
        return {};
    return target;
}

} // namespace ravel
