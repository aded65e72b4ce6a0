// Runs of lines of one layout, "DIGITS   DIGITS" and its line break, with
// one line among them changed: a byte replaced, dropped or added at each
// position. Day 1 reads such runs many lines at a time; every change must
// end the run exactly where the line no longer has the layout. And the
// processor levels whose readers such runs are read with on this machine.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fast_reading.hpp"
#include "lanes.hpp"

namespace daybook_test {

// A line of the layout: `left` and `right` digits, and its line break.
inline std::string run_line(std::size_t left, std::size_t right,
                            const std::string& line_break) {
  std::string line;
  for (std::size_t i = 0; i < left; ++i) line += static_cast<char>('1' + i % 9);
  line += "   ";
  for (std::size_t i = 0; i < right; ++i)
    line += static_cast<char>('9' - i % 9);
  return line + line_break;
}

// Lines of every width that a run may hold and a little past it: numbers
// of 1 to 17 digits, at 8 and 16 where the readers change, LF and CR LF.
inline std::vector<std::string> run_lines() {
  const std::size_t widths[] = {1, 2, 3, 7, 8, 9, 13, 15, 16, 17};
  std::vector<std::string> lines;
  for (const std::size_t left : widths)
    for (const std::size_t right : widths)
      for (const char* line_break : {"\n", "\r\n"})
        lines.push_back(run_line(left, right, line_break));
  return lines;
}

// The line with one byte replaced, dropped or added, at each position.
inline std::vector<std::string> changed_lines(const std::string& line) {
  const char replacements[] = {'x',  '/',  ':',    ' ', '\t', '\r',
                               '\n', '\0', '\x80', '0', '9',  '-'};
  const char additions[] = {'5', ' ', '\r'};
  std::vector<std::string> changed;
  for (std::size_t at = 0; at <= line.size(); ++at) {
    for (const char addition : additions)
      changed.push_back(line.substr(0, at) + addition + line.substr(at));
    if (at == line.size()) break;
    for (const char replacement : replacements) {
      std::string copy = line;
      copy[at] = replacement;
      changed.push_back(copy);
    }
    changed.push_back(line.substr(0, at) + line.substr(at + 1));
  }
  return changed;
}

// The changed line in a run of the line: after two copies, which start the
// run, and up to three more, and before enough copies that the run reaches
// it, the last without its line break for some `variant`s.
inline std::string run_around(const std::string& line,
                              const std::string& changed, std::size_t variant) {
  std::string contents;
  const std::size_t before = 2 + variant % 4;
  for (std::size_t i = 0; i < before; ++i) contents += line;
  contents += changed;
  const std::size_t after = 48 / line.size() + 1 + variant % 3;
  for (std::size_t i = 0; i < after; ++i) contents += line;
  if (variant % 5 == 0) contents.erase(contents.find_last_not_of("\r\n") + 1);
  return contents;
}

// The processor levels whose readers this machine runs: every processor's,
// and each one above it up to this one's.
inline std::vector<daybook::lanes::level> levels_run_here() {
  std::vector<daybook::lanes::level> levels;
  for (const daybook::lanes::level at : daybook::lanes::all_levels)
    if (daybook::lanes::runs(at)) levels.push_back(at);
  return levels;
}

}  // namespace daybook_test
