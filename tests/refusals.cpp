// Calls that must not compile: each one views or cuts a text that is gone
// at the end of its statement, iterates a grid that is gone, or makes an
// answer that would print what it does not mean. tests/refusal.cmake
// compiles this file once for each case, syntax only, with the case's
// macro defined, and expects the compiler to fail with every piece (split
// at " ... ") of the message that the case's line names after "expect:".
// Without a macro, the control compiles: the same calls on texts and
// grids that live, which must stay allowed, and a harness that fails
// every compile then fails too.
#include <cstddef>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "daybook.hpp"
#include "grid.hpp"

namespace {

std::string text() { return "a=1 2\n\nb=3,4\n"; }
// A const temporary, which views would dangle into as well.
// NOLINTNEXTLINE(readability-const-return-type)
[[maybe_unused]] const std::string constant_text() { return text(); }

}  // namespace

std::size_t refusal_or_control();

std::size_t refusal_or_control() {
  std::size_t seen = 0;
#if defined(REFUSE_lines)
  // expect: lines() of a temporary std::string ... freed memory
  for (const std::string_view line : daybook::lines(text()))
    seen += line.size();
#elif defined(REFUSE_lines_of_a_constant)
  // expect: lines() of a temporary std::string
  for (const std::string_view line : daybook::lines(constant_text()))
    seen += line.size();
#elif defined(REFUSE_fields)
  // expect: fields() of or at a temporary std::string ... freed memory
  for (const std::string_view field : daybook::fields(text(), " "))
    seen += field.size();
#elif defined(REFUSE_fields_at)
  // expect: fields() of or at a temporary std::string
  const std::string line = text();
  for (const std::string_view field : daybook::fields(line, std::string(" ")))
    seen += field.size();
#elif defined(REFUSE_fields_of_and_at)
  // expect: fields() of or at a temporary std::string
  seen += static_cast<std::size_t>(
      std::ranges::distance(daybook::fields(text(), std::string(" "))));
#elif defined(REFUSE_numbers)
  // expect: numbers() of a temporary std::string ... freed memory
  for (const daybook::integer value : daybook::numbers(text()))
    seen += static_cast<std::size_t>(value);
#elif defined(REFUSE_blocks)
  // expect: blocks() of a temporary std::string ... freed memory
  for (const std::string_view block : daybook::blocks(text()))
    seen += block.size();
#elif defined(REFUSE_first_blocks)
  // expect: first_blocks() of a temporary std::string ... freed memory
  const auto [rules, updates] = daybook::first_blocks<2>(text());
  seen += rules.size() + updates.size();
#elif defined(REFUSE_split_once)
  // expect: split_once() of a temporary std::string ... freed memory
  const auto [name, value] = daybook::split_once(text(), "=");
  seen += name.size() + value.size();
#elif defined(REFUSE_cut_lines)
  // expect: cut_lines() of a temporary std::string ... freed memory
  seen += daybook::cut_lines(text()).size();
#elif defined(REFUSE_split)
  // expect: split() of a temporary std::string ... freed memory
  seen += daybook::split(text(), " ").size();
#elif defined(REFUSE_grid)
  // expect: grid() of a temporary std::string ... freed memory
  seen += static_cast<std::size_t>(daybook::grid(text()).height());
#elif defined(REFUSE_text_grid)
  // expect: private ... text_grid
  // grid() is the one way to the grid of a text: the constructor behind it
  // is private, so that it never takes a temporary std::string.
  const daybook::text_grid map(text());
  seen += static_cast<std::size_t>(map.height());
#elif defined(REFUSE_to_vector)
  // expect: to_vector() of a range that owns its text
  seen += daybook::to_vector(text() | std::views::split(' ')).size();
#elif defined(REFUSE_to_vector_through_adaptors)
  // expect: to_vector() of a range that owns its text
  seen += daybook::to_vector(std::vector<std::string>{"a", "b"} |
                             std::views::transform([](const std::string& s) {
                               return std::string_view(s);
                             }) |
                             std::views::take(1))
              .size();
#elif defined(REFUSE_first)
  // expect: first() of a range that owns its text
  const auto [a, b] = daybook::first<2>(text() | std::views::split(' '));
  seen += static_cast<std::size_t>(std::ranges::distance(a) +
                                   std::ranges::distance(b));
#elif defined(REFUSE_points)
  // expect: deleted ... points ... of a temporary grid: name it
  const std::string picture = "ab\nc\n";
  for (const daybook::point p : daybook::grid(picture).points())
    seen += static_cast<std::size_t>(p.row);
#elif defined(REFUSE_cells)
  // expect: deleted ... cells ... of a temporary grid: name it
  for (const int cell : daybook::grid_of<int>(2, 3, 1).cells())
    seen += static_cast<std::size_t>(cell);
#elif defined(REFUSE_joined_chars)
  // expect: joined() of chars or bools would print their codes
  seen += daybook::joined(std::string("AB")).size();
#elif defined(REFUSE_joined_bools)
  // expect: joined() of chars or bools would print their codes
  seen += daybook::joined(std::vector<bool>{true, false}).size();
#elif defined(REFUSE_joined_char32s)
  // expect: joined() of chars or bools would print their codes
  seen += daybook::joined(std::u32string(U"AB")).size();
#else
  // The control: the same calls on a named string, a std::string_view and
  // a literal, and on grids that are named.
  const std::string named = text();
  const std::string_view view = named;
  const std::string separator = " ";
  for (const std::string_view line : daybook::lines(named)) seen += line.size();
  for (const std::string_view line : daybook::lines(view)) seen += line.size();
  for (const std::string_view line : daybook::lines("a\nb"))
    seen += line.size();
  for (const std::string_view field : daybook::fields(named, separator))
    seen += field.size();
  for (const std::string_view field : daybook::fields(view, " "))
    seen += field.size();
  for (const std::string_view field : daybook::fields("a b", separator))
    seen += field.size();
  for (const daybook::integer value : daybook::numbers(named))
    seen += static_cast<std::size_t>(value);
  for (const daybook::integer value : daybook::numbers("1 2"))
    seen += static_cast<std::size_t>(value);
  // Numbers are copied out: of a temporary too.
  const auto [x, y] = daybook::first_numbers<2>(text());
  seen += static_cast<std::size_t>(x + y);
  for (const std::string_view block : daybook::blocks(view))
    seen += block.size();
  const auto [rules, updates] = daybook::first_blocks<2>(named);
  const auto [name, value] = daybook::split_once(view, "=");
  seen += rules.size() + updates.size() + name.size() + value.size();
  seen += daybook::cut_lines(named).size() + daybook::cut_lines("a").size();
  // split keeps no view of its separator.
  seen += daybook::split(named, std::string(" ")).size();
  seen += daybook::split("a b", " ").size();
  // A list of views owns no text, a filter over the toolkit's views none,
  // and chars and strings are copied out.
  const auto not_empty = [](std::string_view piece) { return !piece.empty(); };
  seen += daybook::to_vector(daybook::split(named, " ") |
                             std::views::filter(not_empty))
              .size();
  seen +=
      daybook::to_vector(daybook::lines(named) | std::views::filter(not_empty))
          .size();
  seen += daybook::to_vector(std::string("ab")).size();
  seen += daybook::first<2>(std::vector<std::string>{"a", "b"})[1].size();
  seen += daybook::first<2>(daybook::fields(view, " "))[0].size();
  const daybook::text_grid map = daybook::grid(named);
  const daybook::text_grid literal_map = daybook::grid("ab\nc");
  const daybook::text_grid of_a_view = daybook::grid(view);
  for (const daybook::point p : map.points())
    seen += static_cast<std::size_t>(p.column);
  seen += static_cast<std::size_t>(literal_map.height() + of_a_view.width());
  // A row views the text, not the grid; an owned grid's points are its
  // size alone.
  seen += daybook::grid(named).row(0).size();
  for (const daybook::point p : daybook::grid_of<int>(2, 3, 1).points())
    seen += static_cast<std::size_t>(p.row);
  daybook::grid_of<int> counts(2, 3, 1);
  const daybook::grid_of<int>& counted = counts;
  for (int& cell : counts.cells()) ++cell;
  for (const int cell : counted.cells()) seen += static_cast<std::size_t>(cell);
  // Texts join, named or not; integers of every other type too.
  const std::vector<std::string> names = {"a", "b"};
  seen += daybook::joined(names).size();
  seen += daybook::joined(std::vector<std::string_view>{"a", "b"}, " ").size();
  seen += daybook::joined(std::vector<signed char>{1, 2}).size();
#endif
  return seen;
}
