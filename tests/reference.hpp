// The days' answers computed straight from their definitions, slowly and with
// no cleverness, to check the fast code against.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "daybook.hpp"

namespace daybook_test {

using daybook::answers;
using daybook::integer;

inline answers day01_by_definition(std::vector<integer> left,
                                   std::vector<integer> right) {
  std::sort(left.begin(), left.end());
  std::sort(right.begin(), right.end());
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < left.size(); ++i)
    total += daybook::absolute_difference(left[i], right[i]);
  std::map<integer, std::uint64_t> counts;
  for (const integer value : right) ++counts[value];
  std::uint64_t weighted = 0;
  for (const integer value : left)
    weighted += static_cast<std::uint64_t>(value) * counts[value];
  return {static_cast<integer>(total), static_cast<integer>(weighted)};
}

// Reads the columns of day 1 the way its input format says.
inline answers day01_by_definition(const std::vector<std::string_view>& lines) {
  std::vector<integer> left;
  std::vector<integer> right;
  for (const std::string_view line : lines) {
    if (line.empty()) continue;
    const auto fields = daybook::split(line, "   ");
    left.push_back(daybook::parse_int(fields[0]));
    right.push_back(fields.size() > 1 ? daybook::parse_int(fields[1]) : 0);
  }
  return day01_by_definition(left, right);
}

// Every one-value removal, one candidate at a time, as the rule is stated.
inline bool every_removal_passes(const std::vector<integer>& row) {
  for (std::size_t removed = 0; removed < row.size(); ++removed) {
    std::vector<integer> candidate = row;
    candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(removed));
    if (!daybook::validate(candidate)) return false;
  }
  return true;
}

inline answers day02_by_definition(const std::vector<std::string_view>& lines) {
  answers counts{0, 0};
  for (const std::string_view line : lines) {
    if (line.empty()) continue;
    std::vector<integer> row;
    for (const std::string_view field : daybook::split(line, " "))
      row.push_back(daybook::parse_int(field));
    counts[0] += daybook::validate(row);
    counts[1] += every_removal_passes(row);
  }
  return counts;
}

}  // namespace daybook_test
