// Day 2: rows of numbers that must move steadily in one direction.
//
// Reads a row of numbers (separated by single blanks) from every line that
// is not empty, and answers with how many rows are steady, then how many
// are steady whichever single value is taken out. A row is steady (validate)
// when it moves in the direction its first two values set (rising if the
// first is lower, else falling) by steps of 1 to 3, as a row of fewer than
// two values does; it counts for the second answer when every candidate,
// the row with one value taken out, is. A small row, a line under 32 bytes
// of one- and two-digit numbers, is checked at once in the lanes of a
// vector, another plain row a value at a time, any other by the toolkit.
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "daybook.hpp"
#include "fast_reading.hpp"
#include "lanes.hpp"
#include "scan.hpp"

namespace daybook {

namespace {

// ---------------------------------------------------------------------------
// Rows as lists of values

// Step i joins values i and i + 1 of a row.
bool step_passes(integer before, integer after, bool rising) {
  // Bitwise: steps are random, and branches would mostly be mispredicted.
  const bool in_direction = rising ? before <= after : before >= after;
  const std::uint64_t size = absolute_difference(before, after);
  return in_direction & (size - 1 < 3);  // size 0 wraps far above 3
}

// Returns true when the values are a steady row (see the top of the file).
bool validate(std::span<const integer> values) {
  if (values.size() < 2) return true;
  const bool rising = values[0] < values[1];
  for (std::size_t i = 1; i < values.size(); ++i)
    if (!step_passes(values[i - 1], values[i], rising)) return false;
  return true;
}

// Returns true when validate passes every candidate of the row, in time
// linear in its length; `steady` is validate's result for the whole row. A
// row of two values or fewer passes, as every candidate has fewer than two.
//
// Taking out one value of a steady row keeps the direction, as its first
// three values rise or fall strictly, and every step but the two around the
// value, which the step across it replaces: so it passes when each of those
// bridging steps does. A row of five or more values that is not steady
// never passes: the candidates without value 2, 3 or 4 take the row's own
// direction, and each step of the row stays in one of them (step j is lost
// only with value j or j + 1). Shorter rows try their few candidates.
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

// ---------------------------------------------------------------------------
// Rows of plain values, checked as they come

// The values of a plain row have at most eighteen digits, so no difference
// between them wraps. The rules above hold, with the last two values kept
// as they go by, for the step to the next one and the step across the last.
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

// Counts a plain row, unless it is one of the rare rows of three or four
// values that are not steady, whose candidates the toolkit's lists try.
// Bitwise, as whether a row is steady is as good as random.
bool count_plain_row(const plain_row& row, counts& rows) {
  const bool no_candidate_to_check = row.count <= 2;
  if ((row.count < 5) & !no_candidate_to_check & !row.steady) return false;
  rows.steady_rows += row.steady;
  rows.tolerant_rows += no_candidate_to_check | (row.steady & row.bridged);
  return true;
}

// Reads the row of a plain line: numbers of 1 to 18 digits separated by
// single blanks. Returns false for any other line. The byte after the line
// must be no digit, as in a piece, so that no number goes on past it.
bool read_row(const scan::padded_view& line, plain_row& row) {
  const char* at = line.data();
  const char* const line_end = at + line.size();
  for (;;) {
    std::uint64_t value = 0;
    const char* const stop = scan::read_digits(line.from(at), value);
    if (stop == nullptr || stop - at > 18) return false;
    add_plain_value(row, static_cast<std::int64_t>(value));
    if (stop == line_end) return true;
    if (*stop != ' ') return false;
    at = stop + 1;
  }
}

// ---------------------------------------------------------------------------
// Small rows, checked all at once
//
// Every lane works out what it would be as the end of a field: the value of
// the field (the digit, plus ten times the digit before it), of the next
// field, which ends two or three lanes on, and of the one after. A step and
// a step across a value are then differences of lanes, and the row's checks
// two masks over the lanes where fields end, with no branch on a value.

// Whether the masks of a line's digits and blanks, clear past the line,
// show digits and single blanks only, a digit at both ends, and no field of
// more than two digits.
bool small_row_form(std::uint32_t digits, std::uint32_t blanks,
                    std::uint32_t line) {
  const std::uint32_t last = (line >> 1) + 1;
  return (digits | blanks) == line && (blanks & (1 | last)) == 0 &&
         (blanks & blanks >> 1) == 0 &&
         (digits & digits >> 1 & digits >> 2) == 0;
}

// Sets the row's count, the number of `ends`, and its direction: it rises
// when its first step does, one of `rising_steps`.
void set_small_row_direction(std::uint32_t ends, int count,
                             std::uint32_t rising_steps, plain_row& row) {
  row.count = static_cast<std::size_t>(count);
  row.rising =
      row.count >= 2 && ((rising_steps >> std::countr_zero(ends)) & 1) != 0;
}

// Sets the row's checks from the lanes whose steps to the next value and
// across it pass, turned the row's way: the last field has no step after
// it, and the last two none across.
void set_small_row_checks(std::uint32_t ends, std::uint32_t passing_steps,
                          std::uint32_t passing_bridges, plain_row& row) {
  const auto without_last = [](std::uint32_t mask) {
    return mask == 0
               ? 0
               : mask & ~(std::uint32_t{1} << (31 - std::countl_zero(mask)));
  };
  const std::uint32_t stepping = without_last(ends);
  const std::uint32_t bridging = without_last(stepping);
  row.steady = (passing_steps & stepping) == stepping;
  row.bridged = (passing_bridges & bridging) == bridging;
}

// The lanes of values and steps: unsigned, so that they wrap (lanes.hpp).
using value_lanes = lanes::unsigned_lanes<lanes::lanes32>;

// The bits of the lanes whose steps, turned the row's way, are 1 to 3. `turn`
// is 0 in every lane of a rising row and 255 (-1) of a falling one, whose
// steps turn round without a branch: x ^ -1 less -1 is -x. `floor` is turn
// + 1 + 128: a turned step less 1 is below 3 as an unsigned byte, and so,
// less another 128, below 3 - 128 as a signed one, one comparison.
[[gnu::always_inline]] inline std::uint32_t passing_steps(value_lanes steps,
                                                          value_lanes turn,
                                                          value_lanes floor) {
  return lanes::bits_of(
      lanes::every_lane<lanes::lanes32>(static_cast<char>(3 - 128)) >
      lanes::as_signed<lanes::lanes32>((steps ^ turn) - floor));
}

// Reads a small row, a line of 1 to 31 bytes of one- and two-digit values,
// from the 32 bytes at its start, in a reader built for AVX2. The byte after
// the line must be no digit, as in a piece. Returns false for any other.
[[gnu::always_inline]] inline bool read_small_row(const scan::padded_view& line,
                                                  plain_row& row) {
  assert(!line.empty() && line.size() < 32 && line.size() + line.padding >= 32);
  assert(line.data()[line.size()] < '0' || line.data()[line.size()] > '9');
  const lanes::lanes32 bytes = lanes::load_lanes<lanes::lanes32>(line.data());
  const lanes::lanes32 digit = lanes::within(bytes, '0', '9');
  const std::uint32_t in_line = (std::uint32_t{1} << line.size()) - 1;
  const std::uint32_t digits = lanes::bits_of(digit) & in_line;
  const std::uint32_t blanks =
      lanes::bits_of(bytes == lanes::every_lane<lanes::lanes32>(' ')) & in_line;
  if (!small_row_form(digits, blanks, in_line)) return false;

  const value_lanes units =
      (lanes::as_unsigned(bytes) - lanes::every_lane<value_lanes>('0')) &
      lanes::as_unsigned(digit);
  const value_lanes tens = lanes::earlier_by_one(units);
  const value_lanes twice = tens + tens;
  const value_lanes value =
      units + (((twice + twice) + (twice + twice)) + twice);
  const lanes::lanes32 end = digit & ~lanes::later<1>(digit);
  const lanes::lanes32 next_at_two = lanes::later<2>(end);
  const value_lanes next = lanes::select(next_at_two, lanes::later<2>(value),
                                         lanes::later<3>(value));
  // The field after the next one is the next one's next, which takes a third
  // of the shifts and selects of finding it from the lanes of the values.
  const value_lanes after_next =
      lanes::select(next_at_two, lanes::later<2>(next), lanes::later<3>(next));
  const value_lanes step = next - value;
  const value_lanes bridge = after_next - value;

  const std::uint32_t ends = digits & ~(digits >> 1);  // where fields end
  set_small_row_direction(
      ends, scan::bit_count(ends),
      lanes::bits_of(lanes::as_signed<lanes::lanes32>(step) > lanes::lanes32{}),
      row);
  const value_lanes turn =
      lanes::every_lane<value_lanes>(row.rising ? '\0' : '\xFF');
  const value_lanes floor =
      turn + lanes::every_lane<value_lanes>(static_cast<char>(129));
  set_small_row_checks(ends, passing_steps(step, turn, floor),
                       passing_steps(bridge, turn, floor), row);
  return true;
}

// The lists of the rows that the toolkit reads, kept from row to row.
struct row_lists {
  std::vector<std::string_view> fields;
  std::vector<integer> values;
};

// Counts the row of a line that is not a small row: read a value at a time
// when it is plain, else as the toolkit cuts and reads it, fields at single
// blanks. Out of the loop over lines, which then keeps its vector constants
// in registers from one small row to the next.
[[gnu::noinline]] void count_other_row(const scan::padded_view& line,
                                       row_lists& lists, counts& rows) {
  plain_row row;
  if (read_row(line, row) && count_plain_row(row, rows)) return;
  split_into(line, " ", lists.fields);
  lists.values.clear();
  for (const std::string_view field : lists.fields)
    lists.values.push_back(parse_int(field));
  const bool steady = validate(lists.values);
  rows.steady_rows += steady;
  rows.tolerant_rows += every_removal_passes(lists.values, steady);
}

// Counts the rows of a piece, with the readers of one processor level.
template <typename Readers>
[[gnu::always_inline]] inline void count_rows(const scan::padded_view& piece,
                                              row_lists& lists, counts& rows) {
  scan::line_walk walk = scan::walk_lines(piece);
  for (scan::padded_view line; scan::next_line(walk, line);) {
    if (line.empty()) continue;  // an empty line carries no row
    if constexpr (Readers::vectors) {
      plain_row row;
      if (line.size() < 32 && read_small_row(line, row) &&
          count_plain_row(row, rows))
        continue;
    }
    count_other_row(line, lists, rows);
  }
}

}  // namespace

answers solve_day02_in_pieces(file_pieces& file, lanes::level level) {
  row_lists lists;
  counts rows;
  for (scan::padded_view piece; next_piece(file, piece);) {
    lanes::at_level(
        level, [&](auto readers) __attribute__((always_inline)) {
          count_rows<decltype(readers)>(piece, lists, rows);
        });
  }
  if (file.failed()) rows = counts{};  // the answers of empty contents
  return {static_cast<integer>(rows.steady_rows),
          static_cast<integer>(rows.tolerant_rows)};
}

answers solve_day02_at(std::string_view contents, lanes::level level) {
  file_pieces file = file_pieces::of_text(contents);
  return solve_day02_in_pieces(file, level);
}

answers solve_day02(std::string_view contents) {
  return solve_day02_at(contents, lanes::detected_level());
}

void day02() {
  file_pieces file(input_path(2));
  print_answers(solve_day02_in_pieces(file, lanes::detected_level()));
}

}  // namespace daybook
