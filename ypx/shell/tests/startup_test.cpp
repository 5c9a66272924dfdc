// The program as a user starts it: real message boxes, the real reader and
// writer, the example association, Qt's own texts in Slovak.

#include "testsupport/fixtures/quickoptions.h"
#include "ypx/app/boundlibs.h"
#include "ypx/shell/mainform.h"
#include "ypx/shell/prgsetupdialog.h"
#include "ypx/shell/program.h"
#include "ypx/shell/qttranslations.h"
#include "ypx/shell/startform.h"
#include "common/platform/versiontext.h"

#include "common/model/model.h"
#include "common/settings/progsetup.h"
#include "common/time/clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Start-up through the real message boxes: the missing banking library is
// reported in a message box that a key press closes; the program goes on,
// shows the example file named on the command line and ends only when its
// main window is closed.
TEST(ProgramStart, RealMessageBoxesLeaveTheProgramRunningUntilItsMainWindowCloses)
{
    ypxclock::setFixed(QDateTime(QDate(2026, 10, 20), QTime(10, 0)));
    // The program folder holds the real writer and nothing else.
    QTemporaryDir dir;
    const QString ravel = TBoundLibraries::fileName("ravel");
    ASSERT_TRUE(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(ravel), dir.filePath(ravel)));
    TProgram program(fixtures::quickOptions(dir.path(), dir.path()));

    QStringList boxes;
    QTimer dismiss;
    dismiss.setInterval(20);
    QObject::connect(&dismiss, &QTimer::timeout, [&boxes]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
            QTest::keyClick(box, Qt::Key_Return);
        } else if (modal) {
            boxes << QStringLiteral("unexpected ") + modal->objectName();
            modal->close();
        }
    });
    dismiss.start();

    // The start-up's own work is over once the timers the window starts on
    // showing have run, the update check has ended and no box is open.
    auto startUpOver = [](TMainForm* main) {
        for (const char* timer : {"TimerOpenFile", "TimerOnlineUcet", "CheckAktual"})
            if (main->findChild<QTimer*>(QString::fromLatin1(timer))->isActive())
                return false;
        return !main->updateCheckRunning() && !QApplication::activeModalWidget();
    };
    bool shown = false;
    bool closing = false;
    bool stillUp = false;
    int owners = 0;
    QString caption;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&]() {
        TMainForm* main = program.mainForm();
        if (closing || !main || !main->isVisible() || program.splash()->isVisible())
            return;
        if (!shown) {
            owners = main->findChild<QListWidget*>(QStringLiteral("ZoznamNaj"))->count();
            if (owners == 0)
                return;
            shown = true;
            caption = main->windowTitle();
        }
        if (!startUpOver(main))
            return;
        closing = true;
        // The program is still there once every event its start-up posted
        // has been handled; then it is closed.
        QTimer::singleShot(0, main, [&program, &stillUp]() {
            TMainForm* m = program.mainForm();
            stillUp = m->isVisible();
            m->setup().progEnd = false;
            m->setup().autoCloseSave = false;
            m->close();
        });
    });
    watch.start();
    // A watchdog that lives only as long as this test.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, []() { QCoreApplication::exit(2); });
    watchdog.start(20000);

    program.start({QStringLiteral(YPX_EXAMPLE_FILE)});
    const int exitCode = QApplication::exec();
    ypxclock::reset();

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Chyba: Knižnica vortel.dll sa nenašla")});
    EXPECT_TRUE(shown);
    EXPECT_TRUE(stillUp);
    EXPECT_EQ(owners, 13);
    EXPECT_EQ(caption, QStringLiteral("Ypx Menvor - pod-hajom.ypx"));
    // The platform adds no program name to the windows' captions.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

TEST(ProgramStart, DialogsBelongToTheMainWindowAndTheSplashShowsTheShortVersion)
{
    QTemporaryDir dir;
    TProgramOptions options = fixtures::quickOptions(dir.path(), dir.path());
    options.showMainWindow = false;
    TProgram program(options);
    program.bindHooks = [](TBindHooks hooks) {
        hooks.showError = [](const QString&, const QString&) {};
        return hooks;
    };
    program.start({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.windowsCreated(); }, 5000));
    for (const QString& name : program.creationOrder()) {
        if (auto* dialog = qobject_cast<QDialog*>(program.window(name))) {
            EXPECT_EQ(dialog->parentWidget(), program.mainForm()) << name.toStdString();
        }
    }
    EXPECT_EQ(program.mainForm()->prgSetupDialog()->parentWidget(), program.mainForm());
    EXPECT_EQ(program.splash()->findChild<QLabel*>(QStringLiteral("Label2"))->text(), versiontext::shortText());
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST(VersionText, ShortAndFullForms)
{
    // The short form of a version 2 is the year the program is known by.
    EXPECT_EQ(versiontext::shortText(QStringLiteral("2.8.0")), QStringLiteral("2008"));
    EXPECT_EQ(versiontext::shortText(QStringLiteral("2.5.0.731")), QStringLiteral("2008"));
    EXPECT_EQ(versiontext::shortText(QStringLiteral("3.1.0.12")), QStringLiteral("3.1"));
    EXPECT_EQ(versiontext::shortText(QStringLiteral("3")), QStringLiteral("3.0"));
    EXPECT_EQ(versiontext::fullText(QStringLiteral("2.8.0")), QStringLiteral("2.8.0.0"));
    EXPECT_EQ(versiontext::fullText(QStringLiteral("2.8.1.7")), QStringLiteral("2.8.1.7"));
    EXPECT_EQ(versiontext::fullText(QStringLiteral("2.5.0.731")), QStringLiteral("2.5.0.731"));
}

TEST(QtTexts, StandardButtonsSpeakSlovak)
{
    ASSERT_TRUE(installSlovakQtTranslations(*QCoreApplication::instance()));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ypx Menvor"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Zrušiť"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nie"));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("Án&o"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Otvoriť"));
    // The file dialogs' type column.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("Priečinok"));
}
