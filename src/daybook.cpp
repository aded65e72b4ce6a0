#include "daybook.hpp"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <ostream>
#include <system_error>
#include <utility>

#include "scan.hpp"
#include "tuning.hpp"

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
std::vector<tuning::block<char>>& content_buffers() {
  static std::vector<tuning::block<char>> buffers;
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

// A regular file's size, plus one: the read that meets end of file then has
// room to land without making the buffer grow. Pipes and the like report no
// size and start small.
std::size_t first_capacity(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) == 0 && status.st_size > 0)
    return static_cast<std::size_t>(status.st_size) + 1;
  return 4096;
}

// One read(2) of up to `bytes`, tried again when a signal interrupts it.
// Returns the byte count, or -1 with errno set.
ssize_t read_some(int descriptor, char* into, std::size_t bytes) {
  for (;;) {
    const ssize_t got = ::read(descriptor, into, bytes);
    if (got >= 0 || errno != EINTR) return got;
  }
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
  std::size_t capacity = first_capacity(file.number);
  auto buffer = tuning::allocate_block<char>(capacity);
  std::size_t length = 0;
  for (;;) {
    if (length == capacity) {
      auto larger = tuning::allocate_block<char>(capacity * 2);
      std::memcpy(larger.get(), buffer.get(), length);
      buffer = std::move(larger);
      capacity *= 2;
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

file_pieces::file_pieces(const std::string& path_to_read,
                         std::size_t piece_bytes)
    : path(path_to_read),
      descriptor(open_to_read(path)),
      buffer(tuning::allocate_block<char>(piece_bytes)),
      capacity(piece_bytes),
      failed(descriptor < 0) {
  assert(piece_bytes > 0);
  struct stat status {};
  if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 &&
      status.st_size > 0)
    size_at_open = static_cast<std::uint64_t>(status.st_size);
}

file_pieces::~file_pieces() {
  if (descriptor >= 0) ::close(descriptor);
}

namespace {

// A line longer than the buffer: room for the rest of the file, as its size
// at opening says, and at least twice the room it had. One line of 10^7
// values then costs one copy of what was read, where doubling took three
// times as long.
void grow_for_a_long_line(file_pieces& file) {
  const std::uint64_t read_so_far = file.piece_offset + file.filled;
  const std::uint64_t to_come =
      file.size_at_open > read_so_far ? file.size_at_open - read_so_far : 0;
  const std::size_t capacity = std::max<std::size_t>(
      file.capacity * 2, file.filled + static_cast<std::size_t>(to_come) + 1);
  auto larger = tuning::allocate_block<char>(capacity);
  std::memcpy(larger.get(), file.buffer.get(), file.filled);
  file.buffer = std::move(larger);
  file.capacity = capacity;
}

void close_pieces(file_pieces& file) {
  ::close(file.descriptor);
  file.descriptor = -1;
}

}  // namespace

bool next_piece(file_pieces& file, std::string_view& piece) {
  // The bytes after the last piece, a line begun, move to the front.
  char* buffer = file.buffer.get();
  std::memmove(buffer, buffer + file.piece_end, file.filled - file.piece_end);
  file.filled -= file.piece_end;
  file.piece_offset += file.piece_end;
  file.piece_end = 0;
  while (file.descriptor >= 0) {
    if (file.filled == file.capacity) {
      grow_for_a_long_line(file);
      buffer = file.buffer.get();
    }
    const ssize_t got = read_some(file.descriptor, buffer + file.filled,
                                  file.capacity - file.filled);
    if (got < 0) {
      report_load_failure(file.path, errno);
      file.failed = true;
      close_pieces(file);
      return false;
    }
    if (got == 0) {
      close_pieces(file);
      break;
    }
    // memrchr rather than rfind, which looks at a byte at a time: a line
    // of 10^5 values ran 30% fewer instructions.
    const void* const last_line_feed =
        ::memrchr(buffer + file.filled, '\n', static_cast<std::size_t>(got));
    file.filled += static_cast<std::size_t>(got);
    if (last_line_feed != nullptr) {
      file.piece_end = static_cast<std::size_t>(
          static_cast<const char*>(last_line_feed) - buffer + 1);
      piece = {buffer, file.piece_end};
      return true;
    }
  }
  if (file.failed || file.filled == 0) return false;
  file.piece_end = file.filled;
  piece = {buffer, file.piece_end};
  return true;
}

namespace internal {

bool take_line(line_walk& walk, std::string_view& line) {
  return scan::next_line(walk, line);
}

}  // namespace internal

line_iterator::line_iterator(std::string_view contents)
    : walk_(scan::walk_lines(contents)), stage_(stage::lines) {
  ++*this;
}

line_iterator& line_iterator::operator++() {
  if (stage_ == stage::lines) {
    if (internal::take_line(walk_, line_)) return *this;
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
  tuning::reserve_list(list, scan::count_bytes(contents, '\n') + 1);
  for (const std::string_view line : lines(contents)) list.push_back(line);
  return list;
}

std::vector<std::string_view> slurp_lines(const std::string& path) {
  return cut_lines(slurp_file(path));
}

// The fields are counted first, so that the list is allocated once at its
// size.
std::vector<std::string_view> split(std::string_view text,
                                    std::string_view separator) {
  const field_range pieces = fields(text, separator);
  std::vector<std::string_view> list;
  list.reserve(static_cast<std::size_t>(std::ranges::distance(pieces)));
  for (const std::string_view field : pieces) list.push_back(field);
  return list;
}

void split_into(std::string_view text, std::string_view separator,
                std::vector<std::string_view>& list) {
  list.clear();
  for (const std::string_view field : fields(text, separator))
    list.push_back(field);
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

integer parse_int(std::string_view text) {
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
    // Plain decimal digits, eight at a time where eight are there. In base
    // 10 the walk below stops where they stop, unless an underscore goes on.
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
    const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "write error");
    }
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

std::ostream& operator<<(std::ostream& out, const answer& value) {
  return out << value.text;
}

void print_answers(const answers& values) {
  for (const answer& value : values) {
    assert(value.text.find('\n') == std::string::npos);
    print_line(value.text);
  }
}

// ---------------------------------------------------------------------------
// Days

void run_placeholder(int day) {
  // Loaded like a solver's input, though nothing looks at it yet.
  const auto lines = slurp_lines(input_path(day));
  print_line("Solution for Day " + two_digits(day) + " is not implemented yet");
}

}  // namespace daybook
