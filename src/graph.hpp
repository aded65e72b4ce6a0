// Graphs of named nodes: names made into dense indices, 0, 1, 2, ..., and
// the arcs between those, as each node's sorted list of neighbours.
//
//   names ids; graph links;              // then for each line "ab-cd":
//   const auto [a, b] = split_once(line, "-");
//   const std::size_t from = intern(ids, a);   // a before b: see intern
//   add_edge(links, from, intern(ids, b));
//   for (const auto& [a, b, c] : triangles(links)) ...  // ids.name[a] ...
//   sort_names(ids, links);   // indices in the names' order, and then
//   return {joined(names_of(ids, largest_clique(links)))};  // "ab,cd,ef"
//
// An arc leads from one node to another; an edge is an arc each way, for
// an input of links such as "ab-cd". A node's neighbours are the nodes its
// arcs lead to, ascending, without repeats: adjacent(g, a, b) is a binary
// search, and the common neighbours of two nodes one merge of their lists.
// Adding an arc takes time of the order of its node's count of neighbours
// (a list kept sorted), which is small where nodes have few.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sets.hpp"

namespace daybook {

// ---------------------------------------------------------------------------
// Names as indices

// The names of a day's nodes, each with an index: 0 for the first name
// interned, 1 for the next new one, and so on. Read both members as they
// are; add names through intern, which keeps them in step.
struct names {
  hash_map<std::string_view, std::size_t> index;  // the index of a name
  std::vector<std::string_view> name;             // the name of an index
};

// Returns the index of `name`, the next one, name.size(), where it is new.
// The names are views of the caller's text, which must outlive `names`
// (a temporary std::string does not compile). Two calls in the arguments
// of one call, as in add_edge(g, intern(ids, a), intern(ids, b)), happen in
// an order that C++ leaves to the compiler (g++ takes b first), and so do
// the indices they give; name each in a statement of its own where the
// indices must follow the order of the text.
inline std::size_t intern(names& names, std::string_view name) {
  const auto [place, fresh] = names.index.try_emplace(name, names.name.size());
  if (fresh) names.name.push_back(name);
  return place->second;
}
template <std::same_as<std::string> Text>
std::size_t intern(names& names, Text&& name) = delete;

// Returns the index of `name`, or none where it was never interned.
inline std::optional<std::size_t> index_of(const names& names,
                                           std::string_view name) {
  const auto place = names.index.find(name);
  if (place == names.index.end()) return std::nullopt;
  return place->second;
}

// Renumbers the names so that their indices follow the names' order,
// byte by byte as std::string_view compares them, and returns the new
// index of each old one (renumbered[old]). For an answer in the names'
// order: indices ascending are then names ascending.
inline std::vector<std::size_t> sort_names(names& names) {
  std::vector<std::size_t> by_name(names.name.size());
  for (std::size_t i = 0; i < by_name.size(); ++i) by_name[i] = i;
  std::sort(by_name.begin(), by_name.end(), [&](std::size_t a, std::size_t b) {
    return names.name[a] < names.name[b];
  });
  std::vector<std::size_t> renumbered(by_name.size());
  std::vector<std::string_view> sorted(by_name.size());
  for (std::size_t i = 0; i < by_name.size(); ++i) {
    renumbered[by_name[i]] = i;
    sorted[i] = names.name[by_name[i]];
    names.index[sorted[i]] = i;
  }
  names.name = std::move(sorted);
  return renumbered;
}

// Returns the names of `nodes`, in their order: joined(names_of(ids,
// clique)) is an answer such as "ab,cd". Each node must have a name.
inline std::vector<std::string_view> names_of(
    const names& names, std::span<const std::size_t> nodes) {
  std::vector<std::string_view> found;
  found.reserve(nodes.size());
  for (const std::size_t node : nodes) {
    assert(node < names.name.size());
    found.push_back(names.name[node]);
  }
  return found;
}

// ---------------------------------------------------------------------------
// Arcs and edges

// The arcs between nodes 0, 1, 2, ...: lists[a] holds the neighbours of a,
// ascending, without repeats, and a node past the end of lists has none.
// Read lists as it is; add arcs through add_arc and add_edge, which keep
// that order.
struct graph {
  std::vector<std::vector<std::size_t>> lists;
};

// Adds the arc from `from` to `to` and returns whether it is new. Afterwards
// lists covers both nodes: lists.size() is above each.
inline bool add_arc(graph& g, std::size_t from, std::size_t to) {
  const std::size_t higher = std::max(from, to);
  if (higher >= g.lists.size()) g.lists.resize(higher + 1);
  std::vector<std::size_t>& list = g.lists[from];
  // Inputs often name a node's neighbours in order: then the arc goes last.
  if (list.empty() || list.back() < to) {
    list.push_back(to);
    return true;
  }
  const auto place = std::lower_bound(list.begin(), list.end(), to);
  if (*place == to) return false;
  list.insert(place, to);
  return true;
}

// Adds the edge between `a` and `b`, an arc each way (one arc where a is
// b), and returns whether it is new.
inline bool add_edge(graph& g, std::size_t a, std::size_t b) {
  const bool fresh = add_arc(g, a, b);
  add_arc(g, b, a);
  return fresh;
}

// Returns the neighbours of `node`, ascending: none where it has no arcs.
inline std::span<const std::size_t> neighbours(const graph& g,
                                               std::size_t node) {
  if (node >= g.lists.size()) return {};
  return g.lists[node];
}

// Returns whether an arc leads from `from` to `to` (for an edge, either
// way round).
inline bool adjacent(const graph& g, std::size_t from, std::size_t to) {
  const std::span<const std::size_t> list = neighbours(g, from);
  return std::binary_search(list.begin(), list.end(), to);
}

// Returns the values in both `a` and `b`, ascending, which must each be
// ascending without repeats.
inline std::vector<std::size_t> intersection(std::span<const std::size_t> a,
                                             std::span<const std::size_t> b) {
  assert(std::is_sorted(a.begin(), a.end()) &&
         std::is_sorted(b.begin(), b.end()));
  std::vector<std::size_t> both;
  // A short list against a long one, as a node of one neighbour against a
  // hub's: each value of the short one is sought in the long one from
  // where the last was found, so that the clique search of a star of n
  // leaves takes n log n steps rather than n^2.
  const std::span<const std::size_t> shorter = a.size() <= b.size() ? a : b;
  const std::span<const std::size_t> longer = a.size() <= b.size() ? b : a;
  if (shorter.size() * 16 < longer.size()) {
    auto from = longer.begin();
    for (const std::size_t value : shorter) {
      from = std::lower_bound(from, longer.end(), value);
      if (from == longer.end()) break;
      if (*from == value) both.push_back(value);
    }
    return both;
  }
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(),
                        std::back_inserter(both));
  return both;
}

