// Least costs over a graph of numbered states by their definition: the
// least sum of the costs along any path from a start, found by relaxing
// every arc until none lowers a cost (Bellman and Ford). The searches of
// src/search.hpp are compared with it by tests/search_test.cpp and the fuzz
// target `search`; nothing here calls their code.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "daybook.hpp"

namespace daybook_test {

// An arc from one state to another at a cost of at least 0.
struct plain_arc {
  std::size_t from = 0;
  std::size_t to = 0;
  daybook::integer cost = 0;
};

inline constexpr daybook::integer no_path =
    std::numeric_limits<daybook::integer>::max();

// Returns the least cost from any of `starts` to each of the states 0 to
// count - 1, no_path where none leads; every arc's states must be below
// count. Each cost is counted 1 where `unit` is set.
inline std::vector<daybook::integer> least_costs(
    std::size_t count, const std::vector<plain_arc>& arcs,
    const std::vector<std::size_t>& starts, bool unit = false) {
  std::vector<daybook::integer> cost(count, no_path);
  for (const std::size_t start : starts) cost[start] = 0;
  for (bool lowered = true; lowered;) {
    lowered = false;
    for (const plain_arc& arc : arcs) {
      if (cost[arc.from] == no_path) continue;
      const daybook::integer to = cost[arc.from] + (unit ? 1 : arc.cost);
      if (to < cost[arc.to]) {
        cost[arc.to] = to;
        lowered = true;
      }
    }
  }
  return cost;
}

}  // namespace daybook_test
