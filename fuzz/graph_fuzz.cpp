// The largest clique of src/graph.hpp on small graphs that the input
// draws, against the least of the largest by their definition
// (tests/reference/plain_graph.hpp), and again after the nodes are
// renumbered by the order of names the input gives them (sort_names).
//
// The input: a byte for the count of nodes (1 to 16), a byte of a name for
// each node (names may repeat: such nodes share one), then two bytes an
// arc, each a node modulo the count, an edge where the first byte's top bit
// is set and one way otherwise, for at most 64 arcs. Only the edges of arcs
// that have their reverse count for the clique.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "graph.hpp"
#include "plain_graph.hpp"

namespace {

void require(bool holds, const char* what) {
  if (holds) return;
  (void)std::fprintf(stderr, "graph differs: %s\n", what);
  std::abort();
}

// The least largest clique of `g` by definition, over its nodes 0 to
// count - 1: two nodes are joined where an arc leads each way.
std::vector<std::size_t> by_definition(const daybook::graph& g,
                                       std::size_t count) {
  std::vector<std::vector<bool>> joined(count, std::vector<bool>(count));
  for (std::size_t a = 0; a < count; ++a)
    for (std::size_t b = 0; b < count; ++b)
      joined[a][b] =
          a != b && daybook::adjacent(g, a, b) && daybook::adjacent(g, b, a);
  return daybook_test::least_largest_clique(joined);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 1) return 0;
  const std::size_t count = 1 + data[0] % 16;
  if (size < 1 + count) return 0;
  const std::string letters(reinterpret_cast<const char*>(data + 1), count);
  daybook::names ids;
  std::vector<std::size_t> node_of(count);
  for (std::size_t i = 0; i < count; ++i)
    node_of[i] = daybook::intern(ids, std::string_view(letters).substr(i, 1));
  daybook::graph g;
  g.lists.resize(ids.name.size());
  const std::size_t arcs = std::min<std::size_t>((size - 1 - count) / 2, 64);
  for (std::size_t i = 0; i < arcs; ++i) {
    const std::uint8_t first = data[1 + count + 2 * i];
    const std::size_t a = node_of[first % count];
    const std::size_t b = node_of[data[2 + count + 2 * i] % count];
    if ((first & 0x80) != 0) {
      daybook::add_edge(g, a, b);
    } else {
      daybook::add_arc(g, a, b);
    }
  }
  // The clique of the edges alone: an arc without its reverse is no link.
  daybook::graph edges;
  edges.lists.resize(g.lists.size());
  for (std::size_t a = 0; a < g.lists.size(); ++a)
    for (const std::size_t b : g.lists[a])
      if (daybook::adjacent(g, b, a)) daybook::add_arc(edges, a, b);
  require(daybook::largest_clique(edges) ==
              by_definition(edges, edges.lists.size()),
          "the least largest clique");
  // Renumbered in the names' order, the least clique is the least by name.
  daybook::sort_names(ids, edges);
  require(std::is_sorted(ids.name.begin(), ids.name.end()), "names sorted");
  const std::vector<std::size_t> clique = daybook::largest_clique(edges);
  require(clique == by_definition(edges, edges.lists.size()),
          "the least largest clique by name");
  const std::vector<std::string_view> names = daybook::names_of(ids, clique);
  require(std::is_sorted(names.begin(), names.end()), "its names sorted");
  return 0;
}
