// views.hpp: the implementation of daybook.hpp that a day compiles, which
// daybook.hpp includes at its end: the iterators and ranges of lines(),
// fields(), numbers() and blocks(), the overloads that refuse a temporary
// std::string, the definitions of daybook.hpp's inline functions and
// templates, parse_int's inline reading among them, and the specialisations
// that make the views borrowed ranges. The contract of each is daybook.hpp's;
// a day includes daybook.hpp, not this header.
#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "scan.hpp"

namespace daybook {

// ---------------------------------------------------------------------------
// Refusing a temporary std::string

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

}  // namespace internal

// Refused: the lines of a temporary std::string (see temporary_string).
template <internal::temporary_string Text>
std::vector<std::string_view> cut_lines(Text&&) {
  static_assert(internal::refused<Text>,
                "cut_lines() of a temporary std::string would point into freed "
                "memory: name the string first");
  return {};
}

// Refused: the fields of a temporary std::string.
template <internal::temporary_string Text>
std::vector<std::string_view> split(Text&&, std::string_view) {
  static_assert(internal::refused<Text>,
                "split() of a temporary std::string would point into freed "
                "memory: name the string first");
  return {};
}

// ---------------------------------------------------------------------------
// Lines and fields

namespace internal {

// Returns a bit for each of the 64 bytes at `at` that equals `byte`, bit i
// for byte i, or for as many as there are before `end`, at least one.
std::uint64_t byte_bits(const char* at, const char* end, char byte);

// Returns the ends of the fields of the text from `at` to `end` (which
// may be `at`) at the one-byte separator `byte`, within the 64 bytes at
// `at`: the bits of byte_bits, and the bit of the text's end when it lies
// within them (bit 0 when `at` is the end), as though a separator stood
// there, so that the last field is found as every other one is.
std::uint64_t field_end_bits(const char* at, const char* end, char byte);

// Returns field_end_bits(at, end, byte): in line for 16 to 32 bytes, such
// as most lines, from two vectors of 16 that may overlap, whose common
// bytes give the same bits twice; out of line for the rest.
[[gnu::always_inline]] inline std::uint64_t field_end_bits_in_line(
    const char* at, const char* end, char byte) {
  assert(end >= at);
  const auto size = static_cast<std::size_t>(end - at);
  if (size - 16 > 16) return field_end_bits(at, end, byte);
  return scan::sixteen_byte_mask(at, byte) |
         scan::sixteen_byte_mask(end - 16, byte) << (size - 16) |
         std::uint64_t{1} << size;
}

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

// An iterator over lines(contents). All of it is in line, and its state is
// a few words that it hands to no function out of line, so that a day's
// loop keeps them in registers: they went through memory for every line
// while a step was a call that took the iterator's address, or while they
// stood beside the padded block of scan::line_walk, which the loop has no
// use for.
class line_iterator : public internal::piece_iterator<line_iterator> {
 public:
  line_iterator() = default;
  explicit line_iterator(std::string_view contents)
      : end_(contents.data() + contents.size()),
        line_start_(contents.data()),
        block_(contents.data()),
        stage_(contents.empty() || contents.back() == '\n'
                   ? stage::lines_then_empty_line
                   : stage::lines) {
    // Contents of fewer than 64 bytes are one block of their own.
    if (!contents.empty() && contents.size() < 64)
      line_feeds_ = internal::byte_bits(block_, end_, '\n');
    else if (!contents.empty())
      line_feeds_ = scan::byte_mask(block_, '\n');
    ++*this;
  }

  std::string_view operator*() const { return line_; }
  const std::string_view* operator->() const { return &line_; }
  // A step is a line up to a line feed already found, for most lines; else
  // the line feeds of the next 64 bytes; after the last line feed, the
  // line after it, if not empty; then the empty line that cut_lines keeps
  // after a final line feed and in empty contents; then the end.
  [[gnu::always_inline]] line_iterator& operator++() {
    if (stage_ <= stage::lines_then_empty_line &&
        (line_feeds_ != 0 || find_line_feeds())) [[likely]] {
      const char* const line_feed =
          block_ + static_cast<unsigned>(std::countr_zero(line_feeds_));
      line_feeds_ &= line_feeds_ - 1;
      line_ = scan::line_before(line_start_, line_feed);
      line_start_ = line_feed + 1;
    } else if (stage_ <= stage::lines_then_empty_line && line_start_ != end_) {
      line_ = scan::line_before(line_start_, end_);
      line_start_ = end_;
    } else if (stage_ == stage::lines_then_empty_line) {
      line_ = scan::line_before(end_, end_);  // empty, at the end
      stage_ = stage::final_empty_line;
    } else {
      line_ = {};
      stage_ = stage::done;
    }
    return *this;
  }
  using piece_iterator::operator++;
  friend bool operator==(const line_iterator& a, const line_iterator& b) {
    return a.stage_ == b.stage_ &&
           (a.stage_ == stage::done || a.line_.data() == b.line_.data());
  }

