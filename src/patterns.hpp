// The matches of an RE2 pattern in a text, as a view, for a day whose input
// is free text with records in it:
//
//   static const RE2 pattern(R"(mul\((\d{1,3}),(\d{1,3})\))");
//   for (const auto [a, b] : matches<2>(contents, pattern))
//     sum += parse_decimal(a) * parse_decimal(b);
//
// Each match gives its groups as texts, std::string_views into the text:
// read a number from one with parse_decimal or parse_int. Never let RE2
// capture into an int (RE2::FindAndConsume(&input, pattern, &number)):
// where a group is not a number that fits, the call fails as if nothing
// had matched, and a loop over it ends there without a word. And where a
// day calls RE2 itself, capture into re2::StringPiece, RE2's text in
// Debian 12 (2022-06), which converts to std::string_view; a
// std::string_view* does not compile there.
//
// Compile a pattern once, as a function-local static, not at every call:
// compiling takes far longer than a match. RE2 matches in time linear in
// the text, with no recursion (README: not std::regex).
#pragma once

#include <re2/re2.h>

#include <array>
#include <cassert>
#include <cstddef>
#include <ranges>
#include <string>
#include <string_view>

#include "daybook.hpp"

namespace daybook {

// An iterator over matches<count>(text, pattern).
template <std::size_t count>
class match_iterator
    : public internal::piece_iterator<match_iterator<count>,
                                      std::array<std::string_view, count>> {
 public:
  using groups = std::array<std::string_view, count>;

  match_iterator() = default;
  match_iterator(std::string_view text, const RE2& pattern)
      : text_(text), pattern_(&pattern) {
    assert(pattern.ok());
    assert(pattern.NumberOfCapturingGroups() >= static_cast<int>(count));
    find_from(0);
  }

  groups operator*() const { return groups_; }
  match_iterator& operator++() {
    assert(start_ != past_the_last);
    find_from(next_);
    return *this;
  }
  using internal::piece_iterator<match_iterator, groups>::operator++;
  // Matches start at ever later bytes, so where one starts tells it.
  friend bool operator==(const match_iterator& a, const match_iterator& b) {
    return a.start_ == b.start_;
  }

 private:
  static constexpr std::size_t past_the_last = std::string_view::npos;

  // The first match that starts at `from` or later, or none. The whole
  // text stays the context, so "^" and "\b" see the bytes before `from`.
  void find_from(std::size_t from) {
    std::array<re2::StringPiece, count + 1> found;
    if (from > text_.size() ||
        !pattern_->Match(text_, from, text_.size(), RE2::UNANCHORED,
                         found.data(), static_cast<int>(found.size()))) {
      start_ = past_the_last;
      groups_ = {};
      return;
    }
    start_ = static_cast<std::size_t>(found[0].data() - text_.data());
    // After an empty match the search goes on a byte later, or it would
    // find the same match again and again.
    next_ = start_ + found[0].size() + (found[0].empty() ? 1 : 0);
    for (std::size_t i = 0; i < count; ++i)
      groups_[i] = std::string_view(found[i + 1].data(), found[i + 1].size());
  }

  std::string_view text_;
  const RE2* pattern_ = nullptr;
  std::size_t start_ = past_the_last;  // where the match at hand starts
  std::size_t next_ = 0;               // where the search for the next starts
  groups groups_{};
};

// The matches of a pattern in a text, by the rules of matches().
template <std::size_t count>
class match_range : public std::ranges::view_base {
 public:
  match_range() = default;
  match_range(std::string_view text, const RE2& pattern)
      : text_(text), pattern_(&pattern) {}
  match_iterator<count> begin() const { return {text_, *pattern_}; }
  static match_iterator<count> end() { return {}; }

 private:
  std::string_view text_;
  const RE2* pattern_ = nullptr;
};

// Returns a view of the matches of `pattern` in `text`, each as the texts
// of its first `count` groups, in an array for structured bindings:
//   for (const auto [name, size] : matches<2>(line, pattern)) ...
// - the matches are RE2's, leftmost first, found left to right without
//   overlap: each search starts where the match before it ended, and
//   after an empty match a byte later, so "a*" in "baa" matches "" at 0,
//   "aa" at 1 and "" at 3, and no place gives two matches;
// - the whole text is every search's context: "^" matches at the text's
//   start only (at each line's start with (?m)), and "\b" sees the bytes
//   before the search;
// - a group that takes no part in a match, as the second in "(a)|(b)" on
//   "a", is an empty text whose data() is nullptr;
// - matches<0> gives empty arrays, one a match, to count them.
// The texts point into `text`, which must outlive them, as must the
// pattern: a temporary std::string or RE2 does not compile. Requires the
// pattern to have compiled and to have `count` groups or more (asserted).
template <std::size_t count>
match_range<count> matches(std::string_view text, const RE2& pattern) {
  return {text, pattern};
}
template <std::size_t count>
match_range<count> matches(const char* text, const RE2& pattern) {
  return {text, pattern};
}
// Refused: a temporary std::string, const or not, and a temporary pattern
// with any text.
template <std::size_t count>
void matches(const std::string&& text, const RE2& pattern) = delete;
template <std::size_t count, typename Text>
void matches(Text&& text, const RE2&& pattern) = delete;

}  // namespace daybook

// The iterators point into the text and at the pattern, not into the view.
template <std::size_t count>
inline constexpr bool
    std::ranges::enable_borrowed_range<daybook::match_range<count>> = true;
