// A search, a graph or a counter of the toolkit, or the plain way beside
// it (piece_forms.hpp), as a program timed whole: it reads the file its
// form reads from input/ in the working directory and prints the answers.
// Built once for each form, PIECE_FORM its index in `forms` below.
#include <map>
#include <string_view>
#include <unordered_map>

#include "daybook.hpp"
#include "piece_forms.hpp"

namespace {

struct form {
  const char* file;
  daybook::answers (*solve)(std::string_view contents);
};

// In the order of the forms in bench/CMakeLists.txt.
constexpr form forms[] = {
    {"input/maze", daybook_bench::cheapest_dense},
    {"input/maze", daybook_bench::cheapest_hashed},
    {"input/maze", daybook_bench::cheapest_plain<true>},
    {"input/maze", daybook_bench::cheapest_plain<false>},
    {"input/maze", daybook_bench::steps_dense},
    {"input/maze", daybook_bench::steps_hashed},
    {"input/maze", daybook_bench::steps_plain<true>},
    {"input/maze", daybook_bench::steps_plain<false>},
    {"input/links", daybook_bench::triangles_graph},
    {"input/links", daybook_bench::triangles_plain},
    {"input/links", daybook_bench::clique_graph},
    {"input/links", daybook_bench::clique_plain},
    {"input/numbers", daybook_bench::counted_numbers},
    {"input/numbers",
     daybook_bench::counted_plain<
         std::unordered_map<daybook::integer, daybook::integer>>},
    {"input/numbers", daybook_bench::counted_plain<
                          std::map<daybook::integer, daybook::integer>>},
};

}  // namespace

int main() {
  const form& chosen = forms[PIECE_FORM];
  daybook::print_answers(chosen.solve(daybook::slurp_file(chosen.file)));
  return 0;
}
