// Day 20 has no solver yet.
#include "daybook.hpp"

void daybook::day20() { run_placeholder(20); }
