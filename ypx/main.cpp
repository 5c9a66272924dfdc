#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ypx-menvor"));
    QApplication::setApplicationVersion(QStringLiteral(YPX_VERSION));
    QTextStream(stdout) << "Ypx Menvor " << YPX_VERSION
                        << ": the main window is not built yet; nothing to show.\n";
    return 0;
}
