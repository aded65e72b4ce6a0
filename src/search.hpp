// Searches over states: the fewest steps from the starts to every state
// they reach (breadth-first), the least cost where steps cost different
// amounts (cheapest-first), and either stopped at the first goal.
//
//   const auto steps = [&](const pose& p, auto visit) { ... visit(next, 1); };
//   const hash_map<pose, integer> cost = cheapest_first({start}, steps);
//   const auto found = cheapest_first_to({start}, steps, is_end);  // ->cost
//
// A state is any small value that copies: a point, a pose (a point and a
// heading, below), a number, a tuple. The steps from a state are a function
// of it, in either of two forms:
//
// - steps(state, visit), which calls visit(next) for each state one step
//   on (breadth-first), or visit(next, cost) (cheapest-first);
// - steps(state), which returns a range of those states, or of pairs
//   (next, cost), such as a std::array or a std::vector.
//
// Costs are `integer`s of at least 0 (a step of cost 0 is allowed), and the
// cost of every path the search follows must stay below `unreached`.
// Several starts begin at cost 0 together; a state may be a start and a goal.
//
// The distances come as a hash_map of every state reached (the state must
// hash and compare with ==, as sets.hpp says), or, for states that have
// dense indices (search_indices.hpp: a pose_index or cell_index of a
// grid, a row_pose_index or row_cell_index of a text grid of rows of
// any lengths, a number below a count), as a vector of them with
// `unreached` where no path leads: on a
// grid of 10^6 cells and four headings the vector took a sixth of the time
// of the hash_map (bench/pieces.cpp). With both, the states on some
// best path from a start to a goal are those whose distance from the start
// and whose distance from the goal, with the steps reversed, add up to the
// best cost.
#pragma once

#include <algorithm>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "grid.hpp"
#include "memory.hpp"
#include "search_indices.hpp"
#include "sets.hpp"

namespace daybook {

// ---------------------------------------------------------------------------
// The searches

// The distance of a state that no path from a start reaches.
inline constexpr integer unreached = std::numeric_limits<integer>::max();

// A state that a search stopped at and its distance from the starts.
template <typename State>
struct reached {
  State state;
  integer cost = 0;
};

namespace internal {

// Calls take(next) for each state one step from `state`, or take(next,
// cost) where the steps are `weighted`, in either form of steps.
template <bool weighted, typename State, typename Steps, typename Take>
void for_each_step(Steps& steps, const State& state, Take& take) {
  if constexpr (std::invocable<Steps&, const State&>) {
    if constexpr (weighted) {
      for (auto&& [next, cost] : std::invoke(steps, state)) take(next, cost);
    } else {
      for (auto&& next : std::invoke(steps, state)) take(next);
    }
  } else {
    std::invoke(steps, state, take);
  }
}

// Distances kept in a hash_map, for states of any kind.
template <typename State>
struct hashed_distances {
  hash_map<State, integer> of;

  // Sets the distance of `state` to `cost` where it has none or a greater
  // one, and returns whether it did.
  bool lower(const State& state, integer cost) {
    const auto [place, fresh] = of.try_emplace(state, cost);
    if (fresh) return true;
    if (cost >= place->second) return false;
    place->second = cost;
    return true;
  }
  // The distance of a state that has one.
  integer at(const State& state) const { return of.find(state)->second; }
};

// Distances kept in a vector at the states' dense indices.
template <typename Index>
struct dense_distances {
  std::vector<integer> of;
  Index index;

  std::size_t place(const auto& state) {
    const std::size_t i = std::invoke(index, state);
    assert(i < of.size());
    return i;
  }
  bool lower(const auto& state, integer cost) {
    integer& distance = of[place(state)];
    if (cost >= distance) return false;
    distance = cost;
    return true;
  }
  integer at(const auto& state) { return of[place(state)]; }
};

// The states of a cheapest-first search by cost, the least first, for
// costs that never fall below that of the last state taken. Costs a little
// above it are a ring of buckets, one a cost modulo the ring's size, as
// Dial's algorithm keeps them: a state goes in with one push_back and comes
// out with one pop_back, with no order to keep among states of one cost.
// Costs further on wait in a binary heap until they come within the ring's
// reach. Over the 4 * 10^6 poses of a grid of 1000 x 1000 cells, steps of
// cost 1 and turns of 1000, the search took about a quarter of the time
// of one with std::priority_queue (bench/pieces.cpp); a radix heap, tried
// and not kept, took 1.3 times as long as the ring.
template <typename State>
class bucket_queue {
 public:
  // Adds `state` at `cost`, which must be at least that of the last state
  // taken.
  void push(const State& state, integer cost) {
    assert(cost >= cost_);
    // cost_ <= cost, so the difference is the step beyond cost_.
    if (static_cast<std::uint64_t>(cost) - static_cast<std::uint64_t>(cost_) <
        ring_size) {
      ring_[static_cast<std::size_t>(cost) % ring_size].push_back(state);
      ++in_ring_;
    } else {
      far_.push_back({state, cost});
      std::push_heap(far_.begin(), far_.end(), later);
    }
  }

