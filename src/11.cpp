// Day 11 has no solver yet.
#include "days.hpp"

void daybook::day11() { run_placeholder(11); }
