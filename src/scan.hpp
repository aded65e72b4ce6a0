// The fast reading of plain input text, shared by the solved days.
//
// The toolkit in daybook.hpp cuts a file into lines and fields and reads
// each field with parse_int. For the common case, a line of plain decimal
// numbers, days 1 and 2 walk the contents once with these helpers instead:
// lines found from the bit masks of 64-byte blocks, and digits read eight
// bytes at a time. Every line they do not recognise goes, byte
// for byte, to the toolkit; the helpers never guess.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace daybook::scan {

// Eight bytes from `at`, the first one in the lowest bits. The eight bytes
// must lie inside the contents.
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

// Returns the value of eight digit values (0 to 9, one a byte, the first
// byte the most significant digit) in the low 32 bits. Neighbouring digits
// are combined into pairs, then pairs into fours and fours into the eight
// with three multiplications instead of eight: the SWAR method of Wojciech
// Mula and Daniel Lemire's "Faster integer parsing", for bytes in the order
// in which they are loaded.
inline std::uint64_t eight_digits_value(std::uint64_t digits) {
  digits = digits * 10 + (digits >> 8);
  constexpr std::uint64_t low_bytes = 0x000000FF000000FFU;
  constexpr std::uint64_t hundreds = 100 + (std::uint64_t{1000000} << 32);
  constexpr std::uint64_t units = 1 + (std::uint64_t{10000} << 32);
  return (((digits & low_bytes) * hundreds +
           ((digits >> 16) & low_bytes) * units) >>
          32) &
         0xFFFFFFFFU;
}

// Returns the value of the first `count` digit values of a word: shifted
// up, they keep their order, zeros come before them and the rest goes.
// Needs `count` from 1 to 8: a shift by 64 bits is undefined.
inline std::uint64_t first_digits_value(std::uint64_t digits, int count) {
  assert(count >= 1 && count <= 8);
  return eight_digits_value(digits << (64 - 8 * count));
}

