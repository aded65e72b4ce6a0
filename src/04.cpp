// Day 4 has no solver yet.
#include "days.hpp"

void daybook::day04() { run_placeholder(4); }
