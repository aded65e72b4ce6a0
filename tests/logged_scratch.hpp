// A scratch directory for a test that also keeps the records the code under
// test logs, each of which must be fatal, in place of the log's own sink.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "daybook.hpp"
#include "scratch.hpp"

namespace daybook_test {

class LoggedScratchTest : public ScratchTest {
 protected:
  void SetUp() override {
    ScratchTest::SetUp();
    logged().clear();
    previous_ = daybook::set_log_sink(keep_record);
  }
  void TearDown() override {
    daybook::set_log_sink(previous_);
    ScratchTest::TearDown();
  }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  // The records logged since the test began, or since it last cleared them.
  static std::vector<std::string>& logged() {
    static std::vector<std::string> records;
    return records;
  }

 private:
  static void keep_record(daybook::severity importance, std::string_view text) {
    EXPECT_EQ(importance, daybook::severity::fatal);
    logged().emplace_back(text);
  }
  daybook::log_sink previous_ = nullptr;
};

}  // namespace daybook_test
