/*
 * Computes the expected answers of days 1 and 2 from the input text. Both entry points cut it into
 * lines, skip the empty ones and parse the fields. Day 1 gathers two columns, then sorts, pairs
 * and counts them; day 2 judges each row as it is read. Differences and sums are unsigned, so
 * overflow wraps and is not undefined.
 */
#include "reference.hpp"

#include <algorithm>
#include <cstdint>
#include <map>

namespace daybook_test {

using daybook::answers;
using daybook::integer;

namespace {

// |a - b| in wrapping arithmetic, written out again here so that the days'
// shared helper is checked too.
std::uint64_t distance(integer a, integer b) {
  const std::uint64_t difference =
      static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b);
  const std::uint64_t negated = 0 - difference;
  // A set top bit marks a negative difference: 3 - 5 gives 2^64 - 2, negated to 2.
  return difference >> 63 != 0 ? negated : difference;
}

}  // namespace

answers day01_from_columns(std::vector<integer> left,
                           std::vector<integer> right) {
  std::sort(left.begin(), left.end());
  std::sort(right.begin(), right.end());
  std::uint64_t total = 0;
  // The index runs over `left` alone, so `right` must be at least as long.
  for (std::size_t i = 0; i < left.size(); ++i)
    total += distance(left[i], right[i]);  // wraps by design
  std::map<integer, std::uint64_t> counts;
  for (const integer value : right) ++counts[value];
  std::uint64_t weighted = 0;
  // A value absent from `right` gets a count of 0 from operator[] and adds nothing.
  for (const integer value : left)
    weighted += static_cast<std::uint64_t>(value) * counts[value];  // wraps
  return {static_cast<integer>(total), static_cast<integer>(weighted)};
}

answers day01_by_definition(std::string_view contents) {
  std::vector<integer> left;
  std::vector<integer> right;
  for (const std::string_view line : daybook::cut_lines(contents)) {
    if (line.empty()) continue;  // blank lines carry no record
    const auto fields = daybook::split(line, "   ");
    left.push_back(daybook::parse_int(fields[0]));
    // A lone field is paired with 0, which keeps the columns equally long.
    right.push_back(fields.size() > 1 ? daybook::parse_int(fields[1]) : 0);
  }
  return day01_from_columns(left, right);
}

bool steady_by_definition(const std::vector<integer>& row) {
  if (row.size() < 2) return true;
  const bool rising = row[0] < row[1];
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (rising && row[i - 1] > row[i]) return false;
    if (!rising && row[i - 1] < row[i]) return false;
    const std::uint64_t d = distance(row[i - 1], row[i]);
    // Equal neighbours pass both direction checks and fail here, at distance 0.
    if (d < 1 || d > 3) return false;
  }
  return true;
}

bool every_removal_steady(const std::vector<integer>& row) {
  // An empty row skips the loop and passes.
  for (std::size_t removed = 0; removed < row.size(); ++removed) {
    std::vector<integer> candidate = row;
    candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(removed));
    if (!steady_by_definition(candidate)) return false;
  }
  return true;
}

answers day02_by_definition(std::string_view contents) {
  answers counts{0, 0};
  for (const std::string_view line : daybook::cut_lines(contents)) {
    if (line.empty()) continue;  // blank lines carry no record
    std::vector<integer> row;
    for (const std::string_view field : daybook::split(line, " "))
      row.push_back(daybook::parse_int(field));
    counts[0] += steady_by_definition(row);
    counts[1] += every_removal_steady(row);
  }
  return counts;
}

}  // namespace daybook_test