 private:
  // The line feeds of the 64 bytes after the block, or of the last 64
  // bytes of the contents when fewer are left, less those of the bytes
  // looked at already: every load then stays within the contents, whose
  // end is the end of the last block. Returns false when no line feed is
  // left.
  [[gnu::always_inline]] bool find_line_feeds() {
    while (line_feeds_ == 0) {
      if (end_ - block_ <= 64) return false;
      const auto left = static_cast<std::size_t>(end_ - block_ - 64);
      if (left >= 64) {
        block_ += 64;
        line_feeds_ = scan::byte_mask(block_, '\n');
      } else {
        block_ = end_ - 64;
        line_feeds_ = scan::byte_mask(block_, '\n') >> (64 - left)
                                                           << (64 - left);
      }
    }
    return true;
  }

  // lines: the walk goes on; lines_then_empty_line: so does it, and the
  // empty line after a final line feed (or of empty contents) follows it.
  enum class stage { lines, lines_then_empty_line, final_empty_line, done };
  const char* end_ = nullptr;         // of the contents
  const char* line_start_ = nullptr;  // of the next line, or the end
  const char* block_ = nullptr;       // the 64 bytes the bits are of
  std::uint64_t line_feeds_ = 0;      // of the bytes at `block_`, not taken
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
        separator_(separator),
        stage_(stage::more) {
    if (separator_.size() == 1) {
      field_ends_ =
          internal::field_end_bits_in_line(block_, end_, separator_[0]);
      take_field_from(text.data());
    } else {
      cut_at(text.data());
    }
  }

  std::string_view operator*() const { return field_; }
  const std::string_view* operator->() const { return &field_; }
  // In line, as a loop over fields takes a step for each one. An end bit
  // not yet taken means that the field ends at a separator, and that one
  // more field follows: every field at a one-byte separator, the last one
  // of a line included, is found in those few instructions, unless a line
  // is longer than 64 bytes.
  [[gnu::always_inline]] field_iterator& operator++() {
    if (field_ends_ != 0) [[likely]]
      take_field_from(field_.data() + field_.size() + 1);
    else
      step();
    return *this;
  }
  using piece_iterator::operator++;
  friend bool operator==(const field_iterator& a, const field_iterator& b) {
    return a.stage_ == b.stage_ &&
           (a.stage_ == stage::done || a.field_.data() == b.field_.data());
  }

 private:
  // For a one-byte separator: the field from `start` up to the next end
  // bit, which this or a later stretch of 64 bytes has.
  [[gnu::always_inline]] void take_field_from(const char* start) {
    while (field_ends_ == 0) {
      block_ += 64;
      field_ends_ = internal::field_end_bits(block_, end_, separator_[0]);
    }
    const char* const at =
        block_ + static_cast<unsigned>(std::countr_zero(field_ends_));
    field_ends_ &= field_ends_ - 1;
    field_ = {start, static_cast<std::size_t>(at - start)};
  }
  // Every other step: for a one-byte separator, past the last field, or
  // from a separator at the end of 64 bytes into the next; for any other
  // separator, the field to the next one or to the end.
  [[gnu::always_inline]] void step() {
    if (separator_.size() == 1) {
      if (end_ - block_ < 64) {
        finish();
      } else {
        take_field_from(field_.data() + field_.size() + 1);
      }
    } else if (stage_ == stage::last) {
      finish();
    } else {
      cut_at(field_.data() + field_.size() + separator_.size());
    }
  }
  void finish() {
    stage_ = stage::done;
    field_ = {};
  }
  // For any separator but one of one byte: the field from `start` to the
  // next separator, or to the end, found by std::string_view::find.
  void cut_at(const char* start) {
    const std::string_view rest(start, static_cast<std::size_t>(end_ - start));
    const std::size_t at =
        separator_.empty() ? std::string_view::npos : rest.find(separator_);
    field_ = rest.substr(0, at);
    stage_ = at == std::string_view::npos ? stage::last : stage::more;
  }

  // more: a field is taken and more may follow; last: the field taken is
  // the last one (for a separator of other than one byte); done: past it.
  enum class stage : unsigned char { more, last, done };

