// Day 2 on arbitrary file contents: the solver, which reads plain lines
// straight from the contents, must give the answers of the literal
// composition (cut_lines, split, parse_int, then the day's own steps).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "daybook.hpp"
#include "reference.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  if (daybook::solve_day02(contents) !=
      daybook_test::day02_by_definition(contents))
    std::abort();
  return 0;
}
