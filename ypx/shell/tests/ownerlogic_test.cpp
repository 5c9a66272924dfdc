/*
 * Checks the logic behind the owner list, the owner's card and the month overview on models built
 * in memory, without opening a window. The sort tests rest on one rule: an account and a heat item
 * belong to an owner by index, so an exchange must move the three lists together and rewrite
 * `pozicia`. The month tests collect payments, prescriptions and tenure dates in a fixture, hand
 * them to computeMonthView and compare the finished texts and flags. Month selections and ranges
 * count from 0 to 11, recorded payments from 1 to 12. Dates are doubles whose fraction is the time
 * of day.
 */
#include "ypx/shell/monthview.h"
#include "ypx/shell/ownercard.h"
#include "ypx/shell/ownersort.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/tnajomnik.h"
#include "common/time/tdatetime.h"

#include <gtest/gtest.h>

#include <random>

namespace {

double d(int y, int m, int day) { return tdate::encode(y, m, day); }

// Adds to the three lists in one go, so that the same index finds the owner, his account and his
// heat item. Only the owner and the account get the id; the heat item keeps its default one, so
// tests using this helper can follow accounts but not heat items.
void addOwner(YpxModel& model, int vchod, int byt, double in, const QString& name, uint32_t id)
{
    auto o = std::make_unique<Najomnik>();
    o->vchod = vchod;
    o->cisloBytu = byt;
    o->prihlasenyOd = in;
    o->odhlasenyK = -1.0;
    o->priezvisko = name;
    o->id = id;
    // Taken before the owner is added, so the count is the index he is about to get.
    o->pozicia = model.NajomniciList.Count();
    model.NajomniciList.Add(std::move(o));
    auto account = std::make_unique<Platba>();
    account->id = id;
    model.PlatbyList.Add(std::move(account));
    model.KurenieList.Add(std::make_unique<Kurenie>());
}

QStringList names(const YpxModel& model)
{
    QStringList out;
    for (int i = 0; i < model.NajomniciList.Count(); ++i)
        out << model.NajomniciList.Items(i)->priezvisko;
    return out;
}

} // namespace

// The date runs against the other keys: ascending puts entrance and flat upwards but the latest
// moving-in first, so 2015 stands before 2005 in flat 2. Descending turns all three keys round,
// which makes the second expected list the exact reverse of the first.
TEST(OwnerSort, EntranceFlatAndNewestOwnerFirstWithParallelListsInStep)
{
    YpxModel model;
    addOwner(model, 2, 1, d(2010, 1, 1), "C", 3);
    addOwner(model, 1, 5, d(2010, 1, 1), "B", 2);
    addOwner(model, 1, 2, d(2005, 1, 1), "A-old", 1);
    addOwner(model, 1, 2, d(2015, 6, 1), "A-new", 4);

    ZoradNajomnikov(model, true);
    EXPECT_EQ(names(model), QStringList({"A-new", "A-old", "B", "C"}));
    for (int i = 0; i < model.NajomniciList.Count(); ++i) {
        EXPECT_EQ(model.NajomniciList.Items(i)->pozicia, i);
        // The account has no owner name, so the shared id is what proves that it moved together
        // with its owner.
        EXPECT_EQ(model.PlatbyList.Items(i)->id, model.NajomniciList.Items(i)->id);
    }

    ZoradNajomnikov(model, false);
    EXPECT_EQ(names(model), QStringList({"C", "B", "A-old", "A-new"}));
    for (int i = 0; i < model.NajomniciList.Count(); ++i)
        EXPECT_EQ(model.PlatbyList.Items(i)->id, model.NajomniciList.Items(i)->id);
}

