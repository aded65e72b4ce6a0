// The searches of src/search.hpp against least costs by their definition
// (tests/reference/plain_search.hpp): on random graphs of numbered states
// with arcs of costs on both sides of the queue's ring, self-loops, steps of
// cost 0 and states no start reaches, and on poses of small grids; the
// states on cheapest paths against the sum of the least costs from the
// starts and to the goals; the queue against a std::multiset; the indices
// of directions, cells and poses.
#include "search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "grid.hpp"
#include "plain_search.hpp"
#include "search_paths.hpp"
#include "sets.hpp"

namespace {

using daybook::integer;
using daybook::point;
using daybook::pose;
using daybook_test::least_costs;
using daybook_test::no_path;
using daybook_test::plain_arc;

// ---------------------------------------------------------------------------
// Indices

TEST(Indices, DirectionsCellsAndPosesGoThereAndBack) {
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(daybook::direction_index(daybook::four_directions[i]), i);
  for (const auto& [height, width] :
       {std::pair<integer, integer>{1, 1}, {1, 6}, {5, 1}, {3, 7}}) {
    const daybook::cell_index cells{height, width};
    const daybook::pose_index poses{height, width};
    ASSERT_EQ(cells.count(), static_cast<std::size_t>(height * width));
    ASSERT_EQ(poses.count(), cells.count() * 4);
    std::vector<int> cell_seen(cells.count());
    std::vector<int> pose_seen(poses.count());
    for (integer r = 0; r < height; ++r) {
      for (integer c = 0; c < width; ++c) {
        const point p{r, c};
        ASSERT_LT(cells(p), cells.count());
        ++cell_seen[cells(p)];
        EXPECT_EQ(cells.point_of(cells(p)), p);
        for (const point heading : daybook::four_directions) {
          const pose at{p, heading};
          ASSERT_LT(poses(at), poses.count());
          ++pose_seen[poses(at)];
          EXPECT_EQ(poses.pose_of(poses(at)), at);
        }
      }
    }
    // Every index once: the indices are dense.
    EXPECT_EQ(cell_seen, std::vector<int>(cells.count(), 1));
    EXPECT_EQ(pose_seen, std::vector<int>(poses.count(), 1));
  }
}

// The cells a text grid holds, row by row, each column that contains()
// says, against row_cell_index and row_pose_index: the i-th cell of that
// walk has index i, and back, for texts of rows of every length from 0 to
// 6 (empty rows among them, a CR LF ending, no last line break), so that
// the indices are dense over the cells there are and no more.
TEST(Indices, RowIndicesNumberTheCellsTheRowsHold) {
  std::mt19937_64 random(19);
  EXPECT_EQ(daybook::row_cell_index().count(), 0U);
  EXPECT_EQ(daybook::row_pose_index(daybook::grid("")).count(), 0U);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int rows = static_cast<int>(random() % 7);
    for (int r = 0; r < rows; ++r) {
      text.append(random() % 7, "#.S"[random() % 3]);
      if (r + 1 < rows || random() % 2 == 0)
        text += random() % 5 == 0 ? "\r\n" : "\n";
    }
    const daybook::text_grid map = daybook::grid(text);
    const daybook::row_cell_index cells(map);
    const daybook::row_pose_index poses(map);
    std::size_t next = 0;
    for (integer r = -1; r <= map.height(); ++r) {
      for (integer c = -1; c <= map.width(); ++c) {
        const point p{r, c};
        if (!map.contains(p)) continue;
        ASSERT_EQ(cells(p), next) << text;
        EXPECT_EQ(cells.point_of(next), p);
        for (std::size_t h = 0; h < 4; ++h) {
          const pose at{p, daybook::four_directions[h]};
          EXPECT_EQ(poses(at), next * 4 + h);
          EXPECT_EQ(poses.pose_of(next * 4 + h), at);
        }
        ++next;
      }
    }
    EXPECT_EQ(cells.count(), next) << text;
    EXPECT_EQ(poses.count(), next * 4);
    EXPECT_LE(cells.count(), text.size());
  }
}

