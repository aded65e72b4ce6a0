// The reading of text a word at a time, for the toolkit and days 1 and 2
// alike: padded views, digits eight bytes at once, the bits of blocks of
// 16 and 64 bytes (in the lanes of lanes.hpp), and the one line walk. It
// knows nothing of days.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "lanes.hpp"

namespace daybook::scan {

// ---------------------------------------------------------------------------
// Padded views
//
// The one rule for the ends of a text: a reader loads only within a padded
// view, its bytes and the `padding` bytes on either side, which it never
// takes as the text's, whatever they hold. The toolkit's texts have none; a
// piece of a file has 64 (fast_reading.hpp), and so has every part of it.
// A block that would pass the padding is copied (last_byte_mask).
struct padded_view : std::string_view {
  padded_view(std::string_view bytes = {}, std::size_t padding = 0)
      : std::string_view(bytes), padding(padding) {}
  // The bytes from `at`, a byte of the view or its end, on, with the
  // padding of the whole.
  padded_view from(const char* at) const {
    assert(at >= data() && at <= data() + size());
    return {{at, static_cast<std::size_t>(data() + size() - at)}, padding};
  }
  std::size_t padding;
};

// ---------------------------------------------------------------------------
// Words of eight bytes

// Eight bytes from `at`, which may be loaded, the first in the lowest bits.
inline std::uint64_t load_eight(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big)
    word = __builtin_bswap64(word);
  return word;
}

constexpr std::uint64_t every_byte(std::uint8_t byte) {
  return 0x0101010101010101U * byte;
}

// Returns the value of the first `count` (1 to 8) digit values of a word
// (0 to 9, one a byte, the first the most significant), in the low 32 bits:
// shifted up so that zeros come before them and the rest goes, then pairs,
// fours and the eight, with three multiplications instead of eight, the
// SWAR method of Wojciech Mula and Daniel Lemire's "Faster integer
// parsing", in load order. The one digit reader of words: all eight bytes
// are digits at a `count` of 8, which shifts nothing.
inline std::uint64_t first_digits_value(std::uint64_t digits, int count) {
  assert(count >= 1 && count <= 8);
  digits <<= 64 - 8 * count;
  digits = digits * 10 + (digits >> 8);
  constexpr std::uint64_t low_bytes = 0x000000FF000000FFU;
  constexpr std::uint64_t hundreds = 100 + (std::uint64_t{1000000} << 32);
  constexpr std::uint64_t units = 1 + (std::uint64_t{10000} << 32);
  return (((digits & low_bytes) * hundreds +
           ((digits >> 16) & low_bytes) * units) >>
          32) &
         0xFFFFFFFFU;
}

constexpr std::uint64_t powers_of_ten[9] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Returns, for the digit values of eight bytes (each byte xor "0"), the top
// bit of every byte that is no digit: a value of 128 or more already, or of
// 10 or more, which adding 118 to its low seven bits carries into the top
// bit without touching the next byte.
inline std::uint64_t no_digit_bytes(std::uint64_t digits) {
  return (((digits & every_byte(0x7F)) + every_byte(118)) | digits) &
         every_byte(0x80);
}

// Reads the decimal digits "0" to "9" at the start of `text` into `value`,
// wrapping modulo 2^64 as parse_int does. Returns where the digits end, or
// nullptr when `text` starts with no digit. Loads eight bytes at a time
// while they lie within the text and its padding, then one at a time: with
// eight bytes of padding, digits that go on past the end are read on into
// it, and a caller takes the number only where it ends within the text.
// Always in line: where the optimised program held more days, link-time
// optimisation once left it out of line, which cost days 1 and 2 up to a
// third more instructions on their mixed lines.
[[gnu::always_inline]] inline const char* read_digits(padded_view text,
                                                      std::uint64_t& value) {
  const char* at = text.data();
  const char* const end = at + text.size();
  const char* const readable_end = end + text.padding;
  value = 0;
  for (; readable_end - at >= 8; at += 8) {
    const std::uint64_t digits = load_eight(at) ^ every_byte('0');
    const std::uint64_t no_digit = no_digit_bytes(digits);
    if (no_digit == 0) {
      value =
          value * powers_of_ten[8] + first_digits_value(digits, 8);  // wraps
      continue;
    }
    const int count = std::countr_zero(no_digit) / 8;
    if (count == 0) return at == text.data() ? nullptr : at;
    value = value * powers_of_ten[count] +
            first_digits_value(digits, count);  // wraps
    return at + count;
  }
  for (; at < end && *at >= '0' && *at <= '9'; ++at)
    value = value * 10 + static_cast<std::uint64_t>(*at - '0');  // wraps
  return at == text.data() ? nullptr : at;
}

// The same for the bytes from `at` to `end`, which have no padding: no byte
// at or after `end` is read.
[[gnu::always_inline]] inline const char* read_digits(const char* at,
                                                      const char* end,
                                                      std::uint64_t& value) {
  return read_digits(std::string_view(at, static_cast<std::size_t>(end - at)),
                     value);
}

// The number of bits set in `bits`: a dozen instructions in line, where
// std::popcount calls a library routine on the x86-64 baseline.
constexpr int bit_count(std::uint64_t bits) {
  bits -= (bits >> 1) & 0x5555555555555555U;
  bits = (bits & 0x3333333333333333U) + ((bits >> 2) & 0x3333333333333333U);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0FU;
  return static_cast<int>((bits * 0x0101010101010101U) >> 56);
}

