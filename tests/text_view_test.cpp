// The iterators of every view of the toolkit, made of text_view.hpp's
// pieces: they compare equal at one piece and unequal at two, by prefix
// and postfix ++.
#include "text_view.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "grid.hpp"

namespace {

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
