#include "kasor/ui/errorhandler.h"

#include "kasor/journalcontext.h"
#include "kasor/journalfile.h"
#include "kasor/journalpath.h"

#include "common/platform/apppaths.h"
#include "common/platform/versiontext.h"
#include "common/trace/dbglog.h"
#include "mesgo/mesgo.h"

namespace kasor {

namespace {

const QString kInternalError = QStringLiteral("Vnútorná chyba programu");

QString describe(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return QStringLiteral("Neznáma chyba.");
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
    Q_UNUSED(sender);
    const QString report = reportPath();
    WriteTraceFile(report);
    const QString version = QStringLiteral("Verzia programu (ypx.exe): ") + versiontext::fullText()
                            + QStringLiteral("\n- modul kasor.dll");
    // The error report dialog is not built yet: the user is asked directly,
    // as the program's own handler asks.
    const QString question = QStringLiteral("V peňažnom denníku nastala chyba, ktorú nebolo možné ošetriť:\n")
                             + describe(error) + QStringLiteral("\n\n") + version
                             + QStringLiteral("\nZáznam o chybe je v súbore ") + report
                             + QStringLiteral(".\n\nUložiť údaje do záchrannej kópie a zatvoriť program?");
    if (MyMessage(kInternalError, question, mesgo::kQuestion) != mesgo::kYes) {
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