TEST(OwnerSort, ExchangesLikeTheProgramDoesSoEqualKeysMayTurnRound)
{
    // Each position is exchanged with every later one that is out of order,
    // so two owners of equal keys can change places; a moving-in date counts
    // by the day only.
    YpxModel model;
    addOwner(model, 2, 1, d(2010, 1, 1) + 0.7, "Xa", 1);
    addOwner(model, 2, 1, d(2010, 1, 1) + 0.3, "Xb", 2);
    addOwner(model, 1, 1, d(2010, 1, 1), "Y", 3);
    ZoradNajomnikov(model, true);
    // Entrance pass: Xa at 0 is exchanged with Y at 2, which gives Y, Xb, Xa. The flats are equal,
    // and 0.7 and 0.3 fall on the same day, so nothing turns Xa and Xb back. A stable sort would
    // give Y, Xa, Xb and fail here.
    EXPECT_EQ(names(model), QStringList({"Y", "Xb", "Xa"}));
    for (int i = 0; i < model.NajomniciList.Count(); ++i) {
        EXPECT_EQ(model.NajomniciList.Items(i)->pozicia, i);
        EXPECT_EQ(model.PlatbyList.Items(i)->id, model.NajomniciList.Items(i)->id);
    }
}

namespace {

// The three passes as the owner list has always been sorted, exchange by
// exchange: the reference for the order of equal keys.
void exchangePassesByHand(YpxModel& m, bool a)
{
    const int n = m.NajomniciList.Count();
    // Writes `pozicia` only for the two owners it moves, before the lists change, so each gets the
    // index he is going to. An owner who is never exchanged keeps a stale value, and the
    // comparison expects the real sort to leave it as well.
    auto exchange = [&m](int i, int j) {
        m.NajomniciList.Items(i)->pozicia = j;
        m.NajomniciList.Items(j)->pozicia = i;
        m.NajomniciList.Exchange(i, j);
        // With fewer accounts than owners, an exchange that reaches past their end moves the
        // owners alone. Accounts and owners then no longer match by index; the reference keeps
        // this result, so the tested sort has to reproduce it.
        if (i < m.PlatbyList.Count() && j < m.PlatbyList.Count())
            m.PlatbyList.Exchange(i, j);
        if (i < m.KurenieList.Count() && j < m.KurenieList.Count())
            m.KurenieList.Exchange(i, j);
    };
    const auto owner = [&m](int i) -> const Najomnik& { return *m.NajomniciList.Items(i); };
    // Starting j at i is harmless, as the strict comparison never exchanges an owner with himself.
    // The passes must run in this order: the two later ones exchange only inside a group that the
    // earlier ones have already brought together.
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j)
            if (a ? owner(i).vchod > owner(j).vchod : owner(i).vchod < owner(j).vchod)
                exchange(i, j);
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j)
            if (owner(i).vchod == owner(j).vchod
                && (a ? owner(i).cisloBytu > owner(j).cisloBytu : owner(i).cisloBytu < owner(j).cisloBytu))
                exchange(i, j);
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j) {
            // Without this test the date pass would exchange owners of different flats and undo
            // the two passes before it.
            if (owner(i).vchod != owner(j).vchod || owner(i).cisloBytu != owner(j).cisloBytu)
                continue;
            // Compared by whole days, so the quarter day that randomOwners sometimes adds makes no
            // difference and such owners count as equal.
            const int di = tdate::wholeDay(owner(i).prihlasenyOd);
            const int dj = tdate::wholeDay(owner(j).prihlasenyOd);
            // Turned round against the two passes above: ascending exchanges when the earlier
            // owner in the list moved in first, which brings the newest one to the front.
            if (a ? di < dj : di > dj)
                exchange(i, j);
        }
}

