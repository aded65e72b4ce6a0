// Grids for a day whose input is a picture: a read-only grid over the lines
// of a text, a grid that owns cells of any type, and a word search along a
// direction.
//
//   const text_grid map = grid(contents);
//   grid_of<bool> seen(map.height(), map.width(), false);
//   hash_set<std::pair<point, point>> states;  // sets.hpp: no walk in circles
//   point at = map.find('^').value_or(point{-1, -1});
//   point heading = up;
//   while (map.contains(at) && states.insert({at, heading}).second) {
//     seen[at] = true;
//     if (map.at(at + heading, '\n') == '#') heading = turn_right(heading);
//     else at += heading;
//   }
//   return {seen.count(true)};
//
// A grid is read and written at points, point.hpp's, which this header
// includes: a day that includes grid.hpp has the grids and the points and
// directions of its walks. The pictures of either grid for a log record
// are picture.hpp's, which includes this one.
#pragma once

#include <algorithm>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "daybook.hpp"
#include "memory.hpp"
#include "point.hpp"
#include "refusals.hpp"

namespace daybook {

// ---------------------------------------------------------------------------
// The points of a grid, row by row

// An iterator over the points of a grid, row-major, skipping nothing but
// the points past the end of each row.
class point_iterator {
 public:
  using value_type = point;
  using difference_type = std::ptrdiff_t;
  using iterator_concept = std::forward_iterator_tag;
  using iterator_category = std::input_iterator_tag;  // yields values

  point_iterator() = default;

  point operator*() const { return at_; }
  point_iterator& operator++() {
    // Within a row the column stays below the row's width, so it cannot
    // overflow.
    if (++at_.column < row_width_) return *this;
    ++at_.row;
    at_.column = 0;
    return settle();
  }
  point_iterator operator++(int) {
    point_iterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const point_iterator& a, const point_iterator& b) {
    return a.at_ == b.at_;
  }

 private:
  friend class point_range;
  point_iterator(point at, integer height, integer width,
                 const std::string_view* rows)
      : at_(at), height_(height), width_(width), rows_(rows) {
    settle();
  }
  integer width_of(integer row) const {
    return rows_ == nullptr ? width_
                            : static_cast<integer>(
                                  rows_[static_cast<std::size_t>(row)].size());
  }
  // Moves from the start of a row to the first row that has a point, or to
  // the end, {height, 0}.
  point_iterator& settle() {
    while (at_.row < height_ && (row_width_ = width_of(at_.row)) == 0)
      ++at_.row;
    return *this;
  }

  point at_;
  integer row_width_ = 0;
  integer height_ = 0;
  integer width_ = 0;  // of every row, where rows_ is nullptr
  const std::string_view* rows_ = nullptr;
};

// The points of a grid, row by row: of `height` rows, each `width` wide, or
// as wide as the views of `rows`.
class point_range : public std::ranges::view_base {
 public:
  point_range() = default;
  point_range(integer height, integer width,
              const std::string_view* rows = nullptr)
      : height_(height), width_(width), rows_(rows) {
    assert(height >= 0 && width >= 0);
  }
  point_iterator begin() const { return {{0, 0}, height_, width_, rows_}; }
  point_iterator end() const { return {{height_, 0}, height_, width_, rows_}; }

 private:
  integer height_ = 0;
  integer width_ = 0;
  const std::string_view* rows_ = nullptr;
};

// ---------------------------------------------------------------------------
// A grid over a text

// A read-only grid of the characters of a text, which it does not copy: the
// text must outlive it.
//
// Its rows are the lines that cut_lines gives, but for a last line that is
// empty: the line break that ends the last row starts no row, and an empty
// text has none. "ab\n\ncd" has three rows, "ab\n" one, "\n" one of width
// 0, "" none. A CR before each line feed, and one at the very end, belongs
// to no row, as cut_lines drops it; any other byte is a cell, blanks and CR
// included. Rows may differ in length: the width is that of the longest,
// and a point past the end of its row, like one above, below or left of
// the grid, is outside.
//
// Where every row has one length and one line break, the grid reads its
// cells from the text by a stride, one bounds check and one load a cell;
// otherwise from a list of its rows, exactly.
class text_grid {
 public:
  // The empty grid. The grid of a text is grid(contents), below.
  text_grid() = default;

