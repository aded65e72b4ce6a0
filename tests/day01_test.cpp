// Day 1: sorted-column distances and the count-weighted sum.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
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

// The value of `count` ones in a row, "111...1", modulo 2^64: (10^count -
// 1) / 9, with the division done as a multiplication by the inverse of 9.
std::uint64_t ones(std::uint64_t count) {
  std::uint64_t power = 1;  // 10^count, wrapping
  for (std::uint64_t base = 10; count != 0; count >>= 1, base *= base)
    if ((count & 1) != 0) power *= base;
  std::uint64_t inverse = 9;  // Newton's steps double the correct bits
  for (int i = 0; i < 5; ++i) inverse *= 2 - 9 * inverse;
  return (power - 1) * inverse;
}

// A line of 2^31 + 1 bytes: no size of it may be narrowed to an int. The
// contents are one page of 2 MB mapped again and again, so that they take
// 4 MB of memory however long they are.
TEST(Day01, ReadsALineLongerThanAnInt) {
  constexpr std::size_t chunk = std::size_t{2} << 20;
  constexpr std::size_t chunks = 1025;
  const std::string head = "1   2\n1   ";
  const std::size_t size = 6 + (std::size_t{1} << 31) + 1;
  const int file = ::memfd_create("long-line", MFD_CLOEXEC);
  ASSERT_GE(file, 0);
  ASSERT_EQ(::ftruncate(file, 2 * chunk), 0);
  void* const area = ::mmap(nullptr, chunk * chunks, PROT_NONE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (area == MAP_FAILED) GTEST_SKIP() << "no room for a 2 GB mapping";
  auto* const start = static_cast<char*>(area);
  // The first chunk holds the head, the second is all ones.
  char* const first = static_cast<char*>(
      ::mmap(nullptr, 2 * chunk, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0));
  ASSERT_NE(first, MAP_FAILED);
  std::fill(first, first + 2 * chunk, '1');
  std::copy(head.begin(), head.end(), first);
  for (std::size_t i = 0; i < chunks; ++i) {
    const auto offset = static_cast<off_t>(i == 0 ? 0 : chunk);
    ASSERT_NE(::mmap(start + i * chunk, chunk, PROT_READ,
                     MAP_SHARED | MAP_FIXED, file, offset),
              MAP_FAILED);
  }
  const std::uint64_t right = ones(size - 6 - 4);
  EXPECT_EQ(daybook::solve_day01({start, size}),
            daybook_test::day01_from_columns({1, 1},
                                             {2, static_cast<integer>(right)}));
  ::munmap(area, chunk * chunks);
  ::munmap(first, 2 * chunk);
  ::close(file);
}

}  // namespace
