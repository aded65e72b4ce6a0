// Days 1 and 2 read plain lines straight from the contents and hand every
// other line to the toolkit. Whatever the line and wherever it stands, the
// answers must be those of the literal composition of the definitions.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "daybook.hpp"
#include "reference.hpp"
#include "scan.hpp"

namespace {

using daybook::answers;
using daybook::integer;

constexpr integer min_integer = std::numeric_limits<integer>::min();
constexpr integer max_integer = std::numeric_limits<integer>::max();

// The contents in a heap block of exactly their size, so that the sanitizers
// see any read past the end.
struct exact_copy {
  explicit exact_copy(std::string_view text)
      : bytes(new char[text.size() + (text.empty() ? 1 : 0)]),
        size(text.size()) {
    std::copy(text.begin(), text.end(), bytes.get());
  }
  std::string_view view() const { return {bytes.get(), size}; }
  std::unique_ptr<char[]> bytes;
  std::size_t size;
};

void expect_both_days_agree(std::string_view contents,
                            const std::string& what) {
  const exact_copy copy(contents);
  EXPECT_EQ(daybook::solve_day01(copy.view()),
            daybook_test::day01_by_definition(contents))
      << "day 1, " << what;
  EXPECT_EQ(daybook::solve_day02(copy.view()),
            daybook_test::day02_by_definition(contents))
      << "day 2, " << what;
}

std::string digits(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i)
    text += static_cast<char>('1' + i % 9);
  return text;
}

// Lines that either day may meet, plain or not, for either day's format.
std::vector<std::string> tricky_lines() {
  std::vector<std::string> lines = {
      // plain
      "5   7",
      "12   345",
      "1 2 4 5",
      "9 7 6 5",
      "1 5 6",
      "3 3 4 5",
      "5 4 9",
      "1 2",
      "7",
      // signs, prefixes, underscores, leading zeros
      "+5   -3",
      "-5   +3",
      "-1 -2 -3",
      "+1 2 3",
      "0x1f   0b101",
      "0o17   0d19",
      "0z10   0x",
      "0x1 0x2 0x3",
      "1_000   2__0",
      "1_2 1_3",
      "007   0009",
      "01 02 03",
      "0 1 2",
      "00000000 00000001",
      // line ends, NUL, blanks and tabs
      "5   7\r",
      "5   7\r\r",
      "5\r   7",
      "1 2 3\r",
      "1 2\r\r",
      "1\r 2",
      std::string("5\0   7", 6),
      std::string("1 \0 2", 5),
      "5    7",
      "5      7",
      " 5   7",
      "5   ",
      "   7",
      "   ",
      "      ",
      "1  2 3",
      " 1 2",
      "1 2 ",
      "5\t   7",
      "1\t2 3",
      "\r",
      "\t",
      // a single field, trailing junk, the bytes next to the digit ranges
      "5",
      "5   7   9",
      "5   7x",
      "5x   7",
      "1 2 3x",
      "1 2 3 /",
      "/5   :7",
      "5/   7:",
      "@   [",
      "`   {",
      "1 2 @",
      "9: 8",
      "1x9 2",
      "0x1: 2",
      // long numbers: 8, 9, 15, 16, 19, 20 and 25 digits
      digits(8) + "   " + digits(8),
      digits(8) + " " + digits(8),
      digits(9) + "   " + digits(9),
      digits(9) + " " + digits(9),
      digits(15) + "   " + digits(16),
      digits(15) + " " + digits(16),
      digits(19) + "   " + digits(20),
      digits(19) + " " + digits(20),
      digits(25) + "   " + digits(25),
      digits(25) + " " + digits(25),
      "18446744073709551616   1",
      "18446744073709551615 0",
      "99999999 99999998 99999997",
      "12345678 12345679 12345680",
  };
  return lines;
}

// The masks of 64-byte blocks, with SSE2 where the compiler has it, against
// the loop one byte at a time that other processors use.
TEST(FastReading, BlockMasksMatchTheLoopOneByteAtATime) {
  std::mt19937_64 random(5);
  const char common[] = {'\n', ' ',  '0',  '9',    '/',
                         ':',  '\r', '\0', '\x80', '\xff'};
  for (int trial = 0; trial < 20000; ++trial) {
    std::array<char, 64> block{};
    for (char& byte : block)
      byte = random() % 2 ? common[random() % sizeof common]
                          : static_cast<char>(random());
    const auto fast = daybook::scan::classify(block.data());
    const auto plain = daybook::scan::classify_one_by_one(block.data());
    ASSERT_EQ(fast.line_feeds, plain.line_feeds);
    ASSERT_EQ(fast.blanks, plain.blanks);
    ASSERT_EQ(fast.others, plain.others);
    ASSERT_EQ(daybook::scan::byte_mask(block.data(), '\n'),
              daybook::scan::byte_mask_one_by_one(block.data(), '\n'));
  }
}

