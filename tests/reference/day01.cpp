/*
 * Cuts the text into lines, puts their numbers in two columns, and reduces the sorted columns to
 * two sums modulo 2^64.
 */
#include <algorithm>
#include <cstdint>
#include <map>

#include "reference.hpp"

namespace daybook_test {

using daybook::answers;
using daybook::integer;

answers day01_from_columns(std::vector<integer> left,
                           std::vector<integer> right) {
  std::sort(left.begin(), left.end());
  std::sort(right.begin(), right.end());
  std::uint64_t total = 0;
  // Pairs the values by rank. It reads right[i] for every left index, so right must be at least as
  // long as left.
  for (std::size_t i = 0; i < left.size(); ++i)
    total += distance(left[i], right[i]);  // wraps by design
  std::map<integer, std::uint64_t> counts;
  for (const integer value : right) ++counts[value];
  std::uint64_t weighted = 0;
  // A value missing from right counts 0; repeats in left add again: left 3 3 with right 3 gives 6.
  for (const integer value : left)
    weighted += static_cast<std::uint64_t>(value) * counts[value];  // wraps
  return {static_cast<integer>(total), static_cast<integer>(weighted)};
}

answers day01_by_definition(std::string_view contents) {
  std::vector<integer> left;
  std::vector<integer> right;
  for (const std::string_view line : daybook::cut_lines(contents)) {
    if (line.empty()) continue;  // empty lines carry no record
    const auto fields = daybook::split(line, "   ");
    left.push_back(daybook::parse_int(fields[0]));
    // A lone field pairs with 0, keeping the columns equally long.
    right.push_back(fields.size() > 1 ? daybook::parse_int(fields[1]) : 0);
  }
  return day01_from_columns(left, right);
}

}  // namespace daybook_test