  integer height() const { return static_cast<integer>(height_); }
  // The length of the longest row.
  integer width() const { return static_cast<integer>(width_); }
  // Whether every row has the width of the longest.
  bool rectangular() const { return rectangular_; }

  // Whether `p` is a cell: inside a row, left of its end.
  bool contains(const point& p) const {
    const auto row = static_cast<std::uint64_t>(p.row);
    const auto column = static_cast<std::uint64_t>(p.column);
    if (row < strided_height_ && column < width_) [[likely]]
      return true;
    return !rows_.empty() && row < height_ && column < rows_[row].size();
  }

  // Returns the character at `p`, or `outside` where the grid has no cell.
  // A line feed is an `outside` that no cell can hold.
  char at(const point& p, char outside) const {
    // Negative coordinates are large as unsigned: one comparison a side.
    const auto row = static_cast<std::uint64_t>(p.row);
    const auto column = static_cast<std::uint64_t>(p.column);
    if (row < strided_height_ && column < width_) [[likely]]
      return cells_[row * stride_ + column];
    if (!rows_.empty() && row < height_ && column < rows_[row].size())
      return rows_[row][column];
    return outside;
  }

  // Returns the character at `p`, which must be a cell.
  char operator[](const point& p) const {
    assert(contains(p));
    return row(p.row)[static_cast<std::size_t>(p.column)];
  }

  // Returns row `r`, which must be one of the grid's, without its line break.
  std::string_view row(integer r) const {
    assert(r >= 0 && r < height());
    const auto index = static_cast<std::size_t>(r);
    if (rows_.empty()) return {cells_ + index * stride_, width_};
    return rows_[index];
  }

  // Returns the first cell, row by row, that holds `c`, or none.
  std::optional<point> find(char c) const;

  // Returns every cell that holds `c`, row by row; none for a character the
  // grid does not hold.
  std::vector<point> find_all(char c) const;

  // Returns the cells row by row, each row to its own end. The range reads
  // the grid's list of rows, so it is refused of a grid that is gone at the
  // end of the statement, as `for (point p : grid(text).points())` would
  // be before the loop starts.
  point_range points() const& {
    return {height(), width(), rows_.empty() ? nullptr : rows_.data()};
  }
  point_range points() const&& = delete;  // of a temporary grid: name it

 private:
  // The rows of `contents`, as above: made by grid(contents) alone, the one
  // spelling, whose overload for a temporary std::string refuses it.
  explicit text_grid(std::string_view contents);
  friend text_grid grid(std::string_view contents);

  // Where rows_ is empty, row r starts at cells_ + r * stride_ and is
  // width_ long, and strided_height_ is height_; otherwise rows_ holds every
  // row, and strided_height_ is 0, so that every point takes the exact path.
  // One test then sends a point of a strided grid to its cell, where a test
  // of whether the grid is strided, made apart, cost a walk more time.
  const char* cells_ = nullptr;
  std::uint64_t strided_height_ = 0;
  std::uint64_t height_ = 0;
  std::uint64_t width_ = 0;
  std::uint64_t stride_ = 0;
  std::vector<std::string_view> rows_;
  bool rectangular_ = true;
};

// Returns the grid of the rows of `contents` (see text_grid).
inline text_grid grid(std::string_view contents) { return text_grid(contents); }
// Refused: the grid of a temporary std::string.
template <internal::temporary_string Text>
text_grid grid(Text&&) {
  DAYBOOK_REFUSE_TEMPORARY(Text, "grid() of");
}

// Returns whether the cells from `from` on, `step` apart, hold the
// characters of `word` in turn; false where the word would leave the grid,
// true for an empty word. For a word search, from each cell in each of the
// eight directions.
inline bool spells(const text_grid& grid, point from, point step,
                   std::string_view word) {
  for (const char c : word) {
    if (!grid.contains(from) || grid[from] != c) return false;
    from += step;
  }
  return true;
}

// ---------------------------------------------------------------------------
// A grid that owns its cells

// A rectangular grid of `T`s in one array, row by row, for a day that marks,
// counts or moves things: a grid of bool holds a bool a cell (where
// std::vector<bool> would hold bits, with no bool& to hand out). T must be
// default-constructible and copyable, and may be of a type that is not
// trivial, such as std::string: each cell is then an object of its own.
template <std::semiregular T>
class grid_of {
 public:
  // The empty grid.
  grid_of() = default;

