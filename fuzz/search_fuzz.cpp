// The searches of src/search.hpp on small grids that the input draws,
// against least costs by their definition (tests/reference/plain_search.hpp):
// cheapest-first over the poses of the cells, where a step and a quarter
// turn cost what the input says (0 included, and costs on both sides of the
// queue's ring), and breadth-first over the cells, each with dense and with
// hashed distances, and each stopped at the nearest goal.
//
// The input: a byte for the width (1 to 8), one for the cost of a step and
// one for that of a turn (each an entry of `costs`), then a byte a cell,
// row by row, for at most 64 cells: a wall where its low two bits are 0, a
// start where its top bit is set, a goal where the bit below it is.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "grid.hpp"
#include "plain_search.hpp"
#include "search.hpp"
#include "sets.hpp"

namespace {

using daybook::integer;
using daybook::point;
using daybook::pose;
using daybook_test::no_path;
using daybook_test::plain_arc;

void require(bool holds, const char* what) {
  if (holds) return;
  (void)std::fprintf(stderr, "search differs: %s\n", what);
  std::abort();
}

struct drawn {
  integer height = 0;
  integer width = 0;
  integer step = 0;
  integer turn = 0;
  std::vector<std::uint8_t> cells;  // a byte a cell, row by row

  bool open(const point& p) const {
    return p.row >= 0 && p.row < height && p.column >= 0 && p.column < width &&
           (byte(p) & 3) != 0;
  }
  std::uint8_t byte(const point& p) const {
    return cells[static_cast<std::size_t>(p.row * width + p.column)];
  }
  // A step on where the cell ahead is open, and a quarter turn each way.
  template <typename Visit>
  void pose_steps(const pose& p, Visit& visit) const {
    if (open(p.at + p.heading)) visit(pose{p.at + p.heading, p.heading}, step);
    visit(pose{p.at, daybook::turn_right(p.heading)}, turn);
    visit(pose{p.at, daybook::turn_left(p.heading)}, turn);
  }
  template <typename Visit>
  void cell_steps(const point& p, Visit& visit) const {
    for (const point next : daybook::neighbours4(p))
      if (open(next)) visit(next);
  }
};

// The least cost by the searches' hash_map, no_path where it has none.
template <typename State>
integer hashed(const daybook::hash_map<State, integer>& costs,
               const State& state) {
  const auto place = costs.find(state);
  return place == costs.end() ? no_path : place->second;
}

// The least cost of the goals by definition, against the search stopped at
// the nearest.
template <typename State, typename Index, typename IsGoal>
void require_nearest(const std::optional<daybook::reached<State>>& found,
                     const std::vector<integer>& costs, const Index& index,
                     IsGoal is_goal, std::size_t count) {
  integer least = no_path;
  for (std::size_t i = 0; i < count; ++i)
    if (is_goal(i)) least = std::min(least, costs[i]);
  require(found.has_value() == (least != no_path), "whether a goal is found");
  if (!found) return;
  require(found->cost == least, "the nearest goal's cost");
  require(is_goal(index(found->state)) && costs[index(found->state)] == least,
          "the nearest goal");
}

void check(const drawn& d) {
  const daybook::pose_index poses{d.height, d.width};
  const daybook::cell_index cells{d.height, d.width};
  std::vector<pose> pose_starts;
  std::vector<point> cell_starts;
  std::vector<std::size_t> pose_start_indices;
  std::vector<std::size_t> cell_start_indices;
  std::vector<plain_arc> pose_arcs;
  std::vector<plain_arc> cell_arcs;
  for (std::size_t i = 0; i < cells.count(); ++i) {
    const point p = cells.point_of(i);
    if (!d.open(p)) continue;
    if ((d.byte(p) & 0x80) != 0) {
      cell_starts.push_back(p);
      cell_start_indices.push_back(i);
      // Facing right, as a walk starts; and up too where bit 2 is set.
      for (const point heading : {daybook::right, daybook::up}) {
        if (heading == daybook::up && (d.byte(p) & 4) == 0) continue;
        pose_starts.push_back({p, heading});
        pose_start_indices.push_back(poses({p, heading}));
      }
    }
    auto add_cell = [&](const point& next) {
      cell_arcs.push_back({i, cells(next), 1});
    };
    d.cell_steps(p, add_cell);
    for (const point heading : daybook::four_directions) {
      auto add_pose = [&](const pose& next, integer cost) {
        pose_arcs.push_back({poses({p, heading}), poses(next), cost});
      };
      d.pose_steps(pose{p, heading}, add_pose);
    }
  }
  const auto pose_steps = [&](const pose& p, auto visit) {
    d.pose_steps(p, visit);
  };
  const auto cell_steps = [&](const point& p, auto visit) {
    d.cell_steps(p, visit);
  };
  const auto is_goal_cell = [&](std::size_t i) {
    return (d.byte(cells.point_of(i)) & 0x40) != 0;
  };

  const std::vector<integer> least =
      daybook_test::least_costs(poses.count(), pose_arcs, pose_start_indices);
  require(daybook::cheapest_first(poses.count(), poses, pose_starts,
                                  pose_steps) == least,
          "cheapest-first, dense");
  const auto by_pose = daybook::cheapest_first(pose_starts, pose_steps);
  for (std::size_t i = 0; i < poses.count(); ++i)
    require(hashed(by_pose, poses.pose_of(i)) == least[i],
            "cheapest-first, hashed");
  require_nearest(
      daybook::cheapest_first_to(
          pose_starts, pose_steps,
          [&](const pose& p) { return is_goal_cell(cells(p.at)); }),
      least, poses, [&](std::size_t i) { return is_goal_cell(i / 4); },
      poses.count());

  const std::vector<integer> fewest =
      daybook_test::least_costs(cells.count(), cell_arcs, cell_start_indices);
  require(daybook::breadth_first(cells.count(), cells, cell_starts,
                                 cell_steps) == fewest,
          "breadth-first, dense");
  const auto by_cell = daybook::breadth_first(cell_starts, cell_steps);
  for (std::size_t i = 0; i < cells.count(); ++i)
    require(hashed(by_cell, cells.point_of(i)) == fewest[i],
            "breadth-first, hashed");
  require_nearest(daybook::breadth_first_to(
                      cell_starts, cell_steps,
                      [&](const point& p) { return is_goal_cell(cells(p)); }),
                  fewest, cells, is_goal_cell, cells.count());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 4) return 0;
  // Costs of 0, small ones, and ones about the ring's size of 1024.
  constexpr integer costs[] = {0, 1, 2, 3, 7, 1000, 1023, 1024, 1025, 5000};
  drawn d;
  d.width = 1 + data[0] % 8;
  d.step = costs[data[1] % std::size(costs)];
  d.turn = costs[data[2] % std::size(costs)];
  const std::size_t cells = std::min<std::size_t>(size - 3, 64);
  d.height = static_cast<integer>(cells / static_cast<std::size_t>(d.width));
  if (d.height == 0) return 0;
  d.cells.assign(data + 3,
                 data + 3 + static_cast<std::size_t>(d.height * d.width));
  check(d);
  return 0;
}
