// The fast reading of days 1 and 2, whose inputs may be far larger than a
// puzzle's: their files read in pieces of whole lines into one buffer, and
// the days at a named processor level, for the tests, the fuzz targets and
// the benchmarks. Not part of what a day author needs: nothing here changes
// a result, only how fast it comes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "daybook.hpp"
#include "memory.hpp"
#include "scan.hpp"

namespace daybook {

// A file read a piece at a time into one buffer that is used again for every
// piece, for a day that takes its input a line at a time and need not hold
// all of it. Each piece is whole lines: it ends just after a line feed, or,
// for the last one, where the file ends. The buffer stays in the processor's
// cache, where a copy of the whole file into fresh memory has the system
// clear each page before it copies into it, and the day then reads it back
// from memory; and a day holds no more than a piece of the file.
//
// A file that cannot be opened or read is logged as slurp_file logs it, and
// failed() is true once next_piece has returned false: the pieces taken so
// far must then be forgotten, and the day goes on with empty contents, as a
// caller of slurp_file would.
class file_pieces {
 public:
  // Opens `path` read-only; the file is closed once it has been read. Throws
  // std::bad_alloc when the heap has no room for the buffer. `piece_bytes`
  // must not be 0.
  explicit file_pieces(const std::string& path,
                       std::size_t piece_bytes = std::size_t{1} << 18);
  file_pieces(const file_pieces&) = delete;
  file_pieces& operator=(const file_pieces&) = delete;
  ~file_pieces();

  // Whether the file could not be opened or read.
  bool failed() const { return failed_; }
  // Whether the file is closed, as it is once read to its end or failed.
  bool closed() const { return descriptor_ < 0; }
  // Where in the file the last piece handed out starts.
  std::uint64_t piece_offset() const { return piece_offset_; }
  // How many bytes of the file come after the last piece handed out: those
  // read already, and those still to read by the file's size when it was
  // opened (none for a file that reported no size).
  std::uint64_t bytes_after_piece() const;

 private:
  friend bool next_piece(file_pieces& file, std::string_view& piece);
  std::uint64_t bytes_to_read() const;
  void grow_for_a_long_line();
  void close_file();

  std::string path_;
  int descriptor_ = -1;  // -1 once the file is closed
  memory::block<char> buffer_;
  std::size_t capacity_ = 0;   // grows only for a line longer than a piece
  std::size_t piece_end_ = 0;  // where the last piece handed out ends
  std::size_t filled_ = 0;     // the bytes of the buffer read from the file
  std::uint64_t piece_offset_ = 0;  // where in the file the buffer starts
  std::uint64_t size_at_open_ = 0;  // the file's size, 0 when it has none
  bool failed_ = false;
};

// Hands out the next piece, a view into the buffer that lasts until the next
// call. Returns false after the last piece, or when the file cannot be read.
bool next_piece(file_pieces& file, std::string_view& piece);

// Same as split, into `list`, whose capacity is kept from one call to the
// next so that a loop over lines allocates nothing once it has grown.
void split_into(std::string_view text, std::string_view separator,
                std::vector<std::string_view>& list);

// Days 1 and 2, whose inputs may be far larger than a puzzle's, also take
// their file in pieces, with the same answers.
answers solve_day01_in_pieces(file_pieces& file);
answers solve_day02_in_pieces(file_pieces& file);

// Days 1 and 2 with the readers of a named level, which the processor must
// run, for the tests, the fuzz targets and the benchmarks; the days
// themselves run at scan::detected_level().
answers solve_day01_at(std::string_view contents, scan::level at);
answers solve_day02_at(std::string_view contents, scan::level at);

}  // namespace daybook

// Day 1's switches between the forms of its columns, shared with the tests
// that cross them.
namespace daybook::day01_columns {

// How many values the window of counts holds, from the lowest value of the
// first lists on. Counts are tried only after pairs_before_counting pairs,
// so a puzzle's input, of a thousand lines or so, never comes to them; long
// inputs of numbers of a few digits fit the window whatever they are.
// Counts instead of lists took nearly two thirds off day 1's time on lines
// of 5-digit values.
constexpr std::uint64_t window_size = std::uint64_t{1} << 20;

// How many pairs are kept as lists before the counts are tried. Below this,
// sorting is cheaper than touching the pages of the counts: on 1,000 lines
// day 1 took more than ten times as long with counts from the start.
constexpr std::size_t pairs_before_counting = std::size_t{1} << 16;

// Below this many keys std::sort beats the passes of a radix sort: on 300
// lines of distinct values std::sort took a sixth less time, on 1,000 lines
// a third more.
constexpr std::size_t radix_threshold = 512;

}  // namespace daybook::day01_columns
