// Day 15 has no solver yet.
#include "daybook.hpp"

void daybook::day15() { run_placeholder(15); }