// A search over the poses of a ragged grid with row_pose_index gives the
// costs of the one with hashed distances.
TEST(Indices, RowPosesServeADenseSearch) {
  const std::string text = "S.\n....#...\n.\n.\n....E\n\n..\n";
  const daybook::text_grid map = daybook::grid(text);
  const daybook::row_pose_index index(map);
  const auto steps = [&](const pose& p, auto visit) {
    if (map.at(p.at + p.heading, '#') != '#')
      visit(pose{p.at + p.heading, p.heading}, 1);
    visit(pose{p.at, daybook::turn_right(p.heading)}, 1000);
    visit(pose{p.at, daybook::turn_left(p.heading)}, 1000);
  };
  const pose start{{0, 0}, daybook::right};
  const std::vector<integer> dense =
      daybook::cheapest_first(index.count(), index, {start}, steps);
  const auto hashed = daybook::cheapest_first({start}, steps);
  std::size_t reached = 0;
  for (std::size_t i = 0; i < dense.size(); ++i) {
    const auto place = hashed.find(index.pose_of(i));
    EXPECT_EQ(dense[i],
              place == hashed.end() ? daybook::unreached : place->second);
    reached += dense[i] != daybook::unreached;
  }
  EXPECT_EQ(reached, hashed.size());
  // The end, four rows down and four cells on, is reached.
  EXPECT_LT(dense[index({{4, 4}, daybook::right})], daybook::unreached);
}

// ---------------------------------------------------------------------------
// The queue

// Takes a state from `queue`, which must be one of the least cost in
// `pending`, and returns its cost.
integer take_least(daybook::internal::bucket_queue<int>& queue,
                   std::multiset<std::pair<integer, int>>& pending) {
  const std::optional<daybook::reached<int>> taken = queue.pop();
  if (!taken) {
    ADD_FAILURE() << "the queue is empty, with " << pending.size() << " left";
    pending.clear();
    return 0;
  }
  EXPECT_EQ(taken->cost, pending.begin()->first);
  EXPECT_EQ(pending.erase({taken->cost, taken->state}), 1U);
  return taken->cost;
}

// Pushes and takes in random turns, at costs from the least pending one on:
// the same, a step within the ring, at its edge, beyond it, and far beyond.
// Each state taken is one of the least cost pending, as in a std::multiset.
TEST(BucketQueue, TakesTheLeastCostFirst) {
  std::mt19937_64 random(7);
  const integer steps[] = {
      0, 1, 2, 999, 1000, 1023, 1024, 1025, 2048, 5000, integer{1} << 40};
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    daybook::internal::bucket_queue<int> queue;
    std::multiset<std::pair<integer, int>> pending;
    integer least = 0;  // the cost of the last state taken
    for (int turn = 0; turn < 300; ++turn) {
      if (random() % 3 != 0 || pending.empty()) {
        const integer cost = least + steps[random() % std::size(steps)];
        queue.push(turn, cost);
        pending.insert({cost, turn});
        continue;
      }
      least = take_least(queue, pending);
    }
    while (!pending.empty()) take_least(queue, pending);
    EXPECT_FALSE(queue.pop().has_value());
  }
}

// ---------------------------------------------------------------------------
// Random graphs of numbered states

struct random_graph {
  std::size_t count = 0;
  std::vector<plain_arc> arcs;
  std::vector<std::vector<std::pair<std::size_t, integer>>> out;  // by state
  std::vector<std::size_t> starts;
  std::vector<bool> goal;
};

