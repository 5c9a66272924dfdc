// The help menu: the help file next to the program, and the about box.
#include "ypx/shell/mainformcommands.h"

#include "ypx/shell/aboutbox.h"
#include "ypx/shell/mainform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {

// Built from the program's own folder, so the working directory the program was started in does
// not matter.
QString helpFilePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Help/Ypx_menvor.hlp"));
}

} // namespace

namespace mainform {

void connectHelpCommands(TMainForm& window)
{
    onReadingCommand(window, QStringLiteral("NpovedapreYpxMenvora1"), [&window]() {
        const QString help = helpFilePath();
        // The file is tested first, so openUrl runs only for one that exists; a missing file and a
        // failed opening end in the same message.
        if (!QFileInfo(help).isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(help)))
            QMessageBox::critical(&window, QStringLiteral("Chyba"), QStringLiteral("Súbor nápovedy nebol nájdený !!!"),
                                  QMessageBox::Ok);
    });
    onReadingCommand(window, QStringLiteral("OPrograme1"), [&window]() {
        // Without the window the command does nothing; otherwise exec holds it until the box is
        // closed.
        if (auto* about = window.windowOf<TAboutBox>(QStringLiteral("AboutBox")))
            about->exec();
    });
}

} // namespace mainform
