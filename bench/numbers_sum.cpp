// Every number of a file, summed, for the benchmark of numbers(): it reads
// input/01 from the working directory and prints how many numbers it holds
// and their sum, wrapping. Built twice: with numbers() (NUMBERS_SUM_PLAIN=0),
// and with a plain loop over the bytes, one at a time (NUMBERS_SUM_PLAIN=1),
// to show what its word-at-a-time reading gains.
#include <cstdint>
#include <string_view>

#include "daybook.hpp"

namespace {

using daybook::answers;

#if NUMBERS_SUM_PLAIN
bool is_digit(char c) { return c >= '0' && c <= '9'; }

answers solve(std::string_view contents) {
  std::uint64_t count = 0;
  std::uint64_t sum = 0;
  std::size_t at = 0;
  while (at < contents.size()) {
    if (!is_digit(contents[at])) {
      ++at;
      continue;
    }
    const bool negative = at > 0 && contents[at - 1] == '-';
    std::uint64_t value = 0;
    for (; at < contents.size() && is_digit(contents[at]); ++at)
      value = value * 10 + static_cast<std::uint64_t>(contents[at] - '0');
    ++count;
    sum += negative ? 0 - value : value;  // wraps
  }
  return {count, sum};
}
#else
answers solve(std::string_view contents) {
  std::uint64_t count = 0;
  std::uint64_t sum = 0;
  for (const daybook::integer value : daybook::numbers(contents)) {
    ++count;
    sum += static_cast<std::uint64_t>(value);  // wraps
  }
  return {count, sum};
}
#endif

}  // namespace

int main() {
  daybook::print_answers(solve(daybook::slurp_file(daybook::input_path(1))));
  return 0;
}
