// The frame of one flat's billing: period, persons, payments, advances,
// totals, balance, notes and result codes.
#include "billingfixture.h"
#include "common/model/platba.h"
#include "ypx/calc/advancesum.h"

#include <cmath>

namespace billingfixture {

namespace {

// One flat whose only item is the repair fund, where the costs equal the advances: a full 2010
// gives 6 x 100.00 + 6 x 120.00 = 1320.00. The account's flat 100.00 a month differs from that on
// purpose, so a test can tell which source a figure came from.
class FlatBilling : public BillingTest {
protected:
    FlatBilling()
    {
        Najomnik& n = owner(1, 7);
        // 100.00 a month from January, 120.00 from July; the whole account
        // prescribes 100.00 a month.
        addPredpis(model.PredpisyList, n, d(2010, 1, 1),
                   {group(kAdvancesGroup, {item(QStringLiteral("Fond opráv"), 6, 5, 100.0, -1)})});
        addPredpis(model.PredpisyList, n, d(2010, 7, 1),
                   {group(kAdvancesGroup, {item(QStringLiteral("Fond opráv"), 6, 5, 120.0, -1)})});
        for (auto& month : model.PlatbyList.Items(0)->mesiace)
            month.predpis = 100.0;
        billing(n, {group(kAdvancesGroup, {billed(QStringLiteral("Fond opráv"), 6, 5)})});
    }
    void pay(int month, double date, double amount, const QString& purpose = QStringLiteral("Platba"))
    {
        Platba& account = *model.PlatbyList.Items(0);
        // Setting the payments replaces the whole list, so the existing rows are copied, extended
        // and set again.
        auto rows = account.platby;
        rows.push_back(fixtures::paymentRow(month, date, amount, purpose));
        account.setPlatby(rows);
    }
};

} // namespace

// The period is cut to the tenure, but a month lived in only partly counts whole: March to October
// is 8 months, so 8 x 2 persons = 16 and 4 x 100.00 + 4 x 120.00 = 880.00.
TEST_F(FlatBilling, TenureLimitsPeriodMonthsAndAdvances)
{
    Najomnik& n = ownerAt(0);
    n.prihlasenyOd = d(2010, 3, 15);
    n.odhlasenyK = d(2010, 10, 10);
    // Cleared so that the 16 expected below has to come from the calculation.
    billingOf(0).pocetMes = 0;
    calc(0);
    const Predpis& b = billingOf(0);
    EXPECT_EQ(b.obdobieOd, d(2010, 3, 15));
    EXPECT_EQ(b.obdobieDo, d(2010, 10, 10));
    // Persons of March to October only; the owner keeps his persons.
    EXPECT_EQ(b.pocetMes, 16);
    for (int persons : n.osoby)
        EXPECT_EQ(persons, 2);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(b.mesiace[std::size_t(m - 1)].b, m >= 3 && m <= 10 ? 100.0 : 0.0) << m;
    // March to June at 100.00, July to October at 120.00.
    const PolozkaPredpisu& p = itemOf(b, QStringLiteral("Fond opráv"));
    EXPECT_DOUBLE_EQ(p.suma, 880.0);
    EXPECT_DOUBLE_EQ(p.naklady, 880.0);
    EXPECT_DOUBLE_EQ(b.celkom, 880.0);
}

// Month numbers alone would misplace everything here: July 2009 comes before June 2010, and August
// 2008 shares its month number with a month of the period. The prescription of March 2009 stays in
// force until December, giving 6 x 90.00 + 6 x 100.00 = 1140.00.
TEST_F(FlatBilling, PeriodAcrossTheYearEndComparesYearAndMonth)
{
    // 90.00 a month in 2009, 100.00 from January 2010 (120.00 from July,
    // after the period).
    addPredpis(model.PredpisyList, ownerAt(0), d(2009, 3, 1),
               {group(kAdvancesGroup, {item(QStringLiteral("Fond opráv"), 6, 5, 90.0, -1)})});
    data.datumOd = d(2009, 7, 1);
    data.datumDo = d(2010, 6, 30);
    pay(9, d(2009, 9, 10), 100.0);
    pay(3, d(2010, 3, 10), 100.0);
    pay(8, d(2008, 8, 10), 100.0); // a year before the period
    calc(0);
    const Predpis& b = billingOf(0);
    EXPECT_DOUBLE_EQ(itemOf(b, QStringLiteral("Fond opráv")).suma, 6 * 90.0 + 6 * 100.0);
    EXPECT_DOUBLE_EQ(b.celkom, 1140.0);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(b.mesiace[std::size_t(m - 1)].b, 100.0) << m;
    EXPECT_EQ(b.zaplatene, 200.0);
    // The months are indexed by calendar month less one, whatever month the period starts in: 8 is
    // September 2009 and 2 is March 2010.
    EXPECT_EQ(b.mesiace[8].a, 100.0);
    EXPECT_EQ(b.mesiace[2].a, 100.0);
    EXPECT_EQ(b.pocetMes, 24); // no month lies outside the period
}

// The end is cut to the leaving date while the start stays, so the period ends before it begins.
// Such a period must yield zero months, persons and advances rather than negative ones.
TEST_F(FlatBilling, OwnerWhoLeftBeforeThePeriodHasNoMonthsAndNoAdvances)
{
    ownerAt(0).odhlasenyK = d(2009, 12, 15);
    billingOf(0).pocetMes = 0;
    // Paid in the period's year for a month he still lived in: the payment
    // stays in this billing, where the previous result holds his arrear.
    pay(12, d(2010, 1, 12), 100.0);
    // The cells of a flat are the fee, the previous result and the settlement. The arrear of
    // -100.00 cancels the 100.00 paid, which is why the balance ends at zero.
    data.byty = {{QString(), QStringLiteral("-100"), QString()}};
    calc(0);
    const Predpis& b = billingOf(0);
    EXPECT_EQ(b.obdobieOd, d(2010, 1, 1));
    EXPECT_EQ(b.obdobieDo, d(2009, 12, 15));
    EXPECT_EQ(b.pocetMes, 0);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(b.mesiace[std::size_t(m - 1)].b, 0.0) << m;
    EXPECT_EQ(itemOf(b, QStringLiteral("Fond opráv")).suma, 0.0);
    EXPECT_EQ(b.celkom, 0.0);
    EXPECT_EQ(b.naklady, 0.0);
    EXPECT_EQ(b.zaplatene, 100.0);
    EXPECT_EQ(b.zostatok, 0.0);
}

// A settlement payment is recognised by its purpose text and left out of both the paid total and
// its month. The 70.00 is left out because of its year, even though April is in the period.
TEST_F(FlatBilling, SettlementPaymentsCountNowhere)
{
    pay(2, d(2010, 2, 5), 300.0);
    pay(2, d(2010, 2, 6), 55.0, QStringLiteral("Vyrovnanie vyúčtovania"));
    pay(4, d(2009, 4, 6), 70.0); // last year's
    calc(0);
    const Predpis& b = billingOf(0);
    EXPECT_EQ(b.zaplatene, 300.0);
    EXPECT_EQ(b.mesiace[1].a, 300.0);
    EXPECT_EQ(b.mesiace[3].a, 0.0);
}

// Cell texts use a decimal comma. An empty fee and an unreadable one differ: the first keeps the
// stored 7.00, the second overwrites it with 0. For the other two cells both give 0. In the first
// case the balance is 1000.00 - 1320.00 + 200.00 - 50.00 - 10.50 = -180.50.
TEST_F(FlatBilling, WizardCellsFeePreviousResultAndBalance)
{
    struct Case {
        const char* name;
        QString fee, result, settlement;
        double storedFee;
        double expectedFee, expectedPrevious, expectedSettlement;
    };
    const Case cases[] = {
        {"numbers", QStringLiteral("10,50"), QStringLiteral("200"), QStringLiteral("-50"), 0.0, 10.5, 200.0, -50.0},
        {"an empty fee keeps the stored fee", QString(), QString(), QString(), 7.0, 7.0, 0.0, 0.0},
        {"letters count as 0", QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("?"), 7.0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        billingOf(0).odpocet = c.storedFee;
        data.byty = {{c.fee, c.result, c.settlement}};
        pay(1, d(2010, 1, 5), 1000.0);
        calc(0);
        const Predpis& b = billingOf(0);
        EXPECT_EQ(b.odpocet, c.expectedFee);
        EXPECT_EQ(b.zostatokMinuly, c.expectedPrevious);
        EXPECT_EQ(b.vyrovnanie, c.expectedSettlement);
        EXPECT_DOUBLE_EQ(b.zostatok, b.zaplatene - b.naklady + b.zostatokMinuly + b.vyrovnanie - b.odpocet);
        // The cases share one account, so the payment is removed; otherwise the next case would
        // start with 2000.00 paid.
        model.PlatbyList.Items(0)->setPlatby({});
    }
}

// An amount of -1 means not computed and is no sum of money; adding it would turn 1320.00 into
// 1319.00.
TEST_F(FlatBilling, UncomputedAmountsStayOutOfTheTotals)
{
    Predpis& b = billingOf(0);
    PolozkaPredpisu unknown = billed(QStringLiteral("Iné"), 100, -1);
    b.skupiny[0].AddPolozka(unknown); // an extraordinary item never computed
    calc(0);
    EXPECT_DOUBLE_EQ(b.naklady, 1320.0);
    EXPECT_DOUBLE_EQ(b.celkom, 1320.0);
}

TEST_F(FlatBilling, NotesFromTheWizardUnlessEdited)
{
    data.poznamka = {QStringLiteral("Prvý riadok"), QStringLiteral("Druhý")};
    calc(0);
    EXPECT_EQ(billingOf(0).poznamky, data.poznamka);
    EXPECT_EQ(billingOf(0).poznamkyPocet, 2);
    // A flag of 1 marks the billing as edited by hand, and from then on the wizard's notes no
    // longer overwrite its own.
    billingOf(0).priznak = 1;
    billingOf(0).poznamky = {QStringLiteral("Vlastná")};
    calc(0);
    EXPECT_EQ(billingOf(0).poznamky, QStringList{QStringLiteral("Vlastná")});
}

// Neither a missing owner nor a date without a billing may touch the stored record: its period
// start and item cost still hold the -1.0 of a billing never computed.
TEST_F(FlatBilling, NoOwnerOrNoBillingChangesNothing)
{
    EXPECT_EQ(calc(-1), 0);
    EXPECT_EQ(CalcVyuct(0, d(2011, 2, 1), &prepared()), 0);
    EXPECT_EQ(billingOf(0).obdobieOd, -1.0);
    EXPECT_EQ(itemOf(billingOf(0), QStringLiteral("Fond opráv")).naklady, -1.0);
}

TEST_F(FlatBilling, ComputingAgainGivesTheSameBilling)
{
    pay(1, d(2010, 1, 5), 1000.0);
    calc(0);
    // A copy, because the second run overwrites the same stored record; a reference would compare
    // the record with itself.
    const Predpis first = billingOf(0);
    calc(0);
    const Predpis& again = billingOf(0);
    EXPECT_EQ(again.zostatok, first.zostatok);
    EXPECT_EQ(again.naklady, first.naklady);
    // Catches meter lines being appended to those of the first run instead of replacing them.
    EXPECT_EQ(again.meracVyuct.size(), first.meracVyuct.size());
}

// A prescription holds from its month until the next one starts, also across a year end. From July
// 2009 that is 4 months at 100.00 and 8 at 120.00, together 1360.00. A period that ends before it
// starts, or has no dates, sums to 0.
TEST(AdvanceSum, EachMonthOfThePeriodTakesThePrescriptionInForce)
{
    // Valid from: 1 January 2009 100.00, 1 November 2009 120.00, 1 September
    // 2010 150.00.
    struct Case {
        const char* name;
        double from, to;
        double expected;
    };
    const Case cases[] = {
        {"July to June, a change in November", d(2009, 7, 1), d(2010, 6, 30), 4 * 100.0 + 8 * 120.0},
        {"October to September, two changes", d(2009, 10, 1), d(2010, 9, 30), 100.0 + 10 * 120.0 + 150.0},
        {"the calendar year 2010", d(2010, 1, 1), d(2010, 12, 31), 8 * 120.0 + 4 * 150.0},
        {"an owner who left before the period", d(2011, 1, 1), d(2010, 12, 15), 0.0},
        {"no period", -1.0, -1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Association a;
        Najomnik& n = a.owner(1, 1);
        // Added out of date order on purpose, so the sum cannot rely on the order of the list.
        for (auto [from, amount] : {std::pair{d(2010, 9, 1), 150.0}, {d(2009, 1, 1), 100.0}, {d(2009, 11, 1), 120.0}})
            addPredpis(a.model.PredpisyList, n, from, {group(kAdvancesGroup, {item(QStringLiteral("Fond"), 6, 5, amount, -1)})});
        // Serves only to carry the period; it is not part of the list being summed.
        Predpis billing;
        billing.obdobieOd = c.from;
        billing.obdobieDo = c.to;
        // The index list begins with its own length, followed by the positions of the
        // prescriptions: 3, then 0, 1 and 2.
        EXPECT_DOUBLE_EQ(
            VypocetZaloh(0, &billing, {3, 0, 1, 2}, kAdvancesGroup, QStringLiteral("Fond"), &a.model.PredpisyList),
            c.expected);
    }
}

TEST(AdvanceSum, OfTwoStartingInOneMonthTheEarlierDatedIsInForce)
{
    // 1 and 20 January, then 1 July: the 20 January one never takes over,
    // and the July one still does.
    Association a;
    Najomnik& n = a.owner(1, 1);
    for (auto [from, amount] : {std::pair{d(2010, 1, 1), 100.0}, {d(2010, 1, 20), 80.0}, {d(2010, 7, 1), 120.0}})
        addPredpis(a.model.PredpisyList, n, from, {group(kAdvancesGroup, {item(QStringLiteral("Fond"), 6, 5, amount, -1)})});
    Predpis billing;
    billing.obdobieOd = d(2010, 1, 1);
    billing.obdobieDo = d(2010, 12, 31);
    // The positions name the 20 January prescription first, so it is the date and not the order
    // given that decides between the two of January.
    EXPECT_DOUBLE_EQ(VypocetZaloh(0, &billing, {3, 1, 0, 2}, kAdvancesGroup, QStringLiteral("Fond"), &a.model.PredpisyList),
                     6 * 100.0 + 6 * 120.0);
}

// The case from May 2008 shows that the year is compared as well: by month number alone, January
// to April would be lost and the sum would be 920.00 instead of 1320.00.
TEST(AdvanceSum, PrescriptionsCountFromTheirMonth)
{
    struct Case {
        const char* name;
        double from, to;
        double earlierStart;
        double expected;
    };
    const Case cases[] = {
        {"the whole year", d(2010, 1, 1), d(2010, 12, 31), d(2010, 1, 1), 1320.0},
        {"March to September", d(2010, 3, 1), d(2010, 9, 30), d(2010, 1, 1), 760.0},
        {"an earlier year's prescription counts from January", d(2010, 1, 1), d(2010, 12, 31), d(2008, 5, 1),
         1320.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Association a;
        Najomnik& n = a.owner(1, 1);
        addPredpis(a.model.PredpisyList, n, c.earlierStart,
                   {group(kAdvancesGroup, {item(QStringLiteral("Fond"), 6, 5, 100.0, -1)})});
        // The amount is multiplied by the key, 60.00 x 2 = 120.00 a month, while the key -1 above
        // leaves 100.00 as it is. March to September is thus 4 x 100.00 + 3 x 120.00 = 760.00.
        addPredpis(a.model.PredpisyList, n, d(2010, 7, 1),
                   {group(kAdvancesGroup, {item(QStringLiteral("Fond"), 6, 5, 60.0, 2)})});
        Predpis billing;
        billing.obdobieOd = c.from;
        billing.obdobieDo = c.to;
        EXPECT_DOUBLE_EQ(VypocetZaloh(0, &billing, {2, 0, 1}, kAdvancesGroup, QStringLiteral("Fond"), &a.model.PredpisyList),
                         c.expected);
    }
}

} // namespace billingfixture
