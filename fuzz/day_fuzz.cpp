#include "day_fuzz.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "lanes.hpp"
#include "reference.hpp"

namespace daybook_fuzz {

namespace {

// The answers that `solve` gives, or none where it ends with an answer that
// cannot be printed (a text that holds a line break or a CR throws
// std::invalid_argument as it becomes an answer): a clean end, which the
// day and its definition must then both come to.
template <typename Solve>
std::optional<daybook::answers> printable_answers(Solve solve) {
  try {
    return solve();
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

}  // namespace

void check_day(const day_functions& day, std::string_view contents) {
  const std::optional<daybook::answers> expected =
      printable_answers([&] { return day.by_definition(contents); });
  if (printable_answers([&] { return day.solve(contents); }) != expected)
    std::abort();
  if (day.solve_at == nullptr) return;
  for (const daybook::lanes::level at : daybook::lanes::all_levels)
    if (daybook::lanes::runs(at) && printable_answers([&] {
                                      return day.solve_at(contents, at);
                                    }) != expected)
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

void check_day_ends_cleanly(const day_functions& day,
                            std::string_view contents) {
  try {
    (void)day.solve(contents);
  } catch (const std::invalid_argument&) {  // the program reports these
  } catch (const std::bad_alloc&) {
  } catch (const std::system_error&) {
  } catch (...) {
    std::abort();
  }
}

namespace {

// The fuzzer's choices, a byte at a time, and 0 once they run out.
struct choice_bytes {
  std::string_view left;

  unsigned next() {
    if (left.empty()) return 0;
    const auto byte = static_cast<unsigned char>(left.front());
    left.remove_prefix(1);
    return byte;
  }
};

// Returns the indices of `count` items, repeated, dropped and reordered by
// the choices, all but the first `fixed`, which stay in front: for each
// item in turn, a choice below 128 keeps it, below 160 drops it, below 224
// keeps it with 1 to 4 more copies, and from 224 up swaps it with one of
// the items from it on, that the next choice picks, and keeps what then
// stands there. A copy of item i takes sizes[i] from `room`, and is left
// out where room is short. One of the items that may vary is always kept.
std::vector<std::size_t> varied_order(std::size_t count, std::size_t fixed,
                                      const std::vector<std::size_t>& sizes,
                                      std::size_t& room,
                                      choice_bytes& choices) {
  std::vector<std::size_t> order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = i;
  if (fixed >= count) return order;
  std::vector<std::size_t> varied;
  for (std::size_t i = 0; i < fixed; ++i) varied.push_back(i);
  for (std::size_t i = fixed; i < count; ++i) {
    const unsigned choice = choices.next();
    if (choice >= 224) {
      const std::size_t other = i + choices.next() % (count - i);
      std::swap(order[i], order[other]);
    }
    const std::size_t item = order[i];
    if (choice >= 128 && choice < 160) continue;
    varied.push_back(item);
    if (choice < 160 || choice >= 224) continue;
    for (unsigned copies = 1 + choices.next() % 4; copies > 0; --copies) {
      if (sizes[item] > room) break;
      room -= sizes[item];
      varied.push_back(item);
    }
  }
  if (varied.size() == fixed) varied.push_back(order[fixed]);
  return varied;
}

// A line of a text: its bytes, and the line break after them, "\r\n",
// "\n", or none for a last line that has none.
struct text_line {
  std::string_view text;
  std::string_view line_break;
};

// A text's lines grouped into blocks at empty lines, and the empty lines
// themselves as the text has them.
struct blocks_of_lines {
  std::string leading;  // the empty lines before the first block
  std::vector<std::vector<text_line>> blocks;
  std::vector<std::string> between;  // after each block but the last
  std::string trailing;
  std::string_view line_break = "\n";  // the first line break of the text
};

blocks_of_lines blocks_in(std::string_view text) {
  blocks_of_lines parts;
  std::string empty_lines;
  bool break_seen = false;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    text_line line{text.substr(start, end - start), ""};
    if (end < text.size()) {
      line.line_break = "\n";
      if (line.text.ends_with('\r')) {
        line.text.remove_suffix(1);
        line.line_break = "\r\n";
      }
      if (!break_seen) parts.line_break = line.line_break;
      break_seen = true;
    }
    start = end + 1;
    if (line.text.empty()) {
      empty_lines += line.line_break;
      continue;
    }
    if (parts.blocks.empty() || !empty_lines.empty()) {
      if (parts.blocks.empty())
        parts.leading = empty_lines;
      else
        parts.between.push_back(empty_lines);
      parts.blocks.emplace_back();
      empty_lines.clear();
    }
    parts.blocks.back().push_back(line);
  }
  parts.trailing = empty_lines;
  return parts;
}

std::size_t bytes_of(const std::vector<text_line>& block) {
  std::size_t bytes = 0;
  for (const text_line& line : block)
    bytes += line.text.size() + line.line_break.size();
  return bytes;
}

// Whether `text` has a run of decimal digits that is a lone 0.
bool has_lone_zero(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at)
    if (text[at] == '0' && (at == 0 || !is_digit(text[at - 1])) &&
        (at + 1 == text.size() || !is_digit(text[at + 1])))
      return true;
  return false;
}

// Gives each run of decimal digits of `text` a value of as many digits from
// the choices, where a choice says so: a choice with its low bit set
// changes the run, to a value that the next (digits + 2) / 2 choices make,
// at most 8 of them. A run of two digits or more keeps a leading zero or
// its absence; a run of one may become 0 only where `lone_zero` says.
void vary_numbers(std::string& text, choice_bytes& choices, bool lone_zero) {
  for (std::size_t at = 0; at < text.size();) {
    if (!is_digit(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && is_digit(text[end])) ++end;
    const std::size_t digits = end - at;
    // 10^19 is the largest power of ten below 2^64; longer runs stay.
    if (digits < 20 && (choices.next() & 1) != 0) {
      std::uint64_t limit = 1;  // 10^digits
      for (std::size_t i = 0; i < digits; ++i) limit *= 10;
      std::uint64_t low = limit / 10;
      if (digits > 1 ? text[at] == '0' : lone_zero) low = 0;
      std::uint64_t drawn = 0;
      for (std::size_t i = 0; i < std::min<std::size_t>(8, (digits + 2) / 2);
           ++i)
        drawn = drawn << 8 | choices.next();
      std::uint64_t value = low + drawn % (limit - low);
      for (std::size_t i = end; i-- > at; value /= 10)
        text[i] = static_cast<char>('0' + value % 10);  // zero-padded
    }
    at = end;
  }
}

}  // namespace

std::string format_variant(std::string_view example,
                           const daybook_test::input_format& format,
                           std::string_view choices_text) {
  choice_bytes choices{choices_text};
  const blocks_of_lines parts = blocks_in(example);
  // A line moved off the end has a line break of its own to take.
  const std::size_t longest_break = 2;
  std::size_t room =
      format.largest > example.size() ? format.largest - example.size() : 0;
  std::vector<std::size_t> order(parts.blocks.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The empty lines before a block that follows another: as in the
  // example at that place, or as before the example's last block.
  const auto gap_before = [&parts](std::size_t k) -> std::string_view {
    const std::vector<std::string>& gaps = parts.between;
    if (gaps.empty()) return parts.line_break;
    return gaps[std::min(k, gaps.size()) - 1];
  };
  if (format.blocks_vary && !parts.blocks.empty()) {
    std::size_t widest_gap = parts.line_break.size();
    for (const std::string& gap : parts.between)
      widest_gap = std::max(widest_gap, gap.size());
    std::vector<std::size_t> sizes;
    sizes.reserve(parts.blocks.size());
    for (const auto& block : parts.blocks)
      sizes.push_back(bytes_of(block) + longest_break + widest_gap);
    order = varied_order(parts.blocks.size(), 0, sizes, room, choices);
  }

  std::string text = parts.leading;
  std::size_t last_break = 0;  // the size of the last line break written
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k > 0) text += gap_before(k);
    const std::vector<text_line>& block = parts.blocks[order[k]];
    std::vector<std::size_t> lines(block.size());
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = i;
    if (format.lines_vary) {
      std::vector<std::size_t> sizes;
      sizes.reserve(block.size());
      for (const text_line& line : block)
        sizes.push_back(line.text.size() + longest_break);
      lines = varied_order(block.size(), format.heading_lines, sizes, room,
                           choices);
    }
    for (const std::size_t line : lines) {
      const text_line& written = block[line];
      const std::string_view line_break =
          written.line_break.empty() ? parts.line_break : written.line_break;
      text += written.text;
      text += line_break;
      last_break = line_break.size();
    }
  }
  text += parts.trailing;
  // Every line has had its break; the example's last may have none.
  if (!example.ends_with('\n') && parts.trailing.empty())
    text.resize(text.size() - last_break);

  if (format.numbers_vary) vary_numbers(text, choices, has_lone_zero(example));
  return text;
}

std::vector<std::string> examples_of(std::string_view source,
                                     std::string_view day) {
  const std::filesystem::path root(source);
  std::vector<std::filesystem::path> paths = {root / "examples" / "input" /
                                              day};
  std::error_code error;
  const std::filesystem::path more = root / "fuzz" / "examples" / day;
  std::vector<std::filesystem::path> listed;
  for (const auto& entry : std::filesystem::directory_iterator(more, error))
    if (entry.is_regular_file()) listed.push_back(entry.path());
  std::sort(listed.begin(), listed.end());
  paths.insert(paths.end(), listed.begin(), listed.end());
  std::vector<std::string> examples;
  for (const std::filesystem::path& path : paths) {
    std::ifstream file(path, std::ios::binary);
    if (!file) continue;
    examples.emplace_back(std::istreambuf_iterator<char>(file),
                          std::istreambuf_iterator<char>());
  }
  return examples;
}

void check_target(const day_target& target, std::string_view input) {
  if (target.format == nullptr) {
    if (target.large)
      check_day_on_large_file(target.day, input);
    else
      check_day(target.day, input);
    return;
  }
  if (target.large) {
    const std::string file = large_file(input);
    if (file != daybook_test::large_file_by_definition(input)) std::abort();
    check_day_ends_cleanly(target.day, file);
    return;
  }
  check_day_ends_cleanly(target.day, input);
  if (target.examples.empty()) {
    check_day(target.day, "");
    return;
  }
  std::string_view choices = input;
  std::size_t pick = 0;
  if (target.examples.size() > 1 && !choices.empty()) {
    pick = static_cast<unsigned char>(choices.front()) % target.examples.size();
    choices.remove_prefix(1);
  }
  check_day(target.day,
            format_variant(target.examples[pick], *target.format, choices));
}

}  // namespace daybook_fuzz