// Owners of few entrances, flats and moving-in days, so that most keys are
// shared; their accounts and heat items carry the owner's key, and `pozicia`
// is sometimes stale, as a data file may hold it.
void randomOwners(std::mt19937& random, int count, int accounts, YpxModel& a, YpxModel& b)
{
    for (int k = 0; k < count; ++k) {
        const int vchod = int(random() % 3);
        const int byt = int(random() % 5);
        const double in = d(2010, 1, 1) + double(random() % 4) + (random() % 2 ? 0.25 : 0.0);
        // About one owner in four gets any value from -1 to count, so one below and one above the
        // valid indexes also occur; the others get their true index k.
        const int pozicia = random() % 4 == 0 ? int(random() % unsigned(count + 2)) - 1 : k;
        // The random values are drawn before this loop, so both models get the same owners. Each
        // model needs objects of its own, because the two are sorted separately and `pozicia` is
        // written in the owners themselves.
        for (YpxModel* m : {&a, &b}) {
            auto o = std::make_unique<Najomnik>();
            o->vchod = vchod;
            o->cisloBytu = byt;
            o->prihlasenyOd = in;
            o->id = uint32_t(k + 1);
            o->pozicia = pozicia;
            m->NajomniciList.Add(std::move(o));
            // Only the first owners get an account and a heat item, so these two lists are equally
            // long but may end before the owner list does.
            if (k < accounts) {
                auto account = std::make_unique<Platba>();
                account->id = uint32_t(k + 1);
                m->PlatbyList.Add(std::move(account));
                auto heat = std::make_unique<Kurenie>();
                heat->id = uint32_t(k + 1);
                m->KurenieList.Add(std::move(heat));
            }
        }
    }
}

// A snapshot of the order of the three lists by id, along with `pozicia`. The lists are kept apart
// because they may differ in length, and so that a failed comparison tells which of them went
// wrong.
struct ListState {
    std::vector<uint32_t> owners, accounts, heat;
    std::vector<int32_t> pozicia;
    bool operator==(const ListState&) const = default;
};

ListState stateOf(const YpxModel& m)
{
    ListState s;
    for (int i = 0; i < m.NajomniciList.Count(); ++i) {
        s.owners.push_back(m.NajomniciList.Items(i)->id);
        s.pozicia.push_back(m.NajomniciList.Items(i)->pozicia);
    }
    for (int i = 0; i < m.PlatbyList.Count(); ++i)
        s.accounts.push_back(m.PlatbyList.Items(i)->id);
    for (int i = 0; i < m.KurenieList.Count(); ++i)
        s.heat.push_back(m.KurenieList.Items(i)->id);
    return s;
}

} // namespace

TEST(OwnerSort, SameOrderAsTheExchangePassesOnOwnersWithManyTies)
{
    // The fixed seed gives the same owners on every run, so a round number in a failure message
    // leads back to the same data.
    std::mt19937 random(1899);
    for (int round = 0; round < 400; ++round) {
        // From 0 to 69 owners on only 3 entrances, 5 flats and 4 days, so the longer lists must
        // contain equal keys. The empty list is a valid case too.
        const int count = int(random() % 70);
        // Now and then the accounts and heat items are fewer than the owners.
        const int accounts = round % 10 == 9 ? int(random() % unsigned(count + 1)) : count;
        YpxModel sorted, byHand;
        randomOwners(random, count, accounts, sorted, byHand);
        // Each direction, and then back, as the sort commands are used.
        for (const bool ascending : {round % 2 == 0, round % 2 != 0, round % 2 == 0}) {
            // The models are not rebuilt between the directions: each sort starts from the order
            // and the `pozicia` values the previous one left, and these decide how equal keys end
            // up. That is why both models must go through the same sequence.
            ZoradNajomnikov(sorted, ascending);
            exchangePassesByHand(byHand, ascending);
            const ListState got = stateOf(sorted), expected = stateOf(byHand);
            ASSERT_EQ(got.owners, expected.owners) << "round " << round << (ascending ? " ascending" : " descending");
            ASSERT_EQ(got.accounts, expected.accounts) << "round " << round;
            ASSERT_EQ(got.heat, expected.heat) << "round " << round;
            ASSERT_EQ(got.pozicia, expected.pozicia) << "round " << round;
        }
    }
}

