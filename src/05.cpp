// Day 5 has no solver yet.
#include "daybook.hpp"

void daybook::day05() { run_placeholder(5); }
