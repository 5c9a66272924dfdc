// The bank password and the system keyring as the program meets them: the
// keyring may first ask a person at its own prompt (a keyring made anew, an
// unlock) and answer whenever that is answered, or be cancelled. The
// program neither waits for it (its windows paint and the opening goes on)
// nor falls over when the answer comes, whenever it comes.
#include "startedprogram.h"
#include "testsupport/fixtures/filebytes.h"

#include "ravel/datafilewriter.h"
#include "ypx/setup/ypxsetup.h"
#include "ypx/shell/datafilehost.h"
#include "ypx/shell/mainform.h"

#include "testsupport/fixtures/secretsearch.h"
#include "testsupport/fixtures/standinkeyring.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/paintsagain.h"
#include "testsupport/widgets/typetext.h"

#include "common/io/safesave.h"
#include "common/model/datafile.h"
#include "common/settings/progsetup.h"
#include "mesgo/scripteddialogs.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using keyring::Answer;

namespace {

const QString kLogin = QStringLiteral("12345678");
const QString kKey = QStringLiteral("bank/12345678");

// The messages shown with this text.
int shownWith(const mesgo::ScriptedDialogs& dialogs, const QString& text)
{
    int count = 0;
    for (const auto& shown : dialogs.shown())
        count += shown.text == text ? 1 : 0;
    return count;
}

// A data file of an older program, which kept the bank login with its
// password in the file.
void writeFileWithPassword(YpxModel& model, const QString& fileName, const QString& login, const QString& password)
{
    fillFixtureAssociation(model, 4);
    TDataFile bundle = model.bundle();
    bundle.nazovYpx = model.ypx.nazov;
    bundle.login = login;
    bundle.heslo = password;
    const safesave::Result written = safesave::save(
        fileName, [&](QIODevice& device) { return ravel::writeDataFile(device, bundle, model.ypx); },
        safesave::Access::OwnerOnly);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fixtures::holdsSecret(file.readAll(), password));
}

} // namespace

// An older data file still holds the bank password: it moves to the
// keyring, whose prompt waits for a person; the program has the password
// for the run at once, and a cancel long after is harmless.
TEST(BankKeyring, AFilesPasswordGoesToTheKeyringWithoutWaitingForItsPrompt)
{
    fixtures::StandInKeyring keyring;
    StartedProgram p;
    mesgo::ScriptedDialogs dialogs;
    TShellDataFileHost host(*p.main(), QString(), nullptr);
    host.setBankLogin(kLogin, QStringLiteral("heslo"));
    EXPECT_EQ(p.main()->setup().dbHeslo, QStringLiteral("heslo"));
    ASSERT_EQ(keyring.waiting(), 1);
    EXPECT_EQ(keyring.asked()[0].kind, fixtures::StandInKeyring::Request::Write);
    EXPECT_EQ(keyring.asked()[0].key, kKey);
    EXPECT_TRUE(fixtures::paintsAgain(*p.main()));

    keyring.answerAll(Answer::Refused);
    EXPECT_EQ(p.main()->setup().dbHeslo, QStringLiteral("heslo"));
    EXPECT_TRUE(keyring.kept().isEmpty());
    const QString told = keyring::fileNotKeptMessage(Answer::Refused);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownWith(dialogs, told) > 0; }, 5000));
}

// The password of an older file the keyring did not take is held for the
// run: opening the saved file again (now without it), or another file and
// then this one, brings it back, without a further word.
TEST(BankKeyring, AHeldPasswordSurvivesReopeningTheFile)
{
    fixtures::StandInKeyring keyring;
    StartedProgram p;
    mesgo::ScriptedDialogs dialogs;
    TShellDataFileHost host(*p.main(), QString(), nullptr);
    host.setBankLogin(kLogin, QStringLiteral("heslo"));
    keyring.answerAll(Answer::Cancelled);
    const QString told = keyring::fileNotKeptMessage(Answer::Cancelled);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownWith(dialogs, told) > 0; }, 5000));

    host.setBankLogin(kLogin, QString());
    EXPECT_EQ(p.main()->setup().dbHeslo, QStringLiteral("heslo"));
    host.setBankLogin(QStringLiteral("87654321"), QString());
    EXPECT_TRUE(p.main()->setup().dbHeslo.isEmpty());
    host.setBankLogin(kLogin, QString());
    EXPECT_EQ(p.main()->setup().dbMeno, kLogin);
    EXPECT_EQ(p.main()->setup().dbHeslo, QStringLiteral("heslo"));
    EXPECT_EQ(keyring.waiting(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownWith(dialogs, told), 1);
}