  const char* end_ = nullptr;
  // For a one-byte separator: the 64 bytes at `block_` (or as many as are
  // left), and the bits of the ends of their fields not taken yet
  // (field_end_bits). A short line's fields are then all found at once,
  // taken one by one: where a field ends waits neither for the search of
  // the field before it nor for a branch on its length. A byte at a time,
  // the loop's end was mispredicted at nearly every field, and a call of
  // memchr for each took longer than the bytes it skipped.
  const char* block_ = nullptr;
  std::uint64_t field_ends_ = 0;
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

inline block_range blocks(std::string_view text) { return block_range(text); }
// Refused: the blocks of a temporary std::string.
template <internal::temporary_string Text>
block_range blocks(Text&&) {
  static_assert(internal::refused<Text>,
                "blocks() of a temporary std::string would point into freed "
                "memory: name the string first");
  return {};
}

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
// Refused: the sides of a temporary std::string.
template <internal::temporary_string Text>
std::pair<std::string_view, std::string_view> split_once(Text&&,
                                                         std::string_view) {
  static_assert(internal::refused<Text>,
                "split_once() of a temporary std::string would point into "
                "freed memory: name the string first");
  return {};
}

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

namespace internal {

// parse_int's rules, for every text (src/daybook.cpp). Never in line, not
// even by link-time optimisation, which otherwise puts them all into the
// loop of a day that calls parse_int on every field.
[[gnu::noinline]] integer parse_int_by_rules(std::string_view text);

}  // namespace internal

// The commonest fields, numbers of one to eight digits, are read here in
// line, and every other text goes to the rules, out of line, so that a
// day's loop stays small. One to three digits are the first, middle and
// last byte, which are all there are, each checked on its own: the OR of
// two digits' values, such as 5 | 8, can pass 9. Four to eight are one word
// from two loads of four bytes that overlap, whose common bytes are the
// same both times, read eight digits at once as the rules read them.
inline integer parse_int(std::string_view text) {
  const std::size_t size = text.size();
  if (size - 1 < 3) {  // 1 to 3 bytes; an empty text wraps past them
    // The digits' values, wrapping far past 9 below "0".
    const auto digit = [text](std::size_t at) -> std::uint64_t {
      return std::uint64_t{static_cast<unsigned char>(text[at])} - '0';
    };
    const std::uint64_t first = digit(0);
    const std::uint64_t middle = digit(size / 2);
    const std::uint64_t last = digit(size - 1);
    const std::uint64_t larger = first > middle ? first : middle;
    if ((larger > last ? larger : last) <= 9) {
      const std::uint64_t two = first * 10 + middle;  // the middle of two
      const std::uint64_t three = two * 10 + last;    // is the last
      return static_cast<integer>(size == 1 ? first : size == 2 ? two : three);
    }
  } else if (size - 4 < 5) {  // 4 to 8 bytes
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::memcpy(&low, text.data(), sizeof low);
    std::memcpy(&high, text.data() + size - 4, sizeof high);
    if constexpr (std::endian::native == std::endian::big) {
      low = __builtin_bswap32(low);
      high = __builtin_bswap32(high);
    }
    const std::uint64_t digits =
        ((std::uint64_t{low} | std::uint64_t{high} << (8 * (size - 4))) ^
         scan::every_byte('0')) &
        ~std::uint64_t{0} >> (64 - 8 * size);
    if (scan::no_digit_bytes(digits) == 0) {
      return static_cast<integer>(
          scan::first_digits_value(digits, static_cast<int>(size)));
    }
  }
  return internal::parse_int_by_rules(text);
}

// ---------------------------------------------------------------------------
// Answers

template <std::integral Number>
requires(!character<Number>) answer::answer(Number value)
    : text_(decimal(value)) {}
inline answer::answer(wide value) : text_(decimal(value)) {}
inline answer::answer(std::string_view words) : text_(one_line(words)) {}
inline answer::answer(const char* words) : answer(not_null(words)) {}
inline answer::answer(const std::string& words)
    : answer(std::string_view(words)) {}

template <std::integral Number>
requires(!character<Number>) std::string answer::decimal(Number value) {
  if constexpr (std::is_signed_v<Number>) {
    return signed_decimal(value);
  } else {
    return unsigned_decimal(value);
  }
}

template <std::ranges::input_range Values>
requires(internal::joinable<std::ranges::range_value_t<Values>> &&
         !character<std::ranges::range_value_t<Values>>) std::string
    joined(Values&& values, std::string_view separator) {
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
