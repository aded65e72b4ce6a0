// Day 21 has no solver yet.
#include "days.hpp"

void daybook::day21() { run_placeholder(21); }
