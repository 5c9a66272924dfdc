#include "kasor/ui/errorhandler.h"

#include "kasor/journalcontext.h"
#include "kasor/journalfile.h"
#include "kasor/journalpath.h"

#include "common/platform/apppaths.h"
#include "common/platform/versiontext.h"
#include "common/settings/progsetup.h"
#include "common/trace/dbglog.h"
#include "grumo/grumo.h"
#include "mesgo/mesgo.h"

namespace kasor {

namespace {

const QString kInternalError = QStringLiteral("Vnútorná chyba programu");

// The error report's "Uložiť údaje a zatvoriť program".
constexpr int kSaveAndClose = 3;

// The proxy the report is sent through: the program's settings the journal
// was opened with, or none.
TNetSetup netSetup()
{
    const TProgSetup* setup = context().DennikProgSetup;
    return setup ? netSetupOf(*setup) : TNetSetup{};
}

// The journal in memory, beside its journal file under a name no earlier
// copy has.
void saveJournalRescueCopy()
{
    const QString dataFile = context().DennikSubor;
    const std::optional<journalpath::RescueName> rescue = journalpath::rescueName(dataFile);
    if (!rescue) {
        MyMessage(kInternalError, QStringLiteral("Chyba pri ukladaní údajov!!!"), mesgo::kNotice);
        return;
    }
    if (rescue->beyondLimit)
        MyMessage(kInternalError, QStringLiteral("Chyba !!!"), mesgo::kNotice);
    saveJournalFile(rescue->path);
}

} // namespace

QString reportPath()
{
    return apppaths::userFile(QStringLiteral("pde.rpt"));
}

void DennikExceptionHandler(QObject* sender, std::exception_ptr error)
{
    const QString report = reportPath();
    WriteTraceFile(report);
    const QString version = QStringLiteral("Verzia programu (ypx.exe): ") + versiontext::fullText()
                            + QStringLiteral("\n- modul kasor.dll");
    TNetSetup net = netSetup();
    if (ExceptionMsg(sender, report, version, error, net) != kSaveAndClose) {
        MyMessage(QStringLiteral("Informácia!"),
                  QStringLiteral("Chyba sa bude ignorovať. Skontrolujte údaje o vlastníkoch a predpisoch,  ak sú v "
                                 "poriadku údaje uložte a reštartuje program hneď ako to bude možné. V prípade takejto "
                                 "chyby nie je možné zaručiť ďalej korektné správanie programu."),
                  mesgo::kNotice);
        return;
    }
    saveJournalRescueCopy();
    // "Save the data" covers the program's data too: the payments the
    // journal posted to owners' accounts live there, unsaved.
    if (!errorguard::saveProgramRescueCopy())
        MyMessage(kInternalError, QStringLiteral("Chyba pri ukladaní údajov!!!"), mesgo::kNotice);
    errorguard::endProgram();
}

JournalErrorGuard::JournalErrorGuard() : handler_(&DennikExceptionHandler) {}

} // namespace kasor
