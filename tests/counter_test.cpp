// The counters of src/counter.hpp against a std::map of counts kept in
// uint64_t: random adds with counts of every sign, counts that wrap, merges
// of one counter into another, counts of keys never added, and the counts
// of a range's values; counts of other types, signed and unsigned, of 8 to
// 128 bits, against sums in 128 bits reduced to theirs.
#include "counter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string_view>
#include <type_traits>
#include <vector>

#include "arithmetic.hpp"
#include "daybook.hpp"

namespace {

using daybook::counter;
using daybook::integer;

constexpr integer most = std::numeric_limits<integer>::max();
constexpr integer least = std::numeric_limits<integer>::min();

// The counts by definition: a sum in uint64_t for each key.
using plain_counts = std::map<integer, std::uint64_t>;

void expect_same(const counter<integer>& counts, const plain_counts& plain) {
  ASSERT_EQ(counts.size(), plain.size());
  std::uint64_t sum = 0;
  for (const auto& [key, count] : plain) {
    EXPECT_EQ(daybook::count_of(counts, key), static_cast<integer>(count))
        << key;
    sum += count;
  }
  EXPECT_EQ(daybook::total(counts), static_cast<integer>(sum));
}

TEST(Counter, AddsCountsAsAPlainMapOfSums) {
  std::mt19937_64 random(17);
  const integer amounts[] = {1, 1, 2, 0, -1, -5, 1000, most, least, most - 1};
  for (int round = 0; round < 300; ++round) {
    counter<integer> counts;
    counter<integer> more;
    plain_counts plain;
    plain_counts plain_more;
    for (int i = 0; i < 40; ++i) {
      const integer key = static_cast<integer>(random() % 8) - 3;
      const integer amount = amounts[random() % std::size(amounts)];
      switch (random() % 3) {
        case 0:
          daybook::add(counts, key);
          plain[key] += 1;
          break;
        case 1:
          daybook::add(counts, key, amount);
          plain[key] += static_cast<std::uint64_t>(amount);
          break;
        default:
          daybook::add(more, key, amount);
          plain_more[key] += static_cast<std::uint64_t>(amount);
      }
    }
    expect_same(counts, plain);
    // A key never added counts 0, and asking adds none.
    EXPECT_EQ(daybook::count_of(counts, integer{100}), 0);
    EXPECT_FALSE(counts.contains(100));
    daybook::add(counts, more);
    for (const auto& [key, count] : plain_more) plain[key] += count;
    expect_same(counts, plain);
  }
  EXPECT_EQ(daybook::total(counter<integer>{}), 0);
}

TEST(Counter, CountsTheValuesOfARange) {
  const std::vector<integer> values = {3, -1, 3, 3, 0, -1, least, most, 0};
  plain_counts plain;
  for (const integer value : values) plain[value] += 1;
  expect_same(daybook::counted(values), plain);
  EXPECT_TRUE(daybook::counted(std::vector<integer>{}).empty());
  // Views too, such as every number of a text or its lines.
  expect_same(daybook::counted(daybook::numbers("3,-1 3 3 0 -1")),
              {{3, 3}, {-1, 2}, {0, 1}});
  const counter<std::string_view> lines =
      daybook::counted(daybook::lines("ab\ncd\nab\n\nab"));
  EXPECT_EQ(daybook::count_of(lines, std::string_view("ab")), 3);
  EXPECT_EQ(daybook::count_of(lines, std::string_view("cd")), 1);
  EXPECT_EQ(daybook::total(lines), 5);
}

// Counts of other types wrap modulo 2^N in their own type, against sums
// in unsigned_wide reduced to N bits; signed counts wrap past their
// extremes without overflow (the sanitizers would see one).
template <typename Count>
class CounterOfCounts : public testing::Test {};
using count_types =
    testing::Types<std::uint64_t, int, std::int8_t, std::uint16_t,
                   daybook::wide, daybook::unsigned_wide>;
TYPED_TEST_SUITE(CounterOfCounts, count_types);

TYPED_TEST(CounterOfCounts, WrapInTheirOwnBits) {
  using Count = TypeParam;
  using daybook::unsigned_wide;
  constexpr int bits = 8 * static_cast<int>(sizeof(Count));
  const unsigned_wide mask =
      bits == 128 ? ~unsigned_wide{0} : (unsigned_wide{1} << bits) - 1;
  const auto largest = static_cast<Count>(
      daybook::internal::signed_number<Count> ? mask >> 1 : mask);
  std::mt19937_64 random(29);
  const Count amounts[] = {
      1,
      2,
      0,
      static_cast<Count>(-1),
      largest,
      static_cast<Count>(largest - 1),
      static_cast<Count>(static_cast<unsigned_wide>(largest) + 1)};
  for (int round = 0; round < 200; ++round) {
    counter<integer, Count> counts;
    std::map<integer, unsigned_wide> plain;
    for (int i = 0; i < 20; ++i) {
      const integer key = static_cast<integer>(random() % 4);
      const Count amount = amounts[random() % std::size(amounts)];
      daybook::add(counts, key, amount);
      plain[key] += static_cast<unsigned_wide>(amount) & mask;
    }
    unsigned_wide sum = 0;
    for (const auto& [key, count] : plain) {
      EXPECT_TRUE(daybook::count_of(counts, key) ==
                  static_cast<Count>(count & mask))
          << key;
      sum += count;
    }
    const Count all = daybook::total(counts);
    static_assert(std::is_same_v<decltype(all), const Count>);
    EXPECT_TRUE(all == static_cast<Count>(sum & mask));
  }
  // counted<Count> counts in Count.
  const auto ones = daybook::counted<Count>(std::vector<integer>{5, 5, 7});
  static_assert(std::is_same_v<decltype(ones), const counter<integer, Count>>);
  EXPECT_TRUE(daybook::count_of(ones, integer{5}) == Count{2});
  EXPECT_TRUE(daybook::total(ones) == Count{3});
}

// A count of bool or of a character does not compile.
template <typename Count>
constexpr bool counts_in = requires {
  daybook::counted<Count>(std::vector<int>{});
};
static_assert(counts_in<std::uint64_t> && !counts_in<bool> && !counts_in<char>);

}  // namespace
