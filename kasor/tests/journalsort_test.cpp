// The journal's date sort gives exactly the order of the exchange passes it
// has always used, ties included, on random journals with many entries of
// one day, on the patterns that make the passes move the most, and through
// the entry list itself.
#include "kasor/exchangeorder.h"
#include "kasor/journaloverview.h"

#include "testsupport/fixtures/journalfiles.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>

using namespace dennikid;
using namespace dennikskupina;

namespace {

// The passes as the journal has always run them, kept literally as the
// reference: for i from the first to the second last position and j from i
// to the last, the entries at i and j are exchanged when j's key comes
// first; keys are read anew from the positions after each exchange.
std::vector<int> literalPasses(const std::vector<int64_t>& keys, bool ascending)
{
    const int count = int(keys.size());
    std::vector<int> entries(keys.size());
    std::iota(entries.begin(), entries.end(), 0);
    for (int i = 0; i <= count - 2; ++i)
        for (int j = i; j <= count - 1; ++j) {
            const int64_t ki = keys[std::size_t(entries[std::size_t(i)])];
            const int64_t kj = keys[std::size_t(entries[std::size_t(j)])];
            if (ascending ? ki > kj : ki < kj)
                std::swap(entries[std::size_t(i)], entries[std::size_t(j)]);
        }
    return entries;
}

std::vector<int64_t> randomKeys(std::mt19937& random, int count, int days)
{
    std::uniform_int_distribution<int> day(0, days - 1);
    std::vector<int64_t> keys(static_cast<std::size_t>(count));
    for (int64_t& k : keys)
        k = 45292 + day(random);
    return keys;
}

} // namespace

TEST(JournalDateSort, RandomJournalsWithManyEntriesOfOneDay)
{
    std::mt19937 random(20240314);
    // Few days for many entries: most entries share their day with others.
    for (const auto& [count, days] : {std::pair{2, 1}, {3, 2}, {7, 2}, {40, 3}, {200, 5}, {500, 30}, {1500, 12},
                                      {2000, 365}}) {
        for (int round = 0; round < 20; ++round) {
            const std::vector<int64_t> keys = randomKeys(random, count, days);
            for (const bool ascending : {true, false})
                ASSERT_EQ(exchangeorder::order(keys, ascending), literalPasses(keys, ascending))
                    << count << " entries over " << days << " days, round " << round << (ascending ? " up" : " down");
        }
    }
}

TEST(JournalDateSort, PatternsThatMoveTheMost)
{
    std::vector<std::vector<int64_t>> cases = {{}, {7}, {2, 2, 1}, {3, 3, 3, 3}};
    std::vector<int64_t> falling, sawtooth, pairs;
    for (int i = 0; i < 300; ++i) {
        falling.push_back(300 - i);
        sawtooth.push_back(i % 7);
        pairs.push_back((299 - i) / 2);
    }
    cases.push_back(falling);
    cases.push_back(sawtooth);
    cases.push_back(pairs);
    // Ties separated by ever smaller days, the shape that rotates runs.
    std::vector<int64_t> runs;
    for (int block = 0; block < 30; ++block) {
        for (int k = 0; k < 5; ++k)
            runs.push_back(1000);
        runs.push_back(999 - block);
    }
    cases.push_back(runs);
    for (const auto& keys : cases)
        for (const bool ascending : {true, false})
            EXPECT_EQ(exchangeorder::order(keys, ascending), literalPasses(keys, ascending))
                << keys.size() << (ascending ? " up" : " down");
}

TEST(JournalDateSort, TheEntryListTakesTheOrderAndKeepsEveryEntry)
{
    std::mt19937 random(7);
    const std::vector<int64_t> keys = randomKeys(random, 400, 9);
    for (const bool ascending : {true, false}) {
        TDennikList list;
        for (std::size_t i = 0; i < keys.size(); ++i)
            // The time of day plays no part: only whole days are compared.
            list.Add(fixtures::journalEntry(double(keys[i]) + 0.1 * double(i % 9),
                                            {fixtures::journalValue(kDoklad, kIdentifikacia, 0.0, false, 1, -1,
                                                                    QString::number(i))}));
        journaloverview::ZoradZaznamy(list, ascending);
        const std::vector<int> expected = literalPasses(keys, ascending);
        ASSERT_EQ(list.Count(), int(expected.size()));
        for (int k = 0; k < list.Count(); ++k)
            EXPECT_EQ(list.Items(k)->penazne[1].text, QString::number(expected[std::size_t(k)])) << k;
    }
}
