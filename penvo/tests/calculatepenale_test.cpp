/*
 * Checks how CalculatePenale turns prescriptions, payments and rules into penalty cases. Most
 * tests are tables of Scenario rows: runScenarios fixes today, builds an association with one
 * owner, adds rules and payments, runs the row's setup, calls the calculation and gives the list
 * to expectCases, which compares it in order. A case covers a span of days over which the amount
 * it charges stays the same, so expected fees are written as amount x days x daily rate. A
 * payment, or a later due date that a payment follows, ends one case and starts the next.
 */
#include "penvo/calculatepenale.h"

#include "testsupport/fixtures/penaltyassociation.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace penvotest {

namespace {

// One payment on the owner's account. It is an advance unless a purpose is given, so the tables
// name a purpose just where it matters.
struct Payment {
    double date;
    double amount;
    QString purpose = kAdvance;
};

// One penalty case as it should come out. typ is 1 for monthly advances and 2 for last year's
// billing. splatnost is the due date and od the day charging starts; they differ once a case has
// been split or cut. vyrovnane is the last day, negated while the debt is still open on it. The
// fee is charged on predpis less zaplatene and stands before the discount in zlava is taken off.
struct Expected {
    int typ;
    double splatnost, od, vyrovnane, predpis, zaplatene, poplatok;
    double zlava = 0.0;
};

using Change = std::function<void(Association&, int owner)>;

// One owner prescribed 100 a month in 2023 under one advances rule: due on
// the 15th, 0.1 % of the unpaid amount a day. `setup` changes what differs.
struct Scenario {
    const char* what;
    double today;
    std::vector<Payment> payments;
    std::vector<Expected> cases;
    // Runs after the rules and payments are in place, so it can override what they or the fixture
    // set, such as purposes or the days of moving in and out.
    Change setup = {};
    // Left empty, it puts no limit on the days charged.
    TObdobieDat period = {};
};

// Kind 0, due on day 15, 0.1 % a day. The unnamed owner parameter is there to fit Change.
void addDefaultRule(Association& a, int) { a.addRule(0, 15, 0.1); }

// Cases are compared by position, so the order in which they are produced is checked too. The
// count is asserted first because the loop uses one index for both lists. A failed ASSERT leaves
// just this function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
void expectCases(const TOmeskList& got, const std::vector<Expected>& want, const char* what)
{
    ASSERT_EQ(got.Count(), int(want.size())) << what;
    for (int i = 0; i < got.Count(); ++i) {
        const TEvPoplOmesk& c = got.Items(i);
        const Expected& e = want[std::size_t(i)];
        SCOPED_TRACE(testing::Message() << what << ", case " << i);
        // These are the ids of the first owner added to a fresh association.
        EXPECT_EQ(c.IDcislo, 100101);
        EXPECT_EQ(c.IDpor, 1);
        EXPECT_EQ(c.Typ, e.typ);
        // Compared as text, so that a failure prints dates and not day numbers.
        EXPECT_EQ(tdate::format(c.Splatnost), tdate::format(e.splatnost));
        EXPECT_EQ(tdate::format(c.DatumOd), tdate::format(e.od));
        // Compared as a raw number, so the sign has to match and a payment made at noon has to
        // come out as a whole day.
        EXPECT_EQ(c.Vyrovnane, e.vyrovnane)
            << (c.Vyrovnane < 0 ? "open on " : "settled on ") << tdate::format(std::fabs(c.Vyrovnane)).toStdString();
        EXPECT_DOUBLE_EQ(c.SumaPredpis, e.predpis);
        EXPECT_DOUBLE_EQ(c.SumaZaplatene, e.zaplatene);
        // The tolerance covers rounding from multiplying in another order. It is still far below
        // the smallest fee the tables expect, 0.00017.
        EXPECT_NEAR(c.Poplatok, e.poplatok, 1e-9);
        EXPECT_NEAR(c.ZlavaSuma, e.zlava, 1e-9);
    }
}

// `rules` holds for the whole table, while setup belongs to one row. A fatal failure in a row ends
// the table, since the assertion at the end of the loop returns from here.
void runScenarios(const std::vector<Scenario>& scenarios, const Change& rules = addDefaultRule)
{
    for (const Scenario& s : scenarios) {
        // The calculation takes no date argument, so the day has to be fixed before it is called.
        // The object is named so that it lasts for the whole pass.
        FixedToday today(s.today);
        Association a(2023);
        const int owner = a.addOwner();
        rules(a, owner);
        for (const Payment& p : s.payments)
            a.pay(owner, p.date, p.amount, p.purpose);
        // Calling an empty std::function would throw, so rows without a setup have to skip this.
        if (s.setup)
            s.setup(a, owner);
        CalculatePenale(owner, s.period, &a.owners, a.ypx, &a.accounts, &a.prescriptions, &a.billings,
                        a.cases, &a.settings, a.paymentTexts, a.penaltyTexts);
        ASSERT_NO_FATAL_FAILURE(expectCases(a.cases, s.cases, s.what));
    }
}

// The dates of 2023 the tables use most.
const double jan15 = d(2023, 1, 15), feb15 = d(2023, 2, 15), mar10 = d(2023, 3, 10);

} // namespace

