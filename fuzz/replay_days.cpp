// The replay of every day's fuzz targets, one program for all days: a day
// added to days.cmake costs the build no program of its own.
//
//   replay_days dayNN PATH...         the files as the day's input
//   replay_days dayNN_large PATH...   the files as descriptions of large
//                                     files (large_file)
#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>

#include "day_fuzz.hpp"
#include "fuzzed_days.hpp"
#include "replay.hpp"

namespace {

// Returns the day that the target's name picks, or nullptr.
const daybook_fuzz::day_functions* day_named(std::string_view name) {
  if (!name.starts_with("day")) return nullptr;
  name.remove_prefix(3);
  for (const daybook_fuzz::fuzzed_day& day : daybook_fuzz::fuzzed_days)
    if (name == day.name) return &day.functions;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    (void)std::fputs("usage: replay_days dayNN[_large] PATH...\n", stderr);
    return 2;
  }
  std::string_view target = argv[1];
  const bool large = target.ends_with("_large");
  if (large) target.remove_suffix(6);
  const daybook_fuzz::day_functions* const day = day_named(target);
  if (day == nullptr) {
    (void)std::fprintf(stderr, "replay_days: no fuzz target %s\n", argv[1]);
    return 2;
  }
  const std::span<char* const> paths(argv + 2,
                                     static_cast<std::size_t>(argc - 2));
  return daybook_fuzz::replay(paths, [day, large](std::string_view input) {
    if (large)
      daybook_fuzz::check_day_on_large_file(*day, input);
    else
      daybook_fuzz::check_day(*day, input);
  });
}
