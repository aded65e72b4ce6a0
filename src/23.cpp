// Day 23 has no solver yet.
#include "daybook.hpp"

void daybook::day23() { run_placeholder(23); }