// A file without the password: the keyring's answer brings it in when it
// comes, only for the login still open, and never after the program ended.
TEST(BankKeyring, AKeptPasswordComesInWhenTheKeyringAnswers)
{
    fixtures::StandInKeyring keyring;
    keyring.kept().insert(kKey, QStringLiteral("heslo"));
    {
        StartedProgram p;
        TShellDataFileHost host(*p.main(), QString(), nullptr);
        host.setBankLogin(kLogin, QString());
        ASSERT_EQ(keyring.waiting(), 1);
        EXPECT_TRUE(p.main()->setup().dbHeslo.isEmpty());
        EXPECT_TRUE(fixtures::paintsAgain(*p.main()));
        keyring.answerAll(Answer::Done);
        EXPECT_EQ(p.main()->setup().dbHeslo, QStringLiteral("heslo"));

        // Another file with another login was opened before the answer came.
        host.setBankLogin(kLogin, QString());
        host.setBankLogin(QStringLiteral("87654321"), QString());
        keyring.answerAll(Answer::Done);
        EXPECT_EQ(p.main()->setup().dbMeno, QStringLiteral("87654321"));
        EXPECT_TRUE(p.main()->setup().dbHeslo.isEmpty());

        host.setBankLogin(kLogin, QString());
        ASSERT_EQ(keyring.waiting(), 1);
    }
    // The program has ended; the keyring answers only now.
    keyring.answerAll(Answer::Done);
    EXPECT_EQ(keyring.waiting(), 0);
}

