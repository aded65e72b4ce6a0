// daybook: what a day's procedure works with.
//
// A run asks for a day number, and that day's procedure loads "input/NN"
// from the working directory and prints its answers, one a line.
// This header is the whole contract of a day: loading its input, cutting it
// into lines, fields and blocks, finding and reading its integers,
// printing, logging, and the procedures of the days themselves. At a
// glance, each described where it is declared below:
//
//   slurp_file(input_path(8))           the input, whole
//   lines(text), fields(line, " ")      views of its pieces, allocating
//   cut_lines(text), split(line, " ")   nothing; or the same as lists
//   numbers(text), first_numbers<2>()   every number among other text
//   blocks(text), first_blocks<2>()     the parts of a file, and its two
//   split_once(text, separator)         sides of a separator
//   to_vector(view), first<2>(view)     a view's values as a list, or the
//                                       first few for structured bindings
//   parse_int(text), parse_decimal()    the integer a text starts with
//   return {sum, count}; joined(list)   a day's answers, and a text of them
//   log_record(severity::debug, text)   a record, shown while debugging
//
// Beside it, grid.hpp has points, directions and grids, and sets.hpp the
// hash sets and maps.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cerrno>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "days.hpp"
#include "scan.hpp"

namespace daybook {

// Every number the program reads, computes or prints. Arithmetic on it wraps
// modulo 2^64, so it is done in uint64_t and converted back.
using integer = std::int64_t;

// 128-bit integers, for what outgrows `integer`, such as a product of two
// of them (arithmetic.hpp works with them). ISO C++ has none; g++ and clang
// both have __int128, which __extension__ lets -Wpedantic pass. Unlike
// integer arithmetic done in uint64_t, signed wide arithmetic does not
// wrap: its overflow is undefined, so keep it in range.
__extension__ using wide = __int128;
__extension__ using unsigned_wide = unsigned __int128;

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
      answer(Number value)  // NOLINT(google-explicit-constructor)
      : text_(decimal(value)) {}
  answer(bool) = delete;
  answer(char) = delete;
  // A 128-bit integer, with all its digits. An unsigned_wide does not
  // compile: convert it to wide.
  answer(wide value)  // NOLINT(google-explicit-constructor)
      : text_(decimal(value)) {}
  // A null pointer is no text: refused when it is a literal, and thrown
  // (below) when a pointer turns out null.
  answer(std::nullptr_t) = delete;

  // A text. Throws std::invalid_argument when it holds a line feed, which
  // would print as two answers, or a CR, which would read back as the end
  // of a CR LF line ("abc\r" as "abc"); and, for a pointer, when it is
  // null.
  answer(std::string_view words)  // NOLINT(google-explicit-constructor)
      : text_(one_line(words)) {}
  answer(const char* words)  // NOLINT(google-explicit-constructor)
      : answer(not_null(words)) {}
  answer(const std::string& words)  // NOLINT(google-explicit-constructor)
      : answer(std::string_view(words)) {}

