// Day 23 has no solver yet.
#include "days.hpp"

void daybook::day23() { run_placeholder(23); }
