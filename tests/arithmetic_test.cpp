// The arithmetic of src/arithmetic.hpp against the definitions of what it
// computes, checked in 128 bits over every pair of a table of integers:
// every sign, the extremes and their neighbours, small numbers and
// numbers with many divisors; brute force where the numbers are small.
// And 128-bit answers, printed with every digit, through to the bytes
// that print_answers writes.
#include "arithmetic.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "daybook.hpp"

namespace {

using daybook::integer;
using daybook::unsigned_wide;
using daybook::wide;

constexpr integer min_integer = std::numeric_limits<integer>::min();
constexpr integer max_integer = std::numeric_limits<integer>::max();
constexpr wide two_to_the_63 = wide{1} << 63;

// Integers of every sign and size: the extremes and their neighbours,
// powers of two, small numbers, numbers with many divisors and primes,
// negated, and a few at random.
std::vector<integer> table() {
  std::vector<integer> values = {0,
                                 1,
                                 2,
                                 3,
                                 5,
                                 6,
                                 7,
                                 10,
                                 12,
                                 60,
                                 97,
                                 720720,
                                 1000000007,
                                 std::int64_t{1} << 31,
                                 std::int64_t{1} << 32,
                                 (std::int64_t{1} << 62) - 1,
                                 std::int64_t{1} << 62,
                                 4611686018427387847,  // a prime near 2^62
                                 max_integer - 1,
                                 max_integer};
  const std::size_t positive = values.size();
  for (std::size_t i = 1; i < positive; ++i) values.push_back(-values[i]);
  values.push_back(min_integer);
  std::mt19937_64 random(20260101);
  for (int i = 0; i < 8; ++i)
    values.push_back(static_cast<integer>(random()));  // wraps
  return values;
}

// The value that wraps to `exact` modulo 2^64, for a result that the
// comments define to wrap.
integer wrapped(wide exact) { return static_cast<integer>(exact); }

// ---------------------------------------------------------------------------
// Division

TEST(Division, FloorAndCeilAreTheQuotientsThatBoundA) {
  for (const integer a : table()) {
    for (const integer b : table()) {
      if (b == 0) continue;
      const integer down = daybook::floor_divide(a, b);
      const integer up = daybook::ceil_divide(a, b);
      const std::string what = std::to_string(a) + " / " + std::to_string(b);
      if (a == min_integer && b == -1) {
        // 2^63, which wraps.
        EXPECT_EQ(down, min_integer) << what;
        EXPECT_EQ(up, min_integer) << what;
        continue;
      }
      // down * b and up * b stand on either side of a, each less than |b|
      // away, on the side that its rounding says; exactly at a where b
      // divides it.
      const wide below = wide{down} * b;
      const wide above = wide{up} * b;
      const wide size = b < 0 ? -wide{b} : wide{b};
      if (b > 0) {
        EXPECT_TRUE(below <= a && a < below + size) << what;
        EXPECT_TRUE(above >= a && a > above - size) << what;
      } else {
        EXPECT_TRUE(below >= a && a > below - size) << what;
        EXPECT_TRUE(above <= a && a < above + size) << what;
      }
      EXPECT_EQ(down == up, wide{a} % b == 0) << what;
      if (HasFailure()) return;
    }
  }
}

TEST(Division, ModuloIsNeverNegativeAndDiffersFromAByAMultiple) {
  for (const integer a : table()) {
    for (const integer b : table()) {
      if (b == 0) continue;
      const integer remainder = daybook::modulo(a, b);
      const std::string what = std::to_string(a) + " mod " + std::to_string(b);
      const wide size = b < 0 ? -wide{b} : wide{b};
      EXPECT_TRUE(remainder >= 0 && remainder < size) << what;
      EXPECT_EQ((wide{a} - remainder) % b, 0) << what;
      if (b > 0) {
        // The identity with floor_divide, in wrapping arithmetic.
        const std::uint64_t back =
            static_cast<std::uint64_t>(daybook::floor_divide(a, b)) *
                static_cast<std::uint64_t>(b) +
            static_cast<std::uint64_t>(remainder);
        EXPECT_EQ(static_cast<integer>(back), a) << what;
      }
      if (HasFailure()) return;
    }
  }
}

TEST(Division, MultiplyModuloIsTheRemainderOfTheWholeProduct) {
  const std::vector<integer> values = table();
  for (const integer a : values) {
    for (const integer b : values) {
      for (const integer m :
           {integer{7}, integer{-1000000007}, max_integer, min_integer, a, b}) {
        if (m == 0) continue;
        const integer remainder = daybook::multiply_modulo(a, b, m);
        const wide size = m < 0 ? -wide{m} : wide{m};
        const std::string what = std::to_string(a) + " * " + std::to_string(b) +
                                 " mod " + std::to_string(m);
        EXPECT_TRUE(remainder >= 0 && remainder < size) << what;
        EXPECT_EQ((wide{a} * b - remainder) % m, 0) << what;
      }
      if (HasFailure()) return;
    }
  }
}

TEST(Division, SmallCasesRoundAsStated) {
  struct Case {
    integer a, b, down, up, remainder;
  };
  const Case cases[] = {
      {7, 2, 3, 4, 1},
      {-7, 2, -4, -3, 1},
      {7, -2, -4, -3, 1},
      {-7, -2, 3, 4, 1},
      {6, 3, 2, 2, 0},
      {-6, 3, -2, -2, 0},
      {0, -5, 0, 0, 0},
      {-1, 5, -1, 0, 4},
      {-1, -5, 0, 1, 4},
      {5, 1, 5, 5, 0},
      {5, -1, -5, -5, 0},
      {min_integer, 1, min_integer, min_integer, 0},
      {max_integer, -1, -max_integer, -max_integer, 0},
      {min_integer, min_integer, 1, 1, 0},
      {-1, min_integer, 0, 1, max_integer},
      {max_integer, min_integer, -1, 0, max_integer},
      {min_integer, max_integer, -2, -1, max_integer - 1},
  };
  for (const auto& [a, b, down, up, remainder] : cases) {
    EXPECT_EQ(daybook::floor_divide(a, b), down) << a << " / " << b;
    EXPECT_EQ(daybook::ceil_divide(a, b), up) << a << " / " << b;
    EXPECT_EQ(daybook::modulo(a, b), remainder) << a << " mod " << b;
  }
  static_assert(daybook::floor_divide(-7, 2) == -4, "usable in constants");
}

// The division helpers on every integer type a day computes with, against
// their definitions: q = floor_divide(a, b) leaves r = a - q * b with
// 0 <= r < b for b > 0 and b < r <= 0 for b < 0, ceil_divide the same on
// the other side, and modulo(a, b) is the r in [0, |b|) with a - r a
// multiple of b. For types of up to 64 bits each is checked exactly in
// 128 bits; for the 128-bit types, in arithmetic modulo 2^128, where the
// remainder still tells the quotient. The least value divided by -1 wraps
// to itself.
template <typename Number>
class DivisionOfEveryType : public testing::Test {};
using division_types =
    testing::Types<std::int8_t, short, int, long long, integer, std::uint8_t,
                   unsigned, std::uint64_t, wide, unsigned_wide>;
TYPED_TEST_SUITE(DivisionOfEveryType, division_types);

// Extremes and their neighbours, small values, and a few at random, in
// Number.
template <typename Number>
std::vector<Number> values_of() {
  using bits = daybook::internal::unsigned_of<Number>;
  constexpr bool is_signed = daybook::internal::signed_number<Number>;
  const bits all = ~bits{0};
  const auto largest = static_cast<Number>(is_signed ? all >> 1 : all);
  const auto least = static_cast<Number>(is_signed ? ~(all >> 1) : 0);
  std::vector<Number> values = {0,
                                1,
                                2,
                                3,
                                7,
                                10,
                                largest,
                                static_cast<Number>(largest - 1),
                                least,
                                static_cast<Number>(least + 1),
                                static_cast<Number>(largest / 2)};
  if constexpr (is_signed) {
    for (const Number v : {1, 2, 3, 7, 10}) values.push_back(-v);
  }
  std::mt19937_64 random(7);
  for (int i = 0; i < 6; ++i) {
    const auto high = static_cast<unsigned_wide>(random());
    values.push_back(static_cast<Number>(high << 64 | random()));  // wraps
  }
  return values;
}

// a - q * b, in the arithmetic of Number's bits, as a signed wide where
// Number has 64 bits or fewer (then it is exact) and as a Number read as
// signed otherwise.
template <typename Number>
wide left_over(Number a, Number q, Number b) {
  if constexpr (sizeof(Number) <= 8) {
    return static_cast<wide>(a) - static_cast<wide>(q) * static_cast<wide>(b);
  } else {
    return static_cast<wide>(static_cast<unsigned_wide>(a) -
                             static_cast<unsigned_wide>(q) *
                                 static_cast<unsigned_wide>(b));
  }
}

// |value| as unsigned bits, 2^127 for the least wide.
unsigned_wide size_of(wide value) {
  const auto bits = static_cast<unsigned_wide>(value);
  return value < 0 ? 0 - bits : bits;
}

TYPED_TEST(DivisionOfEveryType, RoundsAsDefined) {
  using Number = TypeParam;
  constexpr bool is_signed = daybook::internal::signed_number<Number>;
  const std::vector<Number> values = values_of<Number>();
  for (const Number a : values) {
    for (const Number b : values) {
      if (b == 0) continue;
      const Number down = daybook::floor_divide(a, b);
      const Number up = daybook::ceil_divide(a, b);
      const Number remainder = daybook::modulo(a, b);
      static_assert(std::is_same_v<decltype(down), const Number>);
      const auto what = [&] {
        return std::to_string(static_cast<long long>(a)) + " / " +
               std::to_string(static_cast<long long>(b));
      };
      if constexpr (!is_signed && sizeof(Number) > 8) {
        // Beyond what a wide holds: q * b <= a < (q + 1) * b, checked as
        // a - q * b below b without wrapping past a.
        EXPECT_TRUE(down <= a / b && a - down * b < b) << what();
        EXPECT_TRUE(up - down == (a - down * b != 0 ? 1 : 0)) << what();
        EXPECT_TRUE(remainder == a - down * b) << what();
        continue;
      } else {
        if (is_signed && b == static_cast<Number>(-1) && a == values[8]) {
          // The least value divided by -1: wraps to itself.
          EXPECT_TRUE(down == a && up == a && remainder == 0) << what();
          continue;
        }
        const unsigned_wide size = size_of(static_cast<wide>(b));
        const wide below = left_over(a, down, b);
        const wide above = left_over(a, up, b);
        const bool below_on_its_side = b > 0 ? below >= 0 : below <= 0;
        const bool above_on_its_side = b > 0 ? above <= 0 : above >= 0;
        EXPECT_TRUE(below_on_its_side && size_of(below) < size) << what();
        EXPECT_TRUE(above_on_its_side && size_of(above) < size) << what();
        // a - remainder is a multiple of b, in [0, |b|): the floor's
        // remainder, or the ceiling's for b < 0 where that is not 0.
        EXPECT_TRUE(remainder >= 0 && static_cast<wide>(remainder) ==
                                          (below >= 0 ? below : above))
            << what();
      }
      if (this->HasFailure()) return;
    }
  }
}

// Arguments of two types of one signedness divide in the wider.
static_assert(std::is_same_v<decltype(daybook::floor_divide(-7, 2)), int>);
static_assert(
    std::is_same_v<decltype(daybook::floor_divide(2, integer{-7})), integer>);
static_assert(std::is_same_v<decltype(daybook::modulo(wide{-7}, 2)), wide>);
static_assert(daybook::modulo(std::int8_t{-1}, std::int8_t{-128}) == 127);
// A signed and an unsigned argument, bool and characters do not compile.
template <typename A, typename B>
constexpr bool divides = requires(A a, B b) {
  daybook::floor_divide(a, b);
};
static_assert(!divides<int, unsigned> && !divides<integer, std::uint64_t>);
static_assert(!divides<bool, bool> && !divides<char, char>);

// ---------------------------------------------------------------------------
// Divisors

TEST(Divisors, GcdAndItsFactorsProveThemselves) {
  // g divides a and b, and a * x + b * y == g: then every common divisor
  // divides g, which makes it the greatest.
  for (const integer a : table()) {
    for (const integer b : table()) {
      const integer g = daybook::gcd(a, b);
      const auto [also_g, x, y] = daybook::extended_gcd(a, b);
      const std::string what = std::to_string(a) + ", " + std::to_string(b);
      EXPECT_EQ(also_g, g) << what;
      const bool both_wrap = (a == 0 || a == min_integer) &&
                             (b == 0 || b == min_integer) && (a != 0 || b != 0);
      // 2^63 wraps to INT64_MIN; every other gcd is positive but gcd(0, 0).
      const wide exact = both_wrap ? two_to_the_63 : wide{g};
      EXPECT_EQ(g, wrapped(exact)) << what;
      EXPECT_EQ(exact == 0, a == 0 && b == 0) << what;
      if (exact != 0) {
        EXPECT_EQ(wide{a} % exact, 0) << what;
        EXPECT_EQ(wide{b} % exact, 0) << what;
        // The factors are small, as stated.
        const wide x_most = std::max(wide{1}, (b < 0 ? -wide{b} : b) / exact);
        const wide y_most = std::max(wide{1}, (a < 0 ? -wide{a} : a) / exact);
        EXPECT_LE(x < 0 ? -wide{x} : x, x_most) << what;
        EXPECT_LE(y < 0 ? -wide{y} : y, y_most) << what;
      }
      EXPECT_EQ(wide{a} * x + wide{b} * y, exact) << what;
      if (HasFailure()) return;
    }
  }
}

TEST(Divisors, GcdAndLcmOfSmallNumbersAreTheGreatestAndLeast) {
  for (integer a = -30; a <= 30; ++a) {
    for (integer b = -30; b <= 30; ++b) {
      integer greatest = 0;
      for (integer d = 1; d <= 30; ++d)
        if (a % d == 0 && b % d == 0 && (a != 0 || b != 0)) greatest = d;
      integer least = 0;
      for (integer l = 1; a != 0 && b != 0 && least == 0; ++l)
        if (l % a == 0 && l % b == 0) least = l;
      EXPECT_EQ(daybook::gcd(a, b), greatest) << a << ", " << b;
      EXPECT_EQ(daybook::lcm(a, b), least) << a << ", " << b;
    }
  }
}

TEST(Divisors, LcmWrapsWhereItDoesNotFit) {
  // |a * b| / gcd, in 128 bits, wrapped: a product of the whole values,
  // where lcm divides first.
  for (const integer a : table()) {
    for (const integer b : table()) {
      const wide g = (a == 0 && b == 0) ? 1 : [&] {
        const integer small = daybook::gcd(a, b);
        return small == min_integer ? two_to_the_63 : wide{small};
      }();
      const wide product = wide{a} * b;
      const wide exact = (product < 0 ? -product : product) / g;
      EXPECT_EQ(daybook::lcm(a, b), wrapped(exact)) << a << ", " << b;
    }
  }
}

// ---------------------------------------------------------------------------
// Congruences

TEST(Congruence, IsTheLeastSolutionOrNoneForSmallModuli) {
  for (integer m = 1; m <= 24; ++m) {
    for (integer a = -m - 2; a <= m + 2; ++a) {
      for (integer b = -m - 2; b <= m + 2; ++b) {
        std::optional<integer> least;
        for (integer x = 0; x < m && !least; ++x)
          if ((a * x - b) % m == 0) least = x;
        EXPECT_EQ(daybook::solve_congruence(a, b, m), least)
            << a << " x = " << b << " mod " << m;
      }
    }
  }
}

TEST(Congruence, SolvesLargeModuliBelowTheirPeriod) {
  const std::vector<integer> values = table();
  for (const integer a : values) {
    for (const integer b : values) {
      for (const integer m : values) {
        if (m <= 0) continue;
        const std::optional<integer> x = daybook::solve_congruence(a, b, m);
        const integer g = daybook::gcd(a, m);
        const std::string what = std::to_string(a) +
                                 " x = " + std::to_string(b) + " mod " +
                                 std::to_string(m);
        ASSERT_EQ(x.has_value(), b % g == 0) << what;
        if (!x) continue;
        // The solutions repeat every m / g, so one below that is the least.
        EXPECT_TRUE(*x >= 0 && *x < m / g) << what;
        EXPECT_EQ((wide{a} * *x - b) % m, 0) << what;
      }
    }
  }
  EXPECT_EQ(daybook::solve_congruence(6, 4, 10), 4);
  EXPECT_EQ(daybook::solve_congruence(6, 3, 10), std::nullopt);
}

// ---------------------------------------------------------------------------
// Digits

TEST(Digits, CountIsTheLengthOfTheDecimal) {
  std::vector<std::uint64_t> values = {
      0, 1, 9, std::numeric_limits<std::uint64_t>::max()};
  for (int exponent = 1; exponent < 20; ++exponent) {
    const std::uint64_t power = daybook::power_of_ten(exponent);
    values.insert(values.end(), {power - 1, power, power + 1});
  }
  for (const std::uint64_t value : values) {
    const auto length = static_cast<int>(std::to_string(value).size());
    EXPECT_EQ(daybook::digit_count(value), length) << value;
    if (value <= static_cast<std::uint64_t>(max_integer)) {
      EXPECT_EQ(daybook::digit_count(static_cast<integer>(value)), length)
          << value;
    }
  }
  EXPECT_EQ(daybook::digit_count(max_integer), 19);
  EXPECT_EQ(daybook::digit_count(std::uint8_t{255}), 3);
  EXPECT_EQ(daybook::digit_count(0), 1) << "0 prints as one digit";
}

TEST(Digits, PowersOfTenAreAOneAndZeros) {
  for (int exponent = 0; exponent < 20; ++exponent) {
    const std::string decimal = "1" + std::string(exponent, '0');
    EXPECT_EQ(daybook::power_of_ten(exponent), std::stoull(decimal))
        << exponent;
  }
}

TEST(DigitsDeathTest, RefuseWhatTheyCannotGive) {
#ifdef NDEBUG
  GTEST_SKIP() << "the preconditions are asserted in debug builds";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH((void)daybook::power_of_ten(20), "exponent");
  EXPECT_DEATH((void)daybook::power_of_ten(-1), "exponent");
  EXPECT_DEATH((void)daybook::digit_count(-1), "value >= 0");
  EXPECT_DEATH((void)daybook::floor_divide(1, 0), "b != 0");
  EXPECT_DEATH((void)daybook::modulo(1, 0), "b != 0");
  EXPECT_DEATH((void)daybook::solve_congruence(1, 1, 0), "m > 0");
#endif
}

// ---------------------------------------------------------------------------
// Two linear equations

// Whether (x, y) lies on `line`: some integer t reaches it.
bool on_line(const daybook::integer_line& line, wide x, wide y) {
  const wide dx = x - line.x;
  const wide dy = y - line.y;
  if (line.step_x == 0 && line.step_y == 0) return dx == 0 && dy == 0;
  if (line.step_x == 0) return dx == 0 && dy % line.step_y == 0;
  if (dx % line.step_x != 0) return false;
  return dy == dx / line.step_x * line.step_y;
}

// Every system with coefficients in [-2, 2] and right sides in [-4, 4],
// against every pair in a box that holds each solution the system has
// (the one solution is at most 16 in size, and a line of solutions passes
// within it): the solutions in the box are those on the line, and none
// where the box holds none.
TEST(LinearPair, GivesEverySolutionOfSmallSystems) {
  constexpr int box = 18;
  for (integer a = -2; a <= 2; ++a)
    for (integer b = -2; b <= 2; ++b)
      for (integer c = -2; c <= 2; ++c)
        for (integer d = -2; d <= 2; ++d) {
          if (a == 0 && b == 0 && c == 0 && d == 0) continue;
          for (integer p = -4; p <= 4; ++p)
            for (integer q = -4; q <= 4; ++q) {
              const auto line = daybook::solve_linear_pair(a, b, c, d, p, q);
              int found = 0;
              for (integer x = -box; x <= box; ++x)
                for (integer y = -box; y <= box; ++y) {
                  const bool solves = a * x + b * y == p && c * x + d * y == q;
                  found += solves;
                  ASSERT_EQ(solves, line && on_line(*line, x, y))
                      << a << " " << b << " " << c << " " << d << " " << p
                      << " " << q << " at " << x << ", " << y;
                }
              ASSERT_EQ(line.has_value(), found > 0);
              if (!line) continue;
              // The line as stated: its x the least >= 0, its step of x
              // positive, or a point, or y from 0 by steps of 1.
              const bool point = line->step_x == 0 && line->step_y == 0;
              const bool upright =
                  line->step_x == 0 && line->step_y == 1 && line->y == 0;
              ASSERT_TRUE(
                  point || upright ||
                  (line->step_x > 0 && line->x >= 0 && line->x < line->step_x));
              ASSERT_EQ(point, a * d != b * c);
            }
        }
}

// Large systems made from a chosen solution: independent ones give it,
// dependent ones (the second equation a multiple of the first) a line
// through it; each solves the equations exactly in 128 bits.
TEST(LinearPair, SolvesLargeSystemsExactly) {
  std::mt19937_64 random(41);
  // A value of fewer than `bits` bits, of either sign.
  const auto some = [&](int bits) {
    return static_cast<integer>(random() >> (64 - bits)) -
           (integer{1} << (bits - 1));
  };
  for (int round = 0; round < 20000; ++round) {
    // Each below 2^29 in size, so that p stays below 2^59.
    const integer a = some(30);
    const integer b = some(30);
    const integer x = some(30);
    const integer y = some(30);
    const integer p = a * x + b * y;
    integer c = some(30);
    integer d = some(30);
    const bool dependent = round % 2 == 1;
    const integer k = some(3);  // at most 4 in size: q stays below 2^61
    if (dependent) {
      c = a * k;
      d = b * k;
    }
    const integer q = c * x + d * y;
    if (a == 0 && b == 0 && c == 0 && d == 0) continue;
    const auto line = daybook::solve_linear_pair(a, b, c, d, p, q);
    ASSERT_TRUE(line.has_value()) << round << ": " << a << " " << b << " " << c
                                  << " " << d << " " << p << " " << q;
    ASSERT_TRUE(on_line(*line, x, y)) << round;
    for (const wide t : {wide{0}, wide{1}, wide{-3}}) {
      const wide at_x = line->x + t * line->step_x;
      const wide at_y = line->y + t * line->step_y;
      ASSERT_EQ(at_x * a + at_y * b, p) << round;
      ASSERT_EQ(at_x * c + at_y * d, q) << round;
    }
    if (!dependent && a * d != b * c) {
      EXPECT_EQ(*line, (daybook::integer_line{x, y, 0, 0})) << round;
    }
    // One more on the right side of the first equation where its gcd is
    // above 1, or of a dependent second: no solution.
    if (dependent && k != 0) {
      EXPECT_FALSE(daybook::solve_linear_pair(a, b, c, d, p, q + 1)) << round;
    }
  }
}

// The steps of a line at which both coordinates are at least 0, against
// the definition: there, and not one step beyond either end, where a
// coordinate falls below 0 or past the greatest integer, or t leaves the
// integers.
TEST(LinearPair, GivesTheStepsOfNonNegativePoints) {
  const auto inside = [](const daybook::integer_line& line, wide t) {
    const wide x = line.x + t * line.step_x;
    const wide y = line.y + t * line.step_y;
    return x >= 0 && y >= 0 && x <= max_integer && y <= max_integer &&
           t >= min_integer && t <= max_integer;
  };
  const integer values[] = {0,  1,  2,   3,           5,          -1,
                            -2, -7, 100, max_integer, min_integer};
  for (const integer x : values)
    for (const integer y : values)
      for (const integer step_x : values)
        for (const integer step_y : values) {
          const daybook::integer_line line{x, y, step_x, step_y};
          const auto steps = daybook::non_negative_steps(line);
          const std::string what = std::to_string(x) + " " + std::to_string(y) +
                                   " " + std::to_string(step_x) + " " +
                                   std::to_string(step_y);
          if (step_x == 0 && step_y == 0) {
            EXPECT_EQ(steps.has_value(), x >= 0 && y >= 0) << what;
            if (steps) {
              EXPECT_EQ(*steps, (std::pair<integer, integer>{0, 0}));
            }
            continue;
          }
          if (!steps) {
            // No t in reach: none from the steps about 0, where the line
            // would enter the quadrant if it did, to either side of it.
            for (wide t = -4; t <= 4; ++t)
              EXPECT_FALSE(inside(line, t)) << what;
            continue;
          }
          const auto [first, last] = *steps;
          EXPECT_TRUE(first <= last && inside(line, first) &&
                      inside(line, last) && !inside(line, wide{first} - 1) &&
                      !inside(line, wide{last} + 1))
              << what;
        }
  // The cheapest point of a line, 3 * x + y over x + 2 * y == 7 with
  // x, y >= 0: (1, 3) at 6.
  const auto line = daybook::solve_linear_pair(1, 2, 2, 4, 7, 14);
  ASSERT_TRUE(line);
  const auto [first, last] = *daybook::non_negative_steps(*line);
  const auto cost = [&](integer t) {
    return 3 * line->x_at(t) + line->y_at(t);
  };
  EXPECT_EQ(std::min(cost(first), cost(last)), 6);
}

// The point at t against the sum taken in 128 bits and cut to its low 64,
// at values about 0 and about both ends of the integers, where the signed
// product would overflow.
TEST(LinearPair, TakesThePointAtTWrapping) {
  const auto wrapped = [](wide value) {
    return static_cast<integer>(static_cast<std::uint64_t>(value));
  };
  const integer values[] = {0,
                            1,
                            -1,
                            3,
                            -7,
                            integer{1} << 32,
                            integer{1} << 62,
                            max_integer,
                            max_integer - 1,
                            min_integer,
                            min_integer + 1};
  for (const integer from : values)
    for (const integer step : values)
      for (const integer t : values) {
        const daybook::integer_line line{from, step, step, from};
        const std::string what = std::to_string(from) + " " +
                                 std::to_string(step) + " " + std::to_string(t);
        EXPECT_EQ(line.x_at(t), wrapped(wide{from} + wide{t} * step)) << what;
        EXPECT_EQ(line.y_at(t), wrapped(wide{step} + wide{t} * from)) << what;
        EXPECT_EQ(line.at(t), (std::pair{line.x_at(t), line.y_at(t)})) << what;
      }
}

// ---------------------------------------------------------------------------
// 128-bit answers

// The wide value of a decimal text, taken digit by digit.
wide from_decimal(const std::string& text) {
  const bool negative = text[0] == '-';
  unsigned_wide value = 0;
  for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i)
    value = value * 10 + static_cast<unsigned_wide>(text[i] - '0');
  return static_cast<wide>(negative ? 0 - value : value);  // wraps
}

