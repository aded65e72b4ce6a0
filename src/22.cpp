// Day 22 has no solver yet.
#include "daybook.hpp"

void daybook::day22() { run_placeholder(22); }
