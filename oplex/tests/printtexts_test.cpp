// The texts the print-outs take from the domain helpers: the postal code,
// the range of flat numbers and the types of the advances part.
#include "common/model/najomnik.h"
#include "oplex/oplex.h"

#include <gtest/gtest.h>
#include <memory>

TEST(PrintTexts, PostalCode)
{
    EXPECT_EQ(PscToText(83101), QStringLiteral("831 01"));
    EXPECT_EQ(PscToText(1001), QStringLiteral("010 01"));
    EXPECT_EQ(PscToText(0), QString());
}

TEST(PrintTexts, FlatRange)
{
    NajomnikList owners;
    EXPECT_EQ(RetMinMaxBytText(&owners), QString());
    EXPECT_EQ(RetMinMaxBytText(nullptr), QString());
    for (int n : {7, 3, 12}) {
        auto owner = std::make_unique<Najomnik>();
        owner->cisloBytu = n;
        owners.Add(std::move(owner));
    }
    EXPECT_EQ(RetMinMaxBytText(&owners), QStringLiteral("3 - 12"));
    NajomnikList one;
    one.Add(std::make_unique<Najomnik>());
    EXPECT_EQ(RetMinMaxBytText(&one), QStringLiteral("0"));
}

TEST(PrintTexts, AdvanceTypes)
{
    // The lift and the cesspool are billed with advances as the media are.
    for (int t : {2, 3, 4, 5, 8, 9, 10})
        EXPECT_TRUE(isZalForPrint(t)) << t;
    for (int t : {-1, 0, 1, 6, 7, 11, 100})
        EXPECT_FALSE(isZalForPrint(t)) << t;
}
