// Arithmetic on a day's integers beyond + - *: digit counts and powers of
// ten, division that rounds down or up and a remainder that is never
// negative, gcd and lcm, the extended gcd, the least solution of a linear
// congruence, a product modulo m taken in 128 bits, and the integer
// solutions of two linear equations in two unknowns.
//
//   const integer week = floor_divide(day, 7);     // -1 for day -1
//   const integer slot = modulo(at + step, size);  // in [0, size)
//   const wide turns = ceil_divide(wide{a} * b, c);  // any integer type
//   const auto [g, x, y] = extended_gcd(a, b);     // a*x + b*y == g
//   const std::uint64_t joined =                   // 12 and 345: 12345
//       left * power_of_ten(digit_count(right)) + right;
//   const wide area = wide{width} * height;        // 128 bits: no overflow
//   return {area};                                 // prints every digit
//
// The 128-bit types, wide and unsigned_wide, are daybook.hpp's, as answer
// prints a wide; std::numeric_limits knows them, and std::integral does
// not. Every function here is defined for every integer argument but
// those its comment excludes, which it asserts in debug builds: where
// C++'s own operators are undefined (INT64_MIN / -1, std::gcd and std::lcm
// of values that do not fit), the result wraps modulo 2^64 instead, as
// the rest of the program's arithmetic does.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>

#include "daybook.hpp"

namespace daybook {

namespace internal {

// |value| as unsigned bits: 2^63 for INT64_MIN, which has no integer.
constexpr std::uint64_t unsigned_magnitude(integer value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? 0 - bits : bits;  // wraps
}

}  // namespace internal

// ---------------------------------------------------------------------------
// Digits

// 10^0 to 10^19, every power of ten that std::uint64_t holds.
inline constexpr std::array<std::uint64_t, 20> powers_of_ten = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers) {
    entry = power;
    power *= 10;  // wraps after the last one, which is not kept
  }
  return powers;
}();

// Returns 10^exponent. Requires 0 <= exponent <= 19 (asserted): 10^20 does
// not fit in 64 bits.
constexpr std::uint64_t power_of_ten(int exponent) {
  assert(exponent >= 0 && exponent < 20);
  return powers_of_ten[static_cast<std::size_t>(exponent)];
}

// Returns the count of decimal digits of `value` as it is printed, without
// leading zeros: 1 for 0 to 9 (0 is "0", one digit), 2 for 10 to 99, up
// to 20 for 2^64 - 1. Any integer type but the characters; requires a
// signed value to be non-negative (asserted), as a "-" is no digit.
template <std::integral Number>
requires(!character<Number>) constexpr int digit_count(Number value) {
  if constexpr (std::is_signed_v<Number>) assert(value >= 0);
  const auto magnitude = static_cast<std::uint64_t>(value);
  int count = 1;
  while (count < 20 &&
         magnitude >= powers_of_ten[static_cast<std::size_t>(count)])
    ++count;
  return count;
}

// ---------------------------------------------------------------------------
// Division
//
// floor_divide, ceil_divide and modulo take any two integers of one
// signedness that a day computes with, int, integer, std::uint64_t, wide
// and the rest (but bool and the characters), and compute in their common
// type, as a / b would: floor_divide(-7, 2) is an int, floor_divide(day,
// 7) an integer for an integer day, and floor_divide(wide{a}, b) a wide.
// A signed and an unsigned argument do not compile, as -7 / 2u would
// divide 2^32 - 7. For unsigned types the three are /, / rounded up and %.

// Whether `Number` is an integer type that the division helpers take.
template <typename Number>
concept whole_number =
    (std::integral<Number> && !character<Number>) ||
    std::same_as<Number, wide> || std::same_as<Number, unsigned_wide>;

