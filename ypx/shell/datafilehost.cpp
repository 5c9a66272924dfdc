#include "ypx/shell/datafilehost.h"

#include "ypx/shell/mainform.h"

#include "common/settings/progsetup.h"
#include "common/ui/filedialogs.h"
#include "common/ui/logform.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/valuechecker.h"

#include <QFileInfo>

TShellDataFileHost::TShellDataFileHost(TMainForm& window, QString fileName, QDialog* logForm)
    : window_(window), fileName_(std::move(fileName)), logForm_(logForm)
{
}

void TShellDataFileHost::saveBeforeOpen()
{
    window_.saveBeforeLeaving(QStringLiteral("Uložiť pôvodné údaje pred otvorením súboru?"));
}

QString TShellDataFileHost::chooseFile(const QString& title)
{
    filedialogs::Request request;
    request.title = title;
    request.dir = window_.setup().openDir;
    request.filter = QStringLiteral("Všetky súbory (*.*)|*.*|Súbory spoločenstva (*.ypx)|*.ypx");
    request.filterIndex = 2;
    request.defaultSuffix = QStringLiteral("ypx");
    request.confirmOverwrite = false;
    return filedialogs::openFileName(&window_, request);
}

void TShellDataFileHost::openingFile(const QString& fileName)
{
    TProgSetup& setup = window_.setup();
    setup.openDir = QFileInfo(fileName).absolutePath() + QLatin1Char('/');
    setup.recentFiles.removeAll(fileName);
}

void TShellDataFileHost::setBankLogin(const QString& meno, const QString& heslo)
{
    window_.setup().dbMeno = meno;
    window_.setup().dbHeslo = heslo;
}

void TShellDataFileHost::clearMainWindow()
{
    window_.ClearMainForm();
}

void TShellDataFileHost::modelReplaced()
{
    opened_ = true;
}

void TShellDataFileHost::readFinished(int32_t, const QString&, bool opened, const RepairLog& log)
{
    opened_ = opened_ || opened;
    if (auto* form = qobject_cast<TLogForm*>(logForm_); form && log.shouldShow()) {
        form->setHeading(log.heading());
        form->setLines(log.lines());
        form->open();  // the owners show behind it at once
    }
}

bool openDataFileInto(TMainForm& window, const QString& fileName, QDialog* logForm)
{
    TShellDataFileHost host(window, fileName, logForm);
    RepairLog log;
    ValueChecker checker;
    OpenF(window.model(), fileName.isEmpty() ? 1 : 11, -1.0, host, log, checker);
    return host.opened();
}
