// Day 24 has no solver yet.
#include "daybook.hpp"

void daybook::day24() { run_placeholder(24); }
