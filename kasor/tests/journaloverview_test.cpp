// What the journal window's overview shows, computed without a window: the
// running balances stored in the entries, which rows the filters let
// through, the cells and the totals row, the date sort; and the column and
// account changes of the settings dialogs, whose ids are never given twice.
#include "kasor/journalaccounts.h"
#include "kasor/journalcolumns.h"
#include "kasor/journaloverview.h"

#include "testsupport/fixtures/journalfiles.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace dennikid;
using namespace dennikskupina;
using fixtures::journalEntry;
using fixtures::journalValue;
namespace jo = journaloverview;

namespace {

// Cash 100 opening, accounts 0 (1000) and 5 (50); five entries: cash in,
// bank in on 0, bank out on 5, cash out, and a clearing receipt.
struct Journal {
    // A definition with the money columns only; the constructor adds income and expense column 0.
    TDefHlavickaDennik def = newDefinitionWithMoneySection();
    TDennikList entries;
    TPocZostatky balances;

    Journal()
    {
        balances.pokladnica = 100.0;
        TPocUcet a;
        a.id = 0;
        a.nazov = QStringLiteral("Bežný");
        a.zostatok = 1000.0;
        TPocUcet b;
        b.id = 5;
        b.nazov = QStringLiteral("Fond");
        b.zostatok = 50.0;
        balances.AddUcet(a);
        balances.AddUcet(b);
        def.AddPrijem(0, kZiadna, QStringLiteral("Fond opráv"), QStringLiteral("Fond opráv"));
        def.AddVydavok(0, kZiadna, QStringLiteral("Fond opráv"), QStringLiteral("Fond opráv"));
        // The balance values are written as 0.0 and wait for updateRunningBalances. The last two
        // arguments of add() put 20.0 into income column 0 with fs 2.
        add(45300, {journalValue(kPokladnicaPrijem, kHotovost, 20.0), journalValue(kPokladnicaZostatok, kHotovost, 0.0)},
            20.0, 2);
        add(45301, {journalValue(kBankaPrijem, kBanka, 300.0, true, 1, 0), journalValue(kBankaZostatok, kBanka, 0.0)},
            300.0);
        // The last two arguments of journalValue are fs and the account, here 1 and 5. No expense
        // column gets a value, which the totals test relies on.
        add(45302, {journalValue(kBankaVydavok, kBanka, 30.0, true, 1, 5), journalValue(kBankaZostatok, kBanka, 0.0)});
        add(45303, {journalValue(kPokladnicaVydavok, kHotovost, 5.0), journalValue(kPokladnicaZostatok, kHotovost, 0.0)});
        // The clearing receipt has neither a cash nor a bank value, so it changes no balance.
        add(45304, {journalValue(kPriebeznaPrijem, kPriebezna, 7.0)});
    }

    // An income of 0.0 means that the entry gets no income value at all, not a present zero.
    void add(double datum, std::vector<TDennikStlpec> money, double income = 0.0, int32_t fs = 1)
    {
        auto e = journalEntry(datum, std::move(money));
        if (income != 0.0)
            e->AddPrijem(journalValue(0, kZiadna, income, true, fs));
        entries.Add(std::move(e));
    }

    // Gives the first value with that id. -999.0 stands for an entry without one, as no balance in
    // these tests comes near it.
    double stored(int entry, int32_t id) const
    {
        for (const TDennikStlpec& v : entries.Items(entry)->penazne)
            if (v.id == id)
                return v.suma;
        return -999.0;
    }

    // The section is needed besides the id, because income column 0 and expense column 0 share
    // their id. Callers use the result as an index without a check, so ask only for columns that
    // the definition has.
    int column(jo::Section section, int32_t id) const
    {
        const auto cols = jo::columns(def);
        for (std::size_t c = 0; c < cols.size(); ++c)
            if (cols[c].section == section && cols[c].def.id == id)
                return int(c);
        return -1;
    }
};

} // namespace