// A graph of 1 to 12 states, with up to three arcs a state at costs that
// cross the ring's edge, self-loops and repeated arcs among them, 0 to 3
// starts (the same one twice at times) and a random set of goals.
random_graph make_graph(std::mt19937_64& random) {
  const integer costs[] = {0, 1, 1, 2, 3, 7, 1000, 1023, 1024, 1025, 70000};
  random_graph g;
  g.count = 1 + random() % 12;
  g.out.resize(g.count);
  for (std::size_t i = random() % (3 * g.count + 1); i > 0; --i) {
    const plain_arc arc{random() % g.count, random() % g.count,
                        costs[random() % std::size(costs)]};
    g.arcs.push_back(arc);
    g.out[arc.from].push_back({arc.to, arc.cost});
  }
  for (std::size_t i = random() % 4; i > 0; --i)
    g.starts.push_back(random() % g.count);
  for (std::size_t i = 0; i < g.count; ++i) g.goal.push_back(random() % 4 == 0);
  return g;
}

// The least costs of the states that have one, as a search's hash_map
// holds them.
daybook::hash_map<std::size_t, integer> reached_only(
    const std::vector<integer>& costs) {
  daybook::hash_map<std::size_t, integer> reached;
  for (std::size_t i = 0; i < costs.size(); ++i)
    if (costs[i] != no_path) reached[i] = costs[i];
  return reached;
}

// Checks a search stopped at a goal against the costs by definition.
void expect_nearest_goal(
    const std::optional<daybook::reached<std::size_t>>& found,
    const std::vector<integer>& costs, const std::vector<bool>& goal) {
  integer least = no_path;
  for (std::size_t i = 0; i < costs.size(); ++i)
    if (goal[i]) least = std::min(least, costs[i]);
  if (least == no_path) {
    EXPECT_FALSE(found.has_value());
    return;
  }
  if (!found) {
    ADD_FAILURE() << "no goal found, where one costs " << least;
    return;
  }
  EXPECT_TRUE(goal[found->state]);
  EXPECT_EQ(found->cost, least);
  EXPECT_EQ(costs[found->state], least);
}

TEST(Searches, GiveTheLeastCostsOfRandomGraphs) {
  std::mt19937_64 random(2024);
  for (int round = 0; round < 3000; ++round) {
    const random_graph g = make_graph(random);
    SCOPED_TRACE("round " + std::to_string(round));
    // Both forms of steps: calls of visit, and a list returned.
    const auto visit_weighted = [&](std::size_t s, auto visit) {
      for (const auto& [to, cost] : g.out[s]) visit(to, cost);
    };
    const auto list_weighted = [&](std::size_t s) { return g.out[s]; };
    const auto visit_unit = [&](std::size_t s, auto visit) {
      for (const auto& arc : g.out[s]) visit(arc.first);
    };
    const auto list_unit = [&](std::size_t s) {
      std::vector<std::size_t> next;
      for (const auto& arc : g.out[s]) next.push_back(arc.first);
      return next;
    };
    const auto identity = [](std::size_t s) { return s; };
    const auto is_goal = [&](std::size_t s) { return g.goal[s]; };

    const std::vector<integer> costs = least_costs(g.count, g.arcs, g.starts);
    const std::vector<integer> steps =
        least_costs(g.count, g.arcs, g.starts, true);

    EXPECT_EQ(daybook::cheapest_first(g.starts, visit_weighted),
              reached_only(costs));
    EXPECT_EQ(daybook::cheapest_first(g.starts, list_weighted),
              reached_only(costs));
    EXPECT_EQ(
        daybook::cheapest_first(g.count, identity, g.starts, visit_weighted),
        costs);
    EXPECT_EQ(
        daybook::cheapest_first(g.count, identity, g.starts, list_weighted),
        costs);
    expect_nearest_goal(
        daybook::cheapest_first_to(g.starts, visit_weighted, is_goal), costs,
        g.goal);
    expect_nearest_goal(
        daybook::cheapest_first_to(g.starts, list_weighted, is_goal), costs,
        g.goal);

    EXPECT_EQ(daybook::breadth_first(g.starts, visit_unit),
              reached_only(steps));
    EXPECT_EQ(daybook::breadth_first(g.starts, list_unit), reached_only(steps));
    EXPECT_EQ(daybook::breadth_first(g.count, identity, g.starts, visit_unit),
              steps);
    EXPECT_EQ(daybook::breadth_first(g.count, identity, g.starts, list_unit),
              steps);
    expect_nearest_goal(
        daybook::breadth_first_to(g.starts, visit_unit, is_goal), steps,
        g.goal);
    expect_nearest_goal(daybook::breadth_first_to(g.starts, list_unit, is_goal),
                        steps, g.goal);
  }
}

