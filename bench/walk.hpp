// The walk of the grid benchmarks, which the whole-process walk
// (grid_walk.cpp) and the micro-benchmark of it share.
#pragma once

#include <cstdint>

#include "grid.hpp"

namespace daybook_bench {

// Walks `map` from '^' facing up, turning right before each '#' and
// stepping on otherwise, and calls mark(cell) for each cell it stands on,
// until the walk leaves the grid, or has made more moves than there are
// places and headings, which only a walk round a loop for ever does.
// Returns the moves it made.
template <typename Mark>
std::uint64_t walk_map(const daybook::text_grid& map, Mark mark) {
  using daybook::point;
  point at = map.find('^').value_or(point{-1, -1});
  point heading = daybook::up;
  const auto most_moves = static_cast<std::uint64_t>(map.height()) *
                          static_cast<std::uint64_t>(map.width()) * 4;
  std::uint64_t moves = 0;
  while (map.contains(at) && moves <= most_moves) {
    mark(at);
    const point ahead = at + heading;
    if (map.at(ahead, '.') == '#') {
      heading = daybook::turn_right(heading);
    } else {
      at = ahead;
      ++moves;
    }
  }
  return moves;
}

}  // namespace daybook_bench
