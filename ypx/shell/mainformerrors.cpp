// The program's one handler of errors that escape an event handler: the
// trace goes to "err.rpt", and the user either goes on or has the open data
// saved as a rescue copy and the program ended.
#include "ypx/shell/mainform.h"

#include "ypx/shell/guardedapplication.h"
#include "ypx/shell/rescuecopy.h"
#include "common/platform/versiontext.h"

#include "common/model/model.h"
#include "common/platform/apppaths.h"
#include "common/trace/dbglog.h"
#include "mesgo/mesgo.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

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

const QString kInternalError = QStringLiteral("Vnútorná chyba programu");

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
    Q_UNUSED(sender);
    const QString report = dbgtrace::reportPath();
    WriteTraceFile(report);
    const QString version = QStringLiteral("Verzia programu (ypx.exe): ") + versiontext::fullText();
    // The error report dialog is not built yet: the user is asked directly.
    const QString question = QStringLiteral("V programe nastala chyba, ktorú nebolo možné ošetriť:\n") + describe(error)
                             + QStringLiteral("\n\n") + version + QStringLiteral("\nZáznam o chybe je v súbore ")
                             + report
                             + QStringLiteral(".\n\nUložiť údaje do záchrannej kópie a zatvoriť program?");
    if (MyMessage(kInternalError, question, mesgo::kQuestion) != mesgo::kYes) {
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