// "Použiť" on the settings' bank page with a password: the keyring's prompt
// waits, the windows paint meanwhile, and a cancelled prompt is told.
TEST(BankKeyring, APasswordTheKeyringDidNotKeepIsTold)
{
    fixtures::StandInKeyring keyring;
    StartedProgram p;
    p.main()->setup().dbMeno = kLogin;
    auto* settings = p.main()->windowOf<TYpxSetup>(QStringLiteral("YpxSetup"));
    ASSERT_NE(settings, nullptr);
    settings->show();
    settings->SetFrame(6);
    auto* password = settings->findChild<QLineEdit*>(QStringLiteral("DBHeslo"));
    ASSERT_NE(password, nullptr);
    password->setFocus();
    fixtures::typeText(password, QStringLiteral("Ťažké heslo 7"));
    mesgo::ScriptedDialogs dialogs;
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
    EXPECT_EQ(p.main()->setup().dbHeslo, QStringLiteral("Ťažké heslo 7"));
    ASSERT_EQ(keyring.waiting(), 1);
    // The settings' own word (no print address here) is all "Použiť" says
    // while the keyring's prompt waits.
    const std::size_t told = dialogs.shown().size();
    EXPECT_TRUE(fixtures::paintsAgain(*settings));
    EXPECT_TRUE(fixtures::paintsAgain(*p.main()));
    EXPECT_EQ(dialogs.shown().size(), told);

    keyring.answerAll(Answer::Refused);
    ASSERT_EQ(dialogs.shown().size(), told + 1);
    EXPECT_EQ(dialogs.shown()[told].caption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(dialogs.shown()[told].text, keyring::notKeptMessage(Answer::Refused));
    // The password is held for this run all the same.
    EXPECT_EQ(p.main()->setup().dbHeslo, QStringLiteral("Ťažké heslo 7"));
    settings->hide();
}

// "Použiť" with a password, the keyring's new-keyring prompt cancelled: told
// as cancelled, not as a missing keyring. The password typed again and
// applied puts it to the keyring again, and a cancel is told as such again;
// once the keyring keeps it, nothing is told and another page's change
// leaves the keyring alone.
class BankKeyringSettings : public fixtures::DesktopLocaleTest {};

TEST_P(BankKeyringSettings, ACancelledPromptIsToldAsCancelledAtEveryApply)
{
    const QString password = QStringLiteral("Ťažké heslo 7");
    fixtures::StandInKeyring keyring;
    StartedProgram p;
    p.main()->setup().dbMeno = kLogin;
    auto* settings = p.main()->windowOf<TYpxSetup>(QStringLiteral("YpxSetup"));
    ASSERT_NE(settings, nullptr);
    settings->show();
    settings->SetFrame(6);
    auto* field = settings->findChild<QLineEdit*>(QStringLiteral("DBHeslo"));
    auto* apply = settings->findChild<QPushButton*>(QStringLiteral("ButtonOK"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(apply, nullptr);
    mesgo::ScriptedDialogs dialogs;
    const QString cancelled = keyring::notKeptMessage(Answer::Cancelled);
    ASSERT_TRUE(cancelled.contains(QStringLiteral("jej otázka bola zrušená")));

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        fixtures::typeOver(field, password, Qt::Key_Tab);
        ASSERT_TRUE(apply->isEnabled());
        QTest::mouseClick(apply, Qt::LeftButton);
        EXPECT_EQ(p.main()->setup().dbHeslo, password);
        ASSERT_EQ(keyring.waiting(), 1);
        EXPECT_EQ(keyring.asked().size(), std::size_t(round));
        const std::size_t before = dialogs.shown().size();
        keyring.answerAll(round < 3 ? Answer::Cancelled : Answer::Done);
        if (round < 3) {
            ASSERT_EQ(dialogs.shown().size(), before + 1);
            EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Upozornenie"));
            EXPECT_EQ(dialogs.shown().back().text, cancelled);
            EXPECT_FALSE(dialogs.shown().back().text.contains(password));
        } else {
            EXPECT_EQ(dialogs.shown().size(), before);
        }
        // The password is held for this run either way.
        EXPECT_EQ(p.main()->setup().dbHeslo, password);
    }
    EXPECT_EQ(keyring.kept().value(kKey), password);
    EXPECT_EQ(shownWith(dialogs, keyring::notKeptMessage(Answer::NoKeyring)), 0);

    auto* ico = settings->findChild<QLineEdit*>(QStringLiteral("EIco"));
    ASSERT_NE(ico, nullptr);
    settings->SetFrame(2);
    fixtures::typeOver(ico, QStringLiteral("12345678"), Qt::Key_Tab);
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(keyring.asked().size(), 3u);
    settings->hide();
}

YPX_IN_BOTH_LOCALES(BankKeyringSettings);

// A data file of an older program still holds the bank password. The keyring
// does not take it (its prompt cancelled, access refused, none runs, at once
// or long after the opening): the person is told once, the bank login has it
// for the rest of the run, and the saved file holds none. A keyring that
// takes it is not mentioned.
TEST(BankKeyring, AnOlderFilesPasswordTheKeyringDidNotTakeIsToldAndHeldForTheRun)
{
    struct Case {
        const char* name;
        Answer answer;
        bool keyringOff;
    };
    const Case cases[] = {
        {"zrušená otázka", Answer::Cancelled, false},
        {"odmietnutý prístup", Answer::Refused, false},
        {"kľúčenka odpovedá, že nebeží", Answer::NoKeyring, false},
        {"kľúčenka vypnutá", Answer::NoKeyring, true},
        {"uložené", Answer::Done, false},
    };
    const QString password = QStringLiteral("Ťažké-Heslo7");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedToday today;
        QTemporaryDir data;
        const QString file = data.filePath(QStringLiteral("stary.ypx"));
        {
            YpxModel older;
            ASSERT_NO_FATAL_FAILURE(writeFileWithPassword(older, file, QStringLiteral("svb12"), password));
        }
        fixtures::StandInKeyring keyring;
        if (c.keyringOff)
            keyring::setEnabled(false);
        StartedProgram p{StartedProgram::Real{}};
        p.main()->endProgram = []() {};
        mesgo::ScriptedDialogs dialogs;
        ASSERT_TRUE(p.main()->openDataFile(file));
        EXPECT_EQ(p.main()->setup().dbMeno, QStringLiteral("svb12"));
        EXPECT_EQ(p.main()->setup().dbHeslo, password);
        if (!c.keyringOff) {
            ASSERT_EQ(keyring.waiting(), 1);
            EXPECT_TRUE(fixtures::paintsAgain(*p.main()));
            keyring.answerAll(c.answer);
        }
        const QString told = keyring::fileNotKeptMessage(c.answer);
        if (c.answer == Answer::Done) {
            EXPECT_TRUE(told.isEmpty());
            EXPECT_EQ(keyring.kept().value(QStringLiteral("bank/svb12")), password);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return shownWith(dialogs, told) > 0; }, 5000));
            EXPECT_TRUE(keyring.kept().isEmpty());
        }

        // Saved: the file holds the login without its password, and the
        // bank login still has the password in this run.
        p.find<QAction>(QStringLiteral("Uloi1"))->trigger();
        const QByteArray saved = fixtures::bytesOf(file);
        EXPECT_TRUE(saved.contains("svb12"));
        EXPECT_FALSE(fixtures::holdsSecret(saved, password));
        EXPECT_EQ(p.main()->setup().dbHeslo, password);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.shown().size(), told.isEmpty() ? 0u : 1u);
        if (!told.isEmpty()) {
            EXPECT_EQ(shownWith(dialogs, told), 1);
            EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Upozornenie"));
        }
        for (const auto& shown : dialogs.shown())
            EXPECT_FALSE(shown.text.contains(password));
    }
}