// In the first row 40 is paid before 15 January, so 60 runs for 5 days (0.30) and then 30 for 26
// days (0.78) up to the next due date. From 15 February both months stand together, 200 less 70,
// for 10 days (1.30). The 30 paid on 25 February completes January, which drops out of the sums,
// and the remaining 100 runs for 13 days to 10 March.
TEST(CalculatePenale, DueDatesAndPartialPayments)
{
    // The due day itself is free: a payment on the 15th makes no case and one on the 16th costs
    // one day. Two payments on the same day end the running case once, so no case of zero days
    // stands between them.
    ASSERT_NO_FATAL_FAILURE(runScenarios({
        {"40 before, 30 after the due date, 30 after the next one",
         mar10,
         {{d(2023, 1, 10), 40}, {d(2023, 1, 20), 30}, {d(2023, 2, 25), 30}},
         {{1, jan15, jan15, d(2023, 1, 20), 100, 40, 60 * 5 * 0.001},
          {1, jan15, d(2023, 1, 20), feb15, 100, 70, 30 * 26 * 0.001},
          {1, feb15, feb15, d(2023, 2, 25), 200, 70, 130 * 10 * 0.001},
          {1, feb15, d(2023, 2, 25), -mar10, 100, 0, 100 * 13 * 0.001}}},
        {"the same payments entered out of order",
         mar10,
         {{d(2023, 2, 25), 30}, {d(2023, 1, 20), 30}, {d(2023, 1, 10), 40}},
         {{1, jan15, jan15, d(2023, 1, 20), 100, 40, 60 * 5 * 0.001},
          {1, jan15, d(2023, 1, 20), feb15, 100, 70, 30 * 26 * 0.001},
          {1, feb15, feb15, d(2023, 2, 25), 200, 70, 130 * 10 * 0.001},
          {1, feb15, d(2023, 2, 25), -mar10, 100, 0, 100 * 13 * 0.001}}},
        {"paid on the due days", mar10, {{jan15, 100}, {feb15, 100}}, {}},
        {"paid in advance for two months", mar10, {{d(2023, 1, 3), 200}}, {}},
        {"paid a day late", d(2023, 1, 20), {{d(2023, 1, 16), 100}},
         {{1, jan15, jan15, d(2023, 1, 16), 100, 0, 0.1}}},
        // Payment times of day are not looked at: only whole days count and are stored.
        {"paid late in the evening of the due day", d(2023, 1, 20), {{jan15 + 0.9, 100}}, {}},
        {"paid at noon a day late", d(2023, 1, 20), {{d(2023, 1, 16) + 0.5, 100}},
         {{1, jan15, jan15, d(2023, 1, 16), 100, 0, 0.1}}},
        {"two partial payments on one day",
         d(2023, 1, 31),
         {{d(2023, 1, 20), 30}, {d(2023, 1, 20), 30}},
         {{1, jan15, jan15, d(2023, 1, 20), 100, 0, 100 * 5 * 0.001},
          {1, jan15, d(2023, 1, 20), -d(2023, 1, 31), 100, 60, 40 * 11 * 0.001}}},
    }));
}

// With no payment to end them, cases run to today and carry its negated date. The months stay
// apart, three cases of 100 and not one growing sum, because no payment follows the later due
// dates. A due date that falls on today makes no case, as no day has passed.
TEST(CalculatePenale, OpenCasesRunToToday)
{
    ASSERT_NO_FATAL_FAILURE(runScenarios({
        {"no payments, today after the March due date",
         d(2023, 3, 20),
         {},
         {{1, jan15, jan15, -d(2023, 3, 20), 100, 0, 100 * 64 * 0.001},
          {1, feb15, feb15, -d(2023, 3, 20), 100, 0, 100 * 33 * 0.001},
          {1, d(2023, 3, 15), d(2023, 3, 15), -d(2023, 3, 20), 100, 0, 100 * 5 * 0.001}}},
        {"no payments, today the March due date",
         d(2023, 3, 15),
         {},
         {{1, jan15, jan15, -d(2023, 3, 15), 100, 0, 100 * 59 * 0.001},
          {1, feb15, feb15, -d(2023, 3, 15), 100, 0, 100 * 28 * 0.001}}},
        {"no payments, today before the first due date", d(2023, 1, 10), {}, {}},
        {"payments with purposes the rule does not count",
         d(2023, 2, 1),
         {{d(2023, 1, 10), 100, kUnrelated}, {d(2023, 1, 11), 100, kSettlement}},
         {{1, jan15, jan15, -d(2023, 2, 1), 100, 0, 100 * 17 * 0.001}}},
    }));
}

