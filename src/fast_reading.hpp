// The fast reading of days 1 and 2, whose inputs may be far larger than a
// puzzle's; not part of what a day author needs. A day's file is read a
// piece of whole lines at a time into one buffer, which stays in the cache,
// and contents in memory the same way, so that the days read one way only.
// Each piece is a padded view (scan.hpp), which every reader here takes;
// at_level (lanes.hpp) runs a reader built for the processor's level; and
// lines of one layout in a row are read many at a time.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "daybook.hpp"
#include "input_file.hpp"
#include "lanes.hpp"
#include "memory.hpp"
#include "scan.hpp"

namespace daybook {

// ---------------------------------------------------------------------------
// Pieces

// The bytes before and after every piece that a reader may load.
constexpr std::size_t piece_padding = 64;

// A file read a piece at a time into one buffer that is used again for
// every piece. Each piece is whole lines: it ends just after a line feed,
// or, for the last one, where the file ends. A piece is at most
// `piece_bytes` long, but for a line longer than that, which makes room for
// the rest of the file and is a piece of its own. A file that cannot be
// opened or read is logged as slurp_file logs it, and failed() is true from
// then on (from the start, for one that cannot be opened): the pieces taken
// must then be forgotten, and the day goes on with empty contents.
class file_pieces {
 public:
  static constexpr std::size_t default_piece_bytes = std::size_t{1} << 18;

  // Opens `path` read-only, to be closed once read. Throws std::bad_alloc
  // when the heap has no room for the buffer. `piece_bytes` must not be 0.
  explicit file_pieces(const std::string& path,
                       std::size_t piece_bytes = default_piece_bytes);

  // The pieces of `text`, which must outlive them, as though read from a
  // file of that text.
  static file_pieces of_text(std::string_view text,
                             std::size_t piece_bytes = default_piece_bytes) {
    return file_pieces(text, piece_bytes);
  }

  bool failed() const { return failed_; }
  // Whether the file is closed, as it is once read to its end or failed.
  bool closed() const { return !input_.is_open() && text_.empty(); }
  // Where in the file the last piece handed out starts.
  std::uint64_t piece_offset() const { return piece_offset_; }
  // How many bytes of the file come after the last piece handed out: those
  // read, and those to read by the file's size at opening (if it had one).
  std::uint64_t bytes_after_piece() const;

 private:
  file_pieces(std::string_view text, std::size_t piece_bytes);
  friend bool next_piece(file_pieces& file, scan::padded_view& piece);
  std::uint64_t bytes_to_read() const;
  std::ptrdiff_t read_more();
  std::size_t end_of_piece(std::size_t& searched) const;
  void grow_for_a_long_line();