  // Takes a state of the least cost, or none where the queue is empty.
  std::optional<reached<State>> pop() {
    if (in_ring_ == 0) {
      if (far_.empty()) return std::nullopt;
      cost_ = far_.front().cost;
    }
    // Whatever the heap holds within reach goes into the ring, so that all
    // that is left there costs more than anything in the ring.
    while (!far_.empty() && far_.front().cost - cost_ < integer{ring_size}) {
      ring_[static_cast<std::size_t>(far_.front().cost) % ring_size].push_back(
          far_.front().state);
      ++in_ring_;
      std::pop_heap(far_.begin(), far_.end(), later);
      far_.pop_back();
    }
    std::vector<State>* bucket =
        &ring_[static_cast<std::size_t>(cost_) % ring_size];
    while (bucket->empty()) {
      ++cost_;
      bucket = &ring_[static_cast<std::size_t>(cost_) % ring_size];
    }
    reached<State> taken{std::move(bucket->back()), cost_};
    bucket->pop_back();
    --in_ring_;
    return taken;
  }

 private:
  // Steps of up to 1023 stay in the ring: a turn of 1000 as much as a step
  // of 1. On the search above a ring of 4096 took 1.25 times as long, with
  // more buckets holding on to their room, and one of 256, whose turns wait
  // in the heap, twice as long.
  static constexpr std::size_t ring_size = 1024;
  static bool later(const reached<State>& a, const reached<State>& b) {
    return a.cost > b.cost;
  }

