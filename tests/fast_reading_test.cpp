// Days 1 and 2 read plain lines straight from the contents and hand every
// other line to the toolkit. Whatever the line and wherever it stands, the
// answers must be those of the literal composition of the definitions. And
// the pieces they read a file in make the file, whatever it is.
#include "fast_reading.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "lanes.hpp"
#include "logged_scratch.hpp"
#include "reference.hpp"
#include "run_lines.hpp"
#include "same_pieces.hpp"
#include "scan.hpp"
#include "scratch.hpp"

namespace {

using daybook::answers;
using daybook::integer;

constexpr integer min_integer = std::numeric_limits<integer>::min();
constexpr integer max_integer = std::numeric_limits<integer>::max();

using daybook::lanes::level;
using daybook_test::exact_copy;
using daybook_test::levels_run_here;

void expect_both_days_agree(std::string_view contents,
                            const std::string& what) {
  const exact_copy copy(contents);
  const answers day01 = daybook_test::day01_by_definition(contents);
  const answers day02 = daybook_test::day02_by_definition(contents);
  for (const level at : levels_run_here()) {
    EXPECT_EQ(daybook::solve_day01_at(copy.view(), at), day01)
        << "day 1 at level " << daybook::lanes::level_name(at) << ", " << what;
    EXPECT_EQ(daybook::solve_day02_at(copy.view(), at), day02)
        << "day 2 at level " << daybook::lanes::level_name(at) << ", " << what;
  }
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
      // 19 digits: past the largest integer a value wraps to a negative one
      "9223372036854775807 9223372036854775808",
      "9223372036854775806 9223372036854775807 9223372036854775808",
      "99999999 99999998 99999997",
      "12345678 12345679 12345680",
  };
  return lines;
}

TEST(FastReading, AgreesOnTrickyLinesAtEveryOffset) {
  for (const std::string& line : tricky_lines()) {
    // Empty lines move the line across the 64-byte blocks the days read;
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

std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

// Lines from the grammar of the two formats and their near misses: a left
// number of 0 to 17 digits; a separator of 1 to 5 blanks or a tab; a right
// field of 0 to 17 digits, plain, signed, with a base prefix, with a stray
// byte at each position, or followed by a third field; and rows of three
// fields of the widths where day 2's readers change.
std::vector<std::string> grammar_lines() {
  const std::string separators[] = {" ", "  ", "   ", "    ", "     ", "\t"};
  const char strays[] = {'x', '/', ':', '-', '\r', '\0', '\x80', ' '};
  std::vector<std::string> lines;
  for (std::size_t left_width = 0; left_width <= 17; ++left_width) {
    const std::string left = digits(left_width);
    for (const std::string& separator : separators)
      for (std::size_t width = 0; width <= 17; ++width)
        lines.push_back(joined({left, separator, digits(width)}));
    for (std::size_t width = 0; width <= 17; ++width) {
      const std::string right = digits(width);
      for (const char* before : {"-", "+", "0x"})
        lines.push_back(joined({left, "   ", before, right}));
      lines.push_back(joined({left, "   ", right, "   9"}));
      for (std::size_t at = 0; at < width; ++at) {
        std::string strayed = right;
        strayed[at] = strays[(left_width + at) % sizeof strays];
        lines.push_back(joined({left, "   ", strayed}));
      }
    }
  }
  const std::size_t widths[] = {0, 1, 2, 3, 8, 9};
  for (const std::size_t first : widths)
    for (const std::size_t second : widths)
      for (const std::size_t third : widths)
        lines.push_back(
            joined({digits(first), " ", digits(second), " ", digits(third)}));
  return lines;
}

// Each line at every offset of a 64-byte block in the middle of the
// contents, then once more as the last line, with and without a line
// break, at an offset that changes from line to line. The copies in the
// middle all read alike, so a misread copy changes the answers.
TEST(FastReading, AgreesOnTheGrammarAtEveryOffset) {
  const std::vector<std::string> lines = grammar_lines();
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    std::string contents;
    for (std::size_t offset = 0; offset < 64; ++offset) {
      contents.append((offset + 64 - contents.size() % 64) % 64, '\n');
      contents += line + "\n";
    }
    contents.append(index % 64, '\n');
    contents += line;
    const std::string shown = testing::PrintToString(line);
    expect_both_days_agree(contents, shown + ", last");
    expect_both_days_agree(contents + "\n", shown + ", last with LF");
  }
}

// Rows of one- and two-digit values, which day 2 checks all at once when
// their line is shorter than 32 bytes: every length of row up to past that,
// mostly steady steps with some flat, steep or turned ones, values written
// with and without a leading zero, each row alone and after a line that
// moves it across a block boundary.
TEST(FastReading, Day02AgreesOnShortRowsOfSmallValues) {
  std::mt19937_64 random(23);
  for (int trial = 0; trial < 100000; ++trial) {
    const std::size_t count = 1 + random() % 12;
    const bool rising = random() % 2 == 0;
    std::vector<integer> row;
    integer value = static_cast<integer>(random() % 100);
    std::string line;
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) {
        const integer step = random() % 6 == 0
                                 ? static_cast<integer>(random() % 5) - 1
                                 : static_cast<integer>(1 + random() % 3);
        value += rising ? step : -step;
        value = (value % 100 + 100) % 100;
        line += ' ';
      }
      if (value < 10 && random() % 8 == 0) line += '0';
      line += std::to_string(value);
      row.push_back(value);
    }
    const bool steady = daybook_test::steady_by_definition(row);
    const bool tolerant = daybook_test::every_removal_steady(row);
    const answers alone = {static_cast<int>(steady),
                           static_cast<int>(tolerant)};
    // The line before is one value: it counts for both answers.
    const std::string before(1 + random() % 64, '7');
    const answers after_one = {steady + 1, tolerant + 1};
    const struct {
      std::string contents;
      answers expected;
    } placements[] = {{line, alone},
                      {line + "\n", alone},
                      {joined({before, "\n", line}), after_one},
                      {joined({before, "\n", line, "\n"}), after_one}};
    for (const auto& placement : placements) {
      const exact_copy copy(placement.contents);
      for (const level at : levels_run_here()) {
        ASSERT_EQ(daybook::solve_day02_at(copy.view(), at), placement.expected)
            << testing::PrintToString(placement.contents) << " at level "
            << daybook::lanes::level_name(at);
      }
    }
  }
}

