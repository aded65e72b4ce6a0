// Day 4 has no solver yet.
#include "daybook.hpp"

void daybook::day04() { run_placeholder(4); }
