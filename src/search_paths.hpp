// The states on some cheapest path from a search's starts to its nearest
// goals, from the distances the search returned (search.hpp), with the
// steps taken forward only: no second search back from the goals.
//
//   const std::vector<integer> cost =
//       cheapest_first(index.count(), index, {start}, steps);
//   const auto paths = on_cheapest_paths(index, cost, steps, is_end);
//   // paths.cost: the least cost of a goal; paths.states: the states on
//   // some path of that cost from a start to a goal
//
// A state is on such a path where it is a goal at the least cost, or
// where a step from it of cost c reaches a state on such a path whose
// distance is its own plus c. The states are decided from the greatest
// distance down, so that the end of each step of a cost above 0 is decided
// before its beginning; the steps of cost 0 between states of one distance
// may form cycles, so among those the marks spread back along a work list.
#pragma once

#include <algorithm>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <functional>
#include <vector>

#include "daybook.hpp"
#include "search.hpp"
#include "sets.hpp"

namespace daybook {

// The least cost of a goal, and every state on some path of that cost
// from a start to a goal.
template <typename State>
struct cheapest_paths {
  integer cost = unreached;   // unreached where no goal is reached
  std::vector<State> states;  // none where no goal is reached
};

namespace internal {

// The state of dense index i: index.pose_of(i) or index.point_of(i) for
// the indices of search_indices.hpp, and i itself for an index of numbers.
template <typename Index>
auto state_at(const Index& index, std::size_t i) {
  if constexpr (requires { index.pose_of(i); }) {
    return index.pose_of(i);
  } else if constexpr (requires { index.point_of(i); }) {
    return index.point_of(i);
  } else {
    return i;
  }
}

// Calls take(next, cost) for each step from `state`, in any form of steps
// that either search takes: visit(next) or visit(next, cost), a list of
// states or of (state, cost) pairs. A step without a cost counts 1, as in
// breadth_first.
template <typename State, typename Steps, typename Take>
void for_each_costed_step(Steps& steps, const State& state, Take& take) {
  if constexpr (std::invocable<Steps&, const State&>) {
    for (auto&& step : std::invoke(steps, state)) {
      if constexpr (std::convertible_to<decltype(step), const State&>) {
        take(step, 1);
      } else {
        auto&& [next, cost] = step;
        take(next, cost);
      }
    }
  } else {
    auto visit = [&](const State& next, integer cost = 1) { take(next, cost); };
    std::invoke(steps, state, visit);
  }
}

struct dense_marks {
  std::vector<bool> of;
  bool has(std::size_t i) const { return of[i]; }
  void add(std::size_t i) { of[i] = true; }
};

template <typename State>
struct hashed_marks {
  hash_set<State> of;
  bool has(const State& state) const { return of.contains(state); }
  void add(const State& state) { of.insert(state); }
};

// Marks in `on` the keys of `keys` that lie on some cheapest path. `keys`
// holds every reached key of distance at most `best` (the least distance
// of a goal), the greatest distance first; distance(key) is a key's
// distance or unreached, and each_step(key, take) calls take(next, cost)
// for each step from it.
template <typename Key, typename Distance, typename EachStep, typename Goal,
          typename Marks>
void mark_cheapest_paths(const std::vector<Key>& keys, integer best,
                         Distance& distance, EachStep& each_step, Goal& goal,
                         Marks& on) {
  hash_map<Key, std::vector<Key>> tied;  // a key: those with a 0 step to it
  std::vector<Key> work;
  for (std::size_t first = 0, last = 0; first < keys.size(); first = last) {
    const integer level = distance(keys[first]);
    assert(level <= best);
    for (last = first; last < keys.size() && distance(keys[last]) == level;
         ++last) {
      const Key& key = keys[last];
      bool is_on = level == best && goal(key);
      auto take = [&](const Key& next, integer cost) {
        const integer there = distance(next);
        // level <= there < unreached, so the difference fits.
        if (is_on || there == unreached || there < level ||
            there - level != cost)
          return;
        if (cost == 0) {
          tied[next].push_back(key);  // decided once the level is
        } else if (on.has(next)) {
          is_on = true;
        }
      };
      each_step(key, take);
      if (!is_on) continue;
      on.add(key);
      work.push_back(key);
    }
    while (!work.empty()) {
      const Key next = work.back();
      work.pop_back();
      const auto place = tied.find(next);
      if (place == tied.end()) continue;
      for (const Key& key : place->second) {
        if (on.has(key)) continue;
        on.add(key);
        work.push_back(key);
      }
    }
    tied.clear();
  }
}

}  // namespace internal

// Returns the least distance of a state for which goal(state) holds and
// the states on some path of that cost from a start to such a goal, in
// the order of their indices, from the `distances` of a dense search
// (search.hpp) over the states of `index` with the same `steps`; none
// where no goal is reached. index.pose_of(i) or index.point_of(i) gives
// the state of index i, or, where the index has neither, i itself.
template <typename Index, typename Steps, typename Goal>
auto on_cheapest_paths(const Index& index,
                       const std::vector<integer>& distances, Steps steps,
                       Goal goal) {
  using State = decltype(internal::state_at(index, 0));
  const auto goal_at = [&](std::size_t i) {
    return goal(internal::state_at(index, i));
  };
  cheapest_paths<State> paths;
  for (std::size_t i = 0; i < distances.size(); ++i)
    if (distances[i] < paths.cost && goal_at(i)) paths.cost = distances[i];
  if (paths.cost == unreached) return paths;
  std::vector<std::size_t> keys;
  for (std::size_t i = 0; i < distances.size(); ++i)
    if (distances[i] <= paths.cost) keys.push_back(i);
  std::sort(keys.begin(), keys.end(), [&](std::size_t a, std::size_t b) {
    return distances[a] > distances[b];
  });
  auto distance = [&](std::size_t i) { return distances[i]; };
  auto each_step = [&](std::size_t i, auto& take) {
    auto take_index = [&](const State& next, integer cost) {
      const std::size_t at = std::invoke(index, next);
      assert(at < distances.size());
      take(at, cost);
    };
    internal::for_each_costed_step(steps, internal::state_at(index, i),
                                   take_index);
  };
  internal::dense_marks on{std::vector<bool>(distances.size())};
  internal::mark_cheapest_paths(keys, paths.cost, distance, each_step, goal_at,
                                on);
  for (std::size_t i = 0; i < distances.size(); ++i)
    if (on.of[i]) paths.states.push_back(internal::state_at(index, i));
  return paths;
}

// The same from the `distances` of a search that returned a hash_map, the
// states in no particular order.
template <typename State, typename Steps, typename Goal>
cheapest_paths<State> on_cheapest_paths(
    const hash_map<State, integer>& distances, Steps steps, Goal goal) {
  cheapest_paths<State> paths;
  for (const auto& [state, cost] : distances)
    if (cost < paths.cost && goal(state)) paths.cost = cost;
  if (paths.cost == unreached) return paths;
  std::vector<State> keys;
  for (const auto& [state, cost] : distances)
    if (cost <= paths.cost) keys.push_back(state);
  std::sort(keys.begin(), keys.end(), [&](const State& a, const State& b) {
    return distances.find(a)->second > distances.find(b)->second;
  });
  auto distance = [&](const State& state) {
    const auto place = distances.find(state);
    return place == distances.end() ? unreached : place->second;
  };
  auto each_step = [&](const State& state, auto& take) {
    internal::for_each_costed_step(steps, state, take);
  };
  internal::hashed_marks<State> on;
  internal::mark_cheapest_paths(keys, paths.cost, distance, each_step, goal,
                                on);
  paths.states.assign(on.of.begin(), on.of.end());
  return paths;
}

}  // namespace daybook