// With no selection the first row is chosen, and an empty list gives -1. When the two flags differ
// the list is turned round, so the row follows its owner: row 1 of 5 becomes 5 - 1 - 1 = 3.
TEST(OwnerSort, SelectionAfterSort)
{
    EXPECT_EQ(selectionAfterSort(-1, 5, true, true), 0);
    EXPECT_EQ(selectionAfterSort(1, 5, true, true), 1);   // same direction twice
    EXPECT_EQ(selectionAfterSort(1, 5, false, true), 3);  // switched: count - s - 1
    EXPECT_EQ(selectionAfterSort(0, 0, true, true), -1);
}

TEST(OwnerCard, TenureLineWordAndColour)
{
    const double today = d(2016, 3, 10);
    struct Case {
        double in, out;
        Tenure tenure;
        QString line;
        int colour;
        QString word;
    };
    // The day of moving in already counts as living there, while the day of moving out already
    // counts as left.
    const Case cases[] = {
        {today, -1.0, Tenure::Living, "Ján Novák používa byt od 10.3.2016", 16384, "prihlásený"},
        {d(2010, 1, 1), today, Tenure::Left, "Ján Novák byt nepoužíva od 10.3.2016", 405454, "odhlásený"},
        {d(2016, 4, 1), -1.0, Tenure::NotYet, "Ján Novák bude byt používať od 1.4.2016", 0, "bude prihlásený"},
        // living with a move-out date ahead: the move-out date is shown
        {d(2010, 1, 1), d(2016, 9, 30), Tenure::Living, "Ján Novák používa byt od 30.9.2016", 16384, "prihlásený"},
    };
    for (const Case& c : cases) {
        Najomnik o;
        o.meno = "Ján";
        o.priezvisko = "Novák";
        o.prihlasenyOd = c.in + 0.75;  // the time of day does not count
        o.odhlasenyK = c.out;
        // Now is 0.2 of the day and the moving-in time is 0.75, so in the first case he moves in
        // later today. He must still count as living there, which holds only if whole days are
        // compared.
        const Tenure t = tenureOf(o, today + 0.2);
        EXPECT_EQ(t, c.tenure) << c.line.toStdString();
        EXPECT_EQ(tenureLine(o, t), c.line);
        EXPECT_EQ(tenureLineColour(t), c.colour);
        EXPECT_EQ(tenureWord(t), c.word);
    }
}

TEST(OwnerCard, DateDecodeGivesTheMonth)
{
    // The fraction must be cut off, not rounded: 0.9 of 31 January would otherwise become 1
    // February and give 2.
    EXPECT_EQ(dateDecode(d(2016, 1, 31) + 0.9), 1);
    EXPECT_EQ(dateDecode(d(2015, 12, 1)), 12);
}

TEST(OwnerCard, IdAndDualCurrency)
{
    Najomnik o;
    o.id = 123;
    o.idPor = 1;
    // Each part is filled with zeros to a fixed width of two, six and three digits: 7, 123 and 1
    // become 07, 000123 and 001.
    EXPECT_EQ(ownerIdText(7, o), "07-000123-001");

    TYpx ypx;
    ypx.dualne = true;
    ypx.hlavnaMena = 0;
    ypx.kurz = 31.25;
    // The amount is in the main currency, which stands on the first line. With 0 it is Sk and is
    // divided by the rate, 31.25 / 31.25 = 1; with 1 it is € and is multiplied, 2 * 31.25 = 62.50.
    EXPECT_EQ(dualAmountText(31.25, ypx), "31,25 Sk\r\n1,00 €");
    ypx.hlavnaMena = 1;
    EXPECT_EQ(dualAmountText(2, ypx), "2,00 €\r\n62,50 Sk");
    ypx.dualne = false;
    EXPECT_EQ(dualAmountText(2, ypx), "2,00 €");
}

