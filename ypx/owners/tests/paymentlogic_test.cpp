// The payment rules without a window: the settlement split, the purposes and
// amounts proposed, the date proposal and repeat search, the rebuilt account
// and the grid row found again.
#include "testsupport/fixtures/paymentassociation.h"

#include "ypx/owners/paymentaccount.h"
#include "ypx/owners/paymentproposal.h"
#include "ypx/owners/paymentsettlement.h"

#include "testsupport/fixtures/records.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/tnajomnik.h"
#include "common/time/tdatetime.h"

#include <gtest/gtest.h>

using fixtures::day;
using fixtures::paymentRow;

namespace {

QString dateText(double value) { return tdate::format(value); }

} // namespace

TEST(PaymentAccount, CentsRoundAsTheAmountIsWritten)
{
    struct Case { double amount; int64_t cents; };
    const Case cases[] = {
        {150.0, 15000}, {1.005, 101}, {-1.005, -101}, {0.1 + 0.2, 30},
        {131072.01, 13107201}, {2.675, 268}, {0.0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paymentaccount::cents(c.amount), c.cents) << c.amount;
    EXPECT_DOUBLE_EQ(paymentaccount::roundToCents(123.449999), 123.45);
}

TEST(PaymentSettlement, SplitOfASettlementAgainstTheArrear)
{
    TPlText texts;
    struct Case {
        double amount;
        double arrear;
        std::vector<std::pair<double, int>> rows;  // amount, text index of the purpose
    };
    const Case cases[] = {
        {150.0, 100.0, {{100.0, 3}, {50.0, 2}}},
        {80.0, 100.0, {{80.0, 3}}},
        {100.0, 100.0, {{100.0, 3}}},      // exactly the arrear: no rest
        {100.01, 100.0, {{100.0, 3}, {0.01, 2}}},
        {150.0, 0.0, {{150.0, 3}}},
        {150.0, -40.0, {{150.0, 3}}},      // an overpayment is no arrear
        {131072.03, 131072.01, {{131072.01, 3}, {0.02, 2}}},
    };
    for (const Case& c : cases) {
        const PlatbaLine payment = paymentRow(3, day(2016, 3, 10), c.amount, texts[3]);
        const auto rows = paymentsettlement::splitSettlement(payment, c.arrear, texts);
        ASSERT_EQ(rows.size(), c.rows.size()) << c.amount << " / " << c.arrear;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(paymentaccount::cents(rows[i].suma), paymentaccount::cents(c.rows[i].first)) << c.amount;
            EXPECT_EQ(rows[i].popis, texts[c.rows[i].second]);
            EXPECT_EQ(rows[i].mesiac, 3);
            EXPECT_DOUBLE_EQ(rows[i].datum, day(2016, 3, 10));
        }
    }
}

TEST(PaymentSettlement, ArrearAndPurposesFollowThePreviousBilling)
{
    auto model = paymentfixture::association();
    const TPlText& t = model->plText;
    EXPECT_DOUBLE_EQ(paymentsettlement::arrearFor(*model, 1, t[3]), 100.0);
    EXPECT_DOUBLE_EQ(paymentsettlement::arrearFor(*model, 1, t[0]), 0.0);
    EXPECT_DOUBLE_EQ(paymentsettlement::arrearFor(*model, 0, t[3]), 0.0);  // no billing
    EXPECT_DOUBLE_EQ(paymentsettlement::arrearFor(*model, 2, t[3]), -40.0);
    EXPECT_DOUBLE_EQ(paymentsettlement::arrearFor(*model, 7, t[3]), 0.0);  // no such owner

    EXPECT_EQ(paymentsettlement::purposesFor(*model, 0), QStringList({t[0], t[1]}));
    // Empty texts (5 and 8 by default) are left out.
    EXPECT_EQ(paymentsettlement::purposesFor(*model, 1), QStringList({t[0], t[1], t[3], t[4]}));
    EXPECT_EQ(paymentsettlement::purposesFor(*model, 2), QStringList({t[0], t[1], t[3], t[7]}));
    model->plText[8] = QStringLiteral("Preplatok použitý ako platba");
    EXPECT_EQ(paymentsettlement::purposesFor(*model, 2), QStringList({t[0], t[1], t[3], t[7], t[8]}));
}