TEST(WideAnswer, PrintsEveryDigitAndTheSign) {
  // Every length of nines and of a one and zeros, of both signs, up to the
  // extremes, as the texts they are read from.
  std::vector<std::string> texts = {"0",
                                    "170141183460469231731687303715884105727",
                                    "-170141183460469231731687303715884105728",
                                    "-170141183460469231731687303715884105727",
                                    "170141183460469231731687303715884105726",
                                    "18446744073709551616",
                                    "-9223372036854775809"};
  for (std::size_t length = 1; length <= 38; ++length) {
    for (const std::string& digits :
         {std::string(length, '9'), "1" + std::string(length, '0')}) {
      texts.push_back(digits);
      texts.push_back("-" + digits);
    }
  }
  for (const std::string& text : texts)
    EXPECT_EQ(daybook::answer(from_decimal(text)).text(), text);
  EXPECT_EQ(daybook::answer(std::numeric_limits<wide>::min()).text(),
            "-170141183460469231731687303715884105728");
  EXPECT_EQ(daybook::answer(wide{-1}), daybook::answer(-1));
}

// An unsigned 128-bit value above 2^127 would print as negative through
// wide, and a char or a bool among the constructors would take it: it is
// refused, and a day converts it.
static_assert(std::is_constructible_v<daybook::answer, wide>);
static_assert(!std::is_constructible_v<daybook::answer, unsigned_wide>);

TEST(WideAnswer, PrintsThroughToTheOutput) {
  // print_answers writes to descriptor 1: here a file in its place.
  std::FILE* const file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fflush(stdout), 0);
  const int saved = ::dup(1);
  ASSERT_GE(saved, 0);
  ASSERT_EQ(::dup2(fileno(file), 1), 1);
  const wide large = wide{max_integer} * max_integer;
  daybook::print_answers({large, -large, 7});
  ASSERT_EQ(::dup2(saved, 1), 1);
  ::close(saved);
  std::rewind(file);
  std::string printed;
  for (int byte = std::fgetc(file); byte != EOF; byte = std::fgetc(file))
    printed += static_cast<char>(byte);
  EXPECT_EQ(std::fclose(file), 0);
  EXPECT_EQ(printed,
            "85070591730234615847396907784232501249\n"
            "-85070591730234615847396907784232501249\n"
            "7\n");
}

}  // namespace
