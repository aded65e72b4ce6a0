// The views of line_views.hpp: lines() and fields(), the lazy forms of
// cut_lines and split, against a plain reading of the same rules, on text
// made from the grammar of lines at every offset of a 64-byte block, and
// as C++20 views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "daybook.hpp"
#include "same_pieces.hpp"

namespace {

using daybook_test::Pieces;

// The lines of `contents`, one find of a line feed at a time.
Pieces lines_plainly(std::string_view contents) {
  Pieces pieces;
  for (;;) {
    const std::size_t line_feed = contents.find('\n');
    std::string_view line = contents.substr(0, line_feed);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pieces.push_back(line);
    if (line_feed == std::string_view::npos) return pieces;
    contents.remove_prefix(line_feed + 1);
  }
}

// The fields of `text`, one find of the separator at a time.
Pieces fields_plainly(std::string_view text, std::string_view separator) {
  if (separator.empty()) return {text};
  Pieces pieces;
  for (;;) {
    const std::size_t at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + separator.size());
  }
}

template <typename Range>
Pieces collected(const Range& range) {
  Pieces pieces;
  for (const std::string_view piece : range) pieces.push_back(piece);
  return pieces;
}

using daybook_test::expect_same_pieces;

// Lines from the grammar of a line of fields: numbers, separators of one and
// three blanks and their near misses, empty fields, CR where it counts and
// where it does not, stray bytes, and long stretches that cross a block.
std::vector<std::string> grammar_lines() {
  const std::string fields[] = {"",    "7",    "42",  "-3",
                                "+5",  "0x1f", "1_0", "123456789012345678901",
                                "a",   "\t",   "\r",  std::string(1, '\0'),
                                "\xff"};
  const std::string separators[] = {" ", "  ", "   ", "    ", "\r", ""};
  std::vector<std::string> lines;
  for (const std::string& first : fields)
    for (const std::string& separator : separators)
      for (const std::string& second : {std::string("9"), std::string()})
        lines.push_back(std::string(first).append(separator).append(second));
  lines.push_back(std::string(70, '5') + "   " + std::string(70, '6'));
  // Separators at the ends of lines of one, two and three 64-byte blocks,
  // and a byte either side; and of the lengths whose fields are found in
  // line (16 to 32 bytes), and a byte either side.
  for (const std::size_t length :
       {8, 15, 16, 17, 31, 32, 33, 63, 64, 65, 127, 128, 129}) {
    lines.push_back(std::string(length - 2, '5') + " 9");
    lines.push_back(std::string(length - 1, '5') + " ");
    lines.push_back(" " + std::string(length - 1, '5'));
  }
  lines.push_back("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22");
  return lines;
}

TEST(Views, AgreeWithThePlainRulesOnTheGrammarAtEveryOffset) {
  const std::string_view separators[] = {" ", "   ", "\r", "12", ""};
  for (const std::string& line : grammar_lines()) {
    for (std::size_t offset = 0; offset < 64; ++offset) {
      // The line starts `offset` bytes into the block, after a line of its
      // own; it is then the file's middle line, or its last, with or without
      // a line break and with CR LF.
      const std::string before = std::string(offset, 'x') + "\n";
      for (const std::string& contents :
           {before + line, before + line + "\n", before + line + "\r\n",
            std::string(before).append(line).append("\n").append(line), line}) {
        const std::string what = testing::PrintToString(contents);
        const Pieces expected = lines_plainly(contents);
        expect_same_pieces(collected(daybook::lines(contents)), expected,
                           "lines of " + what);
        expect_same_pieces(daybook::cut_lines(contents), expected,
                           "cut_lines of " + what);
        for (const std::string_view separator : separators) {
          const Pieces fields = fields_plainly(line, separator);
          const std::string fields_of =
              "fields of " + what + " at " + testing::PrintToString(separator);
          expect_same_pieces(collected(daybook::fields(line, separator)),
                             fields, fields_of);
          expect_same_pieces(daybook::split(line, separator), fields,
                             "split, " + fields_of);
        }
      }
    }
  }
}

TEST(Views, KeepTheFinalEmptyLineAndEmptyFields) {
  EXPECT_EQ(collected(daybook::lines("")), Pieces{""});
  EXPECT_EQ(collected(daybook::lines("\n")), (Pieces{"", ""}));
  EXPECT_EQ(collected(daybook::lines("a\r\r\n")), (Pieces{"a\r", ""}));
  EXPECT_EQ(collected(daybook::fields("", " ")), Pieces{""});
  EXPECT_EQ(collected(daybook::fields("1  2", " ")), (Pieces{"1", "", "2"}));
  EXPECT_EQ(collected(daybook::fields("6      8", "   ")),
            (Pieces{"6", "", "8"}));
  EXPECT_EQ(collected(daybook::fields("ab", "")), Pieces{"ab"});
}

static_assert(std::ranges::forward_range<daybook::line_range>);
static_assert(std::ranges::view<daybook::line_range>);
static_assert(std::ranges::forward_range<daybook::field_range>);
static_assert(std::ranges::view<daybook::field_range>);

TEST(Views, WorkWithRangeAlgorithmsAndAdaptors) {
  const std::string_view contents = "3 4\n\n10 -2 5\r\n7\n";
  EXPECT_EQ(std::ranges::distance(daybook::lines(contents)), 5);
  EXPECT_EQ(std::ranges::count_if(
                daybook::lines(contents),
                [](std::string_view line) { return !line.empty(); }),
            3);
  auto records =
      daybook::lines(contents) |
      std::views::filter([](std::string_view line) { return !line.empty(); }) |
      std::views::transform(
          [](std::string_view line) { return daybook::fields(line, " "); });
  std::vector<daybook::integer> values;
  for (const daybook::field_range record : records)
    for (const std::string_view field : record | std::views::take(2))
      values.push_back(daybook::parse_int(field));
  EXPECT_EQ(values, (std::vector<daybook::integer>{3, 4, 10, -2, 7}));

  const auto found = std::ranges::find(daybook::fields("a,bb,c", ","), "bb");
  ASSERT_NE(found, daybook::fields("a,bb,c", ",").end());
  EXPECT_EQ(*found, "bb");
  EXPECT_EQ(*std::next(found), "c");
  EXPECT_EQ(std::ranges::distance(daybook::fields("a,bb,c", ",") |
                                  std::views::drop(1)),
            2);
}

}  // namespace
