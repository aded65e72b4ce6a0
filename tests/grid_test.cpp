// The grids of src/grid.hpp against plain definitions: the text grid
// against the rows of tests/reference/plain_grid.hpp on texts from the
// grammar of a picture, the owned grid against those rows padded to a
// rectangle, and the word search along a direction.
#include "grid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <new>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "picture.hpp"
#include "plain_grid.hpp"
#include "point.hpp"

namespace {

using daybook::grid_of;
using daybook::integer;
using daybook::point;
using daybook::text_grid;
using daybook_test::plain_grid;

constexpr integer most = std::numeric_limits<integer>::max();
constexpr integer least = std::numeric_limits<integer>::min();

// ---------------------------------------------------------------------------
// The text grid, by its definition

// Texts from the grammar of a picture: zero to three rows of 0 to 5 cells
// (grid characters, a blank, CR, NUL and a byte above 127 among them), each
// ended by LF or CR LF, the last by nothing, LF, CR LF, CR or two LFs.
std::vector<std::string> picture_texts() {
  const std::string alphabet = std::string("#.^\r \xff", 6) + '\0' + "ab";
  const std::string_view breaks[] = {"\n", "\r\n"};
  const std::string_view last_breaks[] = {"", "\n", "\r\n", "\r", "\n\n"};
  const std::size_t lengths[] = {0, 1, 2, 3, 5};
  std::vector<std::string> texts;
  for (std::size_t rows = 0; rows <= 3; ++rows) {
    std::size_t shapes = 1;  // a length for each row, a break between rows
    for (std::size_t r = 0; r < rows; ++r) shapes *= std::size(lengths);
    for (std::size_t r = 1; r < rows; ++r) shapes *= std::size(breaks);
    for (std::size_t shape = 0; shape < shapes; ++shape) {
      for (const std::string_view last : last_breaks) {
        std::size_t choice = shape;
        std::string text;
        for (std::size_t r = 0; r < rows; ++r) {
          if (r > 0) {
            text += breaks[choice % std::size(breaks)];
            choice /= std::size(breaks);
          }
          const std::size_t length = lengths[choice % std::size(lengths)];
          choice /= std::size(lengths);
          for (std::size_t c = 0; c < length; ++c)
            text += alphabet[(r * 3 + c) % alphabet.size()];
        }
        text += last;
        texts.push_back(text);
      }
    }
  }
  return texts;
}

// Rectangles of every width from 0 to 70, so that rows start at every
// offset of a 64-byte block, of 1 to 5 rows with LF or CR LF breaks, with a
// final break or not; as they are, and with one row made shorter, longer,
// empty or ended by the other break, at each row.
std::vector<std::string> rectangle_texts() {
  std::vector<std::string> texts;
  for (std::size_t width = 0; width <= 70; ++width) {
    for (const std::size_t height : {1, 2, 3, 5}) {
      for (const std::string_view line_break : {"\n", "\r\n"}) {
        const std::string_view other_break = line_break == "\n" ? "\r\n" : "\n";
        // Row `changed` by `change`: 0 none, 1 shorter, 2 longer, 3 empty,
        // 4 the other break.
        for (std::size_t changed = 0; changed < height; ++changed) {
          for (int change = 0; change <= 4; ++change) {
            if (change == 0 && changed > 0) continue;
            for (const bool final_break : {false, true}) {
              std::string text;
              for (std::size_t r = 0; r < height; ++r) {
                std::size_t length = width;
                if (r == changed && change == 1 && width > 0) --length;
                if (r == changed && change == 2) ++length;
                if (r == changed && change == 3) length = 0;
                for (std::size_t c = 0; c < length; ++c)
                  text += (r + c) % 5 == 0 ? '#' : '.';
                if (r + 1 < height || final_break)
                  text +=
                      r == changed && change == 4 ? other_break : line_break;
              }
              texts.push_back(text);
            }
          }
        }
      }
    }
  }
  return texts;
}

TEST(TextGrid, AgreesWithThePlainRowsOnPictureTexts) {
  for (const std::string& text : picture_texts())
    EXPECT_EQ(daybook_test::grid_difference(daybook::grid(text), text), "")
        << testing::PrintToString(text);
}

TEST(TextGrid, AgreesWithThePlainRowsOnRectanglesWithARowChanged) {
  for (const std::string& text : rectangle_texts())
    EXPECT_EQ(daybook_test::grid_difference(daybook::grid(text), text), "")
        << testing::PrintToString(text);
}

TEST(TextGrid, RowsEndAtLineBreaksAndTheLastEmptyLineIsNoRow) {
  struct Case {
    std::string_view text;
    integer height, width;
    bool rectangular;
  };
  const Case cases[] = {
      {"", 0, 0, true},
      {"\n", 1, 0, true},  // one empty row
      {"\r", 0, 0, true},  // a last CR is no cell, and its line is empty
      {"\n\n", 2, 0, true},
      {"ab", 1, 2, true},
      {"ab\n", 1, 2, true},
      {"ab\r\n", 1, 2, true},
      {"ab\r", 1, 2, true},
      {"ab\n\n", 2, 2, false},  // an empty row, then the final line break
      {"ab\n\ncd", 3, 2, false},
      {"ab\ncde\nf", 3, 3, false},
      {"ab\r\ncd\n", 2, 2, true},  // mixed breaks, rows of one length
      {"a\rb\n", 1, 3, true},      // a CR inside a row is a cell
      {"ab\r\r\n", 1, 3, true},    // one CR goes with the line feed
  };
  for (const Case& c : cases) {
    const text_grid g = daybook::grid(c.text);
    const std::string shown = testing::PrintToString(std::string(c.text));
    EXPECT_EQ(g.height(), c.height) << shown;
    EXPECT_EQ(g.width(), c.width) << shown;
    EXPECT_EQ(g.rectangular(), c.rectangular) << shown;
  }
  EXPECT_EQ(text_grid().height(), 0);
  EXPECT_EQ(text_grid().at({0, 0}, '?'), '?');
}

TEST(TextGrid, ViewsTheTextWithoutCopyingIt) {
  const std::string text = "#.\n.^\n";
  const text_grid g = daybook::grid(text);
  EXPECT_EQ(g.row(1).data(), text.data() + 3);
  const std::string uneven = "#.\n.\n";
  EXPECT_EQ(daybook::grid(uneven).row(1).data(), uneven.data() + 3);
}

// Whether grid(text) compiles: of texts that live. A grid of a string that
// is about to go would point at freed memory, and is refused when it is
// compiled, with the reason (the case grid of tests/refusals.cpp). grid()
// is the one spelling of the grid of a text: the constructor that it calls
// is private (the case text_grid).
template <typename Text>
concept makes_grid = requires(Text&& text) {
  daybook::grid(std::forward<Text>(text));
};
static_assert(makes_grid<const char*>);
static_assert(makes_grid<std::string_view>);
static_assert(makes_grid<std::string&>);
static_assert(makes_grid<const std::string&>);
static_assert(!std::is_constructible_v<text_grid, std::string_view>);

TEST(TextGrid, PointsAreAViewOfEveryCellRowByRow) {
  const text_grid g = daybook::grid("ab\n\nc\n");
  static_assert(std::ranges::forward_range<daybook::point_range>);
  static_assert(std::ranges::borrowed_range<daybook::point_range>);
  std::vector<point> cells;
  std::ranges::copy(g.points(), std::back_inserter(cells));
  EXPECT_EQ(cells, (std::vector<point>{{0, 0}, {0, 1}, {2, 0}}));
  const auto found = std::ranges::count_if(
      g.points(), [&g](const point& p) { return g[p] == 'c'; });
  EXPECT_EQ(found, 1);
}

// ---------------------------------------------------------------------------
// The owned grid

// Where `cells`, made from the text grid of `text` with `outside` past the
// rows' ends, differs from the plain rows padded with `outside`, or "".
std::string padded_difference(const grid_of<char>& cells, std::string_view text,
                              char outside) {
  const plain_grid plain(text);
  if (cells.height() != plain.height() || cells.width() != plain.width())
    return "size";
  for (const point p : daybook_test::probe_points(plain)) {
    const bool inside = p.row >= 0 && p.row < plain.height() && p.column >= 0 &&
                        p.column < plain.width();
    if (cells.contains(p) != inside) return "contains" + daybook_test::shown(p);
    const char expected = !inside ? '\0' : plain.at(p, outside);
    if (cells.at(p, '\0') != expected) return "at" + daybook_test::shown(p);
  }
  std::vector<point> points;
  std::ranges::copy(cells.points(), std::back_inserter(points));
  std::vector<point> rectangle;
  for (integer r = 0; r < plain.height(); ++r)
    for (integer c = 0; c < plain.width(); ++c) rectangle.push_back({r, c});
  if (points != rectangle) return "points()";
  for (const char c : {'#', '.', '\r', 'Z', outside}) {
    std::vector<point> found;
    for (const point p : rectangle)
      if (cells[p] == c) found.push_back(p);
    if (cells.find_all(c) != found) return "find_all";
    if (cells.find(c) !=
        (found.empty() ? std::nullopt : std::optional<point>(found[0])))
      return "find";
    if (cells.count(c) != found.size()) return "count";
  }
  return "";
}

TEST(OwnedGrid, CopiesTheTextPaddedToARectangle) {
  for (const std::string& text : picture_texts())
    EXPECT_EQ(
        padded_difference(grid_of<char>(daybook::grid(text), '~'), text, '~'),
        "")
        << testing::PrintToString(text);
  for (const std::string& text : rectangle_texts())
    EXPECT_EQ(padded_difference(grid_of(daybook::grid(text)), text, ' '), "")
        << testing::PrintToString(text);
}

TEST(OwnedGrid, MakesItsCellsThroughAFunction) {
  const text_grid map = daybook::grid("#..\n.#\n");
  const grid_of walls(map, [](char c) { return c == '#'; });
  static_assert(std::is_same_v<decltype(walls), const grid_of<bool>>);
  EXPECT_EQ(walls.height(), 2);
  EXPECT_EQ(walls.width(), 3);
  EXPECT_EQ(walls.find_all(true), (std::vector<point>{{0, 0}, {1, 1}}));
  EXPECT_EQ(walls.count(false), 4U);  // (1, 2) is past its row's end
  const grid_of codes(
      map, [](char c) { return int{c}; }, '@');
  EXPECT_EQ(codes[(point{1, 2})], int{'@'});
}

TEST(OwnedGrid, CellsAreMutableAndWholeBools) {
  grid_of<bool> seen(3, 4, false);
  static_assert(std::is_same_v<decltype(seen[point{}]), bool&>);
  EXPECT_EQ(seen.count(true), 0U);
  seen[{2, 3}] = true;
  seen[{0, 1}] = true;
  bool& cell = seen[{1, 0}];
  cell = true;
  EXPECT_EQ(seen.count(true), 3U);
  EXPECT_EQ(seen.find(true), (point{0, 1}));
  EXPECT_EQ(seen.find_all(true), (std::vector<point>{{0, 1}, {1, 0}, {2, 3}}));
  EXPECT_TRUE(seen.cells()[1 * 4 + 0]);  // row by row
  seen.fill(true);
  EXPECT_EQ(seen.count(false), 0U);
  EXPECT_EQ(seen.find(false), std::nullopt);
}

TEST(OwnedGrid, OutsideIsEveryPointOffTheRectangle) {
  const grid_of<int> g(2, 3, 7);
  for (const point p : {point{-1, 0}, point{0, -1}, point{2, 0}, point{0, 3},
                        point{least, 0}, point{0, most}, point{most, most},
                        point{1LL << 32, 0}, point{-(1LL << 62), 1}})
    EXPECT_EQ(g.at(p, -1), -1) << daybook_test::shown(p);
  EXPECT_EQ(g.at({1, 2}, -1), 7);
  const grid_of<int> empty(0, 5, 1);
  EXPECT_EQ(empty.at({0, 0}, -1), -1);
  EXPECT_EQ(empty.find(1), std::nullopt);
  EXPECT_EQ(std::ranges::distance(empty.points()), 0);
}

TEST(OwnedGrid, EqualityCopiesAndMoves) {
  grid_of<char> a(2, 2, '.');
  const grid_of<char> b = a;
  EXPECT_EQ(a, b);
  a[{1, 1}] = '#';
  EXPECT_NE(a, b);  // the copy has cells of its own
  EXPECT_EQ(b[(point{1, 1})], '.');
  EXPECT_NE(grid_of<char>(1, 4, '.'), grid_of<char>(4, 1, '.'));
  EXPECT_NE(grid_of<char>(1, 4, '.'), grid_of<char>(1, 3, '.'));
  EXPECT_NE(grid_of<char>(1, 3, '.'), grid_of<char>(1, 4, '.'));
  grid_of<char> moved = std::move(a);
  EXPECT_EQ(moved[(point{1, 1})], '#');
  // A grid moved from is empty, and safe to ask.
  EXPECT_EQ(a.height(), 0);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(a.at({0, 0}, '?'), '?');
  a = moved;
  EXPECT_EQ(a, moved);
  a = grid_of<char>();
  EXPECT_EQ(a, grid_of<char>(0, 0, 'x'));
}

// Cells of a type that is not trivial live on the heap as objects of their
// own, each constructed and destroyed once: long strings, whose bytes are
// on the heap too, so that a cell copied as bytes, or left unconstructed,
// is freed twice or read uninitialised (under ASan, a report; without it,
// most often a crash or a wrong text).
TEST(OwnedGrid, HoldsCellsOfATypeThatIsNotTrivial) {
  using cells = grid_of<std::string>;
  static_assert(!std::is_trivial_v<std::string>);
  const std::string dot(40, '.');
  const std::string wall(40, '#');
  cells g(2, 3, dot);
  EXPECT_EQ(g.count(dot), 6U);
  g[{1, 2}] = wall;
  g[{0, 0}] += "!";
  EXPECT_EQ(g[(point{1, 2})], wall);
  EXPECT_EQ(g.at({0, 0}, "outside"), dot + "!");
  EXPECT_EQ(g.at({2, 0}, "outside"), "outside");
  EXPECT_EQ(g.find(wall), (point{1, 2}));
  EXPECT_EQ(g.find_all(dot),
            (std::vector<point>{{0, 1}, {0, 2}, {1, 0}, {1, 1}}));

  // Copies have strings of their own; a move leaves an empty grid.
  cells copy = g;
  EXPECT_EQ(copy, g);
  copy[{1, 2}] = dot;
  EXPECT_NE(copy, g);
  EXPECT_EQ(g[(point{1, 2})], wall);
  cells assigned(1, 1, "x");
  assigned = g;
  EXPECT_EQ(assigned, g);
  const cells& same = assigned;
  assigned = same;  // to itself
  EXPECT_EQ(assigned, g);
  cells moved = std::move(assigned);
  EXPECT_EQ(moved, g);
  EXPECT_EQ(assigned.height(), 0);  // NOLINT(bugprone-use-after-move)
  assigned = cells();
  EXPECT_EQ(assigned, cells(0, 0, wall));

  // Filled, walked and drawn as any grid.
  for (std::string& cell : moved.cells()) cell.append(2, '+');
  EXPECT_EQ(moved[(point{1, 2})], wall + "++");
  moved.fill(wall);
  EXPECT_EQ(moved.count(wall), 6U);
  const cells from_text(
      daybook::grid("ab\nc\n"), [](char c) { return std::string(30, c); }, '_');
  EXPECT_EQ(from_text[(point{1, 1})], std::string(30, '_'));
  EXPECT_EQ(daybook::picture(
                from_text, [](const std::string& cell) { return cell[0]; },
                std::vector<point>{{0, 0}}),
            "Xb\nc_\n");
}

TEST(OwnedGrid, ASizeBeyondMemoryIsOutOfMemory) {
  EXPECT_THROW(grid_of<int>(1LL << 62, 1LL << 62, 0), std::bad_alloc);
}

// ---------------------------------------------------------------------------
// A word search

TEST(TextGrid, SpellsAWordInEachDirectionUpToItsEdges) {
  const text_grid map = daybook::grid("LOOP\nOxxO\nOxxO\nPOOL\n");
  const struct {
    point from, step;
    std::string_view word;
    bool spelled;
  } cases[] = {
      {{0, 0}, daybook::right, "LOOP", true},
      {{0, 0}, daybook::down, "LOOP", true},
      {{3, 3}, daybook::left, "LOOP", true},
      {{3, 3}, daybook::up, "LOOP", true},
      {{0, 3}, daybook::left, "POOL", true},
      {{0, 0}, {1, 1}, "Lxx", true},
      {{0, 0}, {1, 1}, "LxxL", true},
      {{0, 0}, {1, 1}, "LxxLx", false},  // off the grid past the corner
      {{0, 1}, daybook::right, "OOP", true},
      {{0, 1}, daybook::right, "OOPS", false},  // off the right edge
      {{0, 0}, daybook::up, "L", true},
      {{0, 0}, daybook::up, "LO", false},  // off the top edge
      {{0, 0}, daybook::right, "LOOK", false},
      {{-1, 0}, daybook::down, "L", false},  // starts outside
      {{2, 2}, daybook::right, "", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(daybook::spells(map, c.from, c.step, c.word), c.spelled)
        << c.word << " from " << daybook_test::shown(c.from);
}

}  // namespace
