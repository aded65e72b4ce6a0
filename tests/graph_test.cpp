// The names and graphs of src/graph.hpp against plain definitions: names
// against a std::map of the names seen in order, arcs against a std::set of
// pairs, triangles against every three nodes, the largest clique against
// every set of nodes, on random graphs with self-loops, repeated arcs and
// nodes without arcs.
#include "graph.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using daybook::graph;
using daybook::names;

// A temporary std::string would leave its name dangling.
template <typename Text>
constexpr bool interns = requires(names& ids, Text&& text) {
  daybook::intern(ids, std::forward<Text>(text));
};
static_assert(!interns<std::string>);
static_assert(interns<std::string&> && interns<std::string_view>);

TEST(Names, AreNumberedInTheOrderFirstSeen) {
  std::mt19937_64 random(3);
  // Names of one to three letters of "abc", some of them prefixes of others.
  std::vector<std::string> pool;
  for (const std::string_view name :
       {"a", "b", "c", "ab", "ba", "abc", "aa", "ca", "bb", "cab"})
    pool.emplace_back(name);
  for (int round = 0; round < 200; ++round) {
    names ids;
    std::map<std::string, std::size_t> numbered;
    for (int i = 0; i < 30; ++i) {
      const std::string& name = pool[random() % pool.size()];
      const std::size_t expected =
          numbered.try_emplace(name, numbered.size()).first->second;
      ASSERT_EQ(daybook::intern(ids, name), expected);
    }
    ASSERT_EQ(ids.name.size(), numbered.size());
    for (const std::string& name : pool) {
      const auto place = numbered.find(name);
      const auto index = daybook::index_of(ids, name);
      ASSERT_EQ(index.has_value(), place != numbered.end()) << name;
      if (index) {
        EXPECT_EQ(ids.name[*index], name);
      }
    }
  }
  // The names are views of the caller's text.
  const std::string text = "ab-cd";
  names ids;
  daybook::intern(ids, std::string_view(text).substr(3));
  EXPECT_EQ(ids.name[0].data(), text.data() + 3);
}

// Random arcs among up to 15 nodes, self-loops and repeats among them.
std::vector<std::pair<std::size_t, std::size_t>> random_arcs(
    std::mt19937_64& random) {
  const std::size_t nodes = 1 + random() % 15;
  std::vector<std::pair<std::size_t, std::size_t>> arcs(random() % 40);
  for (auto& [from, to] : arcs) {
    from = random() % nodes;
    to = random() % nodes;
  }
  return arcs;
}

TEST(Graph, KeepsEachArcOnceInOrder) {
  std::mt19937_64 random(5);
  for (int round = 0; round < 500; ++round) {
    const bool edges = round % 2 == 1;
    graph g;
    std::set<std::pair<std::size_t, std::size_t>> arcs;
    std::size_t nodes = 0;
    for (const auto& [a, b] : random_arcs(random)) {
      const bool fresh = !arcs.contains({a, b});
      arcs.insert({a, b});
      if (edges) arcs.insert({b, a});
      nodes = std::max({nodes, a + 1, b + 1});
      ASSERT_EQ(edges ? daybook::add_edge(g, a, b) : daybook::add_arc(g, a, b),
                fresh);
    }
    ASSERT_EQ(g.lists.size(), nodes);
    // One past the nodes, which has no arcs.
    for (std::size_t a = 0; a <= nodes; ++a) {
      std::vector<std::size_t> expected;
      for (std::size_t b = 0; b <= nodes; ++b) {
        if (arcs.contains({a, b})) expected.push_back(b);
        EXPECT_EQ(daybook::adjacent(g, a, b), arcs.contains({a, b}));
      }
      const auto list = daybook::neighbours(g, a);
      EXPECT_EQ(std::vector<std::size_t>(list.begin(), list.end()), expected);
      for (std::size_t b = 0; b <= nodes; ++b) {
        std::vector<std::size_t> both;
        for (std::size_t c = 0; c <= nodes; ++c)
          if (arcs.contains({a, c}) && arcs.contains({b, c})) both.push_back(c);
        EXPECT_EQ(daybook::common_neighbours(g, a, b), both);
      }
    }
  }
}

// A random graph of edges, and whether each two nodes have one.
struct edges {
  graph g;
  std::vector<std::vector<bool>> joined;
};
edges random_edges(std::mt19937_64& random) {
  edges e;
  const std::size_t nodes = 1 + random() % 12;
  e.joined.assign(nodes, std::vector<bool>(nodes, false));
  // From few edges to nearly all, so that cliques of every size turn up.
  const std::size_t percent = random() % 100;
  for (std::size_t a = 0; a < nodes; ++a) {
    for (std::size_t b = a; b < nodes; ++b) {
      if (random() % 100 >= percent) continue;
      daybook::add_edge(e.g, a, b);
      e.joined[a][b] = e.joined[b][a] = a != b;
    }
  }
  return e;
}

TEST(Graph, FindsEveryTriangleOnce) {
  std::mt19937_64 random(8);
  for (int round = 0; round < 500; ++round) {
    const edges e = random_edges(random);
    const std::size_t n = e.g.lists.size();
    std::vector<std::array<std::size_t, 3>> expected;
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = a + 1; b < n; ++b)
        for (std::size_t c = b + 1; c < n; ++c)
          if (e.joined[a][b] && e.joined[b][c] && e.joined[a][c])
            expected.push_back({a, b, c});
    EXPECT_EQ(daybook::triangles(e.g), expected) << "round " << round;
  }
}

TEST(Graph, FindsALargestClique) {
  std::mt19937_64 random(13);
  EXPECT_TRUE(daybook::largest_clique(graph{}).empty());
  for (int round = 0; round < 500; ++round) {
    const edges e = random_edges(random);
    const std::size_t n = e.g.lists.size();
    std::size_t largest = 0;
    for (std::size_t set = 1; set < std::size_t{1} << n; ++set) {
      bool clique = true;
      for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
          if ((set >> a & 1) && (set >> b & 1) && !e.joined[a][b])
            clique = false;
      if (clique) largest = std::max<std::size_t>(largest, std::popcount(set));
    }
    const std::vector<std::size_t> found = daybook::largest_clique(e.g);
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(found.size(), largest);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    for (std::size_t i = 0; i < found.size(); ++i)
      for (std::size_t j = i + 1; j < found.size(); ++j)
        EXPECT_TRUE(e.joined[found[i]][found[j]]);
  }
}

}  // namespace
