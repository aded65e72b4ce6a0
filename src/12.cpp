// Day 12 has no solver yet.
#include "daybook.hpp"

void daybook::day12() { run_placeholder(12); }
