#include "daybook.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>

namespace daybook {

// ---------------------------------------------------------------------------
// Process

const std::array<day_procedure, 25> day_table = {
    day01, day02, day03, day04, day05, day06, day07, day08, day09,
    day10, day11, day12, day13, day14, day15, day16, day17, day18,
    day19, day20, day21, day22, day23, day24, day25,
};

namespace {

constexpr std::string_view prompt = "Enter a day between 1 and 25: ";

// Writes all of `bytes` to standard output, which is never buffered here, so
// every line is out before the next step and a failure shows at once.
void write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "write error");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Reads the day number with one read(2), so that whatever follows the first
// four bytes stays in the stream for whoever reads it next. Returns the byte
// count, or -1 with errno set.
ssize_t read_day_number(std::array<char, 4>& answer) {
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, answer.data(), answer.size());
    if (got >= 0 || errno != EINTR) return got;
  }
}

std::string error_name(int error) {
  if (const char* name = ::strerrorname_np(error)) return name;
  return std::to_string(error);
}

}  // namespace

void main() {
  write_all(prompt);
  std::array<char, 4> answer{};
  const ssize_t got = read_day_number(answer);
  if (got < 0) {
    const int error = errno;
    print_line(error_name(error));
    throw std::system_error(error, std::generic_category(), "read failure");
  }
  const integer day = parse_int({answer.data(), static_cast<std::size_t>(got)});
  if (day >= 1 && day <= 25) day_table[static_cast<std::size_t>(day - 1)]();
}

// ---------------------------------------------------------------------------
// Logging

namespace {

void drop_record(severity /*level*/, std::string_view /*text*/) {}

log_sink installed_sink = drop_record;

}  // namespace

log_sink set_log_sink(log_sink sink) {
  return std::exchange(installed_sink, sink != nullptr ? sink : drop_record);
}

void log(severity level, std::string_view text) { installed_sink(level, text); }

// ---------------------------------------------------------------------------
// Input text

namespace {

std::string two_digits(int day) {
  return {static_cast<char>('0' + day / 10 % 10),
          static_cast<char>('0' + day % 10)};
}

// A block of `count` uninitialised values, backed by huge pages where that
// helps: a file's contents or a sort's scratch space is written before it is
// read.
template <typename T>
std::unique_ptr<T[]> allocate_block(std::size_t count) {
  auto block = std::make_unique_for_overwrite<T[]>(count);
  prefer_huge_pages(block.get(), count * sizeof(T));
  return block;
}

// Every line and field handed out points into one of these buffers, so they
// are kept until the process ends.
std::vector<std::unique_ptr<char[]>>& content_buffers() {
  static std::vector<std::unique_ptr<char[]>> buffers;
  return buffers;
}

void report_load_failure(const std::string& path, int error) {
  std::string text = "Failed to read input: ";
  text += path;
  text += ": ";
  text += std::strerror(error);
  log(severity::fatal, text);
}

// Closes the file however the load ends, out of memory included.
struct open_file {
  explicit open_file(int opened) : descriptor(opened) {}
  open_file(const open_file&) = delete;
  open_file& operator=(const open_file&) = delete;
  ~open_file() {
    if (descriptor >= 0) ::close(descriptor);
  }
  int descriptor;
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

}  // namespace

std::string input_path(int day) { return "input/" + two_digits(day); }

std::string_view slurp_file(const std::string& path) {
  const open_file file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.descriptor < 0) {
    report_load_failure(path, errno);
    return {};
  }
  std::size_t capacity = first_capacity(file.descriptor);
  auto buffer = allocate_block<char>(capacity);
  std::size_t length = 0;
  for (;;) {
    if (length == capacity) {
      auto larger = allocate_block<char>(capacity * 2);
      std::memcpy(larger.get(), buffer.get(), length);
      buffer = std::move(larger);
      capacity *= 2;
    }
    const ssize_t got =
        ::read(file.descriptor, buffer.get() + length, capacity - length);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      report_load_failure(path, errno);
      return {};
    }
    length += static_cast<std::size_t>(got);
  }
  content_buffers().push_back(std::move(buffer));
  return {content_buffers().back().get(), length};
}

