#include "kasor/journalentry.h"

#include "common/model/platba.h"
#include "common/trace/dbglog.h"

#include <QDialog>
#include <QScopeGuard>
#include <QProgressBar>
#include <QStatusBar>

#include <tuple>
#include <vector>

namespace kasor {

namespace {

JournalWindowFactory& windowFactory()
{
    static JournalWindowFactory factory;
    return factory;
}

// Every payment row of the owners' accounts, 13th-payment rows too, by
// owner and place.
using AccountRows = std::vector<std::tuple<int, int, int32_t, double, double, QString>>;
AccountRows accountRows(const PlatbaList* accounts)
{
    AccountRows rows;
    if (!accounts)
        return rows;
    for (int owner = 0; owner < accounts->Count(); ++owner) {
        const Platba& account = *accounts->Items(owner);
        for (const PlatbaLine& l : account.platby)
            rows.emplace_back(owner, 0, l.mesiac, l.datum, l.suma, l.popis);
        for (const PlatbaLine& l : account.platby13)
            rows.emplace_back(owner, 13, l.mesiac, l.datum, l.suma, l.popis);
    }
    return rows;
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
    // What the caller lent is its own and lives only as long as its call:
    // its journal flag is a local of its command. Forgotten as the call
    // ends, after the window is gone (its closing may still raise the
    // flag), so nothing after it reaches into what the caller released.
    const auto forgetLent = qScopeGuard([&c] { c.forgetCaller(); });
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
    if (!window)
        return;
    const AccountRows before = accountRows(bundle.platby);
    const int32_t flagBefore = bundle.zmenaPlatieb ? *bundle.zmenaPlatieb : 0;
    window->exec();
    // The raised flag makes the program ask to save the data file for the
    // payments written on owners' accounts. Payments written and taken back
    // again (the journal's changes given up, a posting deleted again) leave
    // the accounts as the journal found them: there is nothing to save, and
    // the question would say what did not happen.
    if (bundle.zmenaPlatieb && accountRows(bundle.platby) == before)
        *bundle.zmenaPlatieb = flagBefore;
}

} // namespace kasor
