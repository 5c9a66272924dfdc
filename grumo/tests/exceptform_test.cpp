// The error-report dialog as the user works it: the pages it fills, the
// e-mail composed through the mail seam, the saved text and the decisions.
#include "grumo/exceptform.h"
#include "grumo/grumo.h"
#include "grumo/reportmail.h"

#include "common/io/fileerror.h"
#include "common/io/safesave.h"
#include "common/platform/apppaths.h"
#include "common/ui/filedialogs.h"
#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/widgets/namedchild.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <stdexcept>
#include <gtest/gtest.h>

#include <cerrno>

using fixtures::namedChild;

namespace {

// The file is flushed and closed when f goes out of scope, so the caller can read it at once. The
// returned path is good only while dir lives, as QTemporaryDir removes its folder.
QString writeReportFile(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString name = dir.filePath("err.rpt");
    QFile f(name);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return name;
}

// The password set here turns up in the trace of the first test without any key before it, so the
// dialog can mask it only by knowing these settings.
TNetSetup proxyWithPassword()
{
    TNetSetup net;
    net.useProxy = true;
    net.proxyAdresa = "proxy.local";
    net.proxyPort = 3128;
    net.proxyHeslo = "proxyTajne123";
    return net;
}

// Records the composed e-mails instead of opening a mail program.
struct RecordedMail {
    // The launcher keeps a pointer to this object, so the recorder must stay in place while mail
    // is sent. With starts false, reportmail::send() returns 1, as if no mail program had started.
    explicit RecordedMail(bool starts = true)
    {
        reportmail::setLauncher([this, starts](const reportmail::Message& m) {
            messages.push_back(m);
            // Read during the call, because a later mail may rewrite the same file. Without a
            // readable attachment nothing is added, so this list can be shorter than messages.
            QFile f(m.attachment);
            if (f.open(QIODevice::ReadOnly))
                attachments << QString::fromUtf8(f.readAll());
            return starts;
        });
    }
    // Takes away the launcher that points to this object. It clears whichever launcher is set, so
    // two recorders must not overlap.
    ~RecordedMail() { reportmail::setLauncher({}); }
    std::vector<reportmail::Message> messages;
    QStringList attachments;
};

template <typename W>
W* child(QWidget* form, const char* name)
{
    W* w = form->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

} // namespace

TEST(ExceptForm, ThePagesShowTheErrorAndTheTraceWithoutSecrets)
{
    QTemporaryDir dir;
    // One line hides its secret in an address query, the other holds the proxy password as a bare
    // word.
    const QString report = writeReportFile(
        dir, "20260305.180710 >> TFBanking::Login(https://banka.sk/login?user=1&pwd=x) \r\n"
             "20260305.180711 >> TMainForm::Proxy(proxyTajne123) \r\n");
    TexceptionForm form(proxyWithPassword(), TMakerService{});
    form.fill({"std::runtime_error", "zlé číslo", "Chyba počas behu programu"}, "ZoznamNaj", "Verzia programu (ypx.exe): 2.8.0.0", report);
    // The user reads what kind of error it is; the report passed on names
    // its class for the maker.
    EXPECT_EQ(namedChild<QTextEdit>(form, "errMesg")->toPlainText(),
              "Typ (ClassName):\tChyba počas behu programu\nSpráva:\t\tzlé číslo\nVýnimku vyvolal:\tZoznamNaj\n"
              "Verzia programu (ypx.exe): 2.8.0.0");
    EXPECT_TRUE(form.BuildReport().contains(
        "Chybové hlásenie:\n----------------\nTyp (ClassName):\tstd::runtime_error\nSpráva:\t\tzlé číslo\n"))
        << form.BuildReport().toStdString();
    // The wording meant for the user must not slip into the report, which carries the class name
    // in its place.
    EXPECT_FALSE(form.BuildReport().contains("Chyba počas behu programu"));
    // The cut from "?" to the next blank also takes the closing bracket of Login(...). The \r\n
    // ends are shown as \n, and the last one adds no empty line.
    EXPECT_EQ(namedChild<QTextEdit>(form, "errMesgLog")->toPlainText(),
              "20260305.180710 >> TFBanking::Login(https://banka.sk/login \n"
              "20260305.180711 >> TMainForm::Proxy(***) ");

    struct Case { bool named; bool exists; QString log; };
    // Without a file name the log page stays empty; a name whose file is missing gives the
    // message.
    for (const Case& c : {Case{false, false, ""}, Case{true, false, "Chyba report súbor sa nenašiel."}}) {
        TexceptionForm other(TNetSetup{}, TMakerService{});
        other.fill({"X", "m", "Chyba počas behu programu"}, "s", "v", c.named ? dir.filePath("ziadny.rpt") : QString());
        EXPECT_EQ(namedChild<QTextEdit>(other, "errMesgLog")->toPlainText(), c.log);
    }
}

TEST(ExceptForm, WithoutTheMakersAddressOnlyEmailAndSavingAreOffered)
{
    TexceptionForm form(TNetSetup{}, TMakerService{});
    form.fill({"X", "m", "Chyba počas behu programu"}, "s", "v", QString());
    // isVisible() is true only once the window itself is shown, so the checks of the note below
    // depend on this call.
    form.show();
    auto* send = namedChild<QPushButton>(form, "Button1");
    auto* asEmail = namedChild<QCheckBox>(form, "cbEmail");
    auto* note = namedChild<QLabel>(form, "Label13");
    EXPECT_FALSE(send->isEnabled());
    EXPECT_TRUE(namedChild<QPushButton>(form, "Button2")->isEnabled());
    EXPECT_FALSE(note->isVisible());
    // Ticking the box switches Button1 to the e-mail way, which needs no service address;
    // unticking it must undo both the note and the button.
    QTest::mouseClick(asEmail, Qt::LeftButton);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(send->isEnabled());
    QTest::mouseClick(asEmail, Qt::LeftButton);
    EXPECT_FALSE(note->isVisible());
    EXPECT_FALSE(send->isEnabled());

    TMakerService service;
    service.address = "https://chyby.example.sk";
    TexceptionForm withService(TNetSetup{}, service);
    EXPECT_TRUE(namedChild<QPushButton>(withService, "Button1")->isEnabled());
    EXPECT_TRUE(namedChild<QLabel>(withService, "Label15")->text().startsWith(
        "Chybové hlásenie sa odošle automaticky pomocou www stránky chyby.example.sk."));
}

TEST(ExceptForm, TheEmailCarriesTheReportAndTheCleanTraceAsAttachment)
{
    QTemporaryDir dir;
    // The trace holds a password and \r\n line ends, so the attachment can be seen to differ from
    // the raw file.
    const QString report = writeReportFile(dir, "krok 1 heslo=abc \r\nkrok 2 \r\n");
    TMakerService service;
    service.reportEmail = "chyby@example.sk";
    TexceptionForm form(TNetSetup{}, service);
    form.fill({"X", "zle", "Chyba počas behu programu"}, "s", "v", report);
    form.show();
    QTest::mouseClick(namedChild<QCheckBox>(form, "cbEmail"), Qt::LeftButton);
    auto* email = namedChild<QLineEdit>(form, "email");
    // Removes whatever the field starts with; otherwise the typed address would be added to it.
    email->clear();
    QTest::keyClicks(email, "spravca@dom.sk");
    {
        // This launcher answers false: the label then blames the mail program, and Button1 stays
        // enabled for another try. The block ends the recorder before the next one is made, whose
        // launcher its destructor would otherwise clear.
        RecordedMail mail(false);
        QTest::mouseClick(namedChild<QPushButton>(form, "Button1"), Qt::LeftButton);
        EXPECT_EQ(namedChild<QLabel>(form, "Label15")->text(),
                  "Spávu sa nepodarilo odoslať. Pravdepodobne nie je nakonfigurovaný program pre odosielanie pošty.");
        EXPECT_TRUE(namedChild<QPushButton>(form, "Button1")->isEnabled());
    }
    RecordedMail mail;
    QTest::mouseClick(namedChild<QPushButton>(form, "Button1"), Qt::LeftButton);
    // ASSERT stops the test here, as messages[0] below would otherwise read past the end of an
    // empty vector.
    ASSERT_EQ(mail.messages.size(), 1u);
    const reportmail::Message& m = mail.messages[0];
    EXPECT_EQ(m.to, "chyby@example.sk");
    EXPECT_EQ(m.subject, "Ypx Menvor - Hlasenie o chybe");
    EXPECT_TRUE(m.body.startsWith("Hlásenie o chybe\n----------------\ne-mail: spravca@dom.sk\n"));
    // The trace travels as the attachment and is not repeated in the body.
    EXPECT_FALSE(m.body.contains("krok 1"));
    ASSERT_EQ(mail.attachments.size(), 1);
    // "heslo=abc" is masked and each \r is dropped, but the blank that ends each line is kept.
    EXPECT_EQ(mail.attachments[0], "krok 1 heslo=*** \nkrok 2 \n");
    EXPECT_EQ(namedChild<QLabel>(form, "Label15")->text(), "Správa o chybe bola úspešne odpslaná. Ďakujem za Váš čas.");
    // Once the report has been passed on, both ways of passing it on are closed.
    EXPECT_FALSE(namedChild<QPushButton>(form, "Button1")->isEnabled());
    EXPECT_FALSE(namedChild<QPushButton>(form, "Button2")->isEnabled());

    // The trace file gone since the dialog opened: no mail, code 3.
    TexceptionForm gone(TNetSetup{}, service);
    gone.fill({"X", "zle", "Chyba počas behu programu"}, "s", "v", report);
    // Removed only after fill(), so that the dialog has already loaded the trace and then misses
    // its file when the mail is composed.
    QFile::remove(report);
    EXPECT_EQ(gone.SendByMail(), 3);
}

// A disk that cannot take the attachment: the earlier attachment stays
// whole, no mail is composed, and the dialog does not blame the mail program.
TEST(ExceptForm, AnAttachmentTheDiskDoesNotTakeIsToldAndLeavesTheOldOne)
{
    QTemporaryDir dir;
    QByteArray trace;
    // The lines take 39 to 41 bytes each, 8090 in all, far above the limit of 1000 bytes set
    // below.
    for (int i = 0; i < 200; ++i)
        trace += "20260305.180710 >> TMainForm::krok " + QByteArray::number(i) + " \r\n";
    const QString report = writeReportFile(dir, trace);
    const QString attachment = apppaths::userFile("hlasenie-o-chybe.txt");
    // An older attachment under the very name the dialog uses; a write straight into that file
    // would destroy it.
    ASSERT_TRUE(safesave::save(attachment, QByteArray("staršia príloha\n")));
    TMakerService service;
    service.reportEmail = "chyby@example.sk";
    TexceptionForm form(TNetSetup{}, service);
    form.fill({"X", "zle", "Chyba počas behu programu"}, "s", "v", report);
    form.show();
    QTest::mouseClick(namedChild<QCheckBox>(form, "cbEmail"), Qt::LeftButton);
    RecordedMail mail;
    {
        // While this block lasts, a file cannot grow past 1000 bytes and the write fails with
        // EFBIG. The trace and the old attachment are written before it, and the checks run after
        // it.
        fixtures::FileSizeLimit limit(rlim_t(1000));
        ASSERT_TRUE(limit.ok());
        QTest::mouseClick(namedChild<QPushButton>(form, "Button1"), Qt::LeftButton);
    }
    EXPECT_TRUE(mail.messages.empty());
    EXPECT_EQ(namedChild<QLabel>(form, "Label15")->text(),
              "Správu sa nepodarilo pripraviť: záznam o chybe sa nepodarilo uložiť na disk ako prílohu do súboru „"
                  + attachment + "“ (" + fileerror::reason(EFBIG) + ").");
    // The failed attempt must not count as passed on, since the same button is pressed again
    // below.
    EXPECT_TRUE(namedChild<QPushButton>(form, "Button1")->isEnabled());
    QFile kept(attachment);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("staršia príloha\n"));
    // With room again the mail goes, with the whole trace attached.
    QTest::mouseClick(namedChild<QPushButton>(form, "Button1"), Qt::LeftButton);
    ASSERT_EQ(mail.attachments.size(), 1);
    // "krok 199" is in the last line of the trace, so finding it shows that the end was not cut
    // off.
    EXPECT_TRUE(mail.attachments[0].contains("krok 199"));
    // The mask leaves out 0x0700, Qt's bits for the current user. What remains must be read and
    // write for the owner and nothing for the group or others, as the trace is private.
    EXPECT_EQ(QFile::permissions(attachment) & QFileDevice::Permissions(0x7077),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(ExceptForm, SavingWritesTheReportAndTheTrace)
{
    QTemporaryDir dir;
    const QString report = writeReportFile(dir, "krok 1 \r\nkrok 2 \r\n");
    TexceptionForm form(TNetSetup{}, TMakerService{});
    form.fill({"X", "zle", "Chyba počas behu programu"}, "s", "v", report);
    form.show();
    QTest::keyClicks(namedChild<QTextEdit>(form, "errPopis"), "Klikol som na Ulozit.");
    const QString saved = dir.filePath("hlasenie.txt");
    {
        // Answers the file dialog with the chosen path, so the click does not wait for a user. Its
        // block ends before the second script is set up.
        filedialogs::Scripted files;
        files.choose(saved);
        QTest::mouseClick(namedChild<QPushButton>(form, "Button2"), Qt::LeftButton);
        ASSERT_EQ(files.requests().size(), 1u);
        EXPECT_EQ(files.requests()[0].title, "Uložiť ako ...");
        EXPECT_EQ(files.requests()[0].filterIndex, 2);
    }
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.startsWith("Hlásenie o chybe\n"));
    EXPECT_TRUE(text.contains("Popis chyby:\n----------------\nKlikol som na Ulozit.\n"));
    // Each trace line ends in two blanks: its own, left after the \r was dropped, and the one
    // savedFileText() puts before the line end.
    EXPECT_TRUE(text.endsWith("\n\n \nkrok 1  \nkrok 2  \n")) << text.toStdString();

    // A folder that does not exist: the message, and no file.
    filedialogs::Scripted files;
    // The folder "niet" is never made, so creating the file fails with ENOENT, and the label gives
    // both the path and that reason.
    files.choose(dir.filePath("niet/hlasenie.txt"));
    QTest::mouseClick(namedChild<QPushButton>(form, "Button2"), Qt::LeftButton);
    EXPECT_EQ(namedChild<QLabel>(form, "Label12")->text(),
              "Chyba, nepodarilo sa vytvoriť súbor „" + dir.filePath("niet/hlasenie.txt") + "“ ("
                  + fileerror::reason(ENOENT) + ").");
    // Cancelling the file dialog does nothing.
    files.cancel();
    QTest::mouseClick(namedChild<QPushButton>(form, "Button2"), Qt::LeftButton);
}

// A disk that fills up while the report is saved: the label names the file
// and why, and the report saved there before stays whole.
TEST(ExceptForm, ASaveTheDiskDoesNotTakeNamesTheFileAndWhy)
{
    QTemporaryDir dir;
    QByteArray trace;
    for (int i = 0; i < 200; ++i)
        trace += "20260305.180710 >> TMainForm::krok " + QByteArray::number(i) + " \r\n";
    const QString report = writeReportFile(dir, trace);
    const QString saved = dir.filePath("hlasenie.txt");
    // The older report lies at the path chosen below, so a save that truncated the file before
    // writing would be noticed.
    ASSERT_TRUE(safesave::save(saved, QByteArray("staršie hlásenie\n")));
    TexceptionForm form(TNetSetup{}, TMakerService{});
    form.fill({"X", "zle", "Chyba počas behu programu"}, "s", "v", report);
    form.show();
    filedialogs::Scripted files;
    files.choose(saved);
    {
        // The limit covers only the click; the report needs more than 1000 bytes because it
        // includes the long trace.
        fixtures::FileSizeLimit limit(rlim_t(1000));
        ASSERT_TRUE(limit.ok());
        QTest::mouseClick(namedChild<QPushButton>(form, "Button2"), Qt::LeftButton);
    }
    EXPECT_EQ(namedChild<QLabel>(form, "Label12")->text(),
              "Chyba, nepodarilo sa vytvoriť súbor „" + saved + "“ (" + fileerror::reason(EFBIG) + ").");
    QFile kept(saved);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("staršie hlásenie\n"));
    // The two files are err.rpt and hlasenie.txt. Hidden files are counted too, so a temporary
    // file left behind by the failed save would make three.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(ExceptForm, TheDialogEndsWithTheUsersDecision)
{
    struct Case { const char* button; int result; };
    // A null button stands for leaving with Escape, which ExceptionMsg() reports as 2.
    for (const Case c : {Case{"BtNo", 5}, Case{"Button4", 3}, Case{nullptr, 2}}) {
        // ExceptionMsg() blocks in exec() until the dialog ends. The zero timer is therefore set
        // beforehand and fires inside the dialog's own event loop, where the modal widget can be
        // found.
        QTimer::singleShot(0, [c]() {
            QWidget* form = QApplication::activeModalWidget();
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->objectName(), "exceptionForm");
            if (c.button)
                QTest::mouseClick(form->findChild<QPushButton*>(c.button), Qt::LeftButton);
            else
                QTest::keyClick(form, Qt::Key_Escape);
        });
        TNetSetup net;
        QObject sender;
        sender.setObjectName("ZoznamNaj");
        // The empty report path leaves the log page without a trace; the decision does not depend
        // on it.
        EXPECT_EQ(ExceptionMsg(&sender, QString(), "v", std::make_exception_ptr(std::runtime_error("x")), net),
                  c.result);
    }
}