namespace internal {

// Whether a whole_number is signed (std::is_signed does not know wide in
// strict C++20).
template <whole_number Number>
inline constexpr bool signed_number = Number(-1) < Number(0);

// The unsigned type of as many bits as `Number`.
template <whole_number Number>
using unsigned_of =
    std::conditional_t<sizeof(Number) == sizeof(wide), unsigned_wide,
                       std::make_unsigned_t<std::conditional_t<
                           sizeof(Number) == sizeof(wide), int, Number>>>;

// The common type of two whole_numbers of one signedness.
template <whole_number A, whole_number B>
using common_number = std::conditional_t<
    (sizeof(A) > sizeof(B)), A,
    std::conditional_t<(sizeof(B) > sizeof(A)), B, std::common_type_t<A, B>>>;

// -value, wrapping: the least value of a signed type stays as it is.
template <whole_number Number>
constexpr Number wrapping_negative(Number value) {
  using bits = unsigned_of<Number>;
  // Converts back modulo 2^N, as C++20 defines.
  return static_cast<Number>(
      static_cast<bits>(bits{0} - static_cast<bits>(value)));
}

}  // namespace internal

// Returns a / b rounded down, towards minus infinity: floor_divide(-7, 2)
// is -4 where -7 / 2 is -3, and floor_divide(7, -2) is -4. Requires
// b != 0 (asserted). The one quotient of a signed type that does not fit,
// its least value divided by -1 (INT64_MIN / -1 = 2^63), wraps to that
// least value, where C++'s own division is undefined.
template <whole_number A, whole_number B>
requires(internal::signed_number<A> ==
         internal::signed_number<B>) constexpr internal::
    common_number<A, B> floor_divide(A a_given, B b_given) {
  using Number = internal::common_number<A, B>;
  const auto a = static_cast<Number>(a_given);
  const auto b = static_cast<Number>(b_given);
  assert(b != 0);
  if constexpr (!internal::signed_number<Number>) {
    return a / b;
  } else {
    if (b == Number(-1)) return internal::wrapping_negative(a);
    const auto quotient = static_cast<Number>(a / b);
    const bool inexact = a % b != 0;
    return inexact && (a < 0) != (b < 0) ? static_cast<Number>(quotient - 1)
                                         : quotient;
  }
}

// Returns a / b rounded up, towards plus infinity: ceil_divide(7, 2) is 4
// and ceil_divide(-7, 2) is -3, as many steps of b as cover a. Requires
// b != 0 (asserted); the least value divided by -1 wraps, as in
// floor_divide.
template <whole_number A, whole_number B>
requires(internal::signed_number<A> ==
         internal::signed_number<B>) constexpr internal::
    common_number<A, B> ceil_divide(A a_given, B b_given) {
  using Number = internal::common_number<A, B>;
  const auto a = static_cast<Number>(a_given);
  const auto b = static_cast<Number>(b_given);
  assert(b != 0);
  if constexpr (!internal::signed_number<Number>) {
    return static_cast<Number>(a / b + (a % b != 0 ? 1 : 0));
  } else {
    if (b == Number(-1)) return internal::wrapping_negative(a);
    const auto quotient = static_cast<Number>(a / b);
    const bool inexact = a % b != 0;
    return inexact && (a < 0) == (b < 0) ? static_cast<Number>(quotient + 1)
                                         : quotient;
  }
}

// Returns a modulo b, never negative, whatever the signs: the r in
// [0, |b|) with a - r a multiple of b, so modulo(-1, 5) and modulo(-1, -5)
// are 4 where -1 % 5 is -1. For b > 0, a == floor_divide(a, b) * b +
// modulo(a, b). Requires b != 0 (asserted); modulo(a, -1) is 0, the least
// value's included, and b of the least value gives a value below |b| as
// any other b does.
template <whole_number A, whole_number B>
requires(internal::signed_number<A> ==
         internal::signed_number<
             B>) constexpr internal::common_number<A, B> modulo(A a_given,
                                                                B b_given) {
  using Number = internal::common_number<A, B>;
  const auto a = static_cast<Number>(a_given);
  const auto b = static_cast<Number>(b_given);
  assert(b != 0);
  if constexpr (!internal::signed_number<Number>) {
    return static_cast<Number>(a % b);
  } else {
    using bits = internal::unsigned_of<Number>;
    if (b == Number(-1)) return 0;
    const auto remainder = static_cast<Number>(a % b);
    if (remainder >= 0) return remainder;
    // |b| added in unsigned bits, as the least value's size has no value of
    // the type; the sum, below |b|, fits.
    const auto size =
        static_cast<bits>(b < 0 ? internal::wrapping_negative(b) : b);
    return static_cast<Number>(
        static_cast<bits>(static_cast<bits>(remainder) + size));
  }
}

