#include "daybook.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "input_file.hpp"
#include "memory.hpp"
#include "scan.hpp"
#include "system_call.hpp"

namespace daybook {

// ---------------------------------------------------------------------------
// Words of up to eight bytes, the first one in the lowest bits, for the
// toolkit's readers of short texts

namespace {

// The `count` (1 to 8) bytes at `at` as a word, the first one in the lowest
// bits and zeros above the last, from loads that stay within the bytes: two
// words of four that overlap, or three single bytes. Its one branch, on
// whether there are four bytes, is the same for numbers of like widths.
std::uint64_t load_short(const char* at, std::size_t count) {
  assert(count >= 1 && count <= 8);
  const auto byte = [at](std::size_t i) {
    return std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
  };
  if (count < 4) return byte(0) | byte(count / 2) | byte(count - 1);
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  std::memcpy(&low, at, sizeof low);
  std::memcpy(&high, at + count - 4, sizeof high);
  if constexpr (std::endian::native == std::endian::big) {
    low = __builtin_bswap32(low);
    high = __builtin_bswap32(high);
  }
  return std::uint64_t{low} | std::uint64_t{high} << (8 * (count - 4));
}

// The top bit of every byte of `word` that is zero, exactly: each byte's
// low seven bits plus 0x7F carry into its top bit unless they are all
// zero, without a carry into the next byte.
constexpr std::uint64_t equal_bytes(std::uint64_t word) {
  const std::uint64_t low_seven = scan::every_byte(0x7F);
  return ~(((word & low_seven) + low_seven) | word | low_seven);
}

// The top bits of the eight bytes of a word as eight bits, bit i for byte
// i: the multiplication moves each to its place in the top byte, where no
// two of the sums it adds meet.
constexpr std::uint64_t bits_of_bytes(std::uint64_t top_bits) {
  return ((top_bits >> 7) * 0x0102040810204080U) >> 56;
}

}  // namespace

// ---------------------------------------------------------------------------
// Logging

namespace {

void drop_record(severity /*importance*/, std::string_view /*text*/) {}

log_sink installed_sink = drop_record;

}  // namespace

log_sink set_log_sink(log_sink sink) {
  return std::exchange(installed_sink, sink != nullptr ? sink : drop_record);
}

void log_record(severity importance, std::string_view text) {
  installed_sink(importance, text);
}

// ---------------------------------------------------------------------------
// Input text

namespace {

std::string two_digits(int day) {
  return {static_cast<char>('0' + day / 10 % 10),
          static_cast<char>('0' + day % 10)};
}

// Every line and field handed out points into one of these buffers, so they
// are kept until the process ends.
std::vector<memory::block<char>>& content_buffers() {
  static std::vector<memory::block<char>> buffers;
  return buffers;
}

}  // namespace

std::string input_path(int day) { return "input/" + two_digits(day); }

std::string_view slurp_file(const std::string& path) {
  // Closed however the load ends, out of memory included.
  const internal::input_file file(path);
  if (!file.is_open()) return {};
  // A regular file's size leaves a byte of room to meet its end without
  // growing; a file that changes while it is read gives what was read.
  const std::size_t size = file.regular_size();
  std::size_t capacity = size > 0 ? size + 1 : 4096;
  auto buffer = memory::allocate_block<char>(capacity);
  std::size_t length = 0;
  for (;;) {
    if (length == capacity) {
      capacity *= 2;
      memory::grow_block(buffer, length, capacity);
    }
    const std::ptrdiff_t got =
        file.read_some(buffer.get() + length, capacity - length);
    if (got == 0) break;
    if (got < 0) {
      internal::report_load_failure(path, errno);
      return {};
    }
    length += static_cast<std::size_t>(got);
  }
  content_buffers().push_back(std::move(buffer));
  return {content_buffers().back().get(), length};
}

namespace internal {

// Beside the logger it writes to: slurp_file, the fast reading's pieces
// and input_file itself report their failures through it.
void report_load_failure(const std::string& path, int error) {
  std::string text = "Failed to read input: ";
  text += path;
  text += ": ";
  text += std::strerror(error);
  log_record(severity::fatal, text);
}

// Sixteen bytes at a time, and the last sixteen in a comparison of their
// own, which may overlap the one before: its bytes then give the same bits
// twice. Fewer than sixteen bytes come in two words of eight that may
// overlap likewise, fewer than eight in one short word.
std::uint64_t byte_bits(const char* at, const char* end, char byte) {
  assert(end > at);
  const std::size_t size =
      std::min<std::size_t>(64, static_cast<std::size_t>(end - at));
  if (size >= 16) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; size - i > 16; i += 16)
      bits |= scan::sixteen_byte_mask(at + i, byte) << i;
    return bits | scan::sixteen_byte_mask(at + size - 16, byte) << (size - 16);
  }
  const std::uint64_t wanted =
      scan::every_byte(static_cast<std::uint8_t>(byte));
  const auto word_bits = [wanted](std::uint64_t word) {
    return bits_of_bytes(equal_bytes(word ^ wanted));
  };
  if (size >= 8) {
    return word_bits(scan::load_eight(at)) |
           word_bits(scan::load_eight(at + size - 8)) << (size - 8);
  }
  return word_bits(load_short(at, size)) & ((std::uint64_t{1} << size) - 1);
}

