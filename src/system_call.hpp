// A system call made again when a signal interrupts it, for the program's
// reads and writes: standard input's, standard output's and the input
// files'. Not part of what a day author needs.
#pragma once

#include <cerrno>
#include <concepts>

namespace daybook::internal {

// Makes a system call, such as read(2) or write(2), again for as long as a
// signal interrupts it, and returns what the last call returned: a count,
// or -1 with errno set. Inline, so that the compiler still sees the buffer
// that the call is given.
template <std::invocable Call>
auto retry_interrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

}  // namespace daybook::internal
