// The fast reading of plain input text, shared by the solved days.
//
// The toolkit in daybook.hpp cuts a file into lines and fields and reads
// each field with parse_int. For the common case, a line of plain decimal
// numbers, days 1 and 2 walk the contents once with these helpers instead:
// lines found from the bit masks of 64-byte blocks, and digits read eight
// bytes at a time. Every line they do not recognise goes, byte
// for byte, to the toolkit; the helpers never guess.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "daybook.hpp"

// The readers that need the x86-64's vector instructions: SSE2, which every
// x86-64 has, and those past it, which are asked for at run time. A build
// with DAYBOOK_PORTABLE leaves them out and reads as every other processor
// does, so that those readers are built and tested on an x86-64 too.
#if defined(__SSE2__) && !defined(DAYBOOK_PORTABLE)
#define DAYBOOK_SSE2 1
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && !defined(DAYBOOK_PORTABLE)
#define DAYBOOK_X86_64 1
#include <immintrin.h>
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

// The bits of the lowest `count` (1 to 8) bytes of a word.
constexpr std::uint64_t low_bytes(std::size_t count) {
  assert(count >= 1 && count <= 8);
  return ~std::uint64_t{0} >> (64 - 8 * count);
}

// The `count` (1 to 8) bytes at `at` as a word, the first one in the lowest
// bits and zeros above the last, from loads that stay within the bytes: two
// words of four that overlap, or three single bytes. Its one branch, on
// whether there are four bytes, is the same for numbers of like widths.
inline std::uint64_t load_short(const char* at, std::size_t count) {
  assert(count >= 1 && count <= 8);
  const auto byte = [at](std::size_t i) {
    return std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
  };
  if (count < 4) return byte(0) | byte(count / 2) | byte(count - 1);
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  std::memcpy(&low, at, sizeof low);
  std::memcpy(&high, at + count - 4, sizeof high);
  if constexpr (std::endian::native == std::endian::big) {
    low = __builtin_bswap32(low);
    high = __builtin_bswap32(high);
  }
  return std::uint64_t{low} | std::uint64_t{high} << (8 * (count - 4));
}

// The top bit of every byte of `word` that is zero, exactly: each byte's
// low seven bits plus 0x7F carry into its top bit unless they are all
// zero, without a carry into the next byte.
constexpr std::uint64_t equal_bytes(std::uint64_t word) {
  const std::uint64_t low_seven = every_byte(0x7F);
  return ~(((word & low_seven) + low_seven) | word | low_seven);
}

// The top bits of the eight bytes of a word as eight bits, bit i for byte
// i: the multiplication moves each to its place in the top byte, where no
// two of the sums it adds meet.
constexpr std::uint64_t bits_of_bytes(std::uint64_t top_bits) {
  return ((top_bits >> 7) * 0x0102040810204080U) >> 56;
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

// The same for the 16 bytes at `at`, in the low 16 bits.
inline std::uint64_t sixteen_byte_mask(const char* at, char byte) {
#if defined(DAYBOOK_SSE2)
  // SSE2 is part of every x86-64: 16 bytes a comparison. Day 1 took 38% less
  // time on 10^6 lines than with the loop one byte at a time.
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  return static_cast<std::uint32_t>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(byte))));
#else
  std::uint64_t mask = 0;
  for (int i = 0; i < 16; ++i) mask |= std::uint64_t{at[i] == byte} << i;
  return mask;
#endif
}

inline std::uint64_t byte_mask(const char* at, char byte) {
#if defined(DAYBOOK_SSE2)
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < 4; ++i)
    mask |= sixteen_byte_mask(at + 16 * i, byte) << (16 * i);
  return mask;
#else
  return byte_mask_one_by_one(at, byte);
#endif
}

