// Day 1: two columns of numbers, compared sorted and counted.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <random>
#include <utility>

#include "daybook.hpp"
#include "tuning.hpp"

namespace daybook {

namespace {

using tuning::reserve_list;

// Below this many values std::sort beats the passes of a radix sort.
constexpr std::size_t radix_threshold = 4096;
constexpr int digit_bits = 10;
constexpr std::size_t bucket_count = std::size_t{1} << digit_bits;

std::uint64_t key_of(integer value, std::uint64_t minimum) {
  // Wrapping subtraction gives the true distance above the smallest value,
  // which fits in 64 bits and orders the keys as the values.
  return static_cast<std::uint64_t>(value) - minimum;
}

// When the values span fewer numbers than there are values, counting each
// number and writing the counts out is quicker than any sort.
void counting_sort(std::vector<integer>& values, std::uint64_t minimum,
                   std::uint64_t spread) {
  std::vector<std::size_t> counts(static_cast<std::size_t>(spread) + 1);
  for (const integer value : values) ++counts[key_of(value, minimum)];
  auto out = values.begin();
  for (std::size_t key = 0; key < counts.size(); ++key)
    out = std::fill_n(out, counts[key], static_cast<integer>(minimum + key));
}

// LSD radix sort on the keys, with as many passes as the spread has digits.
void radix_sort(std::vector<integer>& values, std::uint64_t minimum,
                std::uint64_t spread) {
  const int passes =
      (static_cast<int>(std::bit_width(spread)) + digit_bits - 1) / digit_bits;
  std::vector<std::array<std::size_t, bucket_count>> counts(
      static_cast<std::size_t>(passes));
  for (const integer value : values) {
    const std::uint64_t key = key_of(value, minimum);
    for (int pass = 0; pass < passes; ++pass)
      ++counts[pass][(key >> (pass * digit_bits)) & (bucket_count - 1)];
  }
  const std::size_t size = values.size();
  const auto scratch = tuning::allocate_block<integer>(size);
  integer* from = values.data();
  integer* to = scratch.get();
  for (int pass = 0; pass < passes; ++pass) {
    std::size_t* const offsets = counts[pass].data();
    std::size_t next = 0;
    for (std::size_t bucket = 0; bucket < bucket_count; ++bucket)
      next += std::exchange(offsets[bucket], next);
    const int shift = pass * digit_bits;
    for (std::size_t i = 0; i < size; ++i) {
      const integer value = from[i];
      to[offsets[(key_of(value, minimum) >> shift) & (bucket_count - 1)]++] =
          value;
    }
    std::swap(from, to);
  }
  if (from != values.data()) std::copy(from, from + size, values.data());
}

// Sorts `values` in ascending order, in linear time for long lists.
void sort_integers(std::vector<integer>& values) {
  if (values.size() < radix_threshold) {
    std::sort(values.begin(), values.end());
    return;
  }
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const auto minimum = static_cast<std::uint64_t>(*low);
  const std::uint64_t spread = key_of(*high, minimum);
  if (spread < values.size()) {
    counting_sort(values, minimum, spread);
    return;
  }
  radix_sort(values, minimum, spread);
}

// The count table: how often each value occurs in the right column, in an
// open-addressing hash map with linear probing. A slot whose count is 0 is
// empty, since every value in the table occurs at least once.
struct count_slot {
  integer value;
  std::uint64_t count;
};

struct count_table {
  std::vector<count_slot> slots;
  std::uint64_t multiplier;  // odd, and drawn anew for every table
  int shift;                 // 64 minus the number of index bits
};

// Multiply-shift hashing with a multiplier nobody can know in advance: an
// input crafted so that its values share a slot, which would make every
// probe walk the whole table, works only against a fixed one.
std::uint64_t random_multiplier() {
  std::uint64_t bits = 0x9E3779B97F4A7C15U;
  try {
    std::random_device source;
    bits = (std::uint64_t{source()} << 32) ^ source();
  } catch (const std::exception&) {
    // No entropy source: the fixed multiplier still spreads ordinary input.
  }
  return bits | 1;
}

std::size_t home_slot(const count_table& table, integer value) {
  return static_cast<std::size_t>(
      (static_cast<std::uint64_t>(value) * table.multiplier) >> table.shift);
}

count_slot& find_slot(count_table& table, integer value) {
  const std::size_t mask = table.slots.size() - 1;
  std::size_t index = home_slot(table, value);
  while (table.slots[index].count != 0 && table.slots[index].value != value)
    index = (index + 1) & mask;
  return table.slots[index];
}

std::uint64_t count_of(const count_table& table, integer value) {
  const std::size_t mask = table.slots.size() - 1;
  for (std::size_t index = home_slot(table, value);;
       index = (index + 1) & mask) {
    const count_slot& slot = table.slots[index];
    if (slot.count == 0) return 0;
    if (slot.value == value) return slot.count;
  }
}

// How far ahead the loops over a column ask for the slot they will need. A
// large table is mostly out of the cache: requests made early overlap,
// where one miss at a time would leave the loops waiting on memory.
constexpr std::size_t prefetch_distance = 16;

void prefetch_slot(const count_table& table, integer value) {
  __builtin_prefetch(&table.slots[home_slot(table, value)]);
}

// Counts the sorted right column a run of equal values at a time, in a table
// kept at most three quarters full so that probes stay short, and of two
// slots at least so that the shift stays below 64.
count_table count_values(const std::vector<integer>& sorted) {
  std::size_t distinct = 0;
  for (std::size_t i = 0; i < sorted.size(); ++i)
    distinct += i == 0 || sorted[i] != sorted[i - 1];
  const std::size_t size = std::bit_ceil(distinct + distinct / 3 + 2);
  count_table table{{}, random_multiplier(), 64 - std::countr_zero(size)};
  reserve_list(table.slots, size);
  table.slots.resize(size);
  for (std::size_t start = 0, end = 0; start < sorted.size(); start = end) {
    if (start + prefetch_distance < sorted.size())
      prefetch_slot(table, sorted[start + prefetch_distance]);
    while (end < sorted.size() && sorted[end] == sorted[start]) ++end;
    count_slot& slot = find_slot(table, sorted[start]);
    slot.value = sorted[start];
    slot.count += end - start;
  }
  return table;
}

}  // namespace

answers solve_day01(std::string_view contents) {
  std::vector<std::string_view> lines = cut_lines(contents);
  std::vector<integer> left;
  std::vector<integer> right;
  reserve_list(left, lines.size());
  reserve_list(right, lines.size());
  std::vector<std::string_view> fields;
  for (const std::string_view line : lines) {
    if (line.empty()) continue;  // a blank line, such as the one after the last
    split_into(line, "   ", fields);
    left.push_back(parse_int(fields[0]));
    right.push_back(parse_int(fields.size() > 1 ? fields[1] : ""));
  }
  std::vector<std::string_view>().swap(lines);  // the numbers are all read

  sort_integers(left);
  sort_integers(right);
  std::uint64_t total_distance = 0;
  for (std::size_t i = 0; i < left.size(); ++i)
    total_distance +=
        absolute_difference(left[i], right[i]);  // wraps by design

  const count_table counts = count_values(right);
  std::uint64_t weighted_sum = 0;
  std::uint64_t count = 0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (i + prefetch_distance < left.size())
      prefetch_slot(counts, left[i + prefetch_distance]);
    // Equal values are neighbours once sorted: look each up once.
    if (i == 0 || left[i] != left[i - 1]) count = count_of(counts, left[i]);
    weighted_sum += static_cast<std::uint64_t>(left[i]) * count;  // wraps
  }

  return {static_cast<integer>(total_distance),
          static_cast<integer>(weighted_sum)};
}

void day01() { print_answers(solve_day01(slurp_file(input_path(1)))); }

}  // namespace daybook
