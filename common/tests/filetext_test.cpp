/*
 * Checks the rules for text that goes into a file limited to Windows-1250 characters and to a
 * maximum length. A typed text is either taken, shown by an empty refusal, or refused with a
 * Slovak message that names the characters or the limit at fault. The same rules are tried on one
 * text, on several texts refused in a row and on the lines of a note. Text from elsewhere is not
 * refused but converted by asStored(), and its result must then pass refusal().
 */
#include "common/text/filetext.h"

#include <gtest/gtest.h>

namespace {

// Fills %1 in the expected messages and brings its own full stop, so the texts around it add none.
const QString kWhy = QStringLiteral("súbor ukladá len znaky stredoeurópskej kódovej stránky Windows-1250.");

} // namespace

TEST(FileText, WhatTheFileHoldsIsTakenAndTheRestIsRefusedByName)
{
    struct Case {
        QString text;
        // Counted in characters, with the limit itself allowed: 255 pass, 256 are refused.
        int maxLength;
        QString refusal; // empty: taken
    };
    // At most five characters are named: in the Greek and Chinese text Ω, μ, έ, γ and α are
    // listed, and 中, 文 and 🏠 become "a ďalšie". The house is one character with one code, though
    // QString holds it as two units. The noun follows the number: "2 znaky", but "10 znakov".
    const Case cases[] = {
        {QStringLiteral("Ing. Ľubomír Šťastný \"úver\"\t"), 255, {}},
        {QString(255, u'á'), 255, {}},
        {QStringLiteral("Ing. 中"), 255,
         QStringLiteral("Znak „中“ (U+4E2D) sa do súboru nedá uložiť: %1 Pole ho neprijalo.").arg(kWhy)},
        // A paragraph in another script is named by its first few.
        {QStringLiteral("Fond Ωμέγα 中文 🏠 \"úver\""), 255,
         QStringLiteral("Znaky „Ω“ (U+03A9), „μ“ (U+03BC), „έ“ (U+03AD), „γ“ (U+03B3), „α“ (U+03B1) a ďalšie sa do "
                        "súboru nedajú uložiť: %1 Pole ich neprijalo.")
             .arg(kWhy)},
        // A character that shows as nothing is named by its code alone.
        {QStringLiteral("a\u200Bb🏠"), 255,
         QStringLiteral("Znaky U+200B a „🏠“ (U+1F3E0) sa do súboru nedajú uložiť: %1 Pole ich neprijalo.").arg(kWhy)},
        {QString(256, u'a'), 255,
         QStringLiteral("Do poľa sa zmestí najviac 255 znakov – viac ich súbor neuloží. Dlhší text pole neprijalo.")},
        {QStringLiteral("12345678901"), 10,
         QStringLiteral("Do poľa sa zmestí najviac 10 znakov – viac ich súbor neuloží. Dlhší text pole neprijalo.")},
        {QStringLiteral("abc"), 2,
         QStringLiteral("Do poľa sa zmestí najviac 2 znaky – viac ich súbor neuloží. Dlhší text pole neprijalo.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filetext::refusal(c.text, c.maxLength), c.refusal) << c.text.toStdString();
}

// A field with a name is named in its refusal; texts refused one after
// another before the person was told are told at once, every character
// they lacked named once.
TEST(FileText, TheRefusalNamesTheFieldAndEveryTextRefused)
{
    struct Case {
        // In the order they were refused, which is also the order in which their characters are
        // named.
        QStringList texts;
        int maxLength;
        // Empty leaves the plain "Pole" in the message, without a name in quotes.
        QString field;
        // True measures each line by itself and words the message for a line: in "ok\n123456" with
        // a limit of 5, only the second line is too long.
        bool lines;
        QString refusal;
    };
    // "ø" followed by "aø" names ø once. When one text has a wrong character and another is too
    // long, both sentences are given, characters first. Where no text is at fault, the result is
    // empty.
    const Case cases[] = {
        {{QStringLiteral("Ωmega")}, 255, QStringLiteral("Meno"), false,
         QStringLiteral("Znak „Ω“ (U+03A9) sa do súboru nedá uložiť: %1 Pole „Meno“ ho neprijalo.").arg(kWhy)},
        // "Ωmega ø" typed key by key: Ω refused, then ø.
        {{QStringLiteral("Ω"), QStringLiteral("mega ø")}, 255, QStringLiteral("Meno"), false,
         QStringLiteral("Znaky „Ω“ (U+03A9) a „ø“ (U+00F8) sa do súboru nedajú uložiť: %1 Pole „Meno“ ich "
                        "neprijalo.")
             .arg(kWhy)},
        {{QStringLiteral("ø"), QStringLiteral("aø")}, 255, {}, false,
         QStringLiteral("Znak „ø“ (U+00F8) sa do súboru nedá uložiť: %1 Pole ho neprijalo.").arg(kWhy)},
        {{QString(31, u'a')}, 30, QStringLiteral("Meno"), false,
         QStringLiteral("Do poľa „Meno“ sa zmestí najviac 30 znakov – viac ich súbor neuloží. Dlhší text pole "
                        "neprijalo.")},
        {{QStringLiteral("ø"), QString(31, u'a')}, 30, QStringLiteral("Meno"), false,
         QStringLiteral("Znak „ø“ (U+00F8) sa do súboru nedá uložiť: %1 Pole „Meno“ ho neprijalo. Do poľa „Meno“ sa "
                        "zmestí najviac 30 znakov – viac ich súbor neuloží. Dlhší text pole neprijalo.")
             .arg(kWhy)},
        {{QStringLiteral("ok\n123456")}, 5, QStringLiteral("Poznámka"), true,
         QStringLiteral("Riadok poľa „Poznámka“ má najviac 5 znakov – viac ich súbor neuloží. Dlhší riadok pole "
                        "neprijalo.")},
        {{QStringLiteral("ok"), QStringLiteral("Šťastný")}, 255, QStringLiteral("Meno"), false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filetext::refusalOfAll(c.texts, c.maxLength, c.field, c.lines), c.refusal)
            << c.texts.join(u'|').toStdString();
    // The single-text form takes a field name too.
    EXPECT_EQ(filetext::refusal(QString(3, u'a'), 2, QStringLiteral("PSČ")),
              QStringLiteral("Do poľa „PSČ“ sa zmestí najviac 2 znaky – viac ich súbor neuloží. Dlhší text pole "
                             "neprijalo."));
}

TEST(FileText, EveryLineOfANoteIsOneTextOfTheFile)
{
    const QString line255(255, u'x');
    // 511 characters in all, yet taken, because each line has just 255.
    EXPECT_EQ(filetext::linesRefusal(line255 + QLatin1Char('\n') + line255), QString());
    // The second line has 256 characters, one too many; the short first line does not excuse it.
    EXPECT_EQ(filetext::linesRefusal(QStringLiteral("prvý\n") + line255 + QLatin1Char('y')),
              QStringLiteral("Riadok poľa má najviac 255 znakov – viac ich súbor neuloží. Dlhší riadok pole "
                             "neprijalo."));
    // The first line is exactly at the limit of 5 and passes; the second, with 7, causes the
    // refusal.
    EXPECT_EQ(filetext::linesRefusal(QStringLiteral("12345\n1234567"), 5),
              QStringLiteral("Riadok poľa má najviac 5 znakov – viac ich súbor neuloží. Dlhší riadok pole "
                             "neprijalo."));
    // Characters are checked across lines as well; only the start of the message is compared.
    EXPECT_TRUE(filetext::linesRefusal(QStringLiteral("Ωμ\nok"))
                    .startsWith(QStringLiteral("Znaky „Ω“ (U+03A9) a „μ“ (U+03BC) sa")));
}

TEST(FileText, ATextFromElsewhereIsShownAsTheFileWillHoldIt)
{
    // The á stays because the code page has it; ñ, Ø and å each become one question mark.
    EXPECT_EQ(filetext::asStored(QStringLiteral("Záloha Señor Ødegård")), QStringLiteral("Záloha Se?or ?deg?rd"));
    // The writer gives each half of a character beyond 16 bits its own '?'.
    EXPECT_EQ(filetext::asStored(QStringLiteral("dom 🏠")), QStringLiteral("dom ??"));
    // Text over the limit is cut at its end, here to the first three characters.
    EXPECT_EQ(filetext::asStored(QStringLiteral("Šťastný"), 3), QStringLiteral("Šťa"));
    // Without a given limit the cut comes at 255 characters.
    const QString stored = filetext::asStored(QString(300, u'ž'));
    EXPECT_EQ(stored, QString(255, u'ž'));
    // What asStored() returns must be acceptable to the field, or a text filled in by the program
    // would be refused.
    EXPECT_TRUE(filetext::refusal(stored).isEmpty());
}
