// Day 21 has no solver yet.
#include "daybook.hpp"

void daybook::day21() { run_placeholder(21); }