// The number of bits set in `bits`. The x86-64 baseline has no instruction
// for it, and std::popcount calls a library routine there; this is a dozen
// instructions in line.
constexpr int bit_count(std::uint64_t bits) {
  bits -= (bits >> 1) & 0x5555555555555555U;
  bits = (bits & 0x3333333333333333U) + ((bits >> 2) & 0x3333333333333333U);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0FU;
  return static_cast<int>((bits * 0x0101010101010101U) >> 56);
}

// Returns how many of the bytes of `text` equal `byte`, from their masks 64
// bytes at a time: day 1, which counts the line feeds to come once, took 6%
// less time on lines of distinct 9-digit values than with std::count.
inline std::size_t count_bytes(std::string_view text, char byte) {
  std::size_t count = 0;
  std::size_t offset = 0;
  for (; text.size() - offset >= 64; offset += 64)
    count += static_cast<std::size_t>(
        bit_count(byte_mask(text.data() + offset, byte)));
  for (; offset < text.size(); ++offset) count += text[offset] == byte;
  return count;
}

// The form of a line of fixed layout, such as "12345   67890\n": which of
// its bytes, from the first on, are digits, and what every other one is,
// its line break included. Only lines of at most 32 bytes have one.
struct line_template {
  std::array<char, 32> bytes{};            // the bytes that are no digits
  std::array<char, 32> digit_positions{};  // '\xFF' where a digit stands
  std::uint32_t line_bits = 0;             // bit i for each byte of the line
};

// Returns the bits of those of the 32 bytes at `at` that fit the template:
// a digit where it has a digit, its own byte anywhere else. Bits past the
// line mean nothing.
inline std::uint32_t fitting_bytes_one_by_one(const char* at,
                                              const line_template& form) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 32; ++i) {
    const bool fits = form.digit_positions[i] != 0
                          ? at[i] >= '0' && at[i] <= '9'
                          : at[i] == form.bytes[i];
    bits |= std::uint32_t{fits} << i;
  }
  return bits;
}

inline std::uint32_t fitting_bytes(const char* at, const line_template& form) {
#if defined(DAYBOOK_SSE2)
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 2; ++i) {
    const auto load = [i](const char* from) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * i));
    };
    const __m128i bytes = load(at);
    // A digit less "0" is at most 9 as an unsigned byte; any other byte more.
    const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i digits =
        _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
    const __m128i same = _mm_cmpeq_epi8(bytes, load(form.bytes.data()));
    const __m128i where = load(form.digit_positions.data());
    const __m128i fits = _mm_or_si128(_mm_and_si128(where, digits),
                                      _mm_andnot_si128(where, same));
    bits |= static_cast<std::uint32_t>(_mm_movemask_epi8(fits)) << (16 * i);
  }
  return bits;
#else
  return fitting_bytes_one_by_one(at, form);
#endif
}

// Returns whether the 32 bytes at `at` start with a line of the template.
inline bool fits_template(const char* at, const line_template& form) {
  return (fitting_bytes(at, form) & form.line_bits) == form.line_bits;
}

// Returns the value of the `count` (1 to 16) digits at `at`, which must all
// be digits, loading the eight bytes there and, past eight digits, the
// eight after them.
inline std::uint64_t digits_value(const char* at, int count) {
  assert(count >= 1 && count <= 16);
  const std::uint64_t first = load_eight(at) ^ every_byte('0');
  if (count <= 8) return first_digits_value(first, count);
  return eight_digits_value(first) * powers_of_ten[count - 8] +
         first_digits_value(load_eight(at + 8) ^ every_byte('0'), count - 8);
}

// Lines of one layout in a row, as most inputs have them: a number at the
// line's start, some bytes that are no digits, a second number, and the line
// break. Each line is checked against the layout 32 bytes at a time, and its
// numbers are read where the layout puts them, without a look for its line
// feed or its separator.
struct run_layout {
  line_template form;
  int left_digits = 0;
  int right_start = 0;
  int right_digits = 0;
  int length = 0;  // with the line break
  // For reading a number as sixteen digits: where each of its sixteen
  // bytes comes from among the sixteen at its start, or -128 for a leading
  // zero.
  std::array<char, 16> left_shuffle{};
  std::array<char, 16> right_shuffle{};
  // For numbers of at most eight digits that lie within the line's first
  // sixteen bytes: both numbers as eight digits each, from those bytes.
  bool narrow = false;
  std::array<char, 16> narrow_shuffle{};
};

