// The integer readers against a second, deliberately plain reading of the
// same rules (tests/reference/integers.hpp): parse_int and parse_decimal
// both.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "daybook.hpp"
#include "integers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (daybook::parse_int(text) != daybook_test::parse_int_by_definition(text))
    std::abort();
  if (daybook::parse_decimal(text) !=
      daybook_test::parse_decimal_by_definition(text))
    std::abort();
  return 0;
}
