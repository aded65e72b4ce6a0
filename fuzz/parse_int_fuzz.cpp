// The integer readers against a second, deliberately plain reading of the
// same rules: one character at a time, in 128-bit arithmetic reduced modulo
// 2^64. parse_int and parse_decimal both; parse_int's is shared with the
// tests (tests/reference/integers.hpp).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "daybook.hpp"
#include "integers.hpp"

namespace {

__extension__ using wide = unsigned __int128;
constexpr wide two_to_the_64 = wide{1} << 64;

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
      daybook_test::parse_int_by_definition(text))
    std::abort();
  if (static_cast<std::uint64_t>(daybook::parse_decimal(text)) !=
      read_decimal_plainly(text))
    std::abort();
  return 0;
}
