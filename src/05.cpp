// Day 5 has no solver yet.
#include "days.hpp"

void daybook::day05() { run_placeholder(5); }
