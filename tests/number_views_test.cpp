// The views of number_views.hpp: numbers() against its literal
// definition (tests/reference/text_pieces.hpp) on texts made from the
// grammar of the inputs it reads, at every offset of a 64-byte block, in
// the middle of the text and at its end; first_numbers() beside it; and
// numbers() with the <ranges> algorithms and adaptors. parse_int's tests
// are daybook_test.cpp's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "daybook.hpp"
#include "same_pieces.hpp"
#include "text_pieces.hpp"

namespace {

using daybook::integer;
using Values = std::vector<integer>;
using daybook_test::exact_copy;
using daybook_test::shown;

constexpr integer min_integer = std::numeric_limits<integer>::min();

// numbers(), to_vector() of it and first_numbers() on `contents`, held in
// a block of its size, against the definition.
void expect_numbers_as_defined(std::string_view contents) {
  const exact_copy copy(contents);
  const std::string_view text = copy.view();
  const Values expected = daybook_test::numbers_by_definition(text);
  EXPECT_EQ(daybook::to_vector(daybook::numbers(text)), expected)
      << shown(text);
  const std::array<integer, 3> first = daybook::first_numbers<3>(text);
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(first[i], i < expected.size() ? expected[i] : 0)
        << "first_numbers<3> of " << shown(text) << ", " << i;
}

// Runs of 0 to 25 digits: counting digits, in which a digit out of place
// shows, and nines, whose values carry the most.
std::vector<std::string> digit_runs() {
  const std::string counting = "1234567890123456789012345";
  std::vector<std::string> runs;
  for (std::size_t width = 0; width <= counting.size(); ++width) {
    runs.push_back(counting.substr(0, width));
    if (width > 0) runs.emplace_back(width, '9');
  }
  return runs;
}

// What stands between numbers: nothing, signs, near signs, blanks, line
// breaks, NUL, the bytes beside the digits ("/" and ":"), and bytes from
// 0x80 up, among them the digits with their top bit set.
const std::string_view number_separators[] = {"",
                                              "-",
                                              "--",
                                              "+",
                                              "+-",
                                              "-+",
                                              " ",
                                              ", ",
                                              "=-",
                                              " v=",
                                              "\r",
                                              "\n",
                                              "\r\n",
                                              "-\n",
                                              std::string_view("\0", 1),
                                              std::string_view("-\0-", 3),
                                              "/",
                                              ":",
                                              "\x80",
                                              "\xb0",
                                              "\xb9",
                                              "\xff"};

TEST(Numbers, AgreeWithTheDefinitionOnTheGrammarAtEveryOffset) {
  for (const std::string_view separator : number_separators) {
    for (const std::string& run : digit_runs()) {
      for (std::size_t offset = 0; offset < 64; ++offset) {
        // The run starts `offset` bytes (and the separator) into the text,
        // after bytes that are no digits: it is the last thing in the text,
        // or another separator and run follow it.
        std::string last(offset, 'x');
        last.append(separator).append(run);
        expect_numbers_as_defined(last);
        expect_numbers_as_defined(
            std::string(last).append(separator).append(run).append(" 5."));
        if (HasFailure()) return;
      }
    }
  }
}

TEST(Numbers, AgreeWithTheDefinitionWithEveryByteBetweenThem) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string between(1, static_cast<char>(byte));
    for (std::size_t offset = 0; offset < 64; ++offset) {
      std::string last(offset, 'x');
      last.append("12").append(between).append("-3").append(between).append(
          "4567890123");
      expect_numbers_as_defined(last);
      expect_numbers_as_defined(last + between + "5 ");
      expect_numbers_as_defined(std::string(offset, 'x') + between + "7");
      if (HasFailure()) return;
    }
  }
}

TEST(Numbers, AgreeWithTheDefinitionAcrossManyBlocks) {
  // Every run after every separator in one long text, which is read from
  // each of its first 64 bytes on: each number meets the ends of blocks at
  // every offset, after numbers that went on past a block and before them.
  std::string all;
  for (const std::string_view separator : number_separators)
    for (const std::string& run : digit_runs())
      all.append(separator).append(run);
  for (std::size_t offset = 0; offset < 64; ++offset) {
    expect_numbers_as_defined(std::string_view(all).substr(offset));
    if (HasFailure()) return;
  }
}

struct NumbersCase {
  std::string_view text;
  Values expected;
};

