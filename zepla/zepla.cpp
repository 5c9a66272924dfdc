/*
 * Thin C-linkage entry points that each call makerservice::load() and pass the result on to the
 * update service or the release notes window.
 */
#include "zepla/zepla.h"

#include "zepla/aktualinfo.h"
#include "zepla/updateservice.h"

#include "common/makerservice/makerservice.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

ZEPLA_EXPORT TVerInfo getNewVerInfo(TNetSetup& net)
{
    return updateservice::newestBuild(makerservice::load(), net);
}

ZEPLA_EXPORT void getAktualInfo(int newestBuild, int ownBuild, TNetSetup& net)
{
    TAktualInfo window(newestBuild, ownBuild, net, makerservice::load());
    window.exec();
}

ZEPLA_EXPORT bool aktDownload(void* mainWindow, QLabel* progressLabel, int build, const QString& folder,
                              TNetSetup& net)
{
    Q_UNUSED(mainWindow);
    // Becomes null once the label is destroyed, so later progress calls and the final error text
    // skip it, as they do for a null argument.
    QPointer<QLabel> label(progressLabel);
    const updateservice::Download result =
        updateservice::downloadUpdate(makerservice::load(), net, build, folder, [&label](qint64 done, qint64 total) {
            if (label)
                label->setText(updateservice::progressText(done, total));
        });
    // The caller says that the download failed; the label says why.
    if (!result.ok && label)
        label->setText(result.error);
    // Also false when the verified file was kept but its state record could not be written.
    return result.ok;
}
