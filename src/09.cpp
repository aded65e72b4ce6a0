// Day 9 has no solver yet.
#include "days.hpp"

void daybook::day09() { run_placeholder(9); }