  // A grid of `height` rows of `width` cells, each `fill`. Both must be at
  // least 0; throws std::bad_alloc when the heap has no room.
  grid_of(integer height, integer width, const T& fill)
      : height_(height), width_(width), cells_(allocate(height, width)) {
    std::fill_n(cells_.get(), size(), fill);
  }

  // A copy of the characters of `text`, as wide as its longest row; the
  // cells past the end of a shorter row are `outside`.
  explicit grid_of(const text_grid& text,
                   char outside = ' ') requires std::same_as<T, char>
      : grid_of(text, std::identity{}, outside) {}

  // The cells to_cell(c) for the characters c of `text`, as wide as its
  // longest row; a cell past the end of a shorter row is to_cell(outside).
  template <std::invocable<char> ToCell>
  requires std::convertible_to<std::invoke_result_t<ToCell&, char>, T> grid_of(
      const text_grid& text, ToCell to_cell, char outside = ' ')
      : height_(text.height()),
        width_(text.width()),
        cells_(allocate(height_, width_)) {
    T* cell = cells_.get();
    for (integer r = 0; r < height_; ++r) {
      const std::string_view row = text.row(r);
      for (const char c : row) *cell++ = to_cell(c);
      for (auto c = static_cast<integer>(row.size()); c < width_; ++c)
        *cell++ = to_cell(outside);
    }
  }

  grid_of(const grid_of& other)
      : height_(other.height_),
        width_(other.width_),
        cells_(allocate(height_, width_)) {
    std::copy_n(other.cells_.get(), size(), cells_.get());
  }
  grid_of(grid_of&& other) noexcept
      : height_(std::exchange(other.height_, 0)),
        width_(std::exchange(other.width_, 0)),
        cells_(std::move(other.cells_)) {}
  grid_of& operator=(const grid_of& other) {
    if (this != &other) *this = grid_of(other);
    return *this;
  }
  grid_of& operator=(grid_of&& other) noexcept {
    height_ = std::exchange(other.height_, 0);
    width_ = std::exchange(other.width_, 0);
    cells_ = std::move(other.cells_);
    return *this;
  }
  ~grid_of() = default;

  integer height() const { return height_; }
  integer width() const { return width_; }

  // Whether `p` is a cell of the grid.
  bool contains(const point& p) const {
    return static_cast<std::uint64_t>(p.row) <
               static_cast<std::uint64_t>(height_) &&
           static_cast<std::uint64_t>(p.column) <
               static_cast<std::uint64_t>(width_);
  }

  // Returns a copy of the cell at `p`, or `outside` where the grid has none.
  T at(const point& p, const T& outside) const {
    return contains(p) ? cells_[index(p)] : outside;
  }

  // Returns the cell at `p`, which must be a cell of the grid.
  T& operator[](const point& p) {
    assert(contains(p));
    return cells_[index(p)];
  }
  const T& operator[](const point& p) const {
    assert(contains(p));
    return cells_[index(p)];
  }

  // Returns every cell, row by row, for the algorithms of <algorithm>. The
  // span is of the grid's own cells, so it is refused of a grid that is
  // gone at the end of the statement.
  std::span<T> cells() & { return {cells_.get(), size()}; }
  std::span<const T> cells() const& { return {cells_.get(), size()}; }
  std::span<const T> cells() const&& = delete;  // of a temporary grid: name it

