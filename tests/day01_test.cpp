// Day 1: sorted-column distances and the count-weighted sum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "daybook.hpp"
#include "reference.hpp"

namespace {

using daybook::answers;
using daybook::integer;

answers solve(std::string_view contents) {
  return daybook::solve_day01(daybook::cut_lines(contents));
}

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
      {"blank lines carry nothing", "\n6   8\n\r\n\n", {2, 0}},
      {"empty file", "", {0, 0}},
      {"one blank line", "\n", {0, 0}},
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
    EXPECT_EQ(solve(c.contents), c.expected) << c.name;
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
    EXPECT_EQ(solve(contents), daybook_test::day01_by_definition(left, right))
        << "spread " << spread;
  }
}

}  // namespace
