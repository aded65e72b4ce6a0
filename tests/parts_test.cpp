// first_block_and_rest() and unsigned_numbers() of src/parts.hpp against
// their literal definitions (tests/reference/plain_parts.hpp), on texts
// made from the grammar of the inputs they read, at every offset of a
// 64-byte block, in the middle of the text and at its end.
#include "parts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "plain_parts.hpp"
#include "same_pieces.hpp"
// The umbrella header, with every other one, compiles as one.
#include "toolkit.hpp"

namespace {

using daybook::integer;
using Values = std::vector<integer>;
using Unsigned = std::vector<std::uint64_t>;
using Sides = std::pair<std::string_view, std::string_view>;

using daybook_test::exact_copy;
using daybook_test::shown;

// ---------------------------------------------------------------------------
// first_block_and_rest

// first_block_and_rest() on `contents`, held in a block of its size,
// against the definition: the same texts, at the same bytes.
void expect_first_block_and_rest_as_defined(std::string_view contents) {
  const exact_copy copy(contents);
  const std::string_view text = copy.view();
  const Sides got = daybook::first_block_and_rest(text);
  const Sides expected = daybook_test::first_block_and_rest_by_definition(text);
  const std::string what = shown(text);
  EXPECT_EQ(got.first, expected.first) << what;
  EXPECT_EQ(got.second, expected.second) << what;
  EXPECT_EQ(got.first.data(), expected.first.data()) << what;
  EXPECT_EQ(got.second.data(), expected.second.data()) << what;
}

TEST(FirstBlockAndRest, AgreesWithTheDefinitionOnTheGrammarAtEveryOffset) {
  // Lines that are empty, empty but for the CR that cut_lines drops, with
  // a CR that it keeps, of blanks (no empty line) and records: every
  // sequence of up to four of them.
  const std::string_view kinds[] = {"", "\r", "\r\r", " ", "a|b"};
  std::vector<std::vector<std::string_view>> sequences = {{}};
  for (std::size_t length = 1; length <= 4; ++length) {
    const std::size_t shorter = sequences.size();
    for (std::size_t i = 0; i < shorter; ++i) {
      if (sequences[i].size() != length - 1) continue;
      for (const std::string_view line : kinds) {
        sequences.push_back(sequences[i]);
        sequences.back().push_back(line);
      }
    }
  }
  for (const auto& sequence : sequences) {
    for (const std::string_view line_break : {"\n", "\r\n"}) {
      std::string lines;
      for (const std::string_view line : sequence)
        lines.append(line).append(line_break);
      for (std::size_t offset = 0; offset < 64; ++offset) {
        // The lines come after `offset` bytes: none, a block of its own
        // (from 2 bytes on), or empty lines; they end the text, with or
        // without their last line break, or more blocks follow them.
        const std::string before =
            offset < 2
                ? std::string(offset, '\n')
                : std::string(offset - 1, offset % 2 ? 'y' : '\n') + "\n";
        const std::string whole = before + lines;
        const std::string unbroken =
            whole.substr(0, whole.size() - line_break.size());
        for (const std::string& text :
             {whole, unbroken, whole + "\nz\n\n\nw", unbroken + "\n\nz"})
          expect_first_block_and_rest_as_defined(text);
        if (HasFailure()) return;
      }
    }
  }
}

TEST(FirstBlockAndRest, GivesTheRestWithAllItsBlocks) {
  const struct {
    std::string_view text;
    Sides expected;
  } cases[] = {
      {"1|2\n3|4\n\n5,6\n\n7,8\n", {"1|2\n3|4", "5,6\n\n7,8\n"}},
      {"1|2\r\n\r\n5,6\r\n\r\n7\r\n", {"1|2\r", "5,6\r\n\r\n7\r\n"}},
      {"\n\nrules\n\n\n\nlists", {"rules", "lists"}},
      {"a\n\r\n\r\nb", {"a", "b"}},
      {"a\n \nb", {"a\n \nb", ""}},  // a line of a blank is no empty line
      {"a\nb", {"a\nb", ""}},
      {"a\n\n\n", {"a", ""}},
      {"\n\n", {"", ""}},
      {"", {"", ""}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(daybook::first_block_and_rest(text), expected) << shown(text);
  // The rest gives its blocks and lines as the file would.
  const auto [rules, rest] =
      daybook::first_block_and_rest("47|53\n\n75,47\n\n\n61,13\n");
  EXPECT_EQ(daybook::to_vector(daybook::lines(rules)),
            (std::vector<std::string_view>{"47|53"}));
  EXPECT_EQ(daybook::to_vector(daybook::blocks(rest)),
            (std::vector<std::string_view>{"75,47", "61,13"}));
  EXPECT_EQ(daybook::to_vector(daybook::lines(rest)),
            (std::vector<std::string_view>{"75,47", "", "", "61,13", ""}));
}

// ---------------------------------------------------------------------------
// unsigned_numbers

// unsigned_numbers() and first_unsigned_numbers() on `contents`, held in a
// block of its size, against the definition.
void expect_unsigned_numbers_as_defined(std::string_view contents) {
  const exact_copy copy(contents);
  const std::string_view text = copy.view();
  const Unsigned expected = daybook_test::unsigned_numbers_by_definition(text);
  EXPECT_EQ(daybook::to_vector(daybook::unsigned_numbers(text)), expected)
      << shown(text);
  const std::array<std::uint64_t, 2> first =
      daybook::first_unsigned_numbers<2>(text);
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(first[i], i < expected.size() ? expected[i] : 0U)
        << "first_unsigned_numbers<2> of " << shown(text) << ", " << i;
}

TEST(UnsignedNumbers, AgreeWithTheDefinitionOnTheGrammarAtEveryOffset) {
  // Runs of 1 to 21 digits, where eight and the block's end change how
  // they are read, after what stands between numbers: nothing, signs and
  // runs of them, blanks, line breaks, NUL and a byte from 0x80 up.
  const std::string_view separators[] = {
      "",    "-", "--", "+-", "-+", " ", "\n", ":-", std::string_view("-\0", 2),
      "\xad"};
  const std::string counting = "123456789012345678901";
  for (const std::string_view separator : separators) {
    for (std::size_t width = 1; width <= counting.size(); ++width) {
      const std::string run = counting.substr(0, width);
      for (std::size_t offset = 0; offset < 64; ++offset) {
        // The run starts `offset` bytes into the text (a number of its
        // own at the text's very start from 2 bytes on) and ends it, or
        // another follows it.
        std::string last = offset < 2 ? std::string(offset, 'x')
                                      : "9" + std::string(offset - 1, '-');
        last.append(separator).append(run);
        expect_unsigned_numbers_as_defined(last);
        expect_unsigned_numbers_as_defined(
            std::string(last).append(separator).append(run).append("-5-"));
        if (HasFailure()) return;
      }
    }
  }
}

TEST(UnsignedNumbers, AgreeWithTheDefinitionWithEveryByteBetweenThem) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string between(1, static_cast<char>(byte));
    for (std::size_t offset = 0; offset < 64; ++offset) {
      std::string text(offset, '-');
      text.append("12").append(between).append("-3").append(between);
      text.append("4567890123").append(between);
      expect_unsigned_numbers_as_defined(text);
      if (HasFailure()) return;
    }
  }
}

TEST(UnsignedNumbers, ReadAMinusAsASeparator) {
  const struct {
    std::string_view text;
    Unsigned expected;
  } cases[] = {
      {"3-7", {3, 7}},
      {"-5", {5}},
      {"x=-12,y=+5", {12, 5}},
      {"2023-01-05", {2023, 1, 5}},
      {"10-12,3--4", {10, 12, 3, 4}},
      {"a-b", {}},
      {"", {}},
      // 2^63 and up as they are, and 21 digits or more modulo 2^64
      {"9223372036854775807", {9223372036854775807U}},
      {"9223372036854775808", {9223372036854775808U}},
      {"18446744073709551615", {18446744073709551615U}},
      {"-18446744073709551615-", {18446744073709551615U}},
      {"18446744073709551616", {0}},
      {"-18446744073709551617", {1}},
      {"99999999999999999999", {7766279631452241919U}},  // 10^20 - 1
      {"000000000000000000000000042", {42}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(daybook::to_vector(daybook::unsigned_numbers(text)), expected)
        << shown(text);
  }
  // numbers() beside them keeps its signs.
  EXPECT_EQ(daybook::to_vector(daybook::numbers("3-7")), (Values{3, -7}));
  const auto [low, high] = daybook::first_unsigned_numbers<2>("2-9 a");
  EXPECT_EQ(low, 2);
  EXPECT_EQ(high, 9);
}

static_assert(std::ranges::forward_range<daybook::unsigned_number_range>);
static_assert(std::ranges::view<daybook::unsigned_number_range>);
static_assert(std::ranges::borrowed_range<daybook::unsigned_number_range>);
static_assert(
    std::is_same_v<std::ranges::range_value_t<daybook::unsigned_number_range>,
                   std::uint64_t>);

TEST(UnsignedNumbers, WorkWithRangeAlgorithmsAndAdaptors) {
  const std::string_view text = "5-9,1-3\n20-22";
  EXPECT_EQ(std::ranges::max(daybook::unsigned_numbers(text)), 22);
  EXPECT_EQ(std::ranges::distance(daybook::unsigned_numbers(text)), 6);
  EXPECT_EQ(
      daybook::to_vector(daybook::unsigned_numbers(text) | std::views::drop(4)),
      (Unsigned{20, 22}));
  auto found = std::ranges::find(daybook::unsigned_numbers(text), 1U);
  ASSERT_NE(found, daybook::unsigned_number_range::end());
  EXPECT_EQ(*found++, 1);
  EXPECT_EQ(*found, 3);
}

}  // namespace
