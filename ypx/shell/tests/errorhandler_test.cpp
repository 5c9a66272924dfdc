// An error that escapes an event handler: it reaches the main window's
// handler, "err.rpt" is written, and on request the open data are saved as a
// rescue copy that never replaces the data file or an earlier copy.
#include "startedprogram.h"
#include "testsupport/fixtures/filebytes.h"

#include "ypx/shell/guardedapplication.h"
#include "ypx/shell/rescuecopy.h"

#include "common/model/model.h"
#include "common/platform/apppaths.h"
#include "common/settings/progsetup.h"
#include "common/ui/filedialogs.h"
#include "common/trace/dbglog.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/secretsearch.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QObject>
#include <QTimer>
#include <stdexcept>
#include <gtest/gtest.h>

namespace {

// An object whose event handler fails.
class Failing : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("porucha v obsluhe udalosti");
        return QObject::event(e);
    }
};

// Delivers the failing event as the program's application object does.
bool deliverFailingEvent()
{
    Failing failing;
    QEvent event(QEvent::User);
    return errorguard::deliver(&failing, [&]() { return QCoreApplication::sendEvent(&failing, &event); });
}

// Answers the error report as the user does, with one of its decision
// buttons, and keeps the error text it showed; the answer is dropped with
// `context`, which lives no longer than the text it writes into.
void answerReport(const char* button, QString* shownError, const QObject* context)
{
    QTimer::singleShot(0, context, [button, shownError]() {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->objectName(), "exceptionForm");
        *shownError = form->findChild<QTextEdit*>("errMesg")->toPlainText();
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

} // namespace

TEST(RescueCopy, NamesNeverReplaceAnEarlierCopy)
{
    QSet<QString> existing;
    auto exists = [&existing](const QString& f) { return existing.contains(f); };
    EXPECT_EQ(rescuecopy::fileName("/x/dom.ypx", "/home/u", exists), "/x/ZACHRANENE_dom.ypx");
    existing << "/x/ZACHRANENE_dom.ypx" << "/x/ZACHRANENE_1_dom.ypx";
    EXPECT_EQ(rescuecopy::fileName("/x/dom.ypx", "/home/u", exists), "/x/ZACHRANENE_2_dom.ypx");
    // Past fifty copies the numbering goes on instead of writing copy 51 again.
    for (int n = 2; n <= 60; ++n)
        existing << QStringLiteral("/x/ZACHRANENE_%1_dom.ypx").arg(n);
    EXPECT_EQ(rescuecopy::fileName("/x/dom.ypx", "/home/u", exists), "/x/ZACHRANENE_61_dom.ypx");
    // No data file open: the per-user folder.
    EXPECT_EQ(rescuecopy::fileName("", "/home/u", exists), "/home/u/ZACHRANENE_.ypx");
}

TEST(ErrorGuard, AnErrorOfAnEventHandlerReachesTheHandlerOnce)
{
    QStringList seen;
    errorguard::setHandler([&seen](QObject*, std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            seen << QString::fromLatin1(e.what());
        }
        // An error while the handler runs is not handed to it again.
        deliverFailingEvent();
    });
    EXPECT_FALSE(deliverFailingEvent());
    EXPECT_EQ(seen, QStringList{"porucha v obsluhe udalosti"});
    errorguard::setHandler({});
    EXPECT_THROW(deliverFailingEvent(), std::runtime_error);
}

