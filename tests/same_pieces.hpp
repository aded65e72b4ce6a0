// What the tests of the toolkit's readers check of the pieces they give,
// and the copies of a text they read it from.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace daybook_test {

using Pieces = std::vector<std::string_view>;

// A copy of a text in a heap block of exactly its size, so that the
// sanitizers see any read past its end.
class exact_copy {
 public:
  explicit exact_copy(std::string_view text)
      : bytes_(std::make_unique<char[]>(text.size())), size_(text.size()) {
    std::copy(text.begin(), text.end(), bytes_.get());
  }
  std::string_view view() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
};

// A text as a failed test shows it, with its line breaks and stray bytes
// escaped.
inline std::string shown(std::string_view text) {
  return testing::PrintToString(std::string(text));
}

// Equal pieces that are the same bytes of the text, not copies.
inline void expect_same_pieces(const Pieces& got, const Pieces& expected,
                               const std::string& what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i], expected[i]) << what << ", piece " << i;
    if (!expected[i].empty()) {
      EXPECT_EQ(got[i].data(), expected[i].data()) << what << ", piece " << i;
    }
  }
}

}  // namespace daybook_test
