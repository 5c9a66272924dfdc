// The questions whose "Áno" would lose work, answered through the real
// message box with Enter, Esc and the close box: the data stay open with
// their changes and no file is written over. The program's settings that
// cannot be written as the program closes are told the same way.
#include "fixtureassociation.h"
#include "testsupport/fixtures/filebytes.h"
#include "startedprogram.h"

#include "common/io/fileerror.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/settings/progsetup.h"
#include "common/ui/filedialogs.h"
#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/widgets/desktoplocale.h"
#include "ypx/app/savefailure.h"
#include "ypx/shell/prgsetupfile.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// How a person answers a message box.
enum class KeyAnswer { Enter, Esc, CloseBox };

const char* nameOf(KeyAnswer a)
{
    return a == KeyAnswer::Enter ? "Enter" : a == KeyAnswer::Esc ? "Esc" : "close box";
}

void answer(QMessageBox* box, KeyAnswer a)
{
    if (a == KeyAnswer::Enter)
        QTest::keyClick(box, Qt::Key_Return);
    else if (a == KeyAnswer::Esc)
        QTest::keyClick(box, Qt::Key_Escape);
    else
        box->close();
}

// A message box as it was shown: its text and the button Enter presses.
struct SeenBox {
    QString text;
    QString enterButton;
};

// Answers each message box that opens, in order, with the next of
// `answers` and records it. A box beyond the answers is recorded and
// closed, so that a test never hangs on one.
class BoxAnswers {
public:
    explicit BoxAnswers(std::vector<KeyAnswer> answers) : answers_(std::move(answers))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }
    const std::vector<SeenBox>& seen() const { return seen_; }

private:
    void tick()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered_)
            return;
        answered_ = box;
        const QPushButton* enter = box->defaultButton();
        seen_.push_back({box->text(), enter ? enter->text() : QString()});
        const std::size_t next = seen_.size() - 1;
        answer(box, next < answers_.size() ? answers_[next] : KeyAnswer::CloseBox);
    }

    std::vector<KeyAnswer> answers_;
    std::vector<SeenBox> seen_;
    QPointer<QMessageBox> answered_;
    QTimer timer_;
};

class KeepingQuestions : public fixtures::DesktopLocaleTest {};

