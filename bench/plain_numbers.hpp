// Every number of a text read the plain way, a byte at a time, as a day
// without numbers() would: the benchmarks of numbers() time it beside them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace daybook_bench {

// Returns the sum of every number of `text` by the rules of numbers(),
// wrapping, with how many there are in `count`.
inline std::uint64_t sum_numbers_byte_by_byte(std::string_view text,
                                              std::uint64_t& count) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  std::uint64_t sum = 0;
  count = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    if (!is_digit(text[at])) {
      ++at;
      continue;
    }
    const bool negative = at > 0 && text[at - 1] == '-';
    std::uint64_t value = 0;
    for (; at < text.size() && is_digit(text[at]); ++at)
      value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
    ++count;
    sum += negative ? 0 - value : value;  // wraps
  }
  return sum;
}

}  // namespace daybook_bench