TEST(FastReading, AgreesOnTrickyLinesAtEveryOffset) {
  for (const std::string& line : tricky_lines()) {
    // Blank lines move the line across the 64-byte blocks the days read;
    // plain lines around it are read the fast way.
    for (std::size_t offset = 0; offset < 140; ++offset) {
      const std::string before = std::string(offset, '\n') + "4   4\n2 3 4\n";
      const std::string shown =
          testing::PrintToString(line) + " after " + std::to_string(offset);
      expect_both_days_agree(before + line + "\n9   9\n4 5 6\n", shown);
      // The last line, with and without a line break, near the end.
      expect_both_days_agree(before + line, shown + ", last");
      expect_both_days_agree(before + line + "\n", shown + ", last with LF");
      expect_both_days_agree(line + std::string(offset, '\n'),
                             shown + ", first");
    }
  }
}

// Long rows reach across many blocks; around 4096 values as well.
TEST(FastReading, AgreesOnLongRows) {
  for (const std::size_t count : {63, 64, 65, 4095, 4096, 4097}) {
    std::string steady;
    std::string bumpy;
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) {
        steady += ' ';
        bumpy += ' ';
      }
      steady += std::to_string(1000 + 2 * i);
      bumpy += std::to_string(1000 + 2 * i + (i == count / 2 ? 5 : 0));
    }
    expect_both_days_agree(steady + "\n",
                           "steady row of " + std::to_string(count));
    expect_both_days_agree(steady,
                           "steady last row of " + std::to_string(count));
    expect_both_days_agree(bumpy.append("\n").append(steady),
                           "bumpy row of " + std::to_string(count));
  }
}

// Day 1 keeps its columns as lists, then as counts of the values in a
// window of 2^20 values, then as lists again; it sorts 4-byte keys when the
// values span less than 2^32. Every switch, by one value either way.
TEST(FastReading, Day01AgreesAroundEverySwitchOfItsColumns) {
  constexpr std::size_t lists_before_counts = std::size_t{1} << 16;
  constexpr integer window = integer{1} << 20;
  std::mt19937_64 random(11);
  const struct {
    std::string name;
    integer low;
    std::uint64_t spread;  // values from low to low + spread
  } ranges[] = {
      {"five digits", 10000, 89999},
      {"window less one", -500, window - 1},
      {"window", -500, window},
      {"near the lowest", min_integer, 1000},
      {"near the highest", max_integer - 1000, 1000},
      {"window at the highest", max_integer - window + 1, window - 1},
      {"keys of 32 bits", 7, (std::uint64_t{1} << 32) - 1},
      {"keys of 33 bits", 7, std::uint64_t{1} << 32},
      {"all", min_integer, ~std::uint64_t{0}},
  };
  for (const auto& range : ranges) {
    for (const std::size_t lines :
         {std::size_t{4095}, std::size_t{4096}, std::size_t{4097},
          lists_before_counts - 1, lists_before_counts, lists_before_counts + 1,
          lists_before_counts + 3000}) {
      std::vector<integer> columns[2];
      std::string contents;
      for (std::size_t i = 0; i < lines; ++i) {
        for (auto& column : columns) {
          const std::uint64_t offset = range.spread == ~std::uint64_t{0}
                                           ? random()
                                           : random() % (range.spread + 1);
          column.push_back(static_cast<integer>(
              static_cast<std::uint64_t>(range.low) + offset));
        }
        // Both ends of the range, early and late.
        if (i == 3 || i == lines - 2)
          columns[0].back() = static_cast<integer>(
              static_cast<std::uint64_t>(range.low) + range.spread);
        if (i == 5 || i == lines - 1) columns[1].back() = range.low;
        contents += std::to_string(columns[0].back()) + "   " +
                    std::to_string(columns[1].back()) + "\n";
      }
      const exact_copy copy(contents);
      EXPECT_EQ(daybook::solve_day01(copy.view()),
                daybook_test::day01_from_columns(columns[0], columns[1]))
          << range.name << ", " << lines << " lines";
    }
  }
}

// Counted columns meet a value outside their window: just below it, just
// above it, or a line that is not plain.
TEST(FastReading, Day01AgreesWhenCountsMeetAValueOutsideTheWindow) {
  constexpr integer window = integer{1} << 20;
  const integer low = 100;
  const std::string outsiders[] = {std::to_string(low - 1),
                                   std::to_string(low + window),
                                   std::to_string(low + window - 1),
                                   "-5",
                                   "0x10",
                                   "18446744073709551617"};
  for (const std::string& outsider : outsiders) {
    for (const std::size_t at : {65536, 65800, 65999}) {
      std::vector<integer> columns[2];
      std::string contents;
      for (std::size_t i = 0; i < 66000; ++i) {
        const integer left = low + static_cast<integer>(i % 977);
        const std::string right =
            i == at ? outsider : std::to_string(low + window - 1 - i % 499);
        contents += std::to_string(left) + "   " + right + "\n";
        columns[0].push_back(left);
        columns[1].push_back(daybook::parse_int(right));
      }
      const exact_copy copy(contents);
      EXPECT_EQ(daybook::solve_day01(copy.view()),
                daybook_test::day01_from_columns(columns[0], columns[1]))
          << outsider << " at line " << at;
    }
  }
}

}  // namespace
