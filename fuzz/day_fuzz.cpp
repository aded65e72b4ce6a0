#include "day_fuzz.hpp"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "reference.hpp"

namespace daybook_fuzz {

void check_day(const day_functions& day, std::string_view contents) {
  const daybook::answers expected = day.by_definition(contents);
  if (day.solve(contents) != expected) std::abort();
  if (day.solve_at == nullptr) return;
  for (const daybook::scan::level at : daybook::scan::all_levels)
    if (daybook::scan::runs(at) && day.solve_at(contents, at) != expected)
      std::abort();
}

namespace {

// A piece of the body: the text before a run of decimal digits, and the
// run's value modulo 2^64; the last piece of a body that does not end in a
// digit has no run.
struct piece {
  std::string_view text;
  std::uint64_t value = 0;
  bool has_digits = false;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::vector<piece> pieces_of(std::string_view body) {
  std::vector<piece> pieces;
  std::size_t at = 0;
  while (at < body.size()) {
    const std::size_t start = at;
    while (at < body.size() && !is_digit(body[at])) ++at;
    piece next{.text = body.substr(start, at - start)};
    for (; at < body.size() && is_digit(body[at]); ++at) {
      next.value = next.value * 10 + static_cast<std::uint64_t>(body[at] - '0');
      next.has_digits = true;
    }
    pieces.push_back(next);
  }
  return pieces;
}

// Reads `bytes` as an unsigned number, least significant byte first.
std::uint64_t little_endian(std::string_view bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = bytes.size(); i-- > 0;)
    value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

}  // namespace

std::string large_file(std::string_view description) {
  if (description.size() < large_header_bytes) return std::string(description);
  const std::uint64_t copies = little_endian(description.substr(0, 3));
  // Two's complement, widened with its sign: a negative stride shifts the
  // numbers down, which wraps them to 20 digits.
  const auto stride = static_cast<std::uint64_t>(static_cast<std::int64_t>(
      static_cast<std::int32_t>(little_endian(description.substr(3, 4)))));
  const std::string_view body = description.substr(large_header_bytes);
  std::string file;
  if (body.empty()) return file;
  const std::vector<piece> pieces = pieces_of(body);
  file.reserve(largest_file);
  std::uint64_t shift = 0;
  for (std::uint64_t copy = 0; copy < copies; ++copy, shift += stride) {
    const std::size_t before = file.size();
    if (shift == 0) {
      file += body;
    } else {
      for (const piece& p : pieces) {
        file += p.text;
        if (!p.has_digits) continue;
        std::array<char, 20> digits{};  // 2^64 - 1 has 20
        const auto written =
            std::to_chars(digits.data(), digits.data() + digits.size(),
                          p.value + shift);  // wraps
        file.append(digits.data(), written.ptr);
      }
    }
    if (file.size() > largest_file) {
      file.resize(before);
      break;
    }
  }
  return file;
}

void check_day_on_large_file(const day_functions& day,
                             std::string_view description) {
  const std::string file = large_file(description);
  if (file != daybook_test::large_file_by_definition(description)) std::abort();
  check_day(day, file);
}

}  // namespace daybook_fuzz