// A surplus moves on: of 150 paid in January 50 is left, and with 50 in February the second month
// is covered. A payment goes to the oldest debt first, so 100 on 10 February closes January after
// 26 days and leaves February open from its own due date.
TEST(CalculatePenale, OverpaymentCarriesArrearDoesNot)
{
    // When the payment comes after the second due date, January's case is cut on 15 February and a
    // joint case goes on to the payment: 31 days on 100 is 3.10, then 5 days on 200 is 1.00.
    ASSERT_NO_FATAL_FAILURE(runScenarios({
        {"150 in January, 50 in February", mar10, {{d(2023, 1, 10), 150}, {d(2023, 2, 10), 50}}, {}},
        {"nothing in January, 100 in February settles January",
         mar10,
         {{d(2023, 2, 10), 100}},
         {{1, jan15, jan15, d(2023, 2, 10), 100, 0, 100 * 26 * 0.001},
          {1, feb15, feb15, -mar10, 100, 0, 100 * 23 * 0.001}}},
        {"one payment for two months after the second due date splits the first case",
         mar10,
         {{d(2023, 2, 20), 200}},
         {{1, jan15, jan15, feb15, 100, 0, 100 * 31 * 0.001},
          {1, feb15, feb15, d(2023, 2, 20), 200, 0, 200 * 5 * 0.001}}},
        {"a late payment for one month splits and February stays open from it",
         mar10,
         {{d(2023, 2, 20), 100}},
         {{1, jan15, jan15, feb15, 100, 0, 100 * 31 * 0.001},
          {1, feb15, feb15, d(2023, 2, 20), 200, 0, 200 * 5 * 0.001},
          {1, feb15, d(2023, 2, 20), -mar10, 100, 0, 100 * 18 * 0.001}}},
    }));
}

// Amounts in cents whose sums in binary fall a few units of the last bit
// short of what they add up to: paid in full is paid in full, under either
// rate mode (a fixed amount a day charged a whole day's fee on nothing).
TEST(CalculatePenale, CentsPaidInFullOweNothing)
{
    // Returns a setup that writes the amount into each month of the account. The inner function
    // captures it by value because it runs after this one has returned.
    const auto monthly = [](double amount) {
        return [amount](Association& a, int owner) {
            for (PlatbaMesiac& m : a.accounts.Items(owner)->mesiace)
                m.predpis = amount;
        };
    };
    // 19.59 - 6.53 - 6.53 < 6.53 in doubles.
    ASSERT_LT(19.59 - 6.53 - 6.53, 6.53);
    // The rule, and its fee for a cent unpaid from 15 to 31 January.
    const std::vector<std::pair<Change, double>> rules = {
        {addDefaultRule, 0.01 * 17 * 0.001},
        {[](Association& a, int) { a.addRule(0, 15, 0.5, 1); }, 17 * 0.5}};
    // The cent that is really missing from 15 January to 1 February costs 0.01 x 17 x 0.001 =
    // 0.00017 under the percentage, but 17 x 0.5 = 8.50 under the fixed amount, which does not
    // depend on how much is unpaid. In the first row 19.59 paid twice covers six months, so
    // nothing is open on 10 June.
    for (const auto& [rule, centFee] : rules)
        ASSERT_NO_FATAL_FAILURE(runScenarios(
            {{"a quarter of 6.53 paid at once as 19.59",
              d(2023, 6, 10),
              {{d(2023, 1, 3), 19.59}, {d(2023, 4, 3), 19.59}},
              {},
              monthly(6.53)},
             {"0.30 a month paid as 0.10 and 0.20, then 0.60 for two months",
              d(2023, 4, 10),
              {{d(2023, 1, 3), 0.1}, {d(2023, 1, 4), 0.2}, {d(2023, 2, 3), 0.6}},
              {},
              monthly(0.3)},
             {"a cent short is still short",
              d(2023, 2, 1),
              {{d(2023, 1, 3), 6.52}},
              {{1, jan15, jan15, -d(2023, 2, 1), 6.53, 6.52, centFee}},
              monthly(6.53)}},
            rule));
}

