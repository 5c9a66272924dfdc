// The bank password's keyring: a request lives until the keyring answers,
// however late that is; the answer reaches only a caller that is still
// there; a cancelled prompt keeps nothing and is not followed by another.
#include "common/keyring/keyring.h"
#include "testsupport/fixtures/standinkeyring.h"

#include <QObject>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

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

TEST(Keyring, ACancelledPromptKeepsNothingAndNoSecondPromptComes)
{
    fixtures::StandInKeyring standIn;
    std::optional<Answer> told;
    keyring::keepBankPassword(QStringLiteral("12345678"), QStringLiteral("heslo"), nullptr,
                              [&told](Answer answer) { told = answer; });
    ASSERT_EQ(standIn.waiting(), 1);
    standIn.answerAll(Answer::Refused);
    EXPECT_EQ(told, Answer::Refused);
    EXPECT_TRUE(standIn.kept().isEmpty());
    EXPECT_TRUE(keyring::notKeptMessage(Answer::Refused).contains(QStringLiteral("zrušená")));

    // In this run the keyring is asked no more: no second prompt.
    told.reset();
    QString read = QStringLiteral("-");
    keyring::keepBankPassword(QStringLiteral("12345678"), QStringLiteral("heslo"), nullptr,
                              [&told](Answer answer) { told = answer; });
    keyring::readBankPassword(QStringLiteral("12345678"), nullptr, [&read](const QString& password) { read = password; });
    EXPECT_EQ(told, Answer::NoKeyring);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(standIn.asked().size(), 1u);
}

TEST(Keyring, AnEmptyPasswordIsRemovedAndNothingKeptReadsAsNone)
{
    fixtures::StandInKeyring standIn;
    standIn.answerAtOnce();
    keyring::keepBankPassword(QStringLiteral("12345678"), QStringLiteral("heslo"));
    EXPECT_EQ(standIn.kept().value(QStringLiteral("bank/12345678")), QStringLiteral("heslo"));
    keyring::keepBankPassword(QStringLiteral("12345678"), QString());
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
