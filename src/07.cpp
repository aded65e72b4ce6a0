// Day 7 has no solver yet.
#include "days.hpp"

void daybook::day07() { run_placeholder(7); }
