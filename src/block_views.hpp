// The views of blocks(), with first_blocks() and the refusals of a
// temporary std::string for them and for split_once(); and first() and
// to_vector(), the values of any view, which refuse a range that owns its
// text. Their contracts are daybook.hpp's, which includes this header at
// its end, after the declarations that this header takes as given: a file
// includes daybook.hpp, never this header alone. Tests:
// tests/block_views_test.cpp.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "refusals.hpp"
#include "scan.hpp"
#include "text_view.hpp"

namespace daybook {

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
class block_range : public internal::text_range<block_iterator> {
 public:
  using text_range::text_range;
};

inline block_range blocks(std::string_view text) { return block_range(text); }
// Refused: the blocks of a temporary std::string.
template <internal::temporary_string Text>
block_range blocks(Text&&) {
  DAYBOOK_REFUSE_TEMPORARY(Text, "blocks() of");
}

template <std::size_t count>
std::array<std::string_view, count> first_blocks(std::string_view text) {
  return first<count>(blocks(text));
}
// Refused: the blocks of a temporary std::string.
template <std::size_t count, internal::temporary_string Text>
std::array<std::string_view, count> first_blocks(Text&&) {
  DAYBOOK_REFUSE_TEMPORARY(Text, "first_blocks() of");
}
// Refused: the sides of a temporary std::string.
template <internal::temporary_string Text>
std::pair<std::string_view, std::string_view> split_once(Text&&,
                                                         std::string_view) {
  DAYBOOK_REFUSE_TEMPORARY(Text, "split_once() of");
}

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

}  // namespace daybook

// The iterators point into the text, not into the view, so they stay good
// when a view made in a call is gone.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<daybook::block_range> =
    true;
