// numbers(), blocks() and split_once() by their literal definitions, a byte
// or a line at a time with no cleverness, for the tests and the `text` fuzz
// target to check the toolkit's views against. Nothing here calls them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "daybook.hpp"

namespace daybook_test {

// Every number of `text`: each run of the digits 0-9, its digits gathered
// in a string, its value taken digit by digit modulo 2^64, and negated when
// the byte right before the run is "-".
inline std::vector<daybook::integer> numbers_by_definition(
    std::string_view text) {
  std::vector<daybook::integer> values;
  std::string digits;
  bool negative = false;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      if (digits.empty()) negative = i > 0 && text[i - 1] == '-';
      digits += text[i];
      continue;
    }
    if (digits.empty()) continue;
    std::uint64_t value = 0;
    for (const char digit : digits)
      value = value * 10 + static_cast<std::uint64_t>(digit - '0');  // wraps
    values.push_back(
        static_cast<daybook::integer>(negative ? 0 - value : value));  // wraps
    digits.clear();
  }
  return values;
}

// The lines of each block of `text`: the longest runs of lines of
// cut_lines that are not empty.
inline std::vector<std::vector<std::string_view>> block_lines_by_definition(
    std::string_view text) {
  std::vector<std::vector<std::string_view>> groups;
  bool in_block = false;
  for (const std::string_view line : daybook::cut_lines(text)) {
    if (line.empty()) {
      in_block = false;
      continue;
    }
    if (!in_block) groups.emplace_back();
    in_block = true;
    groups.back().push_back(line);
  }
  return groups;
}

// The text of each block of `text`: from its first line's start up to the
// first line feed after its last line, or to the end of the text.
inline std::vector<std::string_view> blocks_by_definition(
    std::string_view text) {
  std::vector<std::string_view> blocks;
  for (const auto& group : block_lines_by_definition(text)) {
    const auto start =
        static_cast<std::size_t>(group.front().data() - text.data());
    std::size_t stop =
        static_cast<std::size_t>(group.back().data() - text.data()) +
        group.back().size();
    while (stop < text.size() && text[stop] != '\n') ++stop;
    blocks.push_back(text.substr(start, stop - start));
  }
  return blocks;
}

// The text before the first place where `separator` stands in `text`, and
// the text after it, looked for at every byte in turn; the whole text and
// an empty text at its end where it stands nowhere, as an empty separator
// does.
inline std::pair<std::string_view, std::string_view> split_once_by_definition(
    std::string_view text, std::string_view separator) {
  if (!separator.empty()) {
    for (std::size_t at = 0; at + separator.size() <= text.size(); ++at) {
      if (text.substr(at, separator.size()) == separator)
        return {text.substr(0, at), text.substr(at + separator.size())};
    }
  }
  return {text, text.substr(text.size())};
}

}  // namespace daybook_test