  integer cost_ = 0;  // no state in the ring or the heap costs less
  std::size_t in_ring_ = 0;
  std::vector<std::vector<State>> ring_ =
      std::vector<std::vector<State>>(ring_size);
  std::vector<reached<State>> far_;  // a heap, the least cost first
};

template <typename State, typename Distances, typename Starts, typename Steps,
          typename Goal>
std::optional<reached<State>> breadth_first_into(Distances& distances,
                                                 const Starts& starts,
                                                 Steps& steps, Goal& goal) {
  std::vector<State> level;
  std::vector<State> next_level;
  for (const State& start : starts)
    if (distances.lower(start, 0)) level.push_back(start);
  integer cost = 0;
  auto take = [&](const State& next) {
    if (distances.lower(next, cost + 1)) next_level.push_back(next);
  };
  for (; !level.empty(); ++cost) {
    for (const State& state : level) {
      if (goal(state)) return reached<State>{state, cost};
      for_each_step<false>(steps, state, take);
    }
    level.swap(next_level);
    next_level.clear();
  }
  return std::nullopt;
}

template <typename State, typename Distances, typename Starts, typename Steps,
          typename Goal>
std::optional<reached<State>> cheapest_first_into(Distances& distances,
                                                  const Starts& starts,
                                                  Steps& steps, Goal& goal) {
  bucket_queue<State> queue;
  for (const State& start : starts)
    if (distances.lower(start, 0)) queue.push(start, 0);
  integer cost = 0;
  auto take = [&](const State& next, integer step) {
    assert(step >= 0 && step < unreached - cost);
    // The sum stays below unreached, as the caller promises.
    const integer to = cost + step;
    if (distances.lower(next, to)) queue.push(next, to);
  };
  for (;;) {
    const std::optional<reached<State>> taken = queue.pop();
    if (!taken) return std::nullopt;
    // A state lowered again after it was queued is queued again too, and
    // was taken at its lowest cost first.
    if (taken->cost > distances.at(taken->state)) continue;
    if (goal(taken->state)) return taken;
    cost = taken->cost;
    for_each_step<true>(steps, taken->state, take);
  }
}

// A list of `count` distances, each unreached, on huge pages where the
// system offers them: a search reads and writes them all over, and on
// 9 * 10^6 cells a breadth-first search took 0.8 of the time it took on
// pages of 4 KB.
inline std::vector<integer> unreached_list(std::size_t count) {
  std::vector<integer> list;
  memory::reserve_list(list, count);
  list.assign(count, unreached);
  return list;
}

inline constexpr auto no_goal = [](const auto&) { return false; };

template <typename Starts>
using state_of = std::ranges::range_value_t<Starts>;

}  // namespace internal

// Returns the fewest steps from any of `starts` to each state they reach,
// every step counting 1, for every state reached (the starts at 0).
// `steps` gives the states one step on (see the top of this header).
template <std::ranges::input_range Starts, typename Steps>
hash_map<internal::state_of<Starts>, integer> breadth_first(
    const Starts& starts, Steps steps) {
  internal::hashed_distances<internal::state_of<Starts>> distances;
  internal::breadth_first_into<internal::state_of<Starts>>(
      distances, starts, steps, internal::no_goal);
  return std::move(distances.of);
}
template <typename State, typename Steps>
hash_map<State, integer> breadth_first(std::initializer_list<State> starts,
                                       Steps steps) {
  return breadth_first<std::initializer_list<State>>(starts, std::move(steps));
}

// The same for states with dense indices: returns `count` distances, the
// fewest steps to the state of index i at i, unreached where none leads.
// index(state) must be below `count` for every state the steps give.
template <std::ranges::input_range Starts, typename Index, typename Steps>
std::vector<integer> breadth_first(std::size_t count, Index index,
                                   const Starts& starts, Steps steps) {
  internal::dense_distances<Index> distances{internal::unreached_list(count),
                                             std::move(index)};
  internal::breadth_first_into<internal::state_of<Starts>>(
      distances, starts, steps, internal::no_goal);
  return std::move(distances.of);
}
template <typename State, typename Index, typename Steps>
std::vector<integer> breadth_first(std::size_t count, Index index,
                                   std::initializer_list<State> starts,
                                   Steps steps) {
  return breadth_first<std::initializer_list<State>>(count, std::move(index),
                                                     starts, std::move(steps));
}

// Returns a state for which goal(state) holds that is fewest steps from any
// of `starts`, with that count, or none where no goal is reached. The search
// stops there; where several goals are as near, which one it returns is
// unspecified.
template <std::ranges::input_range Starts, typename Steps, typename Goal>
std::optional<reached<internal::state_of<Starts>>> breadth_first_to(
    const Starts& starts, Steps steps, Goal goal) {
  internal::hashed_distances<internal::state_of<Starts>> distances;
  return internal::breadth_first_into<internal::state_of<Starts>>(
      distances, starts, steps, goal);
}
template <typename State, typename Steps, typename Goal>
std::optional<reached<State>> breadth_first_to(
    std::initializer_list<State> starts, Steps steps, Goal goal) {
  return breadth_first_to<std::initializer_list<State>>(
      starts, std::move(steps), std::move(goal));
}

// Returns the least cost from any of `starts` to each state they reach, for
// every state reached (the starts at 0). `steps` gives the states one step
// on and the cost of each step (see the top of this header).
template <std::ranges::input_range Starts, typename Steps>
hash_map<internal::state_of<Starts>, integer> cheapest_first(
    const Starts& starts, Steps steps) {
  internal::hashed_distances<internal::state_of<Starts>> distances;
  internal::cheapest_first_into<internal::state_of<Starts>>(
      distances, starts, steps, internal::no_goal);
  return std::move(distances.of);
}
template <typename State, typename Steps>
hash_map<State, integer> cheapest_first(std::initializer_list<State> starts,
                                        Steps steps) {
  return cheapest_first<std::initializer_list<State>>(starts, std::move(steps));
}

// The same for states with dense indices: returns `count` distances, the
// least cost of the state of index i at i, unreached where no path leads.
// index(state) must be below `count` for every state the steps give.
template <std::ranges::input_range Starts, typename Index, typename Steps>
std::vector<integer> cheapest_first(std::size_t count, Index index,
                                    const Starts& starts, Steps steps) {
  internal::dense_distances<Index> distances{internal::unreached_list(count),
                                             std::move(index)};
  internal::cheapest_first_into<internal::state_of<Starts>>(
      distances, starts, steps, internal::no_goal);
  return std::move(distances.of);
}
template <typename State, typename Index, typename Steps>
std::vector<integer> cheapest_first(std::size_t count, Index index,
                                    std::initializer_list<State> starts,
                                    Steps steps) {
  return cheapest_first<std::initializer_list<State>>(count, std::move(index),
                                                      starts, std::move(steps));
}

// Returns a state for which goal(state) holds of the least cost from any of
// `starts`, with that cost, or none where no goal is reached. The search
// stops there; where several goals cost as little, which one it returns is
// unspecified.
template <std::ranges::input_range Starts, typename Steps, typename Goal>
std::optional<reached<internal::state_of<Starts>>> cheapest_first_to(
    const Starts& starts, Steps steps, Goal goal) {
  internal::hashed_distances<internal::state_of<Starts>> distances;
  return internal::cheapest_first_into<internal::state_of<Starts>>(
      distances, starts, steps, goal);
}
template <typename State, typename Steps, typename Goal>
std::optional<reached<State>> cheapest_first_to(
    std::initializer_list<State> starts, Steps steps, Goal goal) {
  return cheapest_first_to<std::initializer_list<State>>(
      starts, std::move(steps), std::move(goal));
}

}  // namespace daybook
