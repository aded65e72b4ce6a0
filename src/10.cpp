// Day 10 has no solver yet.
#include "daybook.hpp"

void daybook::day10() { run_placeholder(10); }