// The bytes from a line's start that a reader of a run loads: the 32 that
// are checked, and sixteen from a number that starts in them.
constexpr std::ptrdiff_t run_reach = 48;

inline std::array<char, 16> shuffle_of(int digits) {
  std::array<char, 16> shuffle{};
  for (int i = 0; i < 16; ++i)
    shuffle[i] = static_cast<char>(i < 16 - digits ? -128 : i - (16 - digits));
  return shuffle;
}

// The layout of the line at `at`, `length` bytes with its line break, whose
// numbers, of 1 to 16 digits, start at 0 and at `right_start`.
inline run_layout layout_of(const char* at, int left_digits, int right_start,
                            int right_digits, int length) {
  assert(left_digits >= 1 && left_digits <= 16 && right_digits >= 1 &&
         right_digits <= 16 && left_digits < right_start &&
         right_start + right_digits < length && length <= 32);
  run_layout run;
  run.left_digits = left_digits;
  run.right_start = right_start;
  run.right_digits = right_digits;
  run.length = length;
  for (int i = 0; i < length; ++i) {
    const bool digit =
        i < left_digits || (i >= right_start && i < right_start + right_digits);
    run.form.digit_positions[i] = digit ? '\xFF' : '\0';
    run.form.bytes[i] = digit ? '0' : at[i];
  }
  run.form.line_bits =
      length == 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << length) - 1;
  run.left_shuffle = shuffle_of(left_digits);
  run.right_shuffle = shuffle_of(right_digits);
  run.narrow =
      left_digits <= 8 && right_digits <= 8 && right_start + right_digits <= 16;
  for (int i = 0; i < 8; ++i) {
    const int left_from = i - (8 - left_digits);
    const int right_from = i - (8 - right_digits);
    run.narrow_shuffle[i] = static_cast<char>(left_from < 0 ? -128 : left_from);
    run.narrow_shuffle[8 + i] =
        static_cast<char>(right_from < 0 ? -128 : right_start + right_from);
  }
  return run;
}

// Reads the numbers of the line at `at`, which fits the layout.
inline void read_pair_by_words(const char* at, const run_layout& run,
                               std::uint64_t& left, std::uint64_t& right) {
  left = digits_value(at, run.left_digits);
  right = digits_value(at + run.right_start, run.right_digits);
}

// Reads the lines of the layout from `at` on, up to `room` of them, while
// run_reach bytes are left from a line's start: their numbers into `lefts`
// and `rights`. Returns how many it read, and moves `at` past them.
template <typename Fits, typename ReadPair>
[[gnu::always_inline]] inline std::size_t read_run_with(
    Fits fits, ReadPair read_pair, const char*& at, const char* end,
    const run_layout& run, std::uint64_t* lefts, std::uint64_t* rights,
    std::size_t room) {
  // A copy that no store of a number can change, so that it stays in
  // registers: day 1 took 9% less time on lines of 5-digit numbers than
  // when it read the layout again every line.
  const run_layout layout = run;
  const std::ptrdiff_t left = end - at;
  if (left < run_reach) return 0;
  // As many lines as could follow, counted once rather than every line.
  room = std::min(
      room, static_cast<std::size_t>((left - run_reach) / layout.length) + 1);
  std::size_t count = 0;
  const char* line = at;
  for (; count < room && fits(line, layout.form); ++count) {
    read_pair(line, layout, lefts[count], rights[count]);
    line += layout.length;
  }
  at = line;
  return count;
}

using run_reader = std::size_t (*)(const char*& at, const char* end,
                                   const run_layout& run, std::uint64_t* lefts,
                                   std::uint64_t* rights, std::size_t room);

