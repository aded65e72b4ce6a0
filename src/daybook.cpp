#include "daybook.hpp"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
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

#include "fast_reading.hpp"
#include "memory.hpp"
#include "scan.hpp"

namespace daybook {

// ---------------------------------------------------------------------------
// Logging

namespace {

void drop_record(severity /*level*/, std::string_view /*text*/) {}

log_sink installed_sink = drop_record;

}  // namespace

log_sink set_log_sink(log_sink sink) {
  return std::exchange(installed_sink, sink != nullptr ? sink : drop_record);
}

void log_record(severity level, std::string_view text) {
  installed_sink(level, text);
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

void report_load_failure(const std::string& path, int error) {
  std::string text = "Failed to read input: ";
  text += path;
  text += ": ";
  text += std::strerror(error);
  log_record(severity::fatal, text);
}

// An open file descriptor, closed however the load ends, out of memory
// included.
struct unique_descriptor {
  explicit unique_descriptor(int opened) : number(opened) {}
  unique_descriptor(const unique_descriptor&) = delete;
  unique_descriptor& operator=(const unique_descriptor&) = delete;
  ~unique_descriptor() {
    if (number >= 0) ::close(number);
  }
  int number;
};

// The size of a regular file, or 0 for an empty one and for pipes and the
// like, which report none.
std::size_t regular_file_size(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size <= 0)
    return 0;
  return static_cast<std::size_t>(status.st_size);
}

// One read(2) of up to `bytes`. Returns the byte count, or -1 with errno set.
ssize_t read_some(int descriptor, char* into, std::size_t bytes) {
  return internal::retry_interrupted(
      [=] { return ::read(descriptor, into, bytes); });
}

// Moves the first `used` bytes of `buffer` into a new block of `capacity`.
void move_to_larger(memory::block<char>& buffer, std::size_t used,
                    std::size_t capacity) {
  assert(used <= capacity);
  memory::block<char> larger = memory::allocate_block<char>(capacity);
  std::memcpy(larger.get(), buffer.get(), used);
  buffer = std::move(larger);
}

int open_to_read(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) report_load_failure(path, errno);
  return descriptor;
}

}  // namespace

std::string input_path(int day) { return "input/" + two_digits(day); }

std::string_view slurp_file(const std::string& path) {
  const unique_descriptor file{open_to_read(path)};
  if (file.number < 0) return {};
  // A regular file's size leaves a byte of room to meet its end without
  // growing; a file that changes while it is read gives what was read.
  const std::size_t size = regular_file_size(file.number);
  std::size_t capacity = size > 0 ? size + 1 : 4096;
  auto buffer = memory::allocate_block<char>(capacity);
  std::size_t length = 0;
  for (;;) {
    if (length == capacity) {
      capacity *= 2;
      move_to_larger(buffer, length, capacity);
    }
    const ssize_t got =
        read_some(file.number, buffer.get() + length, capacity - length);
    if (got == 0) break;
    if (got < 0) {
      report_load_failure(path, errno);
      return {};
    }
    length += static_cast<std::size_t>(got);
  }
  content_buffers().push_back(std::move(buffer));
  return {content_buffers().back().get(), length};
}

file_pieces::file_pieces(const std::string& path, std::size_t piece_bytes)
    : path_(path),
      descriptor_(open_to_read(path_)),
      buffer_(memory::allocate_block<char>(piece_bytes)),
      capacity_(piece_bytes),
      failed_(descriptor_ < 0) {
  assert(piece_bytes > 0);
  if (descriptor_ >= 0) size_at_open_ = regular_file_size(descriptor_);
}

file_pieces::~file_pieces() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

// The bytes still to read, by the file's size when it was opened.
std::uint64_t file_pieces::bytes_to_read() const {
  const std::uint64_t read_so_far = piece_offset_ + filled_;
  return size_at_open_ > read_so_far ? size_at_open_ - read_so_far : 0;
}

std::uint64_t file_pieces::bytes_after_piece() const {
  return bytes_to_read() + (filled_ - piece_end_);
}

// A line longer than the buffer: room for the rest of the file, as its size
// at opening says, and at least twice the room it had. One line of 10^7
// values then costs one copy of what was read, where doubling took three
// times as long.
void file_pieces::grow_for_a_long_line() {
  const std::size_t capacity = std::max<std::size_t>(
      capacity_ * 2, filled_ + static_cast<std::size_t>(bytes_to_read()) + 1);
  move_to_larger(buffer_, filled_, capacity);
  capacity_ = capacity;
}

void file_pieces::close_file() {
  ::close(descriptor_);
  descriptor_ = -1;
}

bool next_piece(file_pieces& file, std::string_view& piece) {
  // The bytes after the last piece, a line begun, move to the front.
  char* buffer = file.buffer_.get();
  std::memmove(buffer, buffer + file.piece_end_,
               file.filled_ - file.piece_end_);
  file.filled_ -= file.piece_end_;
  file.piece_offset_ += file.piece_end_;
  file.piece_end_ = 0;
  while (file.descriptor_ >= 0) {
    if (file.filled_ == file.capacity_) {
      file.grow_for_a_long_line();
      buffer = file.buffer_.get();
    }
    const ssize_t got = read_some(file.descriptor_, buffer + file.filled_,
                                  file.capacity_ - file.filled_);
    if (got < 0) {
      report_load_failure(file.path_, errno);
      file.failed_ = true;
      file.close_file();
      return false;
    }
    if (got == 0) {
      file.close_file();
      break;
    }
    // memrchr rather than rfind, which looks at a byte at a time: a line
    // of 10^5 values ran 30% fewer instructions.
    const void* const last_line_feed =
        ::memrchr(buffer + file.filled_, '\n', static_cast<std::size_t>(got));
    file.filled_ += static_cast<std::size_t>(got);
    if (last_line_feed != nullptr) {
      file.piece_end_ = static_cast<std::size_t>(
          static_cast<const char*>(last_line_feed) - buffer + 1);
      piece = {buffer, file.piece_end_};
      return true;
    }
  }
  if (file.failed_ || file.filled_ == 0) return false;
  file.piece_end_ = file.filled_;
  piece = {buffer, file.piece_end_};
  return true;
}

