// numbers(), blocks() and split_once(), against their literal definitions
// (tests/reference/text_pieces.hpp) on texts made from the grammar of the
// inputs they read, at every offset of a 64-byte block, in the middle of
// the text and at its end; first_numbers() and to_vector() beside them;
// and the views with the <ranges> algorithms and adaptors.
#include "text_pieces.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "same_pieces.hpp"

namespace {

using daybook::integer;
using Values = std::vector<integer>;
using daybook_test::Pieces;

constexpr integer min_integer = std::numeric_limits<integer>::min();

// A copy of a text in a heap block of exactly its size, so that the
// sanitizers see any read past its end.
class exact_copy {
 public:
  explicit exact_copy(std::string_view text)
      : bytes_(std::make_unique<char[]>(text.size())), size_(text.size()) {
    std::copy(text.begin(), text.end(), bytes_.get());
  }
  std::string_view view() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
};

std::string shown(std::string_view text) {
  return testing::PrintToString(std::string(text));
}

using daybook_test::expect_same_pieces;

// ---------------------------------------------------------------------------
// numbers

// numbers(), to_vector() of it and first_numbers() on `contents`, held in
// a block of its size, against the definition.
void expect_numbers_as_defined(std::string_view contents) {
  const exact_copy copy(contents);
  const std::string_view text = copy.view();
  const Values expected = daybook_test::numbers_by_definition(text);
  EXPECT_EQ(daybook::to_vector(daybook::numbers(text)), expected)
      << shown(text);
  const std::array<integer, 3> first = daybook::first_numbers<3>(text);
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(first[i], i < expected.size() ? expected[i] : 0)
        << "first_numbers<3> of " << shown(text) << ", " << i;
}

// Runs of 0 to 25 digits: counting digits, in which a digit out of place
// shows, and nines, whose values carry the most.
std::vector<std::string> digit_runs() {
  const std::string counting = "1234567890123456789012345";
  std::vector<std::string> runs;
  for (std::size_t width = 0; width <= counting.size(); ++width) {
    runs.push_back(counting.substr(0, width));
    if (width > 0) runs.emplace_back(width, '9');
  }
  return runs;
}

// What stands between numbers: nothing, signs, near signs, blanks, line
// breaks, NUL, the bytes beside the digits ("/" and ":"), and bytes from
// 0x80 up, among them the digits with their top bit set.
const std::string_view number_separators[] = {"",
                                              "-",
                                              "--",
                                              "+",
                                              "+-",
                                              "-+",
                                              " ",
                                              ", ",
                                              "=-",
                                              " v=",
                                              "\r",
                                              "\n",
                                              "\r\n",
                                              "-\n",
                                              std::string_view("\0", 1),
                                              std::string_view("-\0-", 3),
                                              "/",
                                              ":",
                                              "\x80",
                                              "\xb0",
                                              "\xb9",
                                              "\xff"};

TEST(Numbers, AgreeWithTheDefinitionOnTheGrammarAtEveryOffset) {
  for (const std::string_view separator : number_separators) {
    for (const std::string& run : digit_runs()) {
      for (std::size_t offset = 0; offset < 64; ++offset) {
        // The run starts `offset` bytes (and the separator) into the text,
        // after bytes that are no digits: it is the last thing in the text,
        // or another separator and run follow it.
        std::string last(offset, 'x');
        last.append(separator).append(run);
        expect_numbers_as_defined(last);
        expect_numbers_as_defined(
            std::string(last).append(separator).append(run).append(" 5."));
        if (HasFailure()) return;
      }
    }
  }
}

TEST(Numbers, AgreeWithTheDefinitionWithEveryByteBetweenThem) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string between(1, static_cast<char>(byte));
    for (std::size_t offset = 0; offset < 64; ++offset) {
      std::string last(offset, 'x');
      last.append("12").append(between).append("-3").append(between).append(
          "4567890123");
      expect_numbers_as_defined(last);
      expect_numbers_as_defined(last + between + "5 ");
      expect_numbers_as_defined(std::string(offset, 'x') + between + "7");
      if (HasFailure()) return;
    }
  }
}

TEST(Numbers, AgreeWithTheDefinitionAcrossManyBlocks) {
  // Every run after every separator in one long text, which is read from
  // each of its first 64 bytes on: each number meets the ends of blocks at
  // every offset, after numbers that went on past a block and before them.
  std::string all;
  for (const std::string_view separator : number_separators)
    for (const std::string& run : digit_runs())
      all.append(separator).append(run);
  for (std::size_t offset = 0; offset < 64; ++offset) {
    expect_numbers_as_defined(std::string_view(all).substr(offset));
    if (HasFailure()) return;
  }
}

struct NumbersCase {
  std::string_view text;
  Values expected;
};

