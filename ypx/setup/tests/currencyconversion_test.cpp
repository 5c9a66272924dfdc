// The currency conversion of billings, house records and payments: only
// money converts, never a quantity or a meter marker; a month paid exactly
// stays paid exactly, without an arrear or a fee; a conversion there and
// back gives every figure of the data file back.
#include "setupfixture.h"

#include "penvo/accountoverview.h"
#include "ypx/model/ownerpenalties.h"
#include "ypx/prescriptions/prescriptiontotals.h"
#include "ypx/setup/currencyconversion.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/penaltyrecords.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/time/clock.h"
#include "common/text/numfmt.h"
#include "oplex/oplex.h"
#include "ravel/datafilewriter.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/storedfile.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using currencyconversion::Direction;

constexpr double kRate = 30.126;

class NoLog : public currencyconversion::Log {
public:
    void add(const QString&) override {}
    void replaceLast(const QString&) override {}
};

// As "Použiť" runs it: the new main currency is stored first.
void convertTo(YpxModel& m, Direction direction)
{
    m.ypx.hlavnaMena = direction == Direction::ToEuro ? 1 : 0;
    NoLog log;
    currencyconversion::convert(m, direction, kRate, log);
}

// Penalties are counted up to today; the tests fix the day.
class FixedToday {
public:
    explicit FixedToday(QDate day) { ypxclock::setFixed(QDateTime(day, QTime(12, 0))); }
    ~FixedToday() { ypxclock::reset(); }
};

bool near(double got, double want)
{
    return std::fabs(got - want) <= 1e-9 * std::max(1.0, std::fabs(want));
}

// The item's four figures, in the order advances (house cost), unit price,
// quantity (house consumption), cost.
std::vector<std::array<double, 4>> itemFigures(const std::vector<Group>& groups)
{
    std::vector<std::array<double, 4>> out;
    for (const Group& g : groups)
        for (const PolozkaPredpisu& p : g.polozky)
            out.push_back({p.advances(), p.unitPrice(), p.quantity(), p.cost()});
    return out;
}

// Every item of every billing, every house record and the house item table.
std::vector<std::array<double, 4>> everyItem(const YpxModel& m)
{
    std::vector<std::array<double, 4>> out;
    const auto add = [&](const std::vector<Group>& groups) {
        const auto figures = itemFigures(groups);
        out.insert(out.end(), figures.begin(), figures.end());
    };
    for (int b = 0; b < m.VyuctovaniaList.Count(); ++b)
        add(m.VyuctovaniaList.Items(b)->skupiny);
    for (int h = 0; h < m.SpDomuList.Count(); ++h)
        add(m.SpDomuList.Items(h)->skupiny);
    add(m.SpDomuPredpis->skupiny);
    return out;
}

// The rule: money (advances or house cost, unit price, cost) converts unless
// it is the "none" -1.0; a quantity, a consumption and a marker never.
void expectConvertedItems(const std::vector<std::array<double, 4>>& before,
                          const std::vector<std::array<double, 4>>& after, Direction direction)
{
    ASSERT_EQ(before.size(), after.size());
    const auto money = [&](double amount) {
        if (amount == -1.0)
            return amount;
        return direction == Direction::ToEuro ? amount / kRate : amount * kRate;
    };
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        EXPECT_TRUE(near(after[i][0], money(before[i][0]))) << after[i][0] << " from " << before[i][0];
        EXPECT_TRUE(near(after[i][1], money(before[i][1]))) << after[i][1] << " from " << before[i][1];
        EXPECT_EQ(after[i][2], before[i][2]);
        EXPECT_TRUE(near(after[i][3], money(before[i][3]))) << after[i][3] << " from " << before[i][3];
    }
}

void expectSameItems(const std::vector<std::array<double, 4>>& before,
                     const std::vector<std::array<double, 4>>& after)
{
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        for (std::size_t f = 0; f < 4; ++f)
            EXPECT_TRUE(near(after[i][f], before[i][f])) << "item " << i << " field " << f << ": " << after[i][f]
                                                         << " instead of " << before[i][f];
}

