// The views of block_views.hpp: blocks() against its literal definition
// (tests/reference/text_pieces.hpp) on texts made from the grammar of the
// files it reads, at every offset of a 64-byte block, in the middle of the
// text and at its end; first_blocks(), first() and to_vector() beside it;
// and blocks() with the <ranges> algorithms and adaptors.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "same_pieces.hpp"
#include "text_pieces.hpp"

namespace {

using daybook::integer;
using Values = std::vector<integer>;
using daybook_test::exact_copy;
using daybook_test::expect_same_pieces;
using daybook_test::Pieces;
using daybook_test::shown;

// blocks() and to_vector() of it on `contents`, held in a block of its
// size, against the definition, and each block's lines against the lines
// of the whole text.
void expect_blocks_as_defined(std::string_view contents) {
  const exact_copy copy(contents);
  const std::string_view text = copy.view();
  const std::string what = "blocks of " + shown(text);
  const Pieces blocks = daybook::to_vector(daybook::blocks(text));
  expect_same_pieces(blocks, daybook_test::blocks_by_definition(text), what);
  const auto groups = daybook_test::block_lines_by_definition(text);
  ASSERT_EQ(blocks.size(), groups.size()) << what;
  for (std::size_t i = 0; i < blocks.size(); ++i)
    expect_same_pieces(daybook::to_vector(daybook::lines(blocks[i])), groups[i],
                       "lines of block " + std::to_string(i) + " of " + what);
}

// The lines of blocks: empty, empty but for the CR that cut_lines drops,
// with a CR that it keeps, blanks (which are no empty line) and records.
const std::string_view block_lines[] = {"",  "\r",    "\r\r", "a",
                                        " ", "x\r\r", "12 -3"};

// Every sequence of one to `most` of the lines above.
std::vector<std::vector<std::string_view>> line_sequences(std::size_t most) {
  std::vector<std::vector<std::string_view>> sequences = {{}};
  std::vector<std::vector<std::string_view>> all;
  for (std::size_t length = 1; length <= most; ++length) {
    std::vector<std::vector<std::string_view>> longer;
    for (const auto& sequence : sequences) {
      for (const std::string_view line : block_lines) {
        longer.push_back(sequence);
        longer.back().push_back(line);
      }
    }
    sequences = std::move(longer);
    all.insert(all.end(), sequences.begin(), sequences.end());
  }
  return all;
}

TEST(Blocks, AgreeWithTheDefinitionOnTheGrammarAtEveryOffset) {
  for (const auto& sequence : line_sequences(3)) {
    for (const std::string_view line_break : {"\n", "\r\n"}) {
      std::string lines;
      for (const std::string_view line : sequence)
        lines.append(line).append(line_break);
      for (std::size_t offset = 0; offset < 64; ++offset) {
        // The lines start `offset` bytes into the text, after a line of
        // its own (an empty one at offset 1), and end it, with or without
        // their last line break, or a block follows them.
        const std::string before =
            offset == 0 ? "" : std::string(offset - 1, 'y') + "\n";
        const std::string whole = before + lines;
        const std::string unbroken =
            whole.substr(0, whole.size() - line_break.size());
        for (const std::string& text :
             {whole, unbroken, whole + "\nz\n", unbroken + "\n\nz"})
          expect_blocks_as_defined(text);
        if (HasFailure()) return;
      }
    }
  }
}

TEST(Blocks, AreTheRunsOfLinesThatAreNotEmpty) {
  const auto blocks_of = [](std::string_view text) {
    return daybook::to_vector(daybook::blocks(text));
  };
  EXPECT_EQ(blocks_of("a\nb\n\nc\n"), (Pieces{"a\nb", "c"}));
  EXPECT_EQ(blocks_of("\n\n\n1 2\n3\n\n\n\n4"), (Pieces{"1 2\n3", "4"}));
  EXPECT_EQ(blocks_of("a\r\nb\r\n\r\nc\r\n"), (Pieces{"a\r\nb\r", "c\r"}));
  EXPECT_EQ(blocks_of("a\n\r\nb"), (Pieces{"a", "b"}));
  EXPECT_EQ(blocks_of("a\n\r\r\nb"), (Pieces{"a\n\r\r\nb"}));
  EXPECT_EQ(blocks_of("a\n \nb"), (Pieces{"a\n \nb"}));
  EXPECT_EQ(blocks_of(""), Pieces{});
  EXPECT_EQ(blocks_of("\n\n"), Pieces{});
  EXPECT_EQ(blocks_of("\r\n\r"), Pieces{});
}

TEST(Blocks, FirstOfAnyViewFillsWhatIsMissing) {
  using Three = std::array<std::string_view, 3>;
  EXPECT_EQ(daybook::first<3>(daybook::fields("a b", " ")),
            (Three{"a", "b", ""}));
  EXPECT_EQ(daybook::first<3>(daybook::fields("a b c d", " ")),
            (Three{"a", "b", "c"}));
  EXPECT_EQ(daybook::first<2>(daybook::to_vector(daybook::numbers("x7"))),
            (std::array<integer, 2>{7, 0}));
}

TEST(Blocks, FirstBlocksAreTheFirstOrEmpty) {
  using Parts = std::array<std::string_view, 2>;
  EXPECT_EQ(daybook::first_blocks<2>("1|2\n3|4\n\n5,6\n"),
            (Parts{"1|2\n3|4", "5,6"}));
  EXPECT_EQ(daybook::first_blocks<2>("1|2\r\n\r\n5,6\r\n\r\n7\r\n"),
            (Parts{"1|2\r", "5,6\r"}))
      << "CR LF endings, and a third block ignored";
  EXPECT_EQ(daybook::first_blocks<2>("\n\n5,6"), (Parts{"5,6", ""}));
  EXPECT_EQ(daybook::first_blocks<2>(""), (Parts{"", ""}));
  // The iterators show a piece's members, as pointers to it would.
  const auto block = daybook::blocks("ab\n\ncd").begin();
  EXPECT_EQ(block->size(), 2U);
  EXPECT_EQ(daybook::lines("xyz").begin()->size(), 3U);
  EXPECT_TRUE(daybook::fields(",b", ",").begin()->empty());
}

static_assert(std::ranges::forward_range<daybook::block_range>);
static_assert(std::ranges::view<daybook::block_range>);
static_assert(std::ranges::borrowed_range<daybook::block_range>);

TEST(Blocks, WorkWithRangeAlgorithmsAndAdaptors) {
  const std::string_view text = "1\n2\n\n30\n\n4\n5\n6\n";
  EXPECT_EQ(std::ranges::distance(daybook::blocks(text)), 3);
  // The largest sum of a block's numbers.
  const auto sums =
      daybook::blocks(text) | std::views::transform([](std::string_view b) {
        integer sum = 0;
        for (const integer value : daybook::numbers(b)) sum += value;
        return sum;
      });
  EXPECT_EQ(std::ranges::max(sums), 30);
  EXPECT_EQ(daybook::to_vector(sums | std::views::take(2)), (Values{3, 30}));
  const auto found = std::ranges::find(daybook::blocks(text), "30");
  ASSERT_NE(found, daybook::block_range::end());
  EXPECT_EQ(*std::next(found), "4\n5\n6");
}

// ---------------------------------------------------------------------------
// to_vector

TEST(ToVector, CollectsAnyRangeInOrder) {
  EXPECT_EQ(daybook::to_vector(daybook::numbers("")), Values{});
  EXPECT_EQ(daybook::to_vector(daybook::fields("a,b,,c", ",")),
            (Pieces{"a", "b", "", "c"}));
  EXPECT_EQ(daybook::to_vector(std::views::iota(3, 6)),
            (std::vector<int>{3, 4, 5}));
  const std::vector<std::string> words = {"x", "yy"};
  EXPECT_EQ(daybook::to_vector(words | std::views::reverse),
            (std::vector<std::string>{"yy", "x"}));
}

}  // namespace