TEST(OwnerCard, MonthRangeAndMonthsUsed)
{
    struct RangeCase { int from, to, wantFrom, wantTo; };
    // An unset start becomes 0 and an unset end 11. An end before the start moves to the month
    // after the start, so 9 to 2 gives 9 to 10, but no further than December: 11 to 0 gives 11 to
    // 11.
    const RangeCase ranges[] = {{-1, -1, 0, 11}, {9, 2, 9, 10}, {11, 0, 11, 11}, {2, 5, 2, 5}};
    for (const auto& c : ranges) {
        const MonthRange r = normalizedRange(c.from, c.to);
        EXPECT_EQ(r.from, c.wantFrom);
        EXPECT_EQ(r.to, c.wantTo);
    }

    Najomnik o;
    o.prihlasenyOd = d(2016, 4, 10);
    o.odhlasenyK = d(2016, 9, 15);
    // The range is narrowed to the tenure, and a month he held only in part counts: 10 April gives
    // index 3 and 15 September index 8. The text then shows them counted from 1, as 04 and 09.
    MonthRange used = usedMonths(o, 2016, {0, 11});
    EXPECT_EQ(used.from, 3);
    EXPECT_EQ(used.to, 8);
    EXPECT_EQ(usedPeriodText(used, 2016), "Obdobie výpočtu 04 - 09/2016");

    o.prihlasenyOd = d(2001, 1, 1);
    o.odhlasenyK = d(2015, 5, 1);  // moved out in an earlier year: January is the last month
    used = usedMonths(o, 2016, {2, 11});
    // The result may have its end before its start, here 2 to 0, so code that uses it must not
    // rely on the order.
    EXPECT_EQ(used.from, 2);
    EXPECT_EQ(used.to, 0);
}

TEST(OwnerCard, SideBarRows)
{
    Platba account;
    for (int m = 0; m < 12; ++m)
        account.mesiace[std::size_t(m)] = {m < 2 ? 0.0 : d(2016, 3, 1), 50.5};
    TYpx ypx;
    ypx.rok = 2016;
    ypx.hlavnaMena = 1;
    // The range covers February to April. January is outside it and shows 0 although it has a
    // prescription, and the sum is 3 * 50.5 = 151.50. February has no date but its amount still
    // counts.
    const SideBarRows rows = sideBarRows(account, {1, 3}, ypx);
    EXPECT_EQ(rows.validFrom[0], "-");
    EXPECT_EQ(rows.amount[0], "0");
    EXPECT_EQ(rows.validFrom[1], "-");  // no prescription date
    EXPECT_EQ(rows.amount[1], "50,5");
    EXPECT_EQ(rows.validFrom[2], "01.03.2016");
    EXPECT_EQ(rows.sum, "151,50 €");
    EXPECT_EQ(rows.usedPeriod, "Obdobie výpočtu 02 - 04/2016");
}

namespace {

// Starting state for the month tests: an owner who has held the flat since 2000, a prescription of
// 100 for every month of 2016 and no payments. A test changes only what it is about.
struct MonthFixture {
    TNajomnik working;
    Platba account;
    Najomnik owner;
    TYpx ypx;
    TPlText texts;

    MonthFixture()
    {
        ypx.rok = 2016;
        ypx.hlavnaMena = 1;
        owner.prihlasenyOd = d(2000, 1, 1);
        owner.odhlasenyK = -1.0;
        for (auto& month : account.mesiace)
            month = {d(2016, 1, 1), 100.0};
    }
    // The month counts from 1 here but from 0 in view(), so pay(3, ...) is seen with view(2). A
    // thirteenth payment goes to a list of its own, which keeps it out of the sums.
    void pay(int month, double date, double amount, const QString& text, bool thirteenth = false)
    {
        PlatbaLine row{month, date, amount, text};
        if (thirteenth)
            working.Add13Platba(row);
        else
            working.AddPlatba(row);
    }
    MonthView view(int month, std::optional<double> balance = std::nullopt, int from = 0, int to = 11)
    {
        // Both lists are sorted before the computing, so tests may record payments in any order
        // and still expect the rows by date.
        working.ZoradPlatby(1);
        working.Zorad13Platby(1);
        MonthViewInput in;
        // The input points to members of the fixture, which must therefore outlive the call.
        in.working = &working;
        in.account = &account;
        in.owner = &owner;
        in.billingBalance = balance;
        in.ownerSelected = true;
        in.ypx = &ypx;
        in.plText = &texts;
        in.monthSelection = month;
        in.fromSelection = from;
        in.toSelection = to;
        return computeMonthView(in);
    }
};

} // namespace

