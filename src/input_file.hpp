// The input files of slurp_file and of the fast reading's file pieces, in
// one place: opened read-only, read with read(2), closed however the
// reading ends, and their failures logged alike. Not part of what a day
// author needs.
#pragma once

#include <cstddef>
#include <string>

namespace daybook::internal {

// An input file open for reading, or none: closed when it goes, or before
// by close().
class input_file {
 public:
  input_file() = default;
  // Opens `path` read-only. When it cannot, logs the failure as
  // report_load_failure does and is none.
  explicit input_file(const std::string& path);
  input_file(const input_file&) = delete;
  input_file& operator=(const input_file&) = delete;
  ~input_file() { close(); }

  bool is_open() const { return descriptor_ >= 0; }
  // The size of a regular file: 0 for an empty one, and for pipes and the
  // like, which report none. The file must be open.
  std::size_t regular_size() const;
  // One read(2) of up to `bytes` into `into`, made again when a signal
  // interrupts it: the byte count, 0 at the end, or -1 with errno set. The
  // file must be open.
  std::ptrdiff_t read_some(char* into, std::size_t bytes) const;
  // Closes the file, if it is open; it is none from then on.
  void close();

 private:
  int descriptor_ = -1;
};

// Logs the failure to read the input at `path`, as "Failed to read input:
// PATH: REASON", REASON the text of the errno value `error`. Defined in
// daybook.cpp, beside the logger.
void report_load_failure(const std::string& path, int error);

}  // namespace daybook::internal