  // Returns `value` in decimal as an answer prints it: with "-" when it is
  // negative, an unsigned type as the unsigned number it is.
  template <std::integral Number>
  requires(!character<Number>) static std::string decimal(Number value) {
    if constexpr (std::is_signed_v<Number>) {
      return signed_decimal(value);
    } else {
      return unsigned_decimal(value);
    }
  }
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
// build shows none. The tests show the records of a failing test under
// its name.
void log_record(severity importance, std::string_view text);

// ---------------------------------------------------------------------------
// Input text

namespace internal {

// A std::string that the statement made, which is gone when the statement
// ends: a view of it, or pieces of it, would point into freed memory from
// then on. Only an rvalue std::string is one, not a named string, a
// std::string_view or a literal. The functions that return views or pieces
// of a text refuse it when the day is compiled, with an overload that only
// such a string matches and whose body fails a static_assert with the
// reason; it costs the calls that compile nothing.
template <typename Text>
concept temporary_string = std::same_as<std::remove_const_t<Text>, std::string>;

// false, once `T` is known: the condition of a static_assert that fails
// only in an overload that a call chose.
template <typename T>
inline constexpr bool refused = false;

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
// Refused: the lines of a temporary std::string (see temporary_string).
template <internal::temporary_string Text>
std::vector<std::string_view> cut_lines(Text&&) {
  static_assert(internal::refused<Text>,
                "cut_lines() of a temporary std::string would point into freed "
                "memory: name the string first");
  return {};
}

// Returns cut_lines(slurp_file(path)).
std::vector<std::string_view> slurp_lines(const std::string& path);

// Returns the fields of `text` cut at every occurrence of `separator`, found
// left to right without overlap. Empty fields are kept, so there is always
// one field more than there are occurrences. An empty separator occurs
// nowhere.
std::vector<std::string_view> split(std::string_view text,
                                    std::string_view separator);
// Refused: the fields of a temporary std::string.
template <internal::temporary_string Text>
std::vector<std::string_view> split(Text&&, std::string_view) {
  static_assert(internal::refused<Text>,
                "split() of a temporary std::string would point into freed "
                "memory: name the string first");
  return {};
}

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
// The pieces point into the text, which must outlive them: of a
// std::string that the statement made, which is gone before a loop over
// its pieces starts, they are refused when the day is compiled (see
// temporary_string), as cut_lines and split are.

namespace internal {

// Returns a bit for each of the 64 bytes at `at` that equals `byte`, bit i
// for byte i, or for as many as there are before `end`, at least one.
std::uint64_t byte_bits(const char* at, const char* end, char byte);

// What an iterator over pieces of text, or over the numbers in it, has
// beside its own prefix ++, * and ==: the types that <ranges> asks for, and
// the postfix ++.
template <typename Iterator, typename Value = std::string_view>
struct piece_iterator {
  using value_type = Value;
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
  const std::string_view* operator->() const { return &line_; }
  line_iterator& operator++();
  using piece_iterator::operator++;
  friend bool operator==(const line_iterator& a, const line_iterator& b) {
    return a.stage_ == b.stage_ &&
           (a.stage_ == stage::done || a.line_.data() == b.line_.data());
  }

