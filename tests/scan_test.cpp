// The pieces of the fast reading on their own, each against a plain loop
// written here: the digit tests, the digit readers and the block masks, on
// the SSE2 path where the compiler has it and on the portable one.
#include "scan.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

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

// Sixteen bytes: up to sixteen digits, then a stop byte and anything.
TEST(Scan, ReadHeadDigitsCountsAndReadsUpToSixteenDigits) {
  std::mt19937_64 random(17);
  for (std::size_t count = 0; count <= 16; ++count) {
    for (const char stop : stop_bytes) {
      std::string text = digit_run(count, random) + stop;
      while (text.size() < 16) text += static_cast<char>(random());
      std::size_t expected_count = 0;
      const std::uint64_t expected =
          digits_value(text.data(), 16, expected_count);
      std::uint64_t value = 99;
      const int got = scan::read_head_digits(text.data(), value);
      ASSERT_EQ(static_cast<std::size_t>(got), expected_count)
          << testing::PrintToString(text);
      if (got != 0) {
        ASSERT_EQ(value, expected) << testing::PrintToString(text);
      }
    }
  }
}

// The last 1 to 16 of sixteen bytes, all digits or with one other byte at
// each position; the bytes before them may be anything.
TEST(Scan, ReadTailDigitsReadsExactlyTheLastBytes) {
  std::mt19937_64 random(19);
  for (int count = 1; count <= 16; ++count) {
    for (int other = -1; other < count; ++other) {
      for (const char stop : stop_bytes) {
        std::string text;
        for (int i = 0; i < 16; ++i) text += static_cast<char>(random());
        const std::string tail =
            digit_run(static_cast<std::size_t>(count), random);
        text.replace(16 - static_cast<std::size_t>(count), tail.size(), tail);
        if (other >= 0) text[16 - count + other] = stop;
        std::size_t digits = 0;
        const std::uint64_t expected =
            digits_value(text.data() + 16 - count, 16, digits);
        std::uint64_t value = 99;
        const bool all_digits =
            scan::read_tail_digits(text.data() + 16, count, value);
        const std::string shown =
            testing::PrintToString(text) + ", last " + std::to_string(count);
        ASSERT_EQ(all_digits, other < 0) << shown;
        if (all_digits) {
          ASSERT_EQ(value, expected) << shown;
        }
      }
    }
  }
}

// The line feeds' mask of 64-byte blocks against a loop of this test's own,
// for the SSE2 path (where the compiler has it) and the portable one alike.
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
    ASSERT_EQ(scan::byte_mask_one_by_one(block.data(), '\n'), expected);
  }
}

// The last block of the contents comes padded with the filler.
TEST(Scan, BlockAtPadsTheLastBytes) {
  const std::string contents(100, 'x');
  std::array<char, 64> spare{};
  EXPECT_EQ(scan::block_at(contents, 36, '0', spare), contents.data() + 36);
  const char* const last = scan::block_at(contents, 64, '0', spare);
  EXPECT_EQ(last, spare.data());
  EXPECT_EQ(std::string(last, 64), std::string(36, 'x') + std::string(28, '0'));
}

}  // namespace
