/*
 * Checks that CapturedFormat, which keeps a format with its arguments and makes the text later,
 * gives what vsnprintf makes at once. run() produces both texts from one call for comparison. The
 * second test covers what must be copied and what capture() has to decline.
 */
#include "common/trace/capturedformat.h"

#include <cstdarg>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Outcome {
    bool captured = false;
    QString deferred;
    QString immediate;
};

// Passes the same arguments to both sides. Reading a va_list uses it up, so capture() gets a copy
// and vsnprintf the original.
Outcome run(const char* format, ...)
{
    Outcome outcome;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    CapturedFormat captured;
    outcome.captured = captured.capture(format, copy);
    va_end(copy);
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    outcome.immediate = QString::fromUtf8(text);
    // Formatted only after both lists are ended, so text() has to work from the values it kept.
    if (outcome.captured)
        outcome.deferred = captured.text();
    return outcome;
}

} // namespace

// What the trace keeps and formats later reads as what printf made then.
TEST(CapturedFormat, GivesPrintfsTextLater)
{
    std::string path = "/home/x/Dom 12.ypx";
    // Widths and precisions given as * are arguments too and must be kept in order. The short
    // forms cut their values: 300 as %hhd reads 44, and 70000 as %hd reads 4464. The line with
    // eight values is the most that is kept; nine are declined below.
    const Outcome outcomes[] = {
        run("()"),
        run("(i:%d)", -42),
        run("(ind:%d, dtFrom:%f, dtTo:%f)", 7, 45292.0, 45657.75),
        run("%5.2f|%-8s|%08.3e|%g|%a", 3.14159, "ab", 12345.678, 1e-7, 0.5),
        run("%*d|%-*.*f|%.*s", 6, 12, 9, 3, 2.5, 3, "abcdef"),
        run("%lld %llu %ld %zu %x %X %o %#x", -9000000000LL, 18000000000ULL, -7L, std::size_t(99), 255u, 255u,
            8u, 31u),
        run("%hhd %hd %hhu %hu", 300, 70000, 300u, 70000u),
        run("100%% %c%c %s", 'o', 'k', path.c_str()),
        run("%Lf", 1.25L),
        run("(index:%d; Name:%s)", 3, "Žilina"),
        run("%s", static_cast<const char*>(nullptr)),
    };
    for (const Outcome& o : outcomes) {
        EXPECT_TRUE(o.captured) << o.immediate.toStdString();
        EXPECT_EQ(o.deferred, o.immediate);
    }
}

TEST(CapturedFormat, KeepsTheValuesOfTheCallAndDeclinesWhatItCannotKeep)
{
    char name[] = "prvý";
    CapturedFormat captured;
    const auto capture = [&captured](const char* format, ...) {
        va_list args;
        va_start(args, format);
        const bool ok = captured.capture(format, args);
        va_end(args);
        return ok;
    };
    ASSERT_TRUE(capture("(%s)", name));
    // The caller's buffer changes after the capture, so the text is right only if the characters
    // were copied.
    name[0] = 'X';
    EXPECT_EQ(captured.text(), QStringLiteral("(prvý)"));

    // Declined are wide characters and strings, a ninth value, a format of 200 characters and a
    // lone percent sign. The caller learns it from false.
    EXPECT_FALSE(capture("%lc", wint_t(L'a')));
    EXPECT_FALSE(capture("%ls", L"a"));
    EXPECT_FALSE(capture("%d %d %d %d %d %d %d %d %d", 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_FALSE(capture(std::string(200, 'a').c_str()));
    EXPECT_FALSE(capture("%"));
}
