// Counters: how often each key occurs, or any count a key carries, in a
// hash_map from the key to its count, with the sum of the counts in one
// call.
//
//   counter<integer> seen = counted(numbers(line));   // or add(seen, key)
//   add(next, value / 2, count);                       // add with a count
//   return {total(seen), seen.size(), count_of(seen, 7)};
//   counter<point, std::uint64_t> ways;                // unsigned counts
//   counted<std::uint64_t>(lines(contents));           // the same, counted
//
// A counter is a hash_map<Key, Count> (sets.hpp), so everything a hash_map
// does it does too: ++seen[key], seen.erase(key), a loop over [key, count].
// Counts are `integer`s unless the counter names another integer type
// (std::uint64_t, int, wide, ...; not bool or a character), and every
// count, total and count_of is of that type. Sums wrap modulo 2^N for a
// count of N bits, as every number of the program does, computed in
// unsigned arithmetic: a signed count never overflows. A signed count may
// be 0 or below (add with a negative count).
#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>
#include <type_traits>

#include "daybook.hpp"
#include "sets.hpp"

namespace daybook {

// Whether `Count` can be a counter's count: an integer type but bool and
// the characters, or wide and unsigned_wide.
template <typename Count>
concept count_type =
    (std::integral<Count> && !character<Count>) || std::same_as<Count, wide> ||
    std::same_as<Count, unsigned_wide>;

template <typename Key, count_type Count = integer>
using counter = hash_map<Key, Count>;

namespace internal {

// a + b modulo 2^N, in unsigned arithmetic, for counts of N bits.
template <count_type Count>
constexpr Count wrapping_sum(Count a, Count b) {
  using bits =
      std::conditional_t<sizeof(Count) == sizeof(wide), unsigned_wide,
                         std::make_unsigned_t<std::conditional_t<
                             sizeof(Count) == sizeof(wide), int, Count>>>;
  // Converted back modulo 2^N, as C++20 defines.
  return static_cast<Count>(
      static_cast<bits>(static_cast<bits>(a) + static_cast<bits>(b)));
}

}  // namespace internal

// Adds `count` to the count of `key`, which starts at 0 where it is new.
template <typename Key, count_type Count>
void add(counter<Key, Count>& counts, const std::type_identity_t<Key>& key,
         std::type_identity_t<Count> count = 1) {
  Count& kept = counts[key];
  kept = internal::wrapping_sum(kept, count);
}

// Adds every count of `more` to `counts`.
template <typename Key, count_type Count>
void add(counter<Key, Count>& counts, const counter<Key, Count>& more) {
  for (const auto& [key, count] : more) add(counts, key, count);
}

// Returns the count of `key`: 0 where it has none, which adds no key.
template <typename Key, count_type Count, typename Given>
Count count_of(const counter<Key, Count>& counts, const Given& key) {
  const auto place = counts.find(key);
  return place == counts.end() ? Count{0} : place->second;
}

// Returns the sum of every count, wrapping modulo 2^N as the counts do.
template <typename Key, count_type Count>
Count total(const counter<Key, Count>& counts) {
  Count sum = 0;
  for (const auto& [key, count] : counts)
    sum = internal::wrapping_sum(sum, count);
  return sum;
}

// Returns how often each value of `values` occurs, such as numbers(line)
// or a vector, as counts of type `Count`: counted(values) in integers,
// counted<std::uint64_t>(values) in unsigned ones.
template <count_type Count = integer, std::ranges::input_range Values>
counter<std::ranges::range_value_t<Values>, Count> counted(Values&& values) {
  counter<std::ranges::range_value_t<Values>, Count> counts;
  for (auto&& value : values) add(counts, value);
  return counts;
}

}  // namespace daybook
