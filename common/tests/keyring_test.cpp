// The bank password's keyring: a request lives until the keyring answers,
// however late that is; the answer reaches only a caller that is still
// there; a cancelled prompt keeps nothing, is told as cancelled, and is
// followed by another only where the person asks again.
#include "common/keyring/keyring.h"

#include "common/keyring/keychainanswer.h"
#include "testsupport/fixtures/standinkeyring.h"

#include <QObject>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using keyring::Answer;

TEST(Keyring, ALateAnswerReachesTheCallerStillThereAndNoOther)
{
    fixtures::StandInKeyring standIn;
    standIn.kept().insert(QStringLiteral("bank/12345678"), QStringLiteral("heslo"));
    QObject staying;
    auto leaving = std::make_unique<QObject>();
    QStringList got;
    keyring::readBankPassword(QStringLiteral("12345678"), &staying,
                              [&got](const QString& password) { got << QStringLiteral("ostáva:") + password; });
    keyring::readBankPassword(QStringLiteral("12345678"), leaving.get(),
                              [&got](const QString& password) { got << QStringLiteral("odišiel:") + password; });
    // The person has not answered the keyring's prompt yet.
    EXPECT_TRUE(got.isEmpty());
    EXPECT_EQ(standIn.waiting(), 2);
    leaving.reset();
    standIn.answerAll(Answer::Done);
    EXPECT_EQ(got, QStringList{QStringLiteral("ostáva:heslo")});
}

// A prompt the person cancelled (or a refusal, a failure) keeps nothing and
// is told for what it was. The program asks no more of its own accord in
// this run, and says why; the person's next request is put to the keyring
// again, and once that keeps the password the program's requests go again.
TEST(Keyring, ADeclinedRequestIsToldAsItWasAndOnlyThePersonAsksAgain)
{
    for (const Answer declined : {Answer::Cancelled, Answer::Refused, Answer::Failed}) {
        SCOPED_TRACE(int(declined));
        fixtures::StandInKeyring standIn;
        std::vector<Answer> told;
        auto tell = [&told](Answer answer) { told.push_back(answer); };
        keyring::keepBankPassword(QStringLiteral("12345678"), QStringLiteral("heslo"), keyring::AskedBy::Person,
                                  nullptr, tell);
        ASSERT_EQ(standIn.waiting(), 1);
        EXPECT_FALSE(keyring::passwordNotKept(QStringLiteral("12345678")));
        standIn.answerAll(declined);
        EXPECT_EQ(told, std::vector<Answer>{declined});
        EXPECT_TRUE(standIn.kept().isEmpty());
        EXPECT_TRUE(keyring::passwordNotKept(QStringLiteral("12345678")));
        EXPECT_FALSE(keyring::passwordNotKept(QStringLiteral("87654321")));

        // The program's own requests get the same reason at once, no prompt;
        // the password not taken is held for the run and read back at once,
        // another login's reads as none.
        QString read = QStringLiteral("-");
        keyring::keepBankPassword(QStringLiteral("12345678"), QStringLiteral("heslo"), keyring::AskedBy::Program,
                                  nullptr, tell);
        keyring::readBankPassword(QStringLiteral("12345678"), nullptr,
                                  [&read](const QString& password) { read = password; });
        EXPECT_EQ(told, (std::vector<Answer>{declined, declined}));
        EXPECT_EQ(read, QStringLiteral("heslo"));
        QString other = QStringLiteral("-");
        keyring::readBankPassword(QStringLiteral("87654321"), nullptr,
                                  [&other](const QString& password) { other = password; });
        EXPECT_TRUE(other.isEmpty());
        EXPECT_EQ(standIn.asked().size(), 1u);
        EXPECT_TRUE(keyring::isEnabled());

        // The person asks again: the keyring is asked, and keeps it now.
        keyring::keepBankPassword(QStringLiteral("12345678"), QStringLiteral("heslo"), keyring::AskedBy::Person,
                                  nullptr, tell);
        ASSERT_EQ(standIn.waiting(), 1);
        standIn.answerAll(Answer::Done);
        EXPECT_EQ(told.back(), Answer::Done);
        EXPECT_EQ(standIn.kept().value(QStringLiteral("bank/12345678")), QStringLiteral("heslo"));
        EXPECT_FALSE(keyring::passwordNotKept(QStringLiteral("12345678")));
        keyring::readBankPassword(QStringLiteral("12345678"), nullptr,
                                  [&read](const QString& password) { read = password; });
        ASSERT_EQ(standIn.waiting(), 1);
        standIn.answerAll(Answer::Done);
        EXPECT_EQ(read, QStringLiteral("heslo"));
    }
}

