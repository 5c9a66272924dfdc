// The bank password and the system keyring as the program meets them: the
// keyring may first ask a person at its own prompt (a keyring made anew, an
// unlock) and answer whenever that is answered, or be cancelled. The
// program neither waits for it (its windows paint and the opening goes on)
// nor falls over when the answer comes, whenever it comes.
#include "startedprogram.h"

#include "ypx/setup/ypxsetup.h"
#include "ypx/shell/datafilehost.h"
#include "ypx/shell/mainform.h"

#include "testsupport/fixtures/standinkeyring.h"
#include "testsupport/widgets/paintsagain.h"
#include "testsupport/widgets/typetext.h"

#include "common/settings/progsetup.h"
#include "mesgo/scripteddialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using keyring::Answer;

namespace {

const QString kLogin = QStringLiteral("12345678");
const QString kKey = QStringLiteral("bank/12345678");

} // namespace

// An older data file still holds the bank password: it moves to the
// keyring, whose prompt waits for a person; the program has the password
// for the run at once, and a cancel long after is harmless.
TEST(BankKeyring, AFilesPasswordGoesToTheKeyringWithoutWaitingForItsPrompt)
{
    fixtures::StandInKeyring keyring;
    StartedProgram p;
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
