// The names and graphs of src/graph.hpp against plain definitions: names
// against a std::map of the names seen in order, arcs against a std::set of
// pairs, triangles against every three nodes, the least largest clique
// against every set of nodes (tests/reference/plain_graph.hpp), names
// sorted against a std::map, on random graphs with self-loops, repeated
// arcs and nodes without arcs.
#include "graph.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "plain_graph.hpp"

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
  // Every node is the graph's, those after the last edge too.
  e.g.lists.resize(nodes);
  return e;
}

// Lists of every ratio of lengths, either one the shorter, against
// std::set_intersection: a short list is sought in a long one value by
// value, lists of near lengths are walked side by side.
TEST(Graph, IntersectsListsOfAnyLengths) {
  std::mt19937_64 random(31);
  const auto sorted_list = [&](std::size_t length, std::size_t range) {
    std::set<std::size_t> values;
    while (values.size() < length) values.insert(random() % range);
    return std::vector<std::size_t>(values.begin(), values.end());
  };
  for (const std::size_t short_length : {0, 1, 2, 3, 7}) {
    for (const std::size_t long_length : {0, 1, 5, 40, 200, 1000}) {
      for (int trial = 0; trial < 20; ++trial) {
        // A narrow range makes values in common; a wide one few.
        const std::size_t range =
            2 * long_length + 8 + (trial % 2 == 0 ? 0 : 10000);
        const std::vector<std::size_t> a = sorted_list(short_length, range);
        const std::vector<std::size_t> b = sorted_list(long_length, range);
        std::vector<std::size_t> expected;
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(),
                              std::back_inserter(expected));
        EXPECT_EQ(daybook::intersection(a, b), expected)
            << short_length << " against " << long_length;
        EXPECT_EQ(daybook::intersection(b, a), expected)
            << long_length << " against " << short_length;
      }
    }
  }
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

// The least of the largest cliques, against every set of nodes.
TEST(Graph, FindsTheLeastLargestClique) {
  std::mt19937_64 random(13);
  EXPECT_TRUE(daybook::largest_clique(graph{}).empty());
  for (int round = 0; round < 1000; ++round) {
    const edges e = random_edges(random);
    EXPECT_EQ(daybook::largest_clique(e.g),
              daybook_test::least_largest_clique(e.joined))
        << "round " << round;
  }
}

// Many small parts, none linked with another, each with a few nodes of
// many links and many of few, as in a sparse graph of many nodes: the least
// largest clique of the whole is the least of those of the parts. Nodes
// are numbered across the parts in a shuffled order, so that a node's
// neighbours lie far and wide among the indices.
TEST(Graph, FindsTheLeastLargestCliqueAmongManyParts) {
  std::mt19937_64 random(21);
  for (int round = 0; round < 20; ++round) {
    const std::size_t parts = 300;
    std::vector<edges> each(parts);
    std::size_t count = 0;
    for (edges& part : each) {
      part = random_edges(random);
      count += part.joined.size();
    }
    std::vector<std::size_t> shuffled(count);
    for (std::size_t i = 0; i < count; ++i) shuffled[i] = i;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    graph g;
    std::vector<std::size_t> expected;
    std::size_t first = 0;
    for (const edges& part : each) {
      const std::size_t size = part.joined.size();
      for (std::size_t a = 0; a < size; ++a)
        for (std::size_t b = 0; b < size; ++b)
          if (part.joined[a][b])
            daybook::add_arc(g, shuffled[first + a], shuffled[first + b]);
      // The part's nodes in the order of their indices in g, for the
      // least clique by those.
      std::vector<std::size_t> by_index(size);
      for (std::size_t a = 0; a < size; ++a) by_index[a] = a;
      std::sort(by_index.begin(), by_index.end(), [&](auto a, auto b) {
        return shuffled[first + a] < shuffled[first + b];
      });
      std::vector<std::vector<bool>> joined(size, std::vector<bool>(size));
      for (std::size_t a = 0; a < size; ++a)
        for (std::size_t b = 0; b < size; ++b)
          joined[a][b] = part.joined[by_index[a]][by_index[b]];
      std::vector<std::size_t> clique =
          daybook_test::least_largest_clique(joined);
      for (std::size_t& node : clique) node = shuffled[first + by_index[node]];
      if (clique.size() > expected.size() ||
          (clique.size() == expected.size() && clique < expected))
        expected = clique;
      first += size;
    }
    // Nodes without links, whose cliques of one are least where no part
    // has an edge.
    g.lists.resize(count);
    EXPECT_EQ(daybook::largest_clique(g), expected) << "round " << round;
  }
}

// Names renumbered in their order, with the graph's nodes alike, against a
// std::map of the names and a std::set of the links by name.
TEST(Names, SortAndTakeTheGraphAlong) {
  std::mt19937_64 random(34);
  std::vector<std::string> pool;
  for (const std::string_view name :
       {"b", "a", "ab", "", "ba", "abc", "aa", "ca", "bb", "c", "zz", "a\xff"})
    pool.emplace_back(name);
  for (int round = 0; round < 300; ++round) {
    names ids;
    graph g;
    std::set<std::pair<std::string, std::string>> links;
    std::map<std::string, std::size_t> before;
    for (int i = 0; i < 20; ++i) {
      const std::string& a = pool[random() % pool.size()];
      const std::string& b = pool[random() % pool.size()];
      const std::size_t from = daybook::intern(ids, a);
      const std::size_t to = daybook::intern(ids, b);
      before[a] = from;
      before[b] = to;
      daybook::add_edge(g, from, to);
      links.insert({a, b});
      links.insert({b, a});
    }
    // One name without links.
    before[pool[3]] = daybook::intern(ids, pool[3]);
    names alone = ids;
    const std::vector<std::size_t> renumbered = daybook::sort_names(alone);
    daybook::sort_names(ids, g);
    std::size_t rank = 0;
    for (const auto& [name, old] : before) {
      EXPECT_EQ(renumbered[old], rank);
      EXPECT_EQ(ids.name[rank], name);
      EXPECT_EQ(daybook::index_of(ids, name), rank);
      EXPECT_EQ(alone.name[rank], name);
      ++rank;
    }
    ASSERT_EQ(ids.name.size(), before.size());
    ASSERT_EQ(g.lists.size(), before.size());
    for (std::size_t a = 0; a < ids.name.size(); ++a) {
      std::vector<std::size_t> expected;
      for (std::size_t b = 0; b < ids.name.size(); ++b)
        if (links.contains(
                {std::string(ids.name[a]), std::string(ids.name[b])}))
          expected.push_back(b);
      const auto list = daybook::neighbours(g, a);
      EXPECT_EQ(std::vector<std::size_t>(list.begin(), list.end()), expected);
    }
  }
}

// A network day's answer: the least largest clique by name, joined.
TEST(Names, GiveTheLeastCliqueByName) {
  const std::string text = "kc-de\nta-kc\nde-ta\nqp-ub\nub-ab\nab-qp\nta-x\n";
  names ids;
  graph links;
  for (const std::string_view line : daybook::lines(text)) {
    const auto [a, b] = daybook::split_once(line, "-");
    const std::size_t from = daybook::intern(ids, a);
    daybook::add_edge(links, from, daybook::intern(ids, b));
  }
  daybook::sort_names(ids, links);
  EXPECT_EQ(
      daybook::joined(daybook::names_of(ids, daybook::largest_clique(links))),
      "ab,qp,ub");
  EXPECT_TRUE(daybook::names_of(ids, {}).empty());
}

}  // namespace