// What a partial payment leaves unpaid stays charged until it is paid: also
// when that payment is the last one, when it comes in December, and when it
// comes after the next month's due date (then together with that month).
TEST(CalculatePenale, RemaindersOfPartialPaymentsStayCharged)
{
    // In the last row the payment on 20 February brings the joint debt from 200 to 170, which runs
    // for 13 days (2.21). The 70 paid on 5 March makes 100 in total and completes January, so
    // predpis goes back to 100 and zaplatene to 0 for the next 15 days (1.50). March is a case of
    // its own from the 15th, as no payment comes after it.
    const double feb20 = d(2023, 2, 20), mar5 = d(2023, 3, 5), mar20 = d(2023, 3, 20);
    ASSERT_NO_FATAL_FAILURE(runScenarios({
        {"the last payment pays part",
         d(2023, 2, 1),
         {{d(2023, 1, 20), 40}},
         {{1, jan15, jan15, d(2023, 1, 20), 100, 0, 100 * 5 * 0.001},
          {1, jan15, d(2023, 1, 20), -d(2023, 2, 1), 100, 40, 60 * 12 * 0.001}}},
        {"part paid after the next due date",
         mar10,
         {{feb20, 30}},
         {{1, jan15, jan15, feb15, 100, 0, 100 * 31 * 0.001},
          {1, feb15, feb15, feb20, 200, 0, 200 * 5 * 0.001},
          {1, feb15, feb20, -mar10, 200, 30, 170 * 18 * 0.001}}},
        {"the rest paid later",
         mar20,
         {{feb20, 30}, {mar5, 70}},
         {{1, jan15, jan15, feb15, 100, 0, 100 * 31 * 0.001},
          {1, feb15, feb15, feb20, 200, 0, 200 * 5 * 0.001},
          {1, feb15, feb20, mar5, 200, 30, 170 * 13 * 0.001},
          {1, feb15, mar5, -mar20, 100, 0, 100 * 15 * 0.001},
          {1, d(2023, 3, 15), d(2023, 3, 15), -mar20, 100, 0, 100 * 5 * 0.001}}},
    }));

    // Eleven months paid on time yield no cases, so whatever comes out below stems from December.
    std::vector<Payment> onTimeToNovember;
    for (int month = 1; month <= 11; ++month)
        onTimeToNovember.push_back({d(2023, month, 10), 100});
    std::vector<Payment> decemberInTwoParts = onTimeToNovember;
    decemberInTwoParts.push_back({d(2023, 12, 20), 30});
    decemberInTwoParts.push_back({d(2023, 12, 28), 70});
    std::vector<Payment> decemberInPart = onTimeToNovember;
    decemberInPart.push_back({d(2023, 12, 20), 30});
    const double dec15 = d(2023, 12, 15), dec20 = d(2023, 12, 20);
    // Today lies in May 2024, yet the open case stops at the end of the data year: 70 x 11 x 0.001
    // = 0.77.
    ASSERT_NO_FATAL_FAILURE(runScenarios({
        {"December paid in two parts",
         d(2024, 5, 1),
         decemberInTwoParts,
         {{1, dec15, dec15, dec20, 100, 0, 100 * 5 * 0.001},
          {1, dec15, dec20, d(2023, 12, 28), 100, 30, 70 * 8 * 0.001}}},
        {"December paid in part",
         d(2024, 5, 1),
         decemberInPart,
         {{1, dec15, dec15, dec20, 100, 0, 100 * 5 * 0.001},
          {1, dec15, dec20, -d(2023, 12, 31), 100, 30, 70 * 11 * 0.001}}},
    }));
}

// With today in 2024, twelve cases stay open up to 31 December 2023, from January's 350 days
// (35.00) down to December's 16 days (1.60). With today in 2022 nothing is open yet, but a payment
// dated 1 February 2023 still closes a case of 17 days for January.
TEST(CalculatePenale, TodayIsHeldWithinTheDataYear)
{
    std::vector<Expected> wholeYear;
    for (int month = 1; month <= 12; ++month) {
        const double due = d(2023, month, 15);
        wholeYear.push_back({1, due, due, -d(2023, 12, 31), 100, 0, 100 * (d(2023, 12, 31) - due) * 0.001});
    }
    ASSERT_NO_FATAL_FAILURE(runScenarios({
        {"a past data year: every month up to 31 December", d(2024, 5, 1), {}, wholeYear},
        {"a future data year: only January, and only a later payment", d(2022, 6, 1), {}, {}},
        {"a future data year with a payment after the first due date",
         d(2022, 6, 1),
         {{d(2023, 2, 1), 100}},
         {{1, jan15, jan15, d(2023, 2, 1), 100, 0, 100 * 17 * 0.001}}},
    }));
}

