// The pieces of the fast reading on their own, each against a plain loop
// written here: the digit tests, the digit readers and the block masks, on
// the SSE2 path where the compiler has it and on the portable one.
#include "scan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "fast_reading.hpp"
#include "lanes.hpp"
#include "run_lines.hpp"

namespace {

namespace lanes = daybook::lanes;
namespace scan = daybook::scan;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Eight bytes as load_eight gives them: the first in the lowest bits.
std::uint64_t word_of(const std::array<char, 8>& bytes) {
  return scan::load_eight(bytes.data());
}

// Every byte value at every position of a word, beside neighbours that are
// digits, the values next to the digit range, or the extremes, whose
// carries a wrong mask would let spill into the next byte.
TEST(Scan, NoDigitBytesMarksExactlyTheBytesThatAreNoDigit) {
  const char neighbours[] = {'0', '9', '/', ':', '\0', '\x7f', '\x80', '\xff'};
  for (std::size_t position = 0; position < 8; ++position) {
    for (int value = 0; value < 256; ++value) {
      for (const char neighbour : neighbours) {
        std::array<char, 8> bytes{};
        bytes.fill(neighbour);
        bytes[position] = static_cast<char>(value);
        std::uint64_t expected = 0;
        for (std::size_t i = 0; i < 8; ++i)
          if (!is_digit(bytes[i])) expected |= std::uint64_t{0x80} << (8 * i);
        ASSERT_EQ(scan::no_digit_bytes(word_of(bytes) ^ scan::every_byte('0')),
                  expected)
            << "byte " << value << " at " << position << " beside "
            << int{static_cast<unsigned char>(neighbour)};
      }
    }
  }
}

// The value of the leading decimal digits, wrapping, and how many there are,
// looking at no more than `limit` bytes.
std::uint64_t digits_value(const char* at, std::size_t limit,
                           std::size_t& count) {
  std::uint64_t value = 0;
  for (count = 0; count < limit && is_digit(at[count]); ++count)
    value = value * 10 + static_cast<std::uint64_t>(at[count] - '0');
  return value;
}

std::string digit_run(std::size_t count, std::mt19937_64& random) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i)
    text += static_cast<char>('0' + random() % 10);
  return text;
}

const char stop_bytes[] = {' ', '\n', '\r', '/', ':', 'a', '\0', '\x80'};

// Digits of every count up to 25, then a stop byte or the end of the
// contents, in a heap block of exactly their size so that the sanitizers
// see a read past it.
TEST(Scan, ReadDigitsReadsTheLeadingDigitsAndNoByteBeyondTheEnd) {
  std::mt19937_64 random(13);
  for (std::size_t count = 0; count <= 25; ++count) {
    for (const char stop : stop_bytes) {
      for (std::size_t tail = 0; tail <= 9; ++tail) {
        std::string text = digit_run(count, random);
        if (tail > 0) text += stop + digit_run(tail - 1, random);
        const auto bytes = std::make_unique<char[]>(text.size() + 1);
        std::copy(text.begin(), text.end(), bytes.get());
        for (std::size_t end = 0; end <= text.size(); ++end) {
          std::size_t expected_count = 0;
          const std::uint64_t expected =
              digits_value(bytes.get(), end, expected_count);
          std::uint64_t value = 99;
          const char* const stopped =
              scan::read_digits(bytes.get(), bytes.get() + end, value);
          const std::string shown =
              testing::PrintToString(text) + " to " + std::to_string(end);
          if (expected_count == 0) {
            ASSERT_EQ(stopped, nullptr) << shown;
            continue;
          }
          ASSERT_EQ(stopped, bytes.get() + expected_count) << shown;
          ASSERT_EQ(value, expected) << shown;
        }
      }
    }
  }
}

// The line feeds' mask of 64-byte blocks against a loop of this test's own,
// on the x86-64's SSE2 and, in the portable build, without it.
TEST(Scan, BlockMasksMarkEveryLineFeed) {
  std::mt19937_64 random(5);
  const char common[] = {'\n', ' ',  '0',  '9',    '/',
                         ':',  '\r', '\0', '\x80', '\xff'};
  for (int trial = 0; trial < 20000; ++trial) {
    std::array<char, 64> block{};
    for (char& byte : block)
      byte = random() % 2 ? common[random() % sizeof common]
                          : static_cast<char>(random());
    std::uint64_t expected = 0;
    for (std::size_t i = 0; i < 64; ++i)
      if (block[i] == '\n') expected |= std::uint64_t{1} << i;
    ASSERT_EQ(scan::byte_mask(block.data(), '\n'), expected);
  }
}