TEST(JournalOverview, RunningBalancesCountEveryEntryWhateverIsShown)
{
    Journal j;
    // True because the stored zeros are replaced by real balances.
    EXPECT_TRUE(jo::updateRunningBalances(j.entries, j.balances));
    // Cash runs 100 + 20 = 120 and later 120 - 5 = 115. The bank balance covers both accounts:
    // 1000 + 50 + 300 = 1350, then 1350 - 30 = 1320.
    EXPECT_DOUBLE_EQ(j.stored(0, kPokladnicaZostatok), 120.0);
    EXPECT_DOUBLE_EQ(j.stored(1, kBankaZostatok), 1350.0);
    EXPECT_DOUBLE_EQ(j.stored(2, kBankaZostatok), 1320.0);
    EXPECT_DOUBLE_EQ(j.stored(3, kPokladnicaZostatok), 115.0);
    // A second run changes nothing: the stored values are the journal's own.
    EXPECT_FALSE(jo::updateRunningBalances(j.entries, j.balances));

    // The filter holds all accounts, cash box and active account, in this order. The active
    // account matters only when the first is false. The clearing entry, row 4, is shown only with
    // all accounts.
    const struct {
        jo::Filter filter;
        std::vector<int> rows;
    } cases[] = {
        {{true, true, 0}, {0, 1, 2, 3, 4}},
        {{false, true, 0}, {0, 1, 3}},
        {{false, true, 5}, {0, 2, 3}},
        {{false, false, 5}, {2}},
        {{true, false, 0}, {1, 2, 4}},
    };
    for (const auto& c : cases) {
        const jo::Overview o = jo::build(j.def, j.entries, j.balances, c.filter);
        EXPECT_EQ(o.rows, c.rows) << c.filter.vsetkyUcty << c.filter.pokladnica << c.filter.aktivnyUcet;
        // The labels count every entry.
        EXPECT_DOUBLE_EQ(o.pokladnica, 115.0);
        EXPECT_DOUBLE_EQ(o.pokladnicaPrijem, 20.0);
        EXPECT_DOUBLE_EQ(o.pokladnicaVydavok, 5.0);
        // Only this label follows the active account: 1000 + 300 = 1300 for account 0 and 50 - 30
        // = 20 for account 5.
        EXPECT_DOUBLE_EQ(o.ucet, c.filter.aktivnyUcet == 0 ? 1300.0 : 20.0);
        // Building a filtered view must leave the stored balances alone; 1320 still includes both
        // accounts when only one is shown.
        EXPECT_FALSE(jo::updateRunningBalances(j.entries, j.balances));
        EXPECT_DOUBLE_EQ(j.stored(2, kBankaZostatok), 1320.0);
    }
}

TEST(JournalOverview, CellsAndTotalsRow)
{
    // The expected texts have a decimal comma, so the test must not depend on the locale of the
    // machine. The setting holds for the whole process.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    Journal j;
    // Has to come before the overview is built, or the entries would still hold their initial
    // balances of 0.0.
    jo::updateRunningBalances(j.entries, j.balances);
    const jo::Overview o = jo::build(j.def, j.entries, j.balances, {true, true, 0});
    const int cashOut = j.column(jo::Section::Penazne, kPokladnicaVydavok);
    const int income = j.column(jo::Section::Prijmy, 0);
    const int expense = j.column(jo::Section::Vydavky, 0);
    const int bankIn = j.column(jo::Section::Penazne, kBankaPrijem);
    const int bankOut = j.column(jo::Section::Penazne, kBankaVydavok);
    const int bankBalance = j.column(jo::Section::Penazne, kBankaZostatok);
    const int clearing = j.column(jo::Section::Penazne, kPriebeznaPrijem);

    const jo::Cell out = jo::cell(*j.entries.Items(3), o.columns[std::size_t(cashOut)]);
    EXPECT_EQ(out.kind, jo::Cell::Kind::Amount);
    // The entry stores 5.0; the minus comes from the cash-out column. The trailing blank is part
    // of the cell text.
    EXPECT_EQ(out.text, QStringLiteral("-5,00 "));
    const jo::Cell split = jo::cell(*j.entries.Items(0), o.columns[std::size_t(income)]);
    EXPECT_EQ(split.text, QStringLiteral("20,00 "));
    EXPECT_EQ(split.fs, 2);
    // Entry 0 is a cash receipt without a bank value, and a missing value gives an empty cell, not
    // a zero.
    EXPECT_EQ(jo::cell(*j.entries.Items(0), o.columns[std::size_t(bankIn)]).kind, jo::Cell::Kind::Empty);
    EXPECT_EQ(jo::cell(*j.entries.Items(0), o.columns[0]).kind, jo::Cell::Kind::Date);

    // 20 from entry 0 and 300 from entry 1.
    EXPECT_EQ(o.totals[std::size_t(income)], QStringLiteral("320,00 "));
    // An expense column without values still shows a zero, without the trailing blank of the other
    // amounts.
    EXPECT_EQ(o.totals[std::size_t(expense)], QStringLiteral("0,00"));
    // Bank totals count the active account only; the balance column shows the last balance.
    EXPECT_EQ(o.totals[std::size_t(bankIn)], QStringLiteral("300,00 "));
    // The only bank payment, 30, belongs to account 5 while account 0 is active, so the total is
    // blank and not "0,00".
    EXPECT_EQ(o.totals[std::size_t(bankOut)], QString());
    EXPECT_EQ(o.totals[std::size_t(bankBalance)], QStringLiteral("1320,00 "));
    // Clearing columns get no total, although the last entry holds 7.
    EXPECT_EQ(o.totals[std::size_t(clearing)], QString());
}

