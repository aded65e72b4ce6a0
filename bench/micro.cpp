// Micro-benchmarks of the helpers and solvers on in-memory inputs.
#include <benchmark/benchmark.h>
#include <re2/re2.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "daybook.hpp"
#include "inputs.hpp"
#include "scan.hpp"

namespace {

const std::string& input(std::string_view kind, std::uint64_t count) {
  // One input of each kind and size, made on first use.
  static std::vector<std::pair<std::string, std::string>> made;
  const std::string key = std::string(kind) + std::to_string(count);
  for (const auto& [name, contents] : made)
    if (name == key) return contents;
  made.emplace_back(key, daybook_bench::make_input(kind, count, 1));
  return made.back().second;
}

void count_bytes(benchmark::State& state, const std::string& contents) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(contents.size()));
}

void cut_lines(benchmark::State& state) {
  const std::string& contents = input("pool", 1000000);
  for (auto _ : state) benchmark::DoNotOptimize(daybook::cut_lines(contents));
  count_bytes(state, contents);
}
BENCHMARK(cut_lines);

void split_fields(benchmark::State& state) {
  const std::string& contents = input("rows", 100000);
  const auto lines = daybook::cut_lines(contents);
  std::vector<std::string_view> fields;
  for (auto _ : state) {
    for (const std::string_view line : lines) {
      daybook::split_into(line, " ", fields);
      benchmark::DoNotOptimize(fields.data());
    }
  }
  count_bytes(state, contents);
}
BENCHMARK(split_fields);

void parse_ints(benchmark::State& state) {
  const std::string& contents = input("long-row", 100000);
  const auto fields = daybook::split(contents, " ");
  for (auto _ : state)
    for (const std::string_view field : fields)
      benchmark::DoNotOptimize(daybook::parse_int(field));
  count_bytes(state, contents);
}
BENCHMARK(parse_ints);

// The fast reading of days 1 and 2: lines found from the bits of 64-byte
// blocks, plain digits read eight at a time, and runs of lines of one
// layout.
void walk_lines(benchmark::State& state) {
  const std::string& contents = input("pool", 1000000);
  for (auto _ : state) {
    daybook::scan::line_walk walk = daybook::scan::walk_lines(contents);
    std::size_t count = 0;
    for (std::string_view line; daybook::scan::next_line(walk, line);) ++count;
    benchmark::DoNotOptimize(count);
  }
  count_bytes(state, contents);
}
BENCHMARK(walk_lines);

void read_digits(benchmark::State& state) {
  const std::string& contents = input("distinct", 1000000);
  const char* const end = contents.data() + contents.size();
  for (auto _ : state) {
    std::uint64_t sum = 0;
    // Each line: nine digits, three blanks, nine digits and a line feed.
    for (const char* at = contents.data(); at < end; at += 22) {
      std::uint64_t value = 0;
      daybook::scan::read_digits(at, end, value);
      sum += value;
    }
    benchmark::DoNotOptimize(sum);
  }
  count_bytes(state, contents);
}
BENCHMARK(read_digits);

// Day 1's lines of 5- or 9-digit numbers as runs, 64 lines a batch, by the
// reader of words and the vector ones. The vector readers need SSSE3 and
// SSE4.1, which the machines that run these benchmarks have.
void read_runs(benchmark::State& state, std::string_view kind,
               daybook::scan::run_reader reader) {
  const std::string& contents = input(kind, 1000000);
  const auto line_length = static_cast<int>(contents.find('\n') + 1);
  const int digits = kind == "pool" ? 5 : 9;
  const daybook::scan::run_layout layout = daybook::scan::layout_of(
      contents.data(), digits, digits + 3, digits, line_length);
  const char* const end = contents.data() + contents.size();
  std::array<std::uint64_t, 64> lefts{};
  std::array<std::uint64_t, 64> rights{};
  for (auto _ : state) {
    const char* at = contents.data();
    std::uint64_t sum = 0;
    while (reader(at, end, layout, lefts.data(), rights.data(), 64) != 0)
      sum += lefts[0] + rights[63];
    benchmark::DoNotOptimize(sum);
  }
  count_bytes(state, contents);
}
BENCHMARK_CAPTURE(read_runs, pool_by_words, "pool",
                  daybook::scan::read_run_by_words);
BENCHMARK_CAPTURE(read_runs, distinct_by_words, "distinct",
                  daybook::scan::read_run_by_words);
#if defined(DAYBOOK_X86_64)
BENCHMARK_CAPTURE(read_runs, pool_by_vectors, "pool",
                  daybook::scan::read_run_by_vectors);
BENCHMARK_CAPTURE(read_runs, distinct_by_vectors, "distinct",
                  daybook::scan::read_run_by_vectors);
// The best this machine runs, AVX2 where it has it.
BENCHMARK_CAPTURE(
    read_runs, pool_best, "pool",
    daybook::scan::run_reader_for(daybook::scan::detected_level()));
BENCHMARK_CAPTURE(
    read_runs, distinct_best, "distinct",
    daybook::scan::run_reader_for(daybook::scan::detected_level()));
