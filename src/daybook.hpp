// daybook: what a day's procedure works with.
//
// A run asks for a day number, and that day's procedure loads "input/NN"
// from the working directory and prints its answers, one a line. This
// header is the whole contract of a day, each call described where it is
// declared below, in the order a day makes them. At a glance:
//
//   slurp_file(input_path(8))           the input, whole
//   lines(text), fields(line, " ")      views of its pieces, allocating
//   cut_lines(text), split(line, " ")   nothing; or the same as lists
//   numbers(text), first_numbers<2>()   every number among other text
//   parse_int(text), parse_decimal()    the integer a text starts with
//   blocks(text), first_blocks<2>()     the parts of a file, and its two
//   split_once(text, separator)         sides of a separator
//   to_vector(view), first<2>(view)     a view's values as a list, or the
//                                       first few for structured bindings
//   return {sum, count}; joined(list)   a day's answers, and a text of them
//   log_record(severity::debug, text)   a record, shown while debugging
//
// Beside it, each a header of its own (toolkit.hpp includes them all):
//
//   point.hpp       points and directions: steps, turns, neighbours
//   grid.hpp        a grid over the lines of a text, a grid of owned cells
//   picture.hpp     pictures of a grid, for a log record
//   sets.hpp        hash_set and hash_map
//   search.hpp      breadth-first and cheapest-first searches over states;
//                   search_indices.hpp and search_paths.hpp beside it
//   graph.hpp       graphs of named nodes, their triangles and cliques
//   counter.hpp     counts of keys, added and summed
//   arithmetic.hpp  gcd, lcm, rounding division, digit counts, 2x2 systems
//   patterns.hpp    the matches of an RE2 pattern, as a view
//   parts.hpp       a file's first block and the rest, unsigned numbers
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "days.hpp"

