// The searches, graphs and counters of the toolkit, each beside the
// plainest way with the standard library, as days that use them: for the
// whole-process timings (pieces.cpp) and the micro-benchmarks alike. Each
// takes a file's contents and returns its answers, which the two ways of a
// piece must agree on. They include the toolkit as a day would, whole.
//
// - On a maze (the input kind "maze"): the least cost from 'S', facing
//   right, to 'E', where a step costs 1 and a quarter turn 1000, over the
//   poses of the grid, and how many poses the search reaches; and the
//   fewest steps from 'S' to 'E' over the cells, and how many it reaches.
// - On links "abcd-efgh" ("links"): how many triangles the links make, and
//   how many of them have a node whose name starts with 'a'.
//   And the names of a largest clique, sorted and joined, with its size.
// - On any text (such as "distinct"): how many numbers it holds, how many
//   distinct ones, and how often the most common one occurs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "toolkit.hpp"

namespace daybook_bench {

using daybook::answers;
using daybook::integer;
using daybook::point;
using daybook::pose;

// ---------------------------------------------------------------------------
// Searches on a maze

struct maze {
  daybook::text_grid map;
  point start;
  point end;
};

inline maze read_maze(std::string_view contents) {
  daybook::text_grid map = daybook::grid(contents);
  const point start = map.find('S').value_or(point{});
  const point end = map.find('E').value_or(point{});
  return {std::move(map), start, end};
}

inline bool is_open(const daybook::text_grid& map, const point& p) {
  return map.at(p, '#') != '#';
}

// Calls visit(next, cost) for the poses one step or turn from `p`.
template <typename Visit>
void maze_steps(const daybook::text_grid& map, const pose& p, Visit& visit) {
  const point ahead = p.at + p.heading;
  if (is_open(map, ahead)) visit(pose{ahead, p.heading}, 1);
  visit(pose{p.at, daybook::turn_right(p.heading)}, 1000);
  visit(pose{p.at, daybook::turn_left(p.heading)}, 1000);
}

// The least of the costs of the end's four poses, with the count reached.
template <typename CostOf>
answers cheapest_answers(const maze& m, std::uint64_t reached, CostOf cost_of) {
  integer best = daybook::unreached;
  for (const point heading : daybook::four_directions)
    best = std::min(best, cost_of(pose{m.end, heading}));
  return {best, reached};
}

// The toolkit's cheapest-first search, with distances in a vector.
inline answers cheapest_dense(std::string_view contents) {
  const maze m = read_maze(contents);
  const daybook::pose_index index{m.map.height(), m.map.width()};
  const std::vector<integer> cost = daybook::cheapest_first(
      index.count(), index, {pose{m.start, daybook::right}},
      [&](const pose& p, auto visit) { maze_steps(m.map, p, visit); });
  const auto reached = static_cast<std::uint64_t>(
      cost.size() - static_cast<std::size_t>(std::count(
                        cost.begin(), cost.end(), daybook::unreached)));
  return cheapest_answers(m, reached,
                          [&](const pose& p) { return cost[index(p)]; });
}

// The same with distances in a hash_map.
inline answers cheapest_hashed(std::string_view contents) {
  const maze m = read_maze(contents);
  const daybook::hash_map<pose, integer> cost = daybook::cheapest_first(
      {pose{m.start, daybook::right}},
      [&](const pose& p, auto visit) { maze_steps(m.map, p, visit); });
  return cheapest_answers(m, cost.size(), [&](const pose& p) {
    const auto place = cost.find(p);
    return place == cost.end() ? daybook::unreached : place->second;
  });
}

// The plain way: a std::priority_queue of (cost, pose), and the distances
// in a std::vector or in a std::unordered_map.
template <bool in_vector>
answers cheapest_plain(std::string_view contents) {
  const maze m = read_maze(contents);
  const daybook::pose_index index{m.map.height(), m.map.width()};
  std::conditional_t<in_vector, std::vector<integer>,
                     std::unordered_map<pose, integer>>
      cost;
  if constexpr (in_vector) cost.assign(index.count(), daybook::unreached);
  const auto cost_of = [&](const pose& p) -> integer& {
    if constexpr (in_vector) {
      return cost[index(p)];
    } else {
      return cost.try_emplace(p, daybook::unreached).first->second;
    }
  };
  using entry = std::pair<integer, pose>;
  std::priority_queue<entry, std::vector<entry>, std::greater<>> queue;
  const pose start{m.start, daybook::right};
  cost_of(start) = 0;
  queue.push({0, start});
  while (!queue.empty()) {
    const auto [so_far, p] = queue.top();
    queue.pop();
    if (so_far > cost_of(p)) continue;
    auto relax = [&](const pose& next, integer step) {
      integer& best = cost_of(next);
      if (so_far + step < best) {
        best = so_far + step;
        queue.push({best, next});
      }
    };
    maze_steps(m.map, p, relax);
  }
  std::uint64_t reached = 0;
  if constexpr (in_vector) {
    for (const integer c : cost) reached += c != daybook::unreached;
  } else {
    reached = cost.size();
  }
  return cheapest_answers(m, reached, cost_of);
}

// Calls visit(next) for the open cells beside `p`.
template <typename Visit>
void cell_steps(const daybook::text_grid& map, const point& p, Visit& visit) {
  for (const point next : daybook::neighbours4(p))
    if (is_open(map, next)) visit(next);
}

// The toolkit's breadth-first search over the cells, with distances in a
// vector or a hash_map.
inline answers steps_dense(std::string_view contents) {
  const maze m = read_maze(contents);
  const daybook::cell_index index{m.map.height(), m.map.width()};
  const std::vector<integer> steps = daybook::breadth_first(
      index.count(), index, {m.start},
      [&](const point& p, auto visit) { cell_steps(m.map, p, visit); });
  const auto reached = static_cast<std::uint64_t>(
      steps.size() - static_cast<std::size_t>(std::count(
                         steps.begin(), steps.end(), daybook::unreached)));
  return {steps[index(m.end)], reached};
}

inline answers steps_hashed(std::string_view contents) {
  const maze m = read_maze(contents);
  const daybook::hash_map<point, integer> steps = daybook::breadth_first(
      {m.start},
      [&](const point& p, auto visit) { cell_steps(m.map, p, visit); });
  const auto place = steps.find(m.end);
  return {place == steps.end() ? daybook::unreached : place->second,
          steps.size()};
}

// The plain way: a std::queue of cells, and the distances in a std::vector
// or in a std::unordered_map.
template <bool in_vector>
answers steps_plain(std::string_view contents) {
  const maze m = read_maze(contents);
  const daybook::cell_index index{m.map.height(), m.map.width()};
  std::conditional_t<in_vector, std::vector<integer>,
                     std::unordered_map<point, integer>>
      steps;
  if constexpr (in_vector) steps.assign(index.count(), daybook::unreached);
  std::queue<point> queue;
  const auto reach = [&](const point& p, integer count) {
    if constexpr (in_vector) {
      integer& s = steps[index(p)];
      if (s != daybook::unreached) return;
      s = count;
    } else {
      if (!steps.try_emplace(p, count).second) return;
    }
    queue.push(p);
  };
  reach(m.start, 0);
  while (!queue.empty()) {
    const point p = queue.front();
    queue.pop();
    const integer next_count = [&] {
      if constexpr (in_vector) {
        return steps[index(p)] + 1;
      } else {
        return steps.find(p)->second + 1;
      }
    }();
    auto visit = [&](const point& next) { reach(next, next_count); };
    cell_steps(m.map, p, visit);
  }
  if constexpr (in_vector) {
    std::uint64_t reached = 0;
    for (const integer s : steps) reached += s != daybook::unreached;
    return {steps[index(m.end)], reached};
  } else {
    const auto place = steps.find(m.end);
    return {place == steps.end() ? daybook::unreached : place->second,
            steps.size()};
  }
}

// ---------------------------------------------------------------------------
// Triangles of links

// The toolkit: names as indices, sorted neighbour lists, triangles().
inline answers triangles_graph(std::string_view contents) {
  daybook::names ids;
  daybook::graph links;
  for (const std::string_view line : daybook::lines(contents)) {
    const auto [a, b] = daybook::split_once(line, "-");
    daybook::add_edge(links, daybook::intern(ids, a), daybook::intern(ids, b));
  }
  const auto found = daybook::triangles(links);
  std::uint64_t with_a = 0;
  for (const auto& three : found)
    with_a += std::any_of(three.begin(), three.end(), [&](std::size_t node) {
      return ids.name[node].starts_with('a');
    });
  return {found.size(), with_a};
}

// The plain way: a std::unordered_map from each name to the
// std::unordered_set of its neighbours' names, each triangle counted from
// its least name.
inline answers triangles_plain(std::string_view contents) {
  std::unordered_map<std::string, std::unordered_set<std::string>> links;
  for (const std::string_view line : daybook::lines(contents)) {
    const auto [a, b] = daybook::split_once(line, "-");
    links[std::string(a)].insert(std::string(b));
    links[std::string(b)].insert(std::string(a));
  }
  std::uint64_t count = 0;
  std::uint64_t with_a = 0;
  for (const auto& [a, next] : links) {
    for (const std::string& b : next) {
      if (b <= a) continue;
      const std::unordered_set<std::string>& of_b = links.at(b);
      for (const std::string& c : next) {
        if (c <= b || !of_b.contains(c)) continue;
        ++count;
        with_a +=
            a.starts_with('a') || b.starts_with('a') || c.starts_with('a');
      }
    }
  }
  return {count, with_a};
}

// The toolkit's largest clique, the least by name, its names joined, and
// its size.
inline answers clique_graph(std::string_view contents) {
  daybook::names ids;
  daybook::graph links;
  for (const std::string_view line : daybook::lines(contents)) {
    const auto [a, b] = daybook::split_once(line, "-");
    daybook::add_edge(links, daybook::intern(ids, a), daybook::intern(ids, b));
  }
  daybook::sort_names(ids, links);
  const std::vector<std::size_t> clique = daybook::largest_clique(links);
  return {daybook::joined(daybook::names_of(ids, clique)), clique.size()};
}

namespace internal {

using name_set = std::set<std::string>;

// Bron and Kerbosch's search with a pivot over sets of names, as it is
// written down: keeps in `best` the largest clique, the least by its
// sorted names where several are as large.
inline void grow_plain(const std::unordered_map<std::string, name_set>& links,
                       name_set& chosen, name_set open, name_set closed,
                       name_set& best) {
  if (open.empty() && closed.empty()) {
    if (chosen.size() > best.size() ||
        (chosen.size() == best.size() && chosen < best))
      best = chosen;
    return;
  }
  if (chosen.size() + open.size() < best.size()) return;
  const std::string& pivot = open.empty() ? *closed.begin() : *open.begin();
  const name_set& of_pivot = links.at(pivot);
  std::vector<std::string> tried;
  for (const std::string& v : open)
    if (!of_pivot.contains(v)) tried.push_back(v);
  for (const std::string& v : tried) {
    const name_set& of_v = links.at(v);
    name_set next_open;
    name_set next_closed;
    for (const std::string& u : open)
      if (of_v.contains(u)) next_open.insert(u);
    for (const std::string& u : closed)
      if (of_v.contains(u)) next_closed.insert(u);
    chosen.insert(v);
    grow_plain(links, chosen, std::move(next_open), std::move(next_closed),
               best);
    chosen.erase(v);
    open.erase(v);
    closed.insert(v);
  }
}

}  // namespace internal

// The plain way: a std::unordered_map from each name to the std::set of
// its neighbours' names, and the search from the set of every name.
inline answers clique_plain(std::string_view contents) {
  std::unordered_map<std::string, internal::name_set> links;
  for (const std::string_view line : daybook::lines(contents)) {
    const auto [a, b] = daybook::split_once(line, "-");
    links[std::string(a)].insert(std::string(b));
    links[std::string(b)].insert(std::string(a));
  }
  internal::name_set every;
  for (const auto& [name, next] : links) every.insert(name);
  internal::name_set chosen;
  internal::name_set best;
  internal::grow_plain(links, chosen, std::move(every), {}, best);
  return {daybook::joined(best), best.size()};
}

// ---------------------------------------------------------------------------
// Counts of numbers

template <typename Counts>
answers count_answers(const Counts& counts, std::uint64_t total) {
  integer most = 0;
  for (const auto& [value, count] : counts) most = std::max(most, count);
  return {total, counts.size(), most};
}

// The toolkit's counter.
inline answers counted_numbers(std::string_view contents) {
  const daybook::counter<integer> counts =
      daybook::counted(daybook::numbers(contents));
  return count_answers(counts,
                       static_cast<std::uint64_t>(daybook::total(counts)));
}

// The plain way: a std::unordered_map or std::map of counts, and their sum.
template <typename Map>
answers counted_plain(std::string_view contents) {
  Map counts;
  for (const integer value : daybook::numbers(contents)) ++counts[value];
  std::uint64_t total = 0;
  for (const auto& [value, count] : counts)
    total += static_cast<std::uint64_t>(count);
  return count_answers(counts, total);
}

}  // namespace daybook_bench