// Every single bit, every count of low bits, and random words.
TEST(Scan, BitCountCountsTheBitsSet) {
  std::mt19937_64 random(31);
  std::vector<std::uint64_t> words = {0, ~std::uint64_t{0}};
  for (int i = 0; i < 64; ++i) {
    words.push_back(std::uint64_t{1} << i);
    words.push_back((std::uint64_t{1} << i) - 1);
  }
  for (int i = 0; i < 10000; ++i) words.push_back(random());
  for (const std::uint64_t word : words)
    ASSERT_EQ(scan::bit_count(word), std::popcount(word)) << word;
}

// Line feeds counted 64 bytes at a time and then one by one, in texts of
// every length around a few blocks.
TEST(Scan, CountBytesCountsEveryLineFeed) {
  std::mt19937_64 random(29);
  for (std::size_t size = 0; size <= 200; ++size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i)
      text += random() % 3 == 0 ? '\n' : static_cast<char>(random());
    ASSERT_EQ(
        scan::count_bytes(std::string_view(text), '\n'),
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')))
        << testing::PrintToString(text);
  }
}

// The padding of a view holds any bytes, here line feeds, digits and
// blanks, that a reader taking them for the view's would count, cut at or
// read: in texts of every length around a few blocks, the line walk and the
// count of line feeds give for the padded view what they give for the text
// alone, and the digits at every position of it are read alike, but where
// they reach the end and go on into the padding, which read_digits then
// reads on into.
TEST(Scan, PaddedViewsGiveNothingOfTheirPadding) {
  std::mt19937_64 random(43);
  const char common[] = {'\n', ' ', '0', '7', '9', 'x', '\r'};
  std::string padding;
  while (padding.size() < daybook::piece_padding)
    padding += "12 \n3\n\n456 78\r\n9";
  padding.resize(daybook::piece_padding);
  for (std::size_t size = 0; size <= 200; ++size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i)
      text += common[random() % sizeof common];
    std::string around = padding;
    around += text;
    around += padding;
    const scan::padded_view padded({around.data() + padding.size(), size},
                                   padding.size());
    const std::string shown = testing::PrintToString(text);
    ASSERT_EQ(scan::count_bytes(padded, '\n'),
              scan::count_bytes(std::string_view(text), '\n'))
        << shown;
    scan::line_walk plain = scan::walk_lines(std::string_view(text));
    scan::line_walk walk = scan::walk_lines(padded);
    for (std::string_view expected, line; scan::next_line(plain, expected);) {
      ASSERT_TRUE(scan::next_line(walk, line)) << shown;
      ASSERT_EQ(line, expected) << shown;
    }
    std::string_view line;
    ASSERT_FALSE(scan::next_line(walk, line)) << shown << ": " << line;
    for (std::size_t at = 0; at < size; ++at) {
      std::uint64_t expected = 0;
      std::uint64_t value = 0;
      const char* const start = padded.data() + at;
      const char* const end = padded.data() + size;
      const char* const stop_alone = scan::read_digits(start, end, expected);
      const char* const stop = scan::read_digits(padded.from(start), value);
      if (stop_alone == end) {
        ASSERT_GT(stop, end) << shown << " from " << at;
        continue;
      }
      ASSERT_EQ(stop, stop_alone) << shown << " from " << at;
      ASSERT_TRUE(stop == nullptr || value == expected)
          << shown << " from " << at;
    }
  }
}

// The lines that a reader of runs must read from `at`: each whole line
// before `end` of the layout's length whose bytes are digits where the
// layout has digits and the layout's own bytes elsewhere, and its two
// numbers, read here digit by digit.
struct expected_run {
  std::vector<std::uint64_t> lefts, rights;
  const char* stop;
};

bool fits_layout(const char* at, const std::string& layout_line,
                 int left_digits, int right_digits) {
  const auto right_start = static_cast<std::size_t>(left_digits) + 3;
  const auto right_end = right_start + static_cast<std::size_t>(right_digits);
  bool fits = true;
  for (std::size_t i = 0; i < layout_line.size(); ++i) {
    const bool digit = i < static_cast<std::size_t>(left_digits) ||
                       (i >= right_start && i < right_end);
    fits = fits && (digit ? is_digit(at[i]) : at[i] == layout_line[i]);
  }
  return fits;
}

expected_run lines_of_layout(const char* at, const char* end,
                             const std::string& layout_line, int left_digits,
                             int right_digits) {
  expected_run run;
  const auto length = static_cast<std::ptrdiff_t>(layout_line.size());
  const auto right_start = static_cast<std::size_t>(left_digits) + 3;
  for (;; at += length) {
    if (end - at < length ||
        !fits_layout(at, layout_line, left_digits, right_digits))
      break;
    std::size_t count = 0;
    run.lefts.push_back(
        digits_value(at, static_cast<std::size_t>(left_digits), count));
    run.rights.push_back(digits_value(
        at + right_start, static_cast<std::size_t>(right_digits), count));
  }
  run.stop = at;
  return run;
}

using daybook_test::levels_run_here;