// The states on some cheapest path by their definition: those whose least
// cost from the starts and least cost on to a goal (the arcs reversed) add
// up to the least cost of a goal.
std::vector<std::size_t> by_definition(const random_graph& g) {
  const std::vector<integer> from = least_costs(g.count, g.arcs, g.starts);
  std::vector<plain_arc> reversed;
  reversed.reserve(g.arcs.size());
  for (const plain_arc& arc : g.arcs)
    reversed.push_back({arc.to, arc.from, arc.cost});
  std::vector<std::size_t> goals;
  integer best = no_path;
  for (std::size_t i = 0; i < g.count; ++i) {
    if (!g.goal[i]) continue;
    goals.push_back(i);
    best = std::min(best, from[i]);
  }
  const std::vector<integer> to = least_costs(g.count, reversed, goals);
  std::vector<std::size_t> on;
  for (std::size_t i = 0; i < g.count; ++i)
    if (best != no_path && from[i] != no_path && to[i] != no_path &&
        from[i] + to[i] == best)
      on.push_back(i);
  return on;
}

// Graphs of costs 0 to 3, half of them 0, so that ties, cycles of cost 0
// and goals no start reaches are common; both forms of distances and of
// steps.
// The steps of breadth_first, which carry no cost, count 1 each, in either
// form: the cells of "S.E" on the short way, not those of the long way
// round below it.
TEST(CheapestPaths, TakeTheStepsOfBreadthFirstAsStepsOfOne) {
  const daybook::text_grid map = daybook::grid("S.E\n...\n");
  const daybook::cell_index index{2, 3};
  const auto open = [&](const daybook::point& p) {
    return map.at(p, '#') != '#';
  };
  const auto visit_steps = [&](const daybook::point& p, auto visit) {
    for (const daybook::point step : daybook::four_directions)
      if (open(p + step)) visit(p + step);
  };
  const auto listed_steps = [&](const daybook::point& p) {
    std::vector<daybook::point> next;
    for (const daybook::point step : daybook::four_directions)
      if (open(p + step)) next.push_back(p + step);
    return next;
  };
  const auto is_end = [](const daybook::point& p) {
    return p == daybook::point{0, 2};
  };
  const std::vector<daybook::point> short_way = {{0, 0}, {0, 1}, {0, 2}};
  const std::vector<daybook::integer> distances = daybook::breadth_first(
      index.count(), index, {daybook::point{0, 0}}, visit_steps);
  for (const auto& paths :
       {daybook::on_cheapest_paths(index, distances, visit_steps, is_end),
        daybook::on_cheapest_paths(index, distances, listed_steps, is_end)}) {
    EXPECT_EQ(paths.cost, 2);
    EXPECT_EQ(paths.states, short_way);
  }
  const auto hashed =
      daybook::breadth_first({daybook::point{0, 0}}, visit_steps);
  auto states = daybook::on_cheapest_paths(hashed, listed_steps, is_end).states;
  std::sort(states.begin(), states.end());
  EXPECT_EQ(states, short_way);
}