TEST(PaymentProposal, AmountSuggestedByThePurpose)
{
    auto model = paymentfixture::association();
    const TPlText& t = model->plText;
    model->PlatbyList.Items(0)->mesiace[2].predpis = 95.5;
    const double march = day(2016, 3, 10);
    EXPECT_DOUBLE_EQ(paymentproposal::proposedAmount(*model, 0, t[0], march), 95.5);
    EXPECT_DOUBLE_EQ(paymentproposal::proposedAmount(*model, 0, t[0], day(2016, 4, 1)), 80.0);
    EXPECT_DOUBLE_EQ(paymentproposal::proposedAmount(*model, 1, t[3], march), 100.0);
    EXPECT_DOUBLE_EQ(paymentproposal::proposedAmount(*model, 0, t[3], march), 0.0);
    EXPECT_DOUBLE_EQ(paymentproposal::proposedAmount(*model, 0, QStringLiteral("Iné"), march), 0.0);

    // The overpayment used as a payment: what earlier such payments left.
    EXPECT_DOUBLE_EQ(paymentproposal::proposedAmount(*model, 2, t[1], march), 40.0);
    Platba& account = *model->PlatbyList.Items(2);
    account.setPlatby({paymentRow(1, day(2016, 1, 5), 15.0, t[1]), paymentRow(1, day(2016, 1, 6), 80.0, t[0])});
    EXPECT_DOUBLE_EQ(paymentproposal::proposedAmount(*model, 2, t[1], march), 25.0);
    account.setPlatby({paymentRow(1, day(2016, 1, 5), 15.0, t[1]), paymentRow(2, day(2016, 2, 5), 30.0, t[1])});
    EXPECT_DOUBLE_EQ(paymentproposal::proposedAmount(*model, 2, t[1], march), 0.0);

    // An owner without an account gets no prescribed amount.
    model->NajomniciList.Items(0)->pozicia = -1;
    EXPECT_DOUBLE_EQ(paymentproposal::proposedAmount(*model, 0, t[0], march), 0.0);
}

TEST(PaymentProposal, DateCarriedOnFromTheLastPayment)
{
    const double today = day(2017, 5, 20);
    paymentproposal::DateMemory memory;
    // First show: today's month and day in the data year.
    EXPECT_DOUBLE_EQ(paymentproposal::proposeDate(memory, 0.0, today, 2016, true), day(2016, 5, 20));
    EXPECT_TRUE(memory.firstShow);  // the caller clears the flag
    memory.firstShow = false;
    EXPECT_EQ(memory.day, 20);
    // Nothing recorded yet: the month is unknown, today is proposed.
    EXPECT_DOUBLE_EQ(paymentproposal::proposeDate(memory, 0.0, today, 2016, false), day(2017, 5, 20));

    struct Case { int month; int day; bool repeat; int year; double expected; };
    const Case cases[] = {
        {3, 31, false, 2016, day(2016, 3, 31)},
        {3, 31, true, 2016, day(2016, 4, 30)},   // April has no 31st
        {12, 15, true, 2016, day(2016, 1, 15)},  // December moves on to January
        {1, 30, true, 2015, day(2015, 2, 28)},
        {1, 30, true, 2016, day(2016, 2, 29)},
        {6, 0, true, 2016, day(2017, 5, 20)},    // no day: today
    };
    for (const Case& c : cases) {
        memory.month = c.month;
        memory.day = c.day;
        EXPECT_DOUBLE_EQ(paymentproposal::proposeDate(memory, 0.0, today, c.year, c.repeat), c.expected)
            << c.month << "/" << c.day;
    }
    // A picker that holds a date keeps it.
    EXPECT_DOUBLE_EQ(paymentproposal::proposeDate(memory, day(2016, 7, 7), today, 2016, true), day(2016, 7, 7));
}

TEST(PaymentProposal, RepeatSearchFollowsThePreviousOwnersDates)
{
    auto model = paymentfixture::association();
    const QString t0 = model->plText[0];
    model->PlatbyList.Items(0)->setPlatby({paymentRow(3, day(2016, 3, 2), 50, t0),
                                           paymentRow(3, day(2016, 3, 9), 50, t0),
                                           paymentRow(3, day(2016, 3, 15), 50, t0)});
    model->PlatbyList.Items(1)->setPlatby({paymentRow(3, day(2016, 3, 9), 80, t0)});

    // The next of the previous owner's days on which this owner has not paid.
    EXPECT_DOUBLE_EQ(paymentproposal::repeatSearch(*model, 1, day(2016, 3, 2), true), day(2016, 3, 15));
    EXPECT_DOUBLE_EQ(paymentproposal::repeatSearch(*model, 1, 0.0, true), day(2016, 3, 2));
    // Past the last day the search starts again from the first one.
    EXPECT_DOUBLE_EQ(paymentproposal::repeatSearch(*model, 1, day(2016, 3, 15), true), day(2016, 3, 2));
    // A picker on a later day than any: the previous owner's last day.
    EXPECT_DOUBLE_EQ(paymentproposal::repeatSearch(*model, 1, day(2016, 4, 1), true), day(2016, 3, 15));

    EXPECT_DOUBLE_EQ(paymentproposal::repeatSearch(*model, 1, day(2016, 3, 2), false), paymentproposal::kNoDate);
    // The first owner's previous one is the last account, which has no rows.
    EXPECT_DOUBLE_EQ(paymentproposal::repeatSearch(*model, 0, day(2016, 3, 2), true), paymentproposal::kNoDate);
    model->NajomniciList.Items(0)->pozicia = -1;
    EXPECT_DOUBLE_EQ(paymentproposal::repeatSearch(*model, 1, day(2016, 3, 2), true), paymentproposal::kNoDate);
}

