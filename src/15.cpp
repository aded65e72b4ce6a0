// Day 15 has no solver yet.
#include "days.hpp"

void daybook::day15() { run_placeholder(15); }
