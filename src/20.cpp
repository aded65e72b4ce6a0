// Day 20 has no solver yet.
#include "days.hpp"

void daybook::day20() { run_placeholder(20); }
