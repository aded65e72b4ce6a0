// The processor levels that the fast readers are written for, asked once,
// the dispatch to a reader built for one, and the lanes of 16 and 32 bytes
// that they read in, under the same names at either width, so that a check
// is written once. It knows nothing of texts or days.
#pragma once

#include <atomic>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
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

namespace daybook::lanes {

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

#if defined(DAYBOOK_X86_64)
// The digits that the readers built for AVX2 read with SSSE3 and SSE4.1,
// of the 16 bytes at `first` and of those at `second`: lane i of each from
// byte order[i] or a zero where that is negative (pshufb), combined by
// multiplications that add neighbours (pmaddubsw, pmaddwd) into four values
// of four digits, and those in pairs (packusdw, pmaddwd) into two values of
// eight, a half of 64 bits for each 16 bytes, the more significant value in
// its low 32 bits. Built for those instructions as its callers are, which
// cannot force it in line into a function built without them.
using words16 = std::uint64_t __attribute__((vector_size(16)));

[[gnu::target("ssse3,sse4.1")]] inline words16 eight_digit_values(
    const char* first, const char* first_order, const char* second,
    const char* second_order) {
  using bytes = char __attribute__((vector_size(16)));
  using shorts = short __attribute__((vector_size(16)));
  using ints = int __attribute__((vector_size(16)));
  using digits = unsigned_lanes<lanes16>;
  const digits zero = every_lane<digits>('0');
  const bytes tens = __builtin_bit_cast(bytes, shorts{} + 0x010A);
  const shorts hundreds = __builtin_bit_cast(shorts, ints{} + 0x00010064);
  const bytes of_first = __builtin_ia32_pshufb128(
      __builtin_bit_cast(bytes, as_unsigned(load_lanes<lanes16>(first)) - zero),
      load_lanes<bytes>(first_order));
  const bytes of_second = __builtin_ia32_pshufb128(
      __builtin_bit_cast(bytes,
                         as_unsigned(load_lanes<lanes16>(second)) - zero),
      load_lanes<bytes>(second_order));
  const ints fours_of_first = __builtin_ia32_pmaddwd128(
      __builtin_ia32_pmaddubsw128(of_first, tens), hundreds);
  const ints fours_of_second = __builtin_ia32_pmaddwd128(
      __builtin_ia32_pmaddubsw128(of_second, tens), hundreds);
  return __builtin_bit_cast(
      words16, __builtin_ia32_pmaddwd128(
                   __builtin_ia32_packusdw128(fours_of_first, fours_of_second),
                   __builtin_bit_cast(shorts, ints{} + 0x00012710)));
}
#endif

// ---------------------------------------------------------------------------
// The readers of each level, and the dispatch to them

// The readers of every processor, digits a word of eight bytes at a time
// and other bytes in lanes of 16, and those built for AVX2, bytes in lanes
// of 32 and digits read with SSSE3 and SSE4.1. Each names its level, for a
// body and a test, and the lanes of a check written once for either.
struct baseline_readers {
  static constexpr lanes::level level = lanes::level::baseline;
  static constexpr bool vectors = false;
  using byte_lanes = lanes16;
};
struct avx2_readers {
  static constexpr lanes::level level = lanes::level::avx2;
  static constexpr bool vectors = true;
  using byte_lanes = lanes32;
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

}  // namespace daybook::lanes
