// Which engine a day that matches text patterns can trust with a long line.
// libstdc++'s std::regex matches by recursion, a call or more for every
// character, and a line of a megabyte takes it past the 8 MiB stack on
// which the program runs its days; RE2, which every day can include, keeps
// its state in memory of its own and matches the same line on a stack of a
// few pages.
#include <gtest/gtest.h>
#include <pthread.h>
#include <re2/re2.h>

#include <csignal>
#include <cstddef>
#include <regex>
#include <string>

// Whether AddressSanitizer watches the stack, and reports its overflow.
#if defined(__SANITIZE_ADDRESS__)
#define DAYBOOK_WATCHED_STACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DAYBOOK_WATCHED_STACK 1
#endif
#endif

namespace {

// The stack that Linux gives the main thread by default (ulimit -s), where
// the program runs a day.
constexpr std::size_t days_stack = std::size_t{8} << 20;
// A line of a megabyte: far more than std::regex can take on that stack,
// which it leaves after 11,000 to 20,000 characters, by compiler and
// optimisation.
constexpr std::size_t long_line = std::size_t{1} << 20;

// Runs `work` on a thread of its own with a stack of `stack_bytes`, and
// returns once it ends.
template <typename Work>
void on_a_stack_of(std::size_t stack_bytes, Work work) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, stack_bytes), 0);
  pthread_t thread;
  const auto run = [](void* what) -> void* {
    (*static_cast<Work*>(what))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
  ASSERT_EQ(pthread_attr_destroy(&attributes), 0);
}

bool std_regex_matches(const std::string& line) {
  const std::regex pattern("(a|b)*");
  return std::regex_match(line, pattern);
}

bool re2_matches(const std::string& line) {
  static const RE2 pattern("(a|b)*");
  return RE2::FullMatch(line, pattern);
}

TEST(Patterns, StdRegexRunsOutOfTheDaysStackOnALongLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A short line matches on the same stack: the line's length is what
  // kills it.
  on_a_stack_of(days_stack,
                [] { EXPECT_TRUE(std_regex_matches(std::string(1000, 'a'))); });
  const std::string line(long_line, 'a');
  const auto match_the_line = [&line] {
    on_a_stack_of(days_stack, [&line] { (void)std_regex_matches(line); });
  };
  // It dies of the stack's overflow, not of an exception or an abort.
#if defined(DAYBOOK_WATCHED_STACK)
  EXPECT_DEATH(match_the_line(), "stack-overflow");
#else
  EXPECT_EXIT(match_the_line(), testing::KilledBySignal(SIGSEGV), "");
#endif
}

TEST(Patterns, Re2MatchesTheSameLineOnAStackOfAFewPages) {
  const std::string line(long_line, 'a');
  on_a_stack_of(std::size_t{64} << 10, [&line] {
    EXPECT_TRUE(re2_matches(line));
    EXPECT_FALSE(re2_matches(line + "c"));
  });
}

}  // namespace
