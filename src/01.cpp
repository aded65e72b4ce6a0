// Day 1: two columns of numbers, compared sorted and counted.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "daybook.hpp"

namespace daybook {

namespace {

// The count table: how often each value occurs in the right column, in an
// open-addressing hash map with linear probing. A slot whose count is 0 is
// empty, since every value in the table occurs at least once.
struct count_slot {
  integer value;
  std::uint64_t count;
};

struct count_table {
  std::vector<count_slot> slots;
  int shift;  // 64 minus the number of index bits
};

std::size_t home_slot(const count_table& table, integer value) {
  // Fibonacci hashing spreads runs of nearby values over the whole table.
  return static_cast<std::size_t>(
      (static_cast<std::uint64_t>(value) * 0x9E3779B97F4A7C15U) >> table.shift);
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

// Counts the sorted right column a run of equal values at a time, in a table
// kept at most half full so that probes stay short.
count_table count_values(const std::vector<integer>& sorted) {
  std::size_t distinct = 0;
  for (std::size_t i = 0; i < sorted.size(); ++i)
    distinct += i == 0 || sorted[i] != sorted[i - 1];
  const std::size_t size = std::bit_ceil(2 * distinct + 2);
  count_table table{std::vector<count_slot>(size), 64 - std::countr_zero(size)};
  for (std::size_t start = 0, end = 0; start < sorted.size(); start = end) {
    while (end < sorted.size() && sorted[end] == sorted[start]) ++end;
    count_slot& slot = find_slot(table, sorted[start]);
    slot.value = sorted[start];
    slot.count += end - start;
  }
  return table;
}

}  // namespace

answers solve_day01(std::vector<std::string_view> lines) {
  std::vector<integer> left;
  std::vector<integer> right;
  left.reserve(lines.size());
  right.reserve(lines.size());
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
  for (const integer value : left)  // wraps by design
    weighted_sum += static_cast<std::uint64_t>(value) * count_of(counts, value);

  return {static_cast<integer>(total_distance),
          static_cast<integer>(weighted_sum)};
}

void day01() { print_answers(solve_day01(slurp_lines(input_path(1)))); }

}  // namespace daybook