// Returns the nodes that arcs from both `a` and `b` lead to, ascending.
inline std::vector<std::size_t> common_neighbours(const graph& g, std::size_t a,
                                                  std::size_t b) {
  return intersection(neighbours(g, a), neighbours(g, b));
}

// Renumbers the names and the nodes of `g` alike, as sort_names(names)
// does, so that the least of a graph's cliques or triangles is the least
// by name, and a list of nodes ascending lists their names ascending:
//   sort_names(ids, links);
//   return {joined(names_of(ids, largest_clique(links)))};
// Every node of g must have a name (g.lists.size() <= names.name.size(),
// asserted); afterwards g.lists covers every name.
inline void sort_names(names& names, graph& g) {
  assert(g.lists.size() <= names.name.size());
  const std::vector<std::size_t> renumbered = sort_names(names);
  std::vector<std::vector<std::size_t>> lists(renumbered.size());
  for (std::size_t a = 0; a < g.lists.size(); ++a) {
    std::vector<std::size_t>& list = lists[renumbered[a]];
    for (const std::size_t b : g.lists[a]) list.push_back(renumbered[b]);
    std::sort(list.begin(), list.end());
  }
  g.lists = std::move(lists);
}

// ---------------------------------------------------------------------------
// Triangles and cliques, of graphs of edges: every arc of `g` must have
// its reverse. An arc from a node to itself is left out of both.

