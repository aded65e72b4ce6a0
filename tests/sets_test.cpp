// The sets and maps of src/sets.hpp against std::set and std::map: of
// points, of pairs and of integers, with the keys that a walk might keep.
#include "sets.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plain_grid.hpp"
#include "point.hpp"

namespace {

using daybook::integer;
using daybook::point;

constexpr integer most = std::numeric_limits<integer>::max();
constexpr integer least = std::numeric_limits<integer>::min();

// The points a walk might keep: neighbours, far ones, and ones that differ
// only in a high bit or by swapped coordinates.
std::vector<point> keys() {
  std::vector<point> points;
  for (integer r = -3; r <= 3; ++r)
    for (integer c = -3; c <= 3; ++c) points.push_back({r, c});
  for (const integer far :
       {most, least, integer{1} << 32, integer{1} << 62, -(integer{1} << 62)})
    for (const integer near : {integer{0}, integer{1}, integer{-1}}) {
      points.push_back({far, near});
      points.push_back({near, far});
    }
  return points;
}

TEST(Sets, HashSetsOfPointsHoldWhatStdSetHolds) {
  daybook::hash_set<point> fast;
  std::unordered_set<point> by_std_hash;
  std::set<point> plain;
  const std::vector<point> points = keys();
  // Inserts each point, every third twice, and erases every fifth.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const point p = points[i];
    EXPECT_EQ(fast.insert(p).second, plain.insert(p).second);
    by_std_hash.insert(p);
    if (i % 3 == 0) {
      EXPECT_FALSE(fast.insert(p).second);
    }
    if (i % 5 == 0) {
      EXPECT_EQ(fast.erase(p), plain.erase(p));
      by_std_hash.erase(p);
    }
  }
  EXPECT_EQ(fast.size(), plain.size());
  EXPECT_EQ(by_std_hash.size(), plain.size());
  for (const point p : points) {
    EXPECT_EQ(fast.contains(p), plain.contains(p)) << daybook_test::shown(p);
    EXPECT_EQ(by_std_hash.contains(p), plain.contains(p));
  }
  EXPECT_EQ(std::set<point>(fast.begin(), fast.end()), plain);
}

TEST(Sets, MapsOfPairsAndSetsOfIntegers) {
  daybook::hash_map<std::pair<integer, integer>, integer> fast;
  std::map<std::pair<integer, integer>, integer> plain;
  for (const point p : keys()) {
    const std::pair<integer, integer> key{p.row, p.column};
    const std::pair<integer, integer> swapped{p.column, p.row};
    fast[key] += 1;
    plain[key] += 1;
    fast[swapped] += 10;
    plain[swapped] += 10;
  }
  EXPECT_EQ(std::map(fast.begin(), fast.end()), plain);
  daybook::hash_set<integer> numbers = {most, least, 0, -1};
  EXPECT_TRUE(numbers.contains(least));
  EXPECT_FALSE(numbers.contains(1));
  EXPECT_EQ(numbers.size(), 4U);
}

}  // namespace
