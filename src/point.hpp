// Points and directions, for a day whose input is a picture: a place on a
// grid or a step between places, the steps to a side and to a corner,
// turns, neighbours and the distance of steps to a side.
//
//   point at{3, 4};
//   point heading = up;
//   at += heading;                           // {2, 4}
//   heading = turn_right(heading);           // right
//   for (const point next : neighbours4(at)) ...
//   manhattan(at, point{}) == 6;
//
// Rows grow downwards and columns to the right; a point is {row, column}.
// Coordinates are `integer`s and all arithmetic on them wraps modulo 2^64,
// so a walk that runs off any edge stays defined. Points hash for hash_set
// and hash_map (sets.hpp) and for std::unordered_set. The grids of such
// points are grid.hpp's, which includes this header.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "daybook.hpp"

namespace daybook {

namespace internal {

// Arithmetic of coordinates: in uint64_t, where overflow wraps, converted
// back, which C++20 defines as modulo 2^64.
constexpr integer wrapping_add(integer a, integer b) {
  return static_cast<integer>(static_cast<std::uint64_t>(a) +
                              static_cast<std::uint64_t>(b));
}
constexpr integer wrapping_subtract(integer a, integer b) {
  return static_cast<integer>(static_cast<std::uint64_t>(a) -
                              static_cast<std::uint64_t>(b));
}
constexpr integer wrapping_multiply(integer a, integer b) {
  return static_cast<integer>(static_cast<std::uint64_t>(a) *
                              static_cast<std::uint64_t>(b));
}

}  // namespace internal

// A place on a grid, or a step from one place to another. Sums, differences
// and multiples wrap modulo 2^64 in each coordinate. Points are ordered row
// by row, as a grid is read (row-major), and hash for hash_set and hash_map
// (sets.hpp) and for std::hash.
struct point {
  integer row = 0;
  integer column = 0;

  constexpr point& operator+=(const point& step) {
    row = internal::wrapping_add(row, step.row);
    column = internal::wrapping_add(column, step.column);
    return *this;
  }
  constexpr point& operator-=(const point& step) {
    row = internal::wrapping_subtract(row, step.row);
    column = internal::wrapping_subtract(column, step.column);
    return *this;
  }
  friend constexpr point operator+(point a, const point& b) { return a += b; }
  friend constexpr point operator-(point a, const point& b) { return a -= b; }
  // The opposite step: -up is down.
  friend constexpr point operator-(const point& a) { return point{} - a; }
  friend constexpr point operator*(const point& a, integer times) {
    return {internal::wrapping_multiply(a.row, times),
            internal::wrapping_multiply(a.column, times)};
  }
  friend constexpr point operator*(integer times, const point& a) {
    return a * times;
  }

  friend constexpr bool operator==(const point&, const point&) = default;
  // Row first, then column.
  friend constexpr std::strong_ordering operator<=>(const point&,
                                                    const point&) = default;

  // Abseil's hash, which hash_set and hash_map use; found by lookup from
  // the type, so this header needs nothing of Abseil's.
  template <typename State>
  friend State AbslHashValue(State state, const point& p) {
    return State::combine(std::move(state), p.row, p.column);
  }
};

// The four steps to a side. Rows grow downwards, so up lowers the row.
inline constexpr point up{-1, 0};
inline constexpr point down{1, 0};
inline constexpr point left{0, -1};
inline constexpr point right{0, 1};

// The steps to a side, clockwise from up: turn_right of each is the next.
inline constexpr std::array<point, 4> four_directions{up, right, down, left};

// The steps to a side or a corner, clockwise from up.
inline constexpr std::array<point, 8> eight_directions{
    up, up + right, right, down + right, down, down + left, left, up + left};

// Returns `step` turned a quarter clockwise, as the grid is drawn: up
// becomes right and right becomes down. A corner step turns the same way
// (up + right becomes down + right); a step of any length keeps its length.
constexpr point turn_right(const point& step) {
  return {step.column, internal::wrapping_subtract(0, step.row)};
}

// Returns `step` turned a quarter anticlockwise: up becomes left.
constexpr point turn_left(const point& step) {
  return {internal::wrapping_subtract(0, step.column), step.row};
}

// Returns the four points beside `p`, in the order of four_directions.
constexpr std::array<point, 4> neighbours4(const point& p) {
  return {p + up, p + right, p + down, p + left};
}

// Returns the eight points around `p`, in the order of eight_directions.
constexpr std::array<point, 8> neighbours8(const point& p) {
  std::array<point, 8> around{};
  for (std::size_t i = 0; i < around.size(); ++i)
    around[i] = p + eight_directions[i];
  return around;
}

// Returns the count of steps to a side from `a` to `b`: |Δrow| + |Δcolumn|,
// each difference taken as absolute_difference takes it (wrapping, so that
// the difference of the most negative and the most positive coordinate is
// 1), and the sum wrapping too.
constexpr integer manhattan(const point& a, const point& b) {
  const auto distance = [](integer from, integer to) {
    const std::uint64_t difference =
        static_cast<std::uint64_t>(from) - static_cast<std::uint64_t>(to);
    return static_cast<integer>(difference) < 0 ? 0 - difference : difference;
  };
  return static_cast<integer>(distance(a.row, b.row) +
                              distance(a.column, b.column));
}

}  // namespace daybook

// Points as keys of std::unordered_set and std::unordered_map. The rows and
// columns of a grid are small numbers that differ in their low bits, so
// both coordinates are mixed into every bit of the hash (the finaliser of
// splitmix64), which a table of 2^k buckets needs.
template <>
struct std::hash<daybook::point> {
  std::size_t operator()(const daybook::point& p) const noexcept {
    std::uint64_t h = static_cast<std::uint64_t>(p.row) * 0x9E3779B97F4A7C15U ^
                      static_cast<std::uint64_t>(p.column);
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9U;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBU;
    return static_cast<std::size_t>(h ^ (h >> 31));
  }
};
