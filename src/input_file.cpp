/*
 * Holds a POSIX descriptor whose sign is the only state: negative means no file, which the
 * constructor, the assertions and close() rely on.
 */
#include "input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <string>

#include "system_call.hpp"

namespace daybook::internal {

input_file::input_file(const std::string& path)
    : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (descriptor_ < 0) report_load_failure(path, errno);
}

std::size_t input_file::regular_size() const {
  assert(is_open());
  struct stat status {};
  // A failed fstat also gives 0, so 0 does not prove the file empty.
  if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size <= 0)
    return 0;
  return static_cast<std::size_t>(status.st_size);
}

std::ptrdiff_t input_file::read_some(char* into, std::size_t bytes) const {
  assert(is_open());
  return retry_interrupted(
      [=, this] { return ::read(descriptor_, into, bytes); });
}

void input_file::close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  // Makes a second close(), such as the destructor's, do nothing instead of closing a descriptor
  // number reused since.
  descriptor_ = -1;
}

}  // namespace daybook::internal
