/*
 * Exercises TFolo's six line sections: starting values, appending, the cut to 255 characters,
 * clearing, refilling and copying. A table of member pointers lets one test body run over all the
 * sections, with the section's name printed on a failure. fillAll gives each section a different
 * number of lines, so a method that touches the wrong section shows up in the counts.
 */
#include "folo/tfolo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One footer section with its methods and fields, so every case runs on all six.
struct Section {
    const char* name;
    void (TFolo::*add)(const QString&);
    void (TFolo::*clear)();
    std::vector<QString> TFolo::*lines;
    // The count is a field apart from the vector, so the tests check that the two agree.
    int32_t TFolo::*count;
};

// The order matters to the expected counts: fillAll puts i + 1 lines into the section at index i,
// so "centre P" at index 2 gets three.
const Section kSections[] = {
    {"left P", &TFolo::AddLeftPLine, &TFolo::ClearLeftP, &TFolo::leftPLines, &TFolo::leftPCount},
    {"left V", &TFolo::AddLeftVLine, &TFolo::ClearLeftV, &TFolo::leftVLines, &TFolo::leftVCount},
    {"centre P", &TFolo::AddStredPLine, &TFolo::ClearStredP, &TFolo::stredPLines, &TFolo::stredPCount},
    {"centre V", &TFolo::AddStredVLine, &TFolo::ClearStredV, &TFolo::stredVLines, &TFolo::stredVCount},
    {"right P", &TFolo::AddRightPLine, &TFolo::ClearRightP, &TFolo::rightPLines, &TFolo::rightPCount},
    {"right V", &TFolo::AddRightVLine, &TFolo::ClearRightV, &TFolo::rightVLines, &TFolo::rightVCount},
};

// Lines are numbered from 0 within their section: "left P" gets the one line "left P 0", and
// "right V" gets six, ending with "right V 5".
void fillAll(TFolo& f)
{
    int n = 1;
    for (const auto& s : kSections) {
        for (int i = 0; i < n; ++i)
            (f.*s.add)(QStringLiteral("%1 %2").arg(QLatin1String(s.name)).arg(i));
        ++n;
    }
}

} // namespace

TEST(TFolo, NewFooterHasDefaults)
{
    const TFolo f;
    EXPECT_EQ(f.ciaraP, 0);
    EXPECT_EQ(f.ciaraV, 0);
    EXPECT_EQ(f.dateMode, 3);
    for (const auto& s : kSections) {
        EXPECT_EQ(f.*s.count, 0) << s.name;
        EXPECT_TRUE((f.*s.lines).empty()) << s.name;
    }
}

TEST(TFolo, AppendKeepsOrderAndCountsEmptyLines)
{
    for (const auto& s : kSections) {
        // A new footer for each section makes the counts start from zero.
        TFolo f;
        (f.*s.add)(QStringLiteral("Strana ##PG z ##CPG"));
        // ASSERT stops the test here on a wrong count, because the next check indexes the vector
        // and would read past its end if it were empty.
        ASSERT_EQ(f.*s.count, 1) << s.name;
        EXPECT_EQ((f.*s.lines)[0], QStringLiteral("Strana ##PG z ##CPG"));
        (f.*s.add)(QString());
        (f.*s.add)(QStringLiteral("Vypracoval: Ľubomír Šťastný"));
        ASSERT_EQ(f.*s.count, 3) << s.name;
        EXPECT_EQ((f.*s.lines).size(), 3u);
        EXPECT_TRUE((f.*s.lines)[1].isEmpty());
        EXPECT_EQ((f.*s.lines)[2], QStringLiteral("Vypracoval: Ľubomír Šťastný"));
    }
}

TEST(TFolo, LinesAreShortStrings)
{
    TFolo f;
    // 255 characters is the longest line kept whole; the second line below has 259 and must lose
    // exactly its "tail".
    const QString full(255, QLatin1Char('x'));
    f.AddLeftPLine(full);
    f.AddLeftPLine(full + QStringLiteral("tail"));
    EXPECT_EQ(f.leftPLines[0], full);
    EXPECT_EQ(f.leftPLines[1], full);
}

TEST(TFolo, ClearTouchesOnlyItsSection)
{
    for (std::size_t which = 0; which < std::size(kSections); ++which) {
        TFolo f;
        // These values differ from the defaults of 0, 0 and 3, so a clear that reset them would be
        // noticed.
        f.ciaraP = 2;
        f.ciaraV = 3;
        f.dateMode = 1;
        fillAll(f);
        (f.*kSections[which].clear)();
        (f.*kSections[which].clear)(); // a second clear of an empty section does nothing
        for (std::size_t i = 0; i < std::size(kSections); ++i) {
            const auto& s = kSections[i];
            // With index 2 cleared, for example, the sections must hold 1, 2, 0, 4, 5 and 6 lines.
            const int expected = i == which ? 0 : int(i) + 1;
            EXPECT_EQ(f.*s.count, expected) << "cleared " << kSections[which].name << ", " << s.name;
            EXPECT_EQ(int((f.*s.lines).size()), expected);
        }
        EXPECT_EQ(f.ciaraP, 2);
        EXPECT_EQ(f.ciaraV, 3);
        EXPECT_EQ(f.dateMode, 1);
    }
}

TEST(TFolo, EditorStyleRefillReplacesTheLines)
{
    TFolo f;
    fillAll(f);
    // fillAll left six lines here, so a count of one afterwards proves that the old lines are
    // gone.
    f.ClearRightV();
    f.AddRightVLine(QStringLiteral("##PREVPODPIS"));
    ASSERT_EQ(f.rightVCount, 1);
    EXPECT_EQ(f.rightVLines[0], QStringLiteral("##PREVPODPIS"));
}

TEST(TFolo, CopyIsIndependentAndDeletingAFilledFooterIsClean)
{
    auto f = std::make_unique<TFolo>();
    fillAll(*f);
    // The copy is taken before the original is cleared and destroyed. Its three centre lines, the
    // last being "centre P 2", must survive both, which they would not if the two footers shared
    // storage.
    TFolo copy = *f;
    f->ClearStredP();
    f.reset();
    EXPECT_EQ(copy.stredPCount, 3);
    EXPECT_EQ(copy.stredPLines[2], QStringLiteral("centre P 2"));
    std::unique_ptr<TFolo> none;
    none.reset(); // deleting a null footer does nothing
}
