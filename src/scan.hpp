// The reading of text a word and a vector at a time, for the toolkit and
// days 1 and 2 alike: processor levels and the dispatch to them, padded
// views, digits eight bytes at once, lanes of 16 and 32 bytes, the bits of
// 64-byte blocks, and the one line walk. It knows nothing of days.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

// SSE2, which every x86-64 has, gathers the bits of 16 bytes in one
// instruction; DAYBOOK_X86_64 marks the readers built past it. With
// DAYBOOK_PORTABLE, an x86-64 builds and tests other processors' readers.
#if defined(__SSE2__) && !defined(DAYBOOK_PORTABLE)
#define DAYBOOK_SSE2 1
#endif
#if defined(__x86_64__) && !defined(DAYBOOK_PORTABLE)
#define DAYBOOK_X86_64 1
#endif

namespace daybook::scan {

// ---------------------------------------------------------------------------
// Levels

// The processor levels that the readers are written for: `baseline`, every
// processor (on an x86-64, SSE2), and `avx2`, with the SSSE3, SSE4.1,
// POPCNT, BMI1 and BMI2 that every processor with AVX2 has.
enum class level { baseline, avx2 };

inline constexpr level all_levels[] = {level::baseline, level::avx2};

inline const char* level_name(level which) {
  return which == level::avx2 ? "avx2" : "baseline";
}

// The highest level this processor runs, asked once.
inline level detected_level() {
  static const level detected = [] {
#if defined(DAYBOOK_X86_64)
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("ssse3") &&
        __builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("popcnt") &&
        __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2"))
      return level::avx2;
#endif
    return level::baseline;
  }();
  return detected;
}

// Whether this processor runs the readers of `which`.
inline bool runs(level which) { return which <= detected_level(); }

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

// Returns the value of eight digit values (0 to 9, one a byte, the first the
// most significant) in the low 32 bits: pairs, then fours, then the eight,
// with three multiplications instead of eight, the SWAR method of Wojciech
// Mula and Daniel Lemire's "Faster integer parsing", in load order.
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

// Returns the value of the first `count` (1 to 8) digit values of a word,
// shifted up so that zeros come before them and the rest goes.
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
      value = value * powers_of_ten[8] + eight_digits_value(digits);  // wraps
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
// Lanes of 16 and 32 bytes
//
// The compilers' own vector types, whose operators work lane by lane, lane
// i holding byte i: SSE2 registers (16 bytes) and AVX2 ones (32) on an
// x86-64. Every helper takes either width, so that a check is written once,
// and is put in line into a reader built for AVX2 (at_level): no call may
// pass 32 bytes between functions built with and without AVX. Comparisons
// are of signed lanes; sums and differences wrap in unsigned lanes only (a
// signed overflow is undefined, and g++'s UndefinedBehaviorSanitizer checks
// it), which as_unsigned and as_signed move between without an instruction.

using lanes16 = signed char __attribute__((vector_size(16)));
using lanes32 = signed char __attribute__((vector_size(32)));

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

// `byte` in every lane, signed or unsigned: the first lane, shuffled into
// all. With the byte known only at run time, GCC builds {byte} of 32 lanes a
// lane at a time, and {} with a first lane set worse for 16 lanes.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes every_lane(char byte) {
  const auto lane =
      static_cast<std::remove_cvref_t<decltype(Lanes{}[0])>>(byte);
  Lanes first{lane};
  if constexpr (sizeof first == 32) {
    first = Lanes{};
    first[0] = lane;
  }
  return first_lane_everywhere(first, std::make_index_sequence<sizeof first>{});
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

template <int k, typename Lanes, std::size_t... lane>
[[gnu::always_inline]] inline Lanes lanes_from(Lanes first, Lanes second,
                                               std::index_sequence<lane...>) {
  return __builtin_shufflevector(first, second,
                                 (k + static_cast<int>(lane))...);
}

// Lane i takes lane i + k, and zero past the last.
template <int k, typename Lanes>
[[gnu::always_inline]] inline Lanes later(Lanes v) {
  return lanes_from<k>(v, Lanes{}, std::make_index_sequence<sizeof v>{});
}

// Lane i takes lane i - 1, and zero before the first.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes earlier_by_one(Lanes v) {
  constexpr int last = sizeof v - 1;
  return lanes_from<last>(Lanes{}, v, std::make_index_sequence<sizeof v>{});
}