namespace daybook {

// ---------------------------------------------------------------------------
// Input text
//
// Every call below that returns views or pieces of a text refuses, when
// the day is compiled, a std::string that the statement made: gone when the
// statement ends, it would leave them pointing into freed memory
// (refusals.hpp). The text must outlive them.

// Returns "input/" and the day in two digits, such as "input/07".
std::string input_path(int day);

// Reads the whole file at `path` into memory that lives until the process
// ends, and returns a view of it: every byte up to the file's end, which
// for a file that changes while it is read is whatever the reads gave. A
// file that cannot be opened or read is logged at fatal severity ("Failed
// to read input: PATH: REASON") and gives empty contents; an empty file is
// not a failure. Throws std::bad_alloc when the heap has no room for the
// file.
std::string_view slurp_file(const std::string& path);

// Returns the lines of `contents`: the stretches between LF bytes, each
// without one trailing CR. There is always one line more than there are LF
// bytes, so contents ending in LF give a final empty line and empty contents
// give one empty line. The views point into `contents`.
std::vector<std::string_view> cut_lines(std::string_view contents);

// Returns cut_lines(slurp_file(path)).
std::vector<std::string_view> slurp_lines(const std::string& path);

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

class line_range;
class field_range;
class number_range;
class block_range;

// Returns a view of the lines of `contents`, by cut_lines' rules.
inline line_range lines(std::string_view contents);

// Returns a view of the fields of `text` at `separator`, by split's rules.
inline field_range fields(std::string_view text, std::string_view separator);

// Returns the fields of `text` cut at every occurrence of `separator`, found
// left to right without overlap. Empty fields are kept, so there is always
// one field more than there are occurrences. An empty separator occurs
// nowhere.
std::vector<std::string_view> split(std::string_view text,
                                    std::string_view separator);

// ---------------------------------------------------------------------------
// Numbers, blocks and halves of a text
//
// For inputs whose numbers stand among other text, such as "p=12,-4 v=3,-9"
// or "Game 12: 3 red, 41 blue", and for files of blocks that empty lines
// separate:
//
//   for (const integer value : numbers(line)) ...
//   for (const std::string_view block : blocks(contents))
//     for (const std::string_view line : lines(block)) ...
//
// and first_numbers, first_blocks and split_once for structured bindings.
//
// numbers and blocks are views as lines and fields are, such as
// `std::ranges::max(numbers(text))` or `numbers(text) | std::views::take(2)`.

// Every number the program reads, computes or prints. Arithmetic on it wraps
// modulo 2^64, so it is done in uint64_t and converted back.
using integer = std::int64_t;

// 128-bit integers, for what outgrows `integer`, such as a product of two
// (arithmetic.hpp works with them): g++'s and clang's __int128. Signed wide
// arithmetic does not wrap: its overflow is undefined, so keep it in range.
__extension__ using wide = __int128;
__extension__ using unsigned_wide = unsigned __int128;

// Returns a view of every decimal integer in `text`, in order, whatever
// stands between them:
// - a number is a run of the digits 0-9 as long as it goes, so "12ab3"
//   gives 12 and 3;
// - a "-" right before its first digit makes it negative, whatever stands
//   before the "-": "5-3" gives 5 and -3, "--7" gives -7 and "x=-12,y=+5"
//   gives -12 and 5; a "-" without a digit after it, as in "a-b", is no
//   number;
// - every other byte only separates: "+", ".", blanks, line breaks, NUL
//   and bytes from 0x80 up, so "1.5" gives 1 and 5;
// - the value wraps modulo 2^64, as parse_decimal's does: a run of 25
//   digits keeps the low 64 bits of its value.
// Empty text, or text without a digit, gives no number. For every number
// of a file, give it the whole contents: lines(contents) | transform |
// join does not compile with clang 16.
inline number_range numbers(std::string_view text);

// Returns the first `count` numbers of `text`, by the rules of numbers(),
// in an array for structured bindings:
//   const auto [px, py, vx, vy] = first_numbers<4>(line);
// Where the text has fewer, the rest are 0: an empty line or one without
// digits gives zeros only. Numbers after them are ignored. The numbers are
// copies, so a std::string that the statement made is a text too.
template <std::size_t count>
std::array<integer, count> first_numbers(std::string_view text);

// Returns the integer at the start of `text`, never failing:
// - a leading "-" or "+" is a sign when more text follows it;
// - "0b", "0o", "0d", "0z" and "0x" followed by more text switch to base
//   2, 8, 10, 12 and 16;
// - "_" is skipped wherever it stands;
// - digits are 0-9 then a-z (or A-Z) for 10 to 35, and the number ends at
//   the first byte that is not a digit below the base, or at the end;
// - the value wraps modulo 2^64, so overlong numbers keep their low bits.
// Text that does not start with a number, such as "", " 7" or "--5", gives 0.
inline integer parse_int(std::string_view text);

// Returns the plain decimal number at the start of `text`: an optional "-"
// and the digits 0-9, up to the first other byte or the end, wrapping
// modulo 2^64. For puzzles whose numbers are plain: unlike parse_int it
// takes no "+", no base prefix and no "_", so "0x5" gives 0, "1_000" gives
// 1 and "+5" gives 0. Text without a leading number gives 0.
integer parse_decimal(std::string_view text);

// Returns |a - b| in wrapping arithmetic, as unsigned bits. Where a - b wraps
// to -2^63, whose negation is itself, the result is 2^63: the same bits.
std::uint64_t absolute_difference(integer a, integer b);

// Returns a view of the blocks of `text`: the longest runs of lines, as
// cut_lines gives them, that are not empty (a line of one CR is empty, one
// of two is not). A block's text runs from its first line's start up to
// the line feed after its last line, or to the end of `text`, so that
// lines() of a block gives the block's lines, as do numbers() and a grid:
// "a\nb\n\n\nc\n" gives "a\nb" and "c". In a CR LF file each line of a
// block keeps its CR in the block's text, the last one too ("a\r\nb\r"),
// and lines() drops it as it does in the whole file. Empty text, or text
// of empty lines only such as "\n\r\n", gives no block.
inline block_range blocks(std::string_view text);

// Returns the first `count` blocks of `text`, by the rules of blocks(), in
// an array for structured bindings, for a file of parts that empty lines
// separate, CR LF endings or not:
//   const auto [rules, updates] = first_blocks<2>(contents);
// Where the text has fewer, the rest are empty. Blocks after them are
// ignored.
template <std::size_t count>
std::array<std::string_view, count> first_blocks(std::string_view text);

// Returns the text before the first occurrence of `separator` in `text`
// and the text after it, for structured bindings:
//   const auto [name, value] = split_once(line, " = ");
// Where `separator` does not occur, the first is the whole text and the
// second is empty. An empty separator occurs nowhere, as in split. Both
// point into `text`, the second one at its end when it is empty. For a
// file's parts, use first_blocks: CR LF files have no "\n\n" between them.
std::pair<std::string_view, std::string_view> split_once(
    std::string_view text, std::string_view separator);

// Returns the first `count` values of a range in an array, for structured
// bindings: `const auto [a, b] = first<2>(fields(line, "|"));`. Where the
// range has fewer, the rest are value-initialised (0, or an empty text);
// values after them are ignored. A range that owns the text its values view,
// made in the statement, is refused (refusals.hpp).
template <std::size_t count, std::ranges::input_range Range>
std::array<std::ranges::range_value_t<Range>, count> first(Range&& range);

// Returns the values of a range in a list, in order, for a day that needs
// them all at once or more than one pass over them:
// `to_vector(numbers(line))`, `to_vector(blocks(contents))`. An empty
// range gives an empty list. A range that owns the text its values view, made
// in the statement, is refused, as first() refuses it.
template <std::ranges::input_range Range>
std::vector<std::ranges::range_value_t<Range>> to_vector(Range&& range);

// ---------------------------------------------------------------------------
// Answers and output

// The types of characters rather than of numbers, which answer refuses.
template <typename T>
concept character = std::same_as<T, bool> || std::same_as<T, char> ||
    std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
    std::same_as<T, char16_t> || std::same_as<T, char32_t>;

// One answer of a day, as it is printed: an integer in decimal (with "-"
// when negative), or a text of one line. Answers are equal when they print
// alike.
class answer {
 public:
  // Any integer type, as the number it is: a signed one with "-" when it is
  // negative, an unsigned one as the unsigned number, so that 2^64 - 1
  // prints as 18446744073709551615. A result computed in uint64_t that
  // stands for a signed number is converted first (static_cast<integer>),
  // wrapping. Implicit, so that a day returns {sum, count}. A char or a
  // bool is refused when the day is compiled: 'A' would print 65 and true
  // 1, which a day that means a letter or a yes never wants.
  template <std::integral Number>
  requires(!character<Number>)
      answer(Number value);  // NOLINT(google-explicit-constructor)
  answer(bool) = delete;
  answer(char) = delete;
  // A 128-bit integer, with all its digits. An unsigned_wide does not
  // compile: convert it to wide.
  answer(wide value);  // NOLINT(google-explicit-constructor)
  // A null pointer is no text: refused when it is a literal, and thrown
  // (below) when a pointer turns out null.
  answer(std::nullptr_t) = delete;