// Where no keyring runs, nothing waits for it any more, whoever asks, and
// the reason stays the true one.
TEST(Keyring, AMissingKeyringIsAskedNoMore)
{
    fixtures::StandInKeyring standIn;
    std::vector<Answer> told;
    auto tell = [&told](Answer answer) { told.push_back(answer); };
    keyring::keepBankPassword(QStringLiteral("12345678"), QStringLiteral("heslo"), keyring::AskedBy::Program, nullptr,
                              tell);
    standIn.answerAll(Answer::NoKeyring);
    keyring::keepBankPassword(QStringLiteral("12345678"), QStringLiteral("heslo"), keyring::AskedBy::Person, nullptr,
                              tell);
    EXPECT_EQ(told, (std::vector<Answer>{Answer::NoKeyring, Answer::NoKeyring}));
    EXPECT_EQ(standIn.asked().size(), 1u);
    EXPECT_FALSE(keyring::isEnabled());
    // Asking again would not help: nothing to put again.
    EXPECT_FALSE(keyring::passwordNotKept(QStringLiteral("12345678")));
}

// Two passwords handed over one after the other, the keyring answering the
// later request first (the person answered its prompts out of order): what
// the program holds and reads is the later password, whatever the earlier
// request's answer says when it comes.
TEST(Keyring, ThePasswordHeldIsTheLatestRequestsWhateverOrderTheAnswersCome)
{
    struct Case {
        const char* name;
        Answer newest;
        Answer older;
        bool notKept;
    };
    const Case cases[] = {
        {"both declined", Answer::Cancelled, Answer::Cancelled, true},
        {"the later kept", Answer::Done, Answer::Refused, false},
        {"the later declined, the earlier kept", Answer::Failed, Answer::Done, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::StandInKeyring standIn;
        std::vector<Answer> told;
        auto tell = [&told](Answer answer) { told.push_back(answer); };
        keyring::keepBankPassword(QStringLiteral("12345678"), QStringLiteral("staré"), keyring::AskedBy::Person,
                                  nullptr, tell);
        keyring::keepBankPassword(QStringLiteral("12345678"), QStringLiteral("nové"), keyring::AskedBy::Person,
                                  nullptr, tell);
        ASSERT_EQ(standIn.waiting(), 2);
        standIn.answerNewest(c.newest);
        standIn.answerNewest(c.older);
        // Each caller hears its own request's answer.
        EXPECT_EQ(told, (std::vector<Answer>{c.newest, c.older}));
        EXPECT_EQ(keyring::passwordNotKept(QStringLiteral("12345678")), c.notKept);

        standIn.answerAtOnce();
        QString read = QStringLiteral("-");
        keyring::readBankPassword(QStringLiteral("12345678"), nullptr,
                                  [&read](const QString& password) { read = password; });
        EXPECT_EQ(read, QStringLiteral("nové"));
    }
}

// Each answer is told in its own words, none as another's; none holds the
// password it is about.
TEST(Keyring, EachAnswerIsToldInItsOwnWords)
{
    struct Case {
        Answer answer;
        const char* says;
    };
    const Case cases[] = {
        {Answer::Cancelled, "jej otázka bola zrušená"},
        {Answer::Refused, "prístup k nej bol odmietnutý"},
        {Answer::Failed, "nastala v nej chyba"},
        {Answer::NoKeyring, "v systéme nebeží kľúčenka"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        for (const QString& text : {keyring::notKeptMessage(c.answer), keyring::fileNotKeptMessage(c.answer)}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
            for (const Case& other : cases) {
                if (other.answer != c.answer) {
                    EXPECT_FALSE(text.contains(QString::fromUtf8(other.says))) << text.toStdString();
                }
            }
        }
        EXPECT_TRUE(keyring::fileNotKeptMessage(c.answer).contains(QStringLiteral("pri prihlásení do banky")));
        // Held for the run: the next login of this run has it, only a new
        // start of the program asks for it again.
        EXPECT_TRUE(keyring::notKeptMessage(c.answer).contains(QStringLiteral("po novom spustení programu")));
        EXPECT_FALSE(keyring::notKeptMessage(c.answer).contains(QStringLiteral("pri ďalšom prihlásení")));
        EXPECT_TRUE(keyring::fileNotKeptMessage(c.answer).contains(QStringLiteral("„Nastavenie spoločenstva“")));
    }
    for (const Answer kept : {Answer::Done, Answer::NotFound}) {
        EXPECT_TRUE(keyring::notKeptMessage(kept).isEmpty());
        EXPECT_TRUE(keyring::fileNotKeptMessage(kept).isEmpty());
    }
}

// What QtKeychain reports, read as the keyring's answer. The Secret Service
// answers a new-keyring prompt the person cancelled with a missing object at
// the keyring's path, in the service's own language; that is a cancel, not
// a missing keyring.
TEST(Keyring, QtKeychainsAnswersReadForWhatTheyAre)
{
    const QString cancelled =
        QStringLiteral("Object does not exist at path \u201c/org/freedesktop/secrets/collection/login\u201d");
    const QString cancelledInSlovak =
        QStringLiteral("Objekt na ceste \u201e/org/freedesktop/secrets/collection/login\u201c neexistuje");
    const QString noService =
        QStringLiteral("The name org.freedesktop.secrets was not provided by any .service files");
    const QString noBus = QStringLiteral("Cannot autolaunch D-Bus without X11 $DISPLAY");
    struct Case {
        QKeychain::Error error;
        QString text;
        bool keyringRuns;
        Answer answer;
    };
    const Case cases[] = {
        {QKeychain::NoError, {}, true, Answer::Done},
        {QKeychain::EntryNotFound, QStringLiteral("Entry not found"), true, Answer::NotFound},
        {QKeychain::OtherError, cancelled, true, Answer::Cancelled},
        {QKeychain::OtherError, cancelledInSlovak, true, Answer::Cancelled},
        {QKeychain::OtherError, QStringLiteral("Cancelled"), true, Answer::Cancelled},
        {QKeychain::EntryNotFound,
         QStringLiteral("No such secret collection at path: /org/freedesktop/secrets/collection/login"), true,
         Answer::Cancelled},
        {QKeychain::AccessDeniedByUser, QStringLiteral("x"), true, Answer::Cancelled},
        {QKeychain::AccessDenied, QStringLiteral("Cannot create an item in a locked collection"), true,
         Answer::Refused},
        {QKeychain::NoBackendAvailable, QStringLiteral("No keychain service available"), false, Answer::NoKeyring},
        {QKeychain::NotImplemented, {}, false, Answer::NoKeyring},
        {QKeychain::OtherError, noService, false, Answer::NoKeyring},
        {QKeychain::OtherError, noBus, false, Answer::NoKeyring},
        {QKeychain::OtherError, QStringLiteral("Couldn't write keyring"), true, Answer::Failed},
        {QKeychain::CouldNotDeleteEntry, {}, true, Answer::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        int busAsked = 0;
        const Answer answer = keyring::answerOfKeychain(c.error, c.text, [&busAsked, &c] {
            ++busAsked;
            return c.keyringRuns;
        });
        EXPECT_EQ(answer, c.answer);
        // Only an open question is put to the bus.
        if (c.error != QKeychain::OtherError || answer == Answer::Cancelled) {
            EXPECT_EQ(busAsked, 0);
        }
    }
}

TEST(Keyring, AnEmptyPasswordIsRemovedAndNothingKeptReadsAsNone)
{
    fixtures::StandInKeyring standIn;
    standIn.answerAtOnce();
    keyring::keepBankPassword(QStringLiteral("12345678"), QStringLiteral("heslo"), keyring::AskedBy::Person);
    EXPECT_EQ(standIn.kept().value(QStringLiteral("bank/12345678")), QStringLiteral("heslo"));
    keyring::keepBankPassword(QStringLiteral("12345678"), QString(), keyring::AskedBy::Person);
    EXPECT_TRUE(standIn.kept().isEmpty());

    QString read = QStringLiteral("-");
    keyring::readBankPassword(QStringLiteral("12345678"), nullptr, [&read](const QString& password) { read = password; });
    EXPECT_TRUE(read.isEmpty());
    // Nothing kept is no fault of the keyring: it is asked again.
    EXPECT_TRUE(keyring::isEnabled());
    EXPECT_TRUE(keyring::notKeptMessage(Answer::Done).isEmpty());
}

// The system's keyring, where no keyring runs (no session bus here): the
// answer comes, its job ends by itself, and the keyring is asked no more.
TEST(Keyring, TheSystemsKeyringWithoutASessionAnswersNoKeyring)
{
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ypx-test-bus");
    keyring::setBackend(nullptr);
    keyring::setEnabled(true);
    QObject caller;
    std::optional<QString> read;
    keyring::readBankPassword(QStringLiteral("12345678"), &caller, [&read](const QString& password) { read = password; });
    EXPECT_TRUE(QTest::qWaitFor([&read] { return read.has_value(); }, 10000));
    EXPECT_TRUE(read.value_or(QStringLiteral("-")).isEmpty());
    EXPECT_FALSE(keyring::isEnabled());
    if (bus.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}