TEST(CurrencyConversion, BillingsAndHouseRecordsConvertTheirMoneyAndNoQuantity)
{
    const auto m = setuptest::association();
    const auto crowns = everyItem(*m);
    ASSERT_EQ(crowns.size(), 7u + 3u + 3u);

    convertTo(*m, Direction::ToEuro);
    const auto euros = everyItem(*m);
    expectConvertedItems(crowns, euros, Direction::ToEuro);
    // By hand: the heat's advances 1205.04 Sk / 30.126 = 40 €, its cost
    // 903.78 Sk = 30 €, its 100 units stay; the house's heat 30126 Sk = 1000 €
    // for its 250 units.
    const PolozkaPredpisu& heat = m->VyuctovaniaList.Items(0)->skupiny[0].polozky[0];
    EXPECT_NEAR(heat.advances(), 40.0, 1e-9);
    EXPECT_NEAR(heat.cost(), 30.0, 1e-9);
    EXPECT_EQ(heat.quantity(), 100.0);
    EXPECT_EQ(heat.unitPrice(), -1.0);
    const PolozkaPredpisu& houseHeat = m->SpDomuList.Items(0)->skupiny[0].polozky[0];
    EXPECT_NEAR(houseHeat.houseCost(), 1000.0, 1e-9);
    EXPECT_EQ(houseHeat.houseConsumption(), 250.0);
    EXPECT_EQ(m->SpDomuPredpis->skupiny[0].polozky[2].houseCost(), -1.0);
    // The billing's months and its meter rows are its money too.
    const Predpis& billing = *m->VyuctovaniaList.Items(0);
    EXPECT_NEAR(billing.mesiace[4].a, 10.0, 1e-9);
    EXPECT_NEAR(billing.mesiace[4].b, 5.0, 1e-9);
    EXPECT_NEAR(billing.meracVyuct[0].naklady, 12.5, 1e-9);
    EXPECT_EQ(billing.meracVyuct[0].spotreba, 12.5);

    convertTo(*m, Direction::ToCrown);
    expectConvertedItems(euros, everyItem(*m), Direction::ToCrown);
    expectSameItems(crowns, everyItem(*m));
    EXPECT_NEAR(m->VyuctovaniaList.Items(0)->meracVyuct[0].naklady, 376.575, 1e-9);
}

// The ordinary payments of a month (not those settling a billing) less the
// month's prescription, added up as the month view adds them.
double monthDifference(const YpxModel& m, int account, int month)
{
    const Platba& a = *m.PlatbyList.Items(account);
    double received = 0.0;
    for (const PlatbaLine& row : a.platby)
        if (row.mesiac == month && !IsVyuctText(row.popis, m.plText))
            received += row.suma;
    return received - a.mesiace[std::size_t(month - 1)].predpis;
}

int casesOf(const YpxModel& m, int owner)
{
    return CountOmesk(owner, &m.NajomniciList, m.omeskList.get());
}

// The association in euros, as a conversion left it: each owner's month
// prescribes 6.50 €, which is 195.819 Sk and so 196 Sk once in crowns again.
std::unique_ptr<YpxModel> associationInEuro()
{
    auto m = setuptest::association();
    convertTo(*m, Direction::ToEuro);
    SumaCelk2Vsetci(*m);
    return m;
}

