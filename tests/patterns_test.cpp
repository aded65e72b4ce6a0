// Which engine a day that matches text patterns can trust with a long line.
// libstdc++'s std::regex matches by recursion, a call or more for every
// character, and a line of a megabyte takes it past the 8 MiB stack on
// which the program runs its days; RE2, which every day can include, keeps
// its state in memory of its own and matches the same line on a stack of a
// few pages. And matches() of src/patterns.hpp, against a plain loop of
// anchored RE2 matches at each byte, on texts made of the pieces that the
// patterns look for.
#include "patterns.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <re2/re2.h>

#include <array>
#include <csignal>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "daybook.hpp"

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

// ---------------------------------------------------------------------------
// matches

using Groups = std::vector<std::array<std::string_view, 2>>;

// The matches of a pattern of two groups or more, by their definition:
// from where the search stands, the first byte at which the pattern
// matches anchored there, with the whole text as its context; then the
// search goes on from that match's end, a byte later when it is empty.
Groups matches_by_definition(std::string_view text, const RE2& pattern) {
  Groups found;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t at = from;
    std::array<re2::StringPiece, 3> groups;
    while (at <= text.size() &&
           !pattern.Match(text, at, text.size(), RE2::ANCHOR_START,
                          groups.data(), 3))
      ++at;
    if (at > text.size()) break;
    found.push_back({std::string_view(groups[1].data(), groups[1].size()),
                     std::string_view(groups[2].data(), groups[2].size())});
    from = at + groups[0].size() + (groups[0].empty() ? 1 : 0);
  }
  return found;
}

// Every text of up to four of these pieces, which make and break matches
// of the patterns below: whole records, their pieces and near misses.
std::vector<std::string> texts_of_pieces() {
  const std::string_view pieces[] = {"mul(", "12", ",",    "3)",
                                     "a",    "b",  " x\n", "\xff-"};
  std::vector<std::string> texts = {""};
  std::vector<std::string> shorter = {""};
  for (int length = 1; length <= 4; ++length) {
    std::vector<std::string> longer;
    for (const std::string& text : shorter)
      for (const std::string_view piece : pieces)
        longer.push_back(text + std::string(piece));
    texts.insert(texts.end(), longer.begin(), longer.end());
    shorter = std::move(longer);
  }
  return texts;
}

TEST(Matches, AgreeWithAnchoredMatchesAtEveryByte) {
  // Records, patterns that match empty texts, groups that take no part,
  // anchors and word boundaries, whose context is the whole text.
  static const RE2 patterns[] = {
      RE2(R"(mul\((\d+),(\d+)\))"), RE2("(a*)(b?)"),     RE2("(a)|(b)"),
      RE2("^(\\w)(\\w?)"),          RE2("(?m)^(.)(.?)"), RE2("\\b(\\d)(\\d*)"),
      RE2("(x*?)(\\d*)"),           RE2("()()"),         RE2("([^a]+)(a|$)")};
  for (const RE2& pattern : patterns) {
    ASSERT_TRUE(pattern.ok()) << pattern.pattern();
    for (const std::string& text : texts_of_pieces()) {
      const Groups expected = matches_by_definition(text, pattern);
      const Groups got = daybook::to_vector(daybook::matches<2>(text, pattern));
      const std::string what =
          pattern.pattern() + " in " + testing::PrintToString(text);
      ASSERT_EQ(got.size(), expected.size()) << what;
      for (std::size_t i = 0; i < got.size(); ++i) {
        for (std::size_t group = 0; group < 2; ++group) {
          // The same bytes of the text, or both null where a group takes
          // no part.
          EXPECT_EQ(got[i][group], expected[i][group]) << what << ", " << i;
          EXPECT_EQ(got[i][group].data(), expected[i][group].data())
              << what << ", " << i;
        }
      }
      if (HasFailure()) return;
    }
  }
}

