// daybook: what a day's procedure works with.
//
// A run asks for a day number, and that day's procedure loads "input/NN"
// from the working directory and prints its answers, one a line.
// This header is the whole contract of a day: loading its input, cutting it
// into lines and fields, reading integers, printing, logging, and the
// procedures of the days themselves.
#pragma once

#include <array>
#include <bit>
#include <cerrno>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "days.hpp"

namespace daybook {

// Every number the program reads, computes or prints. Arithmetic on it wraps
// modulo 2^64, so it is done in uint64_t and converted back.
using integer = std::int64_t;

// One answer of a day, as it is printed: an integer in decimal (with "-"
// when negative), or a text, which must not hold a line break. Answers are
// equal when they print alike.
struct answer {
  // Any integer type, converted to `integer` (wrapping, as every result is
  // computed in uint64_t). Implicit, so that a day returns {sum, count}.
  template <std::integral Number>
  answer(Number value)  // NOLINT(google-explicit-constructor)
      : text(decimal(static_cast<integer>(value))) {}
  answer(std::string_view words)  // NOLINT(google-explicit-constructor)
      : text(words) {}
  answer(const char* words)  // NOLINT(google-explicit-constructor)
      : text(words) {}
  answer(const std::string& words)  // NOLINT(google-explicit-constructor)
      : text(words) {}

  // Returns `value` in decimal, with "-" when it is negative.
  static std::string decimal(integer value);

  friend bool operator==(const answer&, const answer&) = default;

  std::string text;  // without the line break
};

// The answers of a solved day, as many as it has, in the order they are
// printed.
using answers = std::vector<answer>;

// ---------------------------------------------------------------------------
// Logging

enum class severity { debug, info, warning, error, fatal };

// Receives every log record. The default sink drops them all.
using log_sink = void (*)(severity level, std::string_view text);

// Installs a sink for all later records and returns the one it replaces;
// nullptr stands for the default sink.
log_sink set_log_sink(log_sink sink);

// Hands one record to the installed sink.
void log_record(severity level, std::string_view text);

// ---------------------------------------------------------------------------
// Input text

namespace internal {

// Frees a block of the toolkit's own memory, which starts on a page.
struct free_block {
  void operator()(char* block) const;
};

// Makes a system call, such as read(2) or write(2), again for as long as a
// signal interrupts it, and returns what the last call returned: a count,
// or -1 with errno set. Inline, so that the compiler still sees the buffer
// that the call is given.
template <std::invocable Call>
auto retry_interrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

}  // namespace internal

// Returns "input/" and the day in two digits, such as "input/07".
std::string input_path(int day);

// Reads the whole file at `path` into memory that lives until the process
// ends, and returns a view of it: a regular file as the size it has when it
// is opened, anything else up to its end. A file that cannot be opened or
// read is logged at fatal severity ("Failed to read input: PATH: REASON")
// and gives empty contents; an empty file is not a failure. A regular file
// that shrinks while its contents are still in use ends the run with
// "daybook: Failed to read input: PATH: the file shrank while it was read"
// on standard error and exit status 1. Throws std::bad_alloc when the heap
// has no room for the file.
std::string_view slurp_file(const std::string& path);

// A file read a piece at a time into one buffer that is used again for every
// piece, for a day that takes its input a line at a time and need not hold
// all of it. Each piece is whole lines: it ends just after a line feed, or,
// for the last one, where the file ends. The buffer stays in the processor's
// cache, where a copy of the whole file into fresh memory has the system
// clear each page before it copies into it, and the day then reads it back
// from memory; and a day holds no more than a piece of the file.
//
// A file that cannot be opened or read is logged as slurp_file logs it, and
// failed() is true once next_piece has returned false: the pieces taken so
// far must then be forgotten, and the day goes on with empty contents, as a
// caller of slurp_file would.
class file_pieces {
 public:
  // Opens `path` read-only; the file is closed once it has been read. Throws
  // std::bad_alloc when the heap has no room for the buffer. `piece_bytes`
  // must not be 0.
  explicit file_pieces(const std::string& path,
                       std::size_t piece_bytes = std::size_t{1} << 18);
  file_pieces(const file_pieces&) = delete;
  file_pieces& operator=(const file_pieces&) = delete;
  ~file_pieces();