TEST(CurrencyConversion, AMonthPaidExactlyStaysPaidExactly)
{
    const FixedToday today(QDate(2024, 1, 20));
    const auto m = associationInEuro();
    const QString advance = m->plText2[0];
    const QString settlement = m->plText[3];
    ASSERT_FALSE(settlement.isEmpty());
    const double monthly = m->PlatbyList.Items(0)->mesiace[0].predpis;
    ASSERT_DOUBLE_EQ(monthly, 6.5);

    // Owner 1 pays every month exactly; owner 0 pays one month in two parts,
    // one short, one over, and one exactly beside a billing's settlement.
    for (int owner : {0, 1}) {
        std::vector<PlatbaLine> rows;
        for (int month = 1; month <= 12; ++month)
            rows.push_back(fixtures::paymentRow(month, fixtures::day(2023, month, 10), monthly, advance));
        m->PlatbyList.Items(owner)->setPlatby(rows);
    }
    std::vector<PlatbaLine>& rows = m->PlatbyList.Items(0)->platby;
    rows[1].suma = 2.25;
    rows.insert(rows.begin() + 2, fixtures::paymentRow(2, fixtures::day(2023, 2, 12), 4.25, advance));
    rows[3].suma = 5.0;   // March, short
    rows[4].suma = 10.0;  // April, over
    // In the order of their days, as the penalties keep them.
    rows.insert(rows.begin() + 6, fixtures::paymentRow(5, fixtures::day(2023, 5, 20), 3.0, settlement));
    recomputeAllOwnersPenalties(*m);
    ASSERT_EQ(casesOf(*m, 1), 0);
    const int shortCases = casesOf(*m, 0);
    ASSERT_GT(shortCases, 0);
    const std::vector<PlatbaLine> euros = rows;

    convertTo(*m, Direction::ToCrown);
    ASSERT_DOUBLE_EQ(m->PlatbyList.Items(1)->mesiace[0].predpis, 196.0);
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(testing::Message() << "month " << month);
        // Without the rule 6.50 € would be 195.819 Sk against 196 Sk.
        EXPECT_EQ(monthDifference(*m, 1, month), 0.0);
        if (month == 3 || month == 4)
            continue;
        EXPECT_GE(monthDifference(*m, 0, month), 0.0);
        EXPECT_NEAR(monthDifference(*m, 0, month), 0.0, 1e-12);
    }
    EXPECT_EQ(m->PlatbyList.Items(1)->platby[0].suma, 196.0);
    // February's first part is a sum received; the second takes the rest.
    EXPECT_NEAR(rows[1].suma, 2.25 * kRate, 1e-9);
    EXPECT_NEAR(rows[2].suma, 196.0 - 2.25 * kRate, 1e-9);
    // A month not paid exactly, and a billing's settlement, keep the exact
    // products.
    EXPECT_NEAR(rows[3].suma, 5.0 * kRate, 1e-9);
    EXPECT_NEAR(rows[4].suma, 10.0 * kRate, 1e-9);
    EXPECT_EQ(rows[6].popis, settlement);
    EXPECT_NEAR(rows[6].suma, 3.0 * kRate, 1e-9);
    EXPECT_EQ(casesOf(*m, 1), 0);
    EXPECT_EQ(SumaOmesk(1, &m->NajomniciList, m->omeskList.get()), 0.0);
    EXPECT_EQ(casesOf(*m, 0), shortCases);

    convertTo(*m, Direction::ToEuro);
    ASSERT_EQ(rows.size(), euros.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_TRUE(near(rows[r].suma, euros[r].suma)) << "row " << r << ": " << rows[r].suma;
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(monthDifference(*m, 1, month), 0.0) << month;
    EXPECT_EQ(casesOf(*m, 1), 0);
}

// A month paid exactly against a stored prescription its items no longer
// give: 200 Sk stored, the items give 195.819 Sk (196 rounded up). The
// payment is a sum received; rounding it to the items' 6.50 € would move it
// by 0.14 €, far beyond the prescription's rounding (6.50 against
// 196 / 30.126 = 6.506): it keeps its exact product 6.6388 € and the month
// shows what is true, an overpayment. A month whose stored prescription is
// what its items give is rounded as before; the conversion says which
// payments it rounded.
TEST(CurrencyConversion, APaymentMovesNoFurtherThanItsPrescriptionsRounding)
{
    const FixedToday today(QDate(2024, 1, 20));
    const auto m = setuptest::association();
    const QString advance = m->plText2[0];
    Platba& againstStored = *m->PlatbyList.Items(0);
    againstStored.setPlatby({fixtures::paymentRow(1, fixtures::day(2023, 1, 10), 200.0, advance)});
    Platba& againstItems = *m->PlatbyList.Items(1);
    againstItems.mesiace[0].predpis = 196.0;
    againstItems.setPlatby({fixtures::paymentRow(1, fixtures::day(2023, 1, 10), 196.0, advance)});

    m->ypx.hlavnaMena = 1;
    NoLog log;
    const std::vector<TConvertedPayment> payments = currencyconversion::convert(*m, Direction::ToEuro, kRate, log);
    EXPECT_EQ(againstStored.mesiace[0].predpis, 6.5);
    EXPECT_EQ(againstStored.platby[0].suma, 200.0 / kRate);
    EXPECT_NEAR(monthDifference(*m, 0, 1), 0.1388, 1e-4);
    EXPECT_EQ(againstItems.platby[0].suma, 6.5);
    EXPECT_EQ(monthDifference(*m, 1, 1), 0.0);

    ASSERT_EQ(payments.size(), 2u + 2u);
    const auto of = [&](uint32_t owner) {
        return *std::find_if(payments.begin(), payments.end(), [owner](const TConvertedPayment& p) {
            return p.najID == owner && p.datum == fixtures::day(2023, 1, 10);
        });
    };
    const TConvertedPayment stored = of(m->NajomniciList.Items(0)->id);
    EXPECT_FALSE(stored.rounded);
    EXPECT_EQ(stored.before, 200.0);
    const TConvertedPayment rounded = of(m->NajomniciList.Items(1)->id);
    EXPECT_TRUE(rounded.rounded);
    EXPECT_EQ(rounded.before, 196.0);
    EXPECT_EQ(rounded.after, 6.5);
    EXPECT_EQ(rounded.najIDpor, m->NajomniciList.Items(1)->idPor);
}

