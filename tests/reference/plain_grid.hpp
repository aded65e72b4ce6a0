// The grid of a text by its definition, as plainly as it is stated: a list
// of rows copied out of the text, and loops over them. The text grid of
// src/grid.hpp, and its picture (src/picture.hpp), are compared with it by
// tests/grid_test.cpp and by the fuzz target `grid`; nothing here calls the
// grid's own code but to compare. Points show as shown(p) in the messages
// of both and of GoogleTest.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "grid.hpp"
#include "picture.hpp"
#include "point.hpp"

namespace daybook_test {

using daybook::integer;
using daybook::point;

// The rows of a text: the stretches between line feeds, each without one
// CR at its end, and without a last stretch that is empty.
struct plain_grid {
  explicit plain_grid(std::string_view contents) {
    std::string line;
    const auto end_line = [&] {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      rows.push_back(line);
      line.clear();
    };
    for (const char c : contents) {
      if (c == '\n') {
        end_line();
      } else {
        line += c;
      }
    }
    end_line();
    if (rows.back().empty()) rows.pop_back();
    for (const std::string& row : rows)
      longest = std::max(longest, static_cast<integer>(row.size()));
  }

  integer height() const { return static_cast<integer>(rows.size()); }
  integer width() const { return longest; }
  bool rectangular() const {
    return std::ranges::all_of(rows, [this](const std::string& row) {
      return static_cast<integer>(row.size()) == longest;
    });
  }
  bool contains(point p) const {
    return p.row >= 0 && p.row < height() && p.column >= 0 &&
           p.column < static_cast<integer>(rows[p.row].size());
  }
  char at(point p, char outside) const {
    return contains(p) ? rows[p.row][p.column] : outside;
  }
  std::optional<point> find(char c) const {
    for (integer r = 0; r < height(); ++r)
      for (integer column = 0; column < static_cast<integer>(rows[r].size());
           ++column)
        if (rows[r][column] == c) return point{r, column};
    return std::nullopt;
  }
  std::vector<point> find_all(char c) const {
    std::vector<point> found;
    for (integer r = 0; r < height(); ++r)
      for (integer column = 0; column < static_cast<integer>(rows[r].size());
           ++column)
        if (rows[r][column] == c) found.push_back({r, column});
    return found;
  }
  std::vector<point> points() const {
    std::vector<point> all;
    for (integer r = 0; r < height(); ++r)
      for (integer column = 0; column < static_cast<integer>(rows[r].size());
           ++column)
        all.push_back({r, column});
    return all;
  }
  // Each row and a line feed.
  std::string picture() const {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
  }

  std::vector<std::string> rows;
  integer longest = 0;
};

inline std::string shown(point p) {
  return "{" + std::to_string(p.row) + ", " + std::to_string(p.column) + "}";
}

inline std::string shown(const std::optional<point>& p) {
  return p ? shown(*p) : "none";
}

// Coordinates far from any grid, where a sum or a product of coordinates
// would wrap.
inline std::vector<integer> far_coordinates() {
  constexpr integer most = std::numeric_limits<integer>::max();
  constexpr integer least = std::numeric_limits<integer>::min();
  return {least,     least + 1,       most,        most - 1,
          least / 2, most / 2 + 1,    1LL << 32,   -(1LL << 32),
          1LL << 62, (1LL << 62) + 1, -(1LL << 62)};
}

// The coordinates from 2 before `first` to 2 past `last`, and the far ones.
inline std::vector<integer> probe_coordinates(integer first, integer last) {
  std::vector<integer> coordinates = far_coordinates();
  for (integer c = first - 2; c <= last + 2; ++c) coordinates.push_back(c);
  return coordinates;
}

// The points a grid is probed at: on each row, from 2 before its first cell
// to 2 past its end and past the longest row's end; above and below the
// grid, and far away, across the whole width.
inline std::vector<point> probe_points(const plain_grid& plain) {
  std::vector<point> probes;
  for (const integer r : probe_coordinates(0, plain.height() - 1)) {
    const bool a_row = r >= 0 && r < plain.height();
    std::vector<integer> columns = probe_coordinates(
        0, a_row ? static_cast<integer>(plain.rows[r].size()) - 1
                 : plain.width() - 1);
    for (const integer column :
         {plain.width() - 1, plain.width(), plain.width() + 1})
      columns.push_back(column);
    for (const integer column : columns) probes.push_back({r, column});
  }
  return probes;
}

// Returns where `grid` differs from the plain definition of the grid of
// `contents`, or "" where it does not: its size, each cell and the points
// around it, its rows, its points in order, and the finds of each byte.
inline std::string grid_difference(const daybook::text_grid& grid,
                                   std::string_view contents) {
  const plain_grid plain(contents);
  if (grid.height() != plain.height())
    return "height " + std::to_string(grid.height()) + ", not " +
           std::to_string(plain.height());
  if (grid.width() != plain.width())
    return "width " + std::to_string(grid.width()) + ", not " +
           std::to_string(plain.width());
  if (grid.rectangular() != plain.rectangular()) return "rectangular()";
  for (integer r = 0; r < plain.height(); ++r)
    if (grid.row(r) != plain.rows[r]) return "row " + std::to_string(r);
  for (const point p : probe_points(plain)) {
    if (grid.contains(p) != plain.contains(p)) return "contains" + shown(p);
    // Two outside values, so that no cell can pass for one.
    for (const char outside : {'\0', '\xff'})
      if (grid.at(p, outside) != plain.at(p, outside)) return "at" + shown(p);
    if (plain.contains(p) && grid[p] != plain.at(p, 0))
      return "operator[]" + shown(p);
  }
  std::vector<point> points;
  for (const point p : grid.points()) points.push_back(p);
  if (points != plain.points()) return "points()";
  // Each byte of the text, and some that it may not hold.
  std::array<bool, 256> sought{};
  for (const char c : contents) sought[static_cast<unsigned char>(c)] = true;
  for (const char c : {'\n', '\r', '\0', 'Z', '\xff'})
    sought[static_cast<unsigned char>(c)] = true;
  for (int byte = 0; byte < 256; ++byte) {
    if (!sought[byte]) continue;
    const char c = static_cast<char>(byte);
    if (grid.find(c) != plain.find(c))
      return "find(" + std::to_string(byte) + ") " + shown(grid.find(c)) +
             ", not " + shown(plain.find(c));
    if (grid.find_all(c) != plain.find_all(c))
      return "find_all(" + std::to_string(byte) + ")";
  }
  if (daybook::picture(grid) != plain.picture()) return "picture()";
  return "";
}

}  // namespace daybook_test

namespace daybook {

// How GoogleTest prints a point, found from the type.
inline void PrintTo(const point& p, std::ostream* out) {
  *out << daybook_test::shown(p);
}

}  // namespace daybook
