// The integer readers against a second, deliberately plain reading of the
// same rules: one character at a time, in 128-bit arithmetic reduced modulo
// 2^64. parse_int and parse_decimal both.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "daybook.hpp"

namespace {

__extension__ using wide = unsigned __int128;
constexpr wide two_to_the_64 = wide{1} << 64;

// Letters of either case count from 10 up to 35, whatever the base; the caller rejects a digit
// that its base does not have.
int digit_of(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

std::uint64_t read_plainly(std::string_view text) {
  std::size_t at = 0;
  bool negative = false;
  // A sign standing alone is not skipped, so the digit loop stops at it and the result is 0.
  if (text.size() >= 2 && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    at = 1;
  }
  int base = 10;
  // A prefix counts only with a character after it: "0x" reads as 0 and stops at the x. "-0x1f"
  // finds x at index 4, takes base 16 and reads 31, then negates it. The letters are lowercase, so
  // "0X1f" reads as 0.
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
    const int digit = digit_of(text[at]);
    if (digit < 0 || digit >= base) break;
    // Reducing at every step keeps the value below 2^64, so the next product and sum stay far
    // below 2^128.
    value = (value * static_cast<wide>(base) + static_cast<wide>(digit)) %
            two_to_the_64;
  }
  // The second reduction matters for zero, where 2^64 - 0 would otherwise stay 2^64; "-1" gives
  // 2^64 - 1.
  if (negative) value = (two_to_the_64 - value) % two_to_the_64;
  return static_cast<std::uint64_t>(value);
}

// parse_decimal's rules: an optional "-", then decimal digits only.
std::uint64_t read_decimal_plainly(std::string_view text) {
  // For "-" alone the loop never runs, which leaves 0.
  const bool negative = !text.empty() && text[0] == '-';
  wide value = 0;
  for (std::size_t at = negative ? 1 : 0;
       at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    value = (value * 10 + static_cast<wide>(text[at] - '0')) % two_to_the_64;
  if (negative) value = (two_to_the_64 - value) % two_to_the_64;
  return static_cast<std::uint64_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (static_cast<std::uint64_t>(daybook::parse_int(text)) !=
      read_plainly(text))
    std::abort();
  if (static_cast<std::uint64_t>(daybook::parse_decimal(text)) !=
      read_decimal_plainly(text))
    std::abort();
  return 0;
}