TEST(Matches, EmptyMatchesMoveOnAByte) {
  static const RE2 run("(a*)");
  using One = std::vector<std::array<std::string_view, 1>>;
  const std::string_view text = "baa";
  const One found = daybook::to_vector(daybook::matches<1>(text, run));
  ASSERT_EQ(found, (One{{""}, {"aa"}, {""}}));
  EXPECT_EQ(found[0][0].data(), text.data());
  EXPECT_EQ(found[1][0].data(), text.data() + 1);
  EXPECT_EQ(found[2][0].data(), text.data() + 3);
  // An empty pattern matches before every byte and at the end, a byte at
  // a time, even inside a character of two bytes.
  static const RE2 nothing("");
  EXPECT_EQ(std::ranges::distance(daybook::matches<0>("\xc3\xa9x", nothing)),
            4);
  EXPECT_EQ(std::ranges::distance(daybook::matches<0>("", nothing)), 1);
  EXPECT_EQ(
      std::ranges::distance(daybook::matches<0>(std::string_view(), nothing)),
      1);
}

TEST(Matches, ReadTheRecordsOfFreeText) {
  static const RE2 pattern(R"(mul\((\d{1,3}),(\d{1,3})\))");
  const std::string text = "xmul(2,4)%mul[3,7]!mul(11,8)mul(1234,5)mul(8,5))";
  daybook::integer sum = 0;
  for (const auto [a, b] : daybook::matches<2>(text, pattern))
    sum += daybook::parse_decimal(a) * daybook::parse_decimal(b);
  EXPECT_EQ(sum, 2 * 4 + 11 * 8 + 8 * 5);
  // A group that takes no part is empty and null.
  static const RE2 either("(a)|(b)");
  const auto [a, b] = *daybook::matches<2>("b", either).begin();
  EXPECT_EQ(a.data(), nullptr);
  EXPECT_EQ(b, "b");
  // "^" is the text's start, not each search's.
  static const RE2 first("^(a)");
  EXPECT_EQ(std::ranges::distance(daybook::matches<1>("aaa", first)), 1);
}

TEST(Matches, GoOnWhereCapturesIntoIntStop) {
  // RE2's own captures into an int fail at a group that does not fit, and
  // a loop over them ends there as if the text had ended; the texts of
  // matches() go on.
  static const RE2 pattern("(\\d+)");
  const std::string text = "1 99999999999 3";
  re2::StringPiece input(text);
  int number = 0;
  int read = 0;
  while (RE2::FindAndConsume(&input, pattern, &number)) ++read;
  EXPECT_EQ(read, 1);
  std::vector<daybook::integer> values;
  for (const auto [digits] : daybook::matches<1>(text, pattern))
    values.push_back(daybook::parse_decimal(digits));
  EXPECT_EQ(values, (std::vector<daybook::integer>{1, 99999999999, 3}));
}

static_assert(std::ranges::forward_range<daybook::match_range<2>>);
static_assert(std::ranges::view<daybook::match_range<2>>);
static_assert(std::ranges::borrowed_range<daybook::match_range<2>>);

// The views point into the text and at the pattern: a temporary of either
// does not compile.
template <typename Text, typename Pattern>
constexpr bool matches_take = requires(Text&& text, Pattern&& pattern) {
  daybook::matches<1>(std::forward<Text>(text), std::forward<Pattern>(pattern));
};
static_assert(matches_take<std::string_view, const RE2&>);
static_assert(matches_take<const char*, const RE2&>);
static_assert(matches_take<std::string&, const RE2&>);
static_assert(matches_take<const std::string&, const RE2&>);
static_assert(!matches_take<std::string, const RE2&>);
static_assert(!matches_take<const std::string, const RE2&>);
static_assert(!matches_take<std::string_view, RE2>);
static_assert(!matches_take<const char*, RE2>);

TEST(Matches, WorkWithRangeAlgorithmsAndAdaptors) {
  static const RE2 pair(R"((\w+)=(-?\d+))");
  const std::string_view text = "a=1, bb=-22, c=3";
  EXPECT_EQ(std::ranges::distance(daybook::matches<2>(text, pair)), 3);
  const auto names =
      daybook::matches<2>(text, pair) |
      std::views::transform([](const auto& groups) { return groups[0]; });
  EXPECT_EQ(daybook::to_vector(names),
            (std::vector<std::string_view>{"a", "bb", "c"}));
  auto found = daybook::matches<2>(text, pair).begin();
  const auto second = std::next(found);
  EXPECT_NE(found, second);
  EXPECT_EQ((*found++)[1], "1");
  EXPECT_EQ(found, second);
  EXPECT_EQ((*found)[1], "-22");
}

}  // namespace
