// Day 8 has no solver yet.
#include "days.hpp"

void daybook::day08() { run_placeholder(8); }
