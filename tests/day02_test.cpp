// Day 2: rows that must rise or fall steadily, with and without one value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "daybook.hpp"
#include "reference.hpp"

namespace {

using daybook::answers;
using daybook::integer;
using Row = std::vector<integer>;

constexpr integer min_integer = std::numeric_limits<integer>::min();
constexpr integer max_integer = std::numeric_limits<integer>::max();

// One line of the input file holding `row`.
std::string line_of(const Row& row) {
  std::string line;
  for (const integer value : row) {
    if (!line.empty()) line += ' ';
    line += std::to_string(value);
  }
  return line + "\n";
}

// The first answer counts steady rows; the reference must read the rule the
// same way, since the other tests check the solver against it.
TEST(Day02, FirstAnswerCountsSteadyRows) {
  const struct {
    Row row;
    bool steady;
  } cases[] = {
      {{1, 2, 4, 5}, true},
      {{9, 7, 6, 5}, true},
      {{10, 11, 13, 15, 16}, true},
      {{1, 4, 7, 10}, true},
      {{10, 11, 15, 16}, false},  // a step of 4
      {{1, 5, 6, 7}, false},
      {{3, 3, 4, 5}, false},  // equal first values: falling, with a step of 0
      {{2, 4, 3, 5}, false},  // rising, then falling
      {{5, 3, 4}, false},     // falling, then rising
      {{-3, -1, 1}, true},
      // one value has no step to break the rule
      {{7}, true},
      // the wrapped difference of the extremes is 1, and max > min falls
      {{max_integer, min_integer}, true},
      {{0, min_integer}, false},
  };
  for (const auto& c : cases) {
    const std::string line = line_of(c.row);
    EXPECT_EQ(daybook::solve_day02(line)[0], integer{c.steady}) << line;
    EXPECT_EQ(daybook_test::steady_by_definition(c.row), c.steady) << line;
  }
}

TEST(Day02, CountsSteadyRowsAndRowsThatSurviveEveryRemoval) {
  const struct {
    std::string_view contents;
    answers expected;
  } cases[] = {
      {"1 2 4 5\n", {1, 1}},
      {"9 7 6 5\n", {1, 1}},
      {"10 11 13 15 16\n", {1, 0}},
      {"1 5 6 7\n", {0, 0}},
      {"3 3 4 5\n", {0, 0}},
      {"2 4 3 5\n", {0, 0}},
      // two blanks make an empty field, the value 0: 5 0 6 fails
      {"5  6\n", {0, 0}},
      {"5  6 3\n", {0, 0}},
      // a one-value row passes, and so does every candidate of a short row
      {"7\n", {1, 1}},
      {"1 9\n", {0, 1}},
      {"\n\r\n", {0, 0}},
      {"", {0, 0}},
      {"1 2 4 5\r\n9 7 6 5\r\n10 11 13 15 16\r\n1 5 6 7\r\n", {3, 2}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(daybook::solve_day02(c.contents), c.expected)
        << testing::PrintToString(std::string(c.contents));
  }
}

integer step(integer value, std::uint64_t size) {
  return static_cast<integer>(static_cast<std::uint64_t>(value) + size);
}

TEST(Day02, AgreesWithTryingEachCandidate) {
  std::mt19937_64 random(2);
  const integer bases[] = {0, -50, max_integer - 4, min_integer + 2};
  std::size_t passing = 0;
  for (int trial = 0; trial < 200000; ++trial) {
    const integer base = bases[random() % 4];
    Row row(1 + random() % 8);
    integer value = base;
    for (integer& item : row) {
      // mostly steady steps, with repeats, jumps and wrapping extremes
      switch (random() % 40) {
        case 0:
          value = base;
          break;
        case 1:
          value = min_integer;
          break;
        case 2:
          value = max_integer;
          break;
        case 3:
          value = static_cast<integer>(random());
          break;
        case 4:
          value = step(value, 4);
          break;
        case 5:
          break;  // a repeat
        default:
          value = step(value, 1 + random() % 3);
          break;
      }
      item = value;
    }
    if (random() % 2) std::reverse(row.begin(), row.end());
    if (row.size() >= 2 && random() % 8 == 0) row[1] = row[0];
    const bool tolerant = daybook_test::every_removal_steady(row);
    const answers expected = {
        static_cast<int>(daybook_test::steady_by_definition(row)),
        static_cast<int>(tolerant)};
    if (row.size() >= 4) passing += tolerant;
    const std::string line = line_of(row);
    ASSERT_EQ(daybook::solve_day02(line), expected) << line;
  }
  EXPECT_GT(passing, 2000U) << "too few long rows pass to test much";
}

}  // namespace