// The same in euros: the items give 6.50 €, the month stored 7.00 € and
// paid so. In crowns the items give 196 Sk; the payment keeps 7 x 30.126.
TEST(CurrencyConversion, AMonthPaidAgainstAStoredPrescriptionOfHalfAEuroMoreKeepsItsExactProduct)
{
    const FixedToday today(QDate(2024, 1, 20));
    const auto m = associationInEuro();
    const QString advance = m->plText2[0];
    Platba& account = *m->PlatbyList.Items(0);
    ASSERT_DOUBLE_EQ(account.mesiace[2].predpis, 6.5);
    account.mesiace[2].predpis = 7.0;
    account.setPlatby({fixtures::paymentRow(3, fixtures::day(2023, 3, 10), 7.0, advance)});

    convertTo(*m, Direction::ToCrown);
    EXPECT_EQ(account.mesiace[2].predpis, 196.0);
    EXPECT_EQ(account.platby[0].suma, 7.0 * kRate);
    EXPECT_NEAR(monthDifference(*m, 0, 3), 7.0 * kRate - 196.0, 1e-9);
}

// Payments that meet the prescriptions only together: a quarter paid at once
// at its start, and a short month made up by the next one. What the owner's
// account shows as paid against prescribed (the overview's balance) stays
// settled, and no fee comes from the conversion.
TEST(CurrencyConversion, PaymentsThatMeetThePrescriptionsTogetherStillMeetThem)
{
    const FixedToday today(QDate(2024, 1, 20));
    const auto m = associationInEuro();
    const QString advance = m->plText2[0];
    const double monthly = m->PlatbyList.Items(0)->mesiace[0].predpis;
    ASSERT_DOUBLE_EQ(monthly, 6.5);
    const auto setRows = [&](int owner, const std::vector<std::pair<int, double>>& monthAndAmount) {
        std::vector<PlatbaLine> rows;
        for (const auto& [month, amount] : monthAndAmount)
            rows.push_back(fixtures::paymentRow(month, fixtures::day(2023, month, 5), amount, advance));
        m->PlatbyList.Items(owner)->setPlatby(rows);
    };
    // Owner 0 pays each quarter on its first month.
    setRows(0, {{1, 3 * monthly}, {4, 3 * monthly}, {7, 3 * monthly}, {10, 3 * monthly}});
    // Owner 1 pays February short and makes it up in March, the other months
    // exactly; April comes in two parts.
    std::vector<std::pair<int, double>> catchingUp;
    for (int month = 1; month <= 12; ++month)
        catchingUp.push_back({month, month == 2 ? 4.0 : month == 3 ? 2 * monthly - 4.0 : monthly});
    catchingUp.insert(catchingUp.begin() + 4, {4, 1.5});
    catchingUp[3].second = monthly - 1.5;
    setRows(1, catchingUp);
    recomputeAllOwnersPenalties(*m);
    const auto balance = [&](int owner) {
        const accountoverview::Overview v =
            accountoverview::compute(owner, m->NajomniciList, m->PlatbyList, m->VyuctovaniaList, m->ypx, m->plText,
                                     fixtures::day(2023, 12, 31));
        return v.received - v.prescribed;
    };
    ASSERT_EQ(balance(0), 0.0);
    ASSERT_NEAR(balance(1), 0.0, 1e-12);
    ASSERT_EQ(casesOf(*m, 0), 0);
    const int catchUpCases = casesOf(*m, 1);
    const std::vector<PlatbaLine> quarters = m->PlatbyList.Items(0)->platby;
    const std::vector<PlatbaLine> catching = m->PlatbyList.Items(1)->platby;

    convertTo(*m, Direction::ToCrown);
    ASSERT_DOUBLE_EQ(m->PlatbyList.Items(0)->mesiace[0].predpis, 196.0);
    // Without the rule a quarter's 19.50 € would be 587.457 Sk against 588 Sk.
    EXPECT_EQ(m->PlatbyList.Items(0)->platby[0].suma, 588.0);
    for (int owner : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "owner " << owner);
        EXPECT_GE(balance(owner), 0.0);
        EXPECT_NEAR(balance(owner), 0.0, 1e-9);
    }
    EXPECT_EQ(casesOf(*m, 0), 0);
    EXPECT_EQ(SumaOmesk(0, &m->NajomniciList, m->omeskList.get()), 0.0);
    EXPECT_EQ(casesOf(*m, 1), catchUpCases);
    // The short month is a sum received; March, which made it up, takes the
    // rounding; the months paid exactly stay so.
    const std::vector<PlatbaLine>& rows = m->PlatbyList.Items(1)->platby;
    EXPECT_NEAR(rows[1].suma, 4.0 * kRate, 1e-9);
    EXPECT_NEAR(rows[1].suma + rows[2].suma, 2 * 196.0, 1e-9);
    EXPECT_NEAR(rows[3].suma, 5.0 * kRate, 1e-9);
    EXPECT_NEAR(rows[3].suma + rows[4].suma, 196.0, 1e-9);
    for (int month : {1, 5, 12})
        EXPECT_EQ(monthDifference(*m, 1, month), 0.0) << month;

    convertTo(*m, Direction::ToEuro);
    for (const auto& [owner, was] : {std::pair(0, &quarters), std::pair(1, &catching)}) {
        const std::vector<PlatbaLine>& now = m->PlatbyList.Items(owner)->platby;
        ASSERT_EQ(now.size(), was->size());
        for (std::size_t r = 0; r < now.size(); ++r)
            EXPECT_TRUE(near(now[r].suma, (*was)[r].suma)) << "owner " << owner << " row " << r << ": " << now[r].suma;
        EXPECT_NEAR(balance(owner), 0.0, 1e-9);
    }
    EXPECT_EQ(casesOf(*m, 0), 0);
}

