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
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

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

// ---------------------------------------------------------------------------
// Lanes: 32 bytes side by side in vector registers
//
// A check of 32 bytes at once is written once, as a template over its
// lanes, lane i for byte i: `lanes`, two vectors of 16 bytes, which every
// processor runs (two SSE2 registers on an x86-64), or `wide_lanes`, one
// vector of 32, one AVX2 register, which only a reader built for AVX2 uses.
// Both are the compilers' own vector types, whose operators work lane by
// lane and become the instructions of the function that they end up in:
// each helper here is put in line. A reader built for AVX2 calls a template
// over them with no vector in its signature, as no call may pass a vector
// of 32 bytes between a function built for AVX and one built without.

using half_lanes = signed char __attribute__((vector_size(16)));

struct lanes {
  half_lanes low, high;
};

template <typename Operation>
[[gnu::always_inline]] inline lanes each(lanes a, lanes b,
                                         Operation operation) {
  return {operation(a.low, b.low), operation(a.high, b.high)};
}

[[gnu::always_inline]] inline lanes operator+(lanes a, lanes b) {
  return each(a, b, std::plus{});
}
[[gnu::always_inline]] inline lanes operator-(lanes a, lanes b) {
  return each(a, b, std::minus{});
}
[[gnu::always_inline]] inline lanes operator&(lanes a, lanes b) {
  return each(a, b, std::bit_and{});
}
[[gnu::always_inline]] inline lanes operator|(lanes a, lanes b) {
  return each(a, b, std::bit_or{});
}
[[gnu::always_inline]] inline lanes operator^(lanes a, lanes b) {
  return each(a, b, std::bit_xor{});
}
[[gnu::always_inline]] inline lanes operator~(lanes a) {
  return {~a.low, ~a.high};
}
// Comparisons give all ones in a lane where they hold, zeros elsewhere.
[[gnu::always_inline]] inline lanes operator>(lanes a, lanes b) {
  return each(a, b, std::greater{});
}
[[gnu::always_inline]] inline lanes operator==(lanes a, lanes b) {
  return each(a, b, std::equal_to{});
}

// Lanes k to k + 15 of the 32 of `first` and then `second`, from shuffles
// that each take one vector and zeros, which SSE2 does in one shift.
template <int k, std::size_t... lane>
[[gnu::always_inline]] inline half_lanes lanes_from(
    half_lanes first, half_lanes second, std::index_sequence<lane...>) {
  return __builtin_shufflevector(first, half_lanes{},
                                 (k + static_cast<int>(lane))...) |
         __builtin_shufflevector(half_lanes{}, second,
                                 (k + static_cast<int>(lane))...);
}

// Lane i takes lane i + k, and zero past the last.
template <int k>
[[gnu::always_inline]] inline lanes later(lanes v) {
  constexpr auto all = std::make_index_sequence<16>{};
  return {lanes_from<k>(v.low, v.high, all),
          lanes_from<k>(v.high, half_lanes{}, all)};
}

// Lane i takes lane i - 1, and zero before the first.
[[gnu::always_inline]] inline lanes earlier_by_one(lanes v) {
  constexpr auto all = std::make_index_sequence<16>{};
  return {lanes_from<15>(half_lanes{}, v.low, all),
          lanes_from<15>(v.low, v.high, all)};
}

// The top bits of the lanes, bit i for lane i.
[[gnu::always_inline]] inline std::uint32_t bits_of(const half_lanes& v) {
#if defined(DAYBOOK_SSE2)
  return static_cast<std::uint32_t>(
      _mm_movemask_epi8(__builtin_bit_cast(__m128i, v)));
#else
  std::uint32_t bits = 0;
  for (int i = 0; i < 16; ++i) bits |= std::uint32_t{v[i] < 0} << i;
  return bits;
#endif
}

[[gnu::always_inline]] inline std::uint32_t bits_of(const lanes& v) {
  return bits_of(v.low) | bits_of(v.high) << 16;
}

#if defined(DAYBOOK_X86_64)
using wide_lanes = signed char __attribute__((vector_size(32)));

template <int k, std::size_t... lane>
[[gnu::always_inline]] inline wide_lanes lanes_from(
    wide_lanes first, wide_lanes second, std::index_sequence<lane...>) {
  return __builtin_shufflevector(first, second,
                                 (k + static_cast<int>(lane))...);
}

template <int k>
[[gnu::always_inline]] inline wide_lanes later(wide_lanes v) {
  return lanes_from<k>(v, wide_lanes{}, std::make_index_sequence<32>{});
}

[[gnu::always_inline]] inline wide_lanes earlier_by_one(wide_lanes v) {
  return lanes_from<31>(wide_lanes{}, v, std::make_index_sequence<32>{});
}

// Built for AVX2, so that no template built without it can take this in
// line: the readers built for AVX2 take in line all that they call
// (flatten), this too.
[[gnu::target("avx2")]] inline std::uint32_t bits_of(const wide_lanes& v) {
  return static_cast<std::uint32_t>(
      _mm256_movemask_epi8(__builtin_bit_cast(__m256i, v)));
}
#endif

template <typename Lanes>
[[gnu::always_inline]] inline Lanes load_lanes(const char* at) {
  if constexpr (std::is_same_v<Lanes, lanes>) {
    return {load_lanes<half_lanes>(at), load_lanes<half_lanes>(at + 16)};
  } else {
    Lanes v;
    std::memcpy(&v, at, sizeof v);
    return v;
  }
}

