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

namespace {

// Novák's payment of 10.12.2026: 128.12 € to crowns.
constexpr double kDay = 46366.0;

TConvertedPayment novak(double before, double after, bool rounded)
{
    return {120004, 1, kDay, before, after, rounded};
}

} // namespace

// A payment the conversion rounded is followed by the entry that posted it,
// found by what the journal holds before its own conversion; a payment
// converted exactly, or rounded within its cent, needs nothing. Later
// conversions carry it on, and one that takes it back where the journal's
// own conversion takes the entry leaves nothing to follow.
TEST(PendingJournalConversion, RoundedPaymentsAreFollowedAsTheJournalWillFindThem)
{
    const double exactCrowns = 128.12 * 30.126; // 3 859.74312
    struct Case {
        const char* name;
        std::vector<std::pair<TYpx, std::vector<TConvertedPayment>>> steps;
        bool pending;
        double journalAmount; // 0: nothing followed
        double amount;
    };
    const Case cases[] = {
        {"rounded to crowns",
         {{converted(kSk, 30.126), {novak(128.12, 3860.0, true)}}},
         true, 128.12, 3860.0},
        {"converted exactly", {{converted(kSk, 30.126), {novak(128.12, exactCrowns, false)}}}, true, 0.0, 0.0},
        {"rounded within its cent",
         {{converted(kSk, 30.126), {novak(128.12, 3859.7435, true)}}},
         true, 0.0, 0.0},
        {"there and back, rounded both ways",
         {{converted(kSk, 30.126), {novak(128.12, 3860.0, true)}},
          {converted(kEur, 30.126), {novak(3860.0, 128.12, true)}}},
         false, 0.0, 0.0},
        // Back exactly: the journal stays at 128.12, the payment does not.
        {"there rounded, back exactly",
         {{converted(kSk, 30.126), {novak(128.12, 3860.0, true)}},
          {converted(kEur, 30.126), {novak(3860.0, 3860.0 / 30.126, false)}}},
         true, 128.12, 3860.0 / 30.126},
        // Rounded only on the way back: the journal holds 128.12 still.
        {"there exactly, back rounded",
         {{converted(kSk, 30.126), {novak(128.12, exactCrowns, false)}},
          {converted(kEur, 30.126), {novak(exactCrowns, 128.13, true)}}},
         true, 128.12, 128.13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPendingJournalConversion pending;
        for (const auto& [ypx, payments] : c.steps)
            pending.add(ypx, payments);
        EXPECT_EQ(pending.pending(), c.pending);
        const std::optional<TOwedConversion> owed = pending.owed();
        ASSERT_EQ(owed.has_value(), c.pending);
        if (!owed)
            continue;
        if (c.journalAmount == 0.0) {
            EXPECT_TRUE(owed->platby.empty());
            continue;
        }
        ASSERT_EQ(owed->platby.size(), 1u);
        const TFollowedPayment& p = owed->platby[0];
        EXPECT_EQ(p.najID, 120004u);
        EXPECT_EQ(p.datum, kDay);
        EXPECT_NEAR(p.journalAmount, c.journalAmount, 1e-9);
        EXPECT_EQ(p.amount, c.amount);
    }
}

// The rates cancel out, a followed payment does not: the journal is called
// with a rate of 1 so that only its entry changes; what is owed comes back
// from a record as it went.
TEST(PendingJournalConversion, WhatIsOwedComesBackFromItsRecord)
{
    TPendingJournalConversion pending;
    pending.add(converted(kSk, 30.126), {novak(128.12, 3860.0, true)});
    pending.add(converted(kEur, 30.126), {novak(3860.0, 3860.0 / 30.126, false)});
    const std::optional<TYpx> once = pending.composed();
    ASSERT_TRUE(once);
    EXPECT_EQ(once->getMenaText(), QStringLiteral("Sk"));
    EXPECT_EQ(once->kurz, 1.0);

    for (const TOwedConversion& owed :
         {*pending.owed(), TOwedConversion{kEur, 30.126, {}}, TOwedConversion{kSk, 30.126, {}}}) {
        TPendingJournalConversion restored;
        restored.restore(owed, converted(kEur, 99.0));
        const std::optional<TOwedConversion> again = restored.owed();
        ASSERT_TRUE(again);
        EXPECT_EQ(again->hlavnaMena, owed.hlavnaMena);
        EXPECT_EQ(again->kurz, owed.kurz);
        EXPECT_EQ(again->platby.size(), owed.platby.size());
        EXPECT_EQ(restored.composed()->nazov, QStringLiteral("SVB Pod hájom"));
    }
}
