// Micro-benchmarks of the helpers and solvers on in-memory inputs.
#include <benchmark/benchmark.h>
#include <re2/re2.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "daybook.hpp"
#include "fast_reading.hpp"
#include "grid.hpp"
#include "inputs.hpp"
#include "lanes.hpp"
#include "patterns.hpp"
#include "piece_forms.hpp"
#include "plain_numbers.hpp"
#include "scan.hpp"
#include "sets.hpp"
#include "walk.hpp"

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

// Every number of text in which other bytes stand between them, summed:
// by numbers(), and by a plain loop over the bytes beside it.
void sum_numbers(benchmark::State& state) {
  const std::string& contents = input("mixed-text", 1000000);
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (const daybook::integer value : daybook::numbers(contents))
      sum += static_cast<std::uint64_t>(value);  // wraps
    benchmark::DoNotOptimize(sum);
  }
  count_bytes(state, contents);
}
BENCHMARK(sum_numbers);

void sum_numbers_byte_by_byte(benchmark::State& state) {
  const std::string& contents = input("mixed-text", 1000000);
  for (auto _ : state) {
    std::uint64_t count = 0;
    benchmark::DoNotOptimize(
        daybook_bench::sum_numbers_byte_by_byte(contents, count));
  }
  count_bytes(state, contents);
}
BENCHMARK(sum_numbers_byte_by_byte);

