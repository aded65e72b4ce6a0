// Day 17 has no solver yet.
#include "daybook.hpp"

void daybook::day17() { run_placeholder(17); }
