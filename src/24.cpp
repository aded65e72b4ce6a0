// Day 24 has no solver yet.
#include "days.hpp"

void daybook::day24() { run_placeholder(24); }
