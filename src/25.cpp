// Day 25 has no solver yet.
#include "days.hpp"

void daybook::day25() { run_placeholder(25); }
