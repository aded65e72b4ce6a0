// The process around daybook::main: where log records go, and how failures
// end the run.
#include <unistd.h>

#include <new>
#include <string>
#include <string_view>
#include <system_error>

#include "daybook.hpp"

namespace {

// Best effort: when standard error itself fails there is no one to tell.
void write_error_line(std::string_view text) {
  std::string line = "daybook: ";
  line += text;
  line += '\n';
  [[maybe_unused]] const ssize_t ignored =
      ::write(STDERR_FILENO, line.data(), line.size());
}

// A load that fails must not pass unseen: each record becomes a line on
// standard error.
void log_to_stderr(daybook::severity /*level*/, std::string_view text) {
  write_error_line(text);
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
  }
  return 0;
}
