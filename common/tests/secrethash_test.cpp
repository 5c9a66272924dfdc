// Passwords kept as salted hashes.
#include "common/settings/secrethash.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(SecretHash, AHashMatchesItsPasswordOnlyAndNeverHoldsIt)
{
    const QString hash = secrethash::make(QStringLiteral("ťažké heslo"));
    EXPECT_TRUE(secrethash::isHash(hash));
    EXPECT_FALSE(hash.contains(QStringLiteral("heslo")));
    EXPECT_TRUE(secrethash::matches(QStringLiteral("ťažké heslo"), hash));
    for (const char* wrong : {"tažké heslo", "ťažké heslo ", "", "ŤAŽKÉ HESLO"})
        EXPECT_FALSE(secrethash::matches(QString::fromUtf8(wrong), hash)) << wrong;
    // Salted: the same password hashes differently each time.
    EXPECT_NE(secrethash::make(QStringLiteral("ťažké heslo")), hash);
    EXPECT_TRUE(secrethash::make(QString()).isEmpty());
}

TEST(SecretHash, AnythingButAHashMatchesNothing)
{
    for (const char* stored : {"", "heslo", "pbkdf2-sha256$x$a$b", "pbkdf2-sha256$1$AA==$AA=="})
        EXPECT_FALSE(secrethash::matches(QString::fromUtf8(stored), QString::fromUtf8(stored))) << stored;
    EXPECT_TRUE(secrethash::sameText(QStringLiteral("abc"), QStringLiteral("abc")));
    EXPECT_FALSE(secrethash::sameText(QStringLiteral("abc"), QStringLiteral("abcd")));
    EXPECT_FALSE(secrethash::sameText(QStringLiteral("abc"), QStringLiteral("abd")));
}

// A settings file may claim any number of rounds: a count far above what the
// program writes is refused at once instead of keeping the window busy.
TEST(SecretHash, AHashClaimingHugeRoundsMatchesNothingAndCostsNothing)
{
    const QString hash = secrethash::make(QStringLiteral("heslo"));
    QStringList parts = hash.split(QLatin1Char('$'));
    ASSERT_EQ(parts.size(), 4);
    const int written = parts[1].toInt();
    for (const int rounds : {written * 11, 10'000'000, 2'000'000'000}) {
        parts[1] = QString::number(rounds);
        const QString claimed = parts.join(QLatin1Char('$'));
        EXPECT_TRUE(secrethash::isHash(claimed));
        // Refused before any round is computed (two thousand million
        // rounds would keep this test busy for an hour).
        EXPECT_FALSE(secrethash::matches(QStringLiteral("heslo"), claimed)) << rounds;
    }
    // Up to ten times the program's own count is still computed.
    parts[1] = QString::number(written);
    EXPECT_TRUE(secrethash::matches(QStringLiteral("heslo"), parts.join(QLatin1Char('$'))));
}
