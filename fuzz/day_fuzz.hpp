// What every day's fuzz target does, built once. Days 1 and 2 must give
// the answers of the literal composition (cut_lines, split, parse_int, then
// the day's own steps) on arbitrary file contents, whatever way they read
// them. Days 3 to 25 must give their reference's answers on the inputs of
// their puzzle's format, variants of their examples, and on any other bytes
// only end cleanly. The libFuzzer program (day_target.cpp, one for all
// days) and the replay of the corpora (replay_days.cpp) call it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "daybook.hpp"
#include "fast_reading.hpp"
#include "lanes.hpp"
#include "reference.hpp"

namespace daybook_fuzz {

// A day's ways to its answers.
struct day_functions {
  daybook::answers (*solve)(std::string_view contents);
  daybook::answers (*by_definition)(std::string_view contents);
  // The day with the readers of a named processor level, for a day that
  // has readers for each (days 1 and 2); nullptr for the others.
  daybook::answers (*solve_at)(std::string_view contents,
                               daybook::lanes::level at);
};

// A day's fuzz target, dayNN or dayNN_large.
struct day_target {
  day_functions day;
  bool large = false;
  // The format of the day's puzzle, and the day's examples in it; nullptr
  // for days 1 and 2, which keep their definition on every input.
  const daybook_test::input_format* format = nullptr;
  std::vector<std::string> examples;
};

// Runs the target's check on one input, and aborts where it fails. Days 1
// and 2: check_day, or check_day_on_large_file for a large target. Days 3
// to 25: dayNN checks that the day ends cleanly on the input and then
// compares it with its reference on format_variant(the example that byte 0
// picks, the rest); dayNN_large checks that the day ends cleanly on the
// large file that the input describes.
void check_target(const day_target& target, std::string_view input);

// Returns the examples of a day of days 3 to 25 as the fuzz targets take
// them: the file examples/input/NN and every file in fuzz/examples/NN/, in
// the order of their names, below the project's folder `source`. A file
// that cannot be read is left out.
std::vector<std::string> examples_of(std::string_view source,
                                     std::string_view day);

// Returns a variant of `example` in the same format: `choices`, one byte
// after another (0 once they run out), repeat, drop and reorder its blocks
// and their lines and change its numbers, as far as `format` lets them,
// and the variant stays within format.largest bytes, or the example's
// size where that is larger. Its lines end as the example's first line
// does, and the last as the example's last; no choices give the example
// itself, but for line endings made the same.
std::string format_variant(std::string_view example,
                           const daybook_test::input_format& format,
                           std::string_view choices);

// Aborts unless the day's solver ends on `contents` with answers or with
// one of the exceptions that the program reports (std::invalid_argument of
// an answer that cannot be printed, std::bad_alloc, std::system_error).
void check_day_ends_cleanly(const day_functions& day,
                            std::string_view contents);

// Aborts unless the day's solver, and its readers at every processor level
// this one runs, give the answers of its definition on `contents`, or end
// as it does with an answer that cannot be printed (a text with a line
// break or a CR, std::invalid_argument), the clean end of such a text.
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