#endif

void solve(benchmark::State& state, std::string_view kind) {
  const std::string& contents =
      input(kind, static_cast<std::uint64_t>(state.range(0)));
  const auto solver = daybook_bench::day_of(kind) == 1 ? daybook::solve_day01
                                                       : daybook::solve_day02;
  for (auto _ : state) benchmark::DoNotOptimize(solver(contents));
  count_bytes(state, contents);
}
BENCHMARK_CAPTURE(solve, day01_pool, "pool")->Arg(1000)->Arg(1000000);
// Small sizes too: where radix sorting starts to pay.
BENCHMARK_CAPTURE(solve, day01_distinct, "distinct")
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(1000000);
BENCHMARK_CAPTURE(solve, day01_mixed, "mixed")->Arg(1000)->Arg(1000000);
BENCHMARK_CAPTURE(solve, day02_rows, "rows")->Arg(1000)->Arg(1000000);
BENCHMARK_CAPTURE(solve, day02_mixed_rows, "mixed-rows")->Arg(1000000);
BENCHMARK_CAPTURE(solve, day02_long_row, "long-row")->Arg(1000000);

// Patterns, by libstdc++'s std::regex and by RE2 (README, "Adding a day").
// A line of `a`s matched whole against (a|b)*, which std::regex walks by a
// recursion as deep as the line is long: in this build 5,000 characters
// stay inside the main thread's stack of 8 MiB, 10,000 do not.
void match_a_line_by_std_regex(benchmark::State& state) {
  const std::string line(static_cast<std::size_t>(state.range(0)), 'a');
  const std::regex pattern("(a|b)*");
  for (auto _ : state)
    benchmark::DoNotOptimize(std::regex_match(line, pattern));
  count_bytes(state, line);
}
BENCHMARK(match_a_line_by_std_regex)->Arg(100)->Arg(1000)->Arg(5000);

void match_a_line_by_re2(benchmark::State& state) {
  const std::string line(static_cast<std::size_t>(state.range(0)), 'a');
  const RE2 pattern("(a|b)*");
  for (auto _ : state) benchmark::DoNotOptimize(RE2::FullMatch(line, pattern));
  count_bytes(state, line);
}
BENCHMARK(match_a_line_by_re2)->Arg(100)->Arg(1000)->Arg(5000)->Arg(1000000);

// Every `name=number` (a number of 1 to 3 digits) in a megabyte of text,
// one every 20 bytes or so among words, blanks, line breaks and near
// misses, the numbers summed.
const std::string& assignments_text() {
  static const std::string text = [] {
    std::mt19937_64 random(1);
    const auto letters = [&random](std::size_t count) {
      std::string word;
      for (std::size_t i = 0; i < count; ++i)
        word += static_cast<char>('a' + random() % 26);
      return word;
    };
    const std::string_view misses[] = {"=", "x=", "=12", " = 5", "a=b", "7="};
    std::string all;
    while (all.size() < std::size_t{1} << 20) {
      all += letters(1 + random() % 8);
      switch (random() % 4) {
        case 0:
          all += '=';
          all += std::to_string(random() % 1000);
          break;
        case 1:
          all += misses[random() % std::size(misses)];
          break;
        default:
          break;
      }
      all += random() % 8 == 0 ? '\n' : ' ';
    }
    return all;
  }();
  return text;
}

constexpr std::string_view assignment = "([a-z]+)=([0-9]{1,3})";

void find_assignments_by_std_regex(benchmark::State& state) {
  const std::string& text = assignments_text();
  const std::regex pattern(assignment.data(), assignment.size());
  std::uint64_t sum = 0;
  for (auto _ : state) {
    sum = 0;
    for (std::cregex_iterator
             match(text.data(), text.data() + text.size(), pattern),
         end;
         match != end; ++match) {
      const auto& number = (*match)[2];
      unsigned value = 0;
      std::from_chars(number.first, number.second, value);
      sum += value;
    }
    benchmark::DoNotOptimize(sum);
  }
  // The same for both engines.
  state.counters["sum"] = static_cast<double>(sum);
  count_bytes(state, text);
}
BENCHMARK(find_assignments_by_std_regex);

void find_assignments_by_re2(benchmark::State& state) {
  const std::string& text = assignments_text();
  const RE2 pattern(re2::StringPiece(assignment.data(), assignment.size()));
  std::uint64_t sum = 0;
  for (auto _ : state) {
    sum = 0;
    re2::StringPiece rest(text);
    re2::StringPiece number;
    while (RE2::FindAndConsume(&rest, pattern, nullptr, &number)) {
      unsigned value = 0;
      std::from_chars(number.data(), number.data() + number.size(), value);
      sum += value;
    }
    benchmark::DoNotOptimize(sum);
  }
  // The same for both engines.
  state.counters["sum"] = static_cast<double>(sum);
  count_bytes(state, text);
}
BENCHMARK(find_assignments_by_re2);

}  // namespace

BENCHMARK_MAIN();