TEST(ErrorHandler, WritesTheReportAndSavesARescueCopyBesideTheUntouchedFile)
{
    FixedToday today;
    QTemporaryDir data;
    StartedProgram p{StartedProgram::Real{}};
    fillFixtureAssociation(p.program->model(), 6);
    const QString file = data.filePath("dom.ypx");
    ASSERT_EQ(p.main()->SaveAsF1(file, 1), file);
    p.main()->showLoadedModel();
    const QByteArray original = fixtures::bytesOf(file);
    ASSERT_FALSE(original.isEmpty());
    // An earlier rescue copy stays as it is.
    {
        QFile earlier(data.filePath("ZACHRANENE_dom.ypx"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("starsia kopia");
    }
    QFile::remove(dbgtrace::reportPath());
    int ended = 0;
    p.main()->endProgram = [&ended]() { ++ended; };

    {
        // "Ignorovať chybu": the error is ignored with the notice; nothing
        // is saved.
        mesgo::ScriptedDialogs dialogs;
        QString shown;
        const QObject answering;
        ASSERT_NO_FATAL_FAILURE(answerReport("BtNo", &shown, &answering));
        deliverFailingEvent();
        EXPECT_TRUE(shown.contains("porucha v obsluhe udalosti")) << shown.toStdString();
        EXPECT_TRUE(shown.contains("Verzia programu (ypx.exe): ")) << shown.toStdString();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, "Informácia!");
        EXPECT_TRUE(dialogs.shown()[0].text.startsWith("Chyba sa bude ignorovať."));
        EXPECT_TRUE(QFile::exists(dbgtrace::reportPath()));
        EXPECT_FALSE(QFile::exists(data.filePath("ZACHRANENE_1_dom.ypx")));
        EXPECT_EQ(ended, 0);
    }
    {
        // "Uložiť údaje a zatvoriť program".
        mesgo::ScriptedDialogs dialogs;
        QString shown;
        const QObject answering;
        ASSERT_NO_FATAL_FAILURE(answerReport("Button4", &shown, &answering));
        deliverFailingEvent();
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(dialogs.shown().empty());
    }
    const QString rescue = data.filePath("ZACHRANENE_1_dom.ypx");
    EXPECT_TRUE(QFile::exists(rescue));
    EXPECT_EQ(fixtures::bytesOf(file), original);
    EXPECT_EQ(fixtures::bytesOf(data.filePath("ZACHRANENE_dom.ypx")), QByteArray("starsia kopia"));
    // The copy holds the open data: it opens with the same owners.
    StartedProgram q{StartedProgram::Real{}};
    ASSERT_TRUE(q.main()->openDataFile(rescue));
    EXPECT_EQ(q.program->model().NajomniciList.Count(), 6);
}

// The bank password the program holds for the run, with every way the
// program writes a data file (a save, "Uložiť ako", the rescue copy after an
// error) and the files it writes beside them (the report, the settings):
// no byte of any of them holds it, in any form.
TEST(ErrorHandler, NoFileTheProgramWritesHoldsTheBankPassword)
{
    FixedToday today;
    QTemporaryDir data;
    const QString password = "Ťažké-Heslo7";
    StartedProgram p{StartedProgram::Real{}};
    fillFixtureAssociation(p.program->model(), 6);
    const QString file = data.filePath("dom.ypx");
    ASSERT_EQ(p.main()->SaveAsF1(file, 1), file);
    p.main()->showLoadedModel();
    p.main()->setup().dbMeno = "svb12";
    p.main()->setup().dbHeslo = password;
    p.main()->endProgram = []() {};
    {
        mesgo::ScriptedDialogs dialogs;
        p.find<QAction>("Uloi1")->trigger();
        filedialogs::Scripted files;
        files.choose(data.filePath("kopia.ypx"));
        p.find<QAction>("Uloiako1")->trigger();
        QString shown;
        const QObject answering;
        ASSERT_NO_FATAL_FAILURE(answerReport("Button4", &shown, &answering));
        deliverFailingEvent();
        EXPECT_TRUE(dialogs.shown().empty());
        // Closing writes the settings file too.
        p.main()->setup().progEnd = false;
        p.main()->setup().autoCloseSave = false;
        p.main()->close();
    }
    EXPECT_TRUE(QFile::exists(p.dir.filePath("setypx.sda")));
    for (const char* name : {"dom.ypx", "kopia.ypx", "ZACHRANENE_kopia.ypx"}) {
        EXPECT_TRUE(QFile::exists(data.filePath(name))) << name;
        EXPECT_TRUE(fixtures::bytesOf(data.filePath(name)).contains("svb12")) << name;
    }
    EXPECT_TRUE(QFile::exists(dbgtrace::reportPath()));
    for (const QString& folder : {data.path(), p.dir.path(), apppaths::userDataDir()}) {
        EXPECT_GT(fixtures::filesSearched(folder), 0) << folder.toStdString();
        EXPECT_EQ(fixtures::filesHoldingSecret(folder, password), QStringList()) << folder.toStdString();
    }
}
