// Day 9 has no solver yet.
#include "daybook.hpp"

void daybook::day09() { run_placeholder(9); }