TEST(Numbers, ReadEveryNumberWithTheSignRightBeforeIt) {
  const NumbersCase cases[] = {
      // no numbers
      {"", {}},
      {"a-b", {}},
      {"-", {}},
      {"+ - ,", {}},
      // signs: a "-" right before the digits, whatever stands before it
      {"5-3", {5, -3}},
      {"--7", {-7}},
      {"x=-12,y=+5", {-12, 5}},
      {"-0", {0}},
      {"- 4", {4}},
      {"p=12,-4 v=3,-9", {12, -4, 3, -9}},
      // runs of digits as long as they go, whatever stops them
      {"12ab3", {12, 3}},
      {"1.5", {1, 5}},
      {"007", {7}},
      {"Game 12: 3 red, 41 blue; 5 green", {12, 3, 41, 5}},
      {"1\r\n2\n", {1, 2}},
      {std::string_view("1\0"
                        "2",
                        3),
       {1, 2}},
      // wrapping modulo 2^64
      {"18446744073709551615", {-1}},
      {"18446744073709551616", {0}},
      {"-9223372036854775808", {min_integer}},
      {"9223372036854775808", {min_integer}},
      {"1234567890123456789012345", {1096246371337559929}},
      {"9999999999999999999999999", {1590897978359414783}},
  };
  for (const auto& [text, expected] : cases) {
    const exact_copy copy(text);
    EXPECT_EQ(daybook::to_vector(daybook::numbers(copy.view())), expected)
        << shown(text);
  }
}

TEST(Numbers, FirstNumbersFillsWithZerosAndIgnoresTheRest) {
  EXPECT_EQ(daybook::first_numbers<4>("p=12,-4 v=3,-9"),
            (std::array<integer, 4>{12, -4, 3, -9}));
  EXPECT_EQ(daybook::first_numbers<4>("x=5"),
            (std::array<integer, 4>{5, 0, 0, 0}));
  EXPECT_EQ(daybook::first_numbers<2>(""), (std::array<integer, 2>{0, 0}));
  EXPECT_EQ(daybook::first_numbers<2>("1 2 3 4"),
            (std::array<integer, 2>{1, 2}));
  const auto [x, y] = daybook::first_numbers<2>("at x=-3, y=8");
  EXPECT_EQ(x, -3);
  EXPECT_EQ(y, 8);
}

static_assert(std::ranges::forward_range<daybook::number_range>);
static_assert(std::ranges::view<daybook::number_range>);
static_assert(std::ranges::borrowed_range<daybook::number_range>);
static_assert(
    std::same_as<std::ranges::range_value_t<daybook::number_range>, integer>);

TEST(Numbers, WorkWithRangeAlgorithmsAndAdaptors) {
  const std::string_view text = "p=12,-4 v=3,-9\nGame 7: 41 blue, 2 red\n";
  EXPECT_EQ(std::ranges::max(daybook::numbers(text)), 41);
  EXPECT_EQ(std::ranges::min(daybook::numbers(text)), -9);
  EXPECT_EQ(std::ranges::distance(daybook::numbers(text)), 7);
  EXPECT_EQ(std::ranges::count_if(daybook::numbers(text),
                                  [](integer value) { return value < 0; }),
            2);
  EXPECT_EQ(daybook::to_vector(daybook::numbers(text) | std::views::take(2)),
            (Values{12, -4}));
  EXPECT_EQ(daybook::to_vector(daybook::numbers(text) | std::views::drop(5)),
            (Values{41, 2}));
  EXPECT_EQ(daybook::to_vector(
                daybook::numbers(text) |
                std::views::filter([](integer value) { return value > 5; }) |
                std::views::transform([](integer value) { return 2 * value; })),
            (Values{24, 14, 82}));
  // A view made in the call is gone, but its iterators point into the text.
  auto found = std::ranges::find(daybook::numbers(text), 3);
  ASSERT_NE(found, daybook::number_range::end());
  EXPECT_EQ(*std::next(found), -9);
  EXPECT_EQ(*found++, 3);
  EXPECT_EQ(*found, -9);
  // Every number of each line.
  Values sums;
  for (const std::string_view line : daybook::lines(text)) {
    integer sum = 0;
    for (const integer value : daybook::numbers(line)) sum += value;
    sums.push_back(sum);
  }
  EXPECT_EQ(sums, (Values{2, 50, 0}));
}

// ---------------------------------------------------------------------------
// blocks