// Last year's billing left the first owner an arrear of 602.52 Sk, paid in
// two settlements before it fell due. Converted one by one, the two come to
// a few units of the last bit less than the converted arrear: it stays paid,
// without a case or a fee, there and back.
TEST(CurrencyConversion, LastYearsArrearPaidInPartsStaysPaid)
{
    const FixedToday today(QDate(2024, 1, 20));
    const auto m = setuptest::association();
    const QString settlement = m->plText[3];
    ASSERT_EQ(settlement, m->plText2[3]);
    const Predpis& lastYear = *m->VyuctovaniaList.Items(0);
    ASSERT_EQ(lastYear.zostatok, -602.52);
    TDefOmesk rule;
    rule.Intenzita = 1;
    rule.Den = int(fixtures::day(2023, 3, 1));
    rule.Hodnota = 1.0;
    rule.TypVypoctu = 1;
    rule.TypPlatby = 1;
    m->omesk->AddDefNastavenie(rule);
    m->PlatbyList.Items(0)->setPlatby({fixtures::paymentRow(2, fixtures::day(2023, 2, 10), 100.0, settlement),
                                       fixtures::paymentRow(2, fixtures::day(2023, 2, 20), 502.52, settlement)});
    const auto billingCases = [&] {
        int n = 0;
        for (int i = 0; i < m->omeskList->Count(); ++i)
            n += m->omeskList->Items(i).Typ == 2;
        return n;
    };
    const auto unsettled = [&] {
        const accountoverview::Overview v = accountoverview::compute(
            0, m->NajomniciList, m->PlatbyList, m->VyuctovaniaList, m->ypx, m->plText, fixtures::day(2023, 12, 31));
        return v.billing - v.settled;
    };
    recomputeAllOwnersPenalties(*m);
    ASSERT_EQ(billingCases(), 0);
    ASSERT_EQ(unsettled(), 0.0);
    // Converted one by one the parts fall short of the converted arrear.
    ASSERT_LT(100.0 / kRate + 502.52 / kRate, 602.52 / kRate);

    for (const Direction direction : {Direction::ToEuro, Direction::ToCrown}) {
        convertTo(*m, direction);
        SCOPED_TRACE(direction == Direction::ToEuro ? "to euro" : "back");
        EXPECT_EQ(billingCases(), 0);
        EXPECT_NEAR(unsettled(), 0.0, 1e-9);
    }
    EXPECT_NEAR(m->PlatbyList.Items(0)->platby[1].suma, 502.52, 1e-9);
}

