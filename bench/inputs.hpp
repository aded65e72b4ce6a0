// Deterministic large inputs for the benchmarks: the same kind, size and seed
// always give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace daybook_bench {

// Returns the contents of one input file, `count` lines (or values, for
// "long-row") of the given kind:
// - "pool": day 1, two 5-digit values a line drawn from 1,000 distinct
//   values, so the right column repeats; "pool-crlf" the same with CR LF;
// - "distinct": day 1, 9-digit values, every value once per column, about
//   half of the left values also on the right;
// - "mixed": day 1, values of 1 to 9 digits, every width as likely;
// - "rows": day 2, rows of 5 to 8 values in 1 to 99, about half of them
//   steady and the rest with one or two faulty steps;
// - "mixed-rows": the same with rows that start at values of 1 to 8 digits;
// - "long-row": day 2, the single row 1 2 3 ... count;
// - "grid": a picture of `count` rows of `count` cells for a walk that
//   starts at '^' near the middle, facing up, and turns right before each
//   '#': a spiral of obstacles leads it outwards, round rings two rows and
//   two columns apart, over half of the cells, until it leaves the grid,
//   and between the rings one cell in 20 is an obstacle that the walk never
//   meets.
// - "mixed-text": no day's, for numbers(): numbers among other text, lines
//   such as "p=12,-4 v=3,-95" and "Game 12: 3 red, 41 blue; 5 green" alike.
// - "maze": no day's, for the searches: a picture of `count` rows of
//   `count` cells, one in five a wall '#', from 'S' in the bottom left corner
//   to 'E' in the top right;
// - "links": no day's, for the graphs: `count` lines "abcd-efgh" or fewer
//   (none links a node to itself) among count / 8 named nodes, half of them
//   within groups of 32 nodes;
// - "sparse-links": the same among count * 2 nodes, most with a link or
//   two, for a search that must not go over every pair of nodes.
// Returns "" for an unknown kind.
std::string make_input(std::string_view kind, std::uint64_t count,
                       std::uint64_t seed);

// The day that reads inputs of `kind` (1 or 2; none reads "grid",
// "mixed-text", "maze", "links" or "sparse-links").
int day_of(std::string_view kind);

}  // namespace daybook_bench
