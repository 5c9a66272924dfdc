// The order of an exchange sort, computed without its exchanges, against the
// exchanges themselves: random lists with few key values (many ties), with
// many, falling and already sorted, and the entries that an exchange touched.
#include "common/model/exchangesort.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

// The sort as the program's lists do it, exchange by exchange.
exchangesort::Result exchangeByExchange(const std::vector<int64_t>& keys)
{
    const int n = int(keys.size());
    exchangesort::Result out;
    out.order.resize(std::size_t(n));
    std::iota(out.order.begin(), out.order.end(), 0);
    out.moved.assign(std::size_t(n), false);
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j)
            if (keys[std::size_t(out.order[std::size_t(i)])] > keys[std::size_t(out.order[std::size_t(j)])]) {
                out.moved[std::size_t(out.order[std::size_t(i)])] = true;
                out.moved[std::size_t(out.order[std::size_t(j)])] = true;
                std::swap(out.order[std::size_t(i)], out.order[std::size_t(j)]);
            }
    return out;
}

void expectSameAsExchanges(const std::vector<int64_t>& keys)
{
    const exchangesort::Result expected = exchangeByExchange(keys);
    const exchangesort::Result got = exchangesort::order(keys);
    ASSERT_EQ(got.order, expected.order) << ::testing::PrintToString(keys);
    ASSERT_EQ(got.moved, expected.moved) << ::testing::PrintToString(keys);
}

} // namespace

TEST(ExchangeSort, EqualKeysEndAsTheExchangesLeaveThem)
{
    // Hand-checked: the first 2 goes where the 1 was, the 1 to the front,
    // so the two 2s turn round; the second 2 is never exchanged.
    const exchangesort::Result r = exchangesort::order({2, 2, 1});
    EXPECT_EQ(r.order, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(r.moved, (std::vector<bool>{true, false, true}));
    // The 1 is exchanged twice and ends in its own place.
    const exchangesort::Result back = exchangesort::order({2, 1, 0});
    EXPECT_EQ(back.order, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(back.moved, (std::vector<bool>{true, true, true}));
    for (const std::vector<int64_t>& keys : std::vector<std::vector<int64_t>>{
             {}, {5}, {1, 1, 1}, {3, 2, 1}, {1, 2, 3}, {2, 2, 1, 1}, {-4, 7, -4, 0, 7, 7, -9}})
        ASSERT_NO_FATAL_FAILURE(expectSameAsExchanges(keys));
}

TEST(ExchangeSort, RandomListsWithManyTies)
{
    std::mt19937 random(20240615);
    for (int round = 0; round < 4000; ++round) {
        const int n = int(random() % 60);
        const int values = 1 + int(random() % (round % 3 == 0 ? 3 : round % 3 == 1 ? 8 : 200));
        std::vector<int64_t> keys(static_cast<std::size_t>(n));
        for (int64_t& k : keys)
            k = int64_t(random() % unsigned(values));
        ASSERT_NO_FATAL_FAILURE(expectSameAsExchanges(keys));
    }
}

TEST(ExchangeSort, LongListsOfEveryShape)
{
    std::mt19937 random(7);
    const int n = 1500;
    std::vector<int64_t> falling(n), sorted(n), twoValues(n), blocks(n);
    for (int i = 0; i < n; ++i) {
        falling[std::size_t(i)] = (n - i) / 3;
        sorted[std::size_t(i)] = i / 4;
        twoValues[std::size_t(i)] = int64_t(random() % 2);
        blocks[std::size_t(i)] = (i % 50) / 10 * 100 + int64_t(random() % 4);
    }
    for (const auto& keys : {falling, sorted, twoValues, blocks})
        ASSERT_NO_FATAL_FAILURE(expectSameAsExchanges(keys));
}
