// Day 12 has no solver yet.
#include "days.hpp"

void daybook::day12() { run_placeholder(12); }
