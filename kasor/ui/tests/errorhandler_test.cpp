// The journal's error handler: while the journal is open an error that
// escapes an event handler reaches it and the error report is shown; the
// user goes on, or the journal and the program's data are saved as rescue
// copies and the program ends.
#include "kasor/ui/errorhandler.h"
#include "kasor/journalcontext.h"

#include "testsupport/fixtures/journalfiles.h"

#include "common/platform/errorguard.h"
#include "common/trace/dbglog.h"
#include "kasor/journalformat.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include "common/settings/progsetup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QObject>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class Failing : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("porucha v denníku");
        return QObject::event(e);
    }
};

void deliverFailingEvent()
{
    Failing failing;
    QEvent event(QEvent::User);
    errorguard::deliver(&failing, [&]() { return QCoreApplication::sendEvent(&failing, &event); });
}

// What the error report showed when the user answered it.
struct ReportShown {
    // The answer's timer lives no longer than what it writes into.
    QObject context;
    bool shown = false;
    QString error;
    QString log;
};

// Answers the error report as the user does, with one of its decision
// buttons ("Button4" saves and closes, "BtNo" ignores the error).
void answerReport(const char* button, ReportShown* seen)
{
    QTimer::singleShot(0, &seen->context, [button, seen]() {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->objectName(), QStringLiteral("exceptionForm"));
        seen->shown = true;
        seen->error = form->findChild<QTextEdit*>(QStringLiteral("errMesg"))->toPlainText();
        seen->log = form->findChild<QTextEdit*>(QStringLiteral("errMesgLog"))->toPlainText();
        QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    });
}

struct ProgramStandIn {
    ProgramStandIn()
    {
        errorguard::setHandler([this](QObject*, std::exception_ptr) { ++programHandler; });
        errorguard::setProgramRescue({[this]() {
                                          ++rescued;
                                          return true;
                                      },
                                      [this]() { ++ended; }});
    }
    ~ProgramStandIn()
    {
        errorguard::setHandler({});
        errorguard::setProgramRescue({});
    }
    int programHandler = 0;
    int rescued = 0;
    int ended = 0;
};

class JournalErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        kasor::TJournalContext& c = kasor::context();
        c.startCall();
        auto sample = fixtures::sampleJournal();
        c.DefDennik = std::make_unique<TDefHlavickaDennik>(sample->def);
        c.DennikList = std::make_unique<TDennikList>(std::move(sample->entries));
        c.PocZostatky = sample->balances;
        c.DennikSubor = dir.filePath("Dom.ypx");
    }
    void TearDown() override { kasor::context().releaseJournal(); }

    QTemporaryDir dir;
    ProgramStandIn program;
};

TEST_F(JournalErrors, SaveAndCloseWritesBothRescueCopiesAndEndsTheProgram)
{
    // The program's own rescue copy of the data file does not count.
    QFile(dir.filePath("ZACHRANENE_Dom.ypx")).open(QIODevice::WriteOnly);
    mesgo::ScriptedDialogs dialogs;
    ReportShown report;
    ASSERT_NO_FATAL_FAILURE(answerReport("Button4", &report));
    {
        kasor::JournalErrorGuard guard;
        dbgLog(QStringLiteral("FDennik"), QStringLiteral("BtUseClick"), "()");
        deliverFailingEvent();
    }
    EXPECT_EQ(program.programHandler, 0);
    ASSERT_TRUE(report.shown);
    EXPECT_TRUE(report.error.contains(QStringLiteral("porucha v denníku")));
    EXPECT_TRUE(report.error.contains(QStringLiteral("Verzia programu (ypx.exe): ")));
    EXPECT_TRUE(report.error.contains(QStringLiteral("- modul kasor.dll")));
    // The report page holds the journal's trace, written to its report file.
    EXPECT_TRUE(report.log.contains(QStringLiteral("BtUseClick")));
    EXPECT_TRUE(QFile::exists(kasor::reportPath()));
    EXPECT_TRUE(dialogs.shown().empty()) << "no question besides the report";
    QFile copy(dir.filePath("ZACHRANENE_Dom.acc"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const auto sample = fixtures::sampleJournal();
    EXPECT_EQ(copy.readAll(), fixtures::journalFileBytes(*sample, 2.02));
    EXPECT_EQ(program.rescued, 1);
    EXPECT_EQ(program.ended, 1);

    // A second error: the next free name.
    ASSERT_NO_FATAL_FAILURE(answerReport("Button4", &report));
    {
        kasor::JournalErrorGuard guard;
        deliverFailingEvent();
    }
    EXPECT_TRUE(QFile::exists(dir.filePath("ZACHRANENE_1_Dom.acc")));
}

TEST_F(JournalErrors, IgnoringTheErrorKeepsTheJournalOpen)
{
    // The journal was opened with the program's settings (and its proxy).
    TProgSetup settings;
    settings.useProxy = true;
    settings.proxyAdresa = QStringLiteral("proxy.spolocenstvo.sk");
    settings.proxyPort = 3128;
    kasor::context().DennikProgSetup = &settings;
    mesgo::ScriptedDialogs dialogs;
    ReportShown report;
    ASSERT_NO_FATAL_FAILURE(answerReport("BtNo", &report));
    {
        kasor::JournalErrorGuard guard;
        deliverFailingEvent();
    }
    kasor::context().DennikProgSetup = nullptr;
    ASSERT_TRUE(report.shown);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia!"));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(
        QStringLiteral("Chyba sa bude ignorovať. Skontrolujte údaje o vlastníkoch a predpisoch,  ak")));
    EXPECT_EQ(program.rescued, 0);
    EXPECT_EQ(program.ended, 0);
    EXPECT_EQ(kasor::context().DennikList->Count(), 3);
    EXPECT_FALSE(QFile::exists(dir.filePath("ZACHRANENE_Dom.acc")));
    // With the journal closed the program's handler takes errors again.
    deliverFailingEvent();
    EXPECT_EQ(program.programHandler, 1);
}

TEST_F(JournalErrors, WithoutADataFileNoJournalCopyIsWrittenButTheProgramIsSaved)
{
    kasor::context().DennikSubor.clear();
    mesgo::ScriptedDialogs dialogs;
    ReportShown report;
    ASSERT_NO_FATAL_FAILURE(answerReport("Button4", &report));
    {
        kasor::JournalErrorGuard guard;
        deliverFailingEvent();
    }
    ASSERT_TRUE(report.shown);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Chyba pri ukladaní údajov!!!"));
    EXPECT_EQ(program.rescued, 1);
    EXPECT_EQ(program.ended, 1);
}

} // namespace