// ---------------------------------------------------------------------------
// The bits of blocks

// Returns the bits of the `width` bytes at `at` (16 or 64) whose lanes
// `test` sets, bit i for byte i: a walk then takes the next line or number
// with a count of trailing zeros, without a look at the bytes between.
template <std::size_t width, typename Test>
[[gnu::always_inline]] inline std::uint64_t block_bits(const char* at,
                                                       Test test) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < width; i += 16)
    bits |= std::uint64_t{lanes::bits_of(
                test(lanes::load_lanes<lanes::lanes16>(at + i)))}
            << i;
  return bits;
}

// The test of the lanes that equal `byte`.
inline auto equals(char byte) {
  return [wanted = lanes::every_lane<lanes::lanes16>(byte)](lanes::lanes16 v) {
    return v == wanted;
  };
}

// The bits of the bytes among the 16 or the 64 at `at` that equal `byte`,
// and those of the digits "0" to "9" among 64.
inline std::uint64_t sixteen_byte_mask(const char* at, char byte) {
  return block_bits<16>(at, equals(byte));
}
inline std::uint64_t byte_mask(const char* at, char byte) {
  return block_bits<64>(at, equals(byte));
}
inline std::uint64_t digit_mask(const char* at) {
  return block_bits<64>(
      at, [](lanes::lanes16 v) { return lanes::within(v, '0', '9'); });
}

// The same among the last bytes of `view`, fewer than 64, from `at` on:
// where they stand if its padding allows, else from a copy in `spare`,
// zeros after the end. Once a text, so out of line: loops keep registers.
[[gnu::cold, gnu::noinline]] inline std::uint64_t last_byte_mask(
    const padded_view& view, const char* at, char byte,
    std::array<char, 64>& spare) {
  const auto left = static_cast<std::size_t>(view.data() + view.size() - at);
  assert(at >= view.data() && left > 0 && left < 64);
  if (left + view.padding < 64) {
    spare.fill('\0');
    std::memcpy(spare.data(), at, left);
    at = spare.data();
  }
  return byte_mask(at, byte) & ((std::uint64_t{1} << left) - 1);
}

// Returns how many of the bytes of `text` equal `byte`, from their masks 64
// bytes at a time, which std::count does a byte at a time.
inline std::size_t count_bytes(padded_view text, char byte) {
  std::size_t count = 0;
  std::size_t offset = 0;
  for (; text.size() - offset >= 64; offset += 64)
    count += static_cast<std::size_t>(
        bit_count(byte_mask(text.data() + offset, byte)));
  if (offset == text.size()) return count;
  std::array<char, 64> spare{};
  return count + static_cast<std::size_t>(bit_count(
                     last_byte_mask(text, text.data() + offset, byte, spare)));
}

// ---------------------------------------------------------------------------
// The line walk
//
// The lines of a text, as cut_lines cuts them, from the bits of the line
// feeds of 64 bytes at a time; every pointer stays within the text or at
// its end.

// Returns the line from `start` to `end`, its line feed or the end of the
// contents, without one trailing CR.
inline std::string_view line_before(const char* start, const char* end) {
  assert(start <= end);
  if (end != start && end[-1] == '\r') --end;
  return {start, static_cast<std::size_t>(end - start)};
}

// Where a walk over the lines of a text stands.
struct line_walk {
  padded_view contents;
  const char* line_start = nullptr;
  const char* block = nullptr;   // the first of the bytes the bits are of
  const char* next = nullptr;    // the next bytes to look at
  std::uint64_t line_feeds = 0;  // of the bytes at `block`, not taken yet
  // The copy of the last bytes of a text without padding, kept here: the
  // compiler then keeps more of a day's vector constants in registers.
  std::array<char, 64> last_block{};
};

inline line_walk walk_lines(padded_view contents) {
  return {contents, contents.data(), contents.data(), contents.data()};
}

// Goes on from `line_start`, the start of a line of the contents or their
// end, as though the lines before it had been taken.
inline void resume_at(line_walk& walk, const char* line_start) {
  assert(line_start >= walk.contents.data() &&
         line_start <= walk.contents.data() + walk.contents.size());
  walk.line_start = line_start;
  walk.block = line_start;
  walk.next = line_start;
  walk.line_feeds = 0;
}

// Takes the next line, without its LF and one trailing CR. Returns false
// after the last line, which, when it is empty, is never taken.
inline bool next_line(line_walk& walk, std::string_view& line) {
  const char* const end = walk.contents.data() + walk.contents.size();
  while (walk.line_feeds == 0) {
    if (walk.next == end) {
      if (walk.line_start == end) return false;
      line = line_before(walk.line_start, end);
      walk.line_start = end;
      return true;
    }
    walk.block = walk.next;
    if (end - walk.next >= 64) {
      walk.line_feeds = byte_mask(walk.next, '\n');
      walk.next += 64;
    } else {
      walk.line_feeds =
          last_byte_mask(walk.contents, walk.next, '\n', walk.last_block);
      walk.next = end;
    }
  }
  const char* const line_feed = walk.block + std::countr_zero(walk.line_feeds);
  walk.line_feeds &= walk.line_feeds - 1;
  line = line_before(walk.line_start, line_feed);
  walk.line_start = line_feed + 1;
  return true;
}

// The same, for the lines of a padded text, each with the text's padding.
inline bool next_line(line_walk& walk, padded_view& line) {
  line.padding = walk.contents.padding;
  return next_line(walk, static_cast<std::string_view&>(line));
}

}  // namespace daybook::scan