// Returns a * b modulo m, never negative, as modulo(a * b, m) would be if
// the product did not overflow: it is taken in 128 bits. Requires m != 0
// (asserted).
constexpr integer multiply_modulo(integer a, integer b, integer m) {
  assert(m != 0);
  // |a * b| <= 2^126 fits, and % of it cannot overflow.
  const wide remainder = wide{a} * wide{b} % wide{m};
  return static_cast<integer>(
      remainder >= 0 ? remainder
                     : remainder + wide{internal::unsigned_magnitude(m)});
}

// ---------------------------------------------------------------------------
// Divisors

// Returns the greatest common divisor of |a| and |b|: gcd(-4, 6) is 2,
// gcd(a, 0) is |a| and gcd(0, 0) is 0. Where it is 2^63, for INT64_MIN
// with 0 or with itself, it wraps to INT64_MIN; std::gcd is undefined
// where |a| or |b| does not fit, and every other result is positive.
constexpr integer gcd(integer a, integer b) {
  return static_cast<integer>(std::gcd(internal::unsigned_magnitude(a),
                                       internal::unsigned_magnitude(b)));
}

// Returns the least common multiple of |a| and |b|, the least positive
// number that both divide: lcm(4, -6) is 12, and lcm(a, 0) is 0. Where it
// does not fit, it wraps modulo 2^64 (std::lcm is undefined there): check
// with a wide product when the inputs may be that large.
constexpr integer lcm(integer a, integer b) {
  const std::uint64_t x = internal::unsigned_magnitude(a);
  const std::uint64_t y = internal::unsigned_magnitude(b);
  if (x == 0 || y == 0) return 0;
  return static_cast<integer>(x / std::gcd(x, y) * y);  // wraps
}

// The greatest common divisor of two integers and factors that make it of
// them: a * x + b * y == gcd.
struct gcd_factors {
  integer gcd = 0;
  integer x = 0;
  integer y = 0;

  friend bool operator==(const gcd_factors&, const gcd_factors&) = default;
};

// Returns gcd(a, b) and factors x and y with a * x + b * y == gcd(a, b),
// by the extended Euclidean algorithm, for structured bindings:
//   const auto [g, x, y] = extended_gcd(a, b);
// The factors are the least that Euclid's steps give: |x| <= |b| / g and
// |y| <= |a| / g, or 1 where that is 0 (extended_gcd(5, 0) is {5, 1, 0}),
// so they always fit, and a * x + b * y == g holds exactly but where gcd
// wraps (INT64_MIN with 0 or itself: g, x and y then hold modulo 2^64).
// extended_gcd(0, 0) is {0, 0, 0}.
constexpr gcd_factors extended_gcd(integer a, integer b) {
  // In 128 bits, where no step overflows: every remainder and factor is at
  // most 2^63 in size, and each product of a quotient is at most the
  // remainder it is taken from.
  wide remainder = a;
  wide next_remainder = b;
  wide x = 1;
  wide next_x = 0;
  wide y = 0;
  wide next_y = 1;
  while (next_remainder != 0) {
    const wide quotient = remainder / next_remainder;
    remainder =
        std::exchange(next_remainder, remainder - quotient * next_remainder);
    x = std::exchange(next_x, x - quotient * next_x);
    y = std::exchange(next_y, y - quotient * next_y);
  }
  if (remainder < 0) {
    remainder = -remainder;
    x = -x;
    y = -y;
  }
  return {static_cast<integer>(remainder), static_cast<integer>(x),
          static_cast<integer>(y)};
}

