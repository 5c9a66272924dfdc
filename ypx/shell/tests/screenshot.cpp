// Takes the picture of the main window the README shows: a fixture
// association of 20 owners, drawn offscreen. Usage: shell_screenshot FILE.png [MENU.png]
#include "fixtureassociation.h"

#include "ypx/shell/program.h"

#include "common/model/model.h"
#include "common/time/clock.h"

#include <QApplication>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTimer>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    ypxclock::setFixed(QDateTime(QDate(2016, 5, 20), QTime(10, 0)));

    TProgramOptions options;
    options.splashWaitMs = 0;
    options.splashTimerMs = 10;
    TProgram program(options);
    program.bindHooks = [](TBindHooks hooks) {
        hooks.showError = [](const QString&, const QString&) {};
        return hooks;
    };
    program.readDataFile = [&program](YpxModel& model, const QString& name, QProgressBar*) {
        fillFixtureAssociation(model, 20);
        model.fileName = name;
        program.mainForm()->showLoadedModel();
        return true;
    };
    QSignalSpy ready(&program, &TProgram::windowsReady);
    program.start({});
    ready.wait(5000);
    TMainForm* main = program.mainForm();
    main->resize(1016, 640);
    main->openDataFile(QStringLiteral("/data/pod hajom.ypx"));
    main->findChild<QListWidget*>(QStringLiteral("ZoznamNaj"))->setCurrentRow(3);
    main->findChild<QListWidget*>(QStringLiteral("Mesiac"))->setCurrentRow(2);
    QApplication::processEvents();
    if (argc > 2) {
        // A second file gets the "Súbor" menu, drawn as it opens.
        auto* menu = main->findChild<QMenu*>(QStringLiteral("Sbor1"));
        menu->popup(main->mapToGlobal(QPoint(0, 24)));
        QApplication::processEvents();
        menu->grab().save(QString::fromLocal8Bit(argv[2]));
        menu->hide();
    }
    return main->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