// blocks() and to_vector() of it on `contents`, held in a block of its
// size, against the definition, and each block's lines against the lines
// of the whole text.
void expect_blocks_as_defined(std::string_view contents) {
  const exact_copy copy(contents);
  const std::string_view text = copy.view();
  const std::string what = "blocks of " + shown(text);
  const Pieces blocks = daybook::to_vector(daybook::blocks(text));
  expect_same_pieces(blocks, daybook_test::blocks_by_definition(text), what);
  const auto groups = daybook_test::block_lines_by_definition(text);
  ASSERT_EQ(blocks.size(), groups.size()) << what;
  for (std::size_t i = 0; i < blocks.size(); ++i)
    expect_same_pieces(daybook::to_vector(daybook::lines(blocks[i])), groups[i],
                       "lines of block " + std::to_string(i) + " of " + what);
}

// The lines of blocks: empty, empty but for the CR that cut_lines drops,
// with a CR that it keeps, blanks (which are no empty line) and records.
const std::string_view block_lines[] = {"",  "\r",    "\r\r", "a",
                                        " ", "x\r\r", "12 -3"};

// Every sequence of one to `most` of the lines above.
std::vector<std::vector<std::string_view>> line_sequences(std::size_t most) {
  std::vector<std::vector<std::string_view>> sequences = {{}};
  std::vector<std::vector<std::string_view>> all;
  for (std::size_t length = 1; length <= most; ++length) {
    std::vector<std::vector<std::string_view>> longer;
    for (const auto& sequence : sequences) {
      for (const std::string_view line : block_lines) {
        longer.push_back(sequence);
        longer.back().push_back(line);
      }
    }
    sequences = std::move(longer);
    all.insert(all.end(), sequences.begin(), sequences.end());
  }
  return all;
}

TEST(Blocks, AgreeWithTheDefinitionOnTheGrammarAtEveryOffset) {
  for (const auto& sequence : line_sequences(3)) {
    for (const std::string_view line_break : {"\n", "\r\n"}) {
      std::string lines;
      for (const std::string_view line : sequence)
        lines.append(line).append(line_break);
      for (std::size_t offset = 0; offset < 64; ++offset) {
        // The lines start `offset` bytes into the text, after a line of
        // its own (an empty one at offset 1), and end it, with or without
        // their last line break, or a block follows them.
        const std::string before =
            offset == 0 ? "" : std::string(offset - 1, 'y') + "\n";
        const std::string whole = before + lines;
        const std::string unbroken =
            whole.substr(0, whole.size() - line_break.size());
        for (const std::string& text :
             {whole, unbroken, whole + "\nz\n", unbroken + "\n\nz"})
          expect_blocks_as_defined(text);
        if (HasFailure()) return;
      }
    }
  }
}

TEST(Blocks, AreTheRunsOfLinesThatAreNotEmpty) {
  const auto blocks_of = [](std::string_view text) {
    return daybook::to_vector(daybook::blocks(text));
  };
  EXPECT_EQ(blocks_of("a\nb\n\nc\n"), (Pieces{"a\nb", "c"}));
  EXPECT_EQ(blocks_of("\n\n\n1 2\n3\n\n\n\n4"), (Pieces{"1 2\n3", "4"}));
  EXPECT_EQ(blocks_of("a\r\nb\r\n\r\nc\r\n"), (Pieces{"a\r\nb\r", "c\r"}));
  EXPECT_EQ(blocks_of("a\n\r\nb"), (Pieces{"a", "b"}));
  EXPECT_EQ(blocks_of("a\n\r\r\nb"), (Pieces{"a\n\r\r\nb"}));
  EXPECT_EQ(blocks_of("a\n \nb"), (Pieces{"a\n \nb"}));
  EXPECT_EQ(blocks_of(""), Pieces{});
  EXPECT_EQ(blocks_of("\n\n"), Pieces{});
  EXPECT_EQ(blocks_of("\r\n\r"), Pieces{});
}

TEST(Blocks, FirstOfAnyViewFillsWhatIsMissing) {
  using Three = std::array<std::string_view, 3>;
  EXPECT_EQ(daybook::first<3>(daybook::fields("a b", " ")),
            (Three{"a", "b", ""}));
  EXPECT_EQ(daybook::first<3>(daybook::fields("a b c d", " ")),
            (Three{"a", "b", "c"}));
  EXPECT_EQ(daybook::first<2>(daybook::to_vector(daybook::numbers("x7"))),
            (std::array<integer, 2>{7, 0}));
}

TEST(Blocks, FirstBlocksAreTheFirstOrEmpty) {
  using Parts = std::array<std::string_view, 2>;
  EXPECT_EQ(daybook::first_blocks<2>("1|2\n3|4\n\n5,6\n"),
            (Parts{"1|2\n3|4", "5,6"}));
  EXPECT_EQ(daybook::first_blocks<2>("1|2\r\n\r\n5,6\r\n\r\n7\r\n"),
            (Parts{"1|2\r", "5,6\r"}))
      << "CR LF endings, and a third block ignored";
  EXPECT_EQ(daybook::first_blocks<2>("\n\n5,6"), (Parts{"5,6", ""}));
  EXPECT_EQ(daybook::first_blocks<2>(""), (Parts{"", ""}));
  // The iterators show a piece's members, as pointers to it would.
  const auto block = daybook::blocks("ab\n\ncd").begin();
  EXPECT_EQ(block->size(), 2U);
  EXPECT_EQ(daybook::lines("xyz").begin()->size(), 3U);
  EXPECT_TRUE(daybook::fields(",b", ",").begin()->empty());
}

