// Day 22 has no solver yet.
#include "days.hpp"

void daybook::day22() { run_placeholder(22); }
