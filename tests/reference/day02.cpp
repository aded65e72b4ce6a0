/*
 * Parses each non-empty line into a row and counts the rows that are steady as they stand, and
 * separately those that stay steady whichever single value is taken out.
 */
#include <cstdint>

#include "reference.hpp"

namespace daybook_test {

using daybook::answers;
using daybook::integer;

bool steady_by_definition(const std::vector<integer>& row) {
  if (row.size() < 2) return true;
  // The first pair sets the direction for the whole row. An equal pair counts as not rising, and
  // the distance check below then rejects it.
  const bool rising = row[0] < row[1];
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (rising && row[i - 1] > row[i]) return false;
    if (!rising && row[i - 1] < row[i]) return false;
    const std::uint64_t d = distance(row[i - 1], row[i]);
    if (d < 1 || d > 3) return false;
  }
  return true;
}

bool every_removal_steady(const std::vector<integer>& row) {
  // The full row isn't tested here: 5 9 is not steady, yet passes, since each removal leaves one
  // value.
  for (std::size_t removed = 0; removed < row.size(); ++removed) {
    std::vector<integer> candidate = row;
    candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(removed));
    if (!steady_by_definition(candidate)) return false;
  }
  return true;
}

answers day02_by_definition(std::string_view contents) {
  std::uint64_t steady = 0;
  std::uint64_t tolerant = 0;
  for (const std::string_view line : daybook::cut_lines(contents)) {
    if (line.empty()) continue;  // empty lines carry no record
    std::vector<integer> row;
    for (const std::string_view field : daybook::split(line, " "))
      row.push_back(daybook::parse_int(field));
    steady += steady_by_definition(row);
    tolerant += every_removal_steady(row);
  }
  return {steady, tolerant};
}

}  // namespace daybook_test
