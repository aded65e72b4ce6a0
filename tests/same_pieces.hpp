// What the tests of the toolkit's views check of the pieces they give.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace daybook_test {

using Pieces = std::vector<std::string_view>;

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
