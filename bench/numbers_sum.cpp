// Every number of a file, summed, for the benchmark of numbers(): it reads
// input/01 from the working directory and prints how many numbers it holds
// and their sum, wrapping. Built twice: with numbers() (NUMBERS_SUM_PLAIN=0),
// and with a plain loop over the bytes, one at a time (NUMBERS_SUM_PLAIN=1),
// to show what its word-at-a-time reading gains.
#include <cstdint>
#include <string_view>

#include "daybook.hpp"
#include "plain_numbers.hpp"

namespace {

using daybook::answers;

#if NUMBERS_SUM_PLAIN
answers solve(std::string_view contents) {
  std::uint64_t count = 0;
  const std::uint64_t sum =
      daybook_bench::sum_numbers_byte_by_byte(contents, count);
  return {count, static_cast<daybook::integer>(sum)};
}
#else
answers solve(std::string_view contents) {
  std::uint64_t count = 0;
  std::uint64_t sum = 0;
  for (const daybook::integer value : daybook::numbers(contents)) {
    ++count;
    sum += static_cast<std::uint64_t>(value);  // wraps
  }
  return {count, static_cast<daybook::integer>(sum)};
}
#endif

}  // namespace

int main() {
  daybook::print_answers(solve(daybook::slurp_file(daybook::input_path(1))));
  return 0;
}