// The fast reading of days 1 and 2: lines found from the bits of 64-byte
// blocks, plain digits read eight at a time, and runs of lines of one
// layout.
void walk_lines(benchmark::State& state) {
  const std::string& contents = input("pool", 1000000);
  for (auto _ : state) {
    daybook::scan::line_walk walk =
        daybook::scan::walk_lines(std::string_view(contents));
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
// readers of each level that this machine runs, from a copy of the input
// with the padding that a piece has.
void read_runs(benchmark::State& state, std::string_view kind,
               daybook::lanes::level level) {
  if (!daybook::lanes::runs(level)) {
    state.SkipWithError("this processor does not run the level");
    return;
  }
  const std::string padding(daybook::piece_padding, '\0');
  const std::string padded = padding + input(kind, 1000000) + padding;
  const std::string_view contents(padded.data() + padding.size(),
                                  padded.size() - 2 * padding.size());
  const auto line_length = static_cast<int>(contents.find('\n') + 1);
  const int digits = kind == "pool" ? 5 : 9;
  const daybook::run_layout layout = daybook::layout_of(
      contents.data(), digits, digits + 3, digits, line_length);
  const daybook::scan::padded_view whole(contents, padding.size());
  std::array<std::uint64_t, 64> lefts{};
  std::array<std::uint64_t, 64> rights{};
  for (auto _ : state) {
    daybook::scan::padded_view rest = whole;
    std::uint64_t sum = 0;
    const auto read_batch = [&](auto readers) __attribute__((always_inline)) {
      return daybook::read_run<decltype(readers)>(rest, layout, lefts.data(),
                                                  rights.data(), 64);
    };
    while (daybook::lanes::at_level(level, read_batch) != 0)
      sum += lefts[0] + rights[63];
    benchmark::DoNotOptimize(sum);
  }
  count_bytes(state, input(kind, 1000000));
}
BENCHMARK_CAPTURE(read_runs, pool_baseline, "pool",
                  daybook::lanes::level::baseline);
BENCHMARK_CAPTURE(read_runs, distinct_baseline, "distinct",
                  daybook::lanes::level::baseline);
BENCHMARK_CAPTURE(read_runs, pool_avx2, "pool", daybook::lanes::level::avx2);
BENCHMARK_CAPTURE(read_runs, distinct_avx2, "distinct",
                  daybook::lanes::level::avx2);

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

// The grids, on a picture of 2000 x 2000 cells whose walk spirals over half
// of them: the text grid made over it, and the walk with the text grid's
// at() and a grid of bool beside the same walk written by hand, on the
// text by its stride, as a day did before it had the grids.
constexpr std::uint64_t grid_side = 2000;

void grid_from_text(benchmark::State& state) {
  const std::string& contents = input("grid", grid_side);
  for (auto _ : state) {
    daybook::text_grid map = daybook::grid(contents);
    benchmark::DoNotOptimize(map);
  }
  count_bytes(state, contents);
}
BENCHMARK(grid_from_text);

void grid_walk(benchmark::State& state) {
  using daybook::point;
  const daybook::text_grid map = daybook::grid(input("grid", grid_side));
  daybook::grid_of<bool> seen(map.height(), map.width(), false);
  std::uint64_t moves = 0;
  for (auto _ : state) {
    seen.fill(false);
    moves += daybook_bench::walk_map(
        map, [&seen](const point& at) { seen[at] = true; });
    benchmark::DoNotOptimize(seen.cells().data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(moves));
}
BENCHMARK(grid_walk);

void grid_walk_by_hand(benchmark::State& state) {
  const std::string& contents = input("grid", grid_side);
  const std::uint64_t side = grid_side;
  const std::uint64_t stride = side + 1;
  std::vector<unsigned char> seen(side * side);
  const std::uint64_t start = contents.find('^');
  std::uint64_t moves = 0;
  for (auto _ : state) {
    std::fill(seen.begin(), seen.end(), 0);
    std::uint64_t row = start / stride;
    std::uint64_t column = start % stride;
    std::uint64_t row_step = 0 - std::uint64_t{1};  // up, wrapping
    std::uint64_t column_step = 0;
    while (row < side && column < side) {
      seen[row * side + column] = 1;
      const std::uint64_t next_row = row + row_step;
      const std::uint64_t next_column = column + column_step;
      if (next_row < side && next_column < side &&
          contents[next_row * stride + next_column] == '#') {
        const std::uint64_t turned = row_step;
        row_step = column_step;
        column_step = 0 - turned;
      } else {
        row = next_row;
        column = next_column;
        ++moves;
      }
    }
    benchmark::DoNotOptimize(seen.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(moves));
}
BENCHMARK(grid_walk_by_hand);

// 10^6 points scattered over a square of 10^4 x 10^4 cells inserted into a
// set, then 10^6 looked up, half of them in it: the same points in another
// order between points that are not.
const std::vector<daybook::point>& scattered_points(bool to_look_up) {
  static const auto lists = [] {
    std::mt19937_64 random(1);
    std::uniform_int_distribution<daybook::integer> coordinate(0, 9999);
    std::array<std::vector<daybook::point>, 2> made;
    for (int i = 0; i < 1000000; ++i)
      made[0].push_back({coordinate(random), coordinate(random)});
    for (std::size_t i = 0; i < 1000000; ++i)
      made[1].push_back(
          i % 2 == 0 ? made[0][i * 7919 % made[0].size()]
                     : daybook::point{coordinate(random), coordinate(random)});
    return made;
  }();
  return lists[to_look_up ? 1 : 0];
}

template <typename Set>
void points_in_set(benchmark::State& state) {
  const std::vector<daybook::point>& inserted = scattered_points(false);
  const std::vector<daybook::point>& looked_up = scattered_points(true);
  for (auto _ : state) {
    Set set;
    for (const daybook::point p : inserted) set.insert(p);
    std::size_t found = 0;
    for (const daybook::point p : looked_up) found += set.contains(p);
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations()) *
      static_cast<std::int64_t>(inserted.size() + looked_up.size()));
}
BENCHMARK_TEMPLATE(points_in_set, daybook::hash_set<daybook::point>);
BENCHMARK_TEMPLATE(points_in_set, std::unordered_set<daybook::point>);

// The toolkit's searches, graphs and counters beside the plain ways
// (piece_forms.hpp), on inputs in memory: a maze of 1000 x 1000 cells, 10^6
// links, day 1's 10^6 lines of distinct values.
void piece(benchmark::State& state, std::string_view kind, std::uint64_t count,
           daybook::answers (*solve)(std::string_view)) {
  const std::string& contents = input(kind, count);
  for (auto _ : state) benchmark::DoNotOptimize(solve(contents));
  count_bytes(state, contents);
}
BENCHMARK_CAPTURE(piece, cheapest_dense, "maze", 1000,
                  daybook_bench::cheapest_dense);
BENCHMARK_CAPTURE(piece, cheapest_hashed, "maze", 1000,
                  daybook_bench::cheapest_hashed);
BENCHMARK_CAPTURE(piece, cheapest_priority_queue_vector, "maze", 1000,
                  daybook_bench::cheapest_plain<true>);
BENCHMARK_CAPTURE(piece, steps_dense, "maze", 1000, daybook_bench::steps_dense);
BENCHMARK_CAPTURE(piece, steps_std_queue_vector, "maze", 1000,
                  daybook_bench::steps_plain<true>);
BENCHMARK_CAPTURE(piece, triangles_graph, "links", 1000000,
                  daybook_bench::triangles_graph);
BENCHMARK_CAPTURE(piece, triangles_std, "links", 1000000,
                  daybook_bench::triangles_plain);
BENCHMARK_CAPTURE(piece, counter, "distinct", 1000000,
                  daybook_bench::counted_numbers);
BENCHMARK_CAPTURE(piece, counter_std_unordered_map, "distinct", 1000000,
                  daybook_bench::counted_plain<
                      std::unordered_map<daybook::integer, daybook::integer>>);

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

// The same through the toolkit's view of the matches (patterns.hpp).
void find_assignments_by_matches(benchmark::State& state) {
  const std::string& text = assignments_text();
  const RE2 pattern(re2::StringPiece(assignment.data(), assignment.size()));
  std::uint64_t sum = 0;
  for (auto _ : state) {
    sum = 0;
    for (const auto [name, number] : daybook::matches<2>(text, pattern))
      sum += static_cast<std::uint64_t>(daybook::parse_decimal(number));
    benchmark::DoNotOptimize(sum);
  }
  state.counters["sum"] = static_cast<double>(sum);
  count_bytes(state, text);
}
BENCHMARK(find_assignments_by_matches);

}  // namespace

BENCHMARK_MAIN();