TEST(Numbers, ReadEveryNumberWithTheSignRightBeforeIt) {
  const NumbersCase cases[] = {
      // no numbers
      {"", {}},
      {"a-b", {}},
      {"-", {}},
      {"+ - ,", {}},
      // signs: a "-" right before the digits, whatever stands before it
      {"5-3", {5, -3}},
      {"--7", {-7}},
      {"x=-12,y=+5", {-12, 5}},
      {"-0", {0}},
      {"- 4", {4}},
      {"p=12,-4 v=3,-9", {12, -4, 3, -9}},
      // runs of digits as long as they go, whatever stops them
      {"12ab3", {12, 3}},
      {"1.5", {1, 5}},
      {"007", {7}},
      {"Game 12: 3 red, 41 blue; 5 green", {12, 3, 41, 5}},
      {"1\r\n2\n", {1, 2}},
      {std::string_view("1\0"
                        "2",
                        3),
       {1, 2}},
      // wrapping modulo 2^64
      {"18446744073709551615", {-1}},
      {"18446744073709551616", {0}},
      {"-9223372036854775808", {min_integer}},
      {"9223372036854775808", {min_integer}},
      {"1234567890123456789012345", {1096246371337559929}},
      {"9999999999999999999999999", {1590897978359414783}},
  };
  for (const auto& [text, expected] : cases) {
    const exact_copy copy(text);
    EXPECT_EQ(daybook::to_vector(daybook::numbers(copy.view())), expected)
        << shown(text);
  }
}

TEST(Numbers, FirstNumbersFillsWithZerosAndIgnoresTheRest) {
  EXPECT_EQ(daybook::first_numbers<4>("p=12,-4 v=3,-9"),
            (std::array<integer, 4>{12, -4, 3, -9}));
  EXPECT_EQ(daybook::first_numbers<4>("x=5"),
            (std::array<integer, 4>{5, 0, 0, 0}));
  EXPECT_EQ(daybook::first_numbers<2>(""), (std::array<integer, 2>{0, 0}));
  EXPECT_EQ(daybook::first_numbers<2>("1 2 3 4"),
            (std::array<integer, 2>{1, 2}));
  const auto [x, y] = daybook::first_numbers<2>("at x=-3, y=8");
  EXPECT_EQ(x, -3);
  EXPECT_EQ(y, 8);
}

static_assert(std::ranges::forward_range<daybook::number_range>);
static_assert(std::ranges::view<daybook::number_range>);
static_assert(std::ranges::borrowed_range<daybook::number_range>);
static_assert(
    std::same_as<std::ranges::range_value_t<daybook::number_range>, integer>);

TEST(Numbers, WorkWithRangeAlgorithmsAndAdaptors) {
  const std::string_view text = "p=12,-4 v=3,-9\nGame 7: 41 blue, 2 red\n";
  EXPECT_EQ(std::ranges::max(daybook::numbers(text)), 41);
  EXPECT_EQ(std::ranges::min(daybook::numbers(text)), -9);
  EXPECT_EQ(std::ranges::distance(daybook::numbers(text)), 7);
  EXPECT_EQ(std::ranges::count_if(daybook::numbers(text),
                                  [](integer value) { return value < 0; }),
            2);
  EXPECT_EQ(daybook::to_vector(daybook::numbers(text) | std::views::take(2)),
            (Values{12, -4}));
  EXPECT_EQ(daybook::to_vector(daybook::numbers(text) | std::views::drop(5)),
            (Values{41, 2}));
  EXPECT_EQ(daybook::to_vector(
                daybook::numbers(text) |
                std::views::filter([](integer value) { return value > 5; }) |
                std::views::transform([](integer value) { return 2 * value; })),
            (Values{24, 14, 82}));
  // A view made in the call is gone, but its iterators point into the text.
  auto found = std::ranges::find(daybook::numbers(text), 3);
  ASSERT_NE(found, daybook::number_range::end());
  EXPECT_EQ(*std::next(found), -9);
  EXPECT_EQ(*found++, 3);
  EXPECT_EQ(*found, -9);
  // Every number of each line.
  Values sums;
  for (const std::string_view line : daybook::lines(text)) {
    integer sum = 0;
    for (const integer value : daybook::numbers(line)) sum += value;
    sums.push_back(sum);
  }
  EXPECT_EQ(sums, (Values{2, 50, 0}));
}

}  // namespace
