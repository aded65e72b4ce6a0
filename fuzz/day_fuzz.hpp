// What every day's fuzz target does, built once: a day's solver on
// arbitrary file contents must give the answers of the literal composition
// (cut_lines, split, parse_int, then the day's own steps), whatever way it
// reads them. The libFuzzer targets (day_target.cpp, one a day) and the
// replay of their corpora (replay_days.cpp, one for all days) call it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "daybook.hpp"
#include "fast_reading.hpp"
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

// Aborts unless large_file(description) is the file that its definition
// gives, and then checks the day on that file as check_day does.
void check_day_on_large_file(const day_functions& day,
                             std::string_view description);

// The large files: at most this many bytes, which keeps a run fast enough
// to fuzz, described by a header of this many bytes and a body.
inline constexpr std::size_t largest_file = std::size_t{1} << 20;
inline constexpr std::size_t large_header_bytes = 7;

// Returns the large file that `description` describes, so that the fuzzer
// reaches what only long files do (day 1 counts its values from 65,536
// lines on, and sorts long columns by radix once they spread past its
// window of counts or past 2^32): bytes 0 to 2 are a count of copies and
// bytes 3 to 6 a signed stride, each least significant byte first, and the
// rest is the body. The file is the body that many times, where every run
// of decimal digits of copy k is read as a number modulo 2^64 and replaced
// by that number plus k times the stride, modulo 2^64, in decimal; a copy
// that the stride does not shift (the first, or each with a stride of 0) is
// the body as it is. Copies stop before the one that would take the file past
// largest_file. A description shorter than the header is the file itself;
// an empty body gives an empty file.
std::string large_file(std::string_view description);

}  // namespace daybook_fuzz
