// The views of numbers(), with first_numbers() and the refusal of a
// temporary std::string, and parse_int's inline reading of the commonest
// fields. Their contracts are daybook.hpp's, which includes this header at
// its end, after the declarations that this header takes as given: a file
// includes daybook.hpp, never this header alone. Tests:
// tests/number_views_test.cpp, and parse_int's in tests/daybook_test.cpp.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ranges>
#include <string_view>

#include "refusals.hpp"
#include "scan.hpp"
#include "text_view.hpp"

namespace daybook {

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
class number_range : public internal::text_range<number_iterator> {
 public:
  using text_range::text_range;
};

inline number_range numbers(std::string_view text) {
  return number_range(text);
}
// Refused: the numbers of a temporary std::string.
template <internal::temporary_string Text>
number_range numbers(Text&&) {
  DAYBOOK_REFUSE_TEMPORARY(Text, "numbers() of");
}

template <std::size_t count>
std::array<integer, count> first_numbers(std::string_view text) {
  return first<count>(numbers(text));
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

}  // namespace daybook

// The iterators point into the text, not into the view, so they stay good
// when a view made in a call is gone.
template <>
inline constexpr bool
    std::ranges::enable_borrowed_range<daybook::number_range> = true;