  std::string path_;
  internal::input_file input_;  // none once read, or for a text
  std::string_view text_;       // for a text: what is still to read
  memory::block<char> buffer_;
  std::size_t piece_bytes_ = 0;
  std::size_t capacity_ = piece_bytes_;  // grows only for a long line
  std::size_t piece_end_ = 0;            // where the last piece handed out ends
  std::size_t filled_ = 0;  // the bytes of the buffer read from the file
  std::uint64_t piece_offset_ = 0;  // where in the file the buffer starts
  std::uint64_t size_at_open_ = 0;  // the file's size, 0 when it has none
  bool failed_ = false;
};

// Hands out the next piece, which lasts until the next call, with
// piece_padding bytes on either side: zeros before the buffer and after the
// bytes read, the file's bytes between. So every line of a piece is followed
// by a byte that is no digit: its LF, its CR, or a zero. Returns false after
// the last piece, or when the file cannot be read.
bool next_piece(file_pieces& file, scan::padded_view& piece);

// Same as split, into `list`, whose capacity is kept from one call to the
// next so that a loop over lines allocates nothing once it has grown.
void split_into(std::string_view text, std::string_view separator,
                std::vector<std::string_view>& list);

// ---------------------------------------------------------------------------
// Runs of lines of one layout

// Lines of one layout in a row, as most of day 1's inputs have them: a
// number, bytes that are no digits, a number and the line break, 32 bytes at
// most, checked against the layout and read where it puts the numbers.
struct run_layout {
  std::array<char, 32> bytes{};            // "0" where a digit stands
  std::array<char, 32> digit_positions{};  // '\xFF' where a digit stands
  std::uint32_t line_bits = 0;             // bit i for each byte of the line
  int left_digits = 0;
  int right_start = 0;
  int right_digits = 0;
  int length = 0;  // with the line break
  // Where each byte of a number read as sixteen digits comes from among
  // the sixteen at its start, or -128 for a leading zero; and, narrow, for
  // numbers of at most eight digits within the line's first sixteen bytes,
  // both numbers as eight digits each from those bytes.
  std::array<char, 16> left_shuffle{};
  std::array<char, 16> right_shuffle{};
  bool narrow = false;
  std::array<char, 16> narrow_shuffle{};
};

// The layout of the line at `at`, `length` bytes with its line break, whose
// numbers, of 1 to 16 digits, start at 0 and at `right_start`.
inline run_layout layout_of(const char* at, int left_digits, int right_start,
                            int right_digits, int length) {
  assert(left_digits >= 1 && left_digits <= 16 && right_digits >= 1 &&
         right_digits <= 16 && left_digits < right_start &&
         right_start + right_digits < length && length <= 32);
  run_layout run{.left_digits = left_digits,
                 .right_start = right_start,
                 .right_digits = right_digits,
                 .length = length};
  for (int i = 0; i < length; ++i) {
    const bool digit =
        i < left_digits || (i >= right_start && i < right_start + right_digits);
    run.digit_positions[i] = digit ? '\xFF' : '\0';
    run.bytes[i] = digit ? '0' : at[i];
  }
  run.line_bits =
      length == 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << length) - 1;
  // Byte i of a number read as sixteen digits, or of a number read as
  // eight, comes from byte `from` of the line, or is a leading zero.
  const auto shuffle_index = [](int from) {
    return static_cast<char>(from < 0 ? -128 : from);
  };
  for (int i = 0; i < 16; ++i) {
    run.left_shuffle[i] = shuffle_index(i - (16 - left_digits));
    run.right_shuffle[i] = shuffle_index(i - (16 - right_digits));
  }
  run.narrow =
      left_digits <= 8 && right_digits <= 8 && right_start + right_digits <= 16;
  for (int i = 0; i < 8; ++i) {
    run.narrow_shuffle[i] = shuffle_index(i - (8 - left_digits));
    const int right_from = i - (8 - right_digits);
    run.narrow_shuffle[8 + i] =
        shuffle_index(right_from < 0 ? -1 : right_start + right_from);
  }
  return run;
}

// Returns whether the bytes at `at`, in a padded view with 32 bytes that
// may be loaded from it, start with a line of the layout: a digit where it
// has a digit, its own byte at its other bytes, checked in the lanes of the
// readers' level.
template <typename Readers>
[[gnu::always_inline]] inline bool fits_layout(const char* at,
                                               const run_layout& layout) {
  using byte_lanes = typename Readers::byte_lanes;
  std::uint32_t fitting = 0;
  for (std::size_t i = 0; i < 32; i += sizeof(byte_lanes)) {
    const byte_lanes bytes = lanes::load_lanes<byte_lanes>(at + i);
    const byte_lanes fits =
        (bytes == lanes::load_lanes<byte_lanes>(layout.bytes.data() + i)) |
        (lanes::within(bytes, '0', '9') &
         lanes::load_lanes<byte_lanes>(layout.digit_positions.data() + i));
    fitting |= lanes::bits_of(fits) << i;
  }
  return (fitting & layout.line_bits) == layout.line_bits;
}

// Reads the last `count` (1 to 16) bytes of `text` as a decimal number,
// from the eight or sixteen bytes that end where it ends, which may start
// in its padding. Returns false when they are not all digits.
inline bool read_tail_digits(const scan::padded_view& text, int count,
                             std::uint64_t& value) {
  assert(count >= 1 && count <= 16 && text.size() + text.padding >= 16);
  const char* const end = text.data() + text.size();
  std::uint64_t stops = 0;
  // The value of the last `digits` (1 to 8) bytes of the eight that end
  // `back` bytes before the end, whose bytes that are no digit it keeps.
  const auto last_of_eight = [&](int back, int digits) {
    const std::uint64_t word =
        scan::load_eight(end - back - 8) ^ scan::every_byte('0');
    const std::uint64_t kept = ~std::uint64_t{0} << (64 - 8 * digits);
    stops |= scan::no_digit_bytes(word) & kept;
    return scan::first_digits_value(word & kept, 8);
  };
  value = count <= 8 ? last_of_eight(0, count)
                     : last_of_eight(8, count - 8) * scan::powers_of_ten[8] +
                           last_of_eight(0, 8);
  return stops == 0;
}

