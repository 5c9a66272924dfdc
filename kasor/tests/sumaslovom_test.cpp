// The amount in words of a cash voucher.
#include "kasor/sumaslovom.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// Checks the conversion of a money amount to Slovak words, from zero up to 999 999,99.
// Table-driven cases compare the exact text, first for whole amounts, then for cents and currency
// marks. The last test pairs the predicate with the converter: an amount the predicate rejects
// must yield the fixed refusal sentence instead of words.
TEST(SumaSlovom, WholeAmounts)
{
    // The wording depends on position: 100 alone is "Jedensto" but 1100 ends in plain "sto", and
    // 21000 takes "jeden" before "tisíc" where 101000 takes "jedna".
    const std::pair<double, const char*> cases[] = {
        {1, "Jedna"},
        {4, "Štyri"},
        {10, "Desať"},
        {11, "Jedenásť"},
        {14, "Štrnásť"},
        {19, "Devätnásť"},
        {21, "Dvadsaťjedna"},
        {100, "Jedensto"},
        {101, "Jedenstojedna"},
        {1000, "Jedentisíc"},
        {1001, "Jedentisícjedna"},
        {1100, "Jedentisícsto"},
        {1234, "Jedentisícdvestotridsaťštyri"},
        {2021, "Dvetisícdvadsaťjedna"},
        {4000, "Štyritisíc"},
        {10000, "Desaťtisíc"},
        {15300, "Pätnásťtisíctristo"},
        {21000, "Dvadsaťjedentisíc"},
        {25300, "Dvadsaťpäťtisíctristo"},
        {91500, "Deväťdesiatjedentisícpäťsto"},
        {101000, "Jedenstojednatisíc"},
        {110000, "Jedenstodesaťtisíc"},
        {500300, "Päťstotisíctristo"},
        {999999, "Deväťstodeväťdesiatdeväťtisícdeväťstodeväťdesiatdeväť"},
        {0, "Nula"},
    };
    for (const auto& [amount, words] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(SumaSlovom(amount, QStringLiteral("€")), QString::fromUtf8(words));
    }
}

TEST(SumaSlovom, CentsCurrencyAndHundredth)
{
    struct Case {
        double amount;
        const char* currency;
        const char* words;
    };
    // The currency appears only when cents remain, so 21.00 gives words alone. Cents are digits
    // without a leading zero: 12.05 ends in "5 hal".
    const Case cases[] = {
        {0.50, "€", "Nula € a 50 cent"},
        {12.05, "Sk", "Dvanásť Sk a 5 hal"},
        {12.34, "SKK", "Dvanásť SKK a 34 hal"},
        {21.00, "€", "Dvadsaťjedna"},
        {3.10, "EUR", "Tri EUR a 10 cent"},
        {3.10, "Eur", "Tri Eur a 10 cent"},
        {7.30, "Kč", "Sedem Kč a 30 "},
        // Rounded to whole cents first: never "a 100 cent".
        {12.999, "€", "Trinásť"},
        {12.994, "€", "Dvanásť € a 99 cent"},
        {999999.99, "€", "Deväťstodeväťdesiatdeväťtisícdeväťstodeväťdesiatdeväť € a 99 cent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(SumaSlovom(c.amount, QString::fromUtf8(c.currency)), QString::fromUtf8(c.words));
    }
}

TEST(SumaSlovom, AmountsThatCannotBeSaidAreRefusedWithAText)
{
    // The limits apply after rounding to cents: 999999.996 becomes 1000000.00 and is refused,
    // while -0.01 stays one cent below zero.
    for (const double amount : {1000000.0, 999999.996, 1234567.0, -0.01, -5.0,
                                std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(amount);
        EXPECT_FALSE(sumaSlovomMozna(amount));
        EXPECT_EQ(SumaSlovom(amount, QStringLiteral("€")),
                  QStringLiteral("Sumu nie je možné vyjadriť slovom (možné sú sumy od 0 do 999 999,99)."));
    }
    EXPECT_TRUE(sumaSlovomMozna(0.0));
    // -0.004 rounds to zero cents, so it counts as zero despite its sign.
    EXPECT_TRUE(sumaSlovomMozna(-0.004));
    EXPECT_EQ(SumaSlovom(-0.004, QStringLiteral("€")), QStringLiteral("Nula"));
}

} // namespace
