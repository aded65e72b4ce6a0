// The views of views.hpp. lines() and fields(), the lazy forms of cut_lines
// and split, against a plain reading of the same rules, on text made from
// the grammar of lines at every offset of a 64-byte block; as C++20 views;
// and the iterators of every view of the toolkit, which compare equal at
// one piece and unequal at two. numbers() and blocks() against their
// literal definitions (tests/reference/text_pieces.hpp) on texts made from
// the grammar of the inputs they read, at every offset of a 64-byte block,
// in the middle of the text and at its end; first_numbers(), first(),
// first_blocks() and to_vector() beside them; and the views with the
// <ranges> algorithms and adaptors.
#include "views.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "grid.hpp"
#include "same_pieces.hpp"
#include "text_pieces.hpp"

namespace {

using daybook::integer;
using Values = std::vector<integer>;
using daybook_test::exact_copy;
using daybook_test::Pieces;
using daybook_test::shown;

constexpr integer min_integer = std::numeric_limits<integer>::min();

// The lines of `contents`, one find of a line feed at a time.
Pieces lines_plainly(std::string_view contents) {
  Pieces pieces;
  for (;;) {
    const std::size_t line_feed = contents.find('\n');
    std::string_view line = contents.substr(0, line_feed);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pieces.push_back(line);
    if (line_feed == std::string_view::npos) return pieces;
    contents.remove_prefix(line_feed + 1);
  }
}

// The fields of `text`, one find of the separator at a time.
Pieces fields_plainly(std::string_view text, std::string_view separator) {
  if (separator.empty()) return {text};
  Pieces pieces;
  for (;;) {
    const std::size_t at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + separator.size());
  }
}

template <typename Range>
Pieces collected(const Range& range) {
  Pieces pieces;
  for (const std::string_view piece : range) pieces.push_back(piece);
  return pieces;
}

using daybook_test::expect_same_pieces;

// Lines from the grammar of a line of fields: numbers, separators of one and
// three blanks and their near misses, empty fields, CR where it counts and
// where it does not, stray bytes, and long stretches that cross a block.
std::vector<std::string> grammar_lines() {
  const std::string fields[] = {"",    "7",    "42",  "-3",
                                "+5",  "0x1f", "1_0", "123456789012345678901",
                                "a",   "\t",   "\r",  std::string(1, '\0'),
                                "\xff"};
  const std::string separators[] = {" ", "  ", "   ", "    ", "\r", ""};
  std::vector<std::string> lines;
  for (const std::string& first : fields)
    for (const std::string& separator : separators)
      for (const std::string& second : {std::string("9"), std::string()})
        lines.push_back(std::string(first).append(separator).append(second));
  lines.push_back(std::string(70, '5') + "   " + std::string(70, '6'));
  // Separators at the ends of lines of one, two and three 64-byte blocks,
  // and a byte either side; and of the lengths whose fields are found in
  // line (16 to 32 bytes), and a byte either side.
  for (const std::size_t length :
       {8, 15, 16, 17, 31, 32, 33, 63, 64, 65, 127, 128, 129}) {
    lines.push_back(std::string(length - 2, '5') + " 9");
    lines.push_back(std::string(length - 1, '5') + " ");
    lines.push_back(" " + std::string(length - 1, '5'));
  }
  lines.push_back("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22");
  return lines;
}

TEST(Views, AgreeWithThePlainRulesOnTheGrammarAtEveryOffset) {
  const std::string_view separators[] = {" ", "   ", "\r", "12", ""};
  for (const std::string& line : grammar_lines()) {
    for (std::size_t offset = 0; offset < 64; ++offset) {
      // The line starts `offset` bytes into the block, after a line of its
      // own; it is then the file's middle line, or its last, with or without
      // a line break and with CR LF.
      const std::string before = std::string(offset, 'x') + "\n";
      for (const std::string& contents :
           {before + line, before + line + "\n", before + line + "\r\n",
            std::string(before).append(line).append("\n").append(line), line}) {
        const std::string what = testing::PrintToString(contents);
        const Pieces expected = lines_plainly(contents);
        expect_same_pieces(collected(daybook::lines(contents)), expected,
                           "lines of " + what);
        expect_same_pieces(daybook::cut_lines(contents), expected,
                           "cut_lines of " + what);
        for (const std::string_view separator : separators) {
          const Pieces fields = fields_plainly(line, separator);
          const std::string fields_of =
              "fields of " + what + " at " + testing::PrintToString(separator);
          expect_same_pieces(collected(daybook::fields(line, separator)),
                             fields, fields_of);
          expect_same_pieces(daybook::split(line, separator), fields,
                             "split, " + fields_of);
        }
      }
    }
  }
}