inline std::size_t read_run_by_words(const char*& at, const char* end,
                                     const run_layout& run,
                                     std::uint64_t* lefts,
                                     std::uint64_t* rights, std::size_t room) {
  return read_run_with(fits_template, read_pair_by_words, at, end, run, lefts,
                       rights, room);
}

#if defined(DAYBOOK_X86_64)
// Reads both numbers at once as sixteen digits each: their digits moved to
// the end of a vector of digit values, then combined into pairs, fours and
// eights by multiplications that add neighbours. With the narrow layout
// below, day 1 takes 14% less time on lines of 5-digit numbers than with
// the numbers read a word at a time, and 9% less on distinct 9-digit
// values. SSSE3 and SSE4.1, which most x86-64 machines have but not all, so
// only ever called through run_reader_for.
[[gnu::target("ssse3,sse4.1")]] inline __m128i four_digit_values(
    const char* at, const std::array<char, 16>& shuffle) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i digits = _mm_shuffle_epi8(
      _mm_sub_epi8(bytes, _mm_set1_epi8('0')),
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(shuffle.data())));
  const __m128i pairs = _mm_maddubs_epi16(digits, _mm_set1_epi16(0x010A));
  return _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));
}

// The value of a number from the two halves of a word, its first eight
// digits' value in the low half.
inline std::uint64_t value_of_halves(std::uint64_t halves) {
  return (halves & 0xFFFFFFFFU) * powers_of_ten[8] + (halves >> 32);
}

[[gnu::target("ssse3,sse4.1")]] inline void read_pair_by_vectors(
    const char* at, const run_layout& run, std::uint64_t& left,
    std::uint64_t& right) {
  if (run.narrow) {
    // The left number's eight digits, then the right one's, so that the
    // values come out side by side: with both numbers read as sixteen
    // digits, day 1 took 13% more time on lines of 5-digit numbers.
    const __m128i fours = four_digit_values(at, run.narrow_shuffle);
    const __m128i both = _mm_madd_epi16(_mm_packus_epi32(fours, fours),
                                        _mm_set1_epi32(0x00012710));
    const auto values = static_cast<std::uint64_t>(_mm_cvtsi128_si64(both));
    left = values & 0xFFFFFFFFU;
    right = values >> 32;
    return;
  }
  const __m128i fours = _mm_packus_epi32(
      four_digit_values(at, run.left_shuffle),
      four_digit_values(at + run.right_start, run.right_shuffle));
  // Four values of eight digits: the left number's first and last eight,
  // then the right one's.
  const __m128i eights = _mm_madd_epi16(fours, _mm_set1_epi32(0x00012710));
  left = value_of_halves(static_cast<std::uint64_t>(_mm_cvtsi128_si64(eights)));
  right =
      value_of_halves(static_cast<std::uint64_t>(_mm_extract_epi64(eights, 1)));
}

[[gnu::target("ssse3,sse4.1")]] inline std::size_t read_run_by_vectors(
    const char*& at, const char* end, const run_layout& run,
    std::uint64_t* lefts, std::uint64_t* rights, std::size_t room) {
  return read_run_with(fits_template, read_pair_by_vectors, at, end, run, lefts,
                       rights, room);
}

// The check of a line against its template in one 32-byte comparison, on
// machines with AVX2: day 1 takes 17% less time on lines of 5-digit
// numbers than with two 16-byte ones.
[[gnu::target("avx2")]] inline bool fits_template_by_avx2(
    const char* at, const line_template& form) {
  const __m256i bytes =
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  const __m256i values = _mm256_sub_epi8(bytes, _mm256_set1_epi8('0'));
  const __m256i digits =
      _mm256_cmpeq_epi8(_mm256_min_epu8(values, _mm256_set1_epi8(9)), values);
  const __m256i same = _mm256_cmpeq_epi8(
      bytes,
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(form.bytes.data())));
  const __m256i fits = _mm256_blendv_epi8(
      same, digits,
      _mm256_loadu_si256(
          reinterpret_cast<const __m256i*>(form.digit_positions.data())));
  const auto bits = static_cast<std::uint32_t>(_mm256_movemask_epi8(fits));
  return (bits & form.line_bits) == form.line_bits;
}

