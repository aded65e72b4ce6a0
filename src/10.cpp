// Day 10 has no solver yet.
#include "days.hpp"

void daybook::day10() { run_placeholder(10); }
