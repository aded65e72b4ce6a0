// What daybook.hpp defines itself: parse_int and parse_decimal, split and
// cut_lines, loading, answers and joined (answers.hpp), absolute_difference,
// and split_once.
#include "daybook.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "fast_reading.hpp"
#include "integers.hpp"
#include "logged_scratch.hpp"
#include "same_pieces.hpp"
#include "scratch.hpp"
#include "text_pieces.hpp"

namespace {

using daybook::integer;
using daybook::parse_int;
using Fields = std::vector<std::string_view>;
using daybook_test::exact_copy;
using daybook_test::shown;

constexpr integer min_integer = std::numeric_limits<integer>::min();
constexpr integer max_integer = std::numeric_limits<integer>::max();

struct IntCase {
  std::string_view text;
  integer expected;
};

constexpr IntCase int_cases[] = {
    // plain and signed
    {"42", 42},
    {"123", 123},
    {"908", 908},
    {"1234", 1234},
    {"12345678", 12345678},
    {"123456789", 123456789},
    {"-17", -17},
    {"+5", 5},
    {"0", 0},
    {"-0", 0},
    // no number at the start
    {"", 0},
    {"-", 0},
    {"+", 0},
    {"--5", 0},
    {"+-5", 0},
    {" 7", 0},
    {"abc", 0},
    // stops at the first byte that is not a digit
    {"12abc", 12},
    {"7\n", 7},
    {"7\r", 7},
    {"3 4", 3},
    {"9-1", 9},
    {std::string_view("1\0"
                      "2",
                      3),
     1},
    {"\xff"
     "1",
     0},
    // base prefixes
    {"0x1f", 31},
    {"0x1F", 31},
    {"0b101", 5},
    {"0o17", 15},
    {"0d19", 19},
    {"0z10", 12},
    {"-0x10", -16},
    {"+0b11", 3},
    {"0x", 0},
    {"0b", 0},
    {"0X1f", 0},
    {"00x1", 0},
    {"0q1", 0},
    // a prefix letter after a first digit other than 0 is no prefix
    {"1x9", 1},
    {"5b1", 5},
    {"-1x2", -1},
    {"9o7", 9},
    // digits not below the base end the number
    {"0b2", 0},
    {"0b1012", 5},
    {"0o9", 0},
    {"0zb", 11},
    {"0zc", 0},
    {"0xg", 0},
    {"12a", 12},
    // the bytes next to the digit ranges end the number in every base
    {"7/", 7},
    {"7:", 7},
    {"7@", 7},
    {"7[", 7},
    {"7`", 7},
    {"7{", 7},
    {"0b1/", 1},
    {"0b1:", 1},
    {"0o7:", 7},
    {"0o7@", 7},
    {"0d9:", 9},
    {"0d9`", 9},
    {"0z9:", 9},
    {"0zb@", 11},
    {"0zB[", 11},
    {"0x1:", 1},
    {"0xf@", 15},
    {"0xF[", 15},
    {"0xf`", 15},
    {"0xf{", 15},
    {"0x/1", 0},
    {"0x:1", 0},
    {"0x@1", 0},
    {"0x[1", 0},
    {"0x`1", 0},
    {"0x{1", 0},
    // underscores are skipped anywhere
    {"1_000", 1000},
    {"_5", 5},
    {"5__", 5},
    {"-_5", -5},
    {"0x_ff", 255},
    {"_", 0},
    // wrapping modulo 2^64
    {"9223372036854775807", max_integer},
    {"9223372036854775808", min_integer},
    {"-9223372036854775808", min_integer},
    {"18446744073709551615", -1},
    {"18446744073709551616", 0},
    {"18446744073709551617", 1},
    {"0xffffffffffffffff", -1},
    {"0x10000000000000005", 5},
    {"-0x8000000000000000", min_integer},
};

TEST(ParseInt, ReadsTheLeadingInteger) {
  for (const IntCase& c : int_cases) {
    EXPECT_EQ(parse_int(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(ParseInt, LooksNoFurtherThanTheText) {
  for (const IntCase& c : int_cases) {
    // Digits right after the view would change the value if they were read.
    const std::string padded = std::string(c.text) + "777";
    EXPECT_EQ(parse_int(std::string_view(padded).substr(0, c.text.size())),
              c.expected)
        << '"' << c.text << '"';
  }
}

// A copy of `text` at the end of a heap block of exactly its size, `offset`
// bytes into it, so that the sanitizers see a read past its end.
class copy_at_end {
 public:
  copy_at_end(std::string_view text, std::size_t offset)
      : bytes_(std::make_unique<char[]>(offset + text.size())),
        offset_(offset),
        size_(text.size()) {
    std::fill_n(bytes_.get(), offset, 'x');
    std::copy(text.begin(), text.end(), bytes_.get() + offset);
  }
  std::string_view view() const { return {bytes_.get() + offset_, size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t offset_;
  std::size_t size_;
};

// parse_int against its literal definition (tests/reference/integers.hpp)
// on `text`, `offset` bytes into a block: in the middle of a file, with
// digits after it that would change the value if they were read, and at
// the end of a heap block of its size.
void expect_parse_int_as_defined(std::string_view text, std::size_t offset) {
  const auto expected =
      static_cast<std::uint64_t>(daybook_test::parse_int_by_definition(text));
  const std::string middle =
      std::string(offset, 'x').append(text).append("777\n");
  EXPECT_EQ(static_cast<std::uint64_t>(parse_int(
                std::string_view(middle).substr(offset, text.size()))),
            expected)
      << testing::PrintToString(std::string(text)) << " at " << offset;
  const copy_at_end last(text, offset);
  EXPECT_EQ(static_cast<std::uint64_t>(parse_int(last.view())), expected)
      << testing::PrintToString(std::string(text)) << " at " << offset
      << ", last";
}

// Runs of 0 to 22 digits: counting digits, in which a digit out of place
// shows, nines, whose values carry the most, and zeros.
std::vector<std::string> integer_digit_runs() {
  const std::string counting = "1234567890123456789012";
  std::vector<std::string> runs;
  for (std::size_t width = 0; width <= counting.size(); ++width) {
    runs.push_back(counting.substr(0, width));
    if (width > 0) {
      runs.emplace_back(width, '9');
      runs.emplace_back(width, '0');
    }
  }
  return runs;
}

// Bytes that are no decimal digit: those beside the digits ("/" and ":"),
// a blank, NUL, letters that are digits in other bases, an underscore, a
// sign, and bytes from 0x80 up, among them "0" and "9" with their top bit
// set.
const std::string_view stray_bytes[] = {
    "/",   ":",    " ",    std::string_view("\0", 1),
    "a",   "F",    "z",    "_",
    "-",   "\x80", "\xb0", "\xb9",
    "\xff"};

TEST(ParseInt, AgreesWithTheDefinitionOnPlainDigitsWithAStrayByteAnywhere) {
  // The plain numbers that parse_int reads in line (one to eight digits)
  // and those past them, each with no stray byte, or with one in place of
  // any of its digits or after the last.
  std::vector<std::string> texts;
  for (const std::string& run : integer_digit_runs()) {
    texts.push_back(run);
    for (const std::string_view stray : stray_bytes) {
      for (std::size_t at = 0; at <= run.size(); ++at) {
        std::string text = run;
        if (at < run.size())
          text.replace(at, 1, stray);
        else
          text.append(stray);
        texts.push_back(text);
      }
    }
  }
  for (const std::string& text : texts) {
    for (std::size_t offset = 0; offset < 64; ++offset) {
      expect_parse_int_as_defined(text, offset);
      if (HasFailure()) return;
    }
  }
}

TEST(ParseInt, AgreesWithTheDefinitionOnSignsPrefixesAndUnderscores) {
  const std::string_view signs[] = {"", "-", "+", "--", "+-", "-+"};
  const std::string_view prefixes[] = {"",   "0x", "0b", "0o", "0d",
                                       "0z", "0X", "0q", "00", "0"};
  const std::string_view afters[] = {"", " ", ":", "_", "g", "\xb0"};
  std::vector<std::string> bodies;
  for (const std::string& run : integer_digit_runs()) {
    bodies.push_back(run);
    // Underscores first, in the middle and last.
    bodies.push_back("_" + run);
    bodies.push_back(std::string(run).insert(run.size() / 2, "_"));
    bodies.push_back(run + "_");
  }
  for (const std::string_view letters : {"abcdef", "ABCDEF", "1zZ"})
    bodies.emplace_back(letters);
  for (const std::string_view sign : signs) {
    for (const std::string_view prefix : prefixes) {
      for (const std::string& body : bodies) {
        for (const std::string_view after : afters) {
          const std::string text =
              std::string(sign).append(prefix).append(body).append(after);
          // Every offset of a block for the short texts, whose loads are
          // the ones in line; a few for the rest.
          for (std::size_t offset = 0; offset < 64;
               offset += text.size() <= 9 ? 1 : 13)
            expect_parse_int_as_defined(text, offset);
          if (HasFailure()) return;
        }
      }
    }
  }
}

TEST(ParseInt, HonoursEveryDigitValueInBase16AndBase12) {
  EXPECT_EQ(parse_int("0x0123456789abcdef"), 0x0123456789abcdef);
  EXPECT_EQ(parse_int("0xABCDEF"), 0xABCDEF);
  EXPECT_EQ(parse_int("0zab"), 10 * 12 + 11);
  EXPECT_EQ(parse_int("0z1000"), 12 * 12 * 12);
}

constexpr IntCase decimal_cases[] = {
    // plain and negative
    {"42", 42},
    {"-17", -17},
    {"0", 0},
    {"-0", 0},
    {"0012", 12},
    // no number at the start: parse_int's signs, prefixes and underscores
    // are plain bytes here
    {"", 0},
    {"-", 0},
    {"+5", 0},
    {"--5", 0},
    {" 7", 0},
    {"_5", 0},
    // stops at the first byte that is no decimal digit
    {"0x5", 0},
    {"0b1", 0},
    {"1_000", 1},
    {"12abc", 12},
    {"7\r", 7},
    {"3 4", 3},
    {"9-1", 9},
    {"7/", 7},
    {"7:", 7},
    {std::string_view("1\0"
                      "2",
                      3),
     1},
    // eight and more digits, read eight at a time
    {"12345678", 12345678},
    {"123456789", 123456789},
    {"1234567890123456 7", 1234567890123456},
    // wrapping modulo 2^64
    {"9223372036854775807", max_integer},
    {"9223372036854775808", min_integer},
    {"-9223372036854775808", min_integer},
    {"18446744073709551615", -1},
    {"18446744073709551617", 1},
    {"-18446744073709551617", -1},
};

TEST(ParseDecimal, ReadsTheLeadingPlainNumber) {
  for (const IntCase& c : decimal_cases) {
    EXPECT_EQ(daybook::parse_decimal(c.text), c.expected)
        << '"' << c.text << '"';
    // Digits right after the view would change the value if they were read.
    const std::string padded = std::string(c.text) + "77777777";
    EXPECT_EQ(daybook::parse_decimal(
                  std::string_view(padded).substr(0, c.text.size())),
              c.expected)
        << '"' << c.text << "\" padded";
  }
}

// A stray byte of every kind that is no decimal digit (letters, among them
// the base prefixes' and the hexadecimal digits, blanks, line breaks,
// signs, the underscore, NUL, the bytes beside the digits, and bytes from
// 0x80 up, among them the digits with their top bit set) in place of each
// digit of numbers of 9 to 20 digits, whose digits the readers take eight
// at a time: parse_int and parse_decimal, and numbers(), which share the
// readers, against their literal definitions. Each text is read from a
// heap block of exactly its size, where the sanitizers see a read past its
// end, and again with digits after it that a read past its end would take.
TEST(ParseInt, AStrayByteInALongNumberEndsItAsTheDefinitionSays) {
  const std::string_view strays[] = {
      "a",  "b",  "x",    "z",    "F",    "Z",   " ",
      "\t", "\n", "\r",   "-",    "+",    "_",   std::string_view("\0", 1),
      "/",  ":",  "\x80", "\xb0", "\xb9", "\xff"};
  // Counting digits, in which a digit out of place shows, with a leading
  // zero that a prefix letter can follow; and nines, which carry the most.
  const std::string patterns[] = {"01234567890123456789",
                                  "99999999999999999999"};
  for (const std::string& pattern : patterns) {
    for (std::size_t length = 9; length <= 20; ++length) {
      for (std::size_t at = 0; at < length; ++at) {
        for (const std::string_view stray : strays) {
          std::string text = pattern.substr(0, length);
          text.replace(at, 1, stray);
          const auto exact = std::make_unique<char[]>(text.size());
          std::copy(text.begin(), text.end(), exact.get());
          const std::string padded = text + "12345678";
          for (const std::string_view view :
               {std::string_view(exact.get(), text.size()),
                std::string_view(padded).substr(0, text.size())}) {
            const std::string shown = testing::PrintToString(text);
            ASSERT_EQ(parse_int(view),
                      daybook_test::parse_int_by_definition(view))
                << shown;
            ASSERT_EQ(daybook::parse_decimal(view),
                      daybook_test::parse_decimal_by_definition(view))
                << shown;
            ASSERT_EQ(daybook::to_vector(daybook::numbers(view)),
                      daybook_test::numbers_by_definition(view))
                << shown;
          }
        }
      }
    }
  }
}

struct SplitCase {
  std::string_view text;
  std::string_view separator;
  Fields expected;
};

TEST(Split, CutsAtEveryOccurrenceAndKeepsEmptyFields) {
  const SplitCase cases[] = {
      {"6   8", "   ", {"6", "8"}},
      {"6    8", "   ", {"6", " 8"}},
      {"6      8", "   ", {"6", "", "8"}},
      {"6     8", "   ", {"6", "  8"}},
      {"1  2", " ", {"1", "", "2"}},
      {"1 2 3", " ", {"1", "2", "3"}},
      {"", " ", {""}},
      {"", "   ", {""}},
      {" ", " ", {"", ""}},
      {" a ", " ", {"", "a", ""}},
      {"abc", " ", {"abc"}},
      {"  ", "   ", {"  "}},
      {"   ", "   ", {"", ""}},
      // occurrences never overlap
      {"aaaa", "aa", {"", "", ""}},
      {"aaa", "aa", {"", "a"}},
      {"xabyab", "ab", {"x", "y", ""}},
      // an empty separator occurs nowhere
      {"a b", "", {"a b"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(daybook::split(c.text, c.separator), c.expected)
        << '"' << c.text << "\" at \"" << c.separator << '"';
  }
}

TEST(Split, RefillsTheFieldListItIsGiven) {
  Fields fields;
  daybook::split_into("1 2 3 4", " ", fields);
  daybook::split_into("5 6", " ", fields);
  EXPECT_EQ(fields, (Fields{"5", "6"}));
}

struct LinesCase {
  std::string_view contents;
  Fields expected;
};

TEST(CutLines, GivesOneLineMoreThanThereAreLineFeeds) {
  const LinesCase cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"a\nb\n", {"a", "b", ""}},
      {"a\nb", {"a", "b"}},
      {"\n", {"", ""}},
      {"\n\n", {"", "", ""}},
      // one CR at the end of a line goes, and only that one
      {"a\r\nb\r\n", {"a", "b", ""}},
      {"a\r\r\n", {"a\r", ""}},
      {"a\rb\n", {"a\rb", ""}},
      {"\r", {""}},
      {"\r\r", {"\r"}},
      {"a\r", {"a"}},
      {" a \t\n", {" a \t", ""}},
      {std::string_view("\0\n\0", 3),
       {std::string_view("\0", 1), std::string_view("\0", 1)}},
  };
  for (const LinesCase& c : cases) {
    EXPECT_EQ(daybook::cut_lines(c.contents), c.expected)
        << testing::PrintToString(std::string(c.contents));
  }
}

TEST(CutLines, PointsIntoTheContents) {
  const std::string_view contents = "ab\ncd";
  const Fields lines = daybook::cut_lines(contents);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].data(), contents.data());
  EXPECT_EQ(lines[1].data(), contents.data() + 3);
}

using Slurp = daybook_test::LoggedScratchTest;

TEST_F(Slurp, ReadsTheWholeFile) {
  std::string contents(100000, 'x');
  contents += "\r\nlast";
  daybook_test::write_file(path("big"), contents);
  EXPECT_EQ(daybook::slurp_file(path("big")), contents);
  EXPECT_EQ(daybook::slurp_lines(path("big")),
            (Fields{std::string_view(contents).substr(0, 100000), "last"}));
  EXPECT_TRUE(logged().empty());
}

// The contents are what was read, in memory of their own: bytes added to
// the file later are not among them, and a file that shrinks once loaded
// takes nothing away (were the file mapped, the bytes past its new end
// would end the run with SIGBUS).
TEST_F(Slurp, AFileThatGrowsKeepsItsSizeAtTheLoad) {
  daybook_test::write_file(path("growing"), "1 2\n");
  const std::string_view contents = daybook::slurp_file(path("growing"));
  {
    std::ofstream more(path("growing"), std::ios::app | std::ios::binary);
    more << "3 4\n";
  }
  EXPECT_EQ(contents, "1 2\n");
  EXPECT_EQ(daybook::slurp_file(path("growing")), "1 2\n3 4\n");
}

TEST_F(Slurp, AFileThatShrinksOnceLoadedTakesNothingAway) {
  const std::string contents(std::size_t{3} * 4096, '7');
  daybook_test::write_file(path("shrinking"), contents);
  const std::string_view loaded = daybook::slurp_file(path("shrinking"));
  std::filesystem::resize_file(path("shrinking"), 10);
  EXPECT_EQ(loaded, contents);
  EXPECT_EQ(daybook::slurp_file(path("shrinking")), contents.substr(0, 10));
  EXPECT_TRUE(logged().empty());
}

TEST_F(Slurp, EmptyFileIsNoFailure) {
  daybook_test::write_file(path("empty"), "");
  EXPECT_EQ(daybook::slurp_file(path("empty")), "");
  EXPECT_EQ(daybook::slurp_lines(path("empty")), Fields{""});
  EXPECT_TRUE(logged().empty());
}

TEST_F(Slurp, FailureIsLoggedAndGivesOneEmptyLine) {
  std::filesystem::create_directory(dir_ / "folder");
  std::filesystem::create_symlink(dir_ / "nowhere", dir_ / "dangling");
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"missing", "No such file or directory"},
      {"folder", "Is a directory"},
      {"dangling", "No such file or directory"},
  };
  for (const auto& c : cases) {
    logged().clear();
    EXPECT_EQ(daybook::slurp_lines(path(c.name)), Fields{""});
    EXPECT_EQ(logged(),
              std::vector<std::string>{"Failed to read input: " + path(c.name) +
                                       ": " + c.reason});
  }
}

TEST_F(Slurp, ReadsAPipeThatReportsNoSize) {
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  std::string contents;
  for (int i = 0; i < 20000; ++i) contents += std::to_string(i) + "   7\n";
  std::thread writer([&] { daybook_test::write_file(path("fifo"), contents); });
  EXPECT_EQ(daybook::slurp_file(path("fifo")), contents);
  writer.join();
}

// A signal whose handler does not ask for restarts makes a blocked read(2)
// fail with EINTR; the read is then made again, and nothing is lost.
TEST_F(Slurp, AReadThatASignalInterruptsIsMadeAgain) {
  struct sigaction quiet {};
  quiet.sa_handler = [](int) {};
  sigemptyset(&quiet.sa_mask);
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGUSR1, &quiet, &before), 0);
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  const std::string contents = "3   4\n4   3\n";
  const pthread_t reader = ::pthread_self();
  std::thread writer([&] {
    std::ofstream out(path("fifo"), std::ios::binary);  // waits for the reader
    // Time for the reader to block in its read, which the signal cuts off.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::pthread_kill(reader, SIGUSR1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    out << contents;
  });
  EXPECT_EQ(daybook::slurp_file(path("fifo")), contents);
  writer.join();
  ::sigaction(SIGUSR1, &before, nullptr);
  EXPECT_TRUE(logged().empty()) << logged().front();
}

TEST(Answer, PrintsIntegersOfEveryTypeAndTexts) {
  const struct {
    daybook::answer given;
    std::string_view printed;
  } cases[] = {
      // signed integers of any type, as the numbers they are
      {0, "0"},
      {-17, "-17"},
      {min_integer, "-9223372036854775808"},
      {max_integer, "9223372036854775807"},
      {std::int8_t{-3}, "-3"},
      {static_cast<signed char>(-128), "-128"},
      // unsigned ones as the unsigned numbers they are, past 2^63 too
      {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
      {std::uint64_t{1} << 63, "9223372036854775808"},
      {(std::uint64_t{1} << 63) - 1, "9223372036854775807"},
      {4000000000U, "4000000000"},
      {std::uint8_t{255}, "255"},
      {static_cast<unsigned char>(200), "200"},
      // a signed result computed in uint64_t, converted as it wraps
      {static_cast<integer>(std::numeric_limits<std::uint64_t>::max()), "-1"},
      // texts as they stand
      {"3,1,4", "3,1,4"},
      {"", ""},
      {std::string("word"), "word"},
      {std::string_view("-0x1f"), "-0x1f"},
      {std::string_view(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.given.text(), c.printed);
  // Answers that print alike are equal, whatever they were made from.
  EXPECT_EQ(daybook::answer(42), daybook::answer("42"));
  EXPECT_EQ(daybook::answer(42U), daybook::answer(std::int8_t{42}));
  EXPECT_NE(daybook::answer(42), daybook::answer(" 42"));
  // A failed test shows them as they print, in every test file.
  EXPECT_EQ(testing::PrintToString(daybook::answers{7, "x y"}), "{ 7, x y }");
}

// A char would print its code and a bool 0 or 1: both are refused when the
// day is compiled, while the small integer types print as numbers. A null
// pointer written as such is no text either.
static_assert(!std::is_constructible_v<daybook::answer, char>);
static_assert(!std::is_constructible_v<daybook::answer, bool>);
static_assert(!std::is_constructible_v<daybook::answer, char8_t>);
static_assert(!std::is_constructible_v<daybook::answer, char32_t>);
static_assert(!std::is_constructible_v<daybook::answer, std::nullptr_t>);
static_assert(std::is_constructible_v<daybook::answer, signed char>);
static_assert(std::is_constructible_v<daybook::answer, unsigned char>);

// Expects `make` to throw std::invalid_argument with `message`.
template <typename Make>
void expect_refused(Make make, const std::string& message,
                    const std::string& what) {
  try {
    make();
    ADD_FAILURE() << what << ": taken";
  } catch (const std::invalid_argument& fault) {
    EXPECT_EQ(std::string(fault.what()), message) << what;
  }
}

// A line feed would print as two answers, and a CR anywhere as what it is
// not: "abc\r" reads back as the line "abc" of a CR LF file. The message
// names the first of them and what stands before it, from every kind of
// text.
TEST(Answer, RefusesATextThatHoldsALineBreakOrACarriageReturn) {
  const std::string line_break = "an answer holds a line break, after ";
  const std::string carriage_return =
      "an answer holds a carriage return, after ";
  const struct {
    std::string_view text;
    std::string message;
  } cases[] = {
      {"a\nb", line_break + "\"a\""},
      {"\n", line_break + "\"\""},
      {"12\n", line_break + "\"12\""},
      {"a\nb\rc", line_break + "\"a\""},
      {"abc\r", carriage_return + "\"abc\""},
      {"x\r\n", carriage_return + "\"x\""},
      {"a\rb", carriage_return + "\"a\""},
      {"\r", carriage_return + "\"\""},
  };
  for (const auto& c : cases) {
    const std::string text(c.text);
    const std::string what = testing::PrintToString(text);
    expect_refused([&] { daybook::answer{c.text}; }, c.message, what);
    expect_refused([&] { daybook::answer{text}; }, c.message, what);
    expect_refused([&] { daybook::answer{text.c_str()}; }, c.message, what);
    expect_refused(
        [&] {
          daybook::answers{1, text};
        },
        c.message, what + " in a list");
  }
  EXPECT_EQ(daybook::answer("a\tb").text(), "a\tb") << "a tab is no break";
}

TEST(Answer, RefusesANullPointer) {
  const char* const none = nullptr;
  expect_refused([&] { daybook::answer{none}; },
                 "an answer is a null pointer, not a text", "answer");
  expect_refused(
      [&] {
        daybook::answers{1, none};
      },
      "an answer is a null pointer, not a text", "in a list");
  expect_refused(
      [&] {
        daybook::joined(std::vector<const char*>{"a", none});
      },
      "joined() of a null pointer, not a text", "joined");
}

TEST(Answer, JoinsNumbersIntoOneText) {
  EXPECT_EQ(daybook::joined(std::vector<int>{3, 1, 4}), "3,1,4");
  EXPECT_EQ(daybook::joined(std::vector<integer>{12, -7}, " "), "12 -7");
  EXPECT_EQ(daybook::joined(std::vector<std::uint64_t>{}), "");
  EXPECT_EQ(daybook::joined(std::vector<std::uint64_t>{
                std::numeric_limits<std::uint64_t>::max(), 1}),
            "18446744073709551615,1")
      << "unsigned as every answer";
  EXPECT_EQ(daybook::joined(std::vector<signed char>{-1, 2}), "-1,2");
  EXPECT_EQ(daybook::joined(std::vector<unsigned char>{255, 0}), "255,0");
  EXPECT_EQ(daybook::joined(daybook::numbers("x=-3 y=4"), ";"), "-3;4");
  const daybook::answers printed = {daybook::joined(std::array{5, 0, 2})};
  EXPECT_EQ(printed.front().text(), "5,0,2");
}

TEST(Answer, JoinsTextsIntoOneText) {
  const std::vector<std::string> names = {"a", "b", "c"};
  EXPECT_EQ(daybook::joined(names, ","), "a,b,c");
  EXPECT_EQ(daybook::joined(names, ""), "abc");
  EXPECT_EQ(daybook::joined(std::vector<std::string>{}), "");
  EXPECT_EQ(daybook::joined(std::vector<std::string>{""}), "");
  EXPECT_EQ(daybook::joined(std::vector<std::string_view>{"", ""}), ",");
  EXPECT_EQ(daybook::joined(std::array{"x", "yz"}, " - "), "x - yz");
  EXPECT_EQ(daybook::joined(daybook::lines("ab\r\ncd\n"), "|"), "ab|cd|");
  // A text that cannot be an answer is refused once it becomes one.
  const std::string with_cr =
      daybook::joined(std::vector<std::string_view>{"ab", "c\r"});
  EXPECT_EQ(with_cr, "ab,c\r");
  expect_refused([&] { daybook::answer{with_cr}; },
                 "an answer holds a carriage return, after \"ab,c\"",
                 "joined with a CR");
  expect_refused([&] { daybook::answer{daybook::joined(names, "\n")}; },
                 "an answer holds a line break, after \"a\"",
                 "joined at line feeds");
}

TEST(AbsoluteDifference, WrapsLikeSignedArithmetic) {
  EXPECT_EQ(daybook::absolute_difference(3, 7), 4U);
  EXPECT_EQ(daybook::absolute_difference(7, 3), 4U);
  EXPECT_EQ(daybook::absolute_difference(-2, 2), 4U);
  // max - min wraps to -1, whose absolute value is 1
  EXPECT_EQ(daybook::absolute_difference(max_integer, min_integer), 1U);
  // 0 - min wraps to min, which negates to itself
  EXPECT_EQ(daybook::absolute_difference(0, min_integer),
            std::uint64_t{1} << 63);
}

// ---------------------------------------------------------------------------
// split_once

TEST(SplitOnce, AgreesWithTheDefinitionOnTheGrammarAtEveryOffset) {
  const std::string_view pieces[] = {"",   "a", "\n",       "\n\n", ",",
                                     "ab", "-", "\r\n\r\n", " -> "};
  const std::string_view separators[] = {"\n\n", ",",  " -> ",    "",
                                         "-",    "ab", "\r\n\r\n"};
  for (const std::string_view first : pieces) {
    for (const std::string_view second : pieces) {
      for (const std::string_view third : pieces) {
        for (std::size_t offset = 0; offset < 64; ++offset) {
          std::string contents(offset, 'z');
          contents.append(first).append(second).append(third);
          const exact_copy copy(contents);
          const std::string_view text = copy.view();
          for (const std::string_view separator : separators) {
            const auto [before, after] = daybook::split_once(text, separator);
            const auto expected =
                daybook_test::split_once_by_definition(text, separator);
            const std::string what = shown(text) + " at " + shown(separator);
            EXPECT_EQ(before, expected.first) << what;
            EXPECT_EQ(after, expected.second) << what;
            EXPECT_EQ(before.data(), expected.first.data()) << what;
            EXPECT_EQ(after.data(), expected.second.data()) << what;
          }
          if (HasFailure()) return;
        }
      }
    }
  }
}

TEST(SplitOnce, GivesBothSidesOfTheFirstOccurrence) {
  using Sides = std::pair<std::string_view, std::string_view>;
  const std::string_view contents = "47|53\n97|13\n\n75,47,61\n\n1\n";
  const auto [rules, updates] = daybook::split_once(contents, "\n\n");
  EXPECT_EQ(rules, "47|53\n97|13");
  EXPECT_EQ(updates, "75,47,61\n\n1\n");
  EXPECT_EQ(daybook::split_once("a -> b -> c", " -> "), (Sides{"a", "b -> c"}));
  EXPECT_EQ(daybook::split_once("ab,", ","), (Sides{"ab", ""}));
  // A separator that is not there, or empty: the whole text, and nothing.
  EXPECT_EQ(daybook::split_once("a,b", ";"), (Sides{"a,b", ""}));
  EXPECT_EQ(daybook::split_once("a,b", ""), (Sides{"a,b", ""}));
  EXPECT_EQ(daybook::split_once("", ","), (Sides{"", ""}));
  const std::string_view text = "no separator";
  EXPECT_EQ(daybook::split_once(text, ",").second.data(),
            text.data() + text.size());
}

}  // namespace