// Runs of lines of one layout, which day 1 reads many lines at a time, with
// one line changed at each byte: the run ends exactly at the changed line,
// or goes past it where the change keeps the layout.
TEST(FastReading, Day01AgreesOnRunsWithALineChanged) {
  std::size_t variant = 0;
  for (const std::string& line : daybook_test::run_lines()) {
    for (const std::string& changed : daybook_test::changed_lines(line)) {
      const std::string contents =
          daybook_test::run_around(line, changed, variant++);
      const exact_copy copy(contents);
      const answers expected = daybook_test::day01_by_definition(contents);
      for (const level at : levels_run_here()) {
        ASSERT_EQ(daybook::solve_day01_at(copy.view(), at), expected)
            << testing::PrintToString(contents) << " at level "
            << daybook::lanes::level_name(at);
      }
    }
  }
}

// Long rows of values of one width, which day 2 reads two fields at a
// time, with one byte changed, dropped or added at each position of two
// pairs of fields in the middle: the run must end exactly there. Each row
// is steady before the change, so that a value misread shows.
TEST(FastReading, Day02AgreesOnLongRowsWithAFieldChanged) {
  std::size_t variant = 0;
  for (std::size_t width = 1; width <= 9; ++width) {
    std::vector<std::string> fields;
    std::uint64_t value = 1;
    for (std::size_t i = 1; i < width; ++i) value *= 10;
    for (std::size_t i = 0; i < 70; ++i) {
      fields.push_back(std::to_string(value));
      value += width == 1 ? 0 : width == 2 ? 1 : 1 + i % 3;
    }
    const std::size_t middle = 20;
    std::string before;
    std::string segment;
    std::string after;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      std::string& part = i < middle       ? before
                          : i < middle + 4 ? segment
                                           : after;
      part += fields[i];
      if (i + 1 < fields.size()) part += ' ';
    }
    for (const std::string& changed : daybook_test::changed_lines(segment)) {
      std::string contents = joined({before, changed, after});
      if (variant % 3 != 0) contents += "\n";
      if (variant % 3 == 2) contents += "1 2 3\n";
      ++variant;
      const exact_copy copy(contents);
      const answers expected = daybook_test::day02_by_definition(contents);
      for (const level at : levels_run_here()) {
        ASSERT_EQ(daybook::solve_day02_at(copy.view(), at), expected)
            << testing::PrintToString(contents) << " at level "
            << daybook::lanes::level_name(at);
      }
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

// Day 1 on the lines of `pairs`, against the reference on their columns.
void expect_day01_agrees_on_pairs(
    const std::vector<std::array<integer, 2>>& pairs, const std::string& what) {
  std::vector<integer> columns[2];
  std::string contents;
  for (const auto& [left, right] : pairs) {
    columns[0].push_back(left);
    columns[1].push_back(right);
    contents += std::to_string(left) + "   " + std::to_string(right) + "\n";
  }
  const exact_copy copy(contents);
  EXPECT_EQ(daybook::solve_day01(copy.view()),
            daybook_test::day01_from_columns(columns[0], columns[1]))
      << what;
}

// Day 1 keeps its columns as lists, then as counts of the values in a
// window of 2^20 values, then as lists again; it sorts 4-byte keys when the
// values span less than 2^32. Every switch, by one value either way.
TEST(FastReading, Day01AgreesAroundEverySwitchOfItsColumns) {
  constexpr std::size_t lists_before_counts =
      daybook::day01_columns::pairs_before_counting;
  constexpr std::size_t radix = daybook::day01_columns::radix_threshold;
  constexpr auto window =
      static_cast<integer>(daybook::day01_columns::window_size);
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
         {radix - 1, radix, radix + 1, lists_before_counts - 1,
          lists_before_counts, lists_before_counts + 1,
          lists_before_counts + 3000}) {
      std::vector<std::array<integer, 2>> pairs;
      for (std::size_t i = 0; i < lines; ++i) {
        std::array<integer, 2> pair{};
        for (integer& value : pair) {
          const std::uint64_t offset = range.spread == ~std::uint64_t{0}
                                           ? random()
                                           : random() % (range.spread + 1);
          value = static_cast<integer>(static_cast<std::uint64_t>(range.low) +
                                       offset);
        }
        // Both ends of the range, early and late.
        if (i == 3 || i == lines - 2)
          pair[0] = static_cast<integer>(static_cast<std::uint64_t>(range.low) +
                                         range.spread);
        if (i == 5 || i == lines - 1) pair[1] = range.low;
        pairs.push_back(pair);
      }
      expect_day01_agrees_on_pairs(
          pairs, range.name + ", " + std::to_string(lines) + " lines");
    }
  }
}