TEST(MonthView, MonthWithoutPaymentsAndWithSortedRows)
{
    MonthFixture f;
    MonthView v = f.view(2);
    EXPECT_TRUE(v.rows.empty());
    EXPECT_EQ(v.monthTitle, "Marec");
    EXPECT_EQ(v.spolu, "0,00 €");
    EXPECT_EQ(v.rozdiel, "-100,00 €");
    EXPECT_TRUE(v.rozdielNegative);

    // Recorded out of order on purpose: the row of 2 March has to come first. The sum is 60 + 40 =
    // 100, which covers the prescription of 100; the 7 is listed but would otherwise show as a
    // surplus.
    f.pay(3, d(2016, 3, 15), 60, "Platba");
    f.pay(3, d(2016, 3, 2), 40, "Platba");
    f.pay(3, d(2016, 3, 20), 7, "13. platba", true);
    v = f.view(2);
    ASSERT_EQ(v.rows.size(), 3u);
    EXPECT_EQ(v.rows[0], QStringList({"1", "2.3.2016", "40", "Platba"}));
    EXPECT_EQ(v.rows[1][1], "15.3.2016");
    EXPECT_EQ(v.rows[2][3], "13. platba");  // the thirteenth payment last, in no sum
    EXPECT_EQ(v.spolu, "100,00 €");
    EXPECT_EQ(v.rozdiel, "0 €");
    EXPECT_FALSE(v.rozdielNegative);
    EXPECT_TRUE(v.anyPayment);
}

TEST(MonthView, NoMonthChosenShowsDashes)
{
    MonthFixture f;
    // Selection -1 means that no month is chosen. The sums then show a dash, not a zero that could
    // be taken for a real result.
    const MonthView v = f.view(-1);
    EXPECT_EQ(v.monthTitle, "Mesačný prehľad");
    EXPECT_EQ(v.spolu, "-");
    EXPECT_EQ(v.rRozdielV, "-");
}

TEST(MonthView, PeriodFollowsMovingInAndRangeRule)
{
    MonthFixture f;
    f.owner.prihlasenyOd = d(2016, 4, 10);
    MonthView v = f.view(4);
    EXPECT_EQ(v.usedPeriod, "Obdobie výpočtu 04 - 12/2016");
    // April to December are nine months of 100 each; the month of moving in counts whole although
    // he came on the 10th.
    EXPECT_EQ(v.rPredpis, "900,00 €");
    v = f.view(4, std::nullopt, 10, 1);
    EXPECT_EQ(v.range.from, 10);
    EXPECT_EQ(v.range.to, 11);
}

