// What every view of the pieces of a text shares, in one place: the types
// and the postfix ++ of its iterator, and the range of a text whose
// iterator starts from the text alone. The views of daybook.hpp, parts.hpp
// and patterns.hpp are made of them. Tests: tests/text_view_test.cpp, every
// view's iterators.
#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <string_view>

namespace daybook::internal {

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

// The pieces of a text as a view: its iterator made from the text is at the
// first piece, and one made empty is the end. A view of its own type derives
// from it, so that each keeps its name and its borrowed_range.
template <typename Iterator>
class text_range : public std::ranges::view_base {
 public:
  text_range() = default;
  explicit text_range(std::string_view text) : text_(text) {}
  Iterator begin() const { return Iterator(text_); }
  static Iterator end() { return {}; }

 private:
  std::string_view text_;
};

}  // namespace daybook::internal