// The sort's passes and key width follow from the spread of the values,
// which day 1 keeps as the lists grow: a spread of 2^k needs one bit more
// than one of 2^k - 1. Each extreme is in one line only, the first or the
// last, where a batch of pairs starts or ends.
TEST(FastReading, Day01AgreesWhenAnExtremeIsInOneLineOnly) {
  std::mt19937_64 random(5);
  const integer low = 1000;
  for (const int bits : {11, 22, 32}) {
    const std::uint64_t spread = std::uint64_t{1} << bits;
    for (const bool extremes_last : {false, true}) {
      std::vector<std::array<integer, 2>> pairs;
      const std::size_t lines = daybook::day01_columns::radix_threshold + 100;
      for (std::size_t i = 0; i < lines; ++i) {
        const bool extreme = i == (extremes_last ? lines - 1 : 0);
        const std::array<integer, 2> pair = {
            extreme ? low + static_cast<integer>(spread)
                    : low + 1 + static_cast<integer>(random() % (spread - 1)),
            extreme ? low
                    : low + 1 + static_cast<integer>(random() % (spread - 1))};
        pairs.push_back(pair);
      }
      expect_day01_agrees_on_pairs(pairs,
                                   "spread 2^" + std::to_string(bits) +
                                       (extremes_last ? ", last" : ", first"));
    }
  }
}

