// Both solvers on arbitrary file contents: they finish, and they agree with
// the answers computed straight from the definitions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "daybook.hpp"
#include "reference.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  const auto lines = daybook::cut_lines(contents);
  if (daybook::solve_day01(lines) != daybook_test::day01_by_definition(lines))
    std::abort();
  if (daybook::solve_day02(lines) != daybook_test::day02_by_definition(lines))
    std::abort();
  return 0;
}