// Returns the least x >= 0 with a * x ≡ b (mod m), or nullopt where there
// is none, which is where gcd(a, m) does not divide b: the solutions are
// that x plus the multiples of m / gcd(a, m), so the least is below that.
// solve_congruence(6, 4, 10) is 4 (6 * 4 = 24), solve_congruence(6, 3, 10)
// is nullopt, and where a ≡ 0 (mod m) the answer is 0 or none, by b. The
// first turn at which a place that moves `step` a turn round a cycle of m
// places, from `start`, stands on `target`: solve_congruence(step,
// target - start, m). Requires m > 0 (asserted); a and b may be any
// integers, of any sign.
constexpr std::optional<integer> solve_congruence(integer a, integer b,
                                                  integer m) {
  assert(m > 0);
  const integer reduced_a = modulo(a, m);
  const integer reduced_b = modulo(b, m);
  const auto [g, x, y] = extended_gcd(reduced_a, m);
  // g > 0: m is positive, and at most m, so nothing here overflows.
  if (reduced_b % g != 0) return std::nullopt;
  const integer period = m / g;
  // reduced_a * x ≡ g (mod m), so reduced_a * x * (b / g) ≡ b.
  return multiply_modulo(modulo(x, period), reduced_b / g, period);
}

// ---------------------------------------------------------------------------
// Two linear equations in integers

// The integer points (x + t * step_x, y + t * step_y) for every integer t:
// one point where both steps are 0. For structured bindings:
//   const auto [x, y, step_x, step_y] = *line;
struct integer_line {
  integer x = 0;
  integer y = 0;
  integer step_x = 0;
  integer step_y = 0;

  // The coordinates of the point at t, wrapping modulo 2^64 where they do
  // not fit (signed, t * step would be undefined there).
  constexpr integer x_at(integer t) const { return along(x, step_x, t); }
  constexpr integer y_at(integer t) const { return along(y, step_y, t); }
  constexpr std::pair<integer, integer> at(integer t) const {
    return {x_at(t), y_at(t)};
  }

  friend bool operator==(const integer_line&, const integer_line&) = default;

 private:
  static constexpr integer along(integer from, integer step, integer t) {
    return static_cast<integer>(static_cast<std::uint64_t>(from) +
                                static_cast<std::uint64_t>(t) *
                                    static_cast<std::uint64_t>(step));
  }
};

