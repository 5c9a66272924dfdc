// The program's one handler of errors that escape an event handler: the
// trace goes to "err.rpt", and the user either goes on or has the open data
// saved as a rescue copy and the program ended, from the error report that
// can also pass the report on to the maker.
#include "ypx/shell/mainform.h"

#include "ypx/shell/guardedapplication.h"
#include "ypx/shell/rescuecopy.h"
#include "common/platform/versiontext.h"

#include "grumo/grumo.h"

#include "common/model/model.h"
#include "common/settings/progsetup.h"
#include "common/platform/apppaths.h"
#include "common/trace/dbglog.h"
#include "mesgo/mesgo.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

const QString kInternalError = QStringLiteral("Vnútorná chyba programu");
// The error report's "Uložiť údaje a zatvoriť program".
constexpr int kSaveAndClose = 3;

} // namespace

void TMainForm::installErrorHandler()
{
    errorguard::setHandler([this](QObject* sender, std::exception_ptr error) { AppExceptionHandler(sender, error); });
    // A library window's own handler (the journal's) saves the program's
    // data the same way before it ends the program.
    errorguard::setProgramRescue({[this]() { return saveRescueCopy(); }, [this]() { endAfterError(); }});
}

bool TMainForm::saveRescueCopy()
{
    // The copy never replaces the data file nor an earlier copy.
    const QString rescue = rescuecopy::fileName(model_.fileName, apppaths::userDataDir());
    // The copy is no data file a journal belongs to: a conversion waiting
    // for the save stays with the data file, which keeps its old amounts, and
    // so does its journal. A journal that lags behind its saved data file is
    // not touched on the way out: the record beside it has the next opening
    // of the file complete it.
    journalConversion_.clear();
    try {
        SaveAsF1(rescue, 1);
    } catch (...) {
        model_.fileName.clear();
    }
    return !model_.fileName.isEmpty();
}

void TMainForm::endAfterError()
{
    // The program ends without its closing questions and without writing the
    // settings.
    if (endProgram)
        endProgram();
    else
        QCoreApplication::exit(0);
}

void TMainForm::AppExceptionHandler(QObject* sender, std::exception_ptr error)
{
    TNetSetup net = netSetupOf(*setup_);
    const QString report = dbgtrace::reportPath();
    WriteTraceFile(report);
    const QString version = QStringLiteral("Verzia programu (ypx.exe): ") + versiontext::fullText();
    if (ExceptionMsg(sender, report, version, error, net) != kSaveAndClose) {
        MyMessage(QStringLiteral("Informácia!"),
                  QStringLiteral("Chyba sa bude ignorovať. Skontrolujte údaje o vlastníkoch a predpisoch,  ak sú v "
                                 "poriadku údaje uložte a reštartuje program hneď ako to bude možné. V prípade takejto "
                                 "chyby nie je možné zaručiť ďalej korektné správanie programu."),
                  mesgo::kNotice);
        return;
    }
    if (!saveRescueCopy())
        QMessageBox::critical(this, kInternalError, QStringLiteral("Chyba pri ukladaní údajov!!!"), QMessageBox::Ok);
    endAfterError();
}
