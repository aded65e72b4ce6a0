// Both solvers on arbitrary file contents: they finish, and they agree with
// the answers of the literal composition of the definitions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "daybook.hpp"
#include "reference.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  if (daybook::solve_day01(contents) !=
      daybook_test::day01_by_definition(contents))
    std::abort();
  if (daybook::solve_day02(contents) !=
      daybook_test::day02_by_definition(contents))
    std::abort();
  return 0;
}
