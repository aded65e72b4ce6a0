// Day 1 or 2 with the readers of a named processor level, for the speed
// guard, which counts each level's instructions on any machine that runs
// it: day_at_level DAY LEVEL reads input/0DAY from the working directory
// in pieces, as the program does, and prints the day's answers. LEVEL is
// baseline or avx2.
#include <cstdio>
#include <string_view>

#include "daybook.hpp"
#include "fast_reading.hpp"
#include "lanes.hpp"

int main(int argc, char** argv) {
  const std::string_view day = argc == 3 ? argv[1] : "";
  const std::string_view name = argc == 3 ? argv[2] : "";
  for (const daybook::lanes::level level : daybook::lanes::all_levels) {
    if (name != daybook::lanes::level_name(level) || (day != "1" && day != "2"))
      continue;
    if (!daybook::lanes::runs(level)) {
      (void)std::fprintf(stderr, "day_at_level: this processor has no %s\n",
                         argv[2]);
      return 1;
    }
    // Called through a pointer, as the program's table of days calls a
    // day, so that the day is not put in line into this function, whose
    // own values would take the registers of its loops.
    daybook::answers (*const solve)(daybook::file_pieces&,
                                    daybook::lanes::level) =
        day == "1" ? daybook::solve_day01_in_pieces
                   : daybook::solve_day02_in_pieces;
    daybook::file_pieces file(daybook::input_path(day == "1" ? 1 : 2));
    daybook::print_answers(solve(file, level));
    return 0;
  }
  (void)std::fprintf(stderr, "usage: day_at_level 1|2 baseline|avx2\n");
  return 2;
}
