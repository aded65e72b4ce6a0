// parse_int by its literal definition: one character at a time, in 128-bit
// arithmetic reduced modulo 2^64, for the tests and the parse_int fuzz
// target to check the toolkit's readers against. Nothing here calls them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace daybook_test {

// The value of a digit, 0-9 then a-z and A-Z for 10 to 35, or -1.
inline int digit_by_definition(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

// parse_int's rules as daybook.hpp states them, giving the bits of the
// result: a sign when more text follows it, a base prefix when more text
// follows it, underscores skipped, digits below the base up to the first
// other byte, the value modulo 2^64.
inline std::uint64_t parse_int_by_definition(std::string_view text) {
  __extension__ using wide = unsigned __int128;
  constexpr wide two_to_the_64 = wide{1} << 64;
  std::size_t at = 0;
  bool negative = false;
  if (text.size() >= 2 && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    at = 1;
  }
  int base = 10;
  if (text.size() - at >= 3 && text[at] == '0') {
    constexpr std::string_view letters = "bodzx";
    constexpr int bases[] = {2, 8, 10, 12, 16};
    const std::size_t which = letters.find(text[at + 1]);
    if (which != std::string_view::npos) {
      base = bases[which];
      at += 2;
    }
  }
  wide value = 0;
  for (; at < text.size(); ++at) {
    if (text[at] == '_') continue;
    const int digit = digit_by_definition(text[at]);
    if (digit < 0 || digit >= base) break;
    value = (value * static_cast<wide>(base) + static_cast<wide>(digit)) %
            two_to_the_64;
  }
  if (negative) value = (two_to_the_64 - value) % two_to_the_64;
  return static_cast<std::uint64_t>(value);
}

}  // namespace daybook_test
