#include "ravel/savedatafile.h"

#include "common/io/safesave.h"
#include "common/model/datafile.h"

#include <QFileInfo>

namespace ravel {

QString saveDataFile(const QString& fileName, const TDataFile& bundle, const TYpx& ypx,
                     const WriteProgress& progress, QString* why)
{
    if (fileName.isEmpty())
        return {};
    const QString target = QFileInfo(fileName).absoluteFilePath();
    // No data file on the disk holds the bank password, whoever built the
    // bundle (a save, "Uložiť ako", the rescue copy, the new year's file):
    // the keyring keeps it. The format's field stays, written empty.
    TDataFile withoutPassword = bundle;
    withoutPassword.heslo.clear();
    // The file holds the association's data, so a file made anew is readable
    // by its owner only. A file saved over keeps the permissions it had.
    const safesave::Result saved = safesave::save(
        target, [&](QIODevice& device) { return writeDataFile(device, withoutPassword, ypx, progress); },
        safesave::Access::OwnerOnlyWhenNew);
    if (!saved && why)
        *why = saved.error;
    return saved ? target : QString();
}

} // namespace ravel
