// The libFuzzer target of one day, built once a day: DAY_SOLVER and
// DAY_REFERENCE name its solver and its reference, DAY_SOLVER_AT its
// readers at a named processor level where it has them, and DAY_LARGE set
// to 1 makes the fuzz input the description of a large file (large_file).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "day_fuzz.hpp"
#include "daybook.hpp"
#include "fast_reading.hpp"
#include "reference.hpp"
#include "scan.hpp"

#if !defined(DAY_SOLVER) || !defined(DAY_REFERENCE) || !defined(DAY_LARGE)
#error "DAY_SOLVER, DAY_REFERENCE and DAY_LARGE must describe the target"
#endif
#if !defined(DAY_SOLVER_AT)
#define DAY_SOLVER_AT nullptr
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const daybook_fuzz::day_functions day = {DAY_SOLVER, DAY_REFERENCE,
                                           DAY_SOLVER_AT};
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if constexpr (DAY_LARGE != 0)
    daybook_fuzz::check_day_on_large_file(day, input);
  else
    daybook_fuzz::check_day(day, input);
  return 0;
}