// Reads a run from `from` to `end` with the readers of level `at`, and
// moves `from` past the lines it read.
std::size_t read_run_at(lanes::level at, const char*& from, const char* end,
                        const daybook::run_layout& layout, std::uint64_t* lefts,
                        std::uint64_t* rights, std::size_t room) {
  scan::padded_view rest({from, static_cast<std::size_t>(end - from)},
                         daybook::piece_padding);
  const std::size_t count = lanes::at_level(
      at, [&](auto readers) __attribute__((always_inline)) {
        return daybook::read_run<decltype(readers)>(rest, layout, lefts, rights,
                                                    room);
      });
  from = rest.data();
  return count;
}

// A copy of `text` with the padding that a piece has on each side, which
// the readers may load but never take: the text's first bytes, so that a
// reader that took them would find more lines of the text's layout.
struct padded_copy {
  explicit padded_copy(const std::string& text)
      : bytes(padding(text) + text + padding(text)) {}
  static std::string padding(const std::string& text) {
    std::string bytes;
    while (bytes.size() < daybook::piece_padding) bytes += text;
    return bytes.substr(0, daybook::piece_padding);
  }
  const char* get() const { return bytes.data() + daybook::piece_padding; }
  std::string bytes;
};

// A run of lines of each layout with one line changed at each byte: each
// reader reads the lines up to the changed one, or past it where it keeps the
// layout, and their numbers; each level's check of the layout holds at
// every byte just where this test's own check does.
TEST(Scan, RunReadersReadExactlyTheLinesOfTheLayout) {
  const std::vector<lanes::level> levels = levels_run_here();
  std::size_t variant = 0;
  for (const std::string& line : daybook_test::run_lines()) {
    const auto left_digits = static_cast<int>(line.find(' '));
    const auto right_digits =
        static_cast<int>(line.find_first_of("\r\n")) - left_digits - 3;
    if (left_digits > 16 || right_digits > 16 || line.size() > 32) continue;
    for (const std::string& changed : daybook_test::changed_lines(line)) {
      const std::string text =
          daybook_test::run_around(line, changed, variant++);
      const padded_copy bytes(text);
      const char* const end = bytes.get() + text.size();
      const daybook::run_layout layout =
          daybook::layout_of(bytes.get(), left_digits, left_digits + 3,
                             right_digits, static_cast<int>(line.size()));
      const char* const start = bytes.get() + 2 * line.size();
      const expected_run expected =
          lines_of_layout(start, end, line, left_digits, right_digits);
      const std::string shown = testing::PrintToString(text);
      for (const lanes::level level : levels) {
        std::vector<std::uint64_t> lefts(64, 99);
        std::vector<std::uint64_t> rights(64, 99);
        const char* at = start;
        const std::size_t count = read_run_at(level, at, end, layout,
                                              lefts.data(), rights.data(), 64);
        lefts.resize(count);
        rights.resize(count);
        ASSERT_EQ(lefts, expected.lefts) << shown;
        ASSERT_EQ(rights, expected.rights) << shown;
        ASSERT_EQ(at, expected.stop) << shown;
      }
      for (const lanes::level level : levels) {
        for (const char* at = start; end - at >= 32; ++at) {
          const bool fits = lanes::at_level(
              level, [&](auto readers) __attribute__((always_inline)) {
                return daybook::fits_layout<decltype(readers)>(at, layout);
              });
          ASSERT_EQ(fits, fits_layout(at, line, left_digits, right_digits))
              << shown << " at " << at - bytes.get() << ", level "
              << lanes::level_name(level);
        }
      }
    }
  }
}

// A batch ends where its room does, and the next goes on from there, to
// the last whole line.
TEST(Scan, RunReadersStopWhenTheBatchIsFull) {
  const std::string line = daybook_test::run_line(5, 5, "\n");
  std::string text;
  for (int i = 0; i < 100; ++i) text += line;
  const padded_copy bytes(text);
  const daybook::run_layout layout =
      daybook::layout_of(bytes.get(), 5, 8, 5, static_cast<int>(line.size()));
  const char* const end = bytes.get() + text.size();
  for (const lanes::level level : levels_run_here()) {
    std::array<std::uint64_t, 7> lefts{};
    std::array<std::uint64_t, 7> rights{};
    const char* at = bytes.get();
    ASSERT_EQ(
        read_run_at(level, at, end, layout, lefts.data(), rights.data(), 7),
        7U);
    ASSERT_EQ(at, bytes.get() + 7 * line.size());
    EXPECT_EQ(lefts[6], 12345U);
    EXPECT_EQ(rights[6], 98765U);
    std::size_t total = 7;
    while (const std::size_t count = read_run_at(
               level, at, end, layout, lefts.data(), rights.data(), 7))
      total += count;
    EXPECT_EQ(total, 100U);
    EXPECT_EQ(at, end);
  }
}

}  // namespace
