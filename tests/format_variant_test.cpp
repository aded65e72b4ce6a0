// The day fuzz targets of days 3 to 25 (daybook_fuzz::check_target): the
// variants of a day's examples keep the example's format, as far as the
// day's input_format lets them vary, and vary as far as it lets them; a
// solver is held to its reference on those variants only, and on any
// other bytes to a clean end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "day_fuzz.hpp"
#include "daybook.hpp"
#include "reference.hpp"
#include "scratch.hpp"

namespace {

using daybook_fuzz::format_variant;
using daybook_test::input_format;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A line with each decimal digit drawn as 'd': what a variant keeps of it.
std::string skeleton(std::string_view line) {
  std::string shape(line);
  for (char& c : shape)
    if (is_digit(c)) c = 'd';
  return shape;
}

// The blocks of a text, each the list of its lines' skeletons; a CR before
// a line feed is no part of a line.
std::vector<std::vector<std::string>> blocks(std::string_view text) {
  std::vector<std::vector<std::string>> found(1);
  for (std::string_view line : daybook::cut_lines(text)) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) {
      if (!found.back().empty()) found.emplace_back();
      continue;
    }
    found.back().push_back(skeleton(line));
  }
  if (found.back().empty()) found.pop_back();
  return found;
}

// Whether `text` has a run of decimal digits that starts with 0: a lone 0,
// or one of two digits or more.
bool has_zero_run(std::string_view text, bool lone) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '0' || (i > 0 && is_digit(text[i - 1]))) continue;
    const bool alone = i + 1 == text.size() || !is_digit(text[i + 1]);
    if (alone == lone) return true;
  }
  return false;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::ranges::find(lines, line) != lines.end();
}

// Blocks under headings, with two empty lines between two of them.
constexpr std::string_view headed_blocks =
    "seeds: 79 14 55 13\n\nsoil map:\n50 98 2\n52 50 48\n\n\nwater map:\n0 "
    "15 37\n37 52 2\n39 0 15";

const std::string_view examples[] = {
    "",
    "1 2 3\n4 5 6\n",
    "7 -2",
    "\n\n12,34 -> 56,78\r\n90,12 -> 34,56\r\n\n",
    headed_blocks,
    "30373\n25512\n65332\n",
    "id 007 at 0\nid 042 at 3\n",
};

const struct {
  std::string_view name;
  input_format format;
} formats[] = {
    {"the default", {}},
    {"numbers only",
     {.numbers_vary = true, .lines_vary = false, .blocks_vary = false}},
    {"lines only", {.numbers_vary = false, .lines_vary = true}},
    {"headed blocks", {.heading_lines = 1, .blocks_vary = true}},
    {"a small cap", {.blocks_vary = true, .largest = 64}},
};

TEST(FormatVariant, NoChoicesGiveTheExample) {
  for (const std::string_view example : examples)
    for (const auto& f : formats)
      EXPECT_EQ(format_variant(example, f.format, ""), example) << f.name;
}

// Every variant of every example under every format, from random choices:
// the lines of the example's own blocks in the shapes of the example's
// lines, within the cap, and every way to vary taken by some.
TEST(FormatVariant, KeepsTheFormatAndVariesWithinIt) {
  std::mt19937_64 random(31);
  for (const std::string_view example : examples) {
    const auto original = blocks(example);
    for (const auto& f : formats) {
      const input_format& format = f.format;
      bool numbers_changed = false;
      bool lines_changed = false;
      bool blocks_changed = false;
      for (int round = 0; round < 300; ++round) {
        std::string choices(random() % 64, '\0');
        for (char& c : choices) c = static_cast<char>(random());
        const std::string variant = format_variant(example, format, choices);
        const std::string context =
            std::string(f.name) + " of \"" + std::string(example) + "\"";
        ASSERT_LE(variant.size(), std::max(format.largest, example.size()))
            << context;
        EXPECT_EQ(variant.ends_with('\n'), example.ends_with('\n')) << context;
        for (const bool lone : {true, false}) {
          if (!has_zero_run(example, lone)) {
            EXPECT_FALSE(has_zero_run(variant, lone)) << context;
          }
        }
        // A line that the example does not have has new numbers.
        const auto own = daybook::cut_lines(example);
        for (const std::string_view line : daybook::cut_lines(variant)) {
          const bool new_line =
              std::find(own.begin(), own.end(), line) == own.end();
          if (!format.numbers_vary) {
            EXPECT_FALSE(new_line) << context << ": " << line;
          }
          numbers_changed = numbers_changed || new_line;
        }
        const auto varied = blocks(variant);
        if (varied.empty()) {
          EXPECT_TRUE(original.empty()) << context;
          continue;
        }
        blocks_changed = blocks_changed || varied.size() != original.size();
        if (!format.blocks_vary) {
          ASSERT_EQ(varied.size(), original.size()) << context;
        }
        for (std::size_t b = 0; b < varied.size(); ++b) {
          // The block of the example that this one is a variant of: the
          // one at the same place, or where blocks vary, any whose heading
          // it has and whose lines hold all of its own.
          const auto made_of = [&](const std::vector<std::string>& own) {
            for (std::size_t h = 0; h < format.heading_lines; ++h)
              if (h < own.size() &&
                  (h >= varied[b].size() || varied[b][h] != own[h]))
                return false;
            for (const std::string& line : varied[b])
              if (!contains(own, line)) return false;
            return format.lines_vary || varied[b] == own;
          };
          bool found = !format.blocks_vary && made_of(original[b]);
          for (std::size_t o = 0; format.blocks_vary && o < original.size();
               ++o)
            found = found || made_of(original[o]);
          EXPECT_TRUE(found) << context << ": block " << b;
          lines_changed =
              lines_changed || b >= original.size() || varied[b] != original[b];
        }
      }
      const std::string context =
          std::string(f.name) + " of \"" + std::string(example) + "\"";
      const bool has_digits =
          example.find_first_of("0123456789") != std::string_view::npos;
      EXPECT_EQ(numbers_changed, format.numbers_vary && has_digits) << context;
      if (format.lines_vary && !original.empty()) {
        EXPECT_TRUE(lines_changed) << context;
      }
      if (format.blocks_vary && original.size() > 1) {
        EXPECT_TRUE(blocks_changed) << context;
      }
    }
  }
}