namespace {

// Counts in blocks of 255 bytes, whose byte-wide partial sums cannot
// overflow: the compiler can then compare and add 16 or 32 bytes at a time.
std::size_t count_byte(std::string_view text, char byte) {
  std::size_t total = 0;
  while (!text.empty()) {
    const std::size_t block = std::min<std::size_t>(text.size(), 255);
    unsigned char partial = 0;
    for (std::size_t i = 0; i < block; ++i) partial += text[i] == byte;
    total += partial;
    text.remove_prefix(block);
  }
  return total;
}

}  // namespace

std::vector<std::string_view> cut_lines(std::string_view contents) {
  std::vector<std::string_view> lines;
  reserve_list(lines, count_byte(contents, '\n') + 1);
  const char* start = contents.data();
  const char* const end = start + contents.size();
  for (;;) {
    // An empty range may have no buffer at all, which memchr must not see.
    const char* const line_feed =
        start == end ? nullptr
                     : static_cast<const char*>(std::memchr(
                           start, '\n', static_cast<std::size_t>(end - start)));
    const char* line_end = line_feed != nullptr ? line_feed : end;
    if (line_end != start && line_end[-1] == '\r') --line_end;
    lines.emplace_back(start, static_cast<std::size_t>(line_end - start));
    if (line_feed == nullptr) return lines;
    start = line_feed + 1;
  }
}

std::vector<std::string_view> slurp_lines(const std::string& path) {
  return cut_lines(slurp_file(path));
}

std::vector<std::string_view> split(std::string_view text,
                                    std::string_view separator) {
  std::vector<std::string_view> fields;
  split_into(text, separator, fields);
  return fields;
}

namespace {

// Whether the separator's bytes after the first stand at `at` too; a loop,
// since a library comparison costs a call for the one or two bytes here.
bool rest_matches(const char* at, std::string_view separator) {
  for (std::size_t i = 1; i < separator.size(); ++i)
    if (at[i] != separator[i]) return false;
  return true;
}

}  // namespace

void split_into(std::string_view text, std::string_view separator,
                std::vector<std::string_view>& fields) {
  fields.clear();
  if (separator.empty()) {
    fields.push_back(text);
    return;
  }
  // A plain scan: fields are short, and a library search per field costs
  // more than the bytes it skips.
  const char* const begin = text.data();
  const std::size_t width = separator.size();
  std::size_t start = 0;
  for (std::size_t at = 0; at + width <= text.size();) {
    if (begin[at] == separator[0] && rest_matches(begin + at, separator)) {
      fields.emplace_back(begin + start, at - start);
      at += width;
      start = at;
    } else {
      ++at;
    }
  }
  fields.emplace_back(begin + start, text.size() - start);
}

namespace {

// Digit values of every byte: 0-9, then a-z and A-Z alike for 10 to 35;
// no_digit for the rest, which is at least every base.
constexpr unsigned no_digit = 255;

constexpr std::array<unsigned char, 256> digit_values = [] {
  std::array<unsigned char, 256> values{};
  values.fill(no_digit);
  for (int i = 0; i < 10; ++i) values['0' + i] = static_cast<unsigned char>(i);
  for (int i = 0; i < 26; ++i) {
    values['a' + i] = static_cast<unsigned char>(10 + i);
    values['A' + i] = static_cast<unsigned char>(10 + i);
  }
  return values;
}();

unsigned digit_value(char c) {
  return digit_values[static_cast<unsigned char>(c)];
}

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

// The value of the digits at the start of `text`, skipping underscores. The
// base is a constant so that the multiplication compiles to shifts and adds.
template <unsigned base>
std::uint64_t read_digits(std::string_view text) {
  std::uint64_t value = 0;
  for (const char c : text) {
    // Decimal digits first: they are nearly all there is.
    unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    if (digit >= 10) {
      if (c == '_') continue;
      digit = digit_value(c);
    }
    if (digit >= base) break;
    value = value * base + digit;  // wraps modulo 2^64 by design
  }
  return value;
}

std::uint64_t read_number(unsigned base, std::string_view text) {
  switch (base) {
    case 2:
      return read_digits<2>(text);
    case 8:
      return read_digits<8>(text);
    case 12:
      return read_digits<12>(text);
    case 16:
      return read_digits<16>(text);
    default:
      return read_digits<10>(text);
  }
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
  std::uint64_t value = read_number(base, text);
  if (negative) value = 0 - value;  // wraps: the negation of 2^63 is itself
  return static_cast<integer>(value);
}

std::uint64_t absolute_difference(integer a, integer b) {
  const std::uint64_t difference =
      static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b);
  return static_cast<integer>(difference) < 0 ? 0 - difference : difference;
}

