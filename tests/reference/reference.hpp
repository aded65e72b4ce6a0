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
