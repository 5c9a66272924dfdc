// Writes the example association of the README by walking the program's own
// windows, the same road the end-to-end test takes: three entrances of an
// apartment house with twelve flats, the owners from the owner wizard, the
// association's settings, the prescription of monthly advances for every
// owner, one change of owner in May, the payments of the year (one by hand,
// the others imported from a bank statement), the journal of December (cash
// entries and the bank's statement),
// the annual billing of every owner from the billing wizard (a house cost
// typed wrong, set right by editing the billing), and the file
// saved through the program's own "Uložiť ako"; the journal is written
// beside it (FILE.acc). Usage: make_example FILE.ypx
#include "firstmonth.h"
#include "podhajom.h"
#include "roaddriver.h"
#include "yearend.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The offscreen platform tells of every window feature it lacks.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    QTextStream(stderr) << qFormatLogMessage(type, context, text) << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietPlatform);
    // The windows are walked without a display, in the Slovak locale, with
    // the program's settings in a folder of their own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    QTextStream err(stderr);
    if (argc != 2) {
        err << "Usage: make_example FILE.ypx\n";
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    road::FirstMonth road(road::podHajom(), home.path(), QFileInfo(target).fileName());
    try {
        road.run();
        road::YearEnd yearEnd(road, road::podHajomYearEnd(), home.path());
        yearEnd.journal(true);
        yearEnd.billing();
        yearEnd.correction();
        road.save();
    } catch (const road::StepFailed& failed) {
        err << "The example could not be made: " << failed.message() << "\n";
        return 1;
    }
    // The data file and its journal beside it.
    const auto journalOf = [](const QString& dataFile) {
        const QFileInfo info(dataFile);
        return info.dir().filePath(info.completeBaseName() + QStringLiteral(".acc"));
    };
    for (const auto& [from, to] : {std::pair{road.fileName(), target}, {journalOf(road.fileName()), journalOf(target)}}) {
        QFile::remove(to);
        if (!QFile::copy(from, to)) {
            err << "The example could not be written to " << to << "\n";
            return 1;
        }
    }
    return 0;
}