// Lists whose values spread over less than 2^31 hold 4-byte keys from a
// base below them, within the integers, until a pair lies outside the
// keys' reach: at either end of the integers, past the reach either way,
// and just past it beside a key of 0, on the left or the right. Both ends of
// the values come as keys before that pair; the value below the reach spreads
// the values over 2^32 exactly, one more than 4-byte keys hold.
TEST(FastReading, Day01AgreesWhenListsOfKeysMeetAValueOutsideTheirReach) {
  constexpr std::size_t counted_from =
      daybook::day01_columns::pairs_before_counting;
  constexpr std::uint64_t spread = std::uint64_t{1} << 25;
  constexpr std::uint64_t reach = std::uint64_t{1} << 32;
  std::mt19937_64 random(9);
  const integer lows[] = {0, min_integer,
                          max_integer - static_cast<integer>(spread)};
  for (const integer low : lows) {
    const auto at = [low](std::uint64_t offset) {
      return static_cast<integer>(static_cast<std::uint64_t>(low) + offset);
    };
    const std::array<integer, 2> outsiders[] = {
        {at(spread / 2), at(1)},
        {at(spread / 2 + 2 * reach), at(1)},
        {at(spread - reach), at(1)},
        {min_integer, at(1)},
        {max_integer, at(1)},
        {min_integer + static_cast<integer>(reach), min_integer},
        {at(1), at(spread / 2 + 2 * reach)},
        {at(1), max_integer}};
    for (const auto& outsider : outsiders) {
      std::vector<std::array<integer, 2>> pairs;
      for (std::size_t i = 0; i < counted_from + 3000; ++i) {
        std::array<integer, 2> pair = {at(random() % spread),
                                       at(random() % spread)};
        if (i == counted_from + 500) pair[0] = low;
        if (i == counted_from + 600) pair[1] = at(spread);
        if (i == counted_from + 1000) pair = outsider;
        pairs.push_back(pair);
      }
      expect_day01_agrees_on_pairs(
          pairs, "values from " + std::to_string(low) + ", " +
                     std::to_string(outsider[0]) + " and " +
                     std::to_string(outsider[1]) + " among them");
    }
  }
}

