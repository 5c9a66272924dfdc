/*
 * Checks what ao::compute works out for one owner on a chosen day: the months in force, the sums
 * prescribed and received, last year's billing and the table of payments. It also checks the
 * helpers that step through flat numbers and look up owners. A test fills an Association with
 * owners, payments and billings, passes it through overviewOf and compares the returned fields
 * with Slovak texts. Owners are referred to by the index addOwner returns, so an owner has to be
 * added before anything is booked on it.
 */
#include "penvo/accountoverview.h"

#include "testsupport/fixtures/penaltyassociation.h"

#include <gtest/gtest.h>

namespace penvotest {
namespace ao = accountoverview;

namespace {

// Hands over the fixture's own lists, so whatever a test changed in them beforehand shows in the
// result. `owner` is a position in the owners list, not an id.
ao::Overview overviewOf(const Association& a, int owner, double today)
{
    return ao::compute(owner, a.owners, a.accounts, a.billings, a.ypx, a.paymentTexts, today);
}

// Adds a billing that carries the owner's id and idPor, not the list index. A negative balance is
// an arrear, a positive one an overpayment.
void addBilling(Association& a, int owner, int billingYear, double balance)
{
    auto billing = std::make_unique<Predpis>();
    billing->id = a.owners.Items(owner)->id;
    billing->idPor = a.owners.Items(owner)->idPor;
    // The date field holds a negated year here, not a day: billing year 2022 gives 1 - 2023 =
    // -2022.
    billing->datum = 1.0 - double(billingYear + 1);
    billing->zostatok = balance;
    a.billings.Add(std::move(billing));
}

// One owner's situation and the overview expected of it. A movedIn or movedOut of -1.0 means that
// no such date is set. When first is greater than last, no month is in force and nothing is
// prescribed.
struct PeriodCase {
    const char* what;
    double today;
    double movedIn;
    double movedOut;
    std::vector<std::pair<double, double>> payments; // day, amount
    int first, last;
    double prescribed, received;
    // The caption carries the sign and the amount does not: 150 received of 300 reads "Nedoplatok
    // na platbách" with 150,00, and 300 received of 200 reads "Preplatok na platbách" with 100,00.
    const char* balanceCaption;
    const char* balance;
    const char* period;
};

// One owner prescribed 100 a month in 2023.
TEST(AccountOverview, periodAndSumsOfOwnersPayingOnTimeLatePartlyAndMovedOut)
{
    // Months count whole: moving in on 15 April with today on 10 June gives months 4 to 6, so 3 x
    // 100 = 300. A move-out before the data year still leaves January with its 100, and a day
    // outside 2023 is held to January or December.
    const PeriodCase cases[] = {
        {"on time", d(2023, 5, 20), -1.0, -1.0,
         {{d(2023, 1, 10), 100}, {d(2023, 2, 10), 100}, {d(2023, 3, 10), 100}, {d(2023, 4, 10), 100},
          {d(2023, 5, 10), 100}},
         1, 5, 500, 500, "Rozdiel", "0,00 Sk", "Aktuálne obdobie: 01 - 05/2023"},
        {"late and partly", d(2023, 3, 15), -1.0, -1.0, {{d(2023, 2, 25), 100}, {d(2023, 3, 14), 50}},
         1, 3, 300, 150, "Nedoplatok na platbách", "150,00 Sk", "Aktuálne obdobie: 01 - 03/2023"},
        {"paid ahead", d(2023, 2, 1), -1.0, -1.0, {{d(2023, 1, 5), 300}},
         1, 2, 200, 300, "Preplatok na platbách", "100,00 Sk", "Aktuálne obdobie: 01 - 02/2023"},
        {"moved in mid-April", d(2023, 6, 10), d(2023, 4, 15), -1.0, {},
         4, 6, 300, 0, "Nedoplatok na platbách", "300,00 Sk", "Aktuálne obdobie: 04 - 06/2023"},
        // Months after today are not due, even with a later move-out.
        {"moving out after today", d(2023, 6, 10), -1.0, d(2023, 8, 31), {},
         1, 6, 600, 0, "Nedoplatok na platbách", "600,00 Sk", "Aktuálne obdobie: 01 - 06/2023"},
        {"moved out before today", d(2023, 6, 10), -1.0, d(2023, 4, 30), {{d(2023, 4, 1), 400}},
         1, 4, 400, 400, "Rozdiel", "0,00 Sk", "Aktuálne obdobie: 01 - 04/2023"},
        {"moved out last year", d(2023, 6, 10), d(2020, 1, 1), d(2022, 9, 30), {},
         1, 1, 100, 0, "Nedoplatok na platbách", "100,00 Sk", "Aktuálne obdobie: 01 - 01/2023"},
        {"moves in after today", d(2023, 3, 10), d(2023, 7, 1), -1.0, {},
         7, 3, 0, 0, "Rozdiel", "0,00 Sk", "Aktuálne obdobie: 07 - 03/2023"},
        {"data year past", d(2024, 2, 1), -1.0, -1.0, {}, 1, 12, 1200, 0, "Nedoplatok na platbách",
         "1200,00 Sk", "Aktuálne obdobie: 01 - 12/2023"},
        {"data year ahead", d(2022, 11, 1), -1.0, -1.0, {}, 1, 1, 100, 0, "Nedoplatok na platbách", "100,00 Sk",
         "Aktuálne obdobie: 01 - 01/2023"},
    };
    for (const PeriodCase& c : cases) {
        // A fresh association for each row keeps payments of one case out of the sums of the next.
        Association a;
        const int owner = a.addOwner(100.0, c.movedIn, c.movedOut);
        for (const auto& [day, amount] : c.payments)
            a.pay(owner, day, amount);
        const ao::Overview v = overviewOf(a, owner, c.today);
        EXPECT_EQ(v.firstMonth, c.first) << c.what;
        EXPECT_EQ(v.lastMonth, c.last) << c.what;
        EXPECT_DOUBLE_EQ(v.prescribed, c.prescribed) << c.what;
        EXPECT_DOUBLE_EQ(v.received, c.received) << c.what;
        EXPECT_EQ(v.najRozdielCaption, QString::fromUtf8(c.balanceCaption)) << c.what;
        EXPECT_EQ(v.najRozdiel, QString::fromUtf8(c.balance)) << c.what;
        EXPECT_EQ(v.period, QString::fromUtf8(c.period)) << c.what;
    }
}

// Three months of 163,83 paid as 3 x 54,61 each: the sums differ by what
// binary fractions leave over, and the account is even, not in arrear.
TEST(AccountOverview, advancesPaidToTheCentInPartsAreEven)
{
    // Nine payments of 54,61 stand against 3 x 163,83 = 491,49. The caption is checked as well as
    // the amount, because a tiny negative difference would print as 0,00 and still pick the arrear
    // caption.
    Association a;
    const int owner = a.addOwner(163.83);
    for (int month = 1; month <= 3; ++month)
        for (int part = 0; part < 3; ++part)
            a.pay(owner, d(2023, month, 10), 54.61);
    const ao::Overview v = overviewOf(a, owner, d(2023, 3, 20));
    EXPECT_EQ(v.najPredpis, "491,49 Sk");
    EXPECT_EQ(v.najPrijate, "491,49 Sk");
    EXPECT_EQ(v.najRozdielCaption, "Rozdiel");
    EXPECT_EQ(v.najRozdiel, "0,00 Sk");
}

TEST(AccountOverview, rowsListEveryMonthWithItsPaymentsAndThirteenthPaymentsLast)
{
    // Rows are checked by position: a month's heading, then its payments or one row saying there
    // are none. January takes rows 0 and 1, February 2 and 3, March 4 to 7, April 8 and 9, May 10
    // and 11, which puts December at 24.
    Association a;
    const int owner = a.addOwner();
    a.pay(owner, d(2023, 3, 5), 100.0);
    a.pay(owner, d(2023, 3, 20), 25.5);
    // The list it stands in makes this a 13th payment, not its date. It is dated before both March
    // payments, so finding it after them shows that it is not sorted in by day.
    a.accounts.Items(owner)->platby13.push_back(PlatbaLine{3, d(2023, 3, 1), 40.0, QStringLiteral("13-ta platba")});
    a.pay(owner, d(2023, 5, 2), 7.0);
    // A row of no month is neither listed nor summed.
    a.accounts.Items(owner)->platby.push_back(PlatbaLine{0, d(2023, 5, 2), 999.0, kAdvance});

    const ao::Overview v = overviewOf(a, owner, d(2023, 6, 1));
    // Twelve month rows, one row after each, two more for March's extra rows.
    ASSERT_EQ(v.rows.size(), 26u);
    EXPECT_EQ(v.rows[0][0], QStringLiteral("Január"));
    EXPECT_EQ(v.rows[1][4], QStringLiteral("Žiadne platby"));
    EXPECT_EQ(v.rows[4][0], QStringLiteral("Marec"));
    // The cells are month, running number, date, amount and purpose. The month stays empty on a
    // payment row.
    const ao::Row first{QString(), QStringLiteral("1"), QStringLiteral("05.03.2023"), QStringLiteral("100,00"), kAdvance};
    EXPECT_EQ(v.rows[5], first);
    EXPECT_EQ(v.rows[6][1], QStringLiteral("2"));
    EXPECT_EQ(v.rows[6][3], QStringLiteral("25,50"));
    // The # marks a 13th payment. It takes a number from the running count, so May's payment is
    // number 4.
    EXPECT_EQ(v.rows[7][1], QStringLiteral("3#"));
    EXPECT_EQ(v.rows[7][4], QStringLiteral("13-ta platba"));
    EXPECT_EQ(v.rows[8][0], QStringLiteral("Apríl"));
    EXPECT_EQ(v.rows[9][4], QStringLiteral("Žiadne platby"));
    EXPECT_EQ(v.rows[11][1], QStringLiteral("4"));
    EXPECT_EQ(v.rows[24][0], QStringLiteral("December"));
    // The 13th payment counts in neither sum.
    EXPECT_DOUBLE_EQ(v.received, 132.5);
    EXPECT_DOUBLE_EQ(v.settled, 0.0);
}

TEST(AccountOverview, lastYearsBillingAndItsSettlement)
{
    struct Case {
        const char* what;
        double balance;            // the billing's balance (negative: arrear)
        double settlement;         // paid with the settlement purpose; 0: none
        const char* caption, *paidCaption, *billing, *paid, *difference;
    };
    // Amounts are shown without a sign: 50 paid on an arrear of 80 leaves 30,00, and 120 returned
    // on an overpayment of 120 leaves 0,00. With no billing for 2022 the captions turn neutral.
    const Case cases[] = {
        {"overpayment returned", 120.0, -120.0, "Preplatok", "Vrátený preplatok:", "120,00 Sk", "120,00 Sk", "0,00 Sk"},
        {"arrear partly paid", -80.0, 50.0, "Nedoplatok", "Úhrada nedoplatku", "80,00 Sk", "50,00 Sk", "30,00 Sk"},
        {"no billing", 0.0, 0.0, "Vyúčtovanie", "Vyrovanie vyúčtovania", "0,00 Sk", "0,00 Sk", "0,00 Sk"},
    };
    for (const Case& c : cases) {
        Association a;
        const int owner = a.addOwner();
        if (c.balance != 0.0)
            addBilling(a, owner, 2022, c.balance);
        // Another owner's billing and one of another year are not his.
        const int other = a.addOwner();
        addBilling(a, other, 2022, 999.0);
        addBilling(a, owner, 2021, 555.0);
        // A negative settlement is money returned to the owner, a positive one is paid by him.
        if (c.settlement != 0.0)
            a.pay(owner, d(2023, 2, 1), c.settlement, kSettlement);
        a.pay(owner, d(2023, 1, 10), 100.0);
        const ao::Overview v = overviewOf(a, owner, d(2023, 1, 20));
        EXPECT_EQ(v.vyuctCaption, QString::fromUtf8(c.caption)) << c.what;
        EXPECT_EQ(v.vyuctPaidCaption, QString::fromUtf8(c.paidCaption)) << c.what;
        EXPECT_EQ(v.vyuctPredpis, QString::fromUtf8(c.billing)) << c.what;
        EXPECT_EQ(v.vyuctPrij, QString::fromUtf8(c.paid)) << c.what;
        EXPECT_EQ(v.vyuctRozdiel, QString::fromUtf8(c.difference)) << c.what;
        EXPECT_EQ(v.vyuctYear, QStringLiteral("Rok 2022")) << c.what;
        // A settlement is no payment of the year.
        EXPECT_DOUBLE_EQ(v.received, 100.0) << c.what;
    }
}

TEST(AccountOverview, ownerEntriesAndStepsThroughFlatNumbers)
{
    // Two owners share flat 3 and one has flat 7, so 3 is the lowest number and 7 the highest.
    Association a;
    const int first = a.addOwner();
    a.owners.Items(first)->cisloBytu = 3;
    a.owners.Items(first)->priezvisko = QStringLiteral("Nováková");
    const int second = a.addOwner();
    a.owners.Items(second)->cisloBytu = 7;
    const int third = a.addOwner();
    a.owners.Items(third)->cisloBytu = 3;
    a.ypx.kod = 4;

    // The entry joins the association's number in two digits, the owner's id, idPor in three
    // digits and the surname.
    EXPECT_EQ(ao::ownerEntry(4, *a.owners.Items(first)), QStringLiteral("04-100101-001 Nováková"));
    EXPECT_EQ(ao::ownersOfFlat(3, a.owners), (std::vector<int>{first, third}));
    EXPECT_TRUE(ao::ownersOfFlat(5, a.owners).empty());
    // Nothing follows the last space here, and the owner is still found by the numbers alone.
    EXPECT_EQ(ao::ownerOfEntry(QStringLiteral("04-100103-001 "), 4, a.owners), third);
    EXPECT_EQ(ao::ownerOfEntry(QStringLiteral("nikto"), 4, a.owners), -1);

    EXPECT_EQ(ao::nextFlatNumber(3, a.owners), 4);
    EXPECT_EQ(ao::nextFlatNumber(7, a.owners), 3);   // from the highest to the lowest
    // Going down wraps at 1 and not at the lowest flat in use, so 3 steps to 2 while 1 jumps to 7.
    EXPECT_EQ(ao::previousFlatNumber(1, a.owners), 7);
    EXPECT_EQ(ao::previousFlatNumber(3, a.owners), 2); // whether or not flat 2 exists
    EXPECT_EQ(ao::nextFlatNumber(-1, a.owners), 0);
}

} // namespace

} // namespace penvotest
