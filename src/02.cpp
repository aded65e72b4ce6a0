// Day 2: rows of numbers that must move steadily in one direction.
#include <cstddef>
#include <cstdint>

#include "daybook.hpp"

namespace daybook {

namespace {

// Step i joins values i and i + 1 of a row.
bool step_passes(integer before, integer after, bool rising) {
  if (rising ? before > after : before < after) return false;
  const std::uint64_t size = absolute_difference(before, after);
  return size >= 1 && size <= 3;
}

// The first and last steps of a row that break the rule in one direction.
struct broken_steps {
  bool any;
  std::size_t first;
  std::size_t last;
};

broken_steps find_broken_steps(std::span<const integer> values, bool rising) {
  broken_steps broken{false, 0, 0};
  for (std::size_t step = 0; step + 1 < values.size(); ++step) {
    if (step_passes(values[step], values[step + 1], rising)) continue;
    if (!broken.any) broken = {true, step, step};
    broken.last = step;
  }
  return broken;
}

}  // namespace

bool validate(std::span<const integer> values) {
  if (values.size() < 2) return true;
  const bool rising = values[0] < values[1];
  for (std::size_t i = 1; i < values.size(); ++i)
    if (!step_passes(values[i - 1], values[i], rising)) return false;
  return true;
}

// Taking out value r drops steps r - 1 and r and adds the step from value
// r - 1 to r + 1; every other step stays. So the row without value r passes
// when, for its own direction, every broken step is r - 1 or r and that
// bridging step passes. Knowing the first and last broken step of each
// direction answers this for every r in constant time.
bool passes_every_removal(std::span<const integer> values) {
  const std::size_t count = values.size();
  if (count <= 2) return true;  // every candidate has fewer than two values
  const broken_steps broken_rising = find_broken_steps(values, true);
  const broken_steps broken_falling = find_broken_steps(values, false);
  for (std::size_t removed = 0; removed < count; ++removed) {
    const integer first = values[removed == 0 ? 1 : 0];
    const integer second = values[removed <= 1 ? 2 : 1];
    const bool rising = first < second;
    const broken_steps& broken = rising ? broken_rising : broken_falling;
    if (broken.any && (broken.first + 1 < removed || broken.last > removed))
      return false;
    const bool bridged = removed > 0 && removed + 1 < count;
    if (bridged &&
        !step_passes(values[removed - 1], values[removed + 1], rising))
      return false;
  }
  return true;
}

answers solve_day02(const std::vector<std::string_view>& lines) {
  std::uint64_t steady_rows = 0;
  std::uint64_t tolerant_rows = 0;
  std::vector<std::string_view> fields;
  std::vector<integer> row;
  for (const std::string_view line : lines) {
    if (line.empty()) continue;  // a blank line, such as the one after the last
    split_into(line, " ", fields);
    row.clear();
    for (const std::string_view field : fields) row.push_back(parse_int(field));
    steady_rows += validate(row);
    tolerant_rows += passes_every_removal(row);
  }
  return {static_cast<integer>(steady_rows),
          static_cast<integer>(tolerant_rows)};
}

void day02() { print_answers(solve_day02(slurp_lines(input_path(2)))); }

}  // namespace daybook
