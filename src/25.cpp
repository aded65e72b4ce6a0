// Day 25 has no solver yet.
#include "daybook.hpp"

void daybook::day25() { run_placeholder(25); }
