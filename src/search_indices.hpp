// Dense indices of the states of a grid, for the dense forms of the
// searches of search.hpp: each cell or pose (a cell and a heading) a
// number below a count, and back.
//
//   const row_pose_index index(map);           // the poses of a text grid
//   const std::vector<integer> cost =
//       cheapest_first(index.count(), index, {pose{start, right}}, steps);
//
// cell_index and pose_index number every place of a grid of `height` rows
// of `width` cells; a text grid's width is its longest row, so for rows of
// different lengths they number places no row holds, and a text of one
// long row and many short ones (a file of 10^6 bytes: one row of 500,000
// and 250,000 of one) would take 5 * 10^11 poses. row_cell_index and
// row_pose_index number only the cells the rows hold, from a table of
// where each row begins: 3 * 10^6 poses there, with a word a row besides.
#pragma once

#include <algorithm>
#include <cassert>
#include <compare>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "grid.hpp"

namespace daybook {

// ---------------------------------------------------------------------------
// States on a grid

// A place on a grid and the direction it faces, one of four_directions for
// the indices below. Poses compare member by member, place first, and hash
// for hash_set and hash_map and for std::hash.
struct pose {
  point at;
  point heading = up;

  friend constexpr bool operator==(const pose&, const pose&) = default;
  friend constexpr std::strong_ordering operator<=>(const pose&,
                                                    const pose&) = default;
  template <typename State>
  friend State AbslHashValue(State state, const pose& p) {
    return State::combine(std::move(state), p.at, p.heading);
  }
};

// Returns the index of `step` in four_directions: 0 for up, 1 for right, 2
// for down, 3 for left. `step` must be one of them.
constexpr std::size_t direction_index(const point& step) {
  assert(manhattan(step, point{}) == 1);
  // Right and left have a column; down and left have row - column above 0.
  return (step.row - step.column > 0 ? 2 : 0) + (step.column != 0 ? 1 : 0);
}

// Dense indices of the cells of a grid of `height` rows of `width` cells,
// row by row, for the dense forms of the searches: index(p) for a cell p of
// the grid, below count(), and point_of(i) back.
struct cell_index {
  integer height = 0;
  integer width = 0;

  std::size_t count() const {
    return static_cast<std::size_t>(height) * static_cast<std::size_t>(width);
  }
  std::size_t operator()(const point& p) const {
    assert(p.row >= 0 && p.row < height && p.column >= 0 && p.column < width);
    return static_cast<std::size_t>(p.row) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(p.column);
  }
  point point_of(std::size_t index) const {
    assert(index < count());
    const auto columns = static_cast<std::size_t>(width);
    return {static_cast<integer>(index / columns),
            static_cast<integer>(index % columns)};
  }
};

// Dense indices of the poses on a grid of `height` rows of `width` cells,
// four to a cell in the order of four_directions: index(p) for a pose on a
// cell of the grid facing one of them, below count(), and pose_of(i) back.
struct pose_index {
  integer height = 0;
  integer width = 0;

  std::size_t count() const { return cell_index{height, width}.count() * 4; }
  std::size_t operator()(const pose& p) const {
    return cell_index{height, width}(p.at) * 4 + direction_index(p.heading);
  }
  pose pose_of(std::size_t index) const {
    return {cell_index{height, width}.point_of(index / 4),
            four_directions[index % 4]};
  }
};

// Dense indices of the cells that the rows of a text grid hold, row by
// row, whatever their lengths: index(p) for a cell p of the grid
// (grid.contains(p)), below count(), and point_of(i) back, by a binary
// search of the rows. It keeps the first index of each row: a word a row.
struct row_cell_index {
  // starts[r] is the index of row r's first cell, and starts.back() the
  // count of cells.
  std::vector<std::size_t> starts = {0};

  row_cell_index() = default;
  explicit row_cell_index(const text_grid& grid) {
    starts.reserve(static_cast<std::size_t>(grid.height()) + 1);
    for (integer r = 0; r < grid.height(); ++r)
      starts.push_back(starts.back() + grid.row(r).size());
  }

  std::size_t count() const { return starts.back(); }
  std::size_t operator()(const point& p) const {
    assert(p.row >= 0 && static_cast<std::size_t>(p.row) + 1 < starts.size());
    const std::size_t first = starts[static_cast<std::size_t>(p.row)];
    assert(p.column >= 0 &&
           static_cast<std::size_t>(p.column) <
               starts[static_cast<std::size_t>(p.row) + 1] - first);
    return first + static_cast<std::size_t>(p.column);
  }
  point point_of(std::size_t index) const {
    assert(index < count());
    // The last row that starts at or before index: an empty row starts
    // where the next one does, and holds no index.
    const auto after = std::upper_bound(starts.begin(), starts.end(), index);
    const auto row = static_cast<std::size_t>(after - starts.begin()) - 1;
    return {static_cast<integer>(row),
            static_cast<integer>(index - starts[row])};
  }
};

// Dense indices of the poses on the cells that the rows of a text grid
// hold, four to a cell in the order of four_directions, as pose_index
// numbers them: index(p) for a pose on a cell of the grid, below count(),
// and pose_of(i) back.
struct row_pose_index {
  row_cell_index cells;

  row_pose_index() = default;
  explicit row_pose_index(const text_grid& grid) : cells(grid) {}

  std::size_t count() const { return cells.count() * 4; }
  std::size_t operator()(const pose& p) const {
    return cells(p.at) * 4 + direction_index(p.heading);
  }
  pose pose_of(std::size_t index) const {
    return {cells.point_of(index / 4), four_directions[index % 4]};
  }
};

}  // namespace daybook

// Poses as keys of std::unordered_set and std::unordered_map.
template <>
struct std::hash<daybook::pose> {
  std::size_t operator()(const daybook::pose& p) const noexcept {
    const std::hash<daybook::point> of_point;
    return of_point(p.at) * 31 + of_point(p.heading);
  }
};
