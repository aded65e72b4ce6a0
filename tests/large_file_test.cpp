// The large files of the day fuzz targets (daybook_fuzz::large_file): the
// bytes of their plain definition on descriptions made from the grammar of
// a body, and day 1's committed seeds expand to files that cross each of
// its switches between lists and counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "day_fuzz.hpp"
#include "daybook.hpp"
#include "reference.hpp"
#include "scan.hpp"

namespace {

using daybook::integer;
using daybook_fuzz::large_file;
using daybook_fuzz::largest_file;
using daybook_test::large_file_by_definition;

// The description of `copies` copies of `body` shifted by `stride`.
std::string description(std::uint32_t copies, std::int32_t stride,
                        std::string_view body) {
  std::string bytes;
  for (int i = 0; i < 3; ++i)
    bytes += static_cast<char>(copies >> (8 * i) & 0xff);
  const auto stride_bits = static_cast<std::uint32_t>(stride);
  for (int i = 0; i < 4; ++i)
    bytes += static_cast<char>(stride_bits >> (8 * i) & 0xff);
  return bytes += body;
}

std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string all;
  for (const std::string_view piece : pieces) all += piece;
  return all;
}

std::string repeated(std::string_view text, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all += text;
  return all;
}

TEST(LargeFile, ShiftsTheNumbersOfEachCopyByItsStride) {
  const struct {
    std::string_view name;
    std::string description;
    std::string file;
  } cases[] = {
      // The header.
      {"no header", "", ""},
      {"less than a header is the file", "abcdef", "abcdef"},
      {"an empty body", description(5, 1, ""), ""},
      {"no copies", description(0, 1, "7\n"), ""},
      {"the count's three bytes", description(0x010203, 0, "x"),
       repeated("x", 0x010203)},
      // Shifts.
      {"a stride of 0 repeats the body", description(3, 0, "1 2\n"),
       "1 2\n1 2\n1 2\n"},
      {"every run of digits shifts", description(3, 10, "a1b22\n"),
       "a1b22\na11b32\na21b42\n"},
      {"the first copy stays as it is", description(2, 1, "007 -3"),
       "007 -38 -4"},
      {"a negative stride", description(3, -1, "5,"), "5,4,3,"},
      {"shifts wrap below 0", description(2, -6, "5"), "518446744073709551615"},
      {"shifts wrap above 2^64 - 1", description(2, 1, "18446744073709551615"),
       "184467440737095516150"},
      {"a run of 21 digits is read modulo 2^64",
       description(2, 1, "123456789012345678901"),
       "12345678901234567890112776324570088369206"},
      {"the lowest stride",
       description(2, std::numeric_limits<std::int32_t>::min(), "0"),
       "018446744071562067968"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(large_file(c.description), c.file) << c.name;
    EXPECT_EQ(large_file_by_definition(c.description), c.file)
        << c.name << ", by definition";
  }
}

// Bodies made of runs of digits of every width (past 20, which wrap, and
// with leading zeros) between separators and stray bytes, each at the start,
// in the middle and at the end, copied a few times at strides of every
// sign and size.
TEST(LargeFile, IsItsDefinitionOnTheGrammarOfABody) {
  const std::string_view numbers[] = {"0",
                                      "7",
                                      "09",
                                      "123",
                                      "99999",
                                      "4294967296",
                                      "0000000000000000000000001",
                                      "18446744073709551615",
                                      "18446744073709551616",
                                      "123456789012345678901234"};
  const std::string_view between[] = {"",     " ", "   ",     "\n",
                                      "\r\n", "-", "+",       "0x",
                                      "_",    "a", {"\0", 1}, "\xff"};
  const std::int32_t strides[] = {0,
                                  1,
                                  -1,
                                  3,
                                  65536,
                                  -65536,
                                  std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::min()};
  std::vector<std::string> bodies;
  for (const std::string_view number : numbers) {
    for (const std::string_view s : between)
      for (const std::string& body :
           {joined({number}), joined({s, number}), joined({number, s}),
            joined({s, number, s, number}), joined({number, s, number, "\n"}),
            joined({s})})
        bodies.push_back(body);
  }
  for (const std::string& body : bodies)
    for (const std::uint32_t copies : {0U, 1U, 2U, 7U})
      for (const std::int32_t stride : strides) {
        const std::string d = description(copies, stride, body);
        ASSERT_EQ(large_file(d), large_file_by_definition(d))
            << testing::PrintToString(body) << " " << copies << " at "
            << stride;
      }
  // The bytes of descriptions shorter than a header, every one of them.
  for (std::size_t size = 0; size < daybook_fuzz::large_header_bytes; ++size)
    for (int byte = 0; byte < 256; ++byte) {
      const std::string d(size, static_cast<char>(byte));
      ASSERT_EQ(large_file(d), d);
      ASSERT_EQ(large_file_by_definition(d), d);
    }
}

// Copies stop before the one that would take the file past largest_file:
// the file holds as many whole copies as fit.
TEST(LargeFile, HoldsTheWholeCopiesThatFitInAMegabyte) {
  constexpr std::uint32_t most_copies = (1U << 24) - 1;
  for (const std::string_view body :
       {std::string_view("1"), std::string_view("12   34\n"),
        std::string_view("ab\n\n"), std::string_view("x\n")}) {
    const std::string d = description(most_copies, 0, body);
    const std::string expected = repeated(body, largest_file / body.size());
    EXPECT_EQ(large_file(d), expected) << body;
    EXPECT_EQ(large_file_by_definition(d), expected) << body;
  }
  // Copies that grow: "9\n" shifted by 1 is 9, 10, 11, ... on lines of
  // their own.
  const std::string d = description(most_copies, 1, "9\n");
  const std::string file = large_file(d);
  std::uint64_t lines = 0;
  for (const char c : file) lines += c == '\n';
  const std::string next = std::to_string(9 + lines) + "\n";
  EXPECT_LE(file.size(), largest_file);
  EXPECT_GT(file.size() + next.size(), largest_file);
  EXPECT_TRUE(file.ends_with("\n" + std::to_string(9 + lines - 1) + "\n"));
  EXPECT_EQ(file, large_file_by_definition(d));
}

// ---------------------------------------------------------------------------
// Day 1's seeds

std::string contents_of(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

// What day 1 does with its columns on a file, by the switch points of
// src/01.cpp: lists of the first pairs_before_counting pairs; counts while
// every value lies in a window of window_size values from the lowest of
// those; lists of 32-bit keys while the values spread over less than 2^31
// (the keys' 2^32 values then reach past them on both sides); lists of
// 64-bit keys from a value that spreads them over 2^32 or more.
enum class columns {
  counted_to_the_end,
  counted_then_a_value_outside,
  keys_of_32_bits,
  keys_of_32_then_64_bits,
  keys_of_32_bits_or_not,  // a spread of 2^31 to 2^32: where the keys lie
                           // decides
  keys_of_64_bits,
};

struct spread {
  integer low = std::numeric_limits<integer>::max();
  integer high = std::numeric_limits<integer>::min();
  void add(integer value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  std::uint64_t width() const {
    return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  }
};

// Whether day 1's columns take the path `expected` on `contents`, read as
// its reference reads them. A message says what they do otherwise.
testing::AssertionResult takes_path(std::string_view contents,
                                    columns expected) {
  using daybook::day01_columns::pairs_before_counting;
  using daybook::day01_columns::window_size;
  std::vector<integer> values;  // left, right, left, right, ...
  for (const std::string_view line : daybook::cut_lines(contents)) {
    if (line.empty()) continue;
    const auto fields = daybook::split(line, "   ");
    values.push_back(daybook::parse_int(fields[0]));
    values.push_back(fields.size() > 1 ? daybook::parse_int(fields[1]) : 0);
  }
  const std::size_t pairs = values.size() / 2;
  if (pairs < pairs_before_counting)
    return testing::AssertionFailure()
           << pairs << " pairs, fewer than " << pairs_before_counting;
  spread first;
  for (std::size_t i = 0; i < 2 * pairs_before_counting; ++i)
    first.add(values[i]);
  spread all = first;
  bool outside_the_window = false;
  for (std::size_t i = 2 * pairs_before_counting; i < values.size(); ++i) {
    all.add(values[i]);
    outside_the_window |= static_cast<std::uint64_t>(values[i]) -
                              static_cast<std::uint64_t>(first.low) >=
                          window_size;
  }
  const std::uint64_t reach_of_32_bits = std::uint64_t{1} << 31;
  columns taken = columns::keys_of_64_bits;
  if (first.width() < window_size)
    taken = outside_the_window ? columns::counted_then_a_value_outside
                               : columns::counted_to_the_end;
  else if (first.width() < reach_of_32_bits)
    taken = all.width() < reach_of_32_bits ? columns::keys_of_32_bits
            : all.width() >= 2 * reach_of_32_bits
                ? columns::keys_of_32_then_64_bits
                : columns::keys_of_32_bits_or_not;
  if (taken == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "path " << static_cast<int>(taken) << " on " << pairs
         << " pairs: the first spread over " << first.width() << ", all over "
         << all.width();
}

TEST(LargeFile, Day01SeedsCrossEverySwitchOfItsColumns) {
  const std::filesystem::path seeds =
      std::filesystem::path(DAYBOOK_FUZZ_CORPUS) / "day01_large";
  const struct {
    std::string_view seed;
    columns path;
  } cases[] = {
      {"counted-window", columns::counted_to_the_end},
      {"counts-then-outside", columns::counted_then_a_value_outside},
      {"keys-of-32-bits", columns::keys_of_32_bits},
      {"keys-of-32-then-64-bits", columns::keys_of_32_then_64_bits},
      {"keys-of-64-bits", columns::keys_of_64_bits},
  };
  for (const auto& c : cases) {
    const std::filesystem::path path = seeds / c.seed;
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    const std::string file = large_file(contents_of(path));
    EXPECT_LE(file.size(), largest_file) << c.seed;
    EXPECT_TRUE(takes_path(file, c.path)) << c.seed;
  }
}

}  // namespace