  // Sets every cell to `value`.
  void fill(const T& value) { std::fill_n(cells_.get(), size(), value); }

  // Returns how many cells equal `value`.
  std::size_t count(const T& value) const requires std::equality_comparable<T> {
    return static_cast<std::size_t>(
        std::count(cells_.get(), cells_.get() + size(), value));
  }

  // Returns the first cell, row by row, that equals `value`, or none.
  std::optional<point> find(
      const T& value) const requires std::equality_comparable<T> {
    const T* const start = cells_.get();
    const T* const found = std::find(start, start + size(), value);
    if (found == start + size()) return std::nullopt;
    return point_of(static_cast<std::size_t>(found - start));
  }

  // Returns every cell that equals `value`, row by row.
  std::vector<point> find_all(
      const T& value) const requires std::equality_comparable<T> {
    std::vector<point> found;
    for (std::size_t i = 0; i < size(); ++i)
      if (cells_[i] == value) found.push_back(point_of(i));
    return found;
  }

  // Returns the cells row by row. The range holds the grid's size alone, so
  // it is good of a temporary grid too.
  point_range points() const { return {height_, width_}; }

  // Grids of one size with equal cells.
  friend bool operator==(
      const grid_of& a, const grid_of& b) requires std::equality_comparable<T> {
    return a.height_ == b.height_ && a.width_ == b.width_ &&
           std::equal(a.cells_.get(), a.cells_.get() + a.size(),
                      b.cells_.get());
  }

 private:
  // The cells: of a trivial type, such as bool, in one of the toolkit's
  // large blocks, on huge pages where the system offers them. A walk on a
  // grid of 10^4 x 10^4 cells that marks a grid of bool (bench/
  // grid_walk.cpp) took 0.20 s instead of 0.30 s: each step down a column
  // is on another page, and there are fewer pages to find. While the
  // system first had to gather free huge pages, on a busy machine, a run
  // took up to 0.56 s.
  using storage = std::conditional_t<std::is_trivial_v<T>, memory::block<T>,
                                     std::unique_ptr<T[]>>;
  static storage allocate(integer height, integer width) {
    assert(height >= 0 && width >= 0);
    if (height == 0 || width == 0) return nullptr;
    const auto rows = static_cast<std::size_t>(height);
    const auto columns = static_cast<std::size_t>(width);
    // A size whose bytes do not fit in memory is out of memory.
    if (rows > SIZE_MAX / sizeof(T) / columns) throw std::bad_alloc();
    // Every cell is written before it is read.
    if constexpr (std::is_trivial_v<T>) {
      return memory::allocate_block<T>(rows * columns);
    } else {
      return std::make_unique_for_overwrite<T[]>(rows * columns);
    }
  }
  std::size_t size() const {
    return static_cast<std::size_t>(height_) * static_cast<std::size_t>(width_);
  }
  std::size_t index(const point& p) const {
    return static_cast<std::size_t>(p.row) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(p.column);
  }
  point point_of(std::size_t index) const {
    const auto columns = static_cast<std::size_t>(width_);
    return {static_cast<integer>(index / columns),
            static_cast<integer>(index % columns)};
  }

  integer height_ = 0;
  integer width_ = 0;
  storage cells_;
};

grid_of(const text_grid&)->grid_of<char>;
grid_of(const text_grid&, char)->grid_of<char>;
template <std::invocable<char> ToCell>
grid_of(const text_grid&, ToCell)
    -> grid_of<std::invoke_result_t<ToCell&, char>>;
template <std::invocable<char> ToCell>
grid_of(const text_grid&, ToCell, char)
    -> grid_of<std::invoke_result_t<ToCell&, char>>;

}  // namespace daybook

// The points of a range stay good when the range made in a call is gone.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<daybook::point_range> =
    true;
