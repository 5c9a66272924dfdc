// Passwords kept as salted hashes.
#include "common/settings/secrethash.h"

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
