// One solver on arbitrary file contents: whatever way it reads them, it must
// give the answers of the literal composition (cut_lines, split, parse_int,
// then the day's own steps). Built once a day, with DAY_SOLVER and
// DAY_REFERENCE naming the day's two functions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "daybook.hpp"
#include "reference.hpp"

#if !defined(DAY_SOLVER) || !defined(DAY_REFERENCE)
#error "DAY_SOLVER and DAY_REFERENCE must name the day's solver and reference"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  if (DAY_SOLVER(contents) != DAY_REFERENCE(contents)) std::abort();
  return 0;
}
