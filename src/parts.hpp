// Two more readers of the parts of a text, beside those of daybook.hpp: the
// first block of a file and everything after it, and the numbers of a
// text read without signs.
//
//   const auto [rules, rest] = first_block_and_rest(contents);
//   for (const std::string_view line : lines(rest)) ...
//   for (const std::uint64_t value : unsigned_numbers("3-7,10-12")) ...
//                                                    // 3 7 10 12
//   const auto [low, high] = first_unsigned_numbers<2>("2-9 a");    // 2 and 9
//
// Both point into the text, which must outlive them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <string_view>
#include <utility>

#include "daybook.hpp"

namespace daybook {

// Returns the first block of `text`, by the rules of blocks(), and the
// text after the empty lines that end it, for a file of a first part and
// a rest that may hold empty lines of its own:
//   const auto [rules, rest] = first_block_and_rest(contents);
// The rest starts at the first line after the block that is not empty, so
// it holds every later block with the empty lines between them:
// blocks(rest) gives them all, and lines(rest) every line from there on
// ("a\n\nb\n\nc\n" gives "a" and "b\n\nc\n"). Empty lines are those of
// blocks(), a lone CR included, so CR LF files read alike ("a\r" and
// "b\r\n" for "a\r\n\r\nb\r\n"). Where no block follows the first, the rest
// is empty; where there is no block at all, both are. Empty parts point at
// the text's end.
inline std::pair<std::string_view, std::string_view> first_block_and_rest(
    std::string_view text) {
  const std::string_view nothing = text.substr(text.size());
  const block_iterator first(text);
  if (first == block_range::end()) return {nothing, nothing};
  const std::string_view block = *first;
  // The block ends at a line feed, or at the end of the text.
  const auto after =
      static_cast<std::size_t>(block.data() - text.data()) + block.size();
  if (after == text.size()) return {block, nothing};
  for (const std::string_view line : lines(text.substr(after + 1))) {
    if (!line.empty())
      return {block,
              text.substr(static_cast<std::size_t>(line.data() - text.data()))};
  }
  return {block, nothing};
}

// An iterator over unsigned_numbers(text): numbers() without signs, each
// value the run's digits modulo 2^64 as a std::uint64_t.
class unsigned_number_iterator
    : public internal::piece_iterator<unsigned_number_iterator, std::uint64_t> {
 public:
  unsigned_number_iterator() = default;
  explicit unsigned_number_iterator(std::string_view text) : runs_(text) {}

  // The reader's integer holds the value's bits, modulo 2^64.
  std::uint64_t operator*() const { return static_cast<std::uint64_t>(*runs_); }
  unsigned_number_iterator& operator++() {
    ++runs_;
    return *this;
  }
  using internal::piece_iterator<unsigned_number_iterator,
                                 std::uint64_t>::operator++;
  friend bool operator==(const unsigned_number_iterator& a,
                         const unsigned_number_iterator& b) {
    return a.runs_ == b.runs_;
  }

 private:
  basic_number_iterator<false> runs_;
};

// The numbers of `text`, by the rules of unsigned_numbers().
class unsigned_number_range : public std::ranges::view_base {
 public:
  unsigned_number_range() = default;
  explicit unsigned_number_range(std::string_view text) : text_(text) {}
  unsigned_number_iterator begin() const {
    return unsigned_number_iterator(text_);
  }
  static unsigned_number_iterator end() { return {}; }

 private:
  std::string_view text_;
};

// Returns a view of every run of decimal digits in `text`, as numbers()
// does, but none is negative: a "-" separates as any other byte does, so
// "3-7" gives 3 and 7 where numbers() gives 3 and -7, and "x=-12" gives
// 12. For ranges, dates and the like, whose "-" is no sign. The values are
// std::uint64_t, every run of up to 20 digits below 2^64 as it is
// (18446744073709551615 is 2^64 - 1, 9223372036854775808 is 2^63), and a
// larger run wraps modulo 2^64, as every number of the program does
// (18446744073709551616 reads as 0): a value is never refused.
inline unsigned_number_range unsigned_numbers(std::string_view text) {
  return unsigned_number_range(text);
}

// Returns the first `count` numbers of `text` by the rules of
// unsigned_numbers(), in an array for structured bindings, with zeros
// where the text has fewer, as first_numbers() does.
template <std::size_t count>
std::array<std::uint64_t, count> first_unsigned_numbers(std::string_view text) {
  return first<count>(unsigned_numbers(text));
}

}  // namespace daybook

// The iterators point into the text, not into the view.
template <>
inline constexpr bool
    std::ranges::enable_borrowed_range<daybook::unsigned_number_range> = true;