// Counted columns meet a value outside their window: just below it, just
// above it, or a line that is not plain.
TEST(FastReading, Day01AgreesWhenCountsMeetAValueOutsideTheWindow) {
  constexpr auto window =
      static_cast<integer>(daybook::day01_columns::window_size);
  constexpr std::size_t counted_from =
      daybook::day01_columns::pairs_before_counting;
  const integer low = 100;
  const std::string outsiders[] = {std::to_string(low - 1),
                                   std::to_string(low + window),
                                   std::to_string(low + window - 1),
                                   "-5",
                                   "0x10",
                                   "18446744073709551617"};
  for (const std::string& outsider : outsiders) {
    for (const std::size_t at :
         {counted_from, counted_from + 264, counted_from + 463}) {
      std::vector<integer> columns[2];
      std::string contents;
      for (std::size_t i = 0; i < counted_from + 464; ++i) {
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

// ---------------------------------------------------------------------------
// Levels

// at_level hands its body the readers of the level it is asked for, never
// those of a higher one, which a processor without that level's
// instructions would stop at. The answers are the same at every level, so
// only the readers handed out show it.
TEST(Levels, AtLevelHandsOutTheReadersOfTheLevelAskedFor) {
  for (const level at : levels_run_here()) {
    const level handed = daybook::lanes::at_level(
        at, [](auto readers) __attribute__((always_inline)) {
          return decltype(readers)::level;
        });
    EXPECT_EQ(handed, at) << daybook::lanes::level_name(at);
  }
}

// The days read at the level they are given, and at no other: day 1 in its
// runs of lines of one layout, day 2 in every piece.
TEST(Levels, DaysRunTheReadersOfTheLevelTheyAreGiven) {
#if defined(NDEBUG)
  GTEST_SKIP() << "the readers handed out are counted with assertions only";
#else
  std::string pairs;
  std::string rows;
  for (int i = 0; i < 200; ++i) {
    pairs += std::to_string(10000 + i) + "   " + std::to_string(i) + "\n";
    rows += "1 2 4 " + std::to_string(5 + i % 3) + "\n";
  }
  const auto handed_out = [] {
    std::array<std::uint64_t, std::size(daybook::lanes::all_levels)> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
      counts[i] = daybook::lanes::readers_handed_out[i].load();
    return counts;
  };
  const struct {
    const char* day;
    answers (*solve)(std::string_view, level);
    const std::string& contents;
  } days[] = {{"day 1", daybook::solve_day01_at, pairs},
              {"day 2", daybook::solve_day02_at, rows}};
  for (const level at : levels_run_here()) {
    for (const auto& day : days) {
      const auto before = handed_out();
      day.solve(day.contents, at);
      const auto after = handed_out();
      for (const level other : daybook::lanes::all_levels) {
        const auto i = static_cast<std::size_t>(other);
        const std::string shown = std::string(day.day) + " at " +
                                  daybook::lanes::level_name(at) + ", " +
                                  daybook::lanes::level_name(other);
        if (other == at) {
          EXPECT_GT(after[i], before[i]) << shown;
        } else {
          EXPECT_EQ(after[i], before[i]) << shown;
        }
      }
    }
  }
#endif
}

using Pieces = daybook_test::LoggedScratchTest;

// The pieces of a file, read `piece_bytes` at a time, checked to be whole
// lines that make the file, and returned joined. Of a regular file, which
// has a size, each piece knows where it stands and how much comes after it.
std::string joined_pieces(const std::string& path, std::size_t piece_bytes) {
  daybook::file_pieces file(path, piece_bytes);
  const bool sized = std::filesystem::is_regular_file(path);
  const std::uint64_t size = sized ? std::filesystem::file_size(path) : 0;
  std::string joined;
  for (daybook::scan::padded_view piece; daybook::next_piece(file, piece);) {
    EXPECT_FALSE(piece.empty());
    // Only the last piece may end elsewhere than after a line feed.
    EXPECT_TRUE(joined.empty() || joined.back() == '\n');
    EXPECT_EQ(file.piece_offset(), joined.size());
    // Zeros before it, as far as a reader may load (next_piece); after it
    // come the bytes read past it, then zeros.
    EXPECT_EQ(std::string_view(piece.data() - piece.padding, piece.padding),
              std::string(piece.padding, '\0'));
    if (sized) {
      EXPECT_EQ(file.bytes_after_piece(), size - joined.size() - piece.size());
    }
    joined += piece;
  }
  EXPECT_FALSE(file.failed());
  EXPECT_TRUE(file.closed()) << "closed once read";
  return joined;
}

TEST_F(Pieces, PiecesAreWholeLinesThatMakeTheFile) {
  const std::string long_line(5000, '7');
  const std::string contents[] = {
      "",
      "\n",
      "x",
      "5   7\n",
      "5   7\n1   2",
      "5   7\r\n1   2\r\n\n\n",
      long_line,
      "1 2\n" + long_line + "\n3 4\n" + long_line,
      "\n\n" + long_line + "\n\n",
  };
  for (const std::string& text : contents) {
    daybook_test::write_file(path("input"), text);
    for (const std::size_t piece_bytes : {1, 2, 3, 7, 64, 100, 4096, 1 << 18})
      EXPECT_EQ(joined_pieces(path("input"), piece_bytes), text)
          << text.size() << " bytes, " << piece_bytes << " a piece";
  }
  EXPECT_TRUE(logged().empty());
}

// A piece is at most the piece size wherever no line is longer, and a
// longer line is a piece of its own, just as long as the line; from a
// pipe, which has no size, what is read past a piece (bytes_after_piece)
// is less than a piece too: a day holds no more of its file at once than
// that. From a file, a pipe and memory, with lines of every length up to
// the piece size around longer ones.
TEST_F(Pieces, PiecesAreAtMostThePieceSizeButForALongerLine) {
  for (const std::size_t piece_bytes : {1, 7, 64, 1000}) {
    std::string contents;
    // Every length from 0 to piece_bytes - 1, and its line feed.
    const auto add_short_lines = [&] {
      for (std::size_t i = 0; i < piece_bytes + 10; ++i)
        contents += std::string(i * 13 % piece_bytes, 'x') + '\n';
    };
    add_short_lines();
    contents += std::string(piece_bytes + 1, 'y') + '\n';
    add_short_lines();
    contents += std::string(5 * piece_bytes, 'z') + '\n';
    add_short_lines();
    contents += std::string(3 * piece_bytes, 'w');  // no line feed at the end
    const auto expect_bounded_pieces = [&](daybook::file_pieces& file,
                                           const std::string& from) {
      const std::string shown =
          std::to_string(piece_bytes) + " a piece, " + "from " + from;
      std::string joined;
      std::size_t longer = 0;
      for (daybook::scan::padded_view piece;
           daybook::next_piece(file, piece);) {
        joined += piece;
        if (from == "a pipe") {
          EXPECT_LT(file.bytes_after_piece(), piece_bytes)
              << shown << ": read past the piece at " << file.piece_offset();
        }
        if (piece.size() <= piece_bytes) continue;
        ++longer;
        const std::size_t line_feed = piece.find('\n');
        EXPECT_TRUE(line_feed == std::string_view::npos ||
                    line_feed == piece.size() - 1)
            << shown << ": a piece of " << piece.size() << " bytes at "
            << file.piece_offset() << " is more than its one line";
      }
      EXPECT_EQ(joined, contents) << shown;
      EXPECT_EQ(longer, 3U) << shown << ": the longer lines";
    };
    daybook_test::write_file(path("input"), contents);
    daybook::file_pieces from_file(path("input"), piece_bytes);
    expect_bounded_pieces(from_file, "a file");
    auto from_memory = daybook::file_pieces::of_text(contents, piece_bytes);
    expect_bounded_pieces(from_memory, "memory");
    const std::string fifo =
        path(("fifo" + std::to_string(piece_bytes)).c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] { daybook_test::write_file(fifo, contents); });
    daybook::file_pieces from_pipe(fifo, piece_bytes);
    expect_bounded_pieces(from_pipe, "a pipe");
    writer.join();
  }
  EXPECT_TRUE(logged().empty());
}

// The smallest files, and files around a page, the first buffer for a file
// that reports no size, load whole: by slurp_file and by the pieces, from a
// regular file and from a pipe.
TEST_F(Pieces, FilesOfTheSmallestSizesAndAroundAPageLoadWhole) {
  for (const std::size_t size : {0, 1, 2, 3, 4095, 4096, 4097}) {
    std::string contents;
    for (std::size_t i = 0; i < size; ++i)
      contents += i % 10 == 9 ? '\n' : static_cast<char>('a' + i % 26);
    const std::string shown = std::to_string(size) + " bytes";
    daybook_test::write_file(path("file"), contents);
    EXPECT_EQ(daybook::slurp_file(path("file")), contents) << shown;
    for (const std::size_t piece_bytes : {1000, 4096, 1 << 18})
      EXPECT_EQ(joined_pieces(path("file"), piece_bytes), contents)
          << shown << ", " << piece_bytes << " a piece";
    const std::string fifo = path(("fifo" + std::to_string(size)).c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto through_the_pipe = [&](const auto& load) {
      std::thread writer([&] { daybook_test::write_file(fifo, contents); });
      std::string loaded(load());
      writer.join();
      return loaded;
    };
    EXPECT_EQ(through_the_pipe([&] { return daybook::slurp_file(fifo); }),
              contents)
        << shown << ", through a pipe";
    EXPECT_EQ(through_the_pipe([&] { return joined_pieces(fifo, 1000); }),
              contents)
        << shown << ", in pieces through a pipe";
  }
  EXPECT_TRUE(logged().empty());
}

TEST_F(Pieces, PiecesOfAPipeThatReportsNoSize) {
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  std::string contents;
  for (int i = 0; i < 20000; ++i) contents += std::to_string(i) + "   7\n";
  std::thread writer([&] { daybook_test::write_file(path("fifo"), contents); });
  EXPECT_EQ(joined_pieces(path("fifo"), 1000), contents);
  writer.join();
}

TEST_F(Pieces, PiecesOfAFailedLoadAreNoneAndTheFailureIsLogged) {
  std::filesystem::create_directory(dir_ / "folder");
  for (const auto& [name, reason] :
       {std::pair{"missing", "No such file or directory"},
        std::pair{"folder", "Is a directory"}}) {
    logged().clear();
    daybook::file_pieces file(path(name));
    daybook::scan::padded_view piece;
    EXPECT_FALSE(daybook::next_piece(file, piece));
    EXPECT_TRUE(file.failed());
    EXPECT_FALSE(daybook::next_piece(file, piece)) << "nor later";
    EXPECT_EQ(logged(), std::vector<std::string>{"Failed to read input: " +
                                                 path(name) + ": " + reason});
  }
}

// Days 1 and 2 read their input file in pieces of whole lines. Wherever a
// piece ends, in a run, a long row or the switches of day 1's columns, the
// answers must be those of the whole contents.
class InPieces : public daybook_test::ScratchTest {
 protected:
  void expect_days_agree(const std::string& contents,
                         std::initializer_list<std::size_t> piece_sizes,
                         const std::string& what) {
    const std::string path = (dir_ / "input").string();
    daybook_test::write_file(path, contents);
    const answers day01 = daybook_test::day01_by_definition(contents);
    const answers day02 = daybook_test::day02_by_definition(contents);
    for (const level at : levels_run_here()) {
      for (const std::size_t piece_bytes : piece_sizes) {
        const std::string shown = what + ", pieces of " +
                                  std::to_string(piece_bytes) + " at level " +
                                  daybook::lanes::level_name(at);
        daybook::file_pieces for_day01(path, piece_bytes);
        EXPECT_EQ(daybook::solve_day01_in_pieces(for_day01, at), day01)
            << shown;
        daybook::file_pieces for_day02(path, piece_bytes);
        EXPECT_EQ(daybook::solve_day02_in_pieces(for_day02, at), day02)
            << shown;
        auto text_for_day01 =
            daybook::file_pieces::of_text(contents, piece_bytes);
        EXPECT_EQ(daybook::solve_day01_in_pieces(text_for_day01, at), day01)
            << shown << ", from memory";
      }
    }
  }
};

TEST_F(InPieces, DaysAgreeWithTheWholeContents) {
  std::string lines;
  for (const std::string& line : tricky_lines()) lines += line + "\n";
  for (const std::string& line : daybook_test::run_lines())
    for (int copy = 0; copy < 5; ++copy) lines += line;
  for (const std::size_t width : {1, 2, 3, 8}) {
    std::string row = digits(width);
    for (int value = 1; value < 200; ++value) row += " " + digits(width);
    lines += row + "\n";
  }
  for (const char* ending : {"", "\n", "9   9", "\n\n"})
    expect_days_agree(lines + ending, {1, 5, 64, 1000, 4096, 1 << 18},
                      testing::PrintToString(ending) + " at the end");
}

// Day 1 turns lists into counts after day01_columns::pairs_before_counting
// pairs, and back into lists at a value outside their window, or keeps lists
// when the values spread too far; the pieces of the rest of the file are then
// only estimated.
TEST_F(InPieces, Day01AgreesAcrossTheSwitchesOfItsColumns) {
  constexpr std::size_t counted_from =
      daybook::day01_columns::pairs_before_counting;
  const std::string outsiders[] = {"", "-5", "99999999", "5 5"};
  for (const std::string& outsider : outsiders) {
    std::string contents;
    for (std::size_t i = 0; i < counted_from + 2000; ++i) {
      contents += std::to_string(100 + i % 977) + "   ";
      contents += i == counted_from + 900 ? outsider : std::to_string(i % 499);
      contents += i % 3 == 0 ? "\n" : "\r\n";
    }
    expect_days_agree(contents, {4096, 1 << 18}, outsider);
  }
}

TEST_F(InPieces, AFailedLoadGivesTheAnswersOfNothing) {
  std::filesystem::create_directory(dir_ / "folder");
  const level at = daybook::lanes::detected_level();
  daybook::file_pieces for_day01((dir_ / "folder").string());
  EXPECT_EQ(daybook::solve_day01_in_pieces(for_day01, at),
            daybook_test::day01_by_definition(""));
  daybook::file_pieces for_day02((dir_ / "folder").string());
  EXPECT_EQ(daybook::solve_day02_in_pieces(for_day02, at),
            daybook_test::day02_by_definition(""));
}

}  // namespace
