// parse_int and parse_decimal by their literal rules, one character at a
// time in 128-bit arithmetic reduced modulo 2^64, with no cleverness: for
// the tests and the `parse_int` fuzz target to check the readers against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "daybook.hpp"

namespace daybook_test {

namespace integers_internal {

__extension__ using wide = unsigned __int128;
constexpr wide two_to_the_64 = wide{1} << 64;

inline int digit_of(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

}  // namespace integers_internal

// An optional sign before anything more, then an optional base prefix
// ("0b", "0o", "0d", "0z", "0x") before anything more, then the digits of
// the base, with underscores skipped, up to the first byte that is neither.
inline daybook::integer parse_int_by_definition(std::string_view text) {
  using integers_internal::two_to_the_64;
  using integers_internal::wide;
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
    const int digit = integers_internal::digit_of(text[at]);
    if (digit < 0 || digit >= base) break;
    value = (value * static_cast<wide>(base) + static_cast<wide>(digit)) %
            two_to_the_64;
  }
  if (negative) value = (two_to_the_64 - value) % two_to_the_64;
  return static_cast<daybook::integer>(static_cast<std::uint64_t>(value));
}

// An optional "-", then the decimal digits up to the first byte that is
// none.
inline daybook::integer parse_decimal_by_definition(std::string_view text) {
  using integers_internal::two_to_the_64;
  using integers_internal::wide;
  const bool negative = !text.empty() && text[0] == '-';
  wide value = 0;
  for (std::size_t at = negative ? 1 : 0;
       at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    value = (value * 10 + static_cast<wide>(text[at] - '0')) % two_to_the_64;
  if (negative) value = (two_to_the_64 - value) % two_to_the_64;
  return static_cast<daybook::integer>(static_cast<std::uint64_t>(value));
}

}  // namespace daybook_test
