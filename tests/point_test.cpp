// The points and directions of src/point.hpp against plain definitions:
// arithmetic coordinate by coordinate in uint64_t, the order row by row,
// turns and neighbours step by step, the distance by wrapped differences,
// and the hashes of equal points.
#include "point.hpp"

#include <absl/hash/hash.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "plain_grid.hpp"
#include "reference.hpp"

namespace {

using daybook::integer;
using daybook::point;

// The two ends of the range lie one step apart modulo 2^64: most + 1 wraps to least, and least
// negated is least again.
constexpr integer most = std::numeric_limits<integer>::max();
constexpr integer least = std::numeric_limits<integer>::min();

// ---------------------------------------------------------------------------
// Points

// a + b, a - b and a * k coordinate by coordinate, in uint64_t.
integer plus(integer a, integer b) {
  // Signed overflow is undefined in C++, while unsigned arithmetic wraps modulo 2^64, so the sum
  // is taken unsigned and its bits cast back: plus(most, 1) is least.
  return static_cast<integer>(static_cast<std::uint64_t>(a) +
                              static_cast<std::uint64_t>(b));
}
integer minus(integer a, integer b) {
  return static_cast<integer>(static_cast<std::uint64_t>(a) -
                              static_cast<std::uint64_t>(b));
}
integer times(integer a, integer b) {
  // The low 64 bits of a product are the same for signed and unsigned factors, so negative values
  // come out right too: times(least, -1) is least.
  return static_cast<integer>(static_cast<std::uint64_t>(a) *
                              static_cast<std::uint64_t>(b));
}

TEST(Point, ArithmeticWrapsInEachCoordinate) {
  const integer values[] = {0,         1,    -1,       2,     -7,
                            1LL << 32, most, most - 1, least, least + 1};
  for (const integer a : values) {
    for (const integer b : values) {
      for (const integer k :
           {integer{0}, integer{1}, integer{-1}, integer{3}, most, least}) {
        const point p{a, b};
        // b is the row here but the column of p, and k is both q's column and the factor below, so
        // three loops reach both coordinates and a mix-up of row and column shows.
        const point q{b, k};
        SCOPED_TRACE(daybook_test::shown(p) + " " + daybook_test::shown(q) +
                     " k=" + std::to_string(k));
        EXPECT_EQ(p + q, (point{plus(a, b), plus(b, k)}));
        EXPECT_EQ(p - q, (point{minus(a, b), minus(b, k)}));
        EXPECT_EQ(-p, (point{minus(0, a), minus(0, b)}));
        EXPECT_EQ(p * k, (point{times(a, k), times(b, k)}));
        EXPECT_EQ(k * p, p * k);
        point moved = p;
        moved += q;
        EXPECT_EQ(moved, p + q);
        // Wrapping loses nothing: taking q away again gives p back even where the sum passed an
        // end of the range.
        moved -= q;
        EXPECT_EQ(moved, p);
      }
    }
  }
}

TEST(Point, OrdersRowByRow) {
  // The rows go in ascending but the columns out of order, so that sorting has work to do within
  // each row.
  std::vector<point> points;
  for (const integer r : {least, integer{-1}, integer{0}, integer{2}, most})
    for (const integer c : {most, integer{0}, least, integer{-3}})
      points.push_back({r, c});
  std::vector<point> sorted = points;
  std::ranges::sort(sorted);
  // Compares with < and never by a difference, which would wrap: least - most is 1 and would put
  // least after most. The points are all distinct, so just one sorted order exists and the two
  // sorts must agree.
  std::ranges::sort(points, [](const point& a, const point& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  EXPECT_EQ(sorted, points);
  EXPECT_LT((point{0, 9}), (point{1, 0}));
  EXPECT_EQ((point{3, 4} <=> point{3, 4}), std::strong_ordering::equal);
}

// ---------------------------------------------------------------------------
// Directions

TEST(Directions, FourAreClockwiseFromUpAndTurnIntoEachOther) {
  using daybook::four_directions;
  EXPECT_EQ(four_directions[0], (point{-1, 0}));  // up lowers the row
  EXPECT_EQ(daybook::down, (point{1, 0}));
  EXPECT_EQ(daybook::left, (point{0, -1}));
  EXPECT_EQ(daybook::right, (point{0, 1}));
  for (std::size_t i = 0; i < 4; ++i) {
    const point d = four_directions[i];
    EXPECT_EQ(daybook::turn_right(d), four_directions[(i + 1) % 4]) << i;
    // (i + 3) % 4 is one entry back without taking the unsigned index below zero: from up, at 0,
    // it gives entry 3.
    EXPECT_EQ(daybook::turn_left(d), four_directions[(i + 3) % 4]) << i;
    EXPECT_EQ(-d, four_directions[(i + 2) % 4]) << i;  // the opposite step
  }
}

TEST(Directions, EightAreClockwiseFromUpAndEveryStepOnce) {
  using daybook::eight_directions;
  // A set drops repeats, so an entry listed twice in place of another would leave it short of the
  // eight expected steps. It forgets the order, which the checks after it look at.
  std::set<point> steps(eight_directions.begin(), eight_directions.end());
  std::set<point> expected;
  for (integer r = -1; r <= 1; ++r)
    for (integer c = -1; c <= 1; ++c)
      if (r != 0 || c != 0) expected.insert({r, c});
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(eight_directions[0], daybook::up);
  // A quarter turn is two eighths, for corners too.
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(daybook::turn_right(eight_directions[i]),
              eight_directions[(i + 2) % 8])
        << i;
    EXPECT_EQ(daybook::turn_left(eight_directions[i]),
              eight_directions[(i + 6) % 8])
        << i;
  }
}

TEST(Directions, TurnsKeepTheLengthAndWrapAtTheExtremes) {
  for (const point step : {point{3, -5}, point{most, least}, point{least, 0},
                           point{0, least}, point{most, most}}) {
    const point turned = daybook::turn_right(step);
    // A right turn takes (row, column) to (column, -row): up, (-1, 0), becomes (0, 1), right. The
    // negation goes through minus() because least has no positive counterpart, so {least, 0} turns
    // into {0, least}.
    EXPECT_EQ(turned, (point{step.column, minus(0, step.row)}));
    EXPECT_EQ(daybook::turn_left(turned), step);
    point back = step;
    // Four turns negate each coordinate twice, which restores even least.
    for (int i = 0; i < 4; ++i) back = daybook::turn_right(back);
    EXPECT_EQ(back, step);
  }
}

TEST(Directions, NeighboursAreThePointAndEachStepInOrder) {
  // Neighbours are not clipped at the ends of the range: a step down from row most lands on row
  // least.
  for (const point p : {point{0, 0}, point{5, -2}, point{most, most},
                        point{least, least}, point{least, most}}) {
    const auto four = daybook::neighbours4(p);
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(four[i],
                (point{plus(p.row, daybook::four_directions[i].row),
                       plus(p.column, daybook::four_directions[i].column)}));
    const auto eight = daybook::neighbours8(p);
    for (std::size_t i = 0; i < 8; ++i)
      EXPECT_EQ(eight[i], p + daybook::eight_directions[i]);
  }
}

TEST(Manhattan, SumsTheWrappedDistancesOfTheCoordinates) {
  struct Case {
    point a, b;
    integer expected;
  };
  // The second case is |1 - 4| + |2 - (-2)| = 3 + 4 = 7, and the third swaps its points to show
  // that the order does not matter.
  const Case cases[] = {
      {{0, 0}, {0, 0}, 0},
      {{1, 2}, {4, -2}, 7},
      {{4, -2}, {1, 2}, 7},
      {{-3, -3}, {3, 3}, 12},
      // The difference of the extremes wraps to -1, 1 away.
      {{most, 0}, {least, 0}, 1},
      {{0, least}, {0, 0}, least},  // 2^63, as bits
      {{least, least}, {0, 0}, 0},  // 2^63 + 2^63 wraps
  };
  for (const Case& c : cases)
    EXPECT_EQ(daybook::manhattan(c.a, c.b), c.expected)
        << daybook_test::shown(c.a) << " " << daybook_test::shown(c.b);
  // most / 2 and least / 2 - 1 are exactly 2^63 apart, the smallest distance that no longer fits
  // in an integer.
  const integer values[] = {0, 5, -5, most, least, most / 2, least / 2 - 1};
  for (const integer a : values)
    for (const integer b : values)
      for (const integer c : values) {
        // The rows are a and c, the columns b and a, so three values give both coordinates a pair
        // of their own.
        const point p{a, b};
        const point q{c, a};
        EXPECT_EQ(daybook::manhattan(p, q),
                  static_cast<integer>(daybook_test::distance(a, c) +
                                       daybook_test::distance(b, a)));
      }
}

// ---------------------------------------------------------------------------
// Hashes

TEST(Point, EqualPointsHashAlike) {
  const point a{12, -7};
  // Reaches the same point by a sum, 10 + 2 and -10 + 3. Equal points must hash alike, or a hash
  // container could miss a point that it holds; unequal ones may collide, so nothing is asked of
  // them.
  const point b = point{10, -10} + point{2, 3};
  EXPECT_EQ(std::hash<point>{}(a), std::hash<point>{}(b));
  EXPECT_EQ(absl::Hash<point>{}(a), absl::Hash<point>{}(b));
}

}  // namespace