// Returns every three nodes a < b < c with an edge between each two, each
// set once, in ascending order of {a, b, c}.
inline std::vector<std::array<std::size_t, 3>> triangles(const graph& g) {
  std::vector<std::array<std::size_t, 3>> found;
  for (std::size_t a = 0; a < g.lists.size(); ++a) {
    const std::vector<std::size_t>& of_a = g.lists[a];
    for (auto b = std::upper_bound(of_a.begin(), of_a.end(), a);
         b != of_a.end(); ++b) {
      assert(adjacent(g, *b, a));
      // The c above b next to both: a merge of the two lists past b.
      const std::vector<std::size_t>& of_b = g.lists[*b];
      auto x = b + 1;
      auto y = std::upper_bound(of_b.begin(), of_b.end(), *b);
      while (x != of_a.end() && y != of_b.end()) {
        if (*x < *y) {
          ++x;
        } else if (*y < *x) {
          ++y;
        } else {
          found.push_back({a, *b, *x});
          ++x;
          ++y;
        }
      }
    }
  }
  return found;
}

namespace internal {

// A step of the clique search below: the nodes that could join the clique
// chosen so far (`open`) and those that could too but have been tried
// (`closed`), each ascending; the nodes of `open` to try from here, and
// how many of them have been.
struct clique_step {
  std::vector<std::size_t> open;
  std::vector<std::size_t> closed;
  std::vector<std::size_t> tried;
  std::size_t taken = 0;
};

// Begins a step of the clique search for `chosen`: keeps `chosen` in `best`
// where it can grow no more and is larger than the best, or as large and
// less; otherwise, unless no clique from here can be larger than the best
// or as large and less, adds the step to `steps`.
inline void begin_clique_step(const graph& g,
                              const std::vector<std::size_t>& chosen,
                              std::vector<std::size_t> open,
                              std::vector<std::size_t> closed,
                              std::vector<std::size_t>& best,
                              std::vector<clique_step>& steps) {
  if (open.empty()) {
    if (!closed.empty() || chosen.size() < best.size()) return;
    std::vector<std::size_t> found = chosen;
    std::sort(found.begin(), found.end());
    if (found.size() > best.size() || found < best) best = std::move(found);
    return;
  }
  if (chosen.size() + open.size() < best.size()) return;
  // Every clique that can grow no more holds the pivot or a node not next
  // to it, so the pivot's neighbours need no search of their own.
  std::size_t pivot = open.front();
  std::size_t most = 0;
  for (const std::vector<std::size_t>* set : {&open, &closed}) {
    for (const std::size_t u : *set) {
      const std::size_t count = intersection(open, neighbours(g, u)).size();
      if (count >= most) {
        most = count;
        pivot = u;
      }
    }
  }
  // Sought one by one, as in intersection(): the pivot may be a hub.
  std::vector<std::size_t> tried;
  for (const std::size_t v : open)
    if (!adjacent(g, pivot, v)) tried.push_back(v);
  steps.push_back({std::move(open), std::move(closed), std::move(tried)});
}

// Bron and Kerbosch's search with a pivot, from the clique `chosen`, whose
// nodes `open` could join and `closed` could too but have been tried: keeps
// in `best` the largest clique found, ascending, the least of those found
// where they tie. Its steps wait in a list rather than on the call stack,
// which a clique of thousands of nodes would take as deep.
inline void grow_clique(const graph& g, std::vector<std::size_t>& chosen,
                        std::vector<std::size_t> open,
                        std::vector<std::size_t> closed,
                        std::vector<std::size_t>& best) {
  [[maybe_unused]] const std::size_t base = chosen.size();
  std::vector<clique_step> steps;
  begin_clique_step(g, chosen, std::move(open), std::move(closed), best, steps);
  while (!steps.empty()) {
    clique_step& step = steps.back();
    if (step.taken > 0) {
      // The node taken last has been tried with every clique it is in.
      const std::size_t v = step.tried[step.taken - 1];
      chosen.pop_back();
      step.open.erase(std::lower_bound(step.open.begin(), step.open.end(), v));
      step.closed.insert(
          std::lower_bound(step.closed.begin(), step.closed.end(), v), v);
    }
    if (step.taken == step.tried.size()) {
      steps.pop_back();
      continue;
    }
    const std::size_t v = step.tried[step.taken++];
    const std::span<const std::size_t> of_v = neighbours(g, v);
    chosen.push_back(v);
    // `step` may move as the list grows: both sets are made first.
    std::vector<std::size_t> next_open = intersection(step.open, of_v);
    std::vector<std::size_t> next_closed = intersection(step.closed, of_v);
    begin_clique_step(g, chosen, std::move(next_open), std::move(next_closed),
                      best, steps);
  }
  assert(chosen.size() == base);
}

// Returns the nodes of `g` in an order of degeneracy: each node has the
// fewest neighbours among those not before it (Batagelj and Zaversnik's
// buckets, time linear in the nodes and arcs). Then every node has at most
// the graph's degeneracy of neighbours after it, however many it has.
inline std::vector<std::size_t> degeneracy_order(const graph& g) {
  const std::size_t count = g.lists.size();
  std::vector<std::size_t> degree(count);
  std::size_t most = 0;
  for (std::size_t a = 0; a < count; ++a) {
    degree[a] = g.lists[a].size();
    most = std::max(most, degree[a]);
  }
  // The nodes by degree, and where each degree's nodes begin.
  std::vector<std::size_t> begin(most + 2, 0);
  for (const std::size_t d : degree) ++begin[d + 1];
  for (std::size_t d = 1; d < begin.size(); ++d) begin[d] += begin[d - 1];
  std::vector<std::size_t> order(count);
  std::vector<std::size_t> place(count);
  {
    std::vector<std::size_t> next(begin.begin(), begin.end() - 1);
    for (std::size_t a = 0; a < count; ++a) {
      place[a] = next[degree[a]]++;
      order[place[a]] = a;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t a = order[i];
    for (const std::size_t b : g.lists[a]) {
      if (degree[b] <= degree[a]) continue;
      // b moves to the front of its degree's nodes, and then down one.
      const std::size_t front = begin[degree[b]];
      const std::size_t other = order[front];
      std::swap(order[place[b]], order[front]);
      std::swap(place[b], place[other]);
      ++begin[degree[b]];
      --degree[b];
    }
  }
  return order;
}

}  // namespace internal

// Returns the nodes of a largest clique, nodes with an edge between each
// two, ascending: the least of the largest, compared as lists, where
// several are as large; one node (0) where there are no edges, none for an
// empty graph. Each node's search is over its neighbours after it in an
// order of degeneracy, so a sparse graph of many nodes takes little time
// (40,000 links among 80,000 nodes: 16 ms for the whole program, where one
// search from every node at once took 937 ms); the search takes time
// exponential in the worst case.
inline std::vector<std::size_t> largest_clique(const graph& g) {
  // Arcs from a node to itself would let it join its own cliques twice.
  graph plain;
  plain.lists.resize(g.lists.size());
  for (std::size_t a = 0; a < g.lists.size(); ++a)
    for (const std::size_t b : g.lists[a])
      if (b != a) plain.lists[a].push_back(b);
  const std::vector<std::size_t> order = internal::degeneracy_order(plain);
  std::vector<std::size_t> rank(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) rank[order[i]] = i;
  std::vector<std::size_t> chosen;
  std::vector<std::size_t> best;
  for (const std::size_t a : order) {
    // The cliques whose first node in the order is a: its later neighbours
    // may join, its earlier ones were searched from before.
    std::vector<std::size_t> later;
    std::vector<std::size_t> earlier;
    for (const std::size_t b : plain.lists[a])
      (rank[b] > rank[a] ? later : earlier).push_back(b);
    if (later.size() + 1 < best.size()) continue;
    chosen.assign(1, a);
    internal::grow_clique(plain, chosen, std::move(later), std::move(earlier),
                          best);
  }
  return best;
}

}  // namespace daybook