// The failed save before closing the program, before closing the file,
// before opening another file (by "Otvoriť" and from the recent files), and
// the new year's export, typed over a file that exists, on a full disk.
TEST_P(KeepingQuestions, EnterEscAndTheCloseBoxLoseNothing)
{
    FixedToday today;
    QTemporaryDir data;
    StartedProgram p{StartedProgram::Real{}};
    fillFixtureAssociation(p.program->model(), 6);
    const QString file = data.filePath("pod-hajom.ypx");
    ASSERT_EQ(p.main()->SaveAsF1(file, 1), file);
    p.main()->showLoadedModel();
    const QByteArray saved = fixtures::bytesOf(file);
    const QString reason = savefailure::message(savefailure::detail(file, fileerror::reason(EFBIG), true));
    ASSERT_TRUE(reason.endsWith(QStringLiteral(". Pôvodný súbor zostal bez zmeny.")));

    // A change not yet saved.
    p.program->model().NajomniciList.Items(0)->priezvisko = QStringLiteral("Zmenený");
    TProgSetup& setup = p.main()->setup();
    setup.autoCloseSave = true;
    setup.saveAsk = true;
    setup.progEnd = false;
    const QString other = data.filePath("iny.ypx");
    ASSERT_TRUE(QFile::copy(file, other));
    setup.recentFiles = QStringList{other};
    // The export's target, an older file of the same name.
    const QString existing = data.filePath("rok 2017.ypx");
    {
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stary subor");
    }
    // A disk that holds the settings but not the data: the save of the data
    // fails as on a full disk.
    const qint64 settingsSize = prgsetupfile::write(setup).size();
    ASSERT_GT(saved.size(), settingsSize + 2048) << "the data file must not fit where the settings do";
    const rlim_t fullDisk = rlim_t(settingsSize + 1024);

    struct Case {
        const char* what;
        // The save question asked first ("Áno" to it saves), or none.
        QString saveQuestion;
        // The question Enter, Esc and the close box answer.
        QString question;
        std::function<void()> command;
        // Its default button, which Enter presses.
        QString enterButton = QStringLiteral("Nie");
    };
    const Case cases[] = {
        {"closing the program", QStringLiteral("Uložiť údaje pred ukončením programu?"),
         reason + QStringLiteral(" Zatvoriť program aj napriek tomu?"),
         [&] { EXPECT_FALSE(p.main()->close()); }},
        {"closing the file", QStringLiteral("Uložiť údaje pred zatvorením súboru?"),
         reason + QStringLiteral(" Zatvoriť súbor aj napriek tomu?"),
         [&] { p.find<QAction>("Nov1")->trigger(); }},
        {"opening another file", QStringLiteral("Uložiť pôvodné údaje pred otvorením súboru?"),
         reason + QStringLiteral(" Otvoriť iný súbor aj napriek tomu?"),
         [&] {
             filedialogs::Scripted files;
             files.choose(other);
             p.find<QAction>("Otvori1")->trigger();
             EXPECT_TRUE(files.requests().empty()) << "no file is chosen once the person kept the data";
         }},
        {"opening a recent file", QStringLiteral("Uložiť pôvodné údaje pred otvorením súboru?"),
         reason + QStringLiteral(" Otvoriť iný súbor aj napriek tomu?"),
         [&] { p.main()->openRecentFile(1); }},
        // The export asks nothing about an existing name: it takes the next
        // free one, and the full disk is told with that name.
        {"the new year's export", QString(),
         savefailure::message(savefailure::detail(data.filePath("rok 2017 1.ypx"), fileerror::reason(EFBIG), false)),
         [&] {
             // The window is answered as a person does: the name typed, then
             // "Exportovať"; after the question it is closed with Esc.
             QTimer window;
             window.setInterval(10);
             QPointer<QDialog> handled;
             QObject::connect(&window, &QTimer::timeout, [&] {
                 auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                 if (!dialog || qobject_cast<QMessageBox*>(dialog) || dialog == handled)
                     return;
                 handled = dialog;
                 auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("LFileName"));
                 auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"));
                 if (name && ok) {
                     name->setFocus();
                     QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                     QTest::keyClicks(name, existing);
                     QTest::mouseClick(ok, Qt::LeftButton);
                 }
                 if (dialog->isVisible())
                     QTest::keyClick(dialog, Qt::Key_Escape);
             });
             window.start();
             p.find<QAction>("Exportdonovhosboru1")->trigger();
             ASSERT_TRUE(handled) << "the export window was shown";
             EXPECT_FALSE(handled->isVisible()) << "the export window has closed";
         },
         // A notice: its one button, no default set, closes it whatever is pressed.
         QString()},
    };
    for (const Case& c : cases) {
        for (const KeyAnswer key : {KeyAnswer::Enter, KeyAnswer::Esc, KeyAnswer::CloseBox}) {
            const std::string at = std::string(c.what) + ", " + nameOf(key) + ", " + GetParam();
            std::vector<KeyAnswer> answers;
            if (!c.saveQuestion.isEmpty())
                answers.push_back(KeyAnswer::Enter);  // "Áno": save first
            answers.push_back(key);
            BoxAnswers boxes(answers);
            {
                fixtures::FileSizeLimit limit(fullDisk);
                ASSERT_TRUE(limit.ok());
                c.command();
            }
            ASSERT_EQ(boxes.seen().size(), answers.size()) << at;
            if (!c.saveQuestion.isEmpty()) {
                EXPECT_EQ(boxes.seen()[0].text, c.saveQuestion) << at;
                EXPECT_EQ(boxes.seen()[0].enterButton, QStringLiteral("Áno")) << at << ": Enter saves";
            }
            EXPECT_EQ(boxes.seen().back().text, c.question) << at;
            EXPECT_EQ(boxes.seen().back().enterButton, c.enterButton) << at;
            // Nothing lost: the window shows the same data, changed and unsaved.
            const YpxModel& m = p.program->model();
            ASSERT_EQ(m.NajomniciList.Count(), 6) << at;
            EXPECT_EQ(m.NajomniciList.Items(0)->priezvisko, QStringLiteral("Zmenený")) << at;
            EXPECT_EQ(m.fileName, file) << at;
            EXPECT_EQ(p.main()->windowTitle(), QStringLiteral("Ypx Menvor - pod-hajom.ypx")) << at;
            EXPECT_TRUE(p.main()->isVisible()) << at;
            // Nothing written over.
            EXPECT_EQ(fixtures::bytesOf(file), saved) << at;
            EXPECT_EQ(fixtures::bytesOf(existing), QByteArray("stary subor")) << at;
            EXPECT_EQ(QDir(data.path()).entryList(QDir::Files).size(), 3) << at << ": no other file left behind";
        }
    }
}

// The program's settings are written as it closes: a file that cannot be
// written is told, and the program stays open unless the person says so.
TEST_P(KeepingQuestions, SettingsThatCannotBeWrittenOnClosingAreTold)
{
    FixedToday today;
    StartedProgram p(QStringList{});
    TProgSetup& setup = p.main()->setup();
    setup.progEnd = false;
    setup.autoCloseSave = false;
    // A folder where the settings file should be: nothing can replace it.
    const QString settings = p.dir.filePath("setypx.sda");
    QFile::remove(settings);
    ASSERT_TRUE(QDir().mkdir(settings));
    for (const KeyAnswer key : {KeyAnswer::Enter, KeyAnswer::Esc, KeyAnswer::CloseBox}) {
        BoxAnswers boxes({key});
        EXPECT_FALSE(p.main()->close()) << nameOf(key);
        ASSERT_EQ(boxes.seen().size(), 1u) << nameOf(key);
        const QString text = boxes.seen()[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Nastavenie programu sa nepodarilo uložiť do súboru\n")
                                    + QDir::toNativeSeparators(settings) + QStringLiteral("\n(")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("). Zatvoriť program aj napriek tomu?"))) << text.toStdString();
        EXPECT_EQ(boxes.seen()[0].enterButton, QStringLiteral("Nie"));
        EXPECT_TRUE(p.main()->isVisible()) << nameOf(key);
    }
    // "Áno": the person lets the program close without its settings.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("Áno"))
                QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_TRUE(p.main()->close());
}

YPX_IN_BOTH_LOCALES(KeepingQuestions);

} // namespace
