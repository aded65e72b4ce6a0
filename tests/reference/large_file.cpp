// The large files of the fuzz targets by their definition (reference.hpp),
// a byte at a time, for the tests and the fuzz targets to check
// daybook_fuzz::large_file against.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "reference.hpp"

namespace daybook_test {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string large_file_by_definition(std::string_view description) {
  if (description.size() < 7) return std::string(description);
  const auto byte = [&](std::size_t at) -> std::uint64_t {
    return static_cast<unsigned char>(description[at]);
  };
  const std::uint64_t copies = byte(0) + 256 * byte(1) + 65536 * byte(2);
  std::uint64_t stride =
      byte(3) + 256 * byte(4) + 65536 * byte(5) + 16777216 * byte(6);
  // A stride of 2^31 or more is negative: less 2^32, modulo 2^64.
  if (stride >= std::uint64_t{1} << 31) stride -= std::uint64_t{1} << 32;
  const std::string_view body = description.substr(7);
  std::string file;
  for (std::uint64_t copy = 0; copy < copies && !body.empty(); ++copy) {
    const std::uint64_t shift = copy * stride;  // wraps
    std::string text;
    std::size_t at = 0;
    while (at < body.size()) {
      if (shift == 0 || !is_digit(body[at])) {
        text += body[at];
        ++at;
        continue;
      }
      std::uint64_t value = 0;
      while (at < body.size() && is_digit(body[at])) {
        value = value * 10 + static_cast<std::uint64_t>(body[at] - '0');
        ++at;
      }
      text += std::to_string(value + shift);  // wraps
    }
    if (file.size() + text.size() > std::size_t{1} << 20) break;
    file += text;
  }
  return file;
}

}  // namespace daybook_test
