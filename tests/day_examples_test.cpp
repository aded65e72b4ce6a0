// Every solved day's table of examples (dayNN_examples, beside its
// reference): on each the day and its reference both give the answers that
// the table expects. One file for all days, so that a new day adds a table
// and no test program's file of its own to each build and to clang-tidy.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "example_days.hpp"

namespace daybook_test {

// gtest's name of a day's case, and the day shown when it fails, rather than
// the bytes of its pointers.
void PrintTo(const example_day& day, std::ostream* out) {
  *out << "day " << day.day;
}

}  // namespace daybook_test

namespace {

using daybook_test::example_day;

class DayExamples : public testing::TestWithParam<example_day> {};

TEST_P(DayExamples, SolverAndReferenceGiveTheTablesAnswers) {
  const example_day& day = GetParam();
  const auto examples = day.examples();
  EXPECT_FALSE(examples.empty()) << "day " << day.day << " has no examples";
  for (const auto& example : examples) {
    EXPECT_EQ(day.solve(example.contents), example.expected) << example.name;
    EXPECT_EQ(day.by_definition(example.contents), example.expected)
        << example.name << ", by definition";
  }
}

INSTANTIATE_TEST_SUITE_P(Solved, DayExamples,
                         testing::ValuesIn(daybook_test::example_days()),
                         [](const testing::TestParamInfo<example_day>& info) {
                           return "Day" + std::string(info.param.day);
                         });
// With days 1 and 2 alone solved there is no table to run.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DayExamples);

}  // namespace
