// Day 1: sorted-column distances and the count-weighted sum.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "daybook.hpp"
#include "reference.hpp"

namespace {

using daybook::answers;
using daybook::integer;

TEST(Day01, SolvesSmallInputs) {
  const struct {
    std::string_view name;
    std::string_view contents;
    answers expected;
  } cases[] = {
      {"three pairs", "5   2\n1   5\n5   5\n", {1, 20}},
      {"crlf endings", "5   2\r\n1   5\r\n5   5\r\n", {1, 20}},
      {"no final line break", "5   2\n1   5\n5   5", {1, 20}},
      {"one pair", "6   8\n", {2, 0}},
      {"negative left value", "-2   3\n", {5, 0}},
      // four blanks leave the right field starting with a blank: it reads 0
      {"four blanks", "7    9\n", {7, 0}},
      {"third field ignored", "1   2   3\n", {1, 0}},
      // a line without the separator has an empty right field: 0
      {"short line", "5\n", {5, 0}},
      {"empty lines carry nothing", "\n6   8\n\r\n\n", {2, 0}},
      {"empty file", "", {0, 0}},
      {"one empty line", "\n", {0, 0}},
      {"left value missing on the right", "3   4\n4   4\n", {1, 8}},
      // the distance of the extremes wraps to 1
      {"extremes", "-9223372036854775808   9223372036854775807\n", {1, 0}},
      // 3 * 2^62 * 3 is 2^62 modulo 2^64
      {"wrapping weighted sum",
       "0x4000000000000000   0x4000000000000000\n"
       "0x4000000000000000   0x4000000000000000\n"
       "0x4000000000000000   0x4000000000000000\n",
       {0, integer{1} << 62}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(daybook::solve_day01(c.contents), c.expected) << c.name;
  }
}

TEST(Day01, MatchesTheDefinitionsOnLargeRandomColumns) {
  std::mt19937_64 random(1);
  for (const std::uint64_t spread : {50ULL, 100000ULL, ~0ULL}) {
    std::vector<integer> left;
    std::vector<integer> right;
    std::string contents;
    for (int i = 0; i < 20000; ++i) {
      left.push_back(static_cast<integer>(random() % spread));
      right.push_back(i % 3 == 0 ? left.back()
                                 : static_cast<integer>(random() % spread));
      contents += std::to_string(left.back()) + "   " +
                  std::to_string(right.back()) + "\n";
    }
    EXPECT_EQ(daybook::solve_day01(contents),
              daybook_test::day01_from_columns(left, right))
        << "spread " << spread;
  }
}

// The columns are sorted in ways that change with their length and spread:
// every size around the switches, against spreads of one value to all.
TEST(Day01, MatchesTheDefinitionsAtEverySizeAndSpread) {
  std::mt19937_64 random(7);
  const std::uint64_t spreads[] = {1, 2, 1000, 1 << 20, ~0ULL};
  for (const std::size_t size : {1, 2, 100, 4095, 4096, 5000, 70000}) {
    for (const std::uint64_t spread : spreads) {
      std::vector<integer> columns[2];
      std::string contents;
      for (std::size_t i = 0; i < size; ++i) {
        for (auto& column : columns) {
          const std::uint64_t offset =
              spread == ~0ULL ? random() : random() % spread;
          column.push_back(static_cast<integer>(offset - spread / 2));
        }
        if (size > 3 && i == size / 2)
          columns[0].back() = std::numeric_limits<integer>::min();
        if (size > 3 && i == size / 3)
          columns[1].back() = std::numeric_limits<integer>::max();
        contents += std::to_string(columns[0].back()) + "   " +
                    std::to_string(columns[1].back()) + "\n";
      }
      EXPECT_EQ(daybook::solve_day01(contents),
                daybook_test::day01_from_columns(columns[0], columns[1]))
          << size << " lines, spread " << spread;
    }
  }
}

}  // namespace
