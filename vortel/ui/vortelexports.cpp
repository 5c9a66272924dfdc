/*
 * Forwards the program's C-linkage calls to the library's own window, balance and turnover code.
 * Each call fetches the endpoint anew and keeps no state of its own, and a null setup means that
 * nothing is asked of the bank.
 */
#include "vortel/ui/vortelexports.h"

#include "vortel/balanceexport.h"
#include "vortel/bankendpoint.h"
#include "vortel/turnoverexport.h"
#include "vortel/ui/bankingwindow.h"
#include "vortel/ui/keyringpasswords.h"

#include "common/model/datafile.h"
#include "common/model/typx.h"

#include "common/model/tgetobratysetup.h"
#include "common/settings/progsetup.h"

#include <QPointer>
#include <QProgressBar>

extern "C" {

Q_DECL_EXPORT void FormBanking(QWidget* owner, TDataFile, TYpx, TProgSetup* setup)
{
    if (!setup)
        return;
    vortel::TFBanking window(*setup, vortel::endpointFromSettings(), owner, vortel::keyringPasswords());
    window.exec();
}

Q_DECL_EXPORT QString AktualStavUctu(TProgSetup* setup, const std::atomic<bool>* cancel)
{
    if (!setup)
        return {};
    return vortel::balanceText(vortel::endpointFromSettings(), *setup, cancel);
}

Q_DECL_EXPORT QList<TImpPlatba> GetObratList(TProgSetup* setup, TGetObratySetup* filter, int account,
                                             QProgressBar* progress, int* status)
{
    // Turns null if the bar is destroyed during the download, so later position reports are
    // dropped instead of reaching a deleted widget.
    QPointer<QProgressBar> bar(progress);
    auto move = [&bar](int position) {
        if (bar)
            bar->setValue(position);
    };
    vortel::TTurnoverDownload download;
    if (setup && filter)
        download = vortel::downloadTurnovers(vortel::endpointFromSettings(), *setup, *filter, account, move);
    // Also reached after a failed or skipped download, so the bar ends full.
    if (bar)
        bar->setValue(bar->maximum());
    if (status)
        *status = int(download.status);
    return download.turnovers;
}

} // extern "C"
