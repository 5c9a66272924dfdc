/*
 * Pins down the exact row order that sorting an owner's payments leaves, including rows of the
 * same day, and checks the counting of penalty cases by owner index. Payments carry a one-letter
 * tag in popis; fill() enters them and order() reads the tags back as one string, so a whole order
 * is compared at once. The sort works on the account in place and is not stable, so the expected
 * strings matter letter by letter.
 */
#include "penvo/paymentrowsort.h"

#include "testsupport/fixtures/penaltyassociation.h"

#include <gtest/gtest.h>

namespace penvotest {

namespace {

// Payment rows tagged by their purpose, on days of January 2023.
void fill(Association& a, int owner, const std::vector<std::pair<int, const char*>>& rows)
{
    for (const auto& [day, tag] : rows)
        a.pay(owner, d(2023, 1, day), 1.0, QString::fromLatin1(tag));
}

QString order(const Association& a, int owner)
{
    QString out;
    for (const PlatbaLine& row : a.accounts.Items(owner)->platby)
        out += row.popis;
    return out;
}

} // namespace

TEST(ZoradPlatba, ReproducesTheExchangeSortExactly)
{
    struct Case {
        const char* what;
        bool ascending;
        std::vector<std::pair<int, const char*>> rows;
        const char* expected;
    };
    // The orders follow from swapping at once whenever a later row belongs before row i. In "five
    // rows", i=0 swaps A with B and then B with E, giving E A C D B; the further passes end in
    // EDBCA. A stable sort would give EBDCA.
    const Case cases[] = {
        {"no rows", true, {}, ""},
        {"one row", true, {{9, "A"}}, "A"},
        {"equal days of 5 end reversed", true, {{5, "A"}, {3, "B"}, {5, "C"}, {3, "D"}}, "BDCA"},
        {"descending", false, {{3, "A"}, {5, "B"}, {3, "C"}, {5, "D"}}, "BDCA"},
        {"already ascending stays", true, {{1, "A"}, {2, "B"}, {2, "C"}, {3, "D"}}, "ABCD"},
        {"reversed run", true, {{4, "A"}, {3, "B"}, {2, "C"}, {1, "D"}}, "DCBA"},
        {"equal days stay when nothing smaller follows", true, {{2, "A"}, {2, "B"}, {2, "C"}}, "ABC"},
        {"three of a day around a smaller one", true, {{7, "A"}, {7, "B"}, {1, "C"}, {7, "D"}}, "CBAD"},
        {"five rows", true, {{9, "A"}, {4, "B"}, {6, "C"}, {4, "D"}, {1, "E"}}, "EDBCA"},
    };
    for (const Case& c : cases) {
        Association a;
        const int owner = a.addOwner();
        fill(a, owner, c.rows);
        ZoradPlatba(owner, c.ascending, &a.accounts);
        EXPECT_EQ(order(a, owner), QString::fromLatin1(c.expected)) << c.what;
    }
}

TEST(ZoradPlatba, ComparesWholeDaysAndMovesWholeRows)
{
    Association a;
    const int owner = a.addOwner();
    // The fractions are times of day. By whole days the first two rows are equal, so January
    // changes places with the late row and the early one comes to stand before it.
    a.pay(owner, d(2023, 2, 10) + 0.9, 30.0, QStringLiteral("late in the day"));
    a.pay(owner, d(2023, 2, 10) + 0.1, 20.0, QStringLiteral("early in the day"));
    a.pay(owner, d(2023, 1, 5), 10.0, QStringLiteral("January"));
    ZoradPlatba(owner, true, &a.accounts);

    const auto& rows = a.accounts.Items(owner)->platby;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].popis, QStringLiteral("January"));
    // Amount, date and month have to travel with the tag, since the sort exchanges complete rows
    // and not just their dates.
    EXPECT_EQ(rows[0].suma, 10.0);
    EXPECT_EQ(rows[0].mesiac, 1);
    // i=0 swaps rows 0 and 2; the two rows of 10 February are never compared.
    EXPECT_EQ(rows[1].popis, QStringLiteral("early in the day"));
    EXPECT_EQ(rows[1].datum, d(2023, 2, 10) + 0.1);
    EXPECT_EQ(rows[2].popis, QStringLiteral("late in the day"));
    EXPECT_EQ(rows[2].suma, 30.0);
}

TEST(ZoradPlatba, LeavesThirteenthPaymentsAndOtherOwnersAlone)
{
    Association a;
    const int first = a.addOwner();
    const int second = a.addOwner();
    fill(a, first, {{5, "A"}, {3, "B"}});
    fill(a, second, {{5, "A"}, {3, "B"}});
    Platba& account = *a.accounts.Items(first);
    // X lies after Y in time, so sorting this list as well would swap them and be noticed.
    account.platby13 = {PlatbaLine{1, d(2023, 1, 9), 1.0, QStringLiteral("X")},
                        PlatbaLine{1, d(2023, 1, 2), 1.0, QStringLiteral("Y")}};

    ZoradPlatba(first, true, &a.accounts);
    EXPECT_EQ(order(a, first), QStringLiteral("BA"));
    EXPECT_EQ(account.platby13[0].popis, QStringLiteral("X"));
    EXPECT_EQ(order(a, second), QStringLiteral("AB"));

    // An index below zero or past the two owners must leave the accounts as they are.
    ZoradPlatba(-1, true, &a.accounts);
    ZoradPlatba(7, true, &a.accounts);
    EXPECT_EQ(order(a, second), QStringLiteral("AB"));
}

TEST(PaymentPenaltyCounts, CountByOwnerIndex)
{
    Association a;
    const int first = a.addOwner();
    const int second = a.addOwner();
    TEvPoplOmesk c;
    c.IDcislo = int(a.owners.Items(first)->id);
    c.IDpor = 1;
    // The same record is added twice on purpose: cases are counted one by one, not by distinct
    // content.
    a.cases.Add(c);
    a.cases.Add(c);
    EXPECT_EQ(CountOmesk(first, &a.owners, &a.cases), 2);
    EXPECT_EQ(CountOmesk(second, &a.owners, &a.cases), 0);
    EXPECT_EQ(CountOmesk(-1, &a.owners, &a.cases), 0);
    // With no owner chosen the answer is 0 before either list is needed, so both may be null.
    EXPECT_EQ(CountOmesk(-1, nullptr, nullptr), 0);
}

} // namespace penvotest
