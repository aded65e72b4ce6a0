// Day 2: rows of numbers that must move steadily in one direction.
//
// Each line is a row of numbers separated by single blanks. A line of plain
// decimal numbers is read straight from the contents; any other line is cut
// and read by the toolkit. Either way the values go, one at a time, to the
// check of their row, which keeps only the few values it needs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "daybook.hpp"
#include "scan.hpp"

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

// The check of one row, fed a value at a time.
//
// A row counts for the second answer when every candidate, the row with one
// of its values taken out, passes validate. A row of two values or fewer
// counts without any check, since every candidate has fewer than two values.
//
// Taking out one value of a steady row keeps the direction, since the first
// three values rise or fall strictly, and keeps every step but the two
// around the value, which the step across it replaces. So a steady row
// counts when each of those bridging steps passes.
//
// A row of five or more values that is not steady never counts: the
// candidates without value 2, 3 or 4 all start with values 0 and 1, so they
// take the row's own direction, and each step of the row stays in at least
// one of them (step j is lost only with value j or j + 1). Shorter rows have
// few enough candidates to try one by one, from the first four values.
struct row_check {
  std::size_t count = 0;
  std::array<integer, 4> first{};
  integer before_last = 0;
  integer last = 0;
  bool rising = false;
  bool steady = true;   // every step so far passes
  bool bridged = true;  // every step across one value so far passes
};

void add_value(row_check& row, integer value) {
  if (row.count < row.first.size()) row.first[row.count] = value;
  if (row.count == 1) row.rising = row.first[0] < value;
  if (row.count >= 1) row.steady &= step_passes(row.last, value, row.rising);
  if (row.count >= 2)
    row.bridged &= step_passes(row.before_last, value, row.rising);
  row.before_last = row.last;
  row.last = value;
  ++row.count;
}

// Whether the short row in row.first passes validate without each value.
bool every_candidate_passes(const row_check& row) {
  std::array<integer, 3> candidate{};
  for (std::size_t removed = 0; removed < row.count; ++removed) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < row.count; ++i)
      if (i != removed) candidate[length++] = row.first[i];
    if (!validate({candidate.data(), length})) return false;
  }
  return true;
}

struct counts {
  std::uint64_t steady_rows = 0;
  std::uint64_t tolerant_rows = 0;
};

void finish_row(const row_check& row, counts& rows) {
  rows.steady_rows += row.steady;
  if (row.count <= 2 || (row.steady && row.bridged) ||
      (!row.steady && row.count < 5 && every_candidate_passes(row)))
    ++rows.tolerant_rows;
}

// Reads a line of plain decimal numbers separated by single blanks and
// ended by a line break, the form nearly every line has, into `row`.
// Returns where the next line starts, or nullptr for a line of any other
// form, whose row must then be read again from its start.
const char* read_plain_row(const char* at, const char* end, row_check& row) {
  for (;;) {
    std::uint64_t value = 0;
    at = scan::read_digits(at, end, value);
    if (at == nullptr) return nullptr;
    add_value(row, static_cast<integer>(value));
    if (at == end || *at != ' ') return scan::skip_line_break(at, end);
    ++at;
  }
}

// Reads a line exactly as the toolkit cuts and reads it: fields at single
// blanks, each one a value. A blank line carries no row.
void read_line(std::string_view line, std::vector<std::string_view>& fields,
               counts& rows) {
  if (line.empty()) return;
  split_into(line, " ", fields);
  row_check row;
  for (const std::string_view field : fields) add_value(row, parse_int(field));
  finish_row(row, rows);
}

}  // namespace

answers solve_day02(std::string_view contents) {
  counts rows;
  std::vector<std::string_view> fields;
  const char* at = contents.data();
  const char* const end = at + contents.size();
  while (at != end) {
    row_check row;
    if (const char* next = read_plain_row(at, end, row)) {
      finish_row(row, rows);
      at = next;
      continue;
    }
    read_line(scan::take_line(at, end), fields, rows);
  }
  return {static_cast<integer>(rows.steady_rows),
          static_cast<integer>(rows.tolerant_rows)};
}

void day02() { print_answers(solve_day02(slurp_file(input_path(2)))); }

}  // namespace daybook
