// The inline definitions of daybook.hpp's answers: answer's constructors
// and decimal(), and joined() with its refusal of characters. Their
// contracts are daybook.hpp's, which includes this header at its end, after
// the declarations that this header takes as given: a file includes
// daybook.hpp, never this header alone. Tests: tests/daybook_test.cpp.
#pragma once

#include <concepts>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "refusals.hpp"

namespace daybook {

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