template <typename Lanes, std::size_t... lane>
[[gnu::always_inline]] inline Lanes first_lane_everywhere(
    Lanes v, std::index_sequence<lane...>) {
  return __builtin_shufflevector(v, v, (static_cast<int>(lane) * 0)...);
}

// `byte` in every lane: the first lane, shuffled into all. Where the byte
// comes only at run time, GCC builds a vector of 16 bytes from the first
// lane given at once, but one of 32 only from the first lane set apart, and
// builds the others a lane at a time: day 2 ran 20% more instructions on
// rows.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes every_lane(char byte) {
  const auto lane = static_cast<signed char>(byte);
  constexpr auto all = std::make_index_sequence<sizeof(Lanes)>{};
  if constexpr (std::is_same_v<Lanes, lanes>) {
    return {every_lane<half_lanes>(byte), every_lane<half_lanes>(byte)};
  } else if constexpr (sizeof(Lanes) == 16) {
    return first_lane_everywhere(Lanes{lane}, all);
  } else {
    Lanes first{};
    first[0] = lane;
    return first_lane_everywhere(first, all);
  }
}

// The lanes of `then` where `when` is all ones, of `otherwise` where it is
// all zeros. A vector of 32 lanes takes the top bit of each lane of `when`,
// one blend in AVX2; two of 16 take masks, as SSE2 has no blend.
template <typename Mask, typename Lanes>
[[gnu::always_inline]] inline Lanes select(Mask when, Lanes then,
                                           Lanes otherwise) {
  return when < 0 ? then : otherwise;
}

[[gnu::always_inline]] inline lanes select(lanes when, lanes then,
                                           lanes otherwise) {
  return (when & then) | (~when & otherwise);
}

// All ones in the lanes whose bytes lie from `low` to `high`, as unsigned
// bytes: those less `low` are at most high - low, which one signed
// comparison checks once 128 is taken off both sides.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes within(Lanes v, char low, char high) {
  return every_lane<Lanes>(static_cast<char>(high - low - 127)) >
         v - every_lane<Lanes>(static_cast<char>(low + 128));
}

// Returns the bits of the bytes among the 16 at `at` that equal `byte`: bit
// i for byte i. A walk over lines then takes the next one with a count of
// trailing zeros, without looking at the bytes between. In SSE2, which
// every x86-64 has, day 1 took 38% less time on 10^6 lines than with a loop
// one byte at a time.
inline std::uint64_t sixteen_byte_mask(const char* at, char byte) {
  return bits_of(load_lanes<half_lanes>(at) == every_lane<half_lanes>(byte));
}

// The same for the 64 bytes at `at`.
inline std::uint64_t byte_mask(const char* at, char byte) {
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < 4; ++i)
    mask |= sixteen_byte_mask(at + 16 * i, byte) << (16 * i);
  return mask;
}

// Returns the bits of the bytes among the 64 at `at` that are the digits
// "0" to "9": bit i for byte i.
inline std::uint64_t digit_mask(const char* at) {
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto bytes = load_lanes<half_lanes>(at + 16 * i);
    mask |= std::uint64_t{bits_of(within(bytes, '0', '9'))} << (16 * i);
  }
  return mask;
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
  std::array<char, 32> bytes{};            // "0" where a digit stands
  std::array<char, 32> digit_positions{};  // '\xFF' where a digit stands
  std::uint32_t line_bits = 0;             // bit i for each byte of the line
};

// Returns whether the 32 bytes at `at` start with a line of the template:
// a digit where it has a digit, its own byte anywhere else. A digit fits
// where the template has its "0" too. A reader built for AVX2 checks in
// one 32-byte comparison: day 1 takes 17% less time on lines of 5-digit
// numbers than with two 16-byte ones.
template <typename Lanes>
[[gnu::always_inline]] inline bool fits_template(const char* at,
                                                 const line_template& form) {
  const Lanes bytes = load_lanes<Lanes>(at);
  const Lanes fits = (bytes == load_lanes<Lanes>(form.bytes.data())) |
                     (within(bytes, '0', '9') &
                      load_lanes<Lanes>(form.digit_positions.data()));
  return (bits_of(fits) & form.line_bits) == form.line_bits;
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
  return read_run_with(fits_template<lanes>, read_pair_by_words, at, end, run,
                       lefts, rights, room);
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
  return read_run_with(fits_template<lanes>, read_pair_by_vectors, at, end, run,
                       lefts, rights, room);
}

// Each line checked in one 32-byte comparison, and all that it calls taken
// in line (flatten), the lanes' bits_of built for AVX2 too: as a call a
// line, day 1 ran 9% more instructions on lines of 5-digit numbers.
[[gnu::target("avx2"), gnu::flatten]] inline std::size_t read_run_by_avx2(
    const char*& at, const char* end, const run_layout& run,
    std::uint64_t* lefts, std::uint64_t* rights, std::size_t room) {
  return read_run_with(fits_template<wide_lanes>, read_pair_by_vectors, at, end,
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
// Where a walk over the lines of some contents stands: the line feeds of a
// 64-byte block at a time, as bits. Shared by lines() and the days that read
// their lines themselves.
struct line_walk {
  std::string_view contents;
  const char* line_start = nullptr;
  const char* block = nullptr;   // the first of the bytes the bits are of
  const char* next = nullptr;    // the next bytes to look at
  std::uint64_t line_feeds = 0;  // of the bytes at `block`, not taken yet
  // The last bytes, padded to a block. Kept here rather than made where
  // they are needed, which cost day 2 4% more instructions: the compiler
  // then kept fewer of its vector constants in registers across the loop.
  std::array<char, 64> last_block{};
};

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
