// The version a refused file states, as its message shows it: a number that
// is no version is told as such, and a version is never shown rounded into
// another one (the current one above all).
#include "common/text/statedversion.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

class RestoredLocale {
public:
    ~RestoredLocale() { QLocale::setDefault(old_); }

private:
    QLocale old_;
};

} // namespace

TEST(StatedVersion, AVersionIsShownWithEveryDigitThatTellsItApart)
{
    RestoredLocale restored;
    const double justAbove = std::nextafter(2.1, 3.0);
    struct Case { double version; const char* sk; const char* c; };
    const Case cases[] = {
        {2.1, "2,1", "2.1"},
        {2.03, "2,03", "2.03"},
        {2.015, "2,015", "2.015"},
        {2.1000001, "2,1000001", "2.1000001"},
        {justAbove, "2,1000000000000005", "2.1000000000000005"},
        {0.0, "0", "0"},
        {999.5, "999,5", "999.5"},
    };
    for (const auto& [locale, slovak] : {std::pair{QLocale(QLocale::Slovak, QLocale::Slovakia), true},
                                         std::pair{QLocale::c(), false}}) {
        QLocale::setDefault(locale);
        for (const Case& c : cases) {
            const std::optional<QString> text = statedversion::text(c.version);
            ASSERT_TRUE(text.has_value()) << c.sk;
            EXPECT_EQ(*text, QString::fromLatin1(slovak ? c.sk : c.c)) << c.sk;
        }
    }
}

TEST(StatedVersion, BytesThatAreNoVersionAreNotShownAsANumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (const double damaged : {std::nan(""), inf, -inf, 1e308, 1000.0, -7.5, 1e-300})
        EXPECT_FALSE(statedversion::text(damaged).has_value()) << damaged;
    EXPECT_EQ(statedversion::notAVersion(), QStringLiteral("súbor neuvádza platné číslo verzie, môže byť poškodený"));
}