TEST(PaymentAccount, RebuiltAccountTakesTheOwnersPlaceOnly)
{
    auto model = paymentfixture::association();
    model->PlatbyList.Items(1)->mesiace[4] = {day(2016, 5, 1), 99.0};
    const Platba* before = model->PlatbyList.Items(1);
    const Platba* other = model->PlatbyList.Items(2);
    const QString t0 = model->plText[0];
    ASSERT_TRUE(paymentaccount::replaceAccountRows(model->PlatbyList, 1, {paymentRow(5, day(2016, 5, 3), 80, t0)},
                                                   {paymentRow(5, day(2016, 5, 4), 20, model->plText[10])}));
    const Platba& after = *model->PlatbyList.Items(1);
    EXPECT_NE(&after, before);
    EXPECT_EQ(after.id, 102u);
    EXPECT_DOUBLE_EQ(after.mesiace[4].predpis, 99.0);
    EXPECT_EQ(after.pocetPlatieb, 1);
    EXPECT_EQ(after.pocet13, 1);
    EXPECT_EQ(model->PlatbyList.Count(), 5);
    EXPECT_EQ(model->PlatbyList.Items(2), other);
    EXPECT_FALSE(paymentaccount::replaceAccountRows(model->PlatbyList, 5, {}, {}));
    EXPECT_FALSE(paymentaccount::replaceAccountRows(model->PlatbyList, -1, {}, {}));

    // The working set is loaded sorted and rebuilt at its owner's index.
    TNajomnik working;
    model->PlatbyList.Items(0)->setPlatby({paymentRow(3, day(2016, 3, 15), 1, t0), paymentRow(3, day(2016, 3, 2), 2, t0)});
    paymentaccount::loadWorkingSet(working, *model->PlatbyList.Items(0), 0);
    ASSERT_EQ(working.pocetPlatieb, 2);
    EXPECT_DOUBLE_EQ(working.platby[0].suma, 2.0);
    ASSERT_TRUE(paymentaccount::rebuildFromWorkingSet(model->PlatbyList, working));
    EXPECT_DOUBLE_EQ(model->PlatbyList.Items(0)->platby[0].suma, 2.0);
}

TEST(PaymentAccount, GridRowFoundAgainForACorrection)
{
    auto model = paymentfixture::association();
    const TPlText& t = model->plText;
    TNajomnik w;
    w.index = 0;
    w.AddPlatba(paymentRow(3, day(2016, 3, 2), 50.0, t[0]));
    w.AddPlatba(paymentRow(3, day(2016, 3, 2) + 0.5, 50.0, t[0]));  // same day, later hour
    w.AddPlatba(paymentRow(3, day(2016, 3, 15), 30.004, t[1]));
    w.AddPlatba(paymentRow(4, day(2016, 4, 15), 0.0, t[1]));
    w.AddPlatba(paymentRow(3, day(2016, 3, 20), 100.0, t[10]));  // an old file's 13th payment in the wrong array
    w.Add13Platba(paymentRow(3, day(2016, 3, 20), 100.0, t[10]));

    using Kind = paymentaccount::FoundRow::Kind;
    struct Case { paymentaccount::GridRowKey key; Kind kind; int index; };
    const Case cases[] = {
        {{3, dateText(day(2016, 3, 2)), "50", t[0]}, Kind::Ordinary, 0},    // the first of equal rows
        {{3, dateText(day(2016, 3, 15)), "30", t[1]}, Kind::Ordinary, 2},   // stored with more decimals
        {{3, dateText(day(2016, 3, 15)), "30,01", t[1]}, Kind::None, -1},
        {{4, dateText(day(2016, 4, 15)), "abc", t[1]}, Kind::Ordinary, 3},  // no number counts as 0
        {{3, dateText(day(2016, 3, 20)), "100", t[10]}, Kind::Thirteenth, 0},
        {{4, dateText(day(2016, 3, 2)), "50", t[0]}, Kind::None, -1},       // another month
        {{3, QStringLiteral("2.3."), "50", t[0]}, Kind::None, -1},          // no date
        {{3, dateText(day(2016, 3, 2)), "50", t[1]}, Kind::None, -1},
    };
    for (const Case& c : cases) {
        const auto found = paymentaccount::findRowToCorrect(w, c.key, t[10]);
        EXPECT_EQ(found.kind, c.kind) << c.key.dateText.toStdString() << " " << c.key.amountText.toStdString();
        EXPECT_EQ(found.index, c.index) << c.key.dateText.toStdString();
    }
}
