#include "day_fuzz.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace daybook_fuzz {

void check_day(const day_functions& day, std::string_view contents) {
  const daybook::answers expected = day.by_definition(contents);
  if (day.solve(contents) != expected) std::abort();
  if (day.solve_at == nullptr) return;
  for (const daybook::scan::level at : daybook::scan::all_levels)
    if (daybook::scan::runs(at) && day.solve_at(contents, at) != expected)
      std::abort();
}

// Files of at most this many bytes keep a run fast enough to fuzz.
constexpr std::size_t largest_file = std::size_t{1} << 20;

std::string large_file(std::string_view description) {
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

}  // namespace daybook_fuzz
