/*
 * Exports saving an association year, decoding a payment symbol and dating a file with C linkage.
 * A save settles the name, through a dialog if none was given, then hands the writing to
 * saveDataFile with a progress feed. The reason for a failure is kept in a shared text, which
 * UlozitAko clears first and UlozitAkoChyba reads afterwards.
 */
#include "ravel/ravelexports.h"

#include "ravel/progressfeed.h"
#include "ravel/savedatafile.h"
#include "ravel/savedialog.h"

#include "common/model/datafile.h"
#include "common/model/typx.h"
#include "common/statement/paymentsymbol.h"
#include "common/time/tdatetime.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QStatusBar>
#include <exception>

#define RAVEL_EXPORT extern "C" Q_DECL_EXPORT

namespace {

QWidget* dialogParent(QStatusBar* status, QProgressBar* progress)
{
    if (progress)
        return progress->window();
    if (status)
        return status->window();
    return nullptr;
}

QString& lastSaveError()
{
    static QString error;
    return error;
}

} // namespace

RAVEL_EXPORT QString UlozitAko(const QString& fileName, TDataFile& bundle, TYpx ypx,
                               QStatusBar* status, QProgressBar* progress)
{
    lastSaveError().clear();
    // A std::exception does not cross the C-linkage boundary; it becomes an empty result and a
    // stored reason.
    try {
        QString name = fileName;
        if (name.isEmpty())
            name = ravel::askDataFileName(dialogParent(status, progress), bundle.priecinok);
        if (name.isEmpty())
            return {};
        // The feed must live until saveDataFile returns, since the callback points into it.
        ravel::ProgressFeed feed(progress);
        return ravel::saveDataFile(name, bundle, ypx, feed.callback(), &lastSaveError());
    } catch (const std::exception& e) {
        // The temporary file was dropped with its writer; the old file stands.
        lastSaveError() = QString::fromLocal8Bit(e.what());
        return {};
    }
}

RAVEL_EXPORT QString UlozitAkoChyba()
{
    return lastSaveError();
}

RAVEL_EXPORT TVchodByt IDPlDecode(const QString& mask, const QString& symbol)
{
    return statement::IDPlDecode(mask, symbol);
}

RAVEL_EXPORT double getFileChangeDate(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return tdate::kNoDate;
    return tdate::fromQDateTime(info.lastModified());
}
