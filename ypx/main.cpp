#include "ypx/shell/guardedapplication.h"
#include "ypx/shell/program.h"
#include "ypx/shell/qttranslations.h"

#include "common/platform/versiontext.h"

int main(int argc, char** argv)
{
    // Errors that escape an event handler reach the main window's handler.
    TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ypx-menvor"));
    QApplication::setApplicationVersion(versiontext::fullText());
    installSlovakQtTranslations(app);
    TProgram program;
    program.start(QApplication::arguments().mid(1));
    return app.exec();
}