QByteArray written(YpxModel& m)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_TRUE(ravel::writeDataFile(buffer, m.bundle(), m.ypx));
    return bytes;
}

// Two data files alike but for the last bits of some amounts: every byte
// that differs lies in eight bytes that both files read as nearly the same
// double.
void expectSameFile(const QByteArray& before, const QByteArray& after)
{
    ASSERT_EQ(before.size(), after.size());
    const auto doubleAt = [](const QByteArray& bytes, qsizetype at) {
        double value;
        std::memcpy(&value, bytes.constData() + at, sizeof value);
        return value;
    };
    int amounts = 0;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i] == after[i])
            continue;
        bool explained = false;
        for (qsizetype at = std::max<qsizetype>(0, i - 7); at <= i && at + 8 <= before.size(); ++at) {
            const double a = doubleAt(before, at);
            const double b = doubleAt(after, at);
            if (std::isfinite(a) && std::fabs(a) > 1e-6 && near(b, a)) {
                explained = true;
                i = at + 7;
                ++amounts;
                break;
            }
        }
        ASSERT_TRUE(explained) << "byte " << i << " of " << before.size();
    }
    // Some products do come back with other last bits; not so many that the
    // check would say nothing.
    EXPECT_LT(amounts, 200);
}

TEST(CurrencyConversion, ThereAndBackWritesTheSameFile)
{
    const FixedToday today(QDate(2024, 1, 20));
    const auto m = setuptest::association();
    SumaCelk2Vsetci(*m);
    // February of the first owner paid exactly.
    Platba& account = *m->PlatbyList.Items(0);
    account.platby[1].suma = account.mesiace[1].predpis;
    recomputeAllOwnersPenalties(*m);
    const QByteArray before = written(*m);
    const auto items = everyItem(*m);

    convertTo(*m, Direction::ToEuro);
    EXPECT_NE(written(*m), before);
    EXPECT_DOUBLE_EQ(account.platby[1].suma, 6.5);
    convertTo(*m, Direction::ToCrown);
    expectSameItems(items, everyItem(*m));
    EXPECT_EQ(account.platby[1].suma, 196.0);
    expectSameFile(before, written(*m));
}

// Which months of which owner owe nothing (as the month view shows them:
// no negative difference), and which owners owe no fee.
struct Settled {
    std::vector<std::pair<int, int>> months;
    std::vector<int> withoutFee;
};

Settled settledOf(const YpxModel& m)
{
    Settled s;
    const int owners = std::min(m.NajomniciList.Count(), m.PlatbyList.Count());
    for (int o = 0; o < owners; ++o) {
        for (int month = 1; month <= 12; ++month)
            if (m.PlatbyList.Items(o)->mesiace[std::size_t(month - 1)].predpis != 0.0
                && monthDifference(m, o, month) >= 0.0)
                s.months.push_back({o, month});
        if (SumaOmesk(o, &m.NajomniciList, m.omeskList.get()) == 0.0)
            s.withoutFee.push_back(o);
    }
    return s;
}

void expectStillSettled(const Settled& before, const YpxModel& m)
{
    const Settled after = settledOf(m);
    for (const auto& [owner, month] : before.months)
        EXPECT_NE(std::find(after.months.begin(), after.months.end(), std::pair(owner, month)), after.months.end())
            << "owner " << owner << " month " << month << ": " << monthDifference(m, owner, month);
    for (int owner : before.withoutFee)
        EXPECT_NE(std::find(after.withoutFee.begin(), after.withoutFee.end(), owner), after.withoutFee.end())
            << "owner " << owner << ": " << SumaOmesk(owner, &m.NajomniciList, m.omeskList.get());
}