void prefer_huge_pages(void* start, std::size_t bytes) {
  constexpr std::size_t huge_page = std::size_t{2} << 20;
  const std::size_t misalignment =
      reinterpret_cast<std::uintptr_t>(start) % huge_page;
  const std::size_t skip = misalignment == 0 ? 0 : huge_page - misalignment;
  if (bytes < skip + 2 * huge_page) return;
  const std::size_t length = (bytes - skip) / huge_page * huge_page;
  // Only advice: where huge pages are not offered, nothing changes.
  ::madvise(static_cast<char*>(start) + skip, length, MADV_HUGEPAGE);
}

namespace {

// Below this many values std::sort beats the passes of a radix sort.
constexpr std::size_t radix_threshold = 4096;
constexpr int digit_bits = 10;
constexpr std::size_t bucket_count = std::size_t{1} << digit_bits;

std::uint64_t key_of(integer value, std::uint64_t base) {
  // Wrapping subtraction gives the true distance above the smallest value,
  // which fits in 64 bits and orders the keys as the values.
  return static_cast<std::uint64_t>(value) - base;
}

// When the values span fewer numbers than there are values, counting each
// number and writing the counts out is quicker than any sort.
void counting_sort(std::vector<integer>& values, std::uint64_t base,
                   std::uint64_t spread) {
  std::vector<std::size_t> counts(static_cast<std::size_t>(spread) + 1);
  for (const integer value : values) ++counts[key_of(value, base)];
  auto out = values.begin();
  for (std::size_t key = 0; key < counts.size(); ++key)
    out = std::fill_n(out, counts[key], static_cast<integer>(base + key));
}

// LSD radix sort on the keys, with as many passes as the spread has digits.
void radix_sort(std::vector<integer>& values, std::uint64_t base,
                std::uint64_t spread) {
  const int passes =
      (static_cast<int>(std::bit_width(spread)) + digit_bits - 1) / digit_bits;
  std::vector<std::array<std::size_t, bucket_count>> counts(
      static_cast<std::size_t>(passes));
  for (const integer value : values) {
    const std::uint64_t key = key_of(value, base);
    for (int pass = 0; pass < passes; ++pass)
      ++counts[pass][(key >> (pass * digit_bits)) & (bucket_count - 1)];
  }
  const std::size_t size = values.size();
  const auto scratch = allocate_block<integer>(size);
  integer* from = values.data();
  integer* to = scratch.get();
  for (int pass = 0; pass < passes; ++pass) {
    std::size_t* const offsets = counts[pass].data();
    std::size_t next = 0;
    for (std::size_t bucket = 0; bucket < bucket_count; ++bucket)
      next += std::exchange(offsets[bucket], next);
    const int shift = pass * digit_bits;
    for (std::size_t i = 0; i < size; ++i) {
      const integer value = from[i];
      to[offsets[(key_of(value, base) >> shift) & (bucket_count - 1)]++] =
          value;
    }
    std::swap(from, to);
  }
  if (from != values.data()) std::copy(from, from + size, values.data());
}

}  // namespace

void sort_integers(std::vector<integer>& values) {
  if (values.size() < radix_threshold) {
    std::sort(values.begin(), values.end());
    return;
  }
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const auto base = static_cast<std::uint64_t>(*low);
  const std::uint64_t spread = key_of(*high, base);
  if (spread < values.size()) {
    counting_sort(values, base, spread);
    return;
  }
  radix_sort(values, base, spread);
}

// ---------------------------------------------------------------------------
// Output

void print_line(std::string_view text) {
  std::string line;
  line.reserve(text.size() + 1);
  line += text;
  line += '\n';
  write_all(line);
}

void print_answers(const answers& values) {
  for (const integer value : values) {
    std::array<char, 24> digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), value);
    print_line({digits.data(), result.ptr});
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
