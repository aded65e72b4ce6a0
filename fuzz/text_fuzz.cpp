// Line cutting and field splitting, checked by what must hold for any bytes:
// one line more than there are LF bytes, views inside the buffer, and the
// pieces joined back giving the original. The lazy forms, lines() and
// fields(), must give the very pieces that cut_lines and split give. The
// numbers, the blocks and the halves of a text must be those of their
// literal definitions (tests/reference/text_pieces.hpp).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "daybook.hpp"
#include "text_pieces.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

bool inside(std::string_view part, std::string_view whole) {
  return part.empty() ||
         (part.data() >= whole.data() &&
          part.data() + part.size() <= whole.data() + whole.size());
}

// Whether the range gives the pieces of the list, the same bytes.
template <typename Range>
bool same_pieces(const Range& range,
                 const std::vector<std::string_view>& list) {
  std::size_t i = 0;
  for (const std::string_view piece : range) {
    if (i == list.size() || piece.data() != list[i].data() ||
        piece.size() != list[i].size())
      return false;
    ++i;
  }
  return i == list.size();
}

void check_lines(std::string_view contents) {
  const std::vector<std::string_view> lines = daybook::cut_lines(contents);
  std::size_t line_feeds = 0;
  for (const char c : contents) line_feeds += c == '\n';
  require(lines.size() == line_feeds + 1);

  // Each line starts where the one before ended, after its CR and LF.
  std::string joined;
  std::size_t start = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    require(inside(line, contents));
    require(line.empty() || line.data() == contents.data() + start);
    joined += line;
    std::size_t end = start + line.size();
    if (end < contents.size() && contents[end] == '\r' &&
        (end + 1 == contents.size() || contents[end + 1] == '\n')) {
      joined += '\r';
      ++end;
    }
    if (i + 1 < lines.size()) {
      require(end < contents.size() && contents[end] == '\n');
      joined += '\n';
      ++end;
    }
    start = end;
  }
  require(start == contents.size());
  require(joined == contents);
  require(same_pieces(daybook::lines(contents), lines));
}

void check_fields(std::string_view text, std::string_view separator) {
  const std::vector<std::string_view> fields = daybook::split(text, separator);
  require(!fields.empty());
  std::string joined;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    require(inside(fields[i], text));
    // The scan finds the leftmost occurrence: no field holds one.
    require(fields[i].find(separator) == std::string_view::npos);
    if (i > 0) joined += separator;
    joined += fields[i];
  }
  require(joined == text);
  require(same_pieces(daybook::fields(text, separator), fields));
}

void check_numbers(std::string_view text) {
  const std::vector<daybook::integer> expected =
      daybook_test::numbers_by_definition(text);
  require(daybook::to_vector(daybook::numbers(text)) == expected);
  const std::array<daybook::integer, 3> first = daybook::first_numbers<3>(text);
  for (std::size_t i = 0; i < first.size(); ++i)
    require(first[i] == (i < expected.size() ? expected[i] : 0));
}

// The blocks of the definition, the same bytes, and lines() of each gives
// the block's lines of the whole text.
void check_blocks(std::string_view text) {
  const std::vector<std::string_view> blocks =
      daybook::to_vector(daybook::blocks(text));
  const std::vector<std::string_view> expected =
      daybook_test::blocks_by_definition(text);
  const auto groups = daybook_test::block_lines_by_definition(text);
  require(blocks.size() == expected.size() && blocks.size() == groups.size());
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    require(blocks[i].data() == expected[i].data() &&
            blocks[i].size() == expected[i].size());
    require(same_pieces(daybook::lines(blocks[i]), groups[i]));
  }
}

void check_split_once(std::string_view text, std::string_view separator) {
  const auto [before, after] = daybook::split_once(text, separator);
  const auto expected = daybook_test::split_once_by_definition(text, separator);
  require(before.data() == expected.first.data() &&
          before.size() == expected.first.size());
  require(after.data() == expected.second.data() &&
          after.size() == expected.second.size());
}

}  // namespace

// The first byte chooses the separator's length (1 to 4), the bytes after it
// are the separator, and the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  check_lines(input);
  check_numbers(input);
  check_blocks(input);
  check_split_once(input, "\n\n");
  check_split_once(input, "");
  if (input.empty()) return 0;
  const std::size_t length = 1 + static_cast<unsigned char>(input[0]) % 4;
  if (input.size() < 1 + length) return 0;
  const std::string_view separator = input.substr(1, length);
  const std::string_view text = input.substr(1 + length);
  check_fields(text, separator);
  check_split_once(text, separator);
  for (const std::string_view line : daybook::cut_lines(text))
    check_fields(line, separator);
  return 0;
}