TEST(MonthView, SettlementOfThePreviousYear)
{
    struct Case {
        double balance;
        std::optional<double> settlementPaid;
        QString result, state, open;
        bool openNegative;
    };
    // A positive balance is an overpayment to be returned, a negative one an arrear. The
    // settlement is added to it with its sign: 120 + (-120) = 0 and -80 + 80 = 0. The open sum is
    // shown without a sign, and the flag alone tells an arrear.
    const Case cases[] = {
        {120, std::nullopt, "(PREPLATOK)", "Treba vrátiť", "120,00 €", false},
        {120, -120.0, "(PREPLATOK)", "Vyúčtovanie vyrovnané", "0 €", false},
        {-80, std::nullopt, "(NEDOPLATOK)", "Neuhradená suma", "80,00 €", true},
        {-80, 80.0, "(NEDOPLATOK)", "Vyúčtovanie vyrovnané", "0 €", false},
    };
    for (const Case& c : cases) {
        MonthFixture f;
        // The payment's text marks it as a settlement, so it must be taken from the same texts
        // that the view receives.
        if (c.settlementPaid)  // recorded in May: counts whatever the period
            f.pay(5, d(2016, 5, 3), *c.settlementPaid, f.texts[3]);
        const MonthView v = f.view(0, c.balance, 0, 2);
        EXPECT_EQ(v.settlementTitle.value_or(""), "Vyúčtovanie roku 2015");
        EXPECT_EQ(v.settlementResult, c.result);
        EXPECT_EQ(v.settlementState, c.state);
        EXPECT_EQ(v.rRozdielV, c.open);
        EXPECT_EQ(v.rRozdielVNegative, c.openNegative);
        EXPECT_EQ(v.rSpolu, "0 €");  // never among the received sums
    }
    MonthFixture none;
    const MonthView v = none.view(0);
    EXPECT_EQ(v.settlementTitle.value_or(""), "Vyúčtovanie neexistuje");
    // The fallback is the opposite of the expected value, so a field that was left unset fails the
    // test too.
    EXPECT_EQ(v.settlementStateVisible.value_or(true), false);
    EXPECT_EQ(v.settlementResult, "");
}

TEST(MonthView, YearDifferenceIsRoundedMonthDifferenceIsNot)
{
    MonthFixture f;
    for (auto& month : f.account.mesiace)
        month.predpis = 0.0;
    // January owes 0.004 and nothing is paid. The month keeps the difference of -0.004 and counts
    // as negative, while the year is rounded to 0.00 and does not.
    f.account.mesiace[0].predpis = 0.004;
    const MonthView v = f.view(0, std::nullopt, 0, 0);
    EXPECT_TRUE(v.rozdielNegative);
    EXPECT_FALSE(v.rRozdielNegative);
}

#include "ypx/shell/celldelegates.h"

TEST(OwnerListEntry, SplitIntoFlatDetailAndName)
{
    struct Case { QString entry, flat, detail, name; };
    // The flat ends at the hyphen between spaces, so the one inside Nová-Malá stays in the name.
    // The bracketed detail is optional, and an entry without a flat is taken whole as the name.
    const Case cases[] = {
        {"07 - (1/2) Ján Novák", "07", "(1/2)", "Ján Novák"},
        {"7 - Ján Novák", "7", "", "Ján Novák"},
        {"Ján Novák", "", "", "Ján Novák"},
        {"12 - (3) Eva Nová-Malá", "12", "(3)", "Eva Nová-Malá"},
    };
    for (const Case& c : cases) {
        const OwnerEntryParts parts = splitOwnerEntry(c.entry);
        EXPECT_EQ(parts.flat, c.flat) << c.entry.toStdString();
        EXPECT_EQ(parts.detail, c.detail) << c.entry.toStdString();
        EXPECT_EQ(parts.name, c.name) << c.entry.toStdString();
    }
}

TEST(AmountCells, NumberCurrencyOrDash)
{
    // An empty cell stays empty and gets no currency, unlike a dash, which keeps it. Numbers are
    // filled up to two decimals.
    EXPECT_EQ(amountCellText("", "€"), "");
    EXPECT_EQ(amountCellText("50,5", "€"), "50,50 €");
    EXPECT_EQ(amountCellText("1234,5", "Sk"), "1234,50 Sk");
    EXPECT_EQ(amountCellText("-", "€"), "- €");
}

