// A day written the plain way, as tools/new-day starts one, for the
// benchmark beside day 2's own reader: it reads input/02 from the working
// directory, sums every field of every line that is not empty, and prints
// the count of those lines and the sum. Built twice: with the lazy forms
// that the skeleton teaches (PLAIN_DAY_LISTS=0), and with the lists that
// cut_lines and split return (PLAIN_DAY_LISTS=1).
#include <cstdint>
#include <string_view>

#include "daybook.hpp"

namespace {

using daybook::answers;

#if PLAIN_DAY_LISTS
answers solve(std::string_view contents) {
  std::uint64_t records = 0;
  std::uint64_t sum = 0;
  for (const std::string_view line : daybook::cut_lines(contents)) {
    if (line.empty()) continue;
    ++records;
    for (const std::string_view field : daybook::split(line, " "))
      sum += static_cast<std::uint64_t>(daybook::parse_int(field));  // wraps
  }
  return {records, static_cast<daybook::integer>(sum)};
}
#else
// The loop of the skeleton, word for word.
answers solve(std::string_view contents) {
  std::uint64_t records = 0;
  std::uint64_t sum = 0;
  for (const std::string_view line : daybook::lines(contents)) {
    if (line.empty()) continue;  // an empty line carries no record
    ++records;
    for (const std::string_view field : daybook::fields(line, " "))
      sum += static_cast<std::uint64_t>(daybook::parse_int(field));  // wraps
  }
  return {records, static_cast<daybook::integer>(sum)};
}
#endif

}  // namespace

int main() {
  daybook::print_answers(solve(daybook::slurp_file(daybook::input_path(2))));
  return 0;
}
