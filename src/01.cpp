// Day 1: two columns of numbers, compared sorted and counted.
//
// Reads a left and a right number from every line that is not empty
// (separated by three blanks; a missing right number reads as 0) and
// answers with the sum of the distances between the sorted columns, then
// the sum of each left value times the number of times it occurs on the
// right.
//
// Most lines are two plain decimal numbers, which are read straight from the
// contents, and most of those come in runs of one layout, which are checked
// and read many lines at a time; any other line is cut and read by the
// toolkit.
//
// The columns: lists of values at first; once they are long and their
// values lie within a window of about a million, counts per value, which
// are the sorted columns already; lists again, sorted once all are read,
// from the first value outside the window: of 4-byte keys while the values
// lie in a window of 2^32 values placed around those read so far, when
// these spread over less than 2^31; of values from the first that does
// not. The difference total pairs the sorted columns position by position,
// and the weighted sum takes each left value's count on the right from a
// walk beside it.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "daybook.hpp"
#include "fast_reading.hpp"
#include "memory.hpp"
#include "scan.hpp"

namespace daybook {

namespace {

// ---------------------------------------------------------------------------
// Sorting a list of values

// A value's key above `base`: its distance above it, in wrapping
// arithmetic. Keys above a base that no value is below order as the
// values.
template <typename Key>
Key key_of(integer value, integer base) {
  return static_cast<Key>(static_cast<std::uint64_t>(value) -
                          static_cast<std::uint64_t>(base));
}

using day01_columns::radix_threshold;
// Digits of 11 bits: three passes cover 32-bit keys, and the 2,048 counts of
// a pass fit the first-level cache. Digits of 8, 11 and 16 bits ran alike
// on lines of distinct values: the passes are not where its time goes.
constexpr int digit_bits = 11;
constexpr std::size_t bucket_count = std::size_t{1} << digit_bits;

// Sorts `keys`, each less `shift` first, which none is below, when the
// results have `bits` bits: LSD radix passes of digit_bits at a time,
// through `scratch`, which holds as many keys.
template <typename Key>
void radix_sort(Key* keys, Key* scratch, std::size_t size, int bits,
                Key shift) {
  // One pass at least, which takes the shift away.
  const int passes = std::max(1, (bits + digit_bits - 1) / digit_bits);
  std::vector<std::array<std::size_t, bucket_count>> counts(
      static_cast<std::size_t>(passes));
  for (std::size_t i = 0; i < size; ++i) {
    const Key key = keys[i] - shift;
    for (int pass = 0; pass < passes; ++pass)
      ++counts[pass][(key >> (pass * digit_bits)) & (bucket_count - 1)];
  }
  Key* from = keys;
  Key* to = scratch;
  for (int pass = 0; pass < passes; ++pass) {
    std::size_t* const offsets = counts[pass].data();
    std::size_t next = 0;
    for (std::size_t bucket = 0; bucket < bucket_count; ++bucket)
      next += std::exchange(offsets[bucket], next);
    const int digit_shift = pass * digit_bits;
    const Key less = pass == 0 ? shift : 0;
    for (std::size_t i = 0; i < size; ++i) {
      const Key key = from[i] - less;
      to[offsets[(key >> digit_shift) & (bucket_count - 1)]++] = key;
    }
    std::swap(from, to);
  }
  if (from != keys) std::copy(from, from + size, keys);
}

// Sorts `keys`, each less `shift` first, which none is below; `spread`
// is the highest result.
template <typename Key>
void sort_keys(Key* keys, std::size_t size, Key shift, std::uint64_t spread) {
  if (size < radix_threshold) {
    for (std::size_t i = 0; i < size; ++i) keys[i] -= shift;
    std::sort(keys, keys + size);
    return;
  }
  const auto scratch = memory::allocate_block<Key>(size);
  radix_sort(keys, scratch.get(), size,
             static_cast<int>(std::bit_width(spread)), shift);
}

// ---------------------------------------------------------------------------
// The two columns

using day01_columns::pairs_before_counting;
using day01_columns::window_size;

using count_block = memory::block<std::uint32_t>;

// Both columns as lists of keys of one width above a base: value base +
// key, in wrapping arithmetic, with no value below the base.
template <typename Key>
struct key_lists {
  integer base = 0;
  std::vector<Key> left{}, right{};
  // The lowest and highest keys of both lists, kept as they grow rather
  // than found once they are whole: a second walk over the lists of
  // distinct values took a tenth of day 1's time.
  Key low = std::numeric_limits<Key>::max();
  Key high = 0;
};

template <typename Key>
integer value_of(const key_lists<Key>& lists, Key key) {
  return static_cast<integer>(static_cast<std::uint64_t>(lists.base) + key);
}

// Wide lists, 8-byte keys above the lowest integer, hold every value.
// Narrow lists, 4-byte keys, hold the values among the 2^32 above their
// base, in half the memory. Without them day 1 took 8% more time on 10^7
// lines of distinct values, and its peak memory rose by two thirds.
constexpr integer wide_base = std::numeric_limits<integer>::min();
using wide_lists = key_lists<std::uint64_t>;
using narrow_lists = key_lists<std::uint32_t>;
constexpr std::uint64_t narrow_key_count = std::uint64_t{1} << 32;

// The columns start as wide lists. Once they are long, they become counts
// per value if all their values lie in one window, until a value falls
// outside it. From then on they are lists for good: narrow lists while the
// values allow, and wide ones from the first value that a narrow list
// cannot hold.
enum class form { wide, counted, narrow };

struct columns {
  form held = form::wide;
  wide_lists wide{.base = wide_base};  // empty unless held
  narrow_lists narrow;                 // empty unless held
  // The counts: value window_start + key occurs counts[key] times. The
  // window never crosses the end of the integers, so keys order as values.
  integer window_start = 0;
  count_block left_counts, right_counts;
  std::uint64_t pairs = 0;                 // how many pairs the counts hold
  std::uint64_t lowest_key = window_size;  // the range of keys counted
  std::uint64_t highest_key = 0;
};

std::uint64_t window_key(const columns& both, integer value) {
  return key_of<std::uint64_t>(value, both.window_start);
}

integer value_of_key(const columns& both, std::uint64_t key) {
  return static_cast<integer>(static_cast<std::uint64_t>(both.window_start) +
                              key);
}

// ---------------------------------------------------------------------------
// Reading the lines

// Reads a line of two plain decimal numbers, "DIGITS   DIGITS", the form
// nearly every line has. Returns the number of digits on the left, or 0 for
// a line of any other form. The digits are read from the contents, which go
// on to `end`; they stop at the line's end at the latest, which is a line
// break or the end.
std::size_t read_plain_pair(std::string_view line, const char* end,
                            std::uint64_t& left, std::uint64_t& right) {
  const char* const line_end = line.data() + line.size();
  const char* at = scan::read_digits(line.data(), end, left);
  if (at == nullptr || line_end - at < 3 || std::memcmp(at, "   ", 3) != 0 ||
      scan::read_digits(at + 3, end, right) != line_end)
    return 0;
  return static_cast<std::size_t>(at - line.data());
}

// The same for a left number of up to fifteen digits and a right one of up
// to sixteen, so lines of at most 34 bytes, away from both ends of the
// contents: the left number is read from the sixteen bytes at the line's
// start and the right one from the sixteen before its end, so that the right
// one does not wait for the left one, nor the next line for this one. With
// the digits read in turn, day 1 took 8% more time on lines of values of 1
// to 9 digits, which runs seldom read.
std::size_t read_plain_pair_at_once(std::string_view line,
                                    std::string_view contents,
                                    std::uint64_t& left, std::uint64_t& right) {
  const char* const start = line.data();
  const char* const end = contents.data() + contents.size();
  const char* const line_end = start + line.size();
  if (end - start < 16 || line_end - contents.data() < 16 || line.size() > 34)
    return read_plain_pair(line, end, left, right);
  const int left_digits = scan::read_head_digits(start, left);
  const auto right_digits = static_cast<int>(line.size()) - left_digits - 3;
  const bool plain = left_digits != 0 && left_digits != 16 &&
                     right_digits >= 1 && right_digits <= 16 &&
                     std::memcmp(start + left_digits, "   ", 3) == 0 &&
                     scan::read_tail_digits(line_end, right_digits, right);
  return plain ? static_cast<std::size_t>(left_digits) : 0;
}

// Reads the pairs of the lines of the contents into a batch: a run of lines
// of one layout many lines at a time, other lines one at a time. A run
// starts after two plain lines of one layout. Runs halved day 1's time on
// lines of 5-digit numbers.
struct pair_reader {
  scan::line_walk walk = scan::walk_lines({});
  file_pieces* more = nullptr;  // where the pieces after this one come from
  std::vector<std::string_view> fields;  // of the last line that is not plain
  scan::run_reader read_run = scan::run_reader_for(scan::detected_level());
  scan::run_layout run;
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

// Goes on to the next piece of the file, if there is one.
bool next_piece_of(pair_reader& reader) {
  std::string_view piece;
  if (reader.more == nullptr || !next_piece(*reader.more, piece)) return false;
  reader.walk = scan::walk_lines(piece);
  return true;
}

// After a plain line read alone, starts a run when the line has the layout
// of the plain line before it and a layout can hold it. The sizes stay
// std::size_t until they are known to be at most 32: a line may be longer
// than an int can count.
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
      reader.run = scan::layout_of(line.data(), left, left + 3, right, whole);
    reader.run_next = reader.walk.line_start;
  }
  reader.last_left_digits = left_digits;
  reader.last_length = length;
}

// Reads the pair of the next line that is not empty, alone. Returns false
// after the last line.
bool next_pair_alone(pair_reader& reader, integer& left, integer& right) {
  std::string_view line;
  do {
    while (!scan::next_line(reader.walk, line))
      if (!next_piece_of(reader)) return false;
  } while (line.empty());  // an empty line carries no pair
  std::uint64_t plain_left = 0;
  std::uint64_t plain_right = 0;
  const std::size_t left_digits = read_plain_pair_at_once(
      line, reader.walk.contents, plain_left, plain_right);
  if (left_digits != 0) {
    left = static_cast<integer>(plain_left);
    right = static_cast<integer>(plain_right);
    maybe_start_run(reader, line, left_digits);
    return true;
  }
  reader.last_left_digits = 0;
  // Any other line is cut and read exactly as the toolkit does: fields at
  // three blanks, field 0 on the left, field 1 (or 0 without one) on the
  // right.
  split_into(line, "   ", reader.fields);
  left = parse_int(reader.fields[0]);
  right = reader.fields.size() > 1 ? parse_int(reader.fields[1]) : 0;
  return true;
}

// Reads the next batch of the run, if one goes on. When none does, the
// walk goes on from the line that ended it.
bool read_batch(pair_reader& reader) {
  if (reader.run_next == nullptr) return false;
  const char* const end =
      reader.walk.contents.data() + reader.walk.contents.size();
  reader.taken = 0;
  reader.read =
      reader.read_run(reader.run_next, end, reader.run, reader.lefts.data(),
                      reader.rights.data(), reader.lefts.size());
  if (reader.read != 0) return true;
  scan::resume_at(reader.walk, reader.run_next);
  reader.run_next = nullptr;
  return false;
}

// Makes sure that pairs wait in the batch, from `taken` to `read`: the next
// lines of the run, or the next line that is not empty, read alone. Returns
// false after the last line.
bool fill_batch(pair_reader& reader) {
  if (reader.taken < reader.read) return true;
  if (read_batch(reader)) return true;
  // Lines alone until the batch is full or a run starts.
  reader.taken = 0;
  reader.read = 0;
  integer left = 0;
  integer right = 0;
  while (reader.read < reader.lefts.size() && reader.run_next == nullptr &&
         next_pair_alone(reader, left, right)) {
    reader.lefts[reader.read] = static_cast<std::uint64_t>(left);
    reader.rights[reader.read] = static_cast<std::uint64_t>(right);
    ++reader.read;
  }
  return reader.read != 0;
}

// Appends at most `most` pairs of the batch to the lists as their keys.
// Returns false, with the first pair that the lists cannot hold the next in
// the batch, when there is one. Always in line, as it was before the wide
// and narrow lists shared it: out of line, day 1 ran 14,000 more
// instructions on 10^5 lines of 5-digit values.
template <typename Key>
[[gnu::always_inline]] inline bool append_batch(
    key_lists<Key>& lists, pair_reader& reader,
    std::size_t most = std::numeric_limits<std::size_t>::max()) {
  std::array<Key, 64> lefts;
  std::array<Key, 64> rights;
  assert(reader.read <= lefts.size());
  Key low = lists.low;
  Key high = lists.high;
  const std::size_t taken_to =
      reader.taken + std::min(most, reader.read - reader.taken);
  const auto base = static_cast<std::uint64_t>(lists.base);
  std::size_t count = 0;
  bool fit = true;
  for (std::size_t i = reader.taken; i < taken_to; ++i) {
    const std::uint64_t left = reader.lefts[i] - base;
    const std::uint64_t right = reader.rights[i] - base;
    if (std::max(left, right) > std::numeric_limits<Key>::max()) {
      fit = false;
      break;
    }
    lefts[count] = static_cast<Key>(left);
    rights[count] = static_cast<Key>(right);
    low = std::min({low, lefts[count], rights[count]});
    high = std::max({high, lefts[count], rights[count]});
    ++count;
  }
  lists.left.insert(lists.left.end(), lefts.begin(), lefts.begin() + count);
  lists.right.insert(lists.right.end(), rights.begin(), rights.begin() + count);
  lists.low = low;
  lists.high = high;
  reader.taken += count;
  return fit;
}

// The number of pairs that could still come, `pairs` having come, for the
// lists to reserve once, when they must hold the rest: one a line of the
// contents at hand, whose line feeds it counts, and for the rest of the file,
// as many as it holds at the bytes a pair so far. Should the rest hold
// shorter lines, the lists grow. Some pairs must have come.
std::size_t pairs_to_come(const pair_reader& reader, std::size_t pairs) {
  assert(pairs > 0);
  const std::string_view contents = reader.walk.contents;
  const char* const end = contents.data() + contents.size();
  const char* const next =
      reader.run_next != nullptr ? reader.run_next : reader.walk.line_start;
  const std::size_t at_hand =
      reader.read - reader.taken +
      scan::count_bytes({next, static_cast<std::size_t>(end - next)}, '\n') + 1;
  if (reader.more == nullptr) return at_hand;
  const file_pieces& file = *reader.more;
  const std::uint64_t seen =
      file.piece_offset() + static_cast<std::uint64_t>(next - contents.data());
  const std::uint64_t bytes_a_pair = std::max<std::uint64_t>(1, seen / pairs);
  return at_hand +
         static_cast<std::size_t>(file.bytes_after_piece() / bytes_a_pair);
}

// Turns the first lists into counts when all their values fit one window
// that does not cross the end of the integers.
bool try_counts(columns& both) {
  wide_lists& lists = both.wide;
  const integer low = value_of(lists, lists.low);
  if (lists.high - lists.low >= window_size ||
      low > std::numeric_limits<integer>::max() -
                static_cast<integer>(window_size) + 1)
    return false;
  both.held = form::counted;
  both.window_start = low;
  both.left_counts = memory::allocate_zeroed_block<std::uint32_t>(window_size);
  both.right_counts = memory::allocate_zeroed_block<std::uint32_t>(window_size);
  for (std::size_t i = 0; i < lists.left.size(); ++i) {
    const std::uint64_t left_key =
        window_key(both, value_of(lists, lists.left[i]));
    const std::uint64_t right_key =
        window_key(both, value_of(lists, lists.right[i]));
    ++both.left_counts[left_key];
    ++both.right_counts[right_key];
    both.lowest_key = std::min({both.lowest_key, left_key, right_key});
    both.highest_key = std::max({both.highest_key, left_key, right_key});
  }
  both.pairs = lists.left.size();
  lists = wide_lists{.base = wide_base};
  return true;
}

// Counts pairs until the contents end, and then returns true; or until a
// value lies outside the window or a count could pass 2^32 - 1 (which it
// can only do while the pairs do), and then returns false with that pair,
// not counted, the next in the batch.
bool count_to_the_end(columns& both, pair_reader& reader) {
  // Locals, so that they stay in registers through the loop.
  std::uint32_t* const left_counts = both.left_counts.get();
  std::uint32_t* const right_counts = both.right_counts.get();
  std::uint64_t pairs = both.pairs;
  std::uint64_t lowest = both.lowest_key;
  std::uint64_t highest = both.highest_key;
  bool every_pair_fit = true;
  while (every_pair_fit && fill_batch(reader)) {
    std::size_t taken = reader.taken;
    for (; taken < reader.read; ++taken) {
      const std::uint64_t left_key =
          window_key(both, static_cast<integer>(reader.lefts[taken]));
      const std::uint64_t right_key =
          window_key(both, static_cast<integer>(reader.rights[taken]));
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
    return key_of<std::uint64_t>(value_of_key(both, key), wide_base);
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

// Releases the lists `from` and returns them as keys of the width `To`
// above `base`, with room for `room` pairs. Every value of them must have
// such a key.
template <typename To, typename From>
key_lists<To> rebased(key_lists<From>& from, integer base, std::size_t room) {
  key_lists<To> to{.base = base};
  const auto move_keys = [&](std::vector<From>& keys, std::vector<To>& into) {
    memory::reserve_list(into, room);
    for (const From key : keys) {
      const integer value = value_of(from, key);
      assert(key_of<std::uint64_t>(value, base) <=
             std::numeric_limits<To>::max());
      into.push_back(key_of<To>(value, base));
    }
    std::vector<From>().swap(keys);
  };
  move_keys(from.left, to.left);
  move_keys(from.right, to.right);
  if (!to.left.empty()) {
    to.low = key_of<To>(value_of(from, from.low), base);
    to.high = key_of<To>(value_of(from, from.high), base);
  }
  return to;
}

// Turns the wide lists, which are not empty, into narrow ones with room
// for `room` pairs when their values spread over less than 2^31: the narrow
// keys' window then leaves room on both sides for values to come. It lies
// within the integers, so that keys order as their values. Otherwise the
// wide lists make room.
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
  const std::uint64_t base = std::min(
      lists.low < margin ? 0 : lists.low - margin, 0 - narrow_key_count);
  both.held = form::narrow;
  both.narrow = rebased<std::uint32_t>(lists, value_of(lists, base), room);
}

// Reads both columns: as wide lists at first, then as counts while the
// values allow it, then as narrow lists while the values allow it, then as
// wide lists to the end.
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
  std::uint64_t left_key = both.lowest_key;
  std::uint64_t right_key = both.lowest_key;
  std::uint64_t left_run = 0;
  std::uint64_t right_run = 0;
  for (std::uint64_t paired = 0; paired < both.pairs;) {
    while (left_run == 0) left_run = left[left_key++];
    while (right_run == 0) right_run = right[right_key++];
    const std::uint64_t run = std::min(left_run, right_run);
    total_distance +=
        run * absolute_difference(value_of_key(both, left_key - 1),
                                  value_of_key(both, right_key - 1));
    left_run -= run;
    right_run -= run;
    paired += run;
  }
  for (std::uint64_t key = both.lowest_key; key <= both.highest_key; ++key)
    weighted_sum += static_cast<std::uint64_t>(value_of_key(both, key)) *
                    left[key] * right[key];  // wraps by design
  return {static_cast<integer>(total_distance),
          static_cast<integer>(weighted_sum)};
}

// The sorted columns as keys above `lowest`: pair them position by
// position, and walk the right one beside the left to count each left value
// there.
template <typename Key>
answers answers_from_keys(const Key* left, const Key* right, std::size_t size,
                          integer lowest) {
  const auto value_of = [lowest](Key key) {
    return static_cast<integer>(static_cast<std::uint64_t>(lowest) + key);
  };
  std::uint64_t total_distance = 0;
  for (std::size_t i = 0; i < size; ++i)
    total_distance +=
        absolute_difference(value_of(left[i]), value_of(right[i]));  // wraps

  // One merged walk over both columns, a key at a time, the right one
  // first among equals: when a left key is taken, the run of equal keys on
  // the right has just been taken, and its length is the count. Selects
  // instead of branches, which would mispredict on nearly every key: day 1
  // took 6% less time on 10^6 lines of distinct values than with a loop for
  // each run.
  std::uint64_t weighted_sum = 0;
  std::size_t from_left = 0;
  std::size_t from_right = 0;
  // The last run taken on the right: where it starts and its key. Until a
  // key is taken there, from_right - run_start is 0, so every count is 0
  // whatever run_key holds.
  std::size_t run_start = 0;
  Key run_key = 0;
  while (from_left < size) {
    const Key left_key = left[from_left];
    const Key right_key = from_right < size ? right[from_right] : left_key;
    const bool take_right = from_right < size && right_key <= left_key;
    const bool new_run = take_right && right_key != run_key;
    run_start = new_run ? from_right : run_start;
    run_key = take_right ? right_key : run_key;
    const std::size_t count =
        !take_right && run_key == left_key ? from_right - run_start : 0;
    weighted_sum +=
        static_cast<std::uint64_t>(value_of(left_key)) * count;  // wraps
    from_left += !take_right;
    from_right += take_right;
  }
  return {static_cast<integer>(total_distance),
          static_cast<integer>(weighted_sum)};
}

// The columns as lists: sort both, less their lowest key, and pair them.
// Keys of a spread below 2^32 are sorted as 4-byte numbers, which halves
// the memory that each pass moves: day 1 took 18% less time on lines of
// distinct 9-digit values.
template <typename Key>
answers answers_from_lists(key_lists<Key>& lists) {
  const std::size_t size = lists.left.size();
  if (size == 0) return {0, 0};
  const Key spread = lists.high - lists.low;
  if constexpr (sizeof(Key) > sizeof(std::uint32_t)) {
    if (spread <= std::numeric_limits<std::uint32_t>::max()) {
      narrow_lists narrow =
          rebased<std::uint32_t>(lists, value_of(lists, lists.low), size);
      return answers_from_lists(narrow);
    }
  }
  sort_keys(lists.left.data(), size, lists.low, spread);
  sort_keys(lists.right.data(), size, lists.low, spread);
  return answers_from_keys(lists.left.data(), lists.right.data(), size,
                           value_of(lists, lists.low));
}

answers answers_from_columns(columns& both) {
  switch (both.held) {
    case form::counted:
      return answers_from_counts(both);
    case form::narrow:
      return answers_from_lists(both.narrow);
    case form::wide:
      break;
  }
  return answers_from_lists(both.wide);
}

}  // namespace

answers solve_day01_at(std::string_view contents, scan::level at) {
  pair_reader reader;
  reader.walk = scan::walk_lines(contents);
  reader.read_run = scan::run_reader_for(at);
  columns both = read_columns(reader);
  return answers_from_columns(both);
}

answers solve_day01(std::string_view contents) {
  return solve_day01_at(contents, scan::detected_level());
}

answers solve_day01_in_pieces(file_pieces& file) {
  pair_reader reader;
  reader.more = &file;
  columns both = read_columns(reader);
  if (file.failed()) return solve_day01({});
  return answers_from_columns(both);
}

void day01() {
  file_pieces file(input_path(1));
  print_answers(solve_day01_in_pieces(file));
}

}  // namespace daybook
