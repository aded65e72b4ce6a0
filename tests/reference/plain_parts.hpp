// first_block_and_rest() and unsigned_numbers() (src/parts.hpp) by their
// literal definitions, for the tests to check them against, and for a
// day's reference where its solver reads with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "text_pieces.hpp"

namespace daybook_test {

// The first block of `text` and the text from the second block's start
// on, by blocks_by_definition; empty texts at the end where they are
// missing.
inline std::pair<std::string_view, std::string_view>
first_block_and_rest_by_definition(std::string_view text) {
  const std::vector<std::string_view> blocks = blocks_by_definition(text);
  const std::string_view nothing = text.substr(text.size());
  const std::string_view first = blocks.empty() ? nothing : blocks[0];
  if (blocks.size() < 2) return {first, nothing};
  return {first, text.substr(
                     static_cast<std::size_t>(blocks[1].data() - text.data()))};
}

// Every run of the digits 0-9 in `text`, its value taken digit by digit
// modulo 2^64, whatever stands before it.
inline std::vector<std::uint64_t> unsigned_numbers_by_definition(
    std::string_view text) {
  std::vector<std::uint64_t> values;
  bool in_run = false;
  std::uint64_t value = 0;
  for (const char byte : text) {
    if (byte >= '0' && byte <= '9') {
      value = value * 10 + static_cast<std::uint64_t>(byte - '0');  // wraps
      in_run = true;
    } else if (in_run) {
      values.push_back(value);
      value = 0;
      in_run = false;
    }
  }
  if (in_run) values.push_back(value);
  return values;
}

}  // namespace daybook_test
