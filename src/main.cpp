// The daybook process: the prompt, the one read of the day number, the day
// table, where log records go, and how failures end the run.
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "daybook.hpp"
#include "system_call.hpp"

namespace daybook {

namespace {

constexpr std::string_view prompt = "Enter a day between 1 and 25: ";

using day_procedure = void (*)();

// day_table[0] is day 1.
constexpr std::array<day_procedure, 25> day_table = {
    day01, day02, day03, day04, day05, day06, day07, day08, day09,
    day10, day11, day12, day13, day14, day15, day16, day17, day18,
    day19, day20, day21, day22, day23, day24, day25,
};

// Reads the day number with one read(2), so that whatever follows the first
// four bytes stays in the stream for whoever reads it next. Returns the byte
// count, or -1 with errno set.
ssize_t read_day_number(std::array<char, 4>& answer) {
  return internal::retry_interrupted(
      [&answer] { return ::read(STDIN_FILENO, answer.data(), answer.size()); });
}

std::string error_name(int error) {
  if (const char* name = ::strerrorname_np(error)) return name;
  return std::to_string(error);
}

}  // namespace

// Asks for a day number and runs that day. A number outside 1 to 25, or text
// without a number, runs nothing. A failed read prints the error's symbolic
// name (such as "EBADF") on standard output and throws std::system_error with
// the context "read failure".
void main() {
  print_text(prompt);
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

}  // namespace daybook

namespace {

// Best effort: when standard error itself fails there is no one to tell.
void write_error_text(std::string_view text) {
  [[maybe_unused]] const ssize_t ignored =
      ::write(STDERR_FILENO, text.data(), text.size());
}

void write_error_line(std::string_view text) {
  std::string line = "daybook: ";
  line += text;
  line += '\n';
  write_error_text(line);
}

// Debug records are for a day's author: a development build shows them, and
// an optimised build (NDEBUG), the one that is installed, never does, so
// the program's output stays as it is whatever a day logs while debugged.
#ifdef NDEBUG
constexpr bool show_debug_records = false;
#else
constexpr bool show_debug_records = true;
#endif

// A load that fails must not pass unseen: each record becomes lines on
// standard error, each line of it after the same prefix, so that a picture
// keeps its columns: "daybook: " for a failure, "daybook: debug: " for a
// debug record, which lets a reader of the output tell them apart.
void log_to_stderr(daybook::severity importance, std::string_view text) {
  const bool debug = importance == daybook::severity::debug;
  if (debug && !show_debug_records) return;
  const std::string_view prefix = debug ? "daybook: debug: " : "daybook: ";
  std::string lines;
  do {
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines += prefix;
    lines += text.substr(0, end);
    lines += '\n';
    text.remove_prefix(std::min(end + 1, text.size()));
  } while (!text.empty());
  write_error_text(lines);
}

}  // namespace

int main() {
  daybook::set_log_sink(log_to_stderr);
  try {
    daybook::main();
  } catch (const std::system_error& failure) {
    write_error_line(failure.what());  // "read failure: REASON" and the like
    return 1;
  } catch (const std::bad_alloc&) {
    write_error_line("out of memory");
    return 1;
  } catch (const std::invalid_argument& fault) {
    write_error_line(fault.what());  // a day's answer that cannot be printed
    return 1;
  }
  return 0;
}