std::uint64_t field_end_bits(const char* at, const char* end, char byte) {
  assert(end >= at);
  const auto size = static_cast<std::size_t>(end - at);
  if (size == 0) return 1;
  const std::uint64_t separators = byte_bits(at, end, byte);
  return size < 64 ? separators | std::uint64_t{1} << size : separators;
}

}  // namespace internal

// One list of the right size, from a count of the line feeds.
std::vector<std::string_view> cut_lines(std::string_view contents) {
  std::vector<std::string_view> list;
  memory::reserve_list(list, scan::count_bytes(contents, '\n') + 1);
  for (const std::string_view line : lines(contents)) list.push_back(line);
  return list;
}

std::vector<std::string_view> slurp_lines(const std::string& path) {
  return cut_lines(slurp_file(path));
}

namespace {

// How many fields `text` has at `separator`: for a one-byte separator, from
// the bits of 64 bytes at a time, without a walk over the fields.
std::size_t field_count(std::string_view text, std::string_view separator) {
  if (separator.size() != 1) {
    return static_cast<std::size_t>(
        std::ranges::distance(fields(text, separator)));
  }
  std::size_t count = 1;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at != end;
       at += std::min<std::ptrdiff_t>(64, end - at))
    count += static_cast<std::size_t>(
        scan::bit_count(internal::byte_bits(at, end, separator[0])));
  return count;
}

}  // namespace

// The fields are counted first, from the separators' bits, so that the list
// is allocated once at its size, which a walk over the fields costs more
// than. A text of fewer than 64 bytes at a one-byte separator, such as a
// line, has the ends of all its fields in one word, which gives both their
// count and the fields themselves, with no second look at the bytes.
std::vector<std::string_view> split(std::string_view text,
                                    std::string_view separator) {
  std::vector<std::string_view> list;
  if (separator.size() == 1 && text.size() < 64) {
    std::uint64_t ends = internal::field_end_bits(
        text.data(), text.data() + text.size(), separator[0]);
    list.reserve(static_cast<std::size_t>(scan::bit_count(ends)));
    for (std::size_t start = 0; ends != 0; ends &= ends - 1) {
      const auto end = static_cast<std::size_t>(std::countr_zero(ends));
      list.emplace_back(text.data() + start, end - start);  // end <= size
      start = end + 1;
    }
    return list;
  }
  list.reserve(field_count(text, separator));
  for (const std::string_view field : fields(text, separator))
    list.push_back(field);
  return list;
}

block_iterator::block_iterator(std::string_view text)
    : walk_(scan::walk_lines(text)) {
  take_block();
}

void block_iterator::take_block() {
  const std::string_view text = walk_.contents;
  // The line as it stands in the text, before its line feed: with the CR
  // that the walk leaves out, if any.
  const auto end_of = [&text](std::string_view line) {
    const char* const after = line.data() + line.size();
    const bool cr_left_out =
        after != text.data() + text.size() && *after == '\r';
    return after + static_cast<std::ptrdiff_t>(cr_left_out);
  };
  std::string_view line;
  do {
    if (!scan::next_line(walk_, line)) {
      block_ = {};
      return;
    }
  } while (line.empty());
  const char* const start = line.data();
  const char* stop = end_of(line);
  while (scan::next_line(walk_, line) && !line.empty()) stop = end_of(line);
  block_ = {start, static_cast<std::size_t>(stop - start)};
}

std::pair<std::string_view, std::string_view> split_once(
    std::string_view text, std::string_view separator) {
  const std::size_t at =
      separator.empty() ? std::string_view::npos : text.find(separator);
  if (at == std::string_view::npos) return {text, text.substr(text.size())};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

namespace {

// The base that "0" and `letter` announce, or 0 when they announce none.
unsigned prefix_base(char letter) {
  switch (letter) {
    case 'b':
      return 2;
    case 'o':
      return 8;
    case 'd':
      return 10;
    case 'z':
      return 12;
    case 'x':
      return 16;
    default:
      return 0;
  }
}

// The value of a digit: 0-9, then a-z and A-Z alike for 10 to 35. Every other
// byte gets 36, which is no digit in any base.
unsigned digit_value(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a') + 10;
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c - 'A') + 10;
  return 36;
}

}  // namespace