// A sum of the numbers of each line, with the line count: the reference of
// the days below.
daybook::answers line_sums(std::string_view contents) {
  std::uint64_t sum = 0;
  std::uint64_t lines = 0;
  for (const std::string_view line : daybook::lines(contents)) {
    ++lines;
    for (const daybook::integer value : daybook::numbers(line))
      sum += static_cast<std::uint64_t>(value);  // wraps
  }
  return {lines, sum};
}

// Differs from the reference only on a byte that the format never has.
daybook::answers wrong_off_the_format(std::string_view contents) {
  if (contents.find('x') != std::string_view::npos) return {0};
  return line_sums(contents);
}

// Differs from it once a line repeats, which the format allows.
daybook::answers wrong_on_repeats(std::string_view contents) {
  daybook::answers answers = line_sums(contents);
  if (answers.front() == line_sums("1 2\n3 4\n").front()) return answers;
  return {0};
}

daybook::answers reports_a_line_break(std::string_view contents) {
  if (contents.starts_with('x')) return {"a\nb"};  // std::invalid_argument
  return line_sums(contents);
}

daybook::answers throws_what_is_not_reported(std::string_view contents) {
  if (contents.starts_with('x')) throw std::runtime_error("not reported");
  return line_sums(contents);
}

daybook_fuzz::day_target day_with(daybook::answers (*solve)(std::string_view)) {
  static const input_format format{};
  return {.day = {solve, line_sums, nullptr},
          .large = false,
          .format = &format,
          .examples = {"1 2\n3 4\n"}};
}

TEST(DayTargetDeathTest, HoldsADayToItsReferenceOnItsFormatAlone) {
  // Choice 160 repeats the first line once: "1 2\n1 2\n3 4\n".
  for (const std::string_view input : {"", "x", "x\xA0", "\xA0", "\xA0x"}) {
    daybook_fuzz::check_target(day_with(line_sums), input);
    if (input.find('\xA0') == std::string_view::npos)
      daybook_fuzz::check_target(day_with(wrong_on_repeats), input);
    daybook_fuzz::check_target(day_with(wrong_off_the_format), input);
    daybook_fuzz::check_target(day_with(reports_a_line_break), input);
  }
  EXPECT_DEATH(daybook_fuzz::check_target(day_with(wrong_on_repeats), "\xA0"),
               "");
  EXPECT_DEATH(
      daybook_fuzz::check_target(day_with(throws_what_is_not_reported), "x"),
      "");
}

// The first line of a text as it is, a CR of a CR LF file included: an
// answer that cannot be printed there.
daybook::answers first_line(std::string_view contents) {
  return {contents.substr(0, contents.find('\n'))};
}
// The same but for the CR of the first line, which it drops.
daybook::answers first_line_without_cr(std::string_view contents) {
  const std::string_view line = contents.substr(0, contents.find('\n'));
  return {line.substr(0, line.find('\r'))};
}

daybook_fuzz::day_target text_day(
    daybook::answers (*solve)(std::string_view),
    daybook::answers (*reference)(std::string_view)) {
  static const input_format format{};
  return {.day = {solve, reference, nullptr},
          .large = false,
          .format = &format,
          .examples = {"ab\r\ncd\r\n"}};
}

// A text answer with a CR, on a variant of a CR LF example: where the day
// and its definition both refuse to print it, the target ends cleanly;
// where only one of them does, they differ.
TEST(DayTargetDeathTest, TakesAnAnswerThatCannotBePrintedAsACleanEnd) {
  for (const std::string_view input : {"", "\xA0", "\r", "ab\r"})
    daybook_fuzz::check_target(text_day(first_line, first_line), input);
  EXPECT_DEATH(daybook_fuzz::check_target(
                   text_day(first_line, first_line_without_cr), ""),
               "");
  EXPECT_DEATH(daybook_fuzz::check_target(
                   text_day(first_line_without_cr, first_line), ""),
               "");
}

class ExamplesOf : public daybook_test::ScratchTest {};

TEST_F(ExamplesOf, TakesTheInputFileThenTheFuzzExamplesByName) {
  daybook_test::write_file(dir_ / "examples" / "input" / "07", "sample");
  daybook_test::write_file(dir_ / "fuzz" / "examples" / "07" / "b", "second");
  daybook_test::write_file(dir_ / "fuzz" / "examples" / "07" / "a", "first");
  daybook_test::write_file(dir_ / "fuzz" / "examples" / "08" / "a", "other");
  EXPECT_EQ(daybook_fuzz::examples_of(dir_.string(), "07"),
            (std::vector<std::string>{"sample", "first", "second"}));
  EXPECT_EQ(daybook_fuzz::examples_of(dir_.string(), "09"),
            std::vector<std::string>{});
}

}  // namespace
