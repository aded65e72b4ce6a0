// lines() and fields(), the lazy forms of cut_lines and split, against a
// plain reading of the same rules, on text made from the grammar of lines at
// every offset of a 64-byte block; as C++20 views; and the iterators of
// every view of the toolkit, which compare equal at one piece and unequal
// at two.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "grid.hpp"
#include "same_pieces.hpp"

namespace {

using daybook_test::Pieces;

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

}  // namespace