  // Whether the file could not be opened or read.
  bool failed() const { return failed_; }
  // Whether the file is closed, as it is once read to its end or failed.
  bool closed() const { return descriptor_ < 0; }
  // Where in the file the last piece handed out starts.
  std::uint64_t piece_offset() const { return piece_offset_; }
  // How many bytes of the file come after the last piece handed out: those
  // read already, and those still to read by the file's size when it was
  // opened (none for a file that reported no size).
  std::uint64_t bytes_after_piece() const;

 private:
  friend bool next_piece(file_pieces& file, std::string_view& piece);
  std::uint64_t bytes_to_read() const;
  void grow_for_a_long_line();
  void close_file();

  std::string path_;
  int descriptor_ = -1;  // -1 once the file is closed
  std::unique_ptr<char[], internal::free_block> buffer_;
  std::size_t capacity_ = 0;   // grows only for a line longer than a piece
  std::size_t piece_end_ = 0;  // where the last piece handed out ends
  std::size_t filled_ = 0;     // the bytes of the buffer read from the file
  std::uint64_t piece_offset_ = 0;  // where in the file the buffer starts
  std::uint64_t size_at_open_ = 0;  // the file's size, 0 when it has none
  bool failed_ = false;
};

// Hands out the next piece, a view into the buffer that lasts until the next
// call. Returns false after the last piece, or when the file cannot be read.
bool next_piece(file_pieces& file, std::string_view& piece);

// Returns the lines of `contents`: the stretches between LF bytes, each
// without one trailing CR. There is always one line more than there are LF
// bytes, so contents ending in LF give a final empty line and empty contents
// give one empty line. The views point into `contents`.
std::vector<std::string_view> cut_lines(std::string_view contents);

// Returns cut_lines(slurp_file(path)).
std::vector<std::string_view> slurp_lines(const std::string& path);

// Returns the fields of `text` cut at every occurrence of `separator`, found
// left to right without overlap. Empty fields are kept, so there is always
// one field more than there are occurrences. An empty separator occurs
// nowhere.
std::vector<std::string_view> split(std::string_view text,
                                    std::string_view separator);

// Same as split, into `list`, whose capacity is kept from one call to the
// next so that a loop over lines allocates nothing once it has grown.
void split_into(std::string_view text, std::string_view separator,
                std::vector<std::string_view>& list);

// ---------------------------------------------------------------------------
// Lines and fields, one at a time
//
// lines(contents) and fields(line, separator) give what cut_lines and split
// give, as views that find each piece when the loop reaches it, so a loop
// over them allocates nothing:
//
//   for (const std::string_view line : lines(contents))
//     for (const std::string_view field : fields(line, " ")) ...
//
// They are forward ranges of std::string_view and work with the <ranges>
// algorithms and adaptors, such as `lines(contents) | std::views::filter(f)`.
// The pieces point into the text, which must outlive them.

namespace internal {

// Where a walk over the lines of some contents stands: the line feeds of a
// 64-byte block at a time, as bits. Shared by lines() and the days that read
// their lines themselves.
struct line_walk {
  std::string_view contents;
  const char* line_start = nullptr;
  const char* block = nullptr;   // the first of the bytes the bits are of
  const char* next = nullptr;    // the next bytes to look at
  std::uint64_t line_feeds = 0;  // of the bytes at `block`, not taken yet
  // The last bytes, padded to a block. Kept here rather than made where
  // they are needed, which cost day 2 4% more instructions: the compiler
  // then kept fewer of its vector constants in registers across the loop.
  std::array<char, 64> last_block{};
};

// Returns a bit for each of the 64 bytes at `at` that equals `byte`, bit i
// for byte i, or for as many as there are before `end`, at least one.
std::uint64_t byte_bits(const char* at, const char* end, char byte);

// What an iterator over pieces of text has beside its own prefix ++, * and
// ==: the types that <ranges> asks for, and the postfix ++.
template <typename Iterator>
struct piece_iterator {
  using value_type = std::string_view;
  using difference_type = std::ptrdiff_t;
  using iterator_concept = std::forward_iterator_tag;
  using iterator_category = std::input_iterator_tag;  // yields values

