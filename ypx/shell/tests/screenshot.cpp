// Takes the picture of the main window the README shows: the example
// association, read by the program's own reader and drawn offscreen.
// Usage: shell_screenshot FILE.png [MENU.png] [WIDTHxHEIGHT|open] [start|find|paste|longname]
// ("open" keeps the size the window opens at; "start" draws the start panel
// after the example was opened and closed, "find" and "paste" draw those
// dialogs instead of the main window, "longname" gives the owner shown a
// name of sixty characters).
#include "ypx/shell/program.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/settings/progsetup.h"
#include "testsupport/fixtures/screenshot.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTimer>

namespace {

bool draw(int argc, char** argv)
{
    QSize size(1016, 640);
    const bool openingSize = argc > 3 && QLatin1String(argv[3]) == QLatin1String("open");
    if (argc > 3 && !openingSize) {
        const QStringList wh = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
        if (wh.size() == 2)
            size = QSize(wh[0].toInt(), wh[1].toInt());
    }

    TProgramOptions options;
    options.splashWaitMs = 0;
    options.splashTimerMs = 10;
    TProgram program(options);
    program.bindHooks = [](TBindHooks hooks) {
        hooks.showError = [](const QString&, const QString&) {};
        return hooks;
    };
    QSignalSpy ready(&program, &TProgram::windowsReady);
    program.start({});
    ready.wait(5000);
    TMainForm* main = program.mainForm();
    if (!openingSize)
        main->resize(size);
    if (!main->openDataFile(QStringLiteral(YPX_EXAMPLE_FILE)))
        return false;
    const QLatin1String mode(argc > 4 ? argv[4] : "");
    main->findChild<QListWidget*>(QStringLiteral("ZoznamNaj"))->setCurrentRow(1);
    if (mode == QLatin1String("longname")) {
        Najomnik& owner = *program.model().NajomniciList.Items(1);
        owner.priezvisko = QStringLiteral("Kováčová-Horváthová-Szabóová-Baloghová-Tóthová-Nagyová-Vargová");
        owner.priezvisko = owner.priezvisko.left(60 - owner.meno.size() - 1);
    }
    main->ZobrazRec();
    main->findChild<QListWidget*>(QStringLiteral("Mesiac"))->setCurrentRow(8);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    if (argc > 2 && argv[2][0] != '\0') {
        // A second file gets the "Súbor" menu, drawn as it opens.
        auto* menu = main->findChild<QMenu*>(QStringLiteral("Sbor1"));
        menu->popup(main->mapToGlobal(QPoint(0, 24)));
        QApplication::processEvents();
        menu->grab().save(QString::fromLocal8Bit(argv[2]));
        menu->hide();
    }
    if (mode == QLatin1String("find") || mode == QLatin1String("paste")) {
        QWidget* dialog = program.window(mode == QLatin1String("find") ? QStringLiteral("FindForm")
                                                                        : QStringLiteral("CopyForm"));
        if (mode == QLatin1String("find"))
            dialog->findChild<QLineEdit*>(QStringLiteral("fText"))->setText(QStringLiteral("Kováč"));
        else
            main->findChild<QAction*>(QStringLiteral("Koprova1"))->trigger();
        dialog->show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return dialog->grab().save(QString::fromLocal8Bit(argv[1]));
    }
    if (mode == QLatin1String("start")) {
        main->setup().autoCloseSave = false;
        main->OpenNew();
        QApplication::processEvents();
    }
    return main->grab().save(QString::fromLocal8Bit(argv[1]));
}

} // namespace

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2026, 10, 20), QTime(10, 0)),
                                    [argc, argv](const QStringList&) { return draw(argc, argv); });
}
