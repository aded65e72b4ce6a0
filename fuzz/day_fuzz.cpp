// One solver on arbitrary file contents: reading plain lines its own fast
// way, it must give the answers of the literal composition (cut_lines,
// split, parse_int, then the day's own steps). Built once a day, with DAY
// set to the day's number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "daybook.hpp"
#include "reference.hpp"

namespace {

#if DAY == 1
constexpr auto solve = daybook::solve_day01;
constexpr auto by_definition = daybook_test::day01_by_definition;
#elif DAY == 2
constexpr auto solve = daybook::solve_day02;
constexpr auto by_definition = daybook_test::day02_by_definition;
#else
#error "DAY must be 1 or 2"
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  if (solve(contents) != by_definition(contents)) std::abort();
  return 0;
}
