// Day 11 has no solver yet.
#include "daybook.hpp"

void daybook::day11() { run_placeholder(11); }