// A month's 163,83 paid as 3 x 54,61: the parts add up to a hair below the
// prescription, and the month is paid, not in arrear (nothing blinks).
TEST(MonthView, AdvancePaidToTheCentInPartsIsNoArrear)
{
    MonthFixture f;
    for (auto& month : f.account.mesiace)
        month.predpis = 163.83;
    for (int part = 0; part < 3; ++part)
        f.pay(1, d(2016, 1, 10 + part), 54.61, "Platba");
    // Both columns cover January alone, so they compare the same three payments. As a shortfall of
    // 0.004 does count as an arrear in the month column, only a much smaller one may be passed
    // over there.
    const MonthView v = f.view(0, std::nullopt, 0, 0);
    EXPECT_EQ(v.spolu, "163,83 €");
    EXPECT_EQ(v.rozdiel, "0 €");
    EXPECT_FALSE(v.rozdielNegative);
    EXPECT_EQ(v.rRozdiel, "0 €");
    EXPECT_FALSE(v.rRozdielNegative);
}

// The flat's prescription stands in the account for all twelve months; an
// owner who left on 30.4. (or came on 1.5.) owes nothing for the months he
// did not hold the flat: the month column shows no prescription and no
// arrear there, as the period column does, while what he paid still shows.
TEST(MonthView, MonthsOutsideTheTenureOweNothing)
{
    struct Case {
        const char* what;
        double movedIn;
        double movedOut;
        int month;  // 0-11
        const char* prescribed;
        const char* difference;
        bool arrear;
    };
    // Leaving on the last day of April and coming on the first of May put the limit exactly
    // between two months, so an error of one month shows at once.
    const double left = d(2016, 4, 30);
    const double came = d(2016, 5, 1);
    const double before = d(2000, 1, 1);
    const Case cases[] = {
        {"left: January", before, left, 0, "100,00 €", "-100,00 €", true},
        {"left: April, her last month", before, left, 3, "100,00 €", "-100,00 €", true},
        {"left: May", before, left, 4, "0 €", "0 €", false},
        {"left: December", before, left, 11, "0 €", "0 €", false},
        {"came: April", came, -1.0, 3, "0 €", "0 €", false},
        {"came: May, his first month", came, -1.0, 4, "100,00 €", "-100,00 €", true},
        {"came: December", came, -1.0, 11, "100,00 €", "-100,00 €", true},
        {"all year: June", before, -1.0, 5, "100,00 €", "-100,00 €", true},
    };
    for (const Case& c : cases) {
        MonthFixture f;
        f.owner.prihlasenyOd = c.movedIn;
        f.owner.odhlasenyK = c.movedOut;
        // The period is left at the whole year, so it is the tenure alone that takes the
        // prescription away from a month.
        const MonthView v = f.view(c.month);
        EXPECT_EQ(v.lPredpis, c.prescribed) << c.what;
        EXPECT_EQ(v.rozdiel, c.difference) << c.what;
        EXPECT_EQ(v.rozdielNegative, c.arrear) << c.what;
        EXPECT_EQ(v.spolu, "0,00 €") << c.what;
    }

    // Paid in May after leaving: the money shows, as a surplus, never an arrear.
    MonthFixture f;
    // The moving-in date stays in 2000, so she holds the flat from January to April. The payment
    // recorded for month 5 is May, index 4, the first month after that: 30 paid against 0
    // prescribed leaves +30.
    f.owner.odhlasenyK = left;
    f.pay(5, d(2016, 5, 12), 30.0, "Platba");
    const MonthView may = f.view(4);
    EXPECT_EQ(may.spolu, "30,00 €");
    EXPECT_EQ(may.lPredpis, "0 €");
    EXPECT_EQ(may.rozdiel, "30,00 €");
    EXPECT_FALSE(may.rozdielNegative);
    // The year column of the same view counts her four months only.
    EXPECT_EQ(may.usedPeriod, "Obdobie výpočtu 01 - 04/2016");
    // 4 * 100 = 400, although May is the month chosen: the month selection does not change the
    // period.
    EXPECT_EQ(may.rPredpis, "400,00 €");
}