  Iterator operator++(int) {
    auto& self = static_cast<Iterator&>(*this);
    Iterator before = self;
    ++self;
    return before;
  }
};

}  // namespace internal

// An iterator over lines(contents).
class line_iterator : public internal::piece_iterator<line_iterator> {
 public:
  line_iterator() = default;
  explicit line_iterator(std::string_view contents);

  std::string_view operator*() const { return line_; }
  line_iterator& operator++();
  using piece_iterator::operator++;
  friend bool operator==(const line_iterator& a, const line_iterator& b) {
    return a.stage_ == b.stage_ &&
           (a.stage_ == stage::done || a.line_.data() == b.line_.data());
  }

 private:
  enum class stage { lines, final_empty_line, done };
  internal::line_walk walk_;
  std::string_view line_;
  stage stage_ = stage::done;
};

// The lines of `contents`, by cut_lines' rules.
class line_range : public std::ranges::view_base {
 public:
  line_range() = default;
  explicit line_range(std::string_view contents) : contents_(contents) {}
  line_iterator begin() const { return line_iterator(contents_); }
  static line_iterator end() { return {}; }

 private:
  std::string_view contents_;
};

inline line_range lines(std::string_view contents) {
  return line_range(contents);
}

// An iterator over fields(text, separator).
class field_iterator : public internal::piece_iterator<field_iterator> {
 public:
  field_iterator() = default;
  field_iterator(std::string_view text, std::string_view separator)
      : end_(text.data() + text.size()),
        block_(text.data()),
        separator_(separator) {
    if (separator_.size() == 1 && !text.empty())
      separator_bits_ = internal::byte_bits(block_, end_, separator_[0]);
    cut_at(text.data());
  }

  std::string_view operator*() const { return field_; }
  field_iterator& operator++() {
    if (stage_ == stage::last) {
      stage_ = stage::done;
      field_ = {};
    } else {
      cut_at(field_.data() + field_.size() + separator_.size());
    }
    return *this;
  }
  using piece_iterator::operator++;
  friend bool operator==(const field_iterator& a, const field_iterator& b) {
    return a.stage_ == b.stage_ &&
           (a.stage_ == stage::done || a.field_.data() == b.field_.data());
  }

 private:
  // The field from `start` to the next separator, or to the end. In line,
  // as a loop over fields calls it for each one.
  [[gnu::always_inline]] void cut_at(const char* start) {
    const char* const stop = find_separator(start);
    field_ = {start, static_cast<std::size_t>((stop == nullptr ? end_ : stop) -
                                              start)};
    stage_ = stop == nullptr ? stage::last : stage::more;
  }
  // Where the next separator from `from` on starts, or nullptr.
  [[gnu::always_inline]] const char* find_separator(const char* from) {
    if (separator_.size() == 1) return next_separator_byte();
    if (separator_.empty()) return nullptr;
    const std::string_view rest(from, static_cast<std::size_t>(end_ - from));
    const std::size_t at = rest.find(separator_);
    return at == std::string_view::npos ? nullptr : from + at;
  }
  // A one-byte separator is found from the bits of the separators of 64
  // bytes at a time, a whole short line at once, taken one by one: where a
  // field ends then waits neither for the search of the field before it
  // nor for a branch on its length. A byte at a time, the loop's end was
  // mispredicted at nearly every field, and a call of memchr for each took
  // longer than the bytes it skipped.
  [[gnu::always_inline]] const char* next_separator_byte() {
    while (separator_bits_ == 0) {
      if (end_ - block_ <= 64) return nullptr;
      block_ += 64;
      separator_bits_ = internal::byte_bits(block_, end_, separator_[0]);
    }
    const char* const at = block_ + std::countr_zero(separator_bits_);
    separator_bits_ &= separator_bits_ - 1;
    return at;
  }

  // more: a separator follows the field; last: none does; done: past it.
  enum class stage : unsigned char { more, last, done };

  const char* end_ = nullptr;
  // For a one-byte separator: the 64 bytes at `block_` (or as many as are
  // left), and a bit for each of them that is the separator, not taken.
  const char* block_ = nullptr;
  std::uint64_t separator_bits_ = 0;
  std::string_view separator_;
  std::string_view field_;
  stage stage_ = stage::done;
};

// The fields of `text` at `separator`, by split's rules.
class field_range : public std::ranges::view_base {
 public:
  field_range() = default;
  field_range(std::string_view text, std::string_view separator)
      : text_(text), separator_(separator) {}
  field_iterator begin() const { return {text_, separator_}; }
  static field_iterator end() { return {}; }