// Returns the integer solutions (x, y) of a * x + b * y == p and c * x +
// d * y == q, or none where there is none:
// - where the two are independent (a * d != b * c), the one solution, as
//   a line of steps 0, or none where it is no pair of integers;
// - where they are dependent (each a multiple of one equation, as two
//   moves along one direction), every solution of that equation, as the
//   line from its solution of the least x >= 0, with step_x > 0 (or,
//   where x has one value, y from 0 and steps 0 and 1): the steps are
//   f / g and -e / g, or their negatives, for the equation e * x + f * y
//   == r and g = gcd(e, f); none where the two contradict each other or
//   g does not divide r.
// Requires some coefficient to be nonzero (asserted): with a, b, c and d
// all 0, every pair or none solves them. Computed in 128 bits, where no
// step overflows; where a value of the line would not fit in an integer
// (coefficients near 2^63), none.
//   const auto line = solve_linear_pair(ax, bx, ay, by, px, py);
//   if (line && line->step_x == 0) tokens += 3 * line->x + line->y;
constexpr std::optional<integer_line> solve_linear_pair(integer a, integer b,
                                                        integer c, integer d,
                                                        integer p, integer q) {
  assert(a != 0 || b != 0 || c != 0 || d != 0);
  constexpr wide low = std::numeric_limits<integer>::min();
  constexpr wide high = std::numeric_limits<integer>::max();
  const auto fits = [&](wide v) { return v >= low && v <= high; };
  const wide det = wide{a} * d - wide{b} * c;
  if (det != 0) {
    // Cramer's rule; each product fits in 127 bits, and so does each
    // difference.
    const wide x = wide{p} * d - wide{b} * q;
    const wide y = wide{a} * q - wide{p} * c;
    if (x % det != 0 || y % det != 0) return std::nullopt;
    if (!fits(x / det) || !fits(y / det)) return std::nullopt;
    return integer_line{static_cast<integer>(x / det),
                        static_cast<integer>(y / det), 0, 0};
  }
  // One equation with a nonzero coefficient, e * x + f * y == r; the other
  // is a multiple of it.
  const bool first = a != 0 || b != 0;
  const integer e = first ? a : c;
  const integer f = first ? b : d;
  const integer r = first ? p : q;
  const auto [g_bits, x_factor, y_factor] = extended_gcd(e, f);
  // gcd 2^63 wraps to INT64_MIN; its factors hold still.
  const wide g = g_bits < 0 ? -wide{g_bits} : wide{g_bits};
  if (wide{r} % g != 0) return std::nullopt;
  wide step_x = wide{f} / g;
  wide step_y = -wide{e} / g;
  wide x = wide{x_factor} * (wide{r} / g);  // each at most 2^126
  wide y = wide{y_factor} * (wide{r} / g);
  if (step_x == 0) {
    // f is 0: x is r / e, and y takes every value.
    x = wide{r} / e;
    y = 0;
    step_y = 1;
  } else {
    if (step_x < 0) {
      step_x = -step_x;
      step_y = -step_y;
    }
    x = modulo(x, step_x);            // the least x >= 0 on the line
    y = (wide{r} - wide{e} * x) / f;  // exact, and |e * x| < 2^126
  }
  if (!fits(x) || !fits(y) || !fits(step_x) || !fits(step_y))
    return std::nullopt;
  // The other equation holds at one point of the line where it holds at
  // all: its coefficients are a multiple of (e, f), and so 0 a step.
  const integer other_e = first ? c : a;
  const integer other_f = first ? d : b;
  const integer other_r = first ? q : p;
  if (wide{other_e} * x + wide{other_f} * y != other_r) return std::nullopt;
  return integer_line{static_cast<integer>(x), static_cast<integer>(y),
                      static_cast<integer>(step_x),
                      static_cast<integer>(step_y)};
}

// Returns the least and the greatest t at which both coordinates of
// `line` are at least 0 (and fit in an integer), or none where there is no
// such t; {0, 0} for a line of one point at (x, y) >= 0. A cost that grows
// by a fixed amount a step, such as 3 * x + y, is then least at one end:
//   const auto [first, last] = *non_negative_steps(*line);
//   const integer cheapest = std::min(cost(first), cost(last));
constexpr std::optional<std::pair<integer, integer>> non_negative_steps(
    const integer_line& line) {
  constexpr wide high = std::numeric_limits<integer>::max();
  wide first = std::numeric_limits<integer>::min();
  wide last = high;
  bool any_step = false;
  // Bounds of t from 0 <= v + t * step <= high, in 128 bits.
  for (const auto& [v, step] :
       {std::pair{line.x, line.step_x}, std::pair{line.y, line.step_y}}) {
    if (step == 0) {
      if (v < 0) return std::nullopt;
      continue;
    }
    any_step = true;
    const wide to_zero = -wide{v};
    const wide to_high = high - v;
    const wide below = step > 0 ? ceil_divide(to_zero, wide{step})
                                : ceil_divide(to_high, wide{step});
    const wide above = step > 0 ? floor_divide(to_high, wide{step})
                                : floor_divide(to_zero, wide{step});
    first = std::max(first, below);
    last = std::min(last, above);
  }
  if (!any_step) return std::pair<integer, integer>{0, 0};
  if (first > last) return std::nullopt;
  return std::pair{static_cast<integer>(first), static_cast<integer>(last)};
}

}  // namespace daybook
