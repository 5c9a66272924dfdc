/*
 * Checks the footer editing on plain strings and on a real TFolo: the preview of codes, insertion
 * at a caret, the two-line limit with storing, and the code menu. The expected texts also pin down
 * the order of the replacements and the fact that a repeated code is replaced once.
 */
#include "folo/footeredit.h"

#include "folo/tfolo.h"

#include <gtest/gtest.h>

namespace fe = footeredit;

namespace {

TEST(FooterEdit, PreviewReplacesEachCodeOnceLongerCodesFirst)
{
    struct Case {
        const char* line;
        const char* preview;
    };
    // In the row with both "Prevzal" codes each turns into "Prevzal##LN", but only the first
    // "##LN" is then drawn out as underscores, so the second stays visible.
    const Case cases[] = {
        {"Strana ##PG z ##CPG", "Strana 1 z 2"},
        {"##PG/##CPG", "1/2"},
        {"- ##PG -", "- 1 -"},
        {"##PG ##PG", "1 ##PG"},
        {"Vytlačené ##ADATE", "Vytlačené 20.6.2023"},
        {"##VDATE", "20.6.2023"},
        {"##PREVPODPIS1STR ##PREVPODPIS", "Prevzal________ Prevzal##LN"},
        {"##PREVPODPIS", "Prevzal________"},
        {"##MENO2", "Meno Priezvisko"},
        {"##MENO2 a ##MENO", "Meno Priezvisko a ##MENO"},
        {"Vlastník: ##MENO", "Vlastník: Meno Priezvisko"},
        {"bez kódov", "bez kódov"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fe::expandPreview(QString::fromUtf8(c.line), QStringLiteral("20.6.2023")), QString::fromUtf8(c.preview))
            << c.line;
}

TEST(FooterEdit, CodesGoInAtTheCaret)
{
    // Position 7 lies between the two spaces, so the code ends up with one on each side.
    EXPECT_EQ(fe::insertCode(QStringLiteral("Strana  z"), 7, QStringLiteral("##PG")), QStringLiteral("Strana ##PG z"));
    // The second line: the line break counts one.
    EXPECT_EQ(fe::insertCode(QStringLiteral("ab\ncd"), 4, QStringLiteral("##CPG")), QStringLiteral("ab\nc##CPGd"));
    // A position far past the end is brought back to 2, the length of the text.
    EXPECT_EQ(fe::insertCode(QStringLiteral("ab"), 99, QStringLiteral("##PG")), QStringLiteral("ab##PG"));
    EXPECT_EQ(fe::insertCode(QString(), 0, QStringLiteral("##PG")), QStringLiteral("##PG"));
}

TEST(FooterEdit, SectionsKeepTwoLinesAndStoreExactlyTwo)
{
    EXPECT_EQ(fe::keepTwoLines({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    TFolo footer;
    // Three lines are added on purpose: sectionsOf must return them all, since cutting to two is
    // left to keepTwoLines and store.
    footer.AddLeftPLine(QStringLiteral("1"));
    footer.AddLeftPLine(QStringLiteral("2"));
    footer.AddLeftPLine(QStringLiteral("3"));
    footer.AddRightVLine(QStringLiteral("R"));
    fe::Sections sections = fe::sectionsOf(footer);
    EXPECT_EQ(sections[fe::LeftP].size(), 3);
    EXPECT_EQ(sections[fe::RightV], QStringList{QStringLiteral("R")});

    sections[fe::LeftP] = fe::keepTwoLines(sections[fe::LeftP]);
    // store passes the 300 characters on uncut, so the 255 expected below come from TFolo's own
    // add method.
    sections[fe::StredV] = {QString(300, QLatin1Char('x'))};
    fe::store(footer, sections, 2, 3);
    EXPECT_EQ(footer.leftPLines, (std::vector<QString>{QStringLiteral("1"), QStringLiteral("2")}));
    // The missing second line is stored as an empty one, and the untouched centre section below
    // likewise gets two empty lines.
    EXPECT_EQ(footer.rightVLines, (std::vector<QString>{QStringLiteral("R"), QString()}));
    EXPECT_EQ(footer.stredPLines, (std::vector<QString>{QString(), QString()}));
    EXPECT_EQ(footer.stredVLines[0].size(), 255);
    EXPECT_EQ(footer.stredVCount, 2);
    EXPECT_EQ(footer.ciaraP, 2);
    EXPECT_EQ(footer.ciaraV, 3);
}

TEST(FooterEdit, TheCodeMenuOffersTheDateOfPreparationToBillingsOnly)
{
    int codes = 0;
    for (const fe::CodeItem& item : fe::codeMenu()) {
        if (item.code[0] == '\0')
            continue;
        ++codes;
        // Comparing the two conditions checks both directions: "##VDATE" must be marked as billing
        // only, and no other code may be.
        EXPECT_EQ(item.billingOnly, QLatin1String(item.code) == QLatin1String("##VDATE")) << item.caption;
    }
    // The menu has 15 entries, and the two separators with an empty code are skipped, which leaves
    // 13.
    EXPECT_EQ(codes, 13);
}

} // namespace
