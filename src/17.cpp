// Day 17 has no solver yet.
#include "days.hpp"

void daybook::day17() { run_placeholder(17); }
