// Sets and maps for a day that keeps points, pairs or numbers it has seen.
//
//   hash_set<point> seen;
//   if (seen.insert(at).second) ...          // the first visit
//   hash_map<std::pair<integer, integer>, integer> ways;
//   ++ways[{from, to}];
//
// They are Abseil's Swiss tables rather than std::unordered_set and
// std::unordered_map, whose every element is a node of its own on the heap,
// so that each insert allocates and each lookup follows a pointer to a cold
// cache line. A Swiss table keeps its elements in one array beside a byte of
// each one's hash, and a lookup compares 16 of those bytes at once: 10^6
// points inserted, then 10^6 looked up, half of them there, took 92 ms
// instead of 516 ms (bench/micro.cpp). Unlike std::unordered_*, an insert
// may move every element: it invalidates references as well as iterators.
// The order of iteration is unspecified.
//
// Integers, std::pairs and std::tuples of them, strings and points (of
// point.hpp) hash as they are; a type of a day's own hashes through a friend
// `template <typename H> H AbslHashValue(H state, const T& value)` that
// returns H::combine(std::move(state), its members...).
#pragma once

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>

namespace daybook {

template <typename T>
using hash_set = absl::flat_hash_set<T>;

template <typename Key, typename Value>
using hash_map = absl::flat_hash_map<Key, Value>;

}  // namespace daybook