#if defined(DAYBOOK_X86_64)
// Reads both numbers of the line at `at` at once, by the layout's shuffles:
// narrow, from the line's first sixteen bytes (read twice, which the compiler
// reads once); else each from the sixteen bytes at its start.
template <bool narrow>
[[gnu::target("ssse3,sse4.1")]] inline void read_pair_by_vectors(
    const char* at, const run_layout& run, std::uint64_t& left,
    std::uint64_t& right) {
  const lanes::words16 eights =
      narrow ? lanes::eight_digit_values(at, run.narrow_shuffle.data(), at,
                                         run.narrow_shuffle.data())
             : lanes::eight_digit_values(at, run.left_shuffle.data(),
                                         at + run.right_start,
                                         run.right_shuffle.data());
  const std::uint64_t low = eights[0];
  if constexpr (narrow) {
    left = low & 0xFFFFFFFFU;
    right = low >> 32;
  } else {
    const std::uint64_t high = eights[1];
    left = (low & 0xFFFFFFFFU) * scan::powers_of_ten[8] + (low >> 32);
    right = (high & 0xFFFFFFFFU) * scan::powers_of_ten[8] + (high >> 32);
  }
}
#endif

// Reads the lines of the layout at the start of `rest`, up to `room` of
// them: their numbers into `lefts` and `rights`. Returns how many it read,
// and moves `rest` past them. Loads up to 48 bytes from a line's start.
template <typename Readers>
[[gnu::always_inline]] inline std::size_t read_run(scan::padded_view& rest,
                                                   const run_layout& run,
                                                   std::uint64_t* lefts,
                                                   std::uint64_t* rights,
                                                   std::size_t room) {
  assert(rest.padding >= 48);
  // A copy that no store of a number can change, so that it stays in
  // registers rather than being read again every line.
  const run_layout layout = run;
  // As many lines as the rest holds, counted once rather than every line.
  room = std::min(room, rest.size() / static_cast<std::size_t>(layout.length));
  const auto read_lines = [&](auto read_pair) __attribute__((always_inline)) {
    std::size_t count = 0;
    const char* line = rest.data();
    for (; count < room && fits_layout<Readers>(line, layout); ++count) {
      read_pair(line, layout, lefts[count], rights[count]);
      line += layout.length;
    }
    rest = rest.from(line);
    return count;
  };
#if defined(DAYBOOK_X86_64)
  if constexpr (Readers::vectors) {
    return layout.narrow ? read_lines(read_pair_by_vectors<true>)
                         : read_lines(read_pair_by_vectors<false>);
  }
#endif
  // The numbers a word at a time, each from the line's bytes before its end.
  return read_lines([padding = rest.padding](
                        const char* line, const run_layout& layout,
                        std::uint64_t& left, std::uint64_t& right) {
    const auto up_to = [&](int end) {
      return scan::padded_view({line, static_cast<std::size_t>(end)}, padding);
    };
    read_tail_digits(up_to(layout.left_digits), layout.left_digits, left);
    read_tail_digits(up_to(layout.right_start + layout.right_digits),
                     layout.right_digits, right);
  });
}

// Days 1 and 2 on the pieces of a file, or on contents in memory, at a named
// level, which the processor must run, for the tests, the fuzz targets and
// the benchmarks; the days themselves run at lanes::detected_level().
answers solve_day01_in_pieces(file_pieces& file, lanes::level level);
answers solve_day02_in_pieces(file_pieces& file, lanes::level level);
answers solve_day01_at(std::string_view contents, lanes::level level);
answers solve_day02_at(std::string_view contents, lanes::level level);

}  // namespace daybook

// Day 1's switches between the forms of its columns, shared with the tests
// that cross them.
namespace daybook::day01_columns {

// How many values the window of counts holds, from the lowest value of the
// first lists on: long inputs of numbers of a few digits fit it whatever
// they are.
constexpr std::uint64_t window_size = std::uint64_t{1} << 20;

// How many pairs are kept as lists before the counts are tried, more than a
// puzzle's input has: below this, sorting is cheaper than touching the
// pages of the counts.
constexpr std::size_t pairs_before_counting = std::size_t{1} << 16;

// Below this many keys std::sort beats the passes of a radix sort.
constexpr std::size_t radix_threshold = 512;

}  // namespace daybook::day01_columns
