#include "grid.hpp"

namespace daybook {

// The rows are cut once, by cut_lines' rules. A grid whose rows have one
// length and one line break keeps only where they start and their stride;
// any other keeps the list.
text_grid::text_grid(std::string_view contents) {
  std::vector<std::string_view> rows = cut_lines(contents);
  if (rows.back().empty()) rows.pop_back();  // cut_lines gives at least one
  height_ = rows.size();
  for (const std::string_view row : rows) width_ = std::max(width_, row.size());
  // Rows of width 0 have no cell to read, wherever their views point: no
  // point takes the strided path, and none is a cell.
  if (height_ == 0 || width_ == 0) return;
  rectangular_ = std::ranges::all_of(
      rows, [this](std::string_view row) { return row.size() == width_; });
  cells_ = rows[0].data();
  stride_ = height_ == 1 ? width_
                         : static_cast<std::uint64_t>(rows[1].data() - cells_);
  // Offsets, not pointers: a pointer at row r's place by the stride could lie
  // past the end of a text whose rows are not laid out by it.
  bool strided = rectangular_;
  for (std::size_t r = 0; strided && r < rows.size(); ++r)
    strided =
        static_cast<std::uint64_t>(rows[r].data() - cells_) == r * stride_;
  if (strided) {
    strided_height_ = height_;
  } else {
    rows_ = std::move(rows);
  }
}

std::optional<point> text_grid::find(char c) const {
  for (integer r = 0; r < height(); ++r) {
    const std::size_t column = row(r).find(c);
    if (column != std::string_view::npos)
      return point{r, static_cast<integer>(column)};
  }
  return std::nullopt;
}

std::vector<point> text_grid::find_all(char c) const {
  std::vector<point> found;
  for (integer r = 0; r < height(); ++r) {
    const std::string_view cells = row(r);
    for (std::size_t column = cells.find(c); column != std::string_view::npos;
         column = cells.find(c, column + 1))
      found.push_back({r, static_cast<integer>(column)});
  }
  return found;
}

}  // namespace daybook