 private:
  std::string_view text_;
  std::string_view separator_;
};

inline field_range fields(std::string_view text, std::string_view separator) {
  return {text, separator};
}

// ---------------------------------------------------------------------------
// Integers

// Returns the integer at the start of `text`, never failing:
// - a leading "-" or "+" is a sign when more text follows it;
// - "0b", "0o", "0d", "0z" and "0x" followed by more text switch to base
//   2, 8, 10, 12 and 16;
// - "_" is skipped wherever it stands;
// - digits are 0-9 then a-z (or A-Z) for 10 to 35, and the number ends at
//   the first byte that is not a digit below the base, or at the end;
// - the value wraps modulo 2^64, so overlong numbers keep their low bits.
// Text that does not start with a number, such as "", " 7" or "--5", gives 0.
integer parse_int(std::string_view text);

// Returns the plain decimal number at the start of `text`: an optional "-"
// and the digits 0-9, up to the first other byte or the end, wrapping
// modulo 2^64. For puzzles whose numbers are plain: unlike parse_int it
// takes no "+", no base prefix and no "_", so "0x5" gives 0, "1_000" gives
// 1 and "+5" gives 0. Text without a leading number gives 0.
integer parse_decimal(std::string_view text);

// Returns |a - b| in wrapping arithmetic, as unsigned bits. Where a - b wraps
// to -2^63, whose negation is itself, the result is 2^63: the same bits.
std::uint64_t absolute_difference(integer a, integer b);

// ---------------------------------------------------------------------------
// Output

// Writes `text` to standard output at once, with no line break. Throws
// std::system_error ("write error") when the write fails.
void print_text(std::string_view text);

// Writes `text` and a line break to standard output at once, as print_text.
void print_line(std::string_view text);

// Prints each answer as a decimal integer on a line of its own.
void print_answers(const answers& values);

// ---------------------------------------------------------------------------
// Days
//
// Day NN is the procedure dayNN() of days.hpp, which loads "input/NN",
// prints its answers and returns. A solved day keeps its work in
// solve_dayNN(contents), which takes the whole contents of the input file, as
// slurp_file gives them, and returns the answers; dayNN() is then, for day 8,
//   print_answers(solve_day08(slurp_file(input_path(8))));
// (the day as a plain number: 08 would be an octal literal). The top of
// src/NN.cpp describes the day's puzzle and its answers.
//
// Every day's solver is declared here, and the solved days (days.cmake)
// define theirs: starting a day with tools/new-day then changes no header
// that the rest of the program and the tests include, and builds no more
// than the new day's files. A day not solved yet has no definition, so a
// call to its solver does not link.
answers solve_day01(std::string_view contents);
answers solve_day02(std::string_view contents);
answers solve_day03(std::string_view contents);
answers solve_day04(std::string_view contents);
answers solve_day05(std::string_view contents);
answers solve_day06(std::string_view contents);
answers solve_day07(std::string_view contents);
answers solve_day08(std::string_view contents);
answers solve_day09(std::string_view contents);
answers solve_day10(std::string_view contents);
answers solve_day11(std::string_view contents);
answers solve_day12(std::string_view contents);
answers solve_day13(std::string_view contents);
answers solve_day14(std::string_view contents);
answers solve_day15(std::string_view contents);
answers solve_day16(std::string_view contents);
answers solve_day17(std::string_view contents);
answers solve_day18(std::string_view contents);
answers solve_day19(std::string_view contents);
answers solve_day20(std::string_view contents);
answers solve_day21(std::string_view contents);
answers solve_day22(std::string_view contents);
answers solve_day23(std::string_view contents);
answers solve_day24(std::string_view contents);
answers solve_day25(std::string_view contents);

// Days 1 and 2, whose inputs may be far larger than a puzzle's, also take
// their file in pieces, with the same answers.
answers solve_day01_in_pieces(file_pieces& file);
answers solve_day02_in_pieces(file_pieces& file);

}  // namespace daybook

// The iterators point into the text, not into the view, so they stay good
// when a view made in a call is gone.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<daybook::line_range> =
    true;
template <>
inline constexpr bool std::ranges::enable_borrowed_range<daybook::field_range> =
    true;