static_assert(std::ranges::forward_range<daybook::block_range>);
static_assert(std::ranges::view<daybook::block_range>);
static_assert(std::ranges::borrowed_range<daybook::block_range>);

TEST(Blocks, WorkWithRangeAlgorithmsAndAdaptors) {
  const std::string_view text = "1\n2\n\n30\n\n4\n5\n6\n";
  EXPECT_EQ(std::ranges::distance(daybook::blocks(text)), 3);
  // The largest sum of a block's numbers.
  const auto sums =
      daybook::blocks(text) | std::views::transform([](std::string_view b) {
        integer sum = 0;
        for (const integer value : daybook::numbers(b)) sum += value;
        return sum;
      });
  EXPECT_EQ(std::ranges::max(sums), 30);
  EXPECT_EQ(daybook::to_vector(sums | std::views::take(2)), (Values{3, 30}));
  const auto found = std::ranges::find(daybook::blocks(text), "30");
  ASSERT_NE(found, daybook::block_range::end());
  EXPECT_EQ(*std::next(found), "4\n5\n6");
}

// ---------------------------------------------------------------------------
// split_once

TEST(SplitOnce, AgreesWithTheDefinitionOnTheGrammarAtEveryOffset) {
  const std::string_view pieces[] = {"",   "a", "\n",       "\n\n", ",",
                                     "ab", "-", "\r\n\r\n", " -> "};
  const std::string_view separators[] = {"\n\n", ",",  " -> ",    "",
                                         "-",    "ab", "\r\n\r\n"};
  for (const std::string_view first : pieces) {
    for (const std::string_view second : pieces) {
      for (const std::string_view third : pieces) {
        for (std::size_t offset = 0; offset < 64; ++offset) {
          std::string contents(offset, 'z');
          contents.append(first).append(second).append(third);
          const exact_copy copy(contents);
          const std::string_view text = copy.view();
          for (const std::string_view separator : separators) {
            const auto [before, after] = daybook::split_once(text, separator);
            const auto expected =
                daybook_test::split_once_by_definition(text, separator);
            const std::string what = shown(text) + " at " + shown(separator);
            EXPECT_EQ(before, expected.first) << what;
            EXPECT_EQ(after, expected.second) << what;
            EXPECT_EQ(before.data(), expected.first.data()) << what;
            EXPECT_EQ(after.data(), expected.second.data()) << what;
          }
          if (HasFailure()) return;
        }
      }
    }
  }
}

TEST(SplitOnce, GivesBothSidesOfTheFirstOccurrence) {
  using Sides = std::pair<std::string_view, std::string_view>;
  const std::string_view contents = "47|53\n97|13\n\n75,47,61\n\n1\n";
  const auto [rules, updates] = daybook::split_once(contents, "\n\n");
  EXPECT_EQ(rules, "47|53\n97|13");
  EXPECT_EQ(updates, "75,47,61\n\n1\n");
  EXPECT_EQ(daybook::split_once("a -> b -> c", " -> "), (Sides{"a", "b -> c"}));
  EXPECT_EQ(daybook::split_once("ab,", ","), (Sides{"ab", ""}));
  // A separator that is not there, or empty: the whole text, and nothing.
  EXPECT_EQ(daybook::split_once("a,b", ";"), (Sides{"a,b", ""}));
  EXPECT_EQ(daybook::split_once("a,b", ""), (Sides{"a,b", ""}));
  EXPECT_EQ(daybook::split_once("", ","), (Sides{"", ""}));
  const std::string_view text = "no separator";
  EXPECT_EQ(daybook::split_once(text, ",").second.data(),
            text.data() + text.size());
}

// ---------------------------------------------------------------------------
// to_vector

TEST(ToVector, CollectsAnyRangeInOrder) {
  EXPECT_EQ(daybook::to_vector(daybook::numbers("")), Values{});
  EXPECT_EQ(daybook::to_vector(daybook::fields("a,b,,c", ",")),
            (Pieces{"a", "b", "", "c"}));
  EXPECT_EQ(daybook::to_vector(std::views::iota(3, 6)),
            (std::vector<int>{3, 4, 5}));
  const std::vector<std::string> words = {"x", "yy"};
  EXPECT_EQ(daybook::to_vector(words | std::views::reverse),
            (std::vector<std::string>{"yy", "x"}));
}

}  // namespace
