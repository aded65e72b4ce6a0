// A day on a grid, written with the toolkit's grids, for the benchmark: it
// reads input/grid from the working directory (as bench/generate writes the
// kind "grid"), walks from '^' facing up, turning right before each '#' and
// stepping on otherwise, until the walk leaves the grid, and prints how many
// cells it stood on and how many moves it made. Built three times, each
// keeping the cells it has stood on in another way: a grid of bool
// (GRID_WALK_SEEN=0), a hash_set of points (1), a std::unordered_set of
// points (2).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "daybook.hpp"
#include "grid.hpp"
#include "sets.hpp"
#include "walk.hpp"

namespace {

using daybook::point;
using daybook::text_grid;

#if GRID_WALK_SEEN == 0
struct seen_cells {
  explicit seen_cells(const text_grid& map)
      : cells(map.height(), map.width(), false) {}
  void mark(const point& p) { cells[p] = true; }
  std::size_t count() const { return cells.count(true); }
  daybook::grid_of<bool> cells;
};
#else
struct seen_cells {
  explicit seen_cells(const text_grid& /*map*/) {}
  void mark(const point& p) { points.insert(p); }
  std::size_t count() const { return points.size(); }
#if GRID_WALK_SEEN == 1
  daybook::hash_set<point> points;
#else
  std::unordered_set<point> points;
#endif
};
#endif

daybook::answers walk(std::string_view contents) {
  const text_grid map = daybook::grid(contents);
  seen_cells seen(map);
  const std::uint64_t moves =
      daybook_bench::walk_map(map, [&seen](const point& at) { seen.mark(at); });
  return {seen.count(), moves};
}

}  // namespace

int main() {
  daybook::print_answers(walk(daybook::slurp_file("input/grid")));
  return 0;
}
