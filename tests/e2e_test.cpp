// The real daybook executable, run in a scratch working directory through
// real pipes, files and terminals, its output compared byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "reference.hpp"
#include "scratch.hpp"
#include "solved_days.hpp"

namespace {

using daybook_test::write_file;

constexpr std::string_view prompt = "Enter a day between 1 and 25: ";

// Where a stream of the child comes from or goes to.
constexpr int use_pipe = -2;  // a pipe to or from the test
constexpr int closed = -1;    // no descriptor at all

struct Launch {
  const char* program = DAYBOOK_EXE;
  std::string input{};       // written into the standard input pipe
  int stdin_fd = use_pipe;   // or a descriptor of the test's, or closed
  int stdout_fd = use_pipe;  // likewise
  bool ignore_sigpipe = false;
  bool close_stdout_reader = false;  // the reader of the pipe has gone
  rlim_t address_space = RLIM_INFINITY;
  std::vector<std::string> arguments{};
};

struct Outcome {
  std::string out;
  std::string err;            // standard error but for the debug records
  std::string debug_records;  // their lines, which a development build shows
  int status;                 // the exit status, or 128 + the signal
  std::string left_over;      // what the child left unread in its input pipe
};

std::string drain(int descriptor) {
  std::string bytes;
  char chunk[4096];
  for (ssize_t got; (got = ::read(descriptor, chunk, sizeof chunk)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(descriptor);
  return bytes;
}

// The lines of a day's debug records, which a development build of the
// program writes to standard error, apart from the rest.
std::pair<std::string, std::string> split_off_debug_records(
    std::string_view err) {
  std::pair<std::string, std::string> parts;
  while (!err.empty()) {
    const std::size_t end = std::min(err.find('\n'), err.size() - 1) + 1;
    const std::string_view line = err.substr(0, end);
    (line.starts_with("daybook: debug: ") ? parts.second : parts.first) += line;
    err.remove_prefix(end);
  }
  return parts;
}

void make_pipe(int ends[2]) { ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0); }

// Child side: put a descriptor in place of a standard stream, or close it.
void place(int descriptor, int stream) {
  if (descriptor == closed) {
    ::close(stream);
  } else if (descriptor != stream && ::dup2(descriptor, stream) < 0) {
    ::_exit(126);
  }
}

Outcome run_daybook(const std::filesystem::path& dir, const Launch& how) {
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  if (how.stdin_fd == use_pipe) {
    make_pipe(in);
    // Small enough for the pipe's buffer, so the write cannot block.
    EXPECT_EQ(::write(in[1], how.input.data(), how.input.size()),
              static_cast<ssize_t>(how.input.size()));
    ::close(in[1]);
  }
  if (how.stdout_fd == use_pipe) make_pipe(out);
  if (how.close_stdout_reader) ::close(out[0]);
  make_pipe(err);

  std::vector<char*> argv{const_cast<char*>(how.program)};
  for (const std::string& argument : how.arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    place(how.stdin_fd == use_pipe ? in[0] : how.stdin_fd, STDIN_FILENO);
    place(how.stdout_fd == use_pipe ? out[1] : how.stdout_fd, STDOUT_FILENO);
    place(err[1], STDERR_FILENO);
    const rlimit limit{how.address_space, how.address_space};
    if (::signal(SIGPIPE, how.ignore_sigpipe ? SIG_IGN : SIG_DFL) == SIG_ERR ||
        ::setrlimit(RLIMIT_AS, &limit) != 0)
      ::_exit(126);
    ::execv(how.program, argv.data());
    ::_exit(127);
  }
  if (how.stdout_fd == use_pipe) ::close(out[1]);
  ::close(err[1]);

  Outcome outcome;
  // Outputs are small: the pipes hold them until the child has ended.
  int status = 0;
  ::waitpid(child, &status, 0);
  outcome.status =
      WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (how.stdout_fd == use_pipe && !how.close_stdout_reader)
    outcome.out = drain(out[0]);
  std::tie(outcome.err, outcome.debug_records) =
      split_off_debug_records(drain(err[0]));
  if (how.stdin_fd == use_pipe) outcome.left_over = drain(in[0]);
  return outcome;
}

std::string answer_lines(const daybook::answers& values) {
  std::string text;
  for (const daybook::answer& value : values) text += value.text() + "\n";
  return text;
}

std::string notice(std::string_view day) {
  return "Solution for Day " + std::string(day) + " is not implemented yet\n";
}

std::string two_digits(int day) {
  return (day < 10 ? "0" : "") + std::to_string(day);
}

const daybook_test::solved_day* solver_of(int day) {
  for (const auto& solved : daybook_test::solved_days)
    if (solved.day == day) return &solved;
  return nullptr;
}

// What day `day` prints on `contents`: its answers if it is solved, else its
// notice.
std::string output_of(int day, std::string_view contents) {
  if (const auto* solved = solver_of(day))
    return answer_lines(solved->solve(contents));
  return notice(two_digits(day));
}

// A day that prints its notice, for tests that need one: the first, or 0
// when every day is solved.
int placeholder_day() {
  for (int day = 1; day <= 25; ++day)
    if (solver_of(day) == nullptr) return day;
  return 0;
}

std::string read_sample(int day) {
  const std::filesystem::path path =
      std::filesystem::path(DAYBOOK_EXAMPLES) / daybook::input_path(day);
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

class Daybook : public daybook_test::ScratchTest {
 protected:
  // A working directory with an input file for every day: small cases for
  // days 1 and 2, the samples for the others, or nothing.
  void write_all_inputs() {
    inputs_[1] = "5   2\n1   5\n5   5\n";
    inputs_[2] = "1 2 4 5\n9 7 6 5\n10 11 13 15 16\n";
    for (int day = 3; day <= 25; ++day) inputs_[day] = read_sample(day);
    for (int day = 1; day <= 25; ++day)
      write_file(dir_ / daybook::input_path(day), inputs_[day]);
  }
  // What day `day` prints on the input that write_all_inputs wrote.
  std::string output_of(int day) const {
    return ::output_of(day, inputs_[day]);
  }
  Outcome run(const Launch& how) { return run_daybook(dir_, how); }
  Outcome run(const std::string& input) { return run(Launch{.input = input}); }

  std::array<std::string, 26> inputs_{};  // inputs_[day]
};

TEST_F(Daybook, RunsTheDayThatTheFirstFourBytesName) {
  write_all_inputs();
  const struct {
    std::string_view input;
    int day;  // the day that runs, or 0 for none
  } cases[] = {
      {"1\n", 1},
      {"1", 1},
      {"2\n", 2},
      {"+9\n", 9},
      {"007\n", 7},
      // base prefixes and underscores
      {"0x19", 25},
      {"0b11", 3},
      {"1_2\n", 12},
      // out of range or no number: nothing runs
      {"26\n", 0},
      {"0\n", 0},
      {"-3\n", 0},
      {"abc\n", 0},
      {"\n", 0},
      {"", 0},
      {" 5\n", 0},
      {"0x1A", 0},
      {"-0x1", 0},
      // only four bytes are read
      {"00007\n", 0},
      {"12345", 0},
      {"0x191", 25},
  };
  for (const auto& c : cases) {
    const Outcome outcome = run(std::string(c.input));
    const std::string shown = testing::PrintToString(std::string(c.input));
    const std::string expected = c.day == 0 ? "" : output_of(c.day);
    EXPECT_EQ(outcome.out, std::string(prompt) + expected) << shown;
    EXPECT_EQ(outcome.err, "") << shown;
    EXPECT_EQ(outcome.status, 0) << shown;
  }
}

TEST_F(Daybook, SolvedDaysPrintTheirAnswers) {
  write_all_inputs();
  EXPECT_EQ(run("1\n").out, std::string(prompt) + "1\n20\n");
  EXPECT_EQ(run("2\n").out, std::string(prompt) + "3\n2\n");
}

// Each solved day prints what its solver returns, every other day its own
// notice, loaded input or not.
TEST_F(Daybook, EveryDayPrintsItsAnswersOrItsOwnNotice) {
  write_all_inputs();
  for (int day = 1; day <= 25; ++day) {
    const Outcome outcome = run(std::to_string(day) + "\n");
    EXPECT_EQ(outcome.out, std::string(prompt) + output_of(day)) << day;
    EXPECT_EQ(outcome.err, "") << day;
    EXPECT_EQ(outcome.status, 0) << day;
#ifdef NDEBUG
    // An optimised build shows no debug record, whatever a day logs.
    EXPECT_EQ(outcome.debug_records, "") << day;
#endif
  }
}

// The program's main with days that answer what cannot be printed
// (answer_faults.cpp): each such answer ends the run with its reason and
// exit status 1, before any answer of the day is printed, and never with a
// signal; unsigned numbers print as what they are.
TEST_F(Daybook, AnswersThatCannotBePrintedEndTheRunWithTheReason) {
  const struct {
    std::string_view day;
    std::string_view out;  // after the prompt
    std::string_view err;
    int status;
  } cases[] = {
      {"1\n", "", "daybook: an answer is a null pointer, not a text\n", 1},
      {"2\n", "", "daybook: an answer holds a carriage return, after \"abc\"\n",
       1},
      {"3\n", "", "daybook: an answer holds a line break, after \"a\"\n", 1},
      {"4\n", "",
       "daybook: an answer holds a carriage return, after \"ab,c\"\n", 1},
      {"5\n", "18446744073709551615\n9223372036854775808\n-1\n", "", 0},
      {"6\n", "a,b,c\n18446744073709551615,0\n", "", 0},
  };
  for (const auto& c : cases) {
    const Outcome outcome = run(Launch{.program = DAYBOOK_ANSWER_FAULTS_EXE,
                                       .input = std::string(c.day)});
    EXPECT_EQ(outcome.out, std::string(prompt) + std::string(c.out)) << c.day;
    EXPECT_EQ(outcome.err, c.err) << c.day;
    EXPECT_EQ(outcome.status, c.status) << c.day;
  }
}

TEST_F(Daybook, IgnoresCommandLineArguments) {
  write_all_inputs();
  const Outcome outcome =
      run(Launch{.input = "7\n", .arguments = {"--help", "3"}});
  EXPECT_EQ(outcome.out, std::string(prompt) + output_of(7));
  EXPECT_EQ(outcome.status, 0);
}

TEST_F(Daybook, LeavesWhatFollowsTheFourthByteUnread) {
  write_all_inputs();
  EXPECT_EQ(run("12345\n").left_over, "5\n");
  EXPECT_EQ(run("3\n").left_over, "");

  // A regular file shares its offset with the child: it must stop at 4.
  write_file(dir_ / "answer", "3\nxyz\n");
  const int file = ::open((dir_ / "answer").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(file, 0);
  const Outcome outcome = run(Launch{.stdin_fd = file});
  EXPECT_EQ(outcome.out, std::string(prompt) + output_of(3));
  EXPECT_EQ(::lseek(file, 0, SEEK_CUR), 4);
  ::close(file);
}

TEST_F(Daybook, ReadsTheDayFromATerminal) {
  write_all_inputs();
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  const int typist = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(typist, 0);
  // The line is typed before the program starts; the terminal holds it.
  ASSERT_EQ(::write(terminal, "7\n", 2), 2);
  const Outcome outcome = run(Launch{.stdin_fd = typist});
  EXPECT_EQ(outcome.out, std::string(prompt) + output_of(7));
  EXPECT_EQ(outcome.status, 0);
  ::close(typist);
  ::close(terminal);
}

TEST_F(Daybook, EmptyInputRunsNothing) {
  write_all_inputs();
  const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const Outcome outcome = run(Launch{.stdin_fd = null});
  ::close(null);
  EXPECT_EQ(outcome.out, prompt);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.status, 0);
}

TEST_F(Daybook, FailedReadOfTheDayNamesTheErrorAndFails) {
  write_all_inputs();
  const int folder = ::open(dir_.c_str(), O_RDONLY | O_CLOEXEC);
  const struct {
    int stdin_fd;
    std::string name;
    std::string reason;
  } cases[] = {
      {closed, "EBADF", "Bad file descriptor"},
      {folder, "EISDIR", "Is a directory"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = run(Launch{.stdin_fd = c.stdin_fd});
    EXPECT_EQ(outcome.out, std::string(prompt) + c.name + "\n");
    EXPECT_EQ(outcome.err, "daybook: read failure: " + c.reason + "\n");
    EXPECT_EQ(outcome.status, 1);
  }
  ::close(folder);
}

TEST_F(Daybook, FailedInputLoadIsReportedAndTheDayGoesOn) {
  std::filesystem::create_directories(dir_ / "input/02");
  std::filesystem::create_symlink(
      "nowhere", dir_ / daybook::input_path(placeholder_day()));
  const struct {
    int day;
    std::string reason;
  } cases[] = {
      {1, "input/01: No such file or directory"},
      {2, "input/02: Is a directory"},
      {25, "input/25: No such file or directory"},
      {placeholder_day(), "input/" + two_digits(placeholder_day()) +
                              ": No such file or directory"},
  };
  for (const auto& c : cases) {
    if (c.day == 0) continue;  // every day is solved: no placeholder left
    const Outcome outcome = run(std::to_string(c.day) + "\n");
    // A day that cannot load its input reads empty contents.
    EXPECT_EQ(outcome.out, std::string(prompt) + ::output_of(c.day, ""))
        << c.day;
    EXPECT_EQ(outcome.err, "daybook: Failed to read input: " + c.reason + "\n");
    EXPECT_EQ(outcome.status, 0);
  }
}

TEST_F(Daybook, UnreadableInputIsReported) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  write_file(dir_ / "input/01", "6   8\n");
  std::filesystem::permissions(dir_ / "input/01", std::filesystem::perms::none);
  const Outcome outcome = run("1\n");
  EXPECT_EQ(outcome.out, std::string(prompt) + "0\n0\n");
  EXPECT_EQ(outcome.err,
            "daybook: Failed to read input: input/01: Permission denied\n");
  EXPECT_EQ(outcome.status, 0);
}

TEST_F(Daybook, FailedWriteIsReportedAndFails) {
  write_all_inputs();
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  const struct {
    Launch how;
    std::string expected_err;
  } cases[] = {
      {{.input = "1\n", .stdout_fd = full},
       "daybook: write error: No space left on device\n"},
      {{.input = "1\n", .stdout_fd = closed},
       "daybook: write error: Bad file descriptor\n"},
      {{.input = "1\n", .ignore_sigpipe = true, .close_stdout_reader = true},
       "daybook: write error: Broken pipe\n"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = run(c.how);
    EXPECT_EQ(outcome.err, c.expected_err);
    EXPECT_EQ(outcome.status, 1);
  }
  ::close(full);

  // Like any filter, it dies of SIGPIPE when no one reads any more.
  const Outcome outcome =
      run(Launch{.input = "1\n", .close_stdout_reader = true});
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.status, 128 + SIGPIPE);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

TEST_F(Daybook, OutOfMemoryIsReportedAndFails) {
  if (sanitized) GTEST_SKIP() << "the sanitizers reserve more address space";
  // 256 MiB of zeros, sparse on disk, against a 128 MiB address space.
  write_file(dir_ / "input/01", "");
  std::filesystem::resize_file(dir_ / "input/01", 256U << 20);
  const Outcome outcome =
      run(Launch{.input = "1\n", .address_space = 128U << 20});
  EXPECT_EQ(outcome.out, prompt);
  EXPECT_EQ(outcome.err, "daybook: out of memory\n");
  EXPECT_EQ(outcome.status, 1);
}

// Hostile input files: the run ends normally with two answers and no
// complaint, and they match the reference's where none is written out.
TEST_F(Daybook, HostileInputFilesGiveTwoAnswers) {
  std::mt19937_64 random(3);
  std::string noise(1 << 20, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  std::string long_line = "7   ";
  long_line.append(50U << 20, '1');
  std::string long_row = "1";
  for (int value = 2; value <= 200000; ++value) {
    long_row += ' ';
    long_row += std::to_string(value);
  }

  const struct {
    std::string name;
    std::string contents;
    std::string day01;  // "" where the reference says
    std::string day02;
  } cases[] = {
      {"binary noise", noise, "", ""},
      {"NUL bytes",
       std::string("1\0"
                   "9   2\n\0\0\n",
                   11),
       "1\n0\n", "1\n1\n"},
      {"no line break", "5   7", "2\n0\n", "0\n0\n"},
      {"only blanks", "      \n   \n", "0\n0\n", "0\n0\n"},
      {"CR endings", "5   2\r1   5\r", "3\n0\n", "0\n0\n"},
      {"past 64 bits", "18446744073709551617   1\n", "0\n1\n", "0\n0\n"},
      {"bad digits after a prefix", "0b2   0o9\n0zc   0xg\n", "0\n0\n",
       "0\n0\n"},
      {"one 50 MB line", long_line, "", ""},
      {"a row of 200000 values", long_row, "", "1\n1\n"},
  };
  for (const auto& c : cases) {
    write_file(dir_ / "input/01", c.contents);
    write_file(dir_ / "input/02", c.contents);
    const struct {
      std::string day;
      std::string expected;
      daybook::answers (*reference)(std::string_view contents);
    } days[] = {{"1", c.day01, daybook_test::day01_by_definition},
                {"2", c.day02, daybook_test::day02_by_definition}};
    for (const auto& day : days) {
      const Outcome outcome = run(day.day + "\n");
      const std::string expected = day.expected.empty()
                                       ? answer_lines(day.reference(c.contents))
                                       : day.expected;
      EXPECT_EQ(outcome.out, std::string(prompt) + expected)
          << c.name << ", day " << day.day;
      EXPECT_EQ(outcome.err, "") << c.name;
      EXPECT_EQ(outcome.status, 0) << c.name;
    }
  }
}

}  // namespace
