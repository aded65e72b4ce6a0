// Day 6 has no solver yet.
#include "days.hpp"

void daybook::day06() { run_placeholder(6); }
