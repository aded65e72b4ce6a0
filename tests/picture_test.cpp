// The pictures of src/picture.hpp: the rows of either grid as text, with
// marks from any range of points drawn over them, and the owned cells shown
// as characters, as '#' and '.' for bools, or through a function.
#include "picture.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <ranges>
#include <string>
#include <vector>

#include "grid.hpp"
#include "point.hpp"
#include "sets.hpp"

namespace {

using daybook::grid_of;
using daybook::integer;
using daybook::point;
using daybook::text_grid;

constexpr integer most = std::numeric_limits<integer>::max();

TEST(Picture, DrawsTheRowsWithTheMarksOverThem) {
  const std::string text = "#...\n.#\n\n..#.\n";
  const text_grid map = daybook::grid(text);
  EXPECT_EQ(daybook::picture(map), "#...\n.#\n\n..#.\n");
  // Marks inside, and three that the grid has no cell for: past a short
  // row's end, on the empty row, and off the grid.
  const std::vector<point> path = {{0, 1}, {1, 0},  {3, 3},   {1, 3},
                                   {2, 0}, {-1, 0}, {0, most}};
  EXPECT_EQ(daybook::picture(map, path, 'o'), "#o..\no#\n\n..#o\n");
  EXPECT_EQ(daybook::picture(map, std::vector<point>{{0, 0}}),
            "X...\n.#\n\n..#.\n");
  EXPECT_EQ(daybook::picture(text_grid()), "");
  // A view of the marks, which is no range while it is const.
  const auto on_rows = [](const point& p) { return p.row >= 0 && p.row < 4; };
  EXPECT_EQ(daybook::picture(map, path | std::views::filter(on_rows), 'o'),
            "#o..\no#\n\n..#o\n");
}

TEST(Picture, ShowsOwnedCellsAsCharactersBoolsOrThroughAFunction) {
  grid_of<bool> seen(2, 3, false);
  seen[{0, 2}] = true;
  EXPECT_EQ(daybook::picture(seen), "..#\n...\n");
  daybook::hash_set<point> marks = {{1, 1}, {5, 5}};
  EXPECT_EQ(daybook::picture(seen, marks, '@'), "..#\n.@.\n");
  grid_of<int> heights(2, 2, 0);
  heights[{1, 0}] = 7;
  EXPECT_EQ(daybook::picture(heights,
                             [](int h) { return static_cast<char>('0' + h); }),
            "00\n70\n");
  EXPECT_EQ(daybook::picture(
                heights, [](int h) { return static_cast<char>('0' + h); },
                std::vector<point>{{0, 1}}),
            "0X\n70\n");
  const grid_of<char> cells(daybook::grid("ab\nc\n"), '_');
  EXPECT_EQ(daybook::picture(cells, std::vector<point>{{1, 1}}, '*'),
            "ab\nc*\n");
}

}  // namespace
