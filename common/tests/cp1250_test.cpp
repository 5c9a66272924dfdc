#include "common/text/cp1250.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(Cp1250, EveryByteSurvivesBothWays)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = cp1250::toUnicode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1250::fromUnicode(text), all);
    // Distinct bytes give distinct characters, or the way back could not work.
    EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);
}

TEST(Cp1250, SlovakLettersAndMissingCharacters)
{
    const QString slovak = QStringLiteral("Ľudovít Šťastný, Žilina, ôäčďňŕĺ €");
    EXPECT_EQ(cp1250::toUnicode(cp1250::fromUnicode(slovak)), slovak);
    EXPECT_EQ(cp1250::fromUnicode(QStringLiteral("č")), QByteArray("\xE8"));
    EXPECT_EQ(cp1250::fromUnicode(QStringLiteral("Ω€")), QByteArray("?\x80"));
}