TEST(Views, KeepTheFinalEmptyLineAndEmptyFields) {
  EXPECT_EQ(collected(daybook::lines("")), Pieces{""});
  EXPECT_EQ(collected(daybook::lines("\n")), (Pieces{"", ""}));
  EXPECT_EQ(collected(daybook::lines("a\r\r\n")), (Pieces{"a\r", ""}));
  EXPECT_EQ(collected(daybook::fields("", " ")), Pieces{""});
  EXPECT_EQ(collected(daybook::fields("1  2", " ")), (Pieces{"1", "", "2"}));
  EXPECT_EQ(collected(daybook::fields("6      8", "   ")),
            (Pieces{"6", "", "8"}));
  EXPECT_EQ(collected(daybook::fields("ab", "")), Pieces{"ab"});
}

static_assert(std::ranges::forward_range<daybook::line_range>);
static_assert(std::ranges::view<daybook::line_range>);
static_assert(std::ranges::forward_range<daybook::field_range>);
static_assert(std::ranges::view<daybook::field_range>);

TEST(Views, WorkWithRangeAlgorithmsAndAdaptors) {
  const std::string_view contents = "3 4\n\n10 -2 5\r\n7\n";
  EXPECT_EQ(std::ranges::distance(daybook::lines(contents)), 5);
  EXPECT_EQ(std::ranges::count_if(
                daybook::lines(contents),
                [](std::string_view line) { return !line.empty(); }),
            3);
  auto records =
      daybook::lines(contents) |
      std::views::filter([](std::string_view line) { return !line.empty(); }) |
      std::views::transform(
          [](std::string_view line) { return daybook::fields(line, " "); });
  std::vector<daybook::integer> values;
  for (const daybook::field_range record : records)
    for (const std::string_view field : record | std::views::take(2))
      values.push_back(daybook::parse_int(field));
  EXPECT_EQ(values, (std::vector<daybook::integer>{3, 4, 10, -2, 7}));

  const auto found = std::ranges::find(daybook::fields("a,bb,c", ","), "bb");
  ASSERT_NE(found, daybook::fields("a,bb,c", ",").end());
  EXPECT_EQ(*found, "bb");
  EXPECT_EQ(*std::next(found), "c");
  EXPECT_EQ(std::ranges::distance(daybook::fields("a,bb,c", ",") |
                                  std::views::drop(1)),
            2);
}

// Walks `range` twice, apart, `pieces` steps each (prefix ++ on one walk,
// postfix on the other): position i of either walk, the end after the
// last piece included, must equal position i of the other and differ from
// every other position of both, and only the last must equal end(). The
// walks count their steps rather than stop at end(), so that an == that
// takes a piece for the end shows. Returns the first comparison that
// fails, or "".
template <typename Range>
std::string positions_not_told_apart(const Range& range, std::size_t pieces) {
  using iterator = std::ranges::iterator_t<const Range>;
  std::vector<iterator> one;
  std::vector<iterator> other;
  iterator a = std::ranges::begin(range);
  iterator b = std::ranges::begin(range);
  for (std::size_t i = 0; i <= pieces; ++i) {
    one.push_back(a);
    other.push_back(b);
    if (i == pieces) break;
    ++a;
    b++;
  }
  const auto pair = [](std::size_t i, std::size_t j) {
    return std::to_string(i) + " and " + std::to_string(j);
  };
  for (std::size_t i = 0; i <= pieces; ++i) {
    if ((one[i] == std::ranges::end(range)) != (i == pieces))
      return "position " + std::to_string(i) + " and the end";
    for (std::size_t j = 0; j <= pieces; ++j) {
      if ((one[i] == other[j]) != (i == j))
        return "positions " + pair(i, j) + " of the two walks";
      if ((one[i] != one[j]) != (i != j))
        return "positions " + pair(i, j) + " of one walk, by !=";
    }
  }
  return "";
}