[[gnu::target("avx2")]] inline std::size_t read_run_by_avx2(
    const char*& at, const char* end, const run_layout& run,
    std::uint64_t* lefts, std::uint64_t* rights, std::size_t room) {
  return read_run_with(fits_template_by_avx2, read_pair_by_vectors, at, end,
                       run, lefts, rights, room);
}
#endif

// The processor levels that the readers are written for, each a superset of
// the one before: `words`, every processor (digits a word at a time, and on
// x86-64 the SSE2 of its baseline); `vectors`, SSSE3 and SSE4.1; `avx2`,
// AVX2 with POPCNT, BMI1 and BMI2, which every processor with AVX2 has.
enum class level { words, vectors, avx2 };

inline constexpr level all_levels[] = {level::words, level::vectors,
                                       level::avx2};

inline const char* level_name(level at) {
  switch (at) {
    case level::words:
      return "words";
    case level::vectors:
      return "vectors";
    case level::avx2:
      return "avx2";
  }
  return "?";
}

// The highest level this processor runs, asked once.
inline level detected_level() {
  static const level detected = [] {
#if defined(DAYBOOK_X86_64)
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
        __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2"))
      return level::avx2;
    if (__builtin_cpu_supports("ssse3") && __builtin_cpu_supports("sse4.1"))
      return level::vectors;
#endif
    return level::words;
  }();
  return detected;
}

// Whether this processor runs the readers of `at`.
inline bool runs(level at) { return at <= detected_level(); }

// The reader of runs of a level, which the processor must run.
inline run_reader run_reader_for(level at) {
  assert(runs(at));
#if defined(DAYBOOK_X86_64)
  if (at == level::avx2) return read_run_by_avx2;
  if (at == level::vectors) return read_run_by_vectors;
#endif
  return read_run_by_words;
}

// The lines of the contents, as cut_lines cuts them, found from the line
// feeds' bits 64 bytes at a time rather than with one memchr call a line:
// day 1 took 27% less time. Every pointer of the walk stays within the
// contents or at their end; pointers rather than offsets into the contents
// made day 1 run 3% fewer instructions.
using internal::line_walk;

inline line_walk walk_lines(std::string_view contents) {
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

namespace daybook {

// Days 1 and 2 with the readers of a named level, which the processor must
// run, for the tests, the fuzz targets and the benchmarks; the days
// themselves run at scan::detected_level().
answers solve_day01_at(std::string_view contents, scan::level at);
answers solve_day02_at(std::string_view contents, scan::level at);

}  // namespace daybook

// Day 1's switches between the forms of its columns, shared with the tests
// that cross them.
namespace daybook::day01_columns {

// How many values the window of counts holds, from the lowest value of the
// first lists on. Counts are tried only after pairs_before_counting pairs,
// so a puzzle's input, of a thousand lines or so, never comes to them; long
// inputs of numbers of a few digits fit the window whatever they are.
// Counts instead of lists took nearly two thirds off day 1's time on lines
// of 5-digit values.
constexpr std::uint64_t window_size = std::uint64_t{1} << 20;

// How many pairs are kept as lists before the counts are tried. Below this,
// sorting is cheaper than touching the pages of the counts: on 1,000 lines
// day 1 took more than ten times as long with counts from the start.
constexpr std::size_t pairs_before_counting = std::size_t{1} << 16;

// Below this many keys std::sort beats the passes of a radix sort: on 300
// lines of distinct values std::sort took a sixth less time, on 1,000 lines
// a third more.
constexpr std::size_t radix_threshold = 512;

}  // namespace daybook::day01_columns