// Converts, and checks that no payment moved from its exact product by more
// than the prescriptions of its owner moved with their rounding.
void expectWithinRounding(YpxModel& m, Direction direction)
{
    std::vector<std::array<double, 12>> prescribed;
    for (int a = 0; a < m.PlatbyList.Count(); ++a) {
        std::array<double, 12> months{};
        for (std::size_t k = 0; k < 12; ++k)
            months[k] = m.PlatbyList.Items(a)->mesiace[k].predpis;
        prescribed.push_back(months);
    }
    m.ypx.hlavnaMena = direction == Direction::ToEuro ? 1 : 0;
    NoLog log;
    const std::vector<TConvertedPayment> payments = currencyconversion::convert(m, direction, kRate, log);
    const auto exact = [&](double amount) { return direction == Direction::ToEuro ? amount / kRate : amount * kRate; };
    int rounded = 0;
    for (const TConvertedPayment& p : payments) {
        int owner = 0;
        while (owner < m.NajomniciList.Count() && (m.NajomniciList.Items(owner)->id != p.najID
                                                   || m.NajomniciList.Items(owner)->idPor != p.najIDpor))
            ++owner;
        ASSERT_LT(owner, m.PlatbyList.Count());
        double rounding = 0.0;
        for (std::size_t k = 0; k < 12; ++k)
            rounding += std::fabs(m.PlatbyList.Items(owner)->mesiace[k].predpis - exact(prescribed[std::size_t(owner)][k]));
        EXPECT_LE(std::fabs(p.after - exact(p.before)), rounding + 1e-6)
            << "owner " << owner << ", payment of " << p.before;
        EXPECT_EQ(p.rounded, p.after != exact(p.before));
        rounded += p.rounded;
    }
    // The example's settled months take their rounding.
    EXPECT_GT(rounded, 0);
}

// The example association as the program reads it, from a copy of its own.
void readExample(YpxModel& m)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("pod-hajom.ypx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(YPX_EXAMPLE_FILE), copy));
    fixtures::readStoredFile(m, copy);
}

// The example association converted to the other currency and back.
TEST(CurrencyConversion, TheExampleThereAndBack)
{
    YpxModel m;
    ASSERT_NO_FATAL_FAILURE(readExample(m));
    ASSERT_GT(m.NajomniciList.Count(), 2);
    const FixedToday today(QDate(m.ypx.rok + 1, 1, 20));
    recomputeAllOwnersPenalties(m);
    const Direction there = m.ypx.hlavnaMena == 1 ? Direction::ToCrown : Direction::ToEuro;
    const Direction back = there == Direction::ToEuro ? Direction::ToCrown : Direction::ToEuro;
    const auto items = everyItem(m);
    const Settled settled = settledOf(m);
    ASSERT_FALSE(settled.months.empty());
    ASSERT_FALSE(settled.withoutFee.empty());
    const QByteArray before = written(m);

    expectWithinRounding(m, there);
    expectConvertedItems(items, everyItem(m), there);
    expectStillSettled(settled, m);

    expectWithinRounding(m, back);
    expectSameItems(items, everyItem(m));
    expectStillSettled(settled, m);
    expectSameFile(before, written(m));
}

// Every owner of the example paying each quarter at its start: no fee
// before, none after a conversion either way and back.
TEST(CurrencyConversion, TheExamplePaidByQuartersThereAndBack)
{
    YpxModel m;
    ASSERT_NO_FATAL_FAILURE(readExample(m));
    const FixedToday today(QDate(m.ypx.rok + 1, 1, 20));
    const int owners = std::min(m.NajomniciList.Count(), m.PlatbyList.Count());
    ASSERT_GT(owners, 2);
    for (int o = 0; o < owners; ++o) {
        Platba& account = *m.PlatbyList.Items(o);
        std::vector<PlatbaLine> rows;
        for (int quarter = 0; quarter < 4; ++quarter) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                sum += account.mesiace[std::size_t(3 * quarter + k)].predpis;
            const int month = 3 * quarter + 1;
            rows.push_back(fixtures::paymentRow(month, fixtures::day(m.ypx.rok, month, 1),
                                                numfmt::roundDecimals(sum, 2), m.plText[0]));
        }
        account.setPlatby(rows);
    }
    recomputeAllOwnersPenalties(m);
    const auto expectNoCases = [&](const char* when) {
        for (int o = 0; o < owners; ++o)
            EXPECT_EQ(casesOf(m, o), 0) << when << ", owner " << o;
    };
    expectNoCases("before");
    const Direction there = m.ypx.hlavnaMena == 1 ? Direction::ToCrown : Direction::ToEuro;
    convertTo(m, there);
    expectNoCases("there");
    convertTo(m, there == Direction::ToEuro ? Direction::ToCrown : Direction::ToEuro);
    expectNoCases("back");
}

} // namespace
