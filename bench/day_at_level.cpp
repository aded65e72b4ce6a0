// Day 1 or 2 with the readers of a named processor level, for the speed
// guard, which counts each level's instructions on any machine that runs
// it: day_at_level DAY LEVEL reads input/0DAY from the working directory
// in pieces, as the program does, and prints the day's answers. LEVEL is
// baseline or avx2.
#include <cstdio>
#include <string_view>

#include "daybook.hpp"
#include "fast_reading.hpp"
#include "scan.hpp"

int main(int argc, char** argv) {
  const std::string_view day = argc == 3 ? argv[1] : "";
  const std::string_view name = argc == 3 ? argv[2] : "";
  for (const daybook::scan::level at : daybook::scan::all_levels) {
    if (name != daybook::scan::level_name(at)) continue;
    if (!daybook::scan::runs(at)) {
      (void)std::fprintf(stderr, "day_at_level: this processor has no %s\n",
                         argv[2]);
      return 1;
    }
    if (day == "1") {
      daybook::file_pieces file(daybook::input_path(1));
      daybook::print_answers(daybook::solve_day01_in_pieces(file, at));
      return 0;
    }
    if (day == "2") {
      daybook::file_pieces file(daybook::input_path(2));
      daybook::print_answers(daybook::solve_day02_in_pieces(file, at));
      return 0;
    }
  }
  (void)std::fprintf(stderr, "usage: day_at_level 1|2 baseline|avx2\n");
  return 2;
}
