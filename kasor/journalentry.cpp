#include "kasor/journalentry.h"

#include "common/trace/dbglog.h"

#include <QDialog>
#include <QProgressBar>
#include <QStatusBar>

namespace kasor {

namespace {

JournalWindowFactory& windowFactory()
{
    static JournalWindowFactory factory;
    return factory;
}

} // namespace

void setJournalWindowFactory(JournalWindowFactory factory)
{
    windowFactory() = std::move(factory);
}

void ShowDennik(QWidget* owner, int ownerIndex, const QString& fileName, QStatusBar* status,
                QProgressBar* progress, const TDataFile& bundle, const TYpx& ypx, TProgSetup& setup,
                GetObratListFn turnovers, AktualStavUctuFn accounts)
{
    dbgLog(QStringLiteral("kasor"), QStringLiteral("ShowDennik"), "(%d)", ownerIndex);
    TJournalContext& c = context();
    c.startCall();
    c.fnGetObratList = turnovers;
    c.fnAktualStavUctu = accounts;
    std::unique_ptr<QDialog> window = windowFactory() ? windowFactory()(owner) : nullptr;
    if (ownerIndex == -1)
        return;
    c.DennikDataFile = bundle;
    c.DennikYpx = ypx;
    c.DennikProgSetup = &setup;
    c.DennikSubor = fileName;
    c.SuborStatusBar = status;
    c.SuborProgressBar = progress;
    if (window)
        window->exec();
}

} // namespace kasor