TEST(CalculatePenale, WhichPaymentsCount)
{
    // Text 0 is what a kind 0 rule compares purposes with. kVsetkyPlatby in its place works as a
    // wildcard: 60 with an unrelated purpose and 40 with none make up the 100, while a settlement
    // stays excluded.
    const Change penaltyText0 = [](Association& a, int) { a.penaltyTexts[0] = kVsetkyPlatby; };
    // With this text cleared, a plain comparison would match a payment that has no purpose, and
    // January would wrongly count as paid.
    const Change noPurposes = [](Association& a, int) { a.penaltyTexts[0].clear(); };
    const std::vector<Payment> secondText = {{d(2023, 1, 10), 100, kOther}};
    // What comes out when a payment is not counted: 17 days on the full 100, a fee of 1.70.
    const Expected janOpen = {1, jan15, jan15, -d(2023, 2, 1), 100, 0, 100 * 17 * 0.001};

    // The same payment is tried under three kinds. Kind 0 ignores kOther and leaves January open,
    // while kinds 10 and 20 accept it and leave no case.
    ASSERT_NO_FATAL_FAILURE(runScenarios({{"kind 0 does not count the second text", d(2023, 2, 1), secondText, {janOpen}}}));
    ASSERT_NO_FATAL_FAILURE(runScenarios({{"kind 10 counts the second text", d(2023, 2, 1), secondText, {}}},
                 [](Association& a, int) { a.addRule(10, 15, 0.1); }));
    ASSERT_NO_FATAL_FAILURE(runScenarios({{"kind 20 counts the second text", d(2023, 2, 1), secondText, {}}},
                 [](Association& a, int) { a.addRule(20, 15, 0.1); }));
    ASSERT_NO_FATAL_FAILURE(runScenarios({
        {"all payments count but billing settlements",
         d(2023, 2, 1),
         {{d(2023, 1, 5), 60, kUnrelated}, {d(2023, 1, 6), 40, QString()}},
         {},
         penaltyText0},
        {"a billing settlement does not count as an advance",
         d(2023, 2, 1),
         {{d(2023, 1, 5), 100, kSettlement}},
         {janOpen},
         penaltyText0},
        {"an empty purpose never matches an empty text",
         d(2023, 2, 1),
         {{d(2023, 1, 5), 100, QString()}},
         {janOpen},
         noPurposes},
        {"13th payments are not advances",
         d(2023, 2, 1),
         {},
         {janOpen},
         [](Association& a, int owner) {
             // The row has the advance purpose and is dated before the due day, so standing in
             // platby13 is what keeps it from counting.
             a.accounts.Items(owner)->platby13.push_back(PlatbaLine{1, d(2023, 1, 5), 100, kAdvance});
         }},
    }));
}

// The fourth argument of addRule picks the rate mode. Left out, the rate is a percentage of the
// unpaid amount; 1 makes it a fixed sum a day. An unknown mode still yields the case, with a fee
// of 0, whereas an unknown kind yields no case.
TEST(CalculatePenale, RateModesAndRules)
{
    ASSERT_NO_FATAL_FAILURE(runScenarios({{"constant amount a day", d(2023, 2, 1), {}, {{1, jan15, jan15, -d(2023, 2, 1), 100, 0, 17 * 0.5}}}},
                 [](Association& a, int) { a.addRule(0, 15, 0.5, 1); }));
    ASSERT_NO_FATAL_FAILURE(runScenarios({{"an unknown rate mode charges nothing", d(2023, 2, 1), {}, {{1, jan15, jan15, -d(2023, 2, 1), 100, 0, 0}}}},
                 [](Association& a, int) { a.addRule(0, 15, 0.5, 7); }));
    ASSERT_NO_FATAL_FAILURE(runScenarios({{"an unknown payment kind yields no case", d(2023, 2, 1), {}, {}}},
                 [](Association& a, int) { a.addRule(5, 15, 0.5); }));
    // Both rules charge the same unpaid 100 independently: 12 x 2.0 = 24 from the 20th, and 17
    // days at 0.1 %, or 1.70, from the 15th. The rule added first comes first in the list although
    // its due date is later.
    ASSERT_NO_FATAL_FAILURE(runScenarios({{"rules apply in their order",
                   d(2023, 2, 1),
                   {},
                   {{1, d(2023, 1, 20), d(2023, 1, 20), -d(2023, 2, 1), 100, 0, 12 * 2.0},
                    {1, jan15, jan15, -d(2023, 2, 1), 100, 0, 100 * 17 * 0.001}}}},
                 [](Association& a, int) {
                     a.addRule(0, 20, 2.0, 1);
                     a.addRule(0, 15, 0.1);
                 }));
    // February has no 31st, so its due date moves back to the 28th, 5 days before 5 March.
    // January's case runs for 33 days at 1.0 a day.
    ASSERT_NO_FATAL_FAILURE(runScenarios({{"the 31st with the earlier day falls on 28 February",
                   d(2023, 3, 5),
                   {},
                   {{1, d(2023, 1, 31), d(2023, 1, 31), -d(2023, 3, 5), 100, 0, 33.0},
                    {1, d(2023, 2, 28), d(2023, 2, 28), -d(2023, 3, 5), 100, 0, 5.0}}}},
                 [](Association& a, int) { a.addRule(0, 31, 1.0, 1); }));
    ASSERT_NO_FATAL_FAILURE(runScenarios({{"the 31st with the later day falls on 1 March",
                   d(2023, 3, 5),
                   {},
                   {{1, d(2023, 1, 31), d(2023, 1, 31), -d(2023, 3, 5), 100, 0, 33.0},
                    {1, d(2023, 3, 1), d(2023, 3, 1), -d(2023, 3, 5), 100, 0, 4.0}}}},
                 [](Association& a, int) {
                     // With 1 a missing day moves forward to the first of the next month, which
                     // shortens February's case from 5 days to 4. January has a 31st and keeps its
                     // 33 days.
                     a.settings.PocitajOd = 1;
                     a.addRule(0, 31, 1.0, 1);
                 }));
}

