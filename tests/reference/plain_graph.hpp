// The least of the largest cliques of a small graph by their definition:
// every set of nodes tried, the cliques among them kept, the largest taken
// and, of those as large, the least list of nodes in ascending order.
// largest_clique of src/graph.hpp is compared with it by
// tests/graph_test.cpp and the fuzz target `graph`; nothing here calls its
// code.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace daybook_test {

// Returns the least largest clique of the nodes 0 to joined.size() - 1,
// where joined[a][b] says whether an edge links a and b (a node's link to
// itself is never looked at); none for no nodes. At most 20 nodes.
inline std::vector<std::size_t> least_largest_clique(
    const std::vector<std::vector<bool>>& joined) {
  const std::size_t count = joined.size();
  assert(count <= 20);
  std::vector<std::size_t> best;
  for (std::uint32_t set = 1; set < std::uint32_t{1} << count; ++set) {
    std::vector<std::size_t> nodes;
    for (std::size_t a = 0; a < count; ++a)
      if (set >> a & 1) nodes.push_back(a);
    bool clique = true;
    for (std::size_t i = 0; i < nodes.size(); ++i)
      for (std::size_t j = i + 1; j < nodes.size(); ++j)
        clique = clique && joined[nodes[i]][nodes[j]];
    if (!clique) continue;
    if (nodes.size() > best.size() ||
        (nodes.size() == best.size() && nodes < best))
      best = nodes;
  }
  return best;
}

}  // namespace daybook_test