namespace internal {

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
    return scan::bits_of_bytes(scan::equal_bytes(word ^ wanted));
  };
  if (size >= 8) {
    return word_bits(scan::load_eight(at)) |
           word_bits(scan::load_eight(at + size - 8)) << (size - 8);
  }
  return word_bits(scan::load_short(at, size)) &
         ((std::uint64_t{1} << size) - 1);
}

}  // namespace internal

line_iterator::line_iterator(std::string_view contents)
    : walk_(scan::walk_lines(contents)), stage_(stage::lines) {
  ++*this;
}

line_iterator& line_iterator::operator++() {
  if (stage_ == stage::lines) {
    if (scan::next_line(walk_, line_)) return *this;
    // The walk leaves out the empty line after a final line feed, and the
    // one line of empty contents, which cut_lines keeps.
    const std::string_view contents = walk_.contents;
    if (contents.empty() || contents.back() == '\n') {
      line_ = contents.substr(contents.size());
      stage_ = stage::final_empty_line;
      return *this;
    }
  }
  line_ = {};
  stage_ = stage::done;
  return *this;
}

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

// The fields are counted first, so that the list is allocated once at its
// size: a count of the separators' bits took 4% fewer instructions than a
// walk over the fields, for a day that splits every line of its rows.
std::vector<std::string_view> split(std::string_view text,
                                    std::string_view separator) {
  std::vector<std::string_view> list;
  list.reserve(field_count(text, separator));
  for (const std::string_view field : fields(text, separator))
    list.push_back(field);
  return list;
}

void split_into(std::string_view text, std::string_view separator,
                std::vector<std::string_view>& list) {
  list.clear();
  for (const std::string_view field : fields(text, separator))
    list.push_back(field);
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

// Whether all the bytes of `text` are decimal digits, with their value in
// `value`: then the rules below give that value, since a sign, a base
// prefix or an underscore would be a byte that is no digit. The first 1 to
// 8 bytes come in one word, which costs no branch on the length of a short
// number, then eight bytes at a time.
bool read_all_digits(std::string_view text, std::uint64_t& value) {
  if (text.empty()) return false;
  if (text.size() <= 3) {
    // The first, middle and last byte, which are all there are: a number of
    // one to three digits, the commonest, in a dozen instructions.
    const std::size_t size = text.size();
    const auto digit = [&text](std::size_t at) {
      return static_cast<unsigned char>(text[at] - '0');
    };
    const unsigned first = digit(0);
    const unsigned middle = digit(size / 2);
    const unsigned last = digit(size - 1);
    if ((first | middle | last) > 9) return false;
    // Weights by the length rather than a branch on it, which would be
    // mispredicted where one- and two-digit numbers mix.
    static constexpr std::array<std::array<unsigned, 3>, 4> weights = {
        {{0, 0, 0}, {1, 0, 0}, {10, 0, 1}, {100, 10, 1}}};
    const auto& weight = weights[size];
    value = first * weight[0] + middle * weight[1] + last * weight[2];
    return true;
  }
  const char* at = text.data();
  const char* const end = at + text.size();
  const std::size_t head = (text.size() - 1) % 8 + 1;
  const std::uint64_t first =
      (scan::load_short(at, head) ^ scan::every_byte('0')) &
      scan::low_bytes(head);
  if (scan::no_digit_bytes(first) != 0) return false;
  value = scan::first_digits_value(first, static_cast<int>(head));
  for (at += head; at != end; at += 8) {
    const std::uint64_t digits = scan::load_eight(at) ^ scan::every_byte('0');
    if (scan::no_digit_bytes(digits) != 0) return false;
    value = value * scan::powers_of_ten[8] +
            scan::eight_digits_value(digits);  // wraps
  }
  return true;
}

}  // namespace

integer parse_int(std::string_view text) {
  // Most fields are plain digits, which need none of the rules below.
  if (std::uint64_t value = 0; read_all_digits(text, value))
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
    // underscore goes on. With the plain walk alone, the loop of a day that
    // calls parse_int on every field of 10^5 rows ran 3.8% more
    // instructions, as the compiler laid it out otherwise.
    const char* const start = text.data();
    const char* const stop =
        scan::read_digits(start, start + text.size(), value);
    if (stop != nullptr) at = static_cast<std::size_t>(stop - start);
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
  scan::read_digits(text.data(), text.data() + text.size(), value);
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

std::string answer::decimal(integer value) {
  std::array<char, 24> digits{};
  const auto result =
      std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return {digits.data(), result.ptr};
}

std::string answer::one_line(std::string_view words) {
  const std::size_t line_break = words.find('\n');
  if (line_break == std::string_view::npos) return std::string(words);
  throw std::invalid_argument("an answer holds a line break, after \"" +
                              std::string(words.substr(0, line_break)) + "\"");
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