// A billing rule charges last year's arrear once and not month by month. Of the 300 owed, 100 is
// paid before 1 March, so 200 runs for 40 days to 10 April, a fee of 8.00. The advance of 500 on 5
// March must not count, or the case would end on that day.
TEST(CalculatePenale, BillingRule)
{
    const double mar1 = d(2023, 3, 1);
    // This one-off rule takes its due date as a full day number in the second argument, where the
    // monthly rules take a day of the month.
    const Change oneOffRule = [mar1](Association& a, int) { a.addRule(1, int(mar1), 0.1, 0, 1); };
    // Returns a setup that adds a billing with this balance. A negative balance is the arrear to
    // be charged; a positive one yields no case, just as a missing billing does.
    const auto lastYearBilling = [](double balance) {
        return [balance](Association& a, int owner) {
            auto billing = std::make_unique<Predpis>();
            billing->id = a.owners.Items(owner)->id;
            billing->idPor = a.owners.Items(owner)->idPor;
            // The field holds a negated year, 1 - 2023 = -2022. It is derived from the
            // association's year, so it stays one year behind the data.
            billing->datum = 1.0 - a.ypx.rok; // last year's billing, carried over
            billing->zostatok = balance;
            a.billings.Add(std::move(billing));
        };
    };
    const std::vector<Payment> payments = {{d(2023, 2, 20), 100, kSettlement},
                                           {d(2023, 3, 5), 500, kAdvance},
                                           {d(2023, 4, 10), 200, kSettlement}};
    const Expected arrearCase = {2, mar1, mar1, d(2023, 4, 10), 300, 100, 200 * 40 * 0.001};

    ASSERT_NO_FATAL_FAILURE(runScenarios({{"an arrear of 300, paid 100 before and 200 after", d(2023, 6, 1), payments, {arrearCase},
                   lastYearBilling(-300)},
                  {"no billing of last year", d(2023, 6, 1), payments, {}},
                  {"an overpaid billing", d(2023, 6, 1), payments, {}, lastYearBilling(50)},
                  {"an arrear never paid stays open",
                   d(2023, 6, 1),
                   {},
                   {{2, mar1, mar1, -d(2023, 6, 1), 300, 0, 300 * 92 * 0.001}},
                   lastYearBilling(-300)}},
                 oneOffRule));
    // With the wildcard for settlements in text 3 the case must come out unchanged: both
    // settlements count and the advance of 500 still does not.
    ASSERT_NO_FATAL_FAILURE(runScenarios({{"every billing settlement counts", d(2023, 6, 1), payments, {arrearCase},
                   [&](Association& a, int owner) {
                       lastYearBilling(-300)(a, owner);
                       a.penaltyTexts[3] = kVsetkyPlatbyVyuctovania;
                   }}},
                 oneOffRule));
}

