// What every day's fuzz target does, built once: a day's solver on
// arbitrary file contents must give the answers of the literal composition
// (cut_lines, split, parse_int, then the day's own steps), whatever way it
// reads them. The libFuzzer targets (day_target.cpp, one a day) and the
// replay of their corpora (replay_days.cpp, one for all days) call it.
#pragma once

#include <string>
#include <string_view>

#include "daybook.hpp"
#include "scan.hpp"

namespace daybook_fuzz {

// A day's ways to its answers.
struct day_functions {
  daybook::answers (*solve)(std::string_view contents);
  daybook::answers (*by_definition)(std::string_view contents);
  // The day with the readers of a named processor level, for a day that
  // has readers for each (days 1 and 2); nullptr for the others.
  daybook::answers (*solve_at)(std::string_view contents,
                               daybook::scan::level at);
};

// Aborts unless the day's solver, and its readers at every processor level
// this one runs, give the answers of its definition on `contents`.
void check_day(const day_functions& day, std::string_view contents);

// Returns the large file that `description` describes, so that the fuzzer
// reaches what only long files do (day 1 counts its values from 65,536
// lines on and sorts long columns by radix): its first three bytes give a
// repeat count and a stride, and the rest, repeated, is the body of the
// file, each copy followed by a line of two numbers that the stride spreads
// apart. A description of fewer than three bytes is the file itself.
std::string large_file(std::string_view description);

}  // namespace daybook_fuzz
