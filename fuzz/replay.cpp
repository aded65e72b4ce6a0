/*
 * Expands each path into files, a folder only one level deep, and hands their bytes to the check;
 * the check returns nothing, so the exit status reflects only how many inputs ran.
 */
#include "replay.hpp"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace daybook_fuzz {

namespace {

std::string contents_of(const std::filesystem::path& path) {
  // Binary mode keeps CR and LF bytes as they are on every platform.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

}  // namespace

int replay(std::span<char* const> paths,
           const std::function<void(std::string_view)>& check) {
  std::size_t count = 0;
  for (const char* const path : paths) {
    const std::filesystem::path root = path;
    if (!std::filesystem::is_directory(root)) {
      // The temporary string lives until the check returns, so the check must not keep the view.
      check(contents_of(root));
      ++count;
      continue;
    }
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      check(contents_of(entry.path()));
      ++count;
    }
  }
  std::printf("replayed %zu inputs\n", count);
  return count > 0 ? 0 : 1;
}

}  // namespace daybook_fuzz
