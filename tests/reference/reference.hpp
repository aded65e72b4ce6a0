// The days' answers by the literal composition of their definitions: the
// toolkit's lines, fields and integers, then each day's steps as they are
// stated, slowly and with no cleverness. The days' own code is checked
// against these; nothing here calls it.
//
// Each solved day has its own in tests/reference/dayNN.cpp, with
// `daybook::answers dayNN_by_definition(std::string_view contents)` declared
// below, which tools/new-day starts; a differential fuzz target for the day
// is built from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "daybook.hpp"

namespace daybook_test {

// |a - b| in wrapping arithmetic, written out again here so that the days'
// shared helper is checked too.
inline std::uint64_t distance(daybook::integer a, daybook::integer b) {
  const std::uint64_t difference =
      static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b);
  const std::uint64_t negated = 0 - difference;
  return difference >> 63 != 0 ? negated : difference;
}

// Day 1 from its two columns, in any order.
daybook::answers day01_from_columns(std::vector<daybook::integer> left,
                                    std::vector<daybook::integer> right);

// Whether a row moves in the direction of its first two values by steps of 1
// to 3; a row of fewer than two values passes.
bool steady_by_definition(const std::vector<daybook::integer>& row);

// Whether every copy of the row with one value taken out is steady.
bool every_removal_steady(const std::vector<daybook::integer>& row);

// Each solved day's answers from the contents of its input file, as
// tests/reference/dayNN.cpp defines them: declared for every day, as the
// solvers are in daybook.hpp, and defined by the days that have a
// reference.
daybook::answers day01_by_definition(std::string_view contents);
daybook::answers day02_by_definition(std::string_view contents);
daybook::answers day03_by_definition(std::string_view contents);
daybook::answers day04_by_definition(std::string_view contents);
daybook::answers day05_by_definition(std::string_view contents);
daybook::answers day06_by_definition(std::string_view contents);
daybook::answers day07_by_definition(std::string_view contents);
daybook::answers day08_by_definition(std::string_view contents);
daybook::answers day09_by_definition(std::string_view contents);
daybook::answers day10_by_definition(std::string_view contents);
daybook::answers day11_by_definition(std::string_view contents);
daybook::answers day12_by_definition(std::string_view contents);
daybook::answers day13_by_definition(std::string_view contents);
daybook::answers day14_by_definition(std::string_view contents);
daybook::answers day15_by_definition(std::string_view contents);
daybook::answers day16_by_definition(std::string_view contents);
daybook::answers day17_by_definition(std::string_view contents);
daybook::answers day18_by_definition(std::string_view contents);
daybook::answers day19_by_definition(std::string_view contents);
daybook::answers day20_by_definition(std::string_view contents);
daybook::answers day21_by_definition(std::string_view contents);
daybook::answers day22_by_definition(std::string_view contents);
daybook::answers day23_by_definition(std::string_view contents);
daybook::answers day24_by_definition(std::string_view contents);
daybook::answers day25_by_definition(std::string_view contents);

// What stays of a day's examples (examples/input/NN and every file in
// fuzz/examples/NN/) in the variants that its fuzz target makes of them:
// the inputs of the puzzle's format, on which days 3 to 25
// must give their reference's answers. On any other bytes a day must only
// end cleanly, with any answers. Days 1 and 2 keep their definition on
// every input and have none.
struct input_format {
  // Each run of decimal digits may take another value of as many digits:
  // no leading zero unless the run has one, and a lone 0 only where an
  // example has one.
  bool numbers_vary = true;
  // The lines of each block may be repeated, dropped and reordered, but
  // for the first heading_lines of a block, which stay where they are.
  bool lines_vary = true;
  std::size_t heading_lines = 0;
  // The blocks, the parts that empty lines separate, may be repeated,
  // dropped and reordered.
  bool blocks_vary = false;
  // The largest variant, in bytes, unless an example is larger: the
  // reference may be slow, and must finish on every variant.
  std::size_t largest = 4096;
};

// Each of days 3 to 25 defines its format beside its reference, in
// tests/reference/dayNN.cpp.
extern const input_format day03_format;
extern const input_format day04_format;
extern const input_format day05_format;
extern const input_format day06_format;
extern const input_format day07_format;
extern const input_format day08_format;
extern const input_format day09_format;
extern const input_format day10_format;
extern const input_format day11_format;
extern const input_format day12_format;
extern const input_format day13_format;
extern const input_format day14_format;
extern const input_format day15_format;
extern const input_format day16_format;
extern const input_format day17_format;
extern const input_format day18_format;
extern const input_format day19_format;
extern const input_format day20_format;
extern const input_format day21_format;
extern const input_format day22_format;
extern const input_format day23_format;
extern const input_format day24_format;
extern const input_format day25_format;

// A small input of a day and the answers it must give: the puzzle's
// example, or an edge case of its format.
struct day_example {
  std::string_view name;
  std::string_view contents;
  daybook::answers expected;
};

// Each of days 3 to 25 lists its examples beside its reference, in
// tests/reference/dayNN.cpp; one test runs every solved day's table, on the
// solver and on the reference (tests/day_examples_test.cpp), so that a day
// brings no test file of its own to compile and tidy.
std::vector<day_example> day03_examples();
std::vector<day_example> day04_examples();
std::vector<day_example> day05_examples();
std::vector<day_example> day06_examples();
std::vector<day_example> day07_examples();
std::vector<day_example> day08_examples();
std::vector<day_example> day09_examples();
std::vector<day_example> day10_examples();
std::vector<day_example> day11_examples();
std::vector<day_example> day12_examples();
std::vector<day_example> day13_examples();
std::vector<day_example> day14_examples();
std::vector<day_example> day15_examples();
std::vector<day_example> day16_examples();
std::vector<day_example> day17_examples();
std::vector<day_example> day18_examples();
std::vector<day_example> day19_examples();
std::vector<day_example> day20_examples();
std::vector<day_example> day21_examples();
std::vector<day_example> day22_examples();
std::vector<day_example> day23_examples();
std::vector<day_example> day24_examples();
std::vector<day_example> day25_examples();

// The large file that a fuzz target of a day's large inputs makes of its
// input (daybook_fuzz::large_file), by its definition: bytes 0 to 2 count
// the copies and bytes 3 to 6 are the stride, a signed 32-bit number, least
// significant byte first; the rest is the body. Copy k of the body has each
// run of decimal digits, read modulo 2^64, written as that number plus k
// times the stride, modulo 2^64, unless that shift is 0; the copies stop
// before the one that would pass 2^20 bytes. Fewer than 7 bytes are the file
// itself.
std::string large_file_by_definition(std::string_view description);

}  // namespace daybook_test
