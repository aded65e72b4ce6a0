// The refusals of a text that is gone when its statement ends, which the
// calls that return views or pieces of a text share: a temporary
// std::string is refused when the day is compiled, by an overload that only
// it matches, and a range that owns its text by first() and to_vector().
// Tests: tests/refusals.cpp, each call that must not compile.
#pragma once

#include <concepts>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

namespace daybook::internal {

// A std::string that the statement made, which is gone when the statement
// ends: a view of it, or pieces of it, would point into freed memory from
// then on. Only an rvalue std::string is one, not a named string, a
// std::string_view or a literal. The overload of a call that only such a
// string matches fails a static_assert with the reason; it costs the calls
// that compile nothing.
template <typename Text>
concept temporary_string = std::same_as<std::remove_const_t<Text>, std::string>;

// false, once `T` is known: the condition of a static_assert that fails
// only in an overload that a call chose.
template <typename T>
inline constexpr bool refused = false;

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

}  // namespace daybook::internal

// The body of every overload that refuses a temporary std::string, whose
// template parameter `Text` is its type: `what` names the call, as in
// DAYBOOK_REFUSE_TEMPORARY(Text, "lines() of"), and the message says why
// and what to do. A macro, as a static_assert's message is one literal.
// NOLINTBEGIN(bugprone-macro-parentheses): a type and a literal's piece.
#define DAYBOOK_REFUSE_TEMPORARY(Text, what)                       \
  static_assert(::daybook::internal::refused<Text>, what           \
                " a temporary std::string would point into freed " \
                "memory: name the string first");                  \
  return {}
// NOLINTEND(bugprone-macro-parentheses)