TEST(CheapestPaths, HoldTheStatesOnSomeCheapestPathOfRandomGraphs) {
  std::mt19937_64 random(7);
  for (int round = 0; round < 5000; ++round) {
    random_graph g = make_graph(random);
    g.out.assign(g.count, {});
    for (plain_arc& arc : g.arcs) {
      arc.cost = random() % 2 == 0 ? 0 : static_cast<integer>(random() % 4);
      g.out[arc.from].push_back({arc.to, arc.cost});
    }
    SCOPED_TRACE("round " + std::to_string(round));
    const auto visit = [&](std::size_t s, auto take) {
      for (const auto& [to, cost] : g.out[s]) take(to, cost);
    };
    const auto list = [&](std::size_t s) { return g.out[s]; };
    const auto identity = [](std::size_t s) { return s; };
    const auto is_goal = [&](std::size_t s) { return g.goal[s]; };
    const std::vector<std::size_t> expected = by_definition(g);
    const std::vector<integer> costs = least_costs(g.count, g.arcs, g.starts);
    integer best = no_path;
    for (std::size_t i = 0; i < g.count; ++i)
      if (g.goal[i]) best = std::min(best, costs[i]);

    const auto dense =
        daybook::cheapest_first(g.count, identity, g.starts, visit);
    for (const auto& paths :
         {daybook::on_cheapest_paths(identity, dense, visit, is_goal),
          daybook::on_cheapest_paths(identity, dense, list, is_goal)}) {
      EXPECT_EQ(paths.cost, best);
      EXPECT_EQ(paths.states, expected);
    }
    const auto hashed = daybook::cheapest_first(g.starts, visit);
    for (auto paths : {daybook::on_cheapest_paths(hashed, visit, is_goal),
                       daybook::on_cheapest_paths(hashed, list, is_goal)}) {
      std::sort(paths.states.begin(), paths.states.end());
      EXPECT_EQ(paths.cost, best);
      EXPECT_EQ(paths.states, expected);
    }
  }
}

// The cases by name, on one graph: 0 -> 1 (5), 1 -> 2 (0), 2 -> 1 (0), a
// cycle of cost 0; 2 -> 2 (3), a self-loop; 1 -> 3 (2000), beyond the ring;
// 0 -> 3 (2001); state 4 has no arcs and 5 only an arc to 0.
TEST(Searches, StopAtTheNearestGoal) {
  const std::vector<std::vector<std::pair<std::size_t, integer>>> out = {
      {{1, 5}, {3, 2001}},
      {{2, 0}, {3, 2000}},
      {{1, 0}, {2, 3}},
      {},
      {},
      {{0, 1}}};
  const auto steps = [&](std::size_t s) { return out[s]; };
  struct goal_case {
    const char* name;
    std::vector<std::size_t> starts;
    std::vector<std::size_t> goals;
    std::optional<integer> cost;  // none where no goal is reached
  };
  const goal_case cases[] = {
      {"start is the goal", {0}, {0}, 0},
      {"across a step of cost 0", {0}, {2}, 5},
      {"beyond the ring, the cheaper way", {0}, {3}, 2001},
      {"several starts, the nearer counts", {0, 1}, {3}, 2000},
      {"the same start twice", {1, 1}, {2}, 0},
      {"unreachable goal", {0}, {4}, std::nullopt},
      {"unreachable goal, against the arcs", {0}, {5}, std::nullopt},
      {"no starts", {}, {0}, std::nullopt},
      {"no goals", {5}, {}, std::nullopt},
  };
  for (const goal_case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto is_goal = [&](std::size_t s) {
      return std::find(c.goals.begin(), c.goals.end(), s) != c.goals.end();
    };
    const auto found = daybook::cheapest_first_to(c.starts, steps, is_goal);
    EXPECT_EQ(found.has_value(), c.cost.has_value());
    if (!found || !c.cost) continue;
    EXPECT_TRUE(is_goal(found->state));
    EXPECT_EQ(found->cost, *c.cost);
  }
}

// ---------------------------------------------------------------------------
// Poses on a grid

// A picture of walls, one in four cells, with a free start and end.
std::vector<std::string> make_picture(std::mt19937_64& random, integer height,
                                      integer width) {
  std::vector<std::string> rows(
      static_cast<std::size_t>(height),
      std::string(static_cast<std::size_t>(width), '.'));
  for (std::string& row : rows)
    for (char& c : row)
      if (random() % 4 == 0) c = '#';
  rows.back().front() = '.';
  rows.front().back() = '.';
  return rows;
}

