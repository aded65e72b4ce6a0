// Day 3 has no solver yet.
#include "days.hpp"

void daybook::day03() { run_placeholder(3); }
