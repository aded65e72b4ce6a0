// Days that answer what cannot be printed, or numbers at the limits of
// their types, for the end-to-end tests: linked with the program's own
// main.cpp before the library, these procedures stand in for the library's
// days 1 to 6, whose objects are then not linked at all. Each day prints
// its answers as a solved day does; what it cannot print ends the run as a
// day's would.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "daybook.hpp"

namespace daybook {

// A null const char*, as a day that looks a name up and finds none.
void day01() {
  const char* const none = nullptr;
  print_answers({1, none});
}

// A CR at the end of a text: it would read back as "abc".
void day02() { print_answers({1, "abc\r"}); }

// A line feed in a text: two answers where there is one.
void day03() { print_answers({1, std::string("a\nb")}); }

// A joined text that holds a CR.
void day04() {
  print_answers({joined(std::vector<std::string_view>{"ab", "c\r"})});
}

// Unsigned answers at and past 2^63, and a signed one converted.
void day05() {
  const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  print_answers({most, std::uint64_t{1} << 63, static_cast<integer>(most)});
}

// Texts and unsigned numbers, joined.
void day06() {
  const std::vector<std::string> names = {"a", "b", "c"};
  print_answers(
      {joined(names, ","), joined(std::vector<std::uint64_t>{
                               std::numeric_limits<std::uint64_t>::max(), 0})});
}

}  // namespace daybook
