#include "inputs.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

namespace daybook_bench {

namespace {

// splitmix64: small, fast and the same on every machine.
struct random_numbers {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15U);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31);
  }
  std::uint64_t below(std::uint64_t bound) { return next() % bound; }
};

void append_number(std::string& text, std::uint64_t value) {
  char digits[24];
  auto* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}

void append_pair(std::string& text, std::uint64_t left, std::uint64_t right,
                 std::string_view line_end) {
  append_number(text, left);
  text += "   ";
  append_number(text, right);
  text += line_end;
}

std::string pool(std::uint64_t count, random_numbers& random,
                 std::string_view line_end) {
  std::vector<std::uint64_t> values(1000);
  for (std::uint64_t& value : values) value = 10000 + random.below(90000);
  std::string text;
  text.reserve(count * (12 + line_end.size()));
  for (std::uint64_t i = 0; i < count; ++i)
    append_pair(text, values[random.below(1000)], values[random.below(1000)],
                line_end);
  return text;
}

std::string distinct(std::uint64_t count, random_numbers& random) {
  // i * 7919 runs over distinct residues of 900,000,000, since the two are
  // coprime: 1.5 * count distinct 9-digit values, of which the middle third
  // goes into both columns.
  const std::uint64_t total = count + count / 2;
  std::vector<std::uint64_t> left(count);
  std::vector<std::uint64_t> right(count);
  for (std::uint64_t i = 0; i < total; ++i) {
    const std::uint64_t value = 100000000 + i * 7919 % 900000000;
    if (i < count) left[i] = value;
    if (i >= count / 2) right[i - count / 2] = value;
  }
  for (auto* column : {&left, &right})
    for (std::uint64_t i = count; i > 1; --i)
      std::swap((*column)[i - 1], (*column)[random.below(i)]);
  std::string text;
  text.reserve(count * 22);
  for (std::uint64_t i = 0; i < count; ++i)
    append_pair(text, left[i], right[i], "\n");
  return text;
}

// A value of 1 to `most` digits, each count of digits as likely.
std::uint64_t value_of_some_digits(random_numbers& random, int most) {
  const auto digits = static_cast<std::size_t>(1 + random.below(most));
  constexpr std::uint64_t powers[] = {1,         10,        100,     1000,
                                      10000,     100000,    1000000, 10000000,
                                      100000000, 1000000000};
  const std::uint64_t low = digits == 1 ? 0 : powers[digits - 1];
  return low + random.below(powers[digits] - low);
}

std::string mixed(std::uint64_t count, random_numbers& random) {
  std::string text;
  text.reserve(count * 16);
  for (std::uint64_t i = 0; i < count; ++i)
    append_pair(text, value_of_some_digits(random, 9),
                value_of_some_digits(random, 9), "\n");
  return text;
}

// Rows whose first value has 1 to `most_digits` digits, and is at least 30
// so that falling rows stay positive.
std::string rows(std::uint64_t count, random_numbers& random, int most_digits) {
  std::string text;
  text.reserve(count * 20);
  std::vector<std::uint64_t> row;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t length = 5 + random.below(4);
    const bool rising = random.below(2) == 0;
    const std::uint64_t first =
        most_digits == 2 ? 30 + random.below(40)
                         : std::max<std::uint64_t>(
                               30, value_of_some_digits(random, most_digits));
    row.assign(1, first);
    while (row.size() < length) {
      const std::uint64_t step = 1 + random.below(3);
      row.push_back(rising ? row.back() + step : row.back() - step);
    }
    // Half of the rows get one or two faulty steps: flat, too steep or turned.
    if (random.below(2) == 0) {
      for (std::uint64_t faults = 1 + random.below(2); faults > 0; --faults) {
        const std::uint64_t at = 1 + random.below(length - 1);
        const std::uint64_t before = row[at - 1];
        const std::uint64_t shifts[] = {0, 4, 5, 2};
        const std::uint64_t shift = shifts[random.below(4)];
        const bool up = shift == 2 ? !rising : rising;
        row[at] = up ? before + shift : before - shift;
      }
    }
    for (std::uint64_t j = 0; j < row.size(); ++j) {
      if (j > 0) text += ' ';
      append_number(text, row[j]);
    }
    text += '\n';
  }
  return text;
}

std::string long_row(std::uint64_t count) {
  std::string text;
  text.reserve(count * 8);
  for (std::uint64_t value = 1; value <= count; ++value) {
    if (value > 1) text += ' ';
    append_number(text, value);
  }
  text += '\n';
  return text;
}