 private:
  enum class stage { lines, final_empty_line, done };
  scan::line_walk walk_;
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
// Refused: the lines of a temporary std::string.
template <internal::temporary_string Text>
line_range lines(Text&&) {
  static_assert(internal::refused<Text>,
                "lines() of a temporary std::string would point into freed "
                "memory: name the string first");
  return {};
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
  const std::string_view* operator->() const { return &field_; }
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
namespace internal {

// The arguments of fields() of or at a temporary std::string: the view
// keeps both.
template <typename Text, typename Separator>
concept fields_of_a_temporary = std::convertible_to<Text, std::string_view> &&
    std::convertible_to<Separator, std::string_view> &&
    (temporary_string<Text> || temporary_string<Separator>);

}  // namespace internal

// Refused: the fields of a temporary std::string, or at one.
template <typename Text, typename Separator>
requires internal::fields_of_a_temporary<Text, Separator> field_range
fields(Text&&, Separator&&) {
  static_assert(internal::refused<Text>,
                "fields() of or at a temporary std::string would point into "
                "freed memory: name the string first");
  return {};
}

// ---------------------------------------------------------------------------
// Numbers, blocks and halves of a text
//
// For inputs whose numbers stand among other text, such as "p=12,-4 v=3,-9"
// or "Game 12: 3 red, 41 blue", and for files of blocks that empty lines
// separate:
//
//   for (const integer value : numbers(line)) ...
//   const auto [px, py, vx, vy] = first_numbers<4>(line);
//   for (const std::string_view block : blocks(contents))
//     for (const std::string_view line : lines(block)) ...
//   const auto [rules, updates] = first_blocks<2>(contents);
//   const auto [name, value] = split_once(line, " = ");
//
// numbers and blocks are views as lines and fields are: forward ranges that
// find each piece when the loop reaches it, with the <ranges> algorithms
// and adaptors, such as `std::ranges::max(numbers(text))` or
// `numbers(text) | std::views::take(2)`. They point into the text, which
// must outlive them; of a std::string that the statement made they are
// refused when the day is compiled, as first_blocks and split_once are.

// An iterator over numbers(text), and with `minus_negates` false over
// unsigned_numbers(text) (parts.hpp), where a "-" only separates.
template <bool minus_negates>
class basic_number_iterator
    : public internal::piece_iterator<basic_number_iterator<minus_negates>,
                                      integer> {
 public:
  basic_number_iterator() = default;
  explicit basic_number_iterator(std::string_view text)
      : text_(text.data()), end_(text.data() + text.size()) {
    look_from(text_);
    take_number();
  }

  integer operator*() const { return value_; }
  basic_number_iterator& operator++() {
    assert(number_ != nullptr);
    take_number();
    return *this;
  }
  using internal::piece_iterator<basic_number_iterator, integer>::operator++;
  friend bool operator==(const basic_number_iterator& a,
                         const basic_number_iterator& b) {
    return a.number_ == b.number_;
  }

 private:
  // The bytes from the block's start that a number in it may load: its 64
  // and the eight after them, from the digits of one that starts at its
  // last byte.
  static constexpr std::ptrdiff_t reach = 72;

  // Takes the 64 bytes from `from` on as the block, `from` being the text's
  // start or a byte that is no digit: the bits of its digits, and of those
  // that start a number. Where fewer than 64 bytes are left, their bits
  // come a byte at a time, once in a text: with a padded copy of the last
  // bytes kept in the iterator instead, the iterator lived in memory rather
  // than in registers.
  void look_from(const char* from) {
    assert(from <= end_);
    block_ = from;
    if (end_ - from >= 64) {
      digits_ = scan::digit_mask(from);
    } else {
      digits_ = 0;
      for (std::ptrdiff_t i = 0; i < end_ - from; ++i)
        digits_ |= std::uint64_t{from[i] >= '0' && from[i] <= '9'} << i;
    }
    starts_ = digits_ & ~(digits_ << 1);
  }

  // The next number of the text, from the bits of the block's digits: where
  // it starts and how long it is, without a look at the bytes before it,
  // then its value from one word of its digits. A number of more than
  // eight digits, or one that may go on past the block, is read by
  // read_digits from its start, and one that went on past the block is
  // followed by a block from the byte after it. Where the bytes between
  // numbers were skipped a word at a time instead, each number waited for
  // the search of its first digit, and the loop's end was mispredicted
  // wherever they filled more than a word. In line, as a loop over numbers
  // calls it for each one.
  [[gnu::always_inline]] void take_number() {
    while (starts_ == 0) {
      if (end_ - block_ <= 64) {
        number_ = nullptr;
        value_ = 0;
        return;
      }
      // The last byte of the block was no digit: a number that reached it
      // went on from where it ended instead.
      look_from(block_ + 64);
    }
    const int start = std::countr_zero(starts_);
    starts_ &= starts_ - 1;
    const int length = std::countr_zero(~(digits_ >> start));
    number_ = block_ + start;
    std::uint64_t magnitude = 0;
    if (length <= 8 && start + length < 64 && end_ - block_ >= reach) {
      magnitude = scan::first_digits_value(
          scan::load_eight(number_) ^ scan::every_byte('0'), length);
    } else {
      const char* const stop = scan::read_digits(number_, end_, magnitude);
      if (start + length >= 64) look_from(stop);
    }
    // All ones for a "-" before the digits, which negates without a
    // branch: a branch on it was mispredicted at every other number of
    // mixed text, whose signs mix at random. Only the text's first number
    // may have no byte before it.
    const bool negative =
        minus_negates && number_ != text_ && number_[-1] == '-';
    const std::uint64_t sign = 0 - std::uint64_t{negative};
    // Wraps: the low 64 bits of the digits' value, negated modulo 2^64.
    value_ = static_cast<integer>((magnitude ^ sign) - sign);
  }

  const char* text_ = nullptr;  // the text's first byte
  const char* end_ = nullptr;
  // The 64 bytes from `block_` on, or as many as are left: the bits of
  // their digits, and of the digits that start a number not yet taken.
  const char* block_ = nullptr;
  std::uint64_t digits_ = 0;
  std::uint64_t starts_ = 0;
  // The first digit of the number at hand, or nullptr past the last.
  const char* number_ = nullptr;
  integer value_ = 0;
};

using number_iterator = basic_number_iterator<true>;

// The numbers of `text`, by the rules of numbers().
class number_range : public std::ranges::view_base {
 public:
  number_range() = default;
  explicit number_range(std::string_view text) : text_(text) {}
  number_iterator begin() const { return number_iterator(text_); }
  static number_iterator end() { return {}; }

 private:
  std::string_view text_;
};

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
inline number_range numbers(std::string_view text) {
  return number_range(text);
}
// Refused: the numbers of a temporary std::string.
template <internal::temporary_string Text>
number_range numbers(Text&&) {
  static_assert(internal::refused<Text>,
                "numbers() of a temporary std::string would point into freed "
                "memory: name the string first");
  return {};
}

namespace internal {

// Whether a range is a std::ranges::owning_view, which `|` makes of a
// container that is not named, of values that are no views: it owns the
// text that views into it would point at, such as the string of
// `std::string(...) | std::views::split(' ')`. A list of views, such as
// split's, owns no text: they point elsewhere.
template <typename Range>
inline constexpr bool owns_text_itself = false;
template <typename Range>
inline constexpr bool owns_text_itself<std::ranges::owning_view<Range>> =
    !std::ranges::view<std::ranges::range_value_t<Range>>;

// Whether a range owns its text, itself or under adaptors such as filter,
// transform, split or take, which reach what they adapt by base().
template <typename Range>
constexpr bool owns_text() {
  using plain = std::remove_cvref_t<Range>;
  if constexpr (owns_text_itself<plain>) {
    return true;
  } else if constexpr (requires { std::declval<plain>().base(); }) {
    return owns_text<decltype(std::declval<plain>().base())>();
  } else {
    return false;
  }
}

// Whether the values of a range, copied out, would point into the range
// once the statement that made it ends: a range that is neither named nor
// borrowed, which owns its text, and whose values are views. The toolkit's
// own views are borrowed: their text is refused where they are made, if it
// is a temporary std::string.
template <typename Range>
concept views_into_a_temporary =
    !std::is_lvalue_reference_v<Range> && !std::ranges::borrowed_range<Range> &&
    std::ranges::view<std::ranges::range_value_t<Range>> && owns_text<Range>();

}  // namespace internal

// Returns the first `count` values of a range in an array, for structured
// bindings: `const auto [a, b] = first<2>(fields(line, "|"));`. Where the
// range has fewer, the rest are value-initialised (0, or an empty text);
// values after them are ignored. A range that owns the text its values view,
// made in the statement, is refused (views_into_a_temporary).
template <std::size_t count, std::ranges::input_range Range>
std::array<std::ranges::range_value_t<Range>, count> first(Range&& range) {
  static_assert(!internal::views_into_a_temporary<Range>,
                "first() of a range that owns its text, such as "
                "std::string(...) | std::views::split(' '), would give views "
                "into freed memory: name the range first");
  std::array<std::ranges::range_value_t<Range>, count> values{};
  auto at = std::ranges::begin(range);
  for (std::size_t i = 0; i < count && at != std::ranges::end(range); ++i, ++at)
    values[i] = *at;
  return values;
}

// Returns the first `count` numbers of `text`, by the rules of numbers(),
// in an array for structured bindings:
//   const auto [px, py, vx, vy] = first_numbers<4>(line);
// Where the text has fewer, the rest are 0: an empty line or one without
// digits gives zeros only. Numbers after them are ignored. The numbers are
// copies, so a std::string that the statement made is a text too.
template <std::size_t count>
std::array<integer, count> first_numbers(std::string_view text) {
  return first<count>(numbers(text));
}

// An iterator over blocks(text).
class block_iterator : public internal::piece_iterator<block_iterator> {
 public:
  block_iterator() = default;
  explicit block_iterator(std::string_view text);

  std::string_view operator*() const { return block_; }
  const std::string_view* operator->() const { return &block_; }
  block_iterator& operator++() {
    assert(block_.data() != nullptr);
    take_block();
    return *this;
  }
  using piece_iterator::operator++;
  friend bool operator==(const block_iterator& a, const block_iterator& b) {
    return a.block_.data() == b.block_.data();
  }

 private:
  // The next block from where the walk stands, or none.
  void take_block();

  scan::line_walk walk_;
  std::string_view block_;  // its data() is nullptr past the last block
};

// The blocks of `text`, by the rules of blocks().
class block_range : public std::ranges::view_base {
 public:
  block_range() = default;
  explicit block_range(std::string_view text) : text_(text) {}
  block_iterator begin() const { return block_iterator(text_); }
  static block_iterator end() { return {}; }

 private:
  std::string_view text_;
};

// Returns a view of the blocks of `text`: the runs of lines that empty
// lines separate. The lines are those of cut_lines, and a line is empty as
// cut_lines gives it, so a line of one CR is empty too (and one of two is
// not). A block is a longest run of lines that are not empty; its text
// runs from its first line's start up to the line feed after its last
// line, or to the end of `text`, so that lines() of a block gives the
// block's lines, as do numbers() and a grid over its lines:
// "a\nb\n\n\nc\n" gives "a\nb" and "c". In a CR LF file each line of a
// block keeps its CR in the block's text, the last one too ("a\r\nb\r"),
// and lines() drops it as it does in the whole file. Empty text, or text
// of empty lines only such as "\n\r\n", gives no block.
inline block_range blocks(std::string_view text) { return block_range(text); }
// Refused: the blocks of a temporary std::string.
template <internal::temporary_string Text>
block_range blocks(Text&&) {
  static_assert(internal::refused<Text>,
                "blocks() of a temporary std::string would point into freed "
                "memory: name the string first");
  return {};
}

// Returns the first `count` blocks of `text`, by the rules of blocks(), in
// an array for structured bindings, for a file of parts that empty lines
// separate, CR LF endings or not:
//   const auto [rules, updates] = first_blocks<2>(contents);
// Where the text has fewer, the rest are empty. Blocks after them are
// ignored.
template <std::size_t count>
std::array<std::string_view, count> first_blocks(std::string_view text) {
  return first<count>(blocks(text));
}
// Refused: the blocks of a temporary std::string.
template <std::size_t count, internal::temporary_string Text>
std::array<std::string_view, count> first_blocks(Text&&) {
  static_assert(internal::refused<Text>,
                "first_blocks() of a temporary std::string would point into "
                "freed memory: name the string first");
  return {};
}
// Returns the text before the first occurrence of `separator` in `text`
// and the text after it, for structured bindings:
//   const auto [name, value] = split_once(line, " = ");
// Where `separator` does not occur, the first is the whole text and the
// second is empty. An empty separator occurs nowhere, as in split. Both
// point into `text`, the second one at its end when it is empty. For the
// parts of a file that empty lines separate, first_blocks reads CR LF
// endings too, which have no "\n\n" between the parts.
std::pair<std::string_view, std::string_view> split_once(
    std::string_view text, std::string_view separator);
// Refused: the sides of a temporary std::string.
template <internal::temporary_string Text>
std::pair<std::string_view, std::string_view> split_once(Text&&,
                                                         std::string_view) {
  static_assert(internal::refused<Text>,
                "split_once() of a temporary std::string would point into "
                "freed memory: name the string first");
  return {};
}

// Returns the values of a range in a list, in order, for a day that needs
// them all at once or more than one pass over them:
// `to_vector(numbers(line))`, `to_vector(blocks(contents))`. An empty
// range gives an empty list. A range that owns the text its values view, made
// in the statement, is refused, as first() refuses it.
template <std::ranges::input_range Range>
std::vector<std::ranges::range_value_t<Range>> to_vector(Range&& range) {
  static_assert(!internal::views_into_a_temporary<Range>,
                "to_vector() of a range that owns its text, such as "
                "std::string(...) | std::views::split(' '), would give views "
                "into freed memory: name the range first");
  std::vector<std::ranges::range_value_t<Range>> list;
  if constexpr (std::ranges::sized_range<Range>)
    list.reserve(std::ranges::size(range));
  for (auto&& value : range)
    list.push_back(std::forward<decltype(value)>(value));
  return list;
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
    joined(Values&& values, std::string_view separator = ",") {
  using value_type = std::ranges::range_value_t<Values>;
  std::string text;
  bool first = true;
  for (auto&& value : values) {
    if (!first) text += separator;
    first = false;
    if constexpr (std::integral<value_type>) {
      text += answer::decimal(static_cast<value_type>(value));
    } else if constexpr (std::is_pointer_v<value_type>) {
      if (value == nullptr)
        throw std::invalid_argument("joined() of a null pointer, not a text");
      text += std::string_view(value);
    } else {
      text += std::string_view(value);
    }
  }
  return text;
}
// Refused: a range of characters or bools.
template <std::ranges::input_range Values>
requires character<std::ranges::range_value_t<Values>> std::string joined(
    Values&&, std::string_view = ",") {
  static_assert(internal::refused<Values>,
                "joined() of chars or bools would print their codes (\"AB\" "
                "as 65,66, true as 1): join texts, or integers of another "
                "type");
  return {};
}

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
//
// Days 1 and 2 differ in one way: their dayNN() reads the file a piece at a
// time (fast_reading.hpp) rather than whole, since their inputs may be far
// larger than a puzzle's; solve_dayNN(contents) gives the same answers.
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

// The iterators point into the text, not into the view, so they stay good
// when a view made in a call is gone.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<daybook::line_range> =
    true;
template <>
inline constexpr bool std::ranges::enable_borrowed_range<daybook::field_range> =
    true;
template <>
inline constexpr bool
    std::ranges::enable_borrowed_range<daybook::number_range> = true;
template <>
inline constexpr bool std::ranges::enable_borrowed_range<daybook::block_range> =
    true;
