// Day 1: two columns of numbers, compared sorted and counted.
//
// Reads a left and a right number from every line that is not empty
// (separated by three blanks; a missing right number reads as 0) and
// answers with the sum of the distances between the sorted columns, then
// the sum of each left value times the number of times it occurs on the
// right. Most lines are two plain decimal numbers, read straight from the
// pieces of the file, many lines at a time where they come in runs of one
// layout; any other line is cut and read by the toolkit. The columns are
// lists, or counts per value while the values allow (see `form`).
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "fast_reading.hpp"
#include "lanes.hpp"
#include "memory.hpp"
#include "scan.hpp"

namespace daybook {

namespace {

using day01_columns::pairs_before_counting;
using day01_columns::window_size;

// A value's key above `base`: its distance above it, in wrapping arithmetic.
// Keys above a base that no value is below order as the values.
std::uint64_t key_of(integer value, integer base) {
  return static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(base);
}

integer value_of(std::uint64_t key, integer base) {
  return static_cast<integer>(static_cast<std::uint64_t>(base) + key);
}

// ---------------------------------------------------------------------------
// Sorting a list of keys

// Digits of 11 bits: three passes cover 32-bit keys, and the 2,048 counts of
// a pass fit the first-level cache.
constexpr int digit_bits = 11;
constexpr std::size_t bucket_count = std::size_t{1} << digit_bits;

// Sorts `keys`, less `shift` first, which none is below, to at most
// `spread`: short lists by std::sort, long ones by LSD radix passes.
template <typename Key>
void sort_keys(std::vector<Key>& keys, Key shift, std::uint64_t spread) {
  for (Key& key : keys) key -= shift;
  if (keys.size() < day01_columns::radix_threshold) {
    std::sort(keys.begin(), keys.end());
    return;
  }
  const std::size_t size = keys.size();
  const int passes =
      static_cast<int>((std::bit_width(spread) + digit_bits - 1) / digit_bits);
  std::vector<std::array<std::size_t, bucket_count>> counts(
      static_cast<std::size_t>(passes));
  for (const Key key : keys)
    for (int pass = 0; pass < passes; ++pass)
      ++counts[pass][(key >> (pass * digit_bits)) & (bucket_count - 1)];
  const auto scratch = memory::allocate_block<Key>(size);
  Key* from = keys.data();
  Key* to = scratch.get();
  for (int pass = 0; pass < passes; ++pass) {
    std::size_t* const offsets = counts[pass].data();
    std::size_t next = 0;
    for (std::size_t bucket = 0; bucket < bucket_count; ++bucket)
      next += std::exchange(offsets[bucket], next);
    const int digit_shift = pass * digit_bits;
    for (std::size_t i = 0; i < size; ++i)
      to[offsets[(from[i] >> digit_shift) & (bucket_count - 1)]++] = from[i];
    std::swap(from, to);
  }
  if (from != keys.data()) std::copy(from, from + size, keys.data());
}

// ---------------------------------------------------------------------------
// The two columns

// Both columns as keys of one width above a base, which no value is below,
// and their lowest and highest keys, kept as the lists grow.
template <typename Key>
struct key_lists {
  integer base = 0;
  std::vector<Key> left{}, right{};
  Key low = std::numeric_limits<Key>::max();
  Key high = 0;
};

// Wide lists, 8-byte keys above the lowest integer, hold every value;
// narrow ones, 4-byte keys, the 2^32 above their base, in half the memory
// that the system clears and the sort moves.
constexpr integer wide_base = std::numeric_limits<integer>::min();
using wide_lists = key_lists<std::uint64_t>;
using narrow_lists = key_lists<std::uint32_t>;
constexpr std::uint64_t narrow_key_count = std::uint64_t{1} << 32;

// The columns start as wide lists. Once they are long, they become counts
// per value, the sorted columns already, while their values lie in one
// window of about a million; then lists for good, sorted by radix once all
// are read: narrow while the values allow, wide from the first value that a
// narrow list cannot hold.
enum class form { wide, counted, narrow };

struct columns {
  form held = form::wide;
  wide_lists wide{.base = wide_base};  // empty unless held
  narrow_lists narrow;                 // empty unless held
  // The counts: value window_start + key occurs counts[key] times. The
  // window never crosses the end of the integers, so keys order as values.
  integer window_start = 0;
  memory::block<std::uint32_t> left_counts, right_counts;
  std::uint64_t pairs = 0;                 // how many pairs the counts hold
  std::uint64_t lowest_key = window_size;  // the range of keys counted
  std::uint64_t highest_key = 0;
};

// ---------------------------------------------------------------------------
// Reading the lines

// Reads a line "DIGITS   DIGITS", the right number of at most sixteen
// digits, and returns the digits on the left, or 0 for any other line. The
// right number comes from the bytes before the line's end, so that its
// loads wait for no read of the left one.
std::size_t read_plain_pair(const scan::padded_view& line, std::uint64_t& left,
                            std::uint64_t& right) {
  const char* const line_end = line.data() + line.size();
  const char* const stop = scan::read_digits(line, left);
  if (stop == nullptr) return 0;
  const std::ptrdiff_t right_digits = line_end - stop - 3;
  const bool plain =
      right_digits >= 1 && right_digits <= 16 && stop[0] == ' ' &&
      stop[1] == ' ' && stop[2] == ' ' &&
      read_tail_digits(line, static_cast<int>(right_digits), right);
  return plain ? static_cast<std::size_t>(stop - line.data()) : 0;
}

// Reads the pairs of the lines into a batch: a run of lines of one layout,
// which two plain lines of one layout start, many at a time, others alone.
struct pair_reader {
  file_pieces* file = nullptr;
  lanes::level level = lanes::level::baseline;
  scan::line_walk walk = scan::walk_lines({});
  std::vector<std::string_view> fields;  // of the last line that is not plain
  run_layout run;
  const char* run_next = nullptr;  // the next line of the run, or none
  // The layout of the last line read alone, when it was plain.
  std::size_t last_left_digits = 0;
  std::size_t last_length = 0;
  // The pairs of the batch: those from `taken` to `read` are still to come.
  std::size_t taken = 0;
  std::size_t read = 0;
  std::array<std::uint64_t, 64> lefts;
  std::array<std::uint64_t, 64> rights;
};

// After a plain line read alone, starts a run when it has the layout of the
// plain line before it and a layout can hold it (at most 32 bytes).
void maybe_start_run(pair_reader& reader, std::string_view line,
                     std::size_t left_digits) {
  assert(left_digits + 3 < line.size());  // the line is plain
  const auto length =
      static_cast<std::size_t>(reader.walk.line_start - line.data());
  const std::size_t right_digits = line.size() - left_digits - 3;
  if (left_digits == reader.last_left_digits && length == reader.last_length &&
      line.size() < length && length <= 32 && left_digits <= 16 &&
      right_digits <= 16) {
    const auto [left, right, whole] =
        std::array{static_cast<int>(left_digits),
                   static_cast<int>(right_digits), static_cast<int>(length)};
    if (reader.run.left_digits != left || reader.run.right_digits != right ||
        reader.run.length != whole)
      reader.run = layout_of(line.data(), left, left + 3, right, whole);
    reader.run_next = reader.walk.line_start;
  }
  reader.last_left_digits = left_digits;
  reader.last_length = length;
}

// Reads the pair of the next line that is not empty, alone. Returns false
// after the last line.
bool next_pair_alone(pair_reader& reader, std::uint64_t& left,
                     std::uint64_t& right) {
  scan::padded_view line;
  do {
    while (!scan::next_line(reader.walk, line)) {
      scan::padded_view piece;
      if (!next_piece(*reader.file, piece)) return false;
      reader.walk = scan::walk_lines(piece);
    }
  } while (line.empty());  // an empty line carries no pair
  const std::size_t left_digits = read_plain_pair(line, left, right);
  if (left_digits != 0) {
    maybe_start_run(reader, line, left_digits);
    return true;
  }
  reader.last_left_digits = 0;
  // Any other line is cut and read as the toolkit does: fields at three
  // blanks, field 0 on the left, field 1 (or 0 without one) on the right.
  split_into(line, "   ", reader.fields);
  left = static_cast<std::uint64_t>(parse_int(reader.fields[0]));
  right = reader.fields.size() > 1
              ? static_cast<std::uint64_t>(parse_int(reader.fields[1]))
              : 0;
  return true;
}

// Reads the next batch of the run, if one goes on. When none does, the
// walk goes on from the line that ended it.
bool read_batch(pair_reader& reader) {
  if (reader.run_next == nullptr) return false;
  scan::padded_view rest = reader.walk.contents.from(reader.run_next);
  reader.taken = 0;
  reader.read = lanes::at_level(
      reader.level, [&](auto readers) __attribute__((always_inline)) {
        return read_run<decltype(readers)>(
            rest, reader.run, reader.lefts.data(), reader.rights.data(),
            reader.lefts.size());
      });
  reader.run_next = rest.data();
  if (reader.read != 0) return true;
  scan::resume_at(reader.walk, reader.run_next);
  reader.run_next = nullptr;
  return false;
}

// Makes sure that pairs wait in the batch, from `taken` to `read`: the next
// lines of the run, or the next lines that are not empty, read alone.
// Returns false after the last line.
bool fill_batch(pair_reader& reader) {
  if (reader.taken < reader.read) return true;
  if (read_batch(reader)) return true;
  // Lines alone until the batch is full or a run starts.
  reader.taken = 0;
  reader.read = 0;
  while (reader.read < reader.lefts.size() && reader.run_next == nullptr &&
         next_pair_alone(reader, reader.lefts[reader.read],
                         reader.rights[reader.read]))
    ++reader.read;
  return reader.read != 0;
}

// Appends at most `most` pairs of the batch to the lists as their keys,
// gathered first and appended together, which a push of each does not
// match. Returns false when the lists cannot hold a pair, the next one.
template <typename Key>
bool append_batch(key_lists<Key>& lists, pair_reader& reader,
                  std::size_t most = std::numeric_limits<std::size_t>::max()) {
  std::array<Key, 64> lefts;
  std::array<Key, 64> rights;
  const std::size_t taken_to =
      reader.taken + std::min(most, reader.read - reader.taken);
  Key low = lists.low;
  Key high = lists.high;
  std::size_t count = 0;
  for (; reader.taken < taken_to; ++reader.taken, ++count) {
    const std::uint64_t left =
        key_of(static_cast<integer>(reader.lefts[reader.taken]), lists.base);
    const std::uint64_t right =
        key_of(static_cast<integer>(reader.rights[reader.taken]), lists.base);
    if (std::max(left, right) > std::numeric_limits<Key>::max()) break;
    lefts[count] = static_cast<Key>(left);
    rights[count] = static_cast<Key>(right);
    low = std::min({low, lefts[count], rights[count]});
    high = std::max({high, lefts[count], rights[count]});
  }
  lists.left.insert(lists.left.end(), lefts.begin(), lefts.begin() + count);
  lists.right.insert(lists.right.end(), rights.begin(), rights.begin() + count);
  lists.low = low;
  lists.high = high;
  return reader.taken == taken_to;
}

// The number of pairs that could still come, `pairs` (not 0) having come,
// for the lists to reserve once: one a line feed of the piece at hand, and
// for the rest of the file as many as it holds at the bytes a pair so far.
std::size_t pairs_to_come(const pair_reader& reader, std::size_t pairs) {
  assert(pairs > 0);
  const scan::padded_view& piece = reader.walk.contents;
  const char* const next =
      reader.run_next != nullptr ? reader.run_next : reader.walk.line_start;
  const std::size_t at_hand = reader.read - reader.taken +
                              scan::count_bytes(piece.from(next), '\n') + 1;
  const std::uint64_t seen = reader.file->piece_offset() +
                             static_cast<std::uint64_t>(next - piece.data());
  const std::uint64_t bytes_a_pair = std::max<std::uint64_t>(1, seen / pairs);
  return at_hand + static_cast<std::size_t>(reader.file->bytes_after_piece() /
                                            bytes_a_pair);
}

// Turns the first lists into counts when all their values fit one window
// that does not cross the end of the integers.
bool try_counts(columns& both) {
  wide_lists& lists = both.wide;
  const integer low = value_of(lists.low, wide_base);
  if (lists.high - lists.low >= window_size ||
      low > std::numeric_limits<integer>::max() -
                static_cast<integer>(window_size) + 1)
    return false;
  both.held = form::counted;
  both.window_start = low;
  both.left_counts = memory::allocate_zeroed_block<std::uint32_t>(window_size);
  both.right_counts = memory::allocate_zeroed_block<std::uint32_t>(window_size);
  // The window starts at the lowest value, so a count's key is the list's
  // key less the lowest.
  for (std::size_t i = 0; i < lists.left.size(); ++i) {
    ++both.left_counts[lists.left[i] - lists.low];
    ++both.right_counts[lists.right[i] - lists.low];
  }
  both.pairs = lists.left.size();
  both.lowest_key = 0;
  both.highest_key = lists.high - lists.low;
  lists = wide_lists{.base = wide_base};
  return true;
}

// Counts pairs to the end, and returns true; or until a value lies outside
// the window or the pairs could pass 2^32 - 1, and returns false with that
// pair, not counted, the next in the batch.
bool count_to_the_end(columns& both, pair_reader& reader) {
  // Locals, so that they stay in registers through the loop.
  std::uint32_t* const left_counts = both.left_counts.get();
  std::uint32_t* const right_counts = both.right_counts.get();
  const integer window_start = both.window_start;
  std::uint64_t pairs = both.pairs;
  std::uint64_t lowest = both.lowest_key;
  std::uint64_t highest = both.highest_key;
  bool every_pair_fit = true;
  while (every_pair_fit && fill_batch(reader)) {
    std::size_t taken = reader.taken;
    for (; taken < reader.read; ++taken) {
      const std::uint64_t left_key =
          key_of(static_cast<integer>(reader.lefts[taken]), window_start);
      const std::uint64_t right_key =
          key_of(static_cast<integer>(reader.rights[taken]), window_start);
      if (left_key >= window_size || right_key >= window_size ||
          pairs == std::numeric_limits<std::uint32_t>::max()) {
        every_pair_fit = false;
        break;
      }
      ++left_counts[left_key];
      ++right_counts[right_key];
      ++pairs;
      lowest = std::min({lowest, left_key, right_key});
      highest = std::max({highest, left_key, right_key});
    }
    reader.taken = taken;
  }
  both.pairs = pairs;
  both.lowest_key = lowest;
  both.highest_key = highest;
  return every_pair_fit;
}

// Writes the counts out as wide lists for good.
void leave_counts(columns& both) {
  both.held = form::wide;
  wide_lists& lists = both.wide;
  memory::reserve_list(lists.left, both.pairs);
  memory::reserve_list(lists.right, both.pairs);
  const auto wide_key = [&both](std::uint64_t key) {
    return key_of(value_of(key, both.window_start), wide_base);
  };
  lists.low = wide_key(both.lowest_key);
  lists.high = wide_key(both.highest_key);
  for (std::uint64_t key = both.lowest_key; key <= both.highest_key; ++key) {
    lists.left.insert(lists.left.end(), both.left_counts[key], wide_key(key));
    lists.right.insert(lists.right.end(), both.right_counts[key],
                       wide_key(key));
  }
  both.left_counts.reset();
  both.right_counts.reset();
}

// Releases the lists `from`, not empty, into keys of the width `To` above
// `base`, which every value of them must have, with room for `room` pairs.
template <typename To, typename From>
key_lists<To> rebased(key_lists<From>& from, integer base, std::size_t room) {
  assert(!from.left.empty());
  key_lists<To> to{.base = base};
  const auto move_keys = [&](std::vector<From>& keys, std::vector<To>& into) {
    memory::reserve_list(into, room);
    for (const From key : keys) {
      const std::uint64_t moved = key_of(value_of(key, from.base), base);
      assert(moved <= std::numeric_limits<To>::max());
      into.push_back(static_cast<To>(moved));
    }
    std::vector<From>().swap(keys);
  };
  move_keys(from.left, to.left);
  move_keys(from.right, to.right);
  to.low = static_cast<To>(key_of(value_of(from.low, from.base), base));
  to.high = static_cast<To>(key_of(value_of(from.high, from.base), base));
  return to;
}

// Turns the wide lists, not empty, into narrow ones with room for `room`
// pairs when their values spread over less than 2^31, which leaves room on
// both sides of the window for values to come; else the wide lists make
// room. The window lies within the integers, so keys order as values.
void try_narrow_lists(columns& both, std::size_t room) {
  wide_lists& lists = both.wide;
  assert(!lists.left.empty());
  const std::uint64_t spread = lists.high - lists.low;
  if (spread >= narrow_key_count / 2) {
    memory::reserve_list(lists.left, room);
    memory::reserve_list(lists.right, room);
    return;
  }
  const std::uint64_t margin = (narrow_key_count - 1 - spread) / 2;
  const std::uint64_t window_low = std::min(
      lists.low < margin ? 0 : lists.low - margin, 0 - narrow_key_count);
  both.held = form::narrow;
  both.narrow =
      rebased<std::uint32_t>(lists, value_of(window_low, wide_base), room);
}

// Reads both columns, in the forms of `form` in turn.
columns read_columns(pair_reader& reader) {
  columns both;
  // The first lists, reserved whole, so that they are never copied as they
  // grow; pages that no pair reaches cost nothing.
  both.wide.left.reserve(pairs_before_counting);
  both.wide.right.reserve(pairs_before_counting);
  while (both.wide.left.size() < pairs_before_counting) {
    if (!fill_batch(reader)) return both;
    append_batch(both.wide, reader,
                 pairs_before_counting - both.wide.left.size());
  }
  if (try_counts(both)) {
    if (count_to_the_end(both, reader)) return both;
    leave_counts(both);
  }
  const std::size_t pairs = both.wide.left.size();
  try_narrow_lists(both, pairs + pairs_to_come(reader, pairs));
  while (both.held == form::narrow) {
    if (!fill_batch(reader)) return both;
    if (append_batch(both.narrow, reader)) continue;
    const std::size_t narrow_pairs = both.narrow.left.size();
    both.held = form::wide;
    both.wide = rebased<std::uint64_t>(
        both.narrow, wide_base,
        narrow_pairs + pairs_to_come(reader, narrow_pairs));
  }
  while (fill_batch(reader)) append_batch(both.wide, reader);
  return both;
}

// ---------------------------------------------------------------------------
// The answers from sorted columns

// The columns as counts: pair the sorted columns a run of equal values at a
// time, and weigh each value by its counts on both sides.
answers answers_from_counts(const columns& both) {
  std::uint64_t total_distance = 0;
  std::uint64_t weighted_sum = 0;
  const std::uint32_t* const left = both.left_counts.get();
  const std::uint32_t* const right = both.right_counts.get();
  const auto value = [&both](std::uint64_t key) {
    return value_of(key, both.window_start);
  };
  std::uint64_t left_key = both.lowest_key;
  std::uint64_t right_key = both.lowest_key;
  std::uint64_t left_run = 0;
  std::uint64_t right_run = 0;
  for (std::uint64_t paired = 0; paired < both.pairs;) {
    while (left_run == 0) left_run = left[left_key++];
    while (right_run == 0) right_run = right[right_key++];
    const std::uint64_t run = std::min(left_run, right_run);
    total_distance +=
        run * absolute_difference(value(left_key - 1), value(right_key - 1));
    left_run -= run;
    right_run -= run;
    paired += run;
  }
  for (std::uint64_t key = both.lowest_key; key <= both.highest_key; ++key)
    weighted_sum += static_cast<std::uint64_t>(value(key)) * left[key] *
                    right[key];  // wraps by design
  return {static_cast<integer>(total_distance),
          static_cast<integer>(weighted_sum)};
}

// The columns as lists: sort both less their lowest key, pair them position
// by position, and walk the right one beside the left to count each left
// value there.
template <typename Key>
answers answers_from_lists(key_lists<Key>& lists) {
  if (lists.left.empty()) return {0, 0};
  const std::uint64_t spread = lists.high - lists.low;
  sort_keys(lists.left, lists.low, spread);
  sort_keys(lists.right, lists.low, spread);
  const std::vector<Key>& left = lists.left;
  const std::vector<Key>& right = lists.right;
  const integer lowest = value_of(lists.low, lists.base);
  const std::size_t size = left.size();
  std::uint64_t total_distance = 0;
  for (std::size_t i = 0; i < size; ++i)
    total_distance += absolute_difference(value_of(left[i], lowest),
                                          value_of(right[i], lowest));  // wraps
  // Each run of equal keys on the left adds its value times its length times
  // that of the run of its key on the right.
  std::uint64_t weighted_sum = 0;
  for (std::size_t from_left = 0, from_right = 0; from_left < size;) {
    const Key key = left[from_left];
    const std::size_t left_run = from_left;
    while (from_left < size && left[from_left] == key) ++from_left;
    while (from_right < size && right[from_right] < key) ++from_right;
    const std::size_t right_run = from_right;
    while (from_right < size && right[from_right] == key) ++from_right;
    weighted_sum += static_cast<std::uint64_t>(value_of(key, lowest)) *
                    (from_left - left_run) * (from_right - right_run);  // wraps
  }
  return {static_cast<integer>(total_distance),
          static_cast<integer>(weighted_sum)};
}

}  // namespace

answers solve_day01_in_pieces(file_pieces& file, lanes::level level) {
  pair_reader reader;
  reader.file = &file;
  reader.level = level;
  columns both = read_columns(reader);
  // A file that failed gives the answers of no pair, as empty contents do.
  if (file.failed()) both = columns{};
  if (both.held == form::counted) return answers_from_counts(both);
  if (both.held == form::narrow) return answers_from_lists(both.narrow);
  return answers_from_lists(both.wide);
}

answers solve_day01_at(std::string_view contents, lanes::level level) {
  file_pieces file = file_pieces::of_text(contents);
  return solve_day01_in_pieces(file, level);
}

answers solve_day01(std::string_view contents) {
  return solve_day01_at(contents, lanes::detected_level());
}

void day01() {
  file_pieces file(input_path(1));
  print_answers(solve_day01_in_pieces(file, lanes::detected_level()));
}

}  // namespace daybook
