// The reading of text a word and a vector at a time, shared by the toolkit
// and the fast reading of days 1 and 2: digits read eight bytes at once, the
// bits of the bytes of 64-byte blocks that equal a byte, and the one walk
// over the lines of a text that lines() and the days take. It knows nothing
// of days or answers.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

// SSE2, which every x86-64 has, gathers the bits of 16 bytes in one
// instruction; DAYBOOK_X86_64 marks the readers built for the instructions
// past it (fast_reading.hpp). A build with DAYBOOK_PORTABLE leaves them all
// out and reads as every other processor does, so that those readers are
// built and tested on an x86-64 too.
#if defined(__SSE2__) && !defined(DAYBOOK_PORTABLE)
#define DAYBOOK_SSE2 1
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && !defined(DAYBOOK_PORTABLE)
#define DAYBOOK_X86_64 1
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

// Returns the line from `start` to `end`, its line feed or the end of the
// contents, without one trailing CR, as cut_lines cuts it.
inline std::string_view line_before(const char* start, const char* end) {
  assert(start <= end);
  if (end != start && end[-1] == '\r') --end;
  return {start, static_cast<std::size_t>(end - start)};
}

// ---------------------------------------------------------------------------
// Vectors of 16 bytes
//
// The compilers' own vector type, whose operators work lane by lane: SSE2
// registers on an x86-64, and the plainest code the compiler finds on other
// processors.
//
// Each vector comes in two types of the same bytes. Signed lanes are what
// the instructions compare (SSE2 and AVX2 have only signed comparisons of
// bytes) and what a comparison gives, a mask of all ones or zero a lane.
// Sums and differences wrap modulo 256 in the instructions, but only in
// unsigned lanes in the language: an overflow of a signed lane is undefined,
// and g++'s UndefinedBehaviorSanitizer checks every lane. So every sum and
// difference of lanes is taken in unsigned lanes, which as_unsigned and
// as_signed move to and from without an instruction.

using half_lanes = signed char __attribute__((vector_size(16)));

// The unsigned lanes of the same bytes as `Lanes`. (GCC drops a vector
// attribute on an alias template, but keeps it on a class member's.)
template <typename Lanes>
struct unsigned_lanes_of {
  typedef unsigned char type __attribute__((vector_size(sizeof(Lanes))));
};
template <typename Lanes>
using unsigned_lanes = typename unsigned_lanes_of<Lanes>::type;

template <typename Lanes>
[[gnu::always_inline]] inline unsigned_lanes<Lanes> as_unsigned(Lanes v) {
  return __builtin_bit_cast(unsigned_lanes<Lanes>, v);
}

// The signed lanes `Lanes` of the bytes of `v`.
template <typename Lanes, typename Unsigned>
[[gnu::always_inline]] inline Lanes as_signed(Unsigned v) {
  static_assert(sizeof(Lanes) == sizeof(Unsigned));
  return __builtin_bit_cast(Lanes, v);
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

template <typename Lanes>
[[gnu::always_inline]] inline Lanes load_lanes(const char* at) {
  Lanes v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

template <typename Lanes, std::size_t... lane>
[[gnu::always_inline]] inline Lanes first_lane_everywhere(
    Lanes v, std::index_sequence<lane...>) {
  return __builtin_shufflevector(v, v, (static_cast<int>(lane) * 0)...);
}

// `byte` in every lane of a vector of 16 or 32, signed or unsigned: the
// first lane, shuffled into all. Where the byte comes only at run time, GCC
// builds a vector of 32 lanes a lane at a time unless its first lane is set
// apart first.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes every_lane(char byte) {
  using lane_type = std::remove_cvref_t<decltype(Lanes{}[0])>;
  const auto lane = static_cast<lane_type>(byte);
  constexpr auto all = std::make_index_sequence<sizeof(Lanes)>{};
  if constexpr (sizeof(Lanes) == 16) {
    return first_lane_everywhere(Lanes{lane}, all);
  } else {
    Lanes first{};
    first[0] = lane;
    return first_lane_everywhere(first, all);
  }
}

// All ones in the lanes whose bytes lie from `low` to `high`, as unsigned
// bytes: those less `low` are at most high - low, which one signed
// comparison checks once 128 is taken off both sides.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes within(Lanes v, char low, char high) {
  using bytes = unsigned_lanes<Lanes>;
  return every_lane<Lanes>(static_cast<char>(high - low - 127)) >
         as_signed<Lanes>(as_unsigned(v) -
                          every_lane<bytes>(static_cast<char>(low + 128)));
}

// Returns the bits of the bytes among the 16 at `at` that equal `byte`: bit
// i for byte i. A walk over lines then takes the next one with a count of
// trailing zeros, without looking at the bytes between.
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
// bytes at a time, which std::count does a byte at a time.
inline std::size_t count_bytes(std::string_view text, char byte) {
  std::size_t count = 0;
  std::size_t offset = 0;
  for (; text.size() - offset >= 64; offset += 64)
    count += static_cast<std::size_t>(
        bit_count(byte_mask(text.data() + offset, byte)));
  for (; offset < text.size(); ++offset) count += text[offset] == byte;
  return count;
}

// ---------------------------------------------------------------------------
// The line walk
//
// The lines of a text, as cut_lines cuts them, found from the bits of the
// line feeds of 64 bytes at a time rather than with one memchr call a line.
// Every pointer of the walk stays within the text or at its end, and the
// last bytes of the text, fewer than a block, are copied into a block of
// their own padded with zeros: the one place where a read could pass the
// end of any text.

// Where a walk over the lines of a text stands.
struct line_walk {
  std::string_view contents;
  const char* line_start = nullptr;
  const char* block = nullptr;   // the first of the bytes the bits are of
  const char* next = nullptr;    // the next bytes to look at
  std::uint64_t line_feeds = 0;  // of the bytes at `block`, not taken yet
  // The last bytes, padded to a block. Kept here rather than made where
  // they are needed: the compiler then keeps more of a day's vector
  // constants in registers across its loop.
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
      walk.last_block.fill('\0');
      std::memcpy(walk.last_block.data(), walk.next,
                  static_cast<std::size_t>(end - walk.next));
      walk.line_feeds = byte_mask(walk.last_block.data(), '\n');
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
