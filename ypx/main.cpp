#include "ypx/shell/program.h"
#include "ypx/shell/qttranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ypx-menvor"));
    QApplication::setApplicationVersion(QStringLiteral(YPX_VERSION));
    installSlovakQtTranslations(app);
    TProgram program;
    program.start(QApplication::arguments().mid(1));
    return app.exec();
}