  // A text. Throws std::invalid_argument when it holds a line feed, which
  // would print as two answers, or a CR, which would read back as the end
  // of a CR LF line ("abc\r" as "abc"); and, for a pointer, when it is
  // null.
  answer(std::string_view words);    // NOLINT(google-explicit-constructor)
  answer(const char* words);         // NOLINT(google-explicit-constructor)
  answer(const std::string& words);  // NOLINT(google-explicit-constructor)

  // Returns `value` in decimal as an answer prints it: with "-" when it is
  // negative, an unsigned type as the unsigned number it is.
  template <std::integral Number>
  requires(!character<Number>) static std::string decimal(Number value);
  static std::string decimal(wide value);

  // The answer as it is printed, without the line break.
  const std::string& text() const { return text_; }

  friend bool operator==(const answer&, const answer&) = default;

  // Shows the answer as it is printed, for the messages of failed tests. A
  // template, so that the program, which prints with write(2), needs no
  // stream at start-up.
  template <typename Stream>
  friend Stream& operator<<(Stream& out, const answer& value) {
    out << value.text_;
    return out;
  }

 private:
  static std::string signed_decimal(integer value);
  static std::string unsigned_decimal(std::uint64_t value);
  static std::string one_line(std::string_view words);
  static std::string_view not_null(const char* words);
  std::string text_;
};

// The answers of a solved day, as many as it has, in the order they are
// printed.
using answers = std::vector<answer>;

// Writes `text` to standard output at once, with no line break. Throws
// std::system_error ("write error") when the write fails.
void print_text(std::string_view text);

// Writes `text` and a line break to standard output at once, as print_text.
void print_line(std::string_view text);

// Prints each answer on a line of its own.
void print_answers(const answers& values);

namespace internal {

// What joined joins: integers, or texts such as std::string_view,
// std::string and const char*.
template <typename Value>
concept joinable =
    std::integral<Value> || std::convertible_to<const Value&, std::string_view>;

}  // namespace internal

// Returns the values of a range with `separator` between them, for a day
// whose answer is a list: integers in decimal as answer prints them, such
// as "3,1,4" (`return {joined(outputs)};`), or texts as they are, such as
// "a,b,c" (`joined(names, ",")`). An empty range gives "". A range of
// characters or bools is refused when the day is compiled, as answer
// refuses one, and a null const char* throws std::invalid_argument; a text
// that holds a line break or a CR is refused once it becomes an answer.
template <std::ranges::input_range Values>
requires(internal::joinable<std::ranges::range_value_t<Values>> &&
         !character<std::ranges::range_value_t<Values>>) std::string
    joined(Values&& values, std::string_view separator = ",");

// ---------------------------------------------------------------------------
// Logging

enum class severity { debug, info, warning, error, fatal };

// Receives every log record. The default sink drops them all.
using log_sink = void (*)(severity importance, std::string_view text);

// Installs a sink for all later records and returns the one it replaces;
// nullptr stands for the default sink.
log_sink set_log_sink(log_sink sink);

// Hands one record to the installed sink. The program writes each record
// to standard error, a line of it after "daybook: ", but a debug record
// only in a development build (without NDEBUG), each line after
// "daybook: debug: ", so that a picture keeps its columns; an optimised
// build shows none. The tests show a failing test's records under its name.
void log_record(severity importance, std::string_view text);

// ---------------------------------------------------------------------------
// Days
//
// Day NN is the procedure dayNN() of days.hpp, which loads "input/NN",
// prints its answers and returns. A solved day keeps its work in
// solve_dayNN(contents), which takes the whole input file as slurp_file
// gives it and returns the answers; dayNN() is then, for day 8,
//   print_answers(solve_day08(slurp_file(input_path(8))));
// (8, not 08, an octal literal). The top of src/NN.cpp describes the puzzle.
//
// Every solver is declared here and the solved days (days.cmake) define
// theirs, so that tools/new-day changes no header that others include; an
// unsolved day's solver has no definition and does not link. Days 1 and 2
// read their file a piece at a time (fast_reading.hpp), as their inputs may
// be far larger than a puzzle's; solve_dayNN(contents) gives the same.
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

}  // namespace daybook

// The implementation follows, in headers of their own.
#include "answers.hpp"
#include "block_views.hpp"
#include "line_views.hpp"
#include "number_views.hpp"