integer internal::parse_int_by_rules(std::string_view text) {
  // Most fields are plain digits, which need none of the rules below: then
  // the digits end where the text does, since a sign, a base prefix or an
  // underscore would be a byte that is no digit. (Numbers of up to eight
  // digits are read before, in line: parse_int in daybook.hpp.)
  if (std::uint64_t value = 0;
      !text.empty() &&
      scan::read_digits(text, value) == text.data() + text.size())
    return static_cast<integer>(value);
  bool negative = false;
  if (text.size() > 1 && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  unsigned base = 10;
  if (text.size() > 2 && text[0] == '0' && prefix_base(text[1]) != 0) {
    base = prefix_base(text[1]);
    text.remove_prefix(2);
  }
  std::uint64_t value = 0;
  std::size_t at = 0;
  if (base == 10) {
    // Plain decimal digits after a sign, eight at a time where eight are
    // there; in base 10 the walk below stops where they stop, unless an
    // underscore goes on. With the plain walk alone, the compiler laid out
    // the loop of a day that calls parse_int on every field less well.
    const char* const stop = scan::read_digits(text, value);
    if (stop != nullptr) at = static_cast<std::size_t>(stop - text.data());
  }
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '_') continue;
    const unsigned digit = digit_value(c);
    if (digit >= base) break;
    value = value * base + digit;  // wraps modulo 2^64 by design
  }
  if (negative) value = 0 - value;  // wraps: the negation of 2^63 is itself
  return static_cast<integer>(value);
}

integer parse_decimal(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  std::uint64_t value = 0;
  scan::read_digits(text, value);
  if (negative) value = 0 - value;  // wraps: the negation of 2^63 is itself
  return static_cast<integer>(value);
}

std::uint64_t absolute_difference(integer a, integer b) {
  const std::uint64_t difference =
      static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b);
  return static_cast<integer>(difference) < 0 ? 0 - difference : difference;
}

// ---------------------------------------------------------------------------
// Output

// Standard output is never buffered here, so every line is out before the
// next step and a failure shows at once.
void print_text(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = internal::retry_interrupted(
        [text] { return ::write(STDOUT_FILENO, text.data(), text.size()); });
    if (written < 0)
      throw std::system_error(errno, std::generic_category(), "write error");
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void print_line(std::string_view text) {
  std::string line;
  line.reserve(text.size() + 1);
  line += text;
  line += '\n';
  print_text(line);
}

std::string answer::signed_decimal(integer value) {
  std::array<char, 24> digits{};
  const auto result =
      std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return {digits.data(), result.ptr};
}

std::string answer::decimal(wide value) {
  // The magnitude in unsigned arithmetic, where the negation of the least
  // value, -2^127, is 2^127 itself.
  unsigned_wide magnitude = static_cast<unsigned_wide>(value);
  if (value < 0) magnitude = 0 - magnitude;
  std::array<char, 40> digits{};  // 2^127 has 39 digits, then the sign
  std::size_t at = digits.size();
  do {
    digits[--at] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits[--at] = '-';
  return {digits.data() + at, digits.size() - at};
}

std::string answer::unsigned_decimal(std::uint64_t value) {
  std::array<char, 24> digits{};
  const auto result =
      std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return {digits.data(), result.ptr};
}

// A CR is refused as a line feed is: at the end of an answer it would read
// back as the CR of a CR LF line break, and anywhere a terminal takes it
// for a return to the start of the line.
std::string answer::one_line(std::string_view words) {
  const std::size_t fault = words.find_first_of("\n\r");
  if (fault == std::string_view::npos) return std::string(words);
  const std::string_view what =
      words[fault] == '\n' ? "a line break" : "a carriage return";
  throw std::invalid_argument("an answer holds " + std::string(what) +
                              ", after \"" +
                              std::string(words.substr(0, fault)) + "\"");
}

std::string_view answer::not_null(const char* words) {
  if (words == nullptr)
    throw std::invalid_argument("an answer is a null pointer, not a text");
  return words;
}

void print_answers(const answers& values) {
  for (const answer& value : values) print_line(value.text());
}

// ---------------------------------------------------------------------------
// Days

void run_placeholder(int day) {
  // Loaded like a solver's input, though nothing looks at it yet.
  const auto lines = slurp_lines(input_path(day));
  print_line("Solution for Day " + two_digits(day) + " is not implemented yet");
}

}  // namespace daybook
