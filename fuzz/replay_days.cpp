// The replay of every day's fuzz targets, one program for all days: a day
// added to days.cmake costs the build no program of its own.
//
//   replay_days dayNN PATH...         the files as the day's input
//   replay_days dayNN_large PATH...   the files as descriptions of large
//                                     files (large_file)
//
// Days 3 to 25 take their examples from the project's folder, which the
// build names in DAYBOOK_SOURCE_DIR.
#include <cstddef>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "day_fuzz.hpp"
#include "fuzzed_days.hpp"
#include "replay.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    (void)std::fputs("usage: replay_days dayNN[_large] PATH...\n", stderr);
    return 2;
  }
  const std::optional<daybook_fuzz::day_target> target =
      daybook_fuzz::target_named(argv[1], DAYBOOK_SOURCE_DIR);
  if (!target) {
    (void)std::fprintf(stderr, "replay_days: no fuzz target %s\n", argv[1]);
    return 2;
  }
  const std::span<char* const> paths(argv + 2,
                                     static_cast<std::size_t>(argc - 2));
  return daybook_fuzz::replay(paths, [&target](std::string_view input) {
    daybook_fuzz::check_target(*target, input);
  });
}