// Moving in cuts the days before it from a case but keeps its due date, and a case closed before
// that day disappears. Moving out cuts nothing from a running case: January was due before 20
// January, so it runs on for 54 days to today, while February, due afterwards, is dropped.
TEST(CalculatePenale, TenureAndPeriod)
{
    // Returns a setup that overwrites the owner's days of moving in and out; -1.0 stands for no
    // move-out.
    const auto owner = [](double movedIn, double movedOut) {
        return [=](Association& a, int index) {
            a.owners.Items(index)->prihlasenyOd = movedIn;
            a.owners.Items(index)->odhlasenyK = movedOut;
        };
    };
    ASSERT_NO_FATAL_FAILURE(runScenarios({
        {"moved in on 1 February: January's case starts then",
         mar10,
         {},
         {{1, jan15, d(2023, 2, 1), -mar10, 100, 0, 100 * 37 * 0.001},
          {1, feb15, feb15, -mar10, 100, 0, 100 * 23 * 0.001}},
         owner(d(2023, 2, 1), -1.0)},
        {"moved in on 20 February: a case settled before is dropped",
         mar10,
         {{d(2023, 2, 10), 100}},
         {{1, feb15, d(2023, 2, 20), -mar10, 100, 0, 100 * 18 * 0.001}},
         owner(d(2023, 2, 20), -1.0)},
        {"moved in on the due date", d(2023, 2, 1), {}, {{1, jan15, jan15, -d(2023, 2, 1), 100, 0, 1.7}},
         owner(jan15, -1.0)},
        {"moved out on 20 January: later months are dropped",
         mar10,
         {},
         {{1, jan15, jan15, -mar10, 100, 0, 100 * 54 * 0.001}},
         owner(d(2022, 3, 1), d(2023, 1, 20))},
    }));

    // A period cuts the days charged and leaves the debt as it is. January's case of 31 days
    // shrinks to the 14 from 1 to 15 February (1.40), still on the full 100. A case open at the
    // end of the period gets that day negated, while one closed inside it keeps its positive end
    // day.
    ASSERT_NO_FATAL_FAILURE(runScenarios({
        {"a period ending before today leaves the cases open at its end",
         mar10,
         {},
         {{1, jan15, jan15, -d(2023, 2, 28), 100, 0, 100 * 44 * 0.001},
          {1, feb15, feb15, -d(2023, 2, 28), 100, 0, 100 * 13 * 0.001}},
         {},
         {d(2023, 1, 1), d(2023, 2, 28)}},
        {"February only: split and continued cases cut to it",
         mar10,
         {{d(2023, 2, 20), 100}},
         {{1, jan15, d(2023, 2, 1), feb15, 100, 0, 100 * 14 * 0.001},
          {1, feb15, feb15, d(2023, 2, 20), 200, 0, 200 * 5 * 0.001},
          {1, feb15, d(2023, 2, 20), -d(2023, 2, 28), 100, 0, 100 * 8 * 0.001}},
         {},
         {d(2023, 2, 1), d(2023, 2, 28)}},
    }));
}

// The discount is reported beside the fee and not taken off it. The case runs for 30 days from 15
// January to 14 February at 1.0 a day; the discount period covers 14 of them, and half of 14.0 is
// 7.0.
TEST(CalculatePenale, DiscountPeriods)
{
    const auto discount = [](double from, double to, double percent, int platiPre) {
        return [=](Association& a, int owner) {
            TNajOmesk n;
            // The entry names its owner by both id numbers and not by the list index, so they are
            // copied from the owner's record.
            n.IDcislo = int(a.owners.Items(owner)->id);
            n.IDpor = int(a.owners.Items(owner)->idPor);
            n.DatumOd = from;
            n.DatumDo = to;
            n.ZlavaPercento = percent;
            // 1 applies the discount to advance cases and 2 to billing cases, so the second row
            // expects the full fee and a discount of 0.
            n.PlatiPre = platiPre;
            a.settings.AddNajNastav(n);
        };
    };
    const Change rule = [](Association& a, int) { a.addRule(0, 15, 1.0, 1); };
    ASSERT_NO_FATAL_FAILURE(runScenarios({{"half of the first 14 of 30 days",
                   d(2023, 2, 14),
                   {},
                   {{1, jan15, jan15, -d(2023, 2, 14), 100, 0, 30.0, 7.0}},
                   discount(jan15, d(2023, 1, 29), 50, 1)},
                  {"a discount for billing cases only",
                   d(2023, 2, 14),
                   {},
                   {{1, jan15, jan15, -d(2023, 2, 14), 100, 0, 30.0, 0.0}},
                   discount(jan15, d(2023, 1, 29), 50, 2)}},
                 rule));
}