TEST(JournalOverview, EntriesAreListedWithoutIncomeColumns)
{
    Journal j;
    j.def.ClearPrijmy();
    j.def.ClearVydavky();
    // The default filter lets all five entries through, so only the missing columns could hide a
    // row here.
    const jo::Overview o = jo::build(j.def, j.entries, j.balances, {});
    EXPECT_EQ(o.rows.size(), 5u);
    TDennikList none;
    const jo::Overview empty = jo::build(j.def, none, j.balances, {});
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_DOUBLE_EQ(empty.pokladnicaPrijem, 0.0);
    // Without entries the cash label falls back to the opening balance.
    EXPECT_DOUBLE_EQ(empty.pokladnica, 100.0);
}

TEST(JournalOverview, DateSortIsTheJournalsExchangeSort)
{
    TDennikList list;
    // A and B fall on the same day, 2, and differ only in the time, which the sort ignores.
    for (const auto& [day, voucher] : {std::pair{2.5, "A"}, {2.9, "B"}, {1.0, "C"}}) {
        auto e = journalEntry(day, {journalValue(kDoklad, kIdentifikacia, 0.0, false, 1, -1, QString::fromLatin1(voucher))});
        list.Add(std::move(e));
    }
    const auto order = [&list] {
        // Reads the voucher at index 1, behind the date that journalEntry puts first.
        QString s;
        for (const auto& e : list)
            s += e->penazne[1].text;
        return s;
    };
    jo::ZoradZaznamy(list, true);
    // A and C are exchanged, which gives C, B, A; B and A are of one day and stay. A stable sort
    // would give CAB, so replacing the algorithm changes the order users see.
    EXPECT_EQ(order(), QStringLiteral("CBA"));
    jo::ZoradZaznamy(list, false);
    // Starts from CBA: C and B are exchanged to BCA, then C and A to BAC.
    EXPECT_EQ(order(), QStringLiteral("BAC"));
    TDennikList empty;
    jo::ZoradZaznamy(empty, true);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(JournalColumns, ColumnIdsAreNeverGivenTwiceAndRemovedValuesLeave)
{
    Journal j;
    // Carries the ids given out from one addColumn call to the next, so the same variable has to
    // be passed throughout a session.
    int32_t mark = 0;
    EXPECT_EQ(journalcolumns::addColumn(j.def, j.entries, QStringLiteral("Výťah"), mark), 1);
    EXPECT_EQ(journalcolumns::addColumn(j.def, j.entries, QStringLiteral("Upratovanie"), mark), 2);
    ASSERT_TRUE(journalcolumns::removeColumn(j.def, j.entries, 2));
    // The id 2 given out in this session is not given again.
    EXPECT_EQ(journalcolumns::addColumn(j.def, j.entries, QStringLiteral("Anténa"), mark), 3);
    // An id that an entry still holds is not given either.
    j.entries.Items(4)->AddVydavok(journalValue(7, kZiadna, 1.0, false));
    // The mark is 0 here, so 8 comes from the entries alone: the highest id is 7, and it counts
    // even though its value is marked absent.
    EXPECT_EQ(journalcolumns::newColumnId(j.def, j.entries, 0), 8);

    // A column holding any present value stays, a negative one too.
    EXPECT_FALSE(journalcolumns::removeColumn(j.def, j.entries, 0));
    j.entries.Items(3)->AddPrijem(journalValue(1, kZiadna, -4.0));
    // The test is whether a value is present, not whether the column's sum is above zero.
    EXPECT_TRUE(journalcolumns::isInUse(j.def, j.entries, 1));
    EXPECT_FALSE(journalcolumns::removeColumn(j.def, j.entries, 1));
    // Once the value is absent, the column is free to be removed, though the value itself is still
    // in the entry.
    j.entries.Items(3)->prijmy.back().platna = false;
    // The definition is copied before the removal, since the removed ids are found by comparing
    // the old one with the new.
    const TDefHlavickaDennik before = j.def;
    EXPECT_TRUE(journalcolumns::removeColumn(j.def, j.entries, 1));
    EXPECT_EQ(j.def.prijmyCount(), j.def.vydavkyCount());
    // Removing a column leaves its absent values in the entries; this second step drops them. Only
    // id 1 has gone, so the income of entry 0 in column 0 stays.
    EXPECT_TRUE(journalcolumns::purgeValues(j.entries, journalcolumns::removedIds(before, j.def)));
    EXPECT_EQ(j.entries.Items(3)->prijmyCount(), 0);
    EXPECT_EQ(j.entries.Items(0)->prijmyCount(), 1);
}

TEST(JournalColumns, GroupsMoveIncomeAndExpenseColumnsTogether)
{
    Journal j;
    int32_t mark = 0;
    journalcolumns::addColumn(j.def, j.entries, QStringLiteral("Výťah"), mark);
    const int32_t g = journalcolumns::addGroup(j.def, QStringLiteral("Prevádzka"));
    // The first group gets id 0, which is a real group; a column without one is marked by kZiadna.
    EXPECT_EQ(g, 0);
    EXPECT_TRUE(journalcolumns::joinGroup(j.def, 1, g));
    // One call is enough for both sides: the expense column follows its income column.
    EXPECT_EQ(j.def.vydavky[1].skupina, g);
    // A column in a group is not moved to another one.
    const int32_t h = journalcolumns::addGroup(j.def, QStringLiteral("Iné"));
    EXPECT_FALSE(journalcolumns::joinGroup(j.def, 1, h));
    // Leaving is the way to free a column for another group.
    EXPECT_TRUE(journalcolumns::leaveGroup(j.def, 1));
    EXPECT_EQ(j.def.vydavky[1].skupina, kZiadna);
    journalcolumns::joinGroup(j.def, 0, h);
    // Deleted while column 0 is still in it: the column must become ungrouped on both sides and
    // not keep the id of a group that is gone.
    journalcolumns::deleteGroup(j.def, h);
    EXPECT_EQ(j.def.prijmy[0].skupina, kZiadna);
    EXPECT_EQ(j.def.vydavky[0].skupina, kZiadna);
    EXPECT_EQ(j.def.getSkupinaName(h), QString());
}

TEST(JournalAccounts, AnAccountIdThatEntriesNameIsNeverGivenAgain)
{
    Journal j;
    // Entry 1 names account 0 and entry 2 names account 5.
    EXPECT_EQ(journalaccounts::entriesUsing(j.entries, 0), 1);
    EXPECT_EQ(journalaccounts::entriesUsing(j.entries, 5), 1);
    EXPECT_EQ(journalaccounts::entriesUsing(j.entries, 3), 0);
    // Account 5 deleted: its entries still name it, so the next id is 6.
    j.balances.DelUcet(1);
    // DelUcet takes an index, and index 1 held the account with id 5. Only account 0 is left, so
    // without a look at the entries the answer would be 1, and old entries would then belong to
    // the new account.
    EXPECT_EQ(journalaccounts::newAccountId(j.balances, j.entries, 0), 6);
    // The last argument is a lower bound that wins when it exceeds the id found: 9 against 6.
    EXPECT_EQ(journalaccounts::newAccountId(j.balances, j.entries, 9), 9);
    TDennikList none;
    TPocZostatky empty;
    // Numbering starts at 0, so 0 is a valid account id and cannot mean "no account".
    EXPECT_EQ(journalaccounts::newAccountId(empty, none, 0), 0);
}
