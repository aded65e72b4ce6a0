// One solver on arbitrary file contents: whatever way it reads them, it must
// give the answers of the literal composition (cut_lines, split, parse_int,
// then the day's own steps). Built once a day, with DAY_SOLVER and
// DAY_REFERENCE naming the day's two functions.
//
// With DAY_LARGE set, the fuzz input describes a large file instead, so
// that the fuzzer reaches what only long files do (day 1 counts its values
// from 65,536 lines on and sorts long columns by radix): its first three
// bytes give a repeat count and a stride, and the rest, repeated, is the
// body of the file, each copy followed by a line of two numbers that the
// stride spreads apart.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "daybook.hpp"
#include "fast_reading.hpp"
#include "reference.hpp"
#include "scan.hpp"

#if !defined(DAY_SOLVER) || !defined(DAY_REFERENCE)
#error "DAY_SOLVER and DAY_REFERENCE must name the day's solver and reference"
#endif

namespace {

#if DAY_LARGE
// Files of at most this many bytes keep a run fast enough to fuzz.
constexpr std::size_t largest_file = std::size_t{1} << 20;

std::string expand(std::string_view description) {
  if (description.size() < 3) return std::string(description);
  const auto byte = [&](std::size_t at) {
    return static_cast<std::uint64_t>(
        static_cast<unsigned char>(description[at]));
  };
  const std::uint64_t wanted = 2 * (byte(0) | byte(1) << 8);
  // Strides of 2^0 to 2^39 spread the values across day 1's window of
  // counts and its 32-bit keys.
  const std::uint64_t stride = std::uint64_t{1} << (byte(2) % 40);
  const std::string_view body = description.substr(3);
  const std::size_t copies =
      std::min<std::size_t>(wanted, largest_file / (body.size() + 48));
  std::string file;
  file.reserve(copies * (body.size() + 48));
  for (std::uint64_t copy = 0; copy < copies; ++copy) {
    file += body;
    file += '\n';
    file += std::to_string(copy * stride);  // wraps by design
    file += "   ";
    file += std::to_string((copies - copy) * stride);
    file += '\n';
  }
  return file;
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
#if DAY_LARGE
  const std::string expanded = expand(input);
  const std::string_view contents = expanded;
#else
  const std::string_view contents = input;
#endif
  const daybook::answers expected = DAY_REFERENCE(contents);
  if (DAY_SOLVER(contents) != expected) std::abort();
#if defined(DAY_SOLVER_AT)
  // A day with readers for each processor level, at every level this one
  // runs.
  for (const daybook::scan::level at : daybook::scan::all_levels)
    if (daybook::scan::runs(at) && DAY_SOLVER_AT(contents, at) != expected)
      std::abort();
#endif
  return 0;
}