// The lanes of `then` where the top bit of `when`, signed lanes of the same
// width, is set, of `otherwise` elsewhere: one blend.
template <typename Lanes, typename When>
[[gnu::always_inline]] inline Lanes select(When when, Lanes then,
                                           Lanes otherwise) {
  static_assert(sizeof(When) == sizeof(Lanes));
  return when < 0 ? then : otherwise;
}

// The top bits of the lanes, bit i for lane i: one instruction of SSE2, or
// of AVX2 built for it (by reference, as clang asks of a call from a
// function built without), and a loop on other processors.
template <typename Lanes>
[[gnu::always_inline]] inline std::uint32_t bits_of(const Lanes& v) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < sizeof v; ++i)
    bits |= std::uint32_t{v[i] < 0} << i;
  return bits;
}
#if defined(DAYBOOK_SSE2)
[[gnu::always_inline]] inline std::uint32_t bits_of(const lanes16& v) {
  using bytes = char __attribute__((vector_size(16)));
  return static_cast<std::uint32_t>(  // _mm_movemask_epi8
      __builtin_ia32_pmovmskb128(__builtin_bit_cast(bytes, v)));
}
#endif
#if defined(DAYBOOK_X86_64)
[[gnu::target("avx2")]] inline std::uint32_t bits_of(const lanes32& v) {
  using bytes = char __attribute__((vector_size(32)));
  return static_cast<std::uint32_t>(  // _mm256_movemask_epi8
      __builtin_ia32_pmovmskb256(__builtin_bit_cast(bytes, v)));
}
#endif

// ---------------------------------------------------------------------------
// The readers of each level, and the dispatch to them

// The readers of every processor, a word of eight bytes at a time, and
// those built for AVX2, 32 bytes in the lanes of one register and digits
// read with SSSE3 and SSE4.1. Each names its level, for a body and a test.
struct baseline_readers {
  static constexpr scan::level level = scan::level::baseline;
  static constexpr bool vectors = false;
};
struct avx2_readers {
  static constexpr scan::level level = scan::level::avx2;
  static constexpr bool vectors = true;
};

#if defined(DAYBOOK_X86_64)
// Everything `body` calls is put in line here (flatten), built for AVX2.
template <typename Body>
[[gnu::target("avx2,ssse3,sse4.1,popcnt,bmi,bmi2"), gnu::flatten]] inline auto
with_avx2(Body& body) {
  return body(avx2_readers{});
}
#endif

#if !defined(NDEBUG)
// How often at_level has handed out each level's readers, with assertions,
// for the tests that a day runs its level, which its answers cannot show.
inline std::atomic<std::uint64_t> readers_handed_out[std::size(all_levels)];
#endif

// Returns body(readers) with the readers of level `which`, which the
// processor must run, in a function built for its instructions: `body`, a
// generic lambda, is put in line, __attribute__((always_inline)).
template <typename Body>
inline auto at_level([[maybe_unused]] level which, Body&& body) {
  assert(runs(which));
  const auto counted = [&body](auto readers) __attribute__((always_inline)) {
#if !defined(NDEBUG)
    readers_handed_out[static_cast<std::size_t>(decltype(readers)::level)]
        .fetch_add(1, std::memory_order_relaxed);
#endif
    return body(readers);
  };
#if defined(DAYBOOK_X86_64)
  if (which == level::avx2) return with_avx2(counted);
#endif
  return counted(baseline_readers{});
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
    bits |= std::uint64_t{bits_of(test(load_lanes<lanes16>(at + i)))} << i;
  return bits;
}

// The test of the lanes that equal `byte`.
inline auto equals(char byte) {
  return
      [wanted = every_lane<lanes16>(byte)](lanes16 v) { return v == wanted; };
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
  return block_bits<64>(at, [](lanes16 v) { return within(v, '0', '9'); });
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
