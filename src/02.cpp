// Day 2: rows of numbers that must move steadily in one direction.
//
// Each line is a row of numbers separated by single blanks. A row is steady
// when validate passes it; it counts for the second answer when validate
// passes every candidate, the row with one of its values taken out.
//
// Nearly every line is a row of plain decimal numbers of a few digits. Those
// are read straight from the contents and checked a value at a time as they
// come; every other line is cut and read by the toolkit and checked as a
// list of values.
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

// ---------------------------------------------------------------------------
// Rows as lists of values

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

// Returns true when validate passes every candidate of the row; `steady` is
// validate's result for the whole row. A row of two values or fewer passes
// without any check, since every candidate has fewer than two values. Runs in
// time linear in the row's length.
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

struct counts {
  std::uint64_t steady_rows = 0;
  std::uint64_t tolerant_rows = 0;
};

// Counts the row of a line read exactly as the toolkit cuts and reads it:
// fields at single blanks, each one a value.
void count_row_by_toolkit(std::string_view line,
                          std::vector<std::string_view>& fields,
                          std::vector<integer>& row, counts& rows) {
  split_into(line, " ", fields);
  row.clear();
  for (const std::string_view field : fields) row.push_back(parse_int(field));
  const bool steady = validate(row);
  rows.steady_rows += steady;
  rows.tolerant_rows += every_removal_passes(row, steady);
}

// ---------------------------------------------------------------------------
// Rows of plain values, checked as they come

// The values of a plain row have at most eight digits, so no difference
// between them wraps, and a step passes when its difference, turned the
// row's way, is 1 to 3. The same rules as above hold, with the values the
// check needs kept as they go by: the last two, for the step to the next one
// and the step across the last one.
struct plain_row {
  std::size_t count = 0;
  std::int64_t before_last = 0;
  std::int64_t last = 0;
  bool rising = false;  // once two values came
  bool steady = true;   // every step so far passes
  bool bridged = true;  // every step across one value so far passes
};

bool plain_step_passes(std::int64_t before, std::int64_t after, bool rising) {
  const std::int64_t difference = rising ? after - before : before - after;
  return static_cast<std::uint64_t>(difference) - 1 < 3;
}

void add_plain_value(plain_row& row, std::int64_t value) {
  if (row.count == 1) row.rising = row.last < value;
  // Bitwise: the first values of a row would mispredict branches.
  row.steady &=
      plain_step_passes(row.last, value, row.rising) | (row.count < 1);
  row.bridged &=
      plain_step_passes(row.before_last, value, row.rising) | (row.count < 2);
  row.before_last = row.last;
  row.last = value;
  ++row.count;
}

// Counts a plain row, unless it is one of the few short rows that are not
// steady, whose candidates are tried by count_row_by_toolkit instead.
bool count_plain_row(const plain_row& row, counts& rows) {
  // The counts are added bitwise: whether a row is steady is as good as
  // random, and branches on it cost day 2 9% of its time on 10^6 rows. The
  // one branch, for the rare short rows that are not steady, is predicted
  // well.
  const bool short_row = row.count <= 2;
  if ((row.count < 5) & !short_row & !row.steady) return false;
  rows.steady_rows += row.steady;
  rows.tolerant_rows += short_row | (row.steady & row.bridged);
  return true;
}

// Reads a field of a plain line, which holds digits only, when it has at
// most eight of them: an empty field reads as 0, as parse_int reads it.
// Returns false for a longer field. The contents go on to `end`.
bool read_plain_field(std::string_view field, const char* end,
                      std::int64_t& value) {
  const std::size_t length = field.size();
  if (length > 8) return false;
  if (end - field.data() < 8) {
    // Too near the end of the contents for eight bytes at once.
    value = 0;
    for (const char digit : field) value = value * 10 + (digit - '0');
    return true;
  }
  const std::uint64_t digits =
      scan::load_eight(field.data()) ^ scan::every_byte('0');
  if (length <= 2) {
    // Nearly every field: one or two digits, without the multiplications
    // (6% of day 2's time on 10^6 rows).
    const std::uint64_t first = digits & 0xFF;
    const std::uint64_t second = (digits >> 8) & 0xFF;
    value = static_cast<std::int64_t>(length == 2   ? first * 10 + second
                                      : length == 1 ? first
                                                    : 0);
    return true;
  }
  value = static_cast<std::int64_t>(
      scan::first_digits_value(digits, static_cast<int>(length)));
  return true;
}

}  // namespace

answers solve_day02(std::string_view contents) {
  counts rows;
  std::vector<std::string_view> fields;
  std::vector<integer> values;
  scan::field_walk walk = scan::walk_fields(contents);
  const char* const end = contents.data() + contents.size();
  plain_row row;
  bool plain = true;  // every field of the line so far is plain
  for (scan::field field{}; scan::next_field(walk, field);) {
    std::int64_t value = 0;
    if (plain && field.plain && read_plain_field(field.text, end, value))
      add_plain_value(row, value);
    else
      plain = false;
    if (!field.ends_line) continue;
    // An empty line carries no row. Any other line is read again by the
    // toolkit unless it was plain and its row is counted.
    if (!field.line.empty() && !(plain && count_plain_row(row, rows)))
      count_row_by_toolkit(field.line, fields, values, rows);
    row = plain_row{};
    plain = true;
  }
  return {static_cast<integer>(rows.steady_rows),
          static_cast<integer>(rows.tolerant_rows)};
}

void day02() { print_answers(solve_day02(slurp_file(input_path(2)))); }

}  // namespace daybook
