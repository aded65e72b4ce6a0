// The records that the code under a test logs, a day's debug pictures among
// them, shown under the test's name when it fails: where a day's author
// looks while the day is wrong. A passing test shows none, so a day may
// keep its debug records while its tests pass quietly.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "daybook.hpp"

namespace {

constexpr std::string_view severity_names[] = {"debug", "info", "warning",
                                               "error", "fatal"};

std::vector<std::pair<daybook::severity, std::string>>& kept_records() {
  static std::vector<std::pair<daybook::severity, std::string>> records;
  return records;
}

void keep_record(daybook::severity importance, std::string_view text) {
  kept_records().emplace_back(importance, text);
}

class ShowRecordsOfFailures : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    kept_records().clear();
  }
  // Each record as it was logged, after a line that names its severity,
  // so a picture keeps its columns.
  void OnTestEnd(const testing::TestInfo& test) override {
    if (!test.result()->Failed()) return;
    for (const auto& [importance, text] : kept_records()) {
      const std::string_view name =
          severity_names[static_cast<std::size_t>(importance)];
      std::printf("%s.%s logged this %.*s record:\n%s%s",
                  test.test_suite_name(), test.name(),
                  static_cast<int>(name.size()), name.data(), text.c_str(),
                  text.empty() || text.back() != '\n' ? "\n" : "");
    }
    (void)std::fflush(stdout);  // a test report: nothing to do on failure
  }
};

// Before main: every test binary that links this file keeps its records.
[[maybe_unused]] const bool installed = [] {
  daybook::set_log_sink(keep_record);
  testing::UnitTest::GetInstance()->listeners().Append(
      new ShowRecordsOfFailures);  // the listeners own it
  return true;
}();

// Run only by the test that checks what a failing test shows (see
// tests/CMakeLists.txt): it logs a picture and fails.
TEST(LogRecords, DISABLED_ShownUnderAFailingTest) {
  daybook::log_record(daybook::severity::debug, "#.\n.#\n");
  daybook::log_record(daybook::severity::info, "after the picture");
  ADD_FAILURE() << "fails on purpose";
}

}  // namespace