// The cells of a square picture, `side` rows of `side` cells and a line
// feed each, for a walk that spirals outwards from the middle (see
// inputs.hpp).
std::string grid(std::uint64_t side, random_numbers& random) {
  const std::uint64_t stride = side + 1;
  std::string text(side * stride, '.');
  for (std::uint64_t r = 0; r < side; ++r) {
    text[r * stride + side] = '\n';
    for (std::uint64_t c = 0; c < side; ++c)
      if (random.below(20) == 0) text[r * stride + c] = '#';
  }
  if (side == 0) return text;
  // The walk: legs of 2, 2, 4, 4, 6, 6, ... cells, up, right, down, left and
  // round again, each ended by an obstacle one cell further, in the gap
  // between two rings. Signed coordinates, as the spiral ends off the grid.
  const auto inside = [side](std::int64_t r, std::int64_t c) {
    const auto n = static_cast<std::int64_t>(side);
    return r >= 0 && r < n && c >= 0 && c < n;
  };
  const auto cell = [&](std::int64_t r, std::int64_t c) -> char& {
    return text[static_cast<std::uint64_t>(r) * stride +
                static_cast<std::uint64_t>(c)];
  };
  const std::int64_t steps[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  std::int64_t r = static_cast<std::int64_t>(side / 2);
  std::int64_t c = r;
  cell(r, c) = '.';
  for (std::int64_t leg = 0;; ++leg) {
    const std::int64_t* const step = steps[leg % 4];
    const std::int64_t length = 2 * (leg / 2 + 1);
    for (std::int64_t i = 0; i < length; ++i) {
      r += step[0];
      c += step[1];
      if (!inside(r, c)) break;
      cell(r, c) = '.';
    }
    if (!inside(r, c) || !inside(r + step[0], c + step[1])) break;
    cell(r + step[0], c + step[1]) = '#';
  }
  const auto middle = static_cast<std::int64_t>(side / 2);
  cell(middle, middle) = '^';
  return text;
}

// A maze of `side` rows of `side` cells: one cell in five a wall '#', the
// start 'S' in the bottom left corner and the end 'E' in the top right.
std::string maze(std::uint64_t side, random_numbers& random) {
  const std::uint64_t stride = side + 1;
  std::string text(side * stride, '.');
  for (std::uint64_t r = 0; r < side; ++r) {
    text[r * stride + side] = '\n';
    for (std::uint64_t c = 0; c < side; ++c)
      if (random.below(5) == 0) text[r * stride + c] = '#';
  }
  if (side == 0) return text;
  text[(side - 1) * stride] = 'S';
  text[side - 1] = 'E';
  return text;
}

// Links "abcd-efgh" between `nodes` nodes (at least 32, at most 26^4),
// each named by four letters: half of the links go from a node to one of
// the 32 nodes of its own group, the rest anywhere, so that the groups hold
// triangles and larger cliques.
std::string links(std::uint64_t count, std::uint64_t nodes_wanted,
                  random_numbers& random) {
  constexpr std::uint64_t names = std::uint64_t{26} * 26 * 26 * 26;
  const std::uint64_t nodes =
      std::clamp<std::uint64_t>(nodes_wanted, 32, names);
  const auto append_name = [](std::string& text, std::uint64_t node) {
    // 7919 is coprime with 26^4, so distinct nodes have distinct names,
    // scattered over the alphabet rather than counting up.
    std::uint64_t code = node * 7919 % names;
    for (int i = 0; i < 4; ++i, code /= 26)
      text += static_cast<char>('a' + code % 26);
  };
  std::string text;
  text.reserve(count * 10);
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t a = random.below(nodes);
    const std::uint64_t b = random.below(2) == 0
                                ? a / 32 * 32 + random.below(32)
                                : random.below(nodes);
    if (a == b || b >= nodes) continue;
    append_name(text, a);
    text += '-';
    append_name(text, b);
    text += '\n';
  }
  return text;
}

// A value of 1 to `most` digits with a "-" before it half the time.
void append_signed(std::string& text, random_numbers& random, int most) {
  if (random.below(2) == 0) text += '-';
  append_number(text, value_of_some_digits(random, most));
}

std::string mixed_text(std::uint64_t count, random_numbers& random) {
  static constexpr std::string_view colours[] = {" red", " green", " blue"};
  std::string text;
  text.reserve(count * 30);
  for (std::uint64_t i = 0; i < count; ++i) {
    if (random.below(2) == 0) {
      text += "p=";
      append_signed(text, random, 3);
      text += ',';
      append_signed(text, random, 3);
      text += " v=";
      append_signed(text, random, 2);
      text += ',';
      append_signed(text, random, 2);
    } else {
      text += "Game ";
      append_number(text, i + 1);
      text += ':';
      for (std::uint64_t draw = 1 + random.below(3); draw > 0; --draw) {
        for (std::uint64_t cube = 1 + random.below(3); cube > 0; --cube) {
          text += ' ';
          append_number(text, 1 + random.below(20));
          text += colours[random.below(3)];
          if (cube > 1) text += ',';
        }
        if (draw > 1) text += ';';
      }
    }
    text += '\n';
  }
  return text;
}

}  // namespace

std::string make_input(std::string_view kind, std::uint64_t count,
                       std::uint64_t seed) {
  random_numbers random{seed};
  if (kind == "pool") return pool(count, random, "\n");
  if (kind == "pool-crlf") return pool(count, random, "\r\n");
  if (kind == "distinct") return distinct(count, random);
  if (kind == "mixed") return mixed(count, random);
  if (kind == "rows") return rows(count, random, 2);
  if (kind == "mixed-rows") return rows(count, random, 8);
  if (kind == "long-row") return long_row(count);
  if (kind == "grid") return grid(count, random);
  if (kind == "mixed-text") return mixed_text(count, random);
  if (kind == "maze") return maze(count, random);
  if (kind == "links") return links(count, count / 8, random);
  if (kind == "sparse-links") return links(count, count * 2, random);
  return "";
}

int day_of(std::string_view kind) {
  return kind == "rows" || kind == "mixed-rows" || kind == "long-row" ? 2 : 1;
}

}  // namespace daybook_bench