// The tricky places: empty pieces beside others and at the very end, the
// final empty line and the end, pieces of the same bytes at two places, an
// empty text with bytes and one without (a std::string_view() points
// nowhere, as the end may), a one-byte separator and a longer one, and
// runs across a 64-byte block.
TEST(Iterators, AreEqualAtOnePieceAndUnequalAtTwo) {
  const std::string commas(70, ',');
  const std::string numbers_across = std::string(62, ' ') + "123 -45 6";
  enum class view { lines, fields, numbers, blocks, grid_points };
  const struct {
    view kind;
    std::string_view text;
    std::string_view separator;  // of fields
    std::size_t pieces;
  } cases[] = {
      {view::lines, "", "", 1},
      {view::lines, std::string_view(), "", 1},
      {view::lines, "a", "", 1},
      {view::lines, "a\n", "", 2},
      {view::lines, "a\r\n", "", 2},
      {view::lines, "a\na", "", 2},
      {view::lines, "\n\n", "", 3},
      {view::lines, "\r\n\r\n", "", 3},
      {view::fields, "", ",", 1},
      {view::fields, std::string_view(), ",", 1},
      {view::fields, "a,,b", ",", 3},
      {view::fields, "a,", ",", 2},
      {view::fields, ",", ",", 2},
      {view::fields, "x,x", ",", 2},
      {view::fields, ",,,", ",", 4},
      {view::fields, commas, ",", 71},
      {view::fields, "", "<>", 1},
      {view::fields, "a<><>b", "<>", 3},
      {view::fields, "<>", "<>", 2},
      {view::fields, "<><>", "<>", 3},
      {view::fields, "x<>x<>", "<>", 3},
      {view::fields, "a,b", "", 1},
      {view::numbers, "", "", 0},
      {view::numbers, std::string_view(), "", 0},
      {view::numbers, "a-b", "", 0},
      {view::numbers, "5 5", "", 2},
      {view::numbers, "1-2", "", 2},
      {view::numbers, numbers_across, "", 3},
      {view::blocks, "", "", 0},
      {view::blocks, std::string_view(), "", 0},
      {view::blocks, "\n\r\n", "", 0},
      {view::blocks, "a", "", 1},
      {view::blocks, "a\n\na", "", 2},
      {view::blocks, "a\r\n\r\nb\r\n", "", 2},
      // a text grid: its rows by a stride, or as a list
      {view::grid_points, "", "", 0},
      {view::grid_points, "\n", "", 0},
      {view::grid_points, "ab\ncd", "", 4},
      {view::grid_points, "ab\nc\n", "", 3},
      {view::grid_points, "ab\n\ncd", "", 4},
      {view::grid_points, "ab\n\n", "", 2},
      {view::grid_points, "\nab", "", 2},
  };
  for (const auto& c : cases) {
    const std::string what =
        (c.text.data() == nullptr
             ? std::string("std::string_view()")
             : testing::PrintToString(std::string(c.text))) +
        (c.separator.empty()
             ? ""
             : " at " + testing::PrintToString(std::string(c.separator)));
    switch (c.kind) {
      case view::lines:
        EXPECT_EQ(positions_not_told_apart(daybook::lines(c.text), c.pieces),
                  "")
            << "lines of " << what;
        break;
      case view::fields:
        EXPECT_EQ(positions_not_told_apart(daybook::fields(c.text, c.separator),
                                           c.pieces),
                  "")
            << "fields of " << what;
        break;
      case view::numbers:
        EXPECT_EQ(positions_not_told_apart(daybook::numbers(c.text), c.pieces),
                  "")
            << "numbers of " << what;
        break;
      case view::blocks:
        EXPECT_EQ(positions_not_told_apart(daybook::blocks(c.text), c.pieces),
                  "")
            << "blocks of " << what;
        break;
      case view::grid_points: {
        const daybook::text_grid map = daybook::grid(c.text);
        EXPECT_EQ(positions_not_told_apart(map.points(), c.pieces), "")
            << "points of the grid " << what;
        break;
      }
    }
  }
  // An owned grid's points, of every size.
  for (const auto& [height, width] :
       {std::pair{0, 0}, std::pair{0, 3}, std::pair{3, 0}, std::pair{1, 1},
        std::pair{2, 3}}) {
    const daybook::grid_of<int> owned(height, width, 0);
    EXPECT_EQ(positions_not_told_apart(
                  owned.points(), static_cast<std::size_t>(height * width)),
              "")
        << "points of an owned grid of " + std::to_string(height) + " by " +
               std::to_string(width);
  }
}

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