// A step on costs 1 and a quarter turn 1000, on the free cells of `rows`.
struct maze {
  std::vector<std::string> rows;
  bool free(const point& p) const {
    return p.row >= 0 && p.row < static_cast<integer>(rows.size()) &&
           p.column >= 0 &&
           p.column < static_cast<integer>(rows.front().size()) &&
           rows[static_cast<std::size_t>(p.row)]
               [static_cast<std::size_t>(p.column)] != '#';
  }
  template <typename Visit>
  void steps(const pose& p, Visit& visit) const {
    if (free(p.at + p.heading)) visit(pose{p.at + p.heading, p.heading}, 1);
    visit(pose{p.at, daybook::turn_right(p.heading)}, 1000);
    visit(pose{p.at, daybook::turn_left(p.heading)}, 1000);
  }
};

TEST(Searches, GiveTheLeastCostsOfPosesAndTheCellsOnBestPaths) {
  std::mt19937_64 random(11);
  for (const auto& [height, width] :
       {std::pair<integer, integer>{1, 1}, {1, 7}, {6, 1}, {4, 4}, {7, 9}}) {
    for (int round = 0; round < 20; ++round) {
      const maze m{make_picture(random, height, width)};
      const daybook::pose_index index{height, width};
      const pose start{{height - 1, 0}, daybook::right};
      const point end{0, width - 1};
      const auto steps = [&](const pose& p, auto visit) { m.steps(p, visit); };
      // Every arc, forward and reversed, for the definition.
      std::vector<plain_arc> arcs;
      std::vector<plain_arc> reversed;
      for (std::size_t i = 0; i < index.count(); ++i) {
        const pose from = index.pose_of(i);
        if (!m.free(from.at)) continue;
        auto add = [&](const pose& to, integer cost) {
          arcs.push_back({i, index(to), cost});
          reversed.push_back({index(to), i, cost});
        };
        m.steps(from, add);
      }
      const std::vector<integer> costs =
          least_costs(index.count(), arcs, {index(start)});
      EXPECT_EQ(daybook::cheapest_first(index.count(), index, {start}, steps),
                costs);
      const auto hashed = daybook::cheapest_first({start}, steps);
      for (std::size_t i = 0; i < index.count(); ++i) {
        const auto place = hashed.find(index.pose_of(i));
        EXPECT_EQ(place == hashed.end() ? no_path : place->second, costs[i]);
      }

      // The README's cells on some best path: from the start, and from the
      // end facing back, where a pose and its reverse meet at the best cost.
      std::vector<pose> ends;
      std::vector<std::size_t> end_indices;
      integer best = no_path;
      for (const point heading : daybook::four_directions) {
        ends.push_back({end, heading});
        end_indices.push_back(index({end, heading}));
        best = std::min(best, costs[index({end, heading})]);
      }
      const std::vector<integer> back =
          daybook::cheapest_first(index.count(), index, ends, steps);
      daybook::hash_set<point> on_path;
      for (std::size_t i = 0; i < index.count(); ++i) {
        const pose p = index.pose_of(i);
        const integer there = back[index({p.at, -p.heading})];
        if (costs[i] != no_path && there != no_path && costs[i] + there == best)
          on_path.insert(p.at);
      }
      // By definition: on a path from the start to the end of the best cost.
      const std::vector<integer> to_end =
          least_costs(index.count(), reversed, end_indices);
      daybook::hash_set<point> expected;
      for (std::size_t i = 0; i < index.count(); ++i)
        if (costs[i] != no_path && to_end[i] != no_path &&
            costs[i] + to_end[i] == best)
          expected.insert(index.pose_of(i).at);
      EXPECT_EQ(on_path, expected);
      // And the same from the distances from the start alone.
      const auto is_end = [&](const pose& p) { return p.at == end; };
      const auto paths =
          daybook::on_cheapest_paths(index, costs, steps, is_end);
      daybook::hash_set<point> cells;
      for (const pose& p : paths.states) cells.insert(p.at);
      EXPECT_EQ(paths.cost, best);
      EXPECT_EQ(cells, expected);
    }
  }
}

}  // namespace
