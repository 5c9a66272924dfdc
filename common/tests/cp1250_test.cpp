/*
 * Checks the conversion between Unicode and code page 1250 both ways, and the search for
 * characters the code page lacks. fromUnicode() writes a question mark for such a character, and
 * missing() and holds() tell beforehand which ones these are.
 */
#include "common/text/cp1250.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(Cp1250, EveryByteSurvivesBothWays)
{
    // Includes the bytes to which the code page assigns no character; they too must come back
    // unchanged.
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
    // The omega becomes a question mark and the euro sign is the single byte 80.
    EXPECT_EQ(cp1250::fromUnicode(QStringLiteral("Ω€")), QByteArray("?\x80"));
}

TEST(Cp1250, TheCharactersItLacksAreFoundEachOnceAndWhole)
{
    // Typographic quotes, dashes, tabs and line ends are all in the code page.
    EXPECT_TRUE(cp1250::missing(QStringLiteral("Ľudovít „Šťastný“\t\r\n € – ÷")).isEmpty());
    // A character beyond 16 bits is one character, not two halves.
    EXPECT_EQ(cp1250::missing(QStringLiteral("Fond Ωμέγα 中文 🏠 \"úver\" Ω")),
              QStringList({QStringLiteral("Ω"), QStringLiteral("μ"), QStringLiteral("έ"), QStringLiteral("γ"),
                           QStringLiteral("α"), QStringLiteral("中"), QStringLiteral("文"), QStringLiteral("🏠")}));
    for (const QString& lacking : cp1250::missing(QStringLiteral("Ωμ中🏠")))
        EXPECT_TRUE(cp1250::fromUnicode(lacking).contains('?')) << lacking.toStdString();
    // Also true for letters that are not Slovak, such as the Hungarian ő.
    EXPECT_TRUE(cp1250::holds(QChar(u'ž')));
    EXPECT_TRUE(cp1250::holds(QChar(u'ő')));
    EXPECT_FALSE(cp1250::holds(QChar(u'Ω')));
}
