// The grid of a text on arbitrary bytes, against its plain definition
// (tests/reference/plain_grid.hpp): every accessor, at every cell and around
// it, the owned copy of its characters, padded to a rectangle, and the
// dense indices of the cells its rows hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "grid.hpp"
#include "plain_grid.hpp"
#include "search_indices.hpp"

namespace {

void require_same(const std::string& difference, std::string_view input) {
  if (difference.empty()) return;
  (void)std::fprintf(stderr, "grid of %zu bytes differs: %s\n", input.size(),
                     difference.c_str());
  std::abort();
}

// The copy's cells, against the plain rows padded with `outside`.
std::string owned_difference(const daybook::grid_of<char>& cells,
                             const daybook_test::plain_grid& plain,
                             char outside) {
  if (cells.height() != plain.height() || cells.width() != plain.width())
    return "the owned grid's size";
  for (daybook::integer r = 0; r < plain.height(); ++r)
    for (daybook::integer c = 0; c < plain.width(); ++c)
      if (cells[{r, c}] != plain.at({r, c}, outside))
        return "the owned grid at " + daybook_test::shown({r, c});
  return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const daybook::text_grid grid = daybook::grid(input);
  require_same(daybook_test::grid_difference(grid, input), input);
  const daybook_test::plain_grid plain(input);
  require_same(owned_difference(daybook::grid_of<char>(grid, '~'), plain, '~'),
               input);
  // The dense indices of the cells the rows hold (grid, checked above
  // against the plain rows, says which): each once, row by row.
  const daybook::row_cell_index cells(grid);
  std::size_t next = 0;
  for (daybook::integer r = 0; r < grid.height(); ++r) {
    for (std::size_t c = 0; c < grid.row(r).size(); ++c, ++next) {
      const daybook::point p{r, static_cast<daybook::integer>(c)};
      if (cells(p) != next || cells.point_of(next) != p)
        require_same("the row index of " + daybook_test::shown(p), input);
    }
  }
  if (cells.count() != next) require_same("the count of row indices", input);
  return 0;
}
