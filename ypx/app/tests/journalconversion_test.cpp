// The conversions the journal has not yet followed: gathered into one rate
// and direction, a conversion and its way back cancelling out.
#include "ypx/app/journalconversion.h"

#include <gtest/gtest.h>

namespace {

TYpx converted(int32_t mainCurrency, double rate)
{
    TYpx ypx;
    ypx.nazov = QStringLiteral("SVB Pod hájom");
    ypx.hlavnaMena = mainCurrency;
    ypx.kurz = rate;
    return ypx;
}

constexpr int32_t kSk = 0;
constexpr int32_t kEur = 1;

} // namespace

TEST(PendingJournalConversion, ReachesTheJournalAsOneRateAndDirection)
{
    struct Step {
        int32_t mainCurrency;
        double rate;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool pending;
        QString currency; // what the journal is called with
        double rate;
    };
    const Case cases[] = {
        {"none", {}, false, {}, 0.0},
        {"to euro", {{kEur, 30.126}}, true, QStringLiteral("€"), 30.126},
        {"to crowns", {{kSk, 30.126}}, true, QStringLiteral("Sk"), 30.126},
        {"there and back", {{kEur, 30.126}, {kSk, 30.126}}, false, {}, 0.0},
        {"back and there", {{kSk, 30.126}, {kEur, 30.126}}, false, {}, 0.0},
        {"there, back, there", {{kEur, 30.126}, {kSk, 30.126}, {kEur, 30.126}}, true, QStringLiteral("€"), 30.126},
        // Back at another rate: the journal goes from crowns to crowns.
        {"back at another rate", {{kEur, 30.126}, {kSk, 30.0}}, true, QStringLiteral("Sk"), 30.0 / 30.126},
        // The currency changed without a conversion in between.
        {"twice to euro", {{kEur, 30.0}, {kEur, 2.0}}, true, QStringLiteral("Sk"), 1.0 / 30.0 / 2.0},
    };
    for (const Case& c : cases) {
        TPendingJournalConversion pending;
        for (const Step& step : c.steps)
            pending.add(converted(step.mainCurrency, step.rate));
        EXPECT_EQ(pending.pending(), c.pending) << c.name;
        const std::optional<TYpx> once = pending.composed();
        ASSERT_EQ(once.has_value(), c.pending) << c.name;
        if (!once)
            continue;
        EXPECT_EQ(once->getMenaText(), c.currency) << c.name;
        EXPECT_DOUBLE_EQ(once->kurz, c.rate) << c.name;
        EXPECT_EQ(once->nazov, QStringLiteral("SVB Pod hájom")) << c.name;
    }
}

TEST(PendingJournalConversion, ASingleConversionGoesAsItCameAndClearingDropsIt)
{
    TPendingJournalConversion pending;
    TYpx euro = converted(kEur, 30.126);
    euro.rok = 2009;
    pending.add(euro);
    const std::optional<TYpx> once = pending.composed();
    ASSERT_TRUE(once);
    EXPECT_EQ(once->hlavnaMena, kEur);
    EXPECT_EQ(once->kurz, 30.126);
    EXPECT_EQ(once->rok, 2009);
    pending.clear();
    EXPECT_FALSE(pending.pending());
    EXPECT_FALSE(pending.composed());
}
