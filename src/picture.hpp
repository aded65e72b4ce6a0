// Pictures of a grid for a log record while a day is debugged: a text
// grid as its text, an owned grid through a function of its cells, either
// with marked points drawn over it.
//
//   log_record(severity::debug, picture(map, path, 'o'));
//
// Each row is a line, ended by a line feed; each of the marked points that
// is a cell of the grid shows as `mark`, and a marked point outside the grid
// is left out. The marks are any range of points: a vector, a hash_set, a
// view such as `path | std::views::filter(f)`. The grids are grid.hpp's,
// which this header includes, with the points of point.hpp.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "grid.hpp"
#include "point.hpp"

namespace daybook {

namespace internal {

template <typename Points>
concept points_range = std::ranges::input_range<Points> &&
    std::convertible_to<std::ranges::range_value_t<Points>, point>;

// The rows, `width_of(r)` characters `char_at(p)` each and a line feed,
// with the marks drawn over them.
template <typename Grid, typename WidthOf, typename CharAt, points_range Points>
std::string draw(const Grid& grid, WidthOf width_of, CharAt char_at,
                 Points&& marked, char mark) {
  std::string text;
  std::vector<std::size_t> row_starts;
  row_starts.reserve(static_cast<std::size_t>(grid.height()));
  for (integer r = 0; r < grid.height(); ++r) {
    row_starts.push_back(text.size());
    for (integer c = 0; c < width_of(r); ++c) text += char_at(point{r, c});
    text += '\n';
  }
  for (const point p : marked)
    if (grid.contains(p))
      text[row_starts[static_cast<std::size_t>(p.row)] +
           static_cast<std::size_t>(p.column)] = mark;
  return text;
}

}  // namespace internal

// Returns the rows of `grid` as they are in its text, with the marks.
template <internal::points_range Points = std::initializer_list<point>>
std::string picture(const text_grid& grid, Points&& marked = {},
                    char mark = 'X') {
  return internal::draw(
      grid,
      [&grid](integer r) { return static_cast<integer>(grid.row(r).size()); },
      [&grid](const point& p) { return grid[p]; }, std::forward<Points>(marked),
      mark);
}

// Returns the cells of `grid`, each shown as to_char(cell), with the marks.
template <typename T, std::invocable<const T&> ToChar,
          internal::points_range Points = std::initializer_list<point>>
requires std::convertible_to < std::invoke_result_t<ToChar&, const T&>,
char > std::string picture(const grid_of<T>& grid, ToChar to_char,
                           Points&& marked = {}, char mark = 'X') {
  return internal::draw(
      grid, [&grid](integer) { return grid.width(); },
      [&](const point& p) { return static_cast<char>(to_char(grid[p])); },
      std::forward<Points>(marked), mark);
}

// Returns the characters of `grid`, with the marks.
template <internal::points_range Points = std::initializer_list<point>>
std::string picture(const grid_of<char>& grid, Points&& marked = {},
                    char mark = 'X') {
  return picture(grid, std::identity{}, std::forward<Points>(marked), mark);
}

// Returns the cells of `grid` as '#' for true and '.' for false, with the
// marks.
template <internal::points_range Points = std::initializer_list<point>>
std::string picture(const grid_of<bool>& grid, Points&& marked = {},
                    char mark = 'X') {
  return picture(
      grid, [](bool cell) { return cell ? '#' : '.'; },
      std::forward<Points>(marked), mark);
}

}  // namespace daybook
