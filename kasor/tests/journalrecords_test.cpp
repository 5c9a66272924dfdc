// The journal's records: column sort, id allocation, balances, the account
// test, the payment rows of owners' accounts and the prescription items
// offered as columns.
#include "kasor/journalbalances.h"
#include "kasor/journalrecords.h"
#include "kasor/ownerpayments.h"
#include "kasor/prescriptionoffer.h"

#include "testsupport/fixtures/journalfiles.h"

#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"

#include <gtest/gtest.h>

namespace {

using fixtures::journalEntry;
using fixtures::journalValue;
using namespace dennikid;
using namespace dennikskupina;

// Reduces the columns to their group ids in list order, so that one vector comparison checks a
// whole sort.
std::vector<int32_t> groupsOf(const std::vector<TDefStlpecDennik>& columns)
{
    std::vector<int32_t> groups;
    for (const TDefStlpecDennik& c : columns)
        groups.push_back(c.skupina);
    return groups;
}

TEST(JournalRecords, SortByGroupPutsUngroupedColumnsLastOnlyWhenSomeAreGrouped)
{
    struct Case {
        std::vector<int32_t> groups;
        bool ascending;
        std::vector<int32_t> expected;
    };
    // A group of -1 marks an ungrouped column. It is the smallest value, so a plain ascending sort
    // of {-1, 3, -1, 0} would put it first; the expected {0, 3, -1, -1} shows that it is held
    // back. In the descending row it ends up last by its value anyway.
    const Case cases[] = {
        {{-1, 3, -1, 0}, true, {0, 3, -1, -1}},
        {{-1, -1, -1}, true, {-1, -1, -1}},
        {{2, -1, 5, 0}, false, {5, 2, 0, -1}},
        {{}, true, {}},
    };
    for (const Case& c : cases) {
        TDefHlavickaDennik def;
        int id = 0;
        // Both lists get the same columns, so one expected order serves the income and the expense
        // sort alike.
        for (int32_t g : c.groups) {
            def.AddPrijem(id, g, QString::number(id), QString::number(id));
            def.AddVydavok(id, g, QString::number(id), QString::number(id));
            ++id;
        }
        def.ZoradPrijmy(c.ascending);
        def.ZoradVydavky(c.ascending);
        EXPECT_EQ(groupsOf(def.prijmy), c.expected);
        EXPECT_EQ(groupsOf(def.vydavky), c.expected);
    }
    // With every column ungrouped nothing moves.
    TDefHlavickaDennik def;
    // The ids fall from 5 to 2 on purpose. The all-ungrouped row of the table compares only groups
    // and could not notice a reordering by id; here column 5 has to stay first.
    def.AddPrijem(5, -1, QStringLiteral("a"), QStringLiteral("a"));
    def.AddPrijem(2, -1, QStringLiteral("b"), QStringLiteral("b"));
    def.ZoradPrijmy(true);
    EXPECT_EQ(def.prijmy.at(0).id, 5);
}

TEST(JournalRecords, NewIdsAndLookups)
{
    TDefHlavickaDennik def;
    // An empty definition numbers both columns and groups from 0.
    EXPECT_EQ(def.getNewStlpecID(), 0);
    EXPECT_EQ(def.getNewSkupinaID(), 0);
    for (int32_t id : {0, 1, 3})
        def.AddPrijem(id, -1, QStringLiteral("Stĺpec %1").arg(id), QString());
    def.AddVydavok(2, -1, QStringLiteral("Len výdavok"), QString());
    // The income ids are 0, 1 and 3, and the gap 2 is given out before 4. The expense column that
    // already has id 2 does not count here.
    EXPECT_EQ(def.getNewStlpecID(), 2);
    def.AddSkupina(0, QStringLiteral("Energie"));
    def.AddSkupina(1, QStringLiteral("Služby"));
    EXPECT_EQ(def.getNewSkupinaID(), 2);
    EXPECT_EQ(def.getSkupinaName(1), QStringLiteral("Služby"));
    // An unknown id gives an empty name, not an error, here and for column names below.
    EXPECT_TRUE(def.getSkupinaName(7).isEmpty());
    EXPECT_EQ(def.getStlpecID(QStringLiteral("Stĺpec 3")), 3);
    // Names are found among the income columns only, exactly.
    EXPECT_EQ(def.getStlpecID(QStringLiteral("Len výdavok")), -1);
    // Differs from the stored name only in the case of its first letter, which is enough for no
    // match.
    EXPECT_EQ(def.getStlpecID(QStringLiteral("stĺpec 3")), -1);
    EXPECT_EQ(def.getStlpecName(1), QStringLiteral("Stĺpec 1"));
    // Id 2 exists, but only as an expense column, so the name lookup misses it just as the id
    // lookup does.
    EXPECT_TRUE(def.getStlpecName(2).isEmpty());

    TPocZostatky poc;
    EXPECT_EQ(poc.getNewUcetID(), 0);
    TPocUcet u;
    u.id = 2;
    poc.AddUcet(u);
    u.id = 5;
    poc.AddUcet(u);
    // Accounts are numbered differently from columns: with ids 2 and 5 the next is 6, although 0,
    // 1, 3 and 4 are free.
    EXPECT_EQ(poc.getNewUcetID(), 6);
}

// A stale index (a row no longer there, none selected) removes nothing and
// says so; a valid one removes that element alone.
TEST(JournalRecords, RemovalsOutsideTheListAreRefused)
{
    TDefHlavickaDennik def;
    for (int32_t id : {0, 1, 2}) {
        def.AddPrijem(id, -1, QStringLiteral("Stĺpec %1").arg(id), QString());
        def.AddVydavok(id, -1, QStringLiteral("Stĺpec %1").arg(id), QString());
    }
    def.AddSkupina(0, QStringLiteral("Energie"));
    def.AddSkupina(1, QStringLiteral("Služby"));
    TPocZostatky poc;
    TPocUcet u;
    poc.AddUcet(u);
    // With three columns, 3 is the first index past the end; -1 stands for no selection.
    for (int index : {-1, 3, 100}) {
        EXPECT_FALSE(def.DelPrijem(index)) << index;
        EXPECT_FALSE(def.DelVydavok(index)) << index;
    }
    for (int index : {-1, 2})
        EXPECT_FALSE(def.DelSkupina(index)) << index;
    for (int index : {-1, 1})
        EXPECT_FALSE(poc.DelUcet(index)) << index;
    // The return value alone would not show a wrong removal, so the counts confirm that the
    // refused calls left every list as it was.
    EXPECT_EQ(def.prijmyCount(), 3);
    EXPECT_EQ(def.vydavkyCount(), 3);
    EXPECT_EQ(def.skupinyCount(), 2);
    EXPECT_EQ(poc.uctyCount(), 1);

    // Income loses its last column and expense its first, so mixing up the two lists would show:
    // income keeps ids 0 and 1, expense keeps 1 and 2, and the id read from each below is 1.
    EXPECT_TRUE(def.DelPrijem(2));
    EXPECT_TRUE(def.DelVydavok(0));
    EXPECT_TRUE(def.DelSkupina(1));
    EXPECT_TRUE(poc.DelUcet(0));
    EXPECT_EQ(def.prijmy.back().id, 1);
    EXPECT_EQ(def.vydavky.front().id, 1);
    EXPECT_EQ(def.getSkupinaName(0), QStringLiteral("Energie"));
    EXPECT_TRUE(def.getSkupinaName(1).isEmpty());
    EXPECT_EQ(poc.uctyCount(), 0);
}

TEST(JournalRecords, AccountTextLeavesOutAMissingPrefix)
{
    TPocUcet u;
    u.nazov = QStringLiteral("Bežný");
    u.cisloUctu = QStringLiteral("123");
    u.kodBanky = QStringLiteral("0900");
    EXPECT_EQ(u.text(), QStringLiteral("Bežný (123/0900)"));
    // Until here the prefix was empty, and the text had neither the prefix nor its " - "
    // separator.
    u.predcislie = QStringLiteral("19");
    EXPECT_EQ(u.text(), QStringLiteral("Bežný (19 - 123/0900)"));
}

TEST(JournalRecords, NewDefinitionHasTheMoneySection)
{
    const TDefHlavickaDennik def = newDefinitionWithMoneySection();
    // This has to be an assertion that stops the test, because the lines below read positions 2
    // and 8.
    ASSERT_EQ(def.penazneCount(), 11);
    EXPECT_EQ(def.penazne.at(2).nazov, QStringLiteral("Popis peňažnej operácie"));
    EXPECT_EQ(def.penazne.at(8).id, kBankaZostatok);
    EXPECT_EQ(def.penazne.at(8).skupina, kBanka);
    EXPECT_EQ(def.penazne.at(8).nadpis, def.penazne.at(8).nazov);
    EXPECT_EQ(def.getSkupinaName(kPriebezna), QStringLiteral("Priebežné"));
    EXPECT_EQ(def.prijmyCount() + def.vydavkyCount() + def.ostatneCount(), 0);
}

TEST(JournalBalances, CashBankAndClearingItem)
{
    TPocZostatky poc;
    poc.pokladnica = 100.0;
    poc.priebezna = 5.0;
    TPocUcet account;
    account.id = 1;
    account.zostatok = 1000.0;
    poc.AddUcet(account);
    TDennikList list;
    // Cash: 100 at the start + 50 - 30 = 120. The 999 is flagged as not present and must not be
    // counted.
    list.Add(journalEntry(1.0, {journalValue(kPokladnicaPrijem, kHotovost, 50.0),
                                journalValue(kPokladnicaVydavok, kHotovost, 30.0),
                                journalValue(kPokladnicaPrijem, kHotovost, 999.0, false)}));
    // Account 1: 1000 + 200 - 70 = 1130. The 500 is not present, and the 33 belongs to account 9,
    // as the last argument says, so neither may reach this sum.
    list.Add(journalEntry(2.0, {journalValue(kBankaPrijem, kBanka, 200.0, true, 1, 1),
                                journalValue(kBankaVydavok, kBanka, 70.0, true, 1, 1),
                                journalValue(kBankaPrijem, kBanka, 500.0, false, 1, 1),
                                journalValue(kBankaPrijem, kBanka, 33.0, true, 1, 9)}));
    list.Add(journalEntry(3.0, {journalValue(kPriebeznaPrijem, kPriebezna, 20.0, false),
                                journalValue(kPriebeznaVydavok, kPriebezna, 4.0)}));
    EXPECT_DOUBLE_EQ(GetZostatok(0, dennikzostatok::kPokladnica, list, poc), 120.0);
    EXPECT_DOUBLE_EQ(GetZostatok(1, dennikzostatok::kBankovyUcet, list, poc), 1130.0);
    // An id no account has starts from 0.0 and still sums its values.
    EXPECT_DOUBLE_EQ(GetZostatok(9, dennikzostatok::kBankovyUcet, list, poc), 33.0);
    EXPECT_EQ(GetZostatok(0, 3, list, poc), 0.0);
    // The clearing item counts its values whether present or not.
    EXPECT_DOUBLE_EQ(getZostatokPriebezny(list, poc), 21.0);
    // Without entries the starting amount comes back unchanged. With the list above it is 5 + 20 -
    // 4 = 21, where the 20 is a value that is not present.
    EXPECT_EQ(getZostatokPriebezny(TDennikList(), poc), 5.0);

    // The expense is the second value passed for this entry but sits at index 2, because the
    // fixture puts a value of its own in front of those passed.
    EXPECT_EQ(getPenazneStlpecIndex(kBankaVydavok, 1, list), 2);
    EXPECT_EQ(getPenazneStlpecIndex(kBankaVydavok, 0, list), -1);
    // Entry indexes before the first or past the last give -1, the same answer as a column that
    // the entry lacks.
    EXPECT_EQ(getPenazneStlpecIndex(kDatum, -1, list), -1);
    EXPECT_EQ(getPenazneStlpecIndex(kDatum, 3, list), -1);
    // The income and expense values are looked up in their own lists.
    list.Items(0)->AddPrijem(fixtures::journalValue(7, dennikskupina::kZiadna, 1.0));
    // Id 8 goes in ahead of id 7, so 7 stands at index 1 among the expenses but at index 0 among
    // the income, and a search of the wrong list would be seen.
    list.Items(0)->AddVydavok(fixtures::journalValue(8, dennikskupina::kZiadna, 1.0));
    list.Items(0)->AddVydavok(fixtures::journalValue(7, dennikskupina::kZiadna, 1.0));
    EXPECT_EQ(getPrijemStlpecIndex(7, 0, list), 0);
    EXPECT_EQ(getPrijemStlpecIndex(8, 0, list), -1);
    EXPECT_EQ(getVydavokStlpecIndex(7, 0, list), 1);
    EXPECT_EQ(getVydavokStlpecIndex(7, 5, list), -1);
}

TEST(JournalBalances, AccountTestNeedsOneExistingAccountPerEntry)
{
    TPocZostatky poc;
    TPocUcet account;
    account.id = 1;
    poc.AddUcet(account);
    TDennikList list;
    EXPECT_TRUE(testUcty(list, poc));
    // Account 7 does not exist but account 1 does, and one existing account is enough for the
    // entry to pass.
    list.Add(journalEntry(1.0, {journalValue(kBankaPrijem, kBanka, 1.0, true, 1, 7),
                                journalValue(kBankaPrijem, kBanka, 1.0, true, 1, 1)}));
    // A cash entry has no bank value, so there is no account to check and it passes.
    list.Add(journalEntry(1.0, {journalValue(kPokladnicaPrijem, kHotovost, 1.0)}));
    EXPECT_TRUE(testUcty(list, poc));
    // Its only bank value names the missing account 7. This one entry makes the test of the whole
    // journal fail.
    list.Add(journalEntry(1.0, {journalValue(kBankaVydavok, kBanka, 1.0, true, 1, 7)}));
    EXPECT_FALSE(testUcty(list, poc));
    EXPECT_TRUE(testUcetZaznamu(0, list, poc));
    EXPECT_FALSE(testUcetZaznamu(2, list, poc));
    // Indexes outside the list pass, so a true result does not prove that the entry exists.
    EXPECT_TRUE(testUcetZaznamu(3, list, poc));
    EXPECT_TRUE(testUcetZaznamu(-1, list, poc));
}

TEST(OwnerPayments, RowsAreFoundToTheLastBitAndRemoved)
{
    PlatbaList platby;
    auto account = std::make_unique<Platba>();
    // The two kinds of payments are separate lists with their own row numbers, and each is
    // searched and removed from on its own.
    account->setPlatby({{1, 45000.0, 85.0, {}}, {2, 45030.0, 85.0, {}}});
    account->setPlatby13({{13, 45100.0, 10.0, {}}});
    platby.Add(std::move(account));
    EXPECT_EQ(findPlatbaOsUcet(0, 45030.0, 85.0, platby), 1);
    // Doubles near 85 lie about 1.4e-14 apart, so adding 1e-12 gives a different number. The match
    // is by equality, without a tolerance.
    EXPECT_EQ(findPlatbaOsUcet(0, 45030.0, 85.0 + 1e-12, platby), -1);
    EXPECT_EQ(findPlatbaOsUcet(-1, 45030.0, 85.0, platby), -1);
    EXPECT_EQ(findPlatbaOsUcet(1, 45030.0, 85.0, platby), -1);
    EXPECT_EQ(find13PlatbaOsUcet(0, 45100.0, 10.0, platby), 0);
    EXPECT_EQ(find13PlatbaOsUcet(0, 45000.0, 85.0, platby), -1);

    EXPECT_FALSE(DelPlatbaOsUcet(0, 2, platbaosucet::kPlatby, platby));
    // Account and row are valid here; the kind 102 alone makes the call fail.
    EXPECT_FALSE(DelPlatbaOsUcet(0, 0, 102, platby));
    EXPECT_FALSE(DelPlatbaOsUcet(1, 0, platbaosucet::kPlatby, platby));
    EXPECT_EQ(platby.Items(0)->pocetPlatieb, 2);
    EXPECT_TRUE(DelPlatbaOsUcet(0, 0, platbaosucet::kPlatby, platby));
    ASSERT_EQ(platby.Items(0)->pocetPlatieb, 1);
    // The payment found at row 1 above has moved to row 0. A row number found before a removal
    // must therefore be looked up again.
    EXPECT_EQ(platby.Items(0)->platby.at(0).datum, 45030.0);
    EXPECT_TRUE(DelPlatbaOsUcet(0, 0, platbaosucet::kPlatby13, platby));
    EXPECT_EQ(platby.Items(0)->pocet13, 0);
    EXPECT_TRUE(platby.Items(0)->platby13.empty());
}

// Builds a prescription dated 1 January of the year, with its groups and items in the order given.
// Each item gets a text made from its name and the same fixed numbers, so a test can check that an
// offer carries them over.
std::unique_ptr<Predpis> prescription(int year, std::vector<std::pair<QString, QStringList>> groups)
{
    auto p = std::make_unique<Predpis>();
    p->datum = tdate::encode(year, 1, 1);
    for (const auto& [name, items] : groups) {
        Group g;
        g.nazov = name;
        for (const QString& item : items) {
            PolozkaPredpisu polozka;
            polozka.nazov = item;
            polozka.text = item + QStringLiteral(" – text");
            polozka.typ = 2;
            polozka.mj = 3;
            polozka.suma = 12.0;
            g.AddPolozka(polozka);
        }
        p->skupiny.push_back(g);
    }
    return p;
}

TEST(PrescriptionOffer, EachGroupAndItemOnceAndNoExistingColumns)
{
    PredpisList predpisy;
    // Asked for 2024, the offer takes from 2023 and 2024 and leaves out the later 2025. The 2020
    // prescription has no groups and adds nothing.
    predpisy.Add(prescription(2023, {{QStringLiteral("Služby"), {QStringLiteral("Výťah"), QStringLiteral("Voda")}}}));
    predpisy.Add(prescription(2024, {{QStringLiteral("Služby"), {QStringLiteral("Voda"), QStringLiteral("Teplo")}},
                                     {QStringLiteral("Fondy"), {QStringLiteral("Fond opráv")}}}));
    predpisy.Add(prescription(2025, {{QStringLiteral("Budúce"), {QStringLiteral("Nové")}}}));
    predpisy.Add(prescription(2020, {}));
    TDefHlavickaDennik def;
    // An expense column is enough to keep an item of the same name out of the offer.
    def.AddVydavok(0, -1, QStringLiteral("Teplo"), QStringLiteral("Teplo"));

    const std::unique_ptr<TPredpis> offer = getPredpisPolozky(predpisy, 2024, &def);
    ASSERT_EQ(offer->skupiny.size(), 2u);
    EXPECT_EQ(offer->skupiny[0].nazov, QStringLiteral("Služby"));
    // Služby collects Výťah and Voda from 2023; in 2024 Voda is a repeat and Teplo is already a
    // column, so two items remain, in the order they were first met.
    ASSERT_EQ(offer->skupiny[0].polozky.size(), 2u);
    EXPECT_EQ(offer->skupiny[0].polozky[0].nazov, QStringLiteral("Výťah"));
    EXPECT_EQ(offer->skupiny[0].polozky[1].nazov, QStringLiteral("Voda"));
    EXPECT_EQ(offer->skupiny[0].polozky[1].text, QStringLiteral("Voda – text"));
    EXPECT_EQ(offer->skupiny[0].polozky[1].typ, 2);
    EXPECT_EQ(offer->skupiny[0].polozky[1].mj, 3);
    EXPECT_EQ(offer->skupiny[1].polozky.size(), 1u);

    // Without a definition there are no columns to leave out, so Teplo returns and Služby has
    // three items. Voda is still offered once.
    const std::unique_ptr<TPredpis> all = getPredpisPolozky(predpisy, 2024, nullptr);
    EXPECT_EQ(all->skupiny[0].polozky.size(), 3u);
}

} // namespace
