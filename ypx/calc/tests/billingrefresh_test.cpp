// The refresh of the stored billings' previous-year part and balance.
#include "billingfixture.h"
#include "common/model/platba.h"
#include "ypx/calc/billingrefresh.h"

namespace billingfixture {

namespace {

// Paid 12 000.00, costs 11 500.00, fee 10.00.
Predpis& stored(Association& a, const Najomnik& n, double date, double balance)
{
    // Without earlier balances or settlements these amounts leave 12 000.00 - 11 500.00 - 10.00 =
    // 490.00, the base of the balances expected below.
    Predpis& b = addPredpis(a.model.VyuctovaniaList, n, date, {});
    b.zaplatene = 12000.0;
    b.naklady = 11500.0;
    b.odpocet = 10.0;
    b.zostatok = balance;
    return b;
}

} // namespace

// A stored balance of 0.0 is what makes the refresh compute a billing. 12 000.00 - 11 500.00 +
// 200.00 - 50.00 - 10.00 = 640.00; the ordinary payment of 900.00 leaves the stored paid amount as
// it is.
TEST(BillingRefresh, BalanceFromThePreviousYearAndTheSettlements)
{
    Association a;
    Najomnik& n = a.owner(1, 1);
    Predpis& previous = stored(a, n, -2009.0, 200.0);
    Predpis& current = stored(a, n, d(2011, 1, 20), 0.0);
    a.model.PlatbyList.Items(0)->setPlatby(
        {fixtures::paymentRow(3, d(2010, 3, 1), -50.0, QStringLiteral("Vyrovnanie vyúčtovania")),
         fixtures::paymentRow(3, d(2010, 3, 2), 900.0, QStringLiteral("Platba"))});
    EXPECT_EQ(AktualAllVyuct(&a.prepared()), 0);
    EXPECT_EQ(current.zostatokMinuly, 200.0);
    EXPECT_EQ(current.vyrovnanie, -50.0);
    EXPECT_DOUBLE_EQ(current.zostatok, 640.0);
    EXPECT_EQ(previous.zostatok, 200.0);
}

// The previous billing has to be settled first, because its result feeds the current one: 490.00,
// then 500.00 + 490.00 - 10.00 = 980.00. Had the 30.00 been kept, the chain would start from
// 520.00. This case returns -1 instead of 0.
TEST(BillingRefresh, PreviousBillingWithoutBalanceIsComputed)
{
    Association a;
    Najomnik& n = a.owner(1, 1);
    Predpis& previous = stored(a, n, -2009.0, 0.0);
    previous.zostatokMinuly = 30.0; // cleared by the refresh
    Predpis& current = stored(a, n, d(2011, 1, 20), 0.0);
    EXPECT_EQ(AktualAllVyuct(&a.prepared()), -1);
    EXPECT_DOUBLE_EQ(previous.zostatok, 490.0);
    EXPECT_EQ(previous.zostatokMinuly, 0.0);
    EXPECT_DOUBLE_EQ(current.zostatokMinuly, 490.0);
    EXPECT_DOUBLE_EQ(current.zostatok, 980.0);
}

// A balance other than zero shields the whole record: the 200.00 of the previous year does not
// replace the 5.00 already carried over.
TEST(BillingRefresh, BillingsWithABalanceStayAsTheyAre)
{
    Association a;
    Najomnik& n = a.owner(1, 1);
    stored(a, n, -2009.0, 200.0);
    Predpis& current = stored(a, n, d(2011, 1, 20), 15.0);
    current.zostatokMinuly = 5.0;
    EXPECT_EQ(AktualAllVyuct(&a.prepared()), 0);
    EXPECT_EQ(current.zostatok, 15.0);
    EXPECT_EQ(current.zostatokMinuly, 5.0);
}

TEST(BillingRefresh, OwnerWithoutAPreviousBilling)
{
    Association a;
    a.owner(1, 1);
    Najomnik& other = a.owner(2, 2);
    Predpis& current = stored(a, other, d(2011, 1, 20), 0.0);
    stored(a, a.ownerAt(0), -2009.0, 100.0); // another owner's
    EXPECT_EQ(AktualAllVyuct(&a.prepared()), 0);
    EXPECT_EQ(current.zostatokMinuly, 0.0);
    EXPECT_DOUBLE_EQ(current.zostatok, 490.0);
}

} // namespace billingfixture
