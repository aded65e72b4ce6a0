// Day 2: rows of numbers that must move steadily in one direction.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "daybook.hpp"

namespace daybook {

namespace {

// Step i joins values i and i + 1 of a row.
bool step_passes(integer before, integer after, bool rising) {
  // Bitwise rather than short-circuit: rows are short and their steps
  // random, so branches here would mostly be mispredicted.
  const bool in_direction = rising ? before <= after : before >= after;
  const std::uint64_t size = absolute_difference(before, after);
  return in_direction & (size - 1 < 3);  // size 0 wraps far above 3
}

// Returns true when the values move in the direction set by the first two
// (rising if the first is lower, else falling) by steps of 1 to 3. Fewer than
// two values have no step to break the rule, so they pass.
bool validate(std::span<const integer> values) {
  if (values.size() < 2) return true;
  const bool rising = values[0] < values[1];
  for (std::size_t i = 1; i < values.size(); ++i)
    if (!step_passes(values[i - 1], values[i], rising)) return false;
  return true;
}

// Returns true when every candidate, the row with one of its values taken
// out, passes validate; `steady` is validate's result for the whole row. A
// row of two values or fewer passes without any check, since every candidate
// has fewer than two values. Runs in time linear in the row's length.
//
// Taking out one value of a steady row keeps the direction, since the first
// three values rise or fall strictly, and keeps every step but the two
// around the value, which the step across it replaces. So a steady row
// passes when each of those bridging steps does.
//
// A row of five or more values that is not steady never passes: the
// candidates without value 2, 3 or 4 all start with values 0 and 1, so they
// take the row's own direction, and each step of the row stays in at least
// one of them (step j is lost only with value j or j + 1). Shorter rows have
// few enough candidates to try one by one.
bool every_removal_passes(std::span<const integer> values, bool steady) {
  const std::size_t count = values.size();
  if (count <= 2) return true;
  if (steady) {
    const bool rising = values[0] < values[1];
    for (std::size_t removed = 1; removed + 1 < count; ++removed)
      if (!step_passes(values[removed - 1], values[removed + 1], rising))
        return false;
    return true;
  }
  if (count >= 5) return false;
  std::array<integer, 3> candidate{};
  for (std::size_t removed = 0; removed < count; ++removed) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < count; ++i)
      if (i != removed) candidate[length++] = values[i];
    if (!validate({candidate.data(), length})) return false;
  }
  return true;
}

}  // namespace

answers solve_day02(std::string_view contents) {
  std::uint64_t steady_rows = 0;
  std::uint64_t tolerant_rows = 0;
  std::vector<std::string_view> fields;
  std::vector<integer> row;
  for (const std::string_view line : cut_lines(contents)) {
    if (line.empty()) continue;  // a blank line, such as the one after the last
    split_into(line, " ", fields);
    row.clear();
    row.reserve(fields.size());
    for (const std::string_view field : fields) row.push_back(parse_int(field));
    const bool steady = validate(row);
    steady_rows += steady;
    tolerant_rows += every_removal_passes(row, steady);
  }
  return {static_cast<integer>(steady_rows),
          static_cast<integer>(tolerant_rows)};
}

void day02() { print_answers(solve_day02(slurp_file(input_path(2)))); }

}  // namespace daybook
