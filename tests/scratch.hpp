// A scratch directory for a test, removed when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace daybook_test {

// The void return type is what lets ASSERT_TRUE stand here; a failure returns from this function
// only, and the caller runs on.
inline void write_file(const std::filesystem::path& path,
                       std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(file.good()) << path;
}

class ScratchTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in this string with the name it chose, so dir_ is set only after
    // the call.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "daybook-test-XXXXXX")
            .string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Removal must list and write the directory, so owner rights that a test took away are added
    // back first.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

}  // namespace daybook_test
