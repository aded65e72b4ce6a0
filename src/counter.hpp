// Counters: how often each key occurs, or any count a key carries, in a
// hash_map from the key to its count, with the sum of the counts in one
// call.
//
//   counter<integer> seen = counted(numbers(line));   // or add(seen, key)
//   add(next, value / 2, count);                       // add with a count
//   return {total(seen), seen.size(), count_of(seen, 7)};
//
// A counter is a hash_map<Key, integer> (sets.hpp), so everything a hash_map
// does it does too: ++seen[key], seen.erase(key), a loop over [key, count].
// Counts are `integer`s and, as every number of the program, their sums wrap
// modulo 2^64; a count may be 0 or below (add with a negative count).
#pragma once

#include <cstdint>
#include <ranges>
#include <type_traits>

#include "daybook.hpp"
#include "sets.hpp"

namespace daybook {

template <typename Key>
using counter = hash_map<Key, integer>;

// Adds `count` to the count of `key`, which starts at 0 where it is new.
template <typename Key>
void add(counter<Key>& counts, const std::type_identity_t<Key>& key,
         integer count = 1) {
  integer& kept = counts[key];
  // Wraps modulo 2^64, in uint64_t.
  kept = static_cast<integer>(static_cast<std::uint64_t>(kept) +
                              static_cast<std::uint64_t>(count));
}

// Adds every count of `more` to `counts`.
template <typename Key>
void add(counter<Key>& counts, const counter<Key>& more) {
  for (const auto& [key, count] : more) add(counts, key, count);
}

// Returns the count of `key`: 0 where it has none, which adds no key.
template <typename Key, typename Given>
integer count_of(const counter<Key>& counts, const Given& key) {
  const auto place = counts.find(key);
  return place == counts.end() ? 0 : place->second;
}

// Returns the sum of every count, wrapping modulo 2^64.
template <typename Key>
integer total(const counter<Key>& counts) {
  std::uint64_t sum = 0;
  for (const auto& [key, count] : counts)
    sum += static_cast<std::uint64_t>(count);
  return static_cast<integer>(sum);
}

// Returns how often each value of `values` occurs, such as numbers(line)
// or a vector.
template <std::ranges::input_range Values>
counter<std::ranges::range_value_t<Values>> counted(Values&& values) {
  counter<std::ranges::range_value_t<Values>> counts;
  for (auto&& value : values) add(counts, value);
  return counts;
}

}  // namespace daybook