// Returns the value of the last `count` digit values of a word, the rest
// cleared to leading zeros. Needs `count` from 1 to 8.
inline std::uint64_t last_digits_value(std::uint64_t digits, int count) {
  assert(count >= 1 && count <= 8);
  return eight_digits_value(digits & (~std::uint64_t{0} << (64 - 8 * count)));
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

// Reads the decimal digits "0" to "9" that start at `at` into `value`,
// wrapping modulo 2^64 as parse_int does. Returns where the digits end, or
// nullptr when `at` holds no digit. Reads no byte at or after `end`.
inline const char* read_digits(const char* at, const char* end,
                               std::uint64_t& value) {
  const char* const start = at;
  value = 0;
  // Eight bytes at a time while eight are left, so that every load stays
  // inside the contents.
  for (; end - at >= 8; at += 8) {
    const std::uint64_t digits = load_eight(at) ^ every_byte('0');
    const std::uint64_t no_digit = no_digit_bytes(digits);
    if (no_digit == 0) {
      value = value * powers_of_ten[8] + eight_digits_value(digits);  // wraps
      continue;
    }
    const int count = std::countr_zero(no_digit) / 8;
    if (count == 0) return at == start ? nullptr : at;
    value = value * powers_of_ten[count] +
            first_digits_value(digits, count);  // wraps
    return at + count;
  }
  // The last few bytes of the contents, one at a time.
  for (; at != end && *at >= '0' && *at <= '9'; ++at)
    value = value * 10 + static_cast<std::uint64_t>(*at - '0');  // wraps
  return at == start ? nullptr : at;
}

// Reads up to fifteen digits from the sixteen bytes at `at`, the second
// eight only where the first eight are all digits. Returns how many digits
// there are: 0 for none, and 16 where the sixteen bytes are all digits, in
// which case `value` holds the sixteen.
inline int read_head_digits(const char* at, std::uint64_t& value) {
  const std::uint64_t first = load_eight(at) ^ every_byte('0');
  const std::uint64_t first_stops = no_digit_bytes(first);
  if (first_stops != 0) {
    const int count = std::countr_zero(first_stops) / 8;
    value = count == 0 ? 0 : first_digits_value(first, count);
    return count;
  }
  const std::uint64_t second = load_eight(at + 8) ^ every_byte('0');
  const std::uint64_t second_stops = no_digit_bytes(second);
  const int count = second_stops == 0 ? 8 : std::countr_zero(second_stops) / 8;
  value = eight_digits_value(first) * powers_of_ten[count] +
          (count == 0 ? 0 : first_digits_value(second, count));
  return 8 + count;
}

// Reads the `count` (1 to 16) bytes that end right before `at` as a decimal
// number, loading the sixteen bytes there. Returns false when they are not
// all digits.
inline bool read_tail_digits(const char* at, int count, std::uint64_t& value) {
  assert(count >= 1 && count <= 16);
  const std::uint64_t last = load_eight(at - 8) ^ every_byte('0');
  const std::uint64_t last_stops = no_digit_bytes(last);
  if (count <= 8) {
    value = last_digits_value(last, count);
    return (last_stops >> (64 - 8 * count)) == 0;
  }
  const std::uint64_t before = load_eight(at - 16) ^ every_byte('0');
  value = last_digits_value(before, count - 8) * powers_of_ten[8] +
          eight_digits_value(last);
  return last_stops == 0 && (no_digit_bytes(before) >> (128 - 8 * count)) == 0;
}

// Returns the line from `start` to `end`, its line feed or the end of the
// contents, without one trailing CR, as cut_lines cuts it.
inline std::string_view line_before(const char* start, const char* end) {
  assert(start <= end);
  if (end != start && end[-1] == '\r') --end;
  return {start, static_cast<std::size_t>(end - start)};
}

// The 64 bytes of `contents` at `offset`, or, where fewer are left, the last
// bytes followed by `filler` in `spare`. Every walk over blocks takes its
// last bytes this way, with a filler that matches nothing it looks for.
inline const char* block_at(std::string_view contents, std::size_t offset,
                            char filler, std::array<char, 64>& spare) {
  assert(offset < contents.size());
  const std::size_t left = contents.size() - offset;
  if (left >= 64) return contents.data() + offset;
  spare.fill(filler);
  std::memcpy(spare.data(), contents.data() + offset, left);
  return spare.data();
}

// Returns the bits of the bytes among the 64 at `at` that equal `byte`: bit i
// for byte i. A walk over lines then takes the next one with a count of
// trailing zeros, without looking at the bytes between.
inline std::uint64_t byte_mask_one_by_one(const char* at, char byte) {
  std::uint64_t mask = 0;
  for (int i = 0; i < 64; ++i) mask |= std::uint64_t{at[i] == byte} << i;
  return mask;
}

inline std::uint64_t byte_mask(const char* at, char byte) {
#if defined(__SSE2__)
  // SSE2 is part of every x86-64: 16 bytes a comparison. Day 1 took 38% less
  // time on 10^6 lines than with the loop one byte at a time.
  const __m128i wanted = _mm_set1_epi8(byte);
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * i));
    const auto bits = static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
    mask |= std::uint64_t{bits} << (16 * i);
  }
  return mask;
#else
  return byte_mask_one_by_one(at, byte);
#endif
}

// The lines of the contents, as cut_lines cuts them, found from the line
// feeds' bits 64 bytes at a time rather than with one memchr call a line:
// day 1 took 27% less time on 10^6 lines. Every pointer of the walk stays
// within the contents or at their end; pointers rather than offsets into
// the contents made day 1 run 3% fewer instructions on 10^5 lines (22.8
// million instead of 23.6 million on "pool").
struct line_walk {
  std::string_view contents;
  const char* line_start;
  const char* block;  // the first of the bytes whose line feeds are below
  const char* next;   // the next bytes to look at, or the end after the last
  std::uint64_t line_feeds = 0;  // of the bytes at `block`, not taken yet
  // The last bytes, padded to a block. Kept here rather than in next_line,
  // where a local array would cost a stack-protector check every line.
  std::array<char, 64> last_block{};
};

inline line_walk walk_lines(std::string_view contents) {
  return {contents, contents.data(), contents.data(), contents.data()};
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
      const auto offset =
          static_cast<std::size_t>(walk.next - walk.contents.data());
      walk.line_feeds = byte_mask(
          block_at(walk.contents, offset, '\0', walk.last_block), '\n');
      walk.next = end;
    }
  }
  const char* const line_feed = walk.block + std::countr_zero(walk.line_feeds);
  walk.line_feeds &= walk.line_feeds - 1;
  line = line_before(walk.line_start, line_feed);
  walk.line_start = line_feed + 1;
  return true;
}

}  // namespace daybook::scan