TEST(CalculatePenale, AppendsSortsAndIgnoresNoOwner)
{
    FixedToday today(d(2023, 2, 1));
    Association a(2023);
    const int first = a.addOwner();
    const int second = a.addOwner();
    a.addRule(0, 15, 0.1);
    // Entered with the later day first. By the due date 50 of the 100 is in, so the other 50 is
    // charged from 15 to 20 January, which makes one closed case.
    a.pay(second, d(2023, 1, 20), 50);
    a.pay(second, d(2023, 1, 10), 50);
    // A case already in the list, under an id that no owner here has, shows that the calculation
    // adds to the list and does not clear it.
    TEvPoplOmesk earlier;
    earlier.IDcislo = 42;
    a.cases.Add(earlier);

    // The list has owners 0 and 1, so neither -1 nor 5 names one. Both calls must return without
    // adding a case.
    CalculatePenale(-1, {}, &a.owners, a.ypx, &a.accounts, &a.prescriptions, &a.billings, a.cases,
                    &a.settings, a.paymentTexts, a.penaltyTexts);
    CalculatePenale(5, {}, &a.owners, a.ypx, &a.accounts, &a.prescriptions, &a.billings, a.cases,
                    &a.settings, a.paymentTexts, a.penaltyTexts);
    EXPECT_EQ(a.cases.Count(), 1);

    CalculatePenale(second, {}, &a.owners, a.ypx, &a.accounts, &a.prescriptions, &a.billings, a.cases,
                    &a.settings, a.paymentTexts, a.penaltyTexts);
    // A fatal check, because the lines below read the second element.
    ASSERT_EQ(a.cases.Count(), 2);
    EXPECT_EQ(a.cases.Items(0).IDcislo, 42);
    EXPECT_EQ(a.cases.Items(1).IDcislo, int(a.owners.Items(second)->id));
    EXPECT_EQ(a.cases.Items(1).DatumOd, jan15);
    EXPECT_EQ(a.cases.Items(1).Vyrovnane, d(2023, 1, 20));
    // The list holds two cases by now, so a count that disregarded the owner would not give 0.
    EXPECT_EQ(CountOmesk(first, &a.owners, &a.cases), 0);

    // The account keeps its rows in day order.
    const auto& rows = a.accounts.Items(second)->platby;
    EXPECT_EQ(rows[0].datum, d(2023, 1, 10));
    EXPECT_EQ(rows[1].datum, d(2023, 1, 20));
}

// An advance paid to the cent, in parts or against a prescription summed
// from its items, leaves nothing unpaid: the sums of the binary amounts
// (3 x 54,61 is a hair below 163,83) must not open a case of 0,00.
TEST(CalculatePenale, AnAdvancePaidToTheCentInPartsIsPaid)
{
    // One way of paying a monthly advance to the cent. The rounding error does not always sit in
    // the payments: in the second row the prescription is the larger number, since 0.1 + 0.2 is
    // slightly more than 0.3 in doubles.
    struct Split {
        const char* what;
        double monthly;
        std::vector<double> parts;
    };
    const Split splits[] = {
        {"163,83 paid as 3 x 54,61", 163.83, {54.61, 54.61, 54.61}},
        {"the prescription 0,10 + 0,20 paid as 0,30", 0.1 + 0.2, {0.30}},
        {"128,12 paid as 100,00 + 20,00 + 8,12", 128.12, {100.0, 20.0, 8.12}},
    };
    for (const Split& s : splits) {
        SCOPED_TRACE(s.what);
        // 20 April lies after the fourth due date, so leftovers from four months have the chance
        // to add up.
        FixedToday today(d(2023, 4, 20));
        Association a(2023);
        const int owner = a.addOwner(s.monthly);
        a.addRule(0, 15, 0.1);
        for (int month = 1; month <= 4; ++month)
            for (double part : s.parts)
                a.pay(owner, d(2023, month, 10), part);
        CalculatePenale(owner, {}, &a.owners, a.ypx, &a.accounts, &a.prescriptions, &a.billings, a.cases,
                        &a.settings, a.paymentTexts, a.penaltyTexts);
        EXPECT_EQ(a.cases.Count(), 0);
        // Has something to print just when the check above has failed. The amount owed shows
        // whether a rounding leftover or a real debt opened the case.
        for (int i = 0; i < a.cases.Count(); ++i)
            ADD_FAILURE() << "case from " << tdate::format(a.cases.Items(i).DatumOd).toStdString() << " owes "
                          << a.cases.Items(i).SumaPredpis - a.cases.Items(i).SumaZaplatene;
    }
    // A real shortfall of a cent is still charged.
    FixedToday today(d(2023, 1, 20));
    // The counterpart to the table: ignoring rounding leftovers must not go so far as to swallow
    // 0,01.
    Association a(2023);
    const int owner = a.addOwner(163.83);
    a.addRule(0, 15, 0.1);
    a.pay(owner, d(2023, 1, 10), 163.82);
    CalculatePenale(owner, {}, &a.owners, a.ypx, &a.accounts, &a.prescriptions, &a.billings, a.cases,
                    &a.settings, a.paymentTexts, a.penaltyTexts);
    ASSERT_EQ(a.cases.Count(), 1);
    // 0.1 x 0.01 turns the percentage into a factor, so 0.01 over the 5 days from 15 to 20 January
    // costs 0.00005. The fee is not rounded to cents, and the tolerance has to stay far below it.
    EXPECT_NEAR(a.cases.Items(0).Poplatok, 0.01 * 0.1 * 0.01 * 5, 1e-12);
}

} // namespace penvotest
